// The straight-line and selection commands step by step in the window: their named steps and
// prompts, the cancel at a step, the box variants of move and mirror copy.
#include "kjs_more_fixture.h"

#include "plan/grid/kjs_lines.h"
#include "plan/grid/kjs_select.h"
#include "support/want_texts.h"

using namespace kjstest;

// The menu's start prompt has no leading space, while the one shown after a finished line begins
// with a space. The comparison is exact, so that space tells a repeat from a fresh start.
TEST_F(KjsMoreTest, FreeLinesShowTheMenuPromptOnceThenTheRepeatPrompt)
{
    using Step = plan::StraightLineCommand::Step;
    open();
    const struct {
        int item;
        bool horizontal;
    } cases[] = {{1, true}, {2, false}};
    // The second pass picks its menu item while the first line command still waits for a new start
    // point, so it also shows that a menu click brings back the prompt without the space.
    for (const auto& c : cases) {
        w->sen1(c.item).click();
        auto* line = w->Command_As<plan::StraightLineCommand>();
        ASSERT_NE(line, nullptr) << c.item;
        EXPECT_EQ(prompt(), QStringLiteral("始点を指示して下さい(自由点でもOK) ")) << c.item;
        click(10050, 10050);
        EXPECT_EQ(line->step(), Step::PickEnd);
        EXPECT_EQ(prompt(), QStringLiteral("  終点を指示して下さい(自由点でもOK) "));
        click(30000, 25000);
        EXPECT_EQ(line->step(), Step::PickStart);
        EXPECT_EQ(prompt(), QStringLiteral(" 始点を指示して下さい(自由点でもOK) ")) << c.item;
        const qrt95::LineArc l = work().back().e;
        // The clicks differ on both axes, so a line that merely joined them would slant. The
        // equality has no tolerance: y2 must equal y1 for item 1, and x2 must equal x1 for item 2.
        EXPECT_EQ(c.horizontal ? l.y2 : l.x2, c.horizontal ? l.y1 : l.x1) << "exactly axis-parallel";
    }
}

TEST_F(KjsMoreTest, AngleLineCancelledAtEachStepLeavesNothing)
{
    using Step = plan::AngleLineCommand::Step;
    open();
    // Every pass goes one click further before the right button is pressed: one click leaves the
    // command at PickReference, two at PickDirection, three at TypeAngle.
    for (Step at : {Step::PickReference, Step::PickDirection, Step::TypeAngle}) {
        w->sen1(3).click();
        click(10000, 10000);
        if (at != Step::PickReference) {
            click(30000, 30000);
            move(17071, 17071);
            // The guide runs from 10000,10000 to the pointer at 17071,17071, so 13535,13535 is its
            // middle, well away from both ends.
            ASSERT_TRUE(redNear(13535, 13535)) << "the guide line";
        }
        if (at == Step::TypeAngle) {
            click(17071, 17071);
            ASSERT_TRUE(w->CalcPicture->isVisible());
        }
        auto* angle = w->Command_As<plan::AngleLineCommand>();
        ASSERT_NE(angle, nullptr);
        ASSERT_EQ(angle->step(), at);
        click(25000, 5000, 2);
        EXPECT_EQ(w->Command_Active(), nullptr) << int(at);
        EXPECT_FALSE(w->CalcPicture->isVisible());
        EXPECT_FALSE(redNear(13535, 13535)) << "the guide goes with the command " << int(at);
        EXPECT_EQ(prompt(), want::kIdlePrompt);
    }
    // Checked after the three passes together, so a record left behind by any of them shows up
    // here.
    EXPECT_TRUE(work().isEmpty());
}

// 91 is just past the limit. The entry ends the whole command instead of asking for the angle
// again.
TEST_F(KjsMoreTest, AngleOverNinetyCancelsTheAngleLine)
{
    open();
    w->sen1(3).click();
    click(10000, 10000);
    click(30000, 30000);
    move(17071, 17071);
    click(17071, 17071);
    keys(QStringLiteral("91"));
    enter();
    EXPECT_EQ(w->Command_Active(), nullptr);
    EXPECT_TRUE(work().isEmpty());
}

TEST_F(KjsMoreTest, BoxMoveGoesThroughItsStepsAndMovesInPlace)
{
    using Step = plan::SelectionCommand::Step;
    // The box drawn below spans 10000 to 20000 by 10000 to 15000. The first line lies inside it at
    // y 12000, the second outside at y 30000, so one record must change and the other must not.
    writeJobLines({{2, 12000, 12000, 0, 16000, 12000}, {2, 12000, 30000, 0, 16000, 30000}});
    open();
    w->ido11(1).click();
    // The pointer is used to the end of the test, past the finished move, so it relies on this
    // same command object staying active.
    auto* sel = w->Command_As<plan::SelectionCommand>();
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(sel->step(), Step::PickFirstCorner);
    EXPECT_EQ(prompt(), QStringLiteral("移動領域の第１点を指示して下さい"));
    click(10000, 10000);
    EXPECT_EQ(sel->step(), Step::PickSecondCorner);
    move(20000, 15000);
    // The middle of the box side that runs from the first corner at the height 10000.
    EXPECT_TRUE(redNear(15000, 10000)) << "the box band";
    click(20000, 15000);
    EXPECT_EQ(sel->step(), Step::AddOrRemove);
    EXPECT_FALSE(redNear(15000, 10000));
    // Flag 1 marks a record as selected. It must be back at 0 once the move is done.
    EXPECT_EQ(work()[0].flag, 1);
    EXPECT_EQ(work()[1].flag, 0);
    ASSERT_TRUE(w->SijiEndCom->isVisible());
    endList();
    EXPECT_EQ(sel->step(), Step::PickMoveBase);
    click(12000, 12000);                      // the line's start
    EXPECT_EQ(sel->step(), Step::PickMoveEnd);
    EXPECT_EQ(prompt(), QStringLiteral(" 終点を指示して下さい"));
    move(12000, 20000);
    click(12000, 20000);
    const QVector<qrt95::GridLine> recs = work();
    ASSERT_EQ(recs.size(), 2) << "moved, not copied";
    // The base snaps to the line's start at y 12000, and the end click 8000 higher brings the line
    // to 20000. That click lands on a whole pixel, hence the tolerance of 40. Both ends shift by
    // the same amount, so they agree to 0.01.
    EXPECT_TRUE(near(recs[0].e.y1, 20000, 40) && near(recs[0].e.y2, recs[0].e.y1, 0.01));
    EXPECT_EQ(recs[0].flag, 0);
    EXPECT_TRUE(sameLine(recs[1], gl(2, 12000, 30000, 0, 16000, 30000)));
    EXPECT_EQ(sel->step(), Step::PickFirstCorner);
    EXPECT_EQ(prompt(), QStringLiteral("移動領域の第１点を指示して下さい"));
}

TEST_F(KjsMoreTest, RotationCancelledBeforeItsEndTakesItsBandsOff)
{
    using Step = plan::SelectionCommand::Step;
    writeJobLines({{2, 10000, 20000, 0, 14000, 20000}});
    open();
    w->ido31(0).click();
    click(12000, 20000);
    endList();
    click(10000, 20000);                      // centre
    auto* sel = w->Command_As<plan::SelectionCommand>();
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(sel->step(), Step::PickRotationStart);
    move(10000, 26000);
    // Halfway between the centre at y 20000 and the pointer at y 26000.
    EXPECT_TRUE(redNear(10000, 23000)) << "the line from the centre";
    click(10000, 26000);                      // start, straight up
    EXPECT_EQ(sel->step(), Step::PickRotationEnd);
    // The pointer goes to the left of the centre, so the moving guide no longer covers 10000,23000
    // and red found there belongs to the start line.
    move(4000, 20000);
    EXPECT_TRUE(redNear(10000, 23000)) << "the start line stays while the guide follows";
    click(20000, 5000, 2);
    EXPECT_EQ(w->Command_Active(), nullptr);
    EXPECT_FALSE(redNear(10000, 23000));
    const qrt95::LineArc l = work()[0].e;
    EXPECT_TRUE(l.x1 == 10000 && l.y1 == 20000 && l.x2 == 14000 && l.y2 == 20000) << "nothing turned";
}

TEST_F(KjsMoreTest, MirrorBoxCopyAsksForTheNextAreaInItsOwnWords)
{
    using Step = plan::SelectionCommand::Step;
    // The first line is the mirror axis at y 10000. The box from 11000,11000 to 17000,13000 holds
    // the second line but not the axis.
    writeJobLines({{2, 10000, 10000, 0, 30000, 10000}, {2, 12000, 12000, 0, 16000, 12000}});
    open();
    w->TySCpy(1).click();
    EXPECT_EQ(prompt(), QStringLiteral("ｺﾋﾟｰ領域の第１点を指示して下さい"));
    click(11000, 11000);
    click(17000, 13000);
    endList();
    auto* sel = w->Command_As<plan::SelectionCommand>();
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(sel->step(), Step::PickMirrorLine);
    EXPECT_EQ(prompt(), QStringLiteral(" 対称ｺﾋﾟｰの基線を指示して下さい"));
    click(20000, 10000);
    // The source lies 2000 above the axis at y 10000, so its mirror image lies 2000 below it, at y
    // 8000.
    EXPECT_TRUE(hasLine(12000, 8000, 16000, 8000));
    EXPECT_EQ(sel->step(), Step::PickFirstCorner);
    EXPECT_EQ(prompt(), QStringLiteral(" 対称コピー領域の第1点を指示。"));
    w->TySCpy(1).click();
    EXPECT_EQ(prompt(), QStringLiteral("ｺﾋﾟｰ領域の第１点を指示して下さい")) << "a new start asks as the menu does";
}
