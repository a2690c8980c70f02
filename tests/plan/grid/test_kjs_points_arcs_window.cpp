// Construction points and arcs in the window, driven by clicks and calculator keys.
#include "kjs_more_fixture.h"

#include "plan/grid/kjs_arcs.h"
#include "plan/grid/kjs_points.h"

#include <functional>
#include <vector>
#include "support/want_texts.h"

using namespace kjstest;
using plan::DividePointCommand;
using plan::FilletArcCommand;
using plan::OnLinePointCommand;
using plan::RadiusCircleCommand;
using plan::RelativePointCommand;
using plan::SinglePointCommand;
using plan::ThreePointArcCommand;
using plan::TwoPointArcCommand;

TEST_F(KjsMoreTest, SinglePointStoresTheClickUnlessADefinedPointIsThere)
{
    writeJobLines({{2, 10000, 10000, 0, 30000, 10000}});
    open();
    w->ten1(0).click();
    // The click is 50 and 60 off the start at 10000,10000, near enough to snap to it, so no second
    // point is put there.
    click(10050, 10060);                      // the line's start is a defined point
    EXPECT_EQ(work().size(), 1);
    click(20000, 20000);
    ASSERT_EQ(work().size(), 2);
    const qrt95::GridLine p = work()[1];
    // Kind 1 is a point: its position is in x1 and y1, and x2 stays 0.
    EXPECT_EQ(p.kind, 1);
    EXPECT_TRUE(near(p.e.x1, 20000, 40) && near(p.e.y1, 20000, 40));
    EXPECT_EQ(p.e.x2, 0);
    EXPECT_NE(w->Command_As<SinglePointCommand>(), nullptr) << "the command repeats";
    EXPECT_EQ(prompt(), QStringLiteral("点を指示して下さい。"));
    EXPECT_EQ(job().size(), 2) << "the appending click saved the job";
}

TEST_F(KjsMoreTest, RelativePointFromADefinedAndFromAFreeBase)
{
    writeJobLines({{2, 10000, 10000, 0, 30000, 10000}});
    open();
    w->ten1(1).click();
    // The snap matters for the result: from the exact start 10000,10000 the offsets 5500 and 3000
    // give 15500,13000, which is checked without allowing for the pointer's 40 and 30.
    click(10040, 9970);                       // snaps onto the line's start
    ASSERT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(prompt(), QStringLiteral("X,Y方向数値を入力(例→5500,3000[RET])"));
    keys(QStringLiteral("5500,3000"));
    enter();
    ASSERT_EQ(work().size(), 2);
    EXPECT_TRUE(sameLine(work()[1], gl(1, 15500, 13000, 0, 0, 0)));
    EXPECT_EQ(prompt(), QStringLiteral("基準点を指示して下さい。"));

    click(20000, 20000);                      // a free base point is stored too, after the point
    keys(QStringLiteral("1000,2000"));
    enter();
    // This entry adds two records: the new point at index 2 and its base at index 3. The defined
    // base above added one.
    ASSERT_EQ(work().size(), 4);
    // The base was clicked freely and is rounded to a pixel, so the test compares the distance
    // between the two points, which is exactly the typed offset.
    EXPECT_TRUE(near(work()[2].e.x1 - work()[3].e.x1, 1000, 0.01));
    EXPECT_TRUE(near(work()[2].e.y1 - work()[3].e.y1, 2000, 0.01));

    click(20000, 25000);
    keys(QStringLiteral("1000"));             // no comma: ignored, the command waits
    enter();
    // The free base at 20000,25000 is not stored either. It waits for a valid entry, so the count
    // stays at 4.
    EXPECT_EQ(work().size(), 4);
    ASSERT_NE(w->Command_As<RelativePointCommand>(), nullptr);
    EXPECT_EQ(prompt(), QStringLiteral("X,Y方向数値を入力(例→5500,3000[RET])"));
    // While the offsets are being asked for, a click on the plan sets another base and the
    // calculator stays open.
    click(20000, 26000);                      // a new base point
    EXPECT_TRUE(w->CalcPicture->isVisible());
}

TEST_F(KjsMoreTest, DivisionAndIntervalPointsOnALine)
{
    writeJobLines({{2, 10000, 10000, 0, 18000, 10000}});
    open();
    w->ten1(2).click();
    // The command is looked up anew at each use, so no pointer is kept across a change of command.
    auto divide = [this] { return w->Command_As<DividePointCommand>(); };
    click(14000, 10000);                      // the line
    ASSERT_EQ(divide()->step(), DividePointCommand::Step::PickStart);
    // At x 13000 there is no defined point, and the click is 500 off the line. The start has to be
    // a defined point such as the line's end.
    click(13000, 10500);                      // a free point is refused
    EXPECT_EQ(divide()->step(), DividePointCommand::Step::PickStart);
    click(10000, 10000);
    // A division needs a length, so the step stays at PickEnd and the calculator does not open.
    click(10000, 10000);                      // the end equal to the start is refused
    EXPECT_EQ(divide()->step(), DividePointCommand::Step::PickEnd);
    EXPECT_FALSE(w->CalcPicture->isVisible());
    click(18000, 10000);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    keys(QStringLiteral("4"));
    enter();
    // Four parts have three inner division points. The ends of the stretch get none.
    ASSERT_EQ(countKind(1), 3);
    // The stretch of 8000 divided by 4 gives steps of 2000, so the points lie at 12000, 14000 and
    // 16000.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(sameLine(work()[1 + i], gl(1, 12000 + 2000 * i, 10000, 0, 0, 0))) << i;
    EXPECT_EQ(prompt(), QStringLiteral(" 分割する線を指示して下さい。"));

    w->ten1(3).click();
    click(15000, 10000);                      // the line
    click(10000, 10000);                      // base point
    // This click may be off the line, as it gives just the side of the base point on which the
    // points go.
    click(13500, 10300);                      // direction towards the end
    ASSERT_TRUE(w->CalcPicture->isVisible());
    keys(QStringLiteral("1200*3"));
    enter();
    const QVector<qrt95::GridLine> recs = work();
    // One line, three division points and three interval points.
    ASSERT_EQ(recs.size(), 7);
    // The interval is counted from the base at 10000: 11200, 12400 and 13600. The last lies past
    // the direction click at 13500, so that click does not limit the row.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(sameLine(recs[4 + i], gl(1, 10000 + 1200 * (i + 1), 10000, 0, 0, 0))) << i;

    w->ten1(2).click();
    click(15000, 10000);
    click(10000, 10000);
    click(18000, 10000);
    keys(QStringLiteral("100"));              // more than 99 divisions: refused, command cancelled
    enter();
    EXPECT_EQ(w->Command_Active(), nullptr);
    EXPECT_EQ(work().size(), 7);
}

TEST_F(KjsMoreTest, RadiusCircleAndTwoPointArc)
{
    writeJobLines({{2, 10000, 10000, 0, 12000, 10000}});
    open();
    w->enko1(0).click();
    click(20000, 20000);
    keys(QStringLiteral("2500"));
    enter();
    QVector<qrt95::GridLine> recs = work();
    // The line from the job, the circle and its centre point.
    ASSERT_EQ(recs.size(), 3);
    EXPECT_EQ(recs[1].kind, 3);
    EXPECT_EQ(recs[1].e.R, 2500);
    // For kind 3, x1 and y1 hold the centre, x2 the start angle and y2 the sweep, both in degrees.
    // A full circle is 0 and 360.
    EXPECT_EQ(recs[1].e.x2, 0);
    EXPECT_EQ(recs[1].e.y2, 360);
    EXPECT_EQ(recs[2].kind, 1) << "the centre point after the arc";
    EXPECT_EQ(recs[2].e.x1, recs[1].e.x1);
    // The repeat prompt differs from the one the menu shows for this command, which asks for the
    // circle's centre.
    EXPECT_EQ(prompt(), QStringLiteral("基準点を指示して下さい。"));

    w->enko1(1).click();
    auto arc2 = [this] { return w->Command_As<TwoPointArcCommand>(); };
    click(15000, 15000);                      // free: refused
    EXPECT_EQ(arc2()->step(), TwoPointArcCommand::Step::PickFirst);
    click(10000, 10000);
    click(12000, 10000);
    ASSERT_EQ(arc2()->step(), TwoPointArcCommand::Step::PickSide);
    move(11000, 10800);
    // The guide's centre is the pointer at 11000,10800 and it passes through both picked points,
    // so its radius is the root of 1000² + 800², about 1281. The probe is its lowest point, near y
    // 9519.
    EXPECT_TRUE(redNear(11000, 10800 - std::hypot(1000, 800))) << "the guide arc follows the pointer";
    click(11000, 10800);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    // The chord from 10000 to 12000 is 2000 long. No circle through both ends can have a radius
    // under half of that, so the hint starts at 1001.
    EXPECT_EQ(w->CalcDspCombo->Text(), QStringLiteral("（1001以上）"));
    keys(QStringLiteral("2000"));
    enter();
    recs = work();
    ASSERT_EQ(recs.size(), 5);
    EXPECT_EQ(recs[3].kind, 3);
    // With radius 2000 and half chord 1000, the centre lies the root of 2000² - 1000², which is
    // 1732.05, above the chord, on the side that was clicked.
    EXPECT_TRUE(near(recs[3].e.x1, 11000, 0.01) && near(recs[3].e.y1, 10000 + 1732.05, 0.01));
    // Seen from the centre, the first point is at 240 degrees and the second at 300, so the record
    // holds start 240 and sweep 60.
    EXPECT_TRUE(near(recs[3].e.x2, 240, 0.001) && near(recs[3].e.y2, 60, 0.001));
    EXPECT_EQ(prompt(), QStringLiteral("２点円弧の第１点を指示して下さい。"));

    click(10000, 10000);
    click(12000, 10000);
    click(11000, 9000);
    // Half the chord is 1000, so 999 cannot reach both points. The refusal cancels the command and
    // stores neither arc nor centre.
    keys(QStringLiteral("999"));              // under half the chord: refused
    enter();
    EXPECT_EQ(w->Command_Active(), nullptr);
    EXPECT_EQ(work().size(), 5);
}

TEST_F(KjsMoreTest, ThreePointArcAndFillet)
{
    // Three points for the arc, then two lines that share the corner 10000,20000 for the fillet.
    // These five records come first, so new ones start at index 5.
    testsupport::writeCp932File(jobFile(QStringLiteral("LINE.d8e")),
                                lineRecords({{1, 10000, 10000, 0, 0, 0}, {1, 11000, 11000, 0, 0, 0},
                                             {1, 12000, 10000, 0, 0, 0}, {2, 10000, 20000, 0, 15000, 20000},
                                             {2, 10000, 20000, 0, 10000, 25000}}));
    open();
    w->enko1(2).click();
    click(10000, 10000);
    move(10500, 12000);
    // The middle between the first point 10000,10000 and the pointer at 10500,12000.
    EXPECT_TRUE(redNear(10250, 11000)) << "the rubber line to the pointer";
    click(11000, 11000);
    // The pointer is placed on the circle around 11000,10000 with radius 1000, which also passes
    // through the two picked points.
    move(11000, 9000);
    EXPECT_TRUE(redNear(11000, 9000)) << "the guide arc through the pointer";
    click(15000, 15000);                      // not a defined point: ignored
    EXPECT_EQ(w->Command_As<ThreePointArcCommand>()->step(), ThreePointArcCommand::Step::PickEnd);
    click(12000, 10000);
    QVector<qrt95::GridLine> recs = work();
    ASSERT_EQ(recs.size(), 7);
    EXPECT_EQ(recs[5].kind, 3);
    EXPECT_TRUE(near(recs[5].e.x1, 11000, 0.01) && near(recs[5].e.y1, 10000, 0.01) && near(recs[5].e.R, 1000, 0.01));
    // The arc starts at 180 degrees, passes the top point at 90 and ends at 0. It runs clockwise,
    // so the sweep is -180.
    EXPECT_TRUE(near(recs[5].e.x2, 180, 0.001) && near(recs[5].e.y2, -180, 0.001));
    EXPECT_EQ(recs[6].kind, 1);
    EXPECT_EQ(recs[6].e.x1, recs[5].e.x1);
    // The stored arc is the upper half of the circle, so red at its lowest point could come just
    // from the guide.
    EXPECT_FALSE(redNear(11000, 9000)) << "the guide went with the arc";
    EXPECT_EQ(prompt(), QStringLiteral("３点円弧の第１点を指示して下さい。"));

    w->enko1(3).click();
    click(13000, 20000);
    click(12000, 12000);                      // no line: ignored
    EXPECT_EQ(w->Command_As<FilletArcCommand>()->step(), FilletArcCommand::Step::PickSecondLine);
    click(10000, 23000);
    ASSERT_TRUE(w->CalcPicture->isVisible());
    keys(QStringLiteral("500"));
    enter();
    recs = work();
    ASSERT_EQ(recs.size(), 9);
    // The centre is 500 from both lines that meet at 10000,20000, hence 10500,20500.
    EXPECT_TRUE(near(recs[7].e.x1, 10500, 0.01) && near(recs[7].e.y1, 20500, 0.01));
    // The fillet touches the horizontal line at 270 degrees and the vertical one at 180, so it
    // sweeps -90 from the first picked line to the second.
    EXPECT_TRUE(near(recs[7].e.x2, 270, 0.001) && near(recs[7].e.y2, -90, 0.001));
    EXPECT_TRUE(sameLine(recs[3], gl(2, 10000, 20000, 0, 15000, 20000))) << "the lines keep their ends";
    EXPECT_EQ(prompt(), QStringLiteral("２直円弧の第１点を指示して下さい。"));
    EXPECT_EQ(w->CMDdspLabel->Caption(), QStringLiteral("２直円弧"));

    click(13000, 20000);
    click(10000, 23000);
    keys(QStringLiteral("9.9"));
    enter();
    EXPECT_EQ(w->Command_Active(), nullptr) << "a fillet under 10 is refused";
    EXPECT_EQ(work().size(), 9);
}

namespace {

// One command's walk from the menu to its last step. The entries of prompts go with the clicks by
// index, so prompts must have at least as many entries as clicks.
struct StepCase {
    const char* what;
    std::function<void(plan::frmKJS&)> menu;
    QString firstPrompt;
    std::vector<std::pair<double, double>> clicks;
    std::vector<QString> prompts;   // after each click
    std::function<bool(plan::frmKJS&)> atFirstStep, atLastStep;
};

// Makes a check that the running command is a C at step s. Command_As is tested for null before
// the step is read, so another command or none gives false instead of a crash. C cannot be deduced
// from the step, so callers have to name it.
template <class C>
std::function<bool(plan::frmKJS&)> stepIs(typename C::Step s)
{
    return [s](plan::frmKJS& w) { return w.Command_As<C>() && w.Command_As<C>()->step() == s; };
}

} // namespace

TEST_F(KjsMoreTest, EachPointAndArcCommandWalksItsStepsAndTheRightButtonCancels)
{
    const QString typeRadius = QStringLiteral("円弧の半径を入力して下さい。");
    // The first case has no clicks because its command has a single step, so its first and last
    // step are the same.
    const StepCase cases[] = {
        {"単独点", [](plan::frmKJS& w) { w.ten1(0).click(); }, QStringLiteral("点を指示して下さい。"), {}, {},
         stepIs<SinglePointCommand>(SinglePointCommand::Step::PickPoint),
         stepIs<SinglePointCommand>(SinglePointCommand::Step::PickPoint)},
        {"相対点", [](plan::frmKJS& w) { w.ten1(1).click(); }, QStringLiteral("基準点を指示して下さい。"),
         {{20000, 20000}}, {QStringLiteral("X,Y方向数値を入力(例→5500,3000[RET])")},
         stepIs<RelativePointCommand>(RelativePointCommand::Step::PickBase),
         stepIs<RelativePointCommand>(RelativePointCommand::Step::TypeOffsets)},
        {"分割点", [](plan::frmKJS& w) { w.ten1(2).click(); }, QStringLiteral(" 分割する線を指示して下さい。"),
         {{14000, 10000}, {10000, 10000}, {18000, 10000}},
         {QStringLiteral(" 線上の始点を指示して下さい"), QStringLiteral(" 線上の終点を指示して下さい"),
          QStringLiteral("何分割するか数値を入力して下さい。")},
         stepIs<DividePointCommand>(DividePointCommand::Step::PickElement),
         stepIs<DividePointCommand>(DividePointCommand::Step::TypeCount)},
        {"線上点", [](plan::frmKJS& w) { w.ten1(3).click(); }, QStringLiteral(" 線を指示して下さい。"),
         {{14000, 10000}, {10000, 10000}, {13500, 10300}},
         {QStringLiteral(" 線上の基点を指示して下さい"), QStringLiteral(" 点方向を指示して下さい"),
          QStringLiteral("点間隔と個数を入力(例→1200×6[Ret])。")},
         stepIs<OnLinePointCommand>(OnLinePointCommand::Step::PickElement),
         stepIs<OnLinePointCommand>(OnLinePointCommand::Step::TypeInterval)},
        {"半径円", [](plan::frmKJS& w) { w.enko1(0).click(); }, QStringLiteral("円の中心点を指示して下さい。"),
         {{20000, 20000}}, {QStringLiteral("半径を入力して下さい。")},
         stepIs<RadiusCircleCommand>(RadiusCircleCommand::Step::PickCentre),
         stepIs<RadiusCircleCommand>(RadiusCircleCommand::Step::TypeRadius)},
        {"２点円弧", [](plan::frmKJS& w) { w.enko1(1).click(); }, QStringLiteral("２点円弧の第１点を指示して下さい。"),
         {{10000, 10000}, {18000, 10000}, {14000, 11000}},
         {QStringLiteral("円弧の第２点を指示して下さい。"), QStringLiteral("円弧の中心方向を指示して下さい。"), typeRadius},
         stepIs<TwoPointArcCommand>(TwoPointArcCommand::Step::PickFirst),
         stepIs<TwoPointArcCommand>(TwoPointArcCommand::Step::TypeRadius)},
        {"３点円弧", [](plan::frmKJS& w) { w.enko1(2).click(); }, QStringLiteral("３点円弧の始点を指示して下さい。"),
         {{18000, 10000}, {10000, 10000}},
         {QStringLiteral("円弧の中間点を指示して下さい。"), QStringLiteral("円弧の第３点を指示して下さい。")},
         stepIs<ThreePointArcCommand>(ThreePointArcCommand::Step::PickStart),
         stepIs<ThreePointArcCommand>(ThreePointArcCommand::Step::PickEnd)},
        {"２直円弧", [](plan::frmKJS& w) { w.enko1(3).click(); }, QStringLiteral(" 第1線を指示して下さい。"),
         {{14000, 10000}, {10000, 13000}}, {QStringLiteral(" 第２線を指示して下さい。"), typeRadius},
         stepIs<FilletArcCommand>(FilletArcCommand::Step::PickFirstLine),
         stepIs<FilletArcCommand>(FilletArcCommand::Step::TypeRadius)},
    };
    // The two lines meet at 10000,10000. Their ends serve as defined points, and the pair serves
    // as the two lines for the fillet.
    writeJobLines({{2, 10000, 10000, 0, 18000, 10000}, {2, 10000, 10000, 0, 10000, 16000}});   // a corner
    open();
    const QVector<qrt95::GridLine> before = work();
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.menu(*w);
        EXPECT_EQ(w->CMDdspLabel->Caption(), QString::fromUtf8(c.what));
        EXPECT_EQ(prompt(), c.firstPrompt);
        EXPECT_TRUE(c.atFirstStep(*w));
        for (size_t i = 0; i < c.clicks.size(); ++i) {
            click(c.clicks[i].first, c.clicks[i].second);
            EXPECT_EQ(prompt(), c.prompts[i]) << "click " << i;
        }
        EXPECT_TRUE(c.atLastStep(*w));
        // The cancel comes at the last step, with the calculator open in those cases that ask for
        // a number. It must close the panel and bring back the idle prompt.
        click(25000, 25000, 2);                   // no step back: the right button cancels
        EXPECT_EQ(w->Command_Active(), nullptr);
        EXPECT_EQ(prompt(), want::kIdlePrompt);
        EXPECT_FALSE(w->CalcPicture->isVisible());
        // Had the picks survived the cancel, the command would start at a later step or with
        // another prompt.
        c.menu(*w);                                // a fresh start forgets the cancelled steps
        EXPECT_TRUE(c.atFirstStep(*w));
        EXPECT_EQ(prompt(), c.firstPrompt);
        // Cancels the second start too, so the next case begins with no command running.
        click(25000, 25000, 2);
    }
    // Some walks click free points such as 20000,20000. Those must not be stored by a command that
    // is cancelled before its number is entered.
    EXPECT_TRUE(sameLines(work(), before)) << "nothing was stored";
}

TEST_F(KjsMoreTest, PickedLinesAreHighlightedAgainAfterAPan)
{
    writeJobLines({{2, 10000, 10000, 0, 18000, 10000}, {2, 10000, 10000, 0, 10000, 16000}});   // a corner
    open();
    const int grey = vbui::RGB(192, 192, 192);
    // Runs a pan by 500 to the right. Its two clicks belong to the view, so the waiting command
    // must not take them as picks.
    auto pan = [this] {
        testsupport::click(&w->WariCom(1), QPoint(3, 3));
        click(20000, 20000);
        click(20500, 20000);
    };

    w->ten1(2).click();                       // 分割点
    click(14000, 10000);
    // The probe is 1000 away from the click and on the same line, so it tests the line's highlight
    // and not a mark at the pointer.
    ASSERT_TRUE(colourNear(15000, 10000, grey)) << "the pick highlights the line";
    pan();
    EXPECT_TRUE(colourNear(15000, 10000, grey)) << "highlighted again after the redraw";
    // The second line was not picked. Without this check, a redraw that turned both lines grey
    // would pass.
    EXPECT_FALSE(colourNear(10000, 14000, grey));
    EXPECT_EQ(w->Command_As<DividePointCommand>()->step(), DividePointCommand::Step::PickStart);
    EXPECT_EQ(prompt(), QStringLiteral(" 線上の始点を指示して下さい"));

    // Starting this command replaces the division command, and its own first pick is then tested
    // through the same pan.
    w->enko1(3).click();                      // ２直円弧: the first line until the second is picked
    click(14000, 10000);
    pan();
    EXPECT_TRUE(colourNear(15000, 10000, grey));
    EXPECT_FALSE(colourNear(10000, 14000, grey));
    EXPECT_EQ(w->Command_As<FilletArcCommand>()->step(), FilletArcCommand::Step::PickSecondLine);
}

TEST_F(KjsMoreTest, EntryLeftOpenByTheScaleSettingGoesToTheHistoryUnderAPointCommand)
{
    open();
    w->file1->click();                        // 縮尺設定 opens the calculator at once
    ASSERT_TRUE(w->CalcPicture->isVisible());
    w->ten1(0).click();                       // 単独点 takes no entry of its own
    keys(QStringLiteral("2+3"));
    enter();
    ASSERT_NE(w->Command_As<SinglePointCommand>(), nullptr);
    EXPECT_EQ(qrt95::planView().ZuScale, 150) << "the scale is not set";
    // findText gives -1 when there is no match, so 0 or more means the expression is listed as it
    // was typed, 2+3 and not its result.
    EXPECT_GE(w->CalcDspCombo->findText(QStringLiteral("2+3")), 0) << "the entry is in the history";
}
