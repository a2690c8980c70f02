// Cut, stretch, intersection delete, selection, delete, move, copy, rotation and mirror copy in
// the window, driven by clicks and the 指示終了 button.
#include "kjs_command_step.h"
#include "kjs_more_fixture.h"

#include "plan/grid/kjs_select.h"
#include "plan/grid/kjs_edit.h"

using namespace kjstest;
using plan::CutCommand;
using plan::StretchCommand;

// Two clicks make a cut, first the element and then whatever it is cut by. The cut lies where the
// two cross, however far away the second click was.
TEST_F(KjsMoreTest, CutAtACuttingElementAndUndo)
{
    writeJobLines({{2, 10000, 10000, 0, 18000, 10000}, {2, 14000, 9500, 0, 14000, 13000}});
    open();
    // A full copy taken before the edit, because undo has to restore the records exactly, order
    // included.
    const QVector<qrt95::GridLine> before = work();
    w->kako1(0).click();
    click(12000, 10000);
    ASSERT_EQ(stepOf<CutCommand>(*w), CutCommand::Step::PickCutter);
    EXPECT_EQ(prompt(), QStringLiteral("どの線または点で切るか指示 "));
    // 2000 above the crossing at (14000, 10000), to show that the cut point is calculated and not
    // taken from the click.
    click(14000, 12000);                      // the cutting line, away from the crossing
    QVector<qrt95::GridLine> recs = work();
    ASSERT_EQ(recs.size(), 3);
    // The two pieces take the place of the cut record, so the cutting line moves from index 1 to
    // index 2.
    EXPECT_TRUE(sameLine(recs[0], gl(2, 10000, 10000, 0, 14000, 10000)));
    EXPECT_TRUE(sameLine(recs[1], gl(2, 14000, 10000, 0, 18000, 10000)));
    EXPECT_TRUE(sameLine(recs[2], before[1]));
    EXPECT_EQ(stepOf<CutCommand>(*w), CutCommand::Step::PickElement);
    EXPECT_EQ(prompt(), QStringLiteral("切断する線を指示して下さい。"));
    undo();
    EXPECT_TRUE(sameLines(work(), before));
}

TEST_F(KjsMoreTest, CutRefusedAtAnEndAndAtAFullCircle)
{
    // The second line meets the first at its end, x = 18000; a cut there would leave one piece
    // without length.
    writeJobLines({{2, 10000, 10000, 0, 18000, 10000}, {2, 18000, 9000, 0, 18000, 13000},
                   {3, 30000, 20000, 2000, 0, 360}});
    open();
    const QVector<qrt95::GridLine> before = work();
    w->kako1(0).click();
    click(12000, 10000);
    click(18000, 12000);
    EXPECT_TRUE(sameLines(work(), before)) << "the crossing is the line's end";
    // On the circle at 0°, followed by a click at its top. Cutting a closed circle at one point
    // does not give two pieces, so the records must stay as they are.
    click(32000, 20000);                      // the circle
    click(30000, 22000);
    EXPECT_TRUE(sameLines(work(), before)) << "a full circle cannot be cut";
    EXPECT_EQ(stepOf<CutCommand>(*w), CutCommand::Step::PickElement);
}

TEST_F(KjsMoreTest, StretchToATargetLineAndOntoItself)
{
    writeJobLines({{2, 13000, 10000, 0, 15000, 10000}, {2, 11000, 5000, 0, 11000, 15000},
                   {2, 13000, 20000, 0, 17000, 20000}});
    open();
    w->kako1(2).click();
    // 300 from the start and 1700 from the end, so the start is the end that moves.
    click(13300, 10000);                      // near the start: the start moves
    ASSERT_EQ(stepOf<StretchCommand>(*w), StretchCommand::Step::PickTarget);
    EXPECT_EQ(prompt(), QStringLiteral("どこまで伸縮するか、点または線を指示。"));
    click(11000, 12000);                      // the vertical line
    QVector<qrt95::GridLine> recs = work();
    // The record is rewritten to run from the fixed end, 15000, to the new one, 11000. Code
    // relying on the direction of a line has to expect this reversal.
    EXPECT_TRUE(sameLine(recs[0], gl(2, 15000, 10000, 0, 11000, 10000))) << "rewritten from its old end";
    EXPECT_EQ(prompt(), QStringLiteral(" 伸縮する線と伸縮方向を指示。"));

    click(16500, 20000);                      // near the end
    // The click is 50 above the line. Only its foot counts, so the end goes to x = 16000 and y
    // stays exactly 20000.
    click(16000, 20050);                      // on the line itself: shortened to the foot
    recs = work();
    EXPECT_TRUE(near(recs[2].e.x1, 13000, 0.01) && near(recs[2].e.x2, 16000, 40));
    EXPECT_EQ(recs[2].e.y2, 20000);
    // Takes back the second stretch alone; each stretch is an undo step of its own.
    undo();
    EXPECT_TRUE(sameLine(work()[2], gl(2, 13000, 20000, 0, 17000, 20000)));
}

TEST_F(KjsMoreTest, IntersectionDeleteTakesOutOneBay)
{
    // The top line is crossed at 12000, 14000 and 16000. The line at y = 26000 lies clear of the
    // others, which stop at 23000.
    writeJobLines({{2, 10000, 20000, 0, 18000, 20000}, {2, 12000, 19500, 0, 12000, 23000},
                   {2, 14000, 19500, 0, 14000, 23000}, {2, 16000, 19500, 0, 16000, 23000},
                   {2, 10000, 26000, 0, 18000, 26000}});
    open();
    w->kako1(4).click();
    // Between the crossings at 14000 and 16000. The crossing at 12000 is not next to the click, so
    // the left piece runs on through it.
    click(15000, 20000);
    EXPECT_TRUE(hasLine(10000, 20000, 14000, 20000));
    EXPECT_TRUE(hasLine(16000, 20000, 18000, 20000));
    EXPECT_FALSE(hasLine(10000, 20000, 18000, 20000));
    // The remaining piece from 16000 to 18000 has no crossing beyond the click, so its own end is
    // the limit and the whole piece goes.
    click(17000, 20000);                      // beyond the last crossing: the piece to the end goes
    EXPECT_FALSE(hasLine(16000, 20000, 18000, 20000));
    click(14000, 26000);                      // a line without crossings disappears
    EXPECT_FALSE(hasLine(10000, 26000, 18000, 26000));
    // The left piece and the three vertical lines are left.
    EXPECT_EQ(work().size(), 4);
    EXPECT_NE(w->Command_As<plan::IntersectionDeleteCommand>(), nullptr) << "the command stays for the next part";
}

TEST_F(KjsMoreTest, ElementDeleteTogglesMarksAndDeletesWithUndo)
{
    // Two lines, so that the delete at the end can be seen to take only the marked one.
    writeJobLines({{2, 10000, 10000, 0, 30000, 10000}, {2, 10000, 20000, 0, 30000, 20000}});
    open();
    w->kako1(3).click();
    click(20000, 10000);
    EXPECT_EQ(work()[0].flag, 1);
    // Colour values here carry blue in the high byte, so 0x800000 is dark blue.
    EXPECT_TRUE(colourNear(20000, 10000, 0x800000)) << "a selected element is blue";
    EXPECT_TRUE(w->SijiEndCom->isVisible());
    click(20000, 10000);
    EXPECT_EQ(work()[0].flag, 0) << "a second click unmarks";
    EXPECT_TRUE(yellowNear(20000, 10000));
    // Brings back the mark that the second click removed. The delete below depends on it, since
    // endList acts on marked records.
    undo();
    EXPECT_EQ(work()[0].flag, 1) << "each selection click is one undo step";
    endList();
    ASSERT_EQ(work().size(), 1);
    EXPECT_EQ(work()[0].e.y1, 20000);
    // work() is the list being edited and job() the saved one, so a deleted record is still found
    // in the saved list.
    EXPECT_EQ(job().size(), 2) << "the delete waits for the next save";
    undo();
    EXPECT_EQ(work().size(), 2);
}

TEST_F(KjsMoreTest, BoxDeleteTakesWholeElementsInsideTheBox)
{
    // For the box drawn below, the first line and the point lie wholly inside, while the second
    // line ends at x = 28000, beyond the box edge at 20000.
    writeJobLines({{2, 12000, 12000, 0, 18000, 12000}, {2, 12000, 14000, 0, 28000, 14000},
                   {1, 15000, 15000, 0, 0, 0}});
    open();
    w->kako1(5).click();
    click(10000, 10000);
    EXPECT_EQ(prompt(), QStringLiteral(" 矩形の第２点を指示して下さい。"));
    move(20000, 16000);
    click(20000, 16000);
    EXPECT_EQ(prompt(), QStringLiteral(" 追加・削除があれば指示 "));
    EXPECT_EQ(work()[0].flag, 1);
    EXPECT_EQ(work()[1].flag, 0) << "one end outside";
    EXPECT_EQ(work()[2].flag, 1);
    // After the box the command accepts single clicks that toggle, so its result can be corrected
    // before anything is deleted.
    click(15000, 15000);                      // take the point out again
    EXPECT_EQ(work()[2].flag, 0);
    endList();
    ASSERT_EQ(work().size(), 2);
    // The long line and the point that was taken out again survive; only the first line is gone.
    EXPECT_EQ(work()[0].e.y1, 14000);
    EXPECT_EQ(prompt(), QStringLiteral(" 矩形の第1点を指示して下さい。"));
}

TEST_F(KjsMoreTest, ParallelCopyAndRotationMoveOfASelection)
{
    using Step = plan::SelectionCommand::Step;
    writeJobLines({{2, 10000, 10000, 0, 14000, 10000}, {2, 10000, 20000, 0, 14000, 20000}});
    open();
    // A copy goes through selection, base point and end point. Its offset is the difference of the
    // last two clicks, not the position of the end click itself.
    w->Kopy11(0).click();
    click(12000, 10000);
    // The same command object is followed through its steps. After the next button is pressed it
    // is fetched again, because another command is then current.
    auto* copy = w->Command_As<plan::SelectionCommand>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->step(), Step::PickElements);
    endList();
    EXPECT_EQ(copy->step(), Step::PickMoveBase);
    EXPECT_EQ(prompt(), QStringLiteral(" 移動起点を指示して下さい"));
    click(10000, 10000);                      // base: the line's start
    move(10000, 13000);
    // The offset is about (40, 3000). The click is free of any element, so x is compared with a
    // margin of 40, while the copy's length must match closely.
    click(10040, 13000);                      // end, free
    QVector<qrt95::GridLine> recs = work();
    ASSERT_EQ(recs.size(), 3);
    EXPECT_EQ(copy->step(), Step::PickElements);
    EXPECT_TRUE(near(recs[2].e.x1, 10000, 40) && near(recs[2].e.y1, 13000, 40));
    EXPECT_TRUE(near(recs[2].e.x2 - recs[2].e.x1, 4000, 0.01));
    for (const qrt95::GridLine& r : recs)
        EXPECT_EQ(r.flag, 0) << "nothing stays selected after a copy";
    EXPECT_EQ(prompt(), QStringLiteral("点・線を指示して下さい。"));

    w->ido31(0).click();
    click(12000, 20000);
    endList();
    EXPECT_EQ(prompt(), QStringLiteral(" 回転芯を指示して下さい"));
    // Three clicks define the turn: centre, a start direction at 0° and an end direction at 90°.
    // The angle between the two directions is what turns the selection.
    click(10000, 20000);                      // centre: the start
    click(14000, 20000);                      // start: the end
    move(10000, 24000);
    click(10000, 24000);                      // 90° anticlockwise
    recs = work();
    ASSERT_EQ(recs.size(), 3);
    EXPECT_TRUE(near(recs[1].e.x1, 10000, 0.01) && near(recs[1].e.y1, 20000, 0.01));
    EXPECT_TRUE(near(recs[1].e.x2, 10000, 60) && near(recs[1].e.y2, 24000, 1)) << "turned by the angle to the end click";
    // The end click need not lie at distance 4000 from the centre; the line has to keep its length
    // whatever that distance is.
    EXPECT_NEAR(std::hypot(recs[1].e.x2 - 10000, recs[1].e.y2 - 20000), 4000, 0.1) << "only the direction counts";
    EXPECT_EQ(w->Command_As<plan::SelectionCommand>()->step(), Step::PickElements);
}

TEST_F(KjsMoreTest, MirrorCopyAboutAPickedLine)
{
    using Step = plan::SelectionCommand::Step;
    // The line at y = 10000 serves as the mirror, so y = 12000 is reflected to 10000 - 2000 =
    // 8000.
    writeJobLines({{2, 10000, 10000, 0, 30000, 10000}, {2, 12000, 12000, 0, 16000, 12000}});
    open();
    w->TySCpy(0).click();
    click(14000, 12000);
    endList();
    auto* mirror = w->Command_As<plan::SelectionCommand>();
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->step(), Step::PickMirrorLine);
    // The selection must survive a miss, otherwise the next click would have nothing to mirror.
    click(25000, 25000);                      // no line: the step stays
    EXPECT_EQ(mirror->step(), Step::PickMirrorLine);
    click(20000, 10000);                      // the base line
    EXPECT_TRUE(hasLine(12000, 8000, 16000, 8000));
    EXPECT_TRUE(hasLine(12000, 12000, 16000, 12000));
    // The original, its image and the base line, which is not doubled.
    EXPECT_EQ(work().size(), 3);
    EXPECT_EQ(mirror->step(), Step::PickElements);
    // The copy has cleared the marks, and undo must not bring back the ones set while selecting:
    // both records return unmarked.
    undo();
    EXPECT_EQ(work().size(), 2);
    for (const qrt95::GridLine& r : work())
        EXPECT_EQ(r.flag, 0) << "the undo copy holds no marks";
}
