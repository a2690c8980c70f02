// The edit, dimension and grid-name commands as command objects: the right button in a middle
// step, the highlights after a view change, a calculator left open by an earlier command.
#include "kjs_command_step.h"
#include "kjs_more_fixture.h"

#include "plan/grid/kjs_dims.h"
#include "plan/grid/kjs_edit.h"
#include "plan/grid/kjs_names.h"

#include <QPointF>
#include <functional>
#include <vector>
#include "support/want_texts.h"

using namespace kjstest;
using plan::AngleDimCommand;
using plan::CutCommand;
using plan::ElementDimCommand;
using plan::GridNameCommand;
using plan::IntersectionDeleteCommand;
using plan::LineDimCommand;
using plan::PointDimCommand;
using plan::StretchCommand;

namespace {

// Drives the window's commands through menu presses, plan clicks and typed keys, then reads back
// the active command's step, the prompt, the drawn colours and the working files. Each test starts
// from the plan openPlan writes, so the coordinates clicked later hit known elements. Two tests
// are tables: a row starts a command, feeds it clicks and states what must hold, while a shared
// loop cancels it before the next row. The rows' functions capture by reference, so they read the
// window when called, not when the table is built.
class KjsElementCommandTest : public KjsMoreTest {
protected:
    // Two lines from (10000, 10000), one parallel to the first, two defined points.
    void openPlan()
    {
        // A record is kind, x1, y1, R, x2, y2. Kind 2 with R = 0 is a straight line, and kind 1 is
        // a point that uses only its first pair. The file must exist before open(), which fills
        // the working lines from it. The clicks below depend on these places: the parallels lie
        // 4000 apart and the points 3000.
        testsupport::writeCp932File(jobFile(QStringLiteral("LINE.d8e")),
                                    lineRecords({{2, 10000, 10000, 0, 20000, 10000},
                                                 {2, 10000, 10000, 0, 10000, 20000},
                                                 {2, 10000, 14000, 0, 20000, 14000},
                                                 {1, 30000, 10000, 0, 0, 0},
                                                 {1, 33000, 10000, 0, 0, 0}}));
        open();
    }
    void clicks(const std::vector<QPointF>& at)
    {
        for (const QPointF& p : at)
            click(p.x(), p.y());
    }
    // A pan by nothing: the plan is drawn anew and the command draws its highlights again.
    void redrawView()
    {
        // Both clicks hit the same spot, so the pan has no length and the coordinates probed
        // afterwards still hold.
        testsupport::click(&w->WariCom(1), QPoint(3, 3));
        click(25000, 25000);
        click(25000, 25000);
    }
    // Grey marks an element picked by a command; unpicked grid lines are looked for in yellow.
    bool greyNear(double x, double y) const { return colourNear(x, y, vbui::RGB(192, 192, 192)); }
};

} // namespace

TEST_F(KjsElementCommandTest, RightButtonInAMiddleStepEndsTheCommandAndItStartsAfresh)
{
    openPlan();
    // Kept for the comparison after the table, which shows that no cancelled round changed a line.
    const QVector<qrt95::GridLine> lines = work();
    const struct {
        const char* what;
        std::function<void()> start;
        std::vector<QPointF> clicks;
        // Set where the picks form a list of open length, which endList must close before the
        // command asks for a position.
        bool endList;
        // inMiddle must hold after the clicks, and atFirst after the command is cancelled and
        // started again. The intersection delete has no clicks, so its first step serves as both.
        std::function<bool()> inMiddle, atFirst;
        const char* firstPrompt;
    } rows[] = {
        {"cut", [&] { w->kako1(0).click(); }, {{15000, 10000}}, false,
         [&] { return stepOf<CutCommand>(*w) == CutCommand::Step::PickCutter; },
         [&] { return stepOf<CutCommand>(*w) == CutCommand::Step::PickElement; }, "切断する線を指示して下さい。"},
        {"stretch", [&] { w->kako1(2).click(); }, {{19000, 10000}}, false,
         [&] { return stepOf<StretchCommand>(*w) == StretchCommand::Step::PickTarget && w->Band(60).shown(); },
         [&] { return stepOf<StretchCommand>(*w) == StretchCommand::Step::PickElement && !w->Band(60).shown(); },
         " 伸縮する直線と伸縮方向を指示。"},
        {"intersection delete", [&] { w->kako1(4).click(); }, {}, false,
         [&] { return stepOf<IntersectionDeleteCommand>(*w) == IntersectionDeleteCommand::Step::PickPart; },
         [&] { return stepOf<IntersectionDeleteCommand>(*w) == IntersectionDeleteCommand::Step::PickPart; },
         " 削除部分を指示して下さい。"},
        {"element dimension", [&] { w->snpo11->click(); }, {{15000, 10000}}, false,
         [&] { return stepOf<ElementDimCommand>(*w) == ElementDimCommand::Step::PickPosition; },
         [&] { return stepOf<ElementDimCommand>(*w) == ElementDimCommand::Step::PickElement; },
         " 直線または円弧を指示 "},
        {"point dimension", [&] { w->snpo12->click(); }, {{30000, 10000}, {33000, 10000}}, false,
         [&] {
             // The step is PickPoint before and after the two clicks, so the step alone proves
             // nothing. The two stored points and the visible end button tell the middle from the
             // start.
             const auto* c = w->Command_As<PointDimCommand>();
             return c && c->step() == PointDimCommand::Step::PickPoint && c->points().size() == 2 &&
                    w->SijiEndCom->isVisible();
         },
         [&] {
             const auto* c = w->Command_As<PointDimCommand>();
             return c && c->step() == PointDimCommand::Step::PickPoint && c->points().isEmpty();
         },
         " 点を指示(円弧上点→先に円弧を指示) "},
        {"line dimension", [&] { w->snpo13->click(); }, {{15000, 10000}, {15000, 14000}}, true,
         [&] {
             // Closing the list moves the step on but must keep both lines, since the dimension is
             // still to be placed.
             const auto* c = w->Command_As<LineDimCommand>();
             return c && c->step() == LineDimCommand::Step::PickPosition && c->lines().size() == 2;
         },
         [&] {
             const auto* c = w->Command_As<LineDimCommand>();
             return c && c->step() == LineDimCommand::Step::PickLine && c->lines().isEmpty();
         },
         " 直線または円弧を指示 "},
        {"angle dimension", [&] { w->snpo14->click(); }, {{15000, 10000}}, false,
         [&] { return stepOf<AngleDimCommand>(*w) == AngleDimCommand::Step::PickLine2; },
         [&] { return stepOf<AngleDimCommand>(*w) == AngleDimCommand::Step::PickLine1; }, " 直線１を指示 "},
        {"grid name", [&] { w->Torisin->click(); }, {{15000, 10000}, {22000, 10000}}, false,
         [&] { return stepOf<GridNameCommand>(*w) == GridNameCommand::Step::TypeName && w->KeyPicture->isVisible(); },
         [&] { return stepOf<GridNameCommand>(*w) == GridNameCommand::Step::PickLine; }, " 直線または円弧を指示 "},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        r.start();
        EXPECT_EQ(prompt(), QString::fromUtf8(r.firstPrompt));
        clicks(r.clicks);
        if (r.endList)
            endList();
        // Stops the test if the clicks did not reach the middle step, because a cancel from any
        // other state would prove nothing.
        ASSERT_TRUE(r.inMiddle());
        // The last argument 2 is the right button. (25000, 25000) lies off every line and point of
        // the plan, so the click cannot pick an element.
        click(25000, 25000, 2);
        EXPECT_EQ(w->Command_Active(), nullptr);
        EXPECT_EQ(prompt(), want::kIdlePrompt);
        EXPECT_FALSE(w->KeyPicture->isVisible());
        EXPECT_FALSE(w->SijiEndCom->isVisible());
        EXPECT_FALSE(w->Band(60).shown()) << "the stretch arrow goes with the command";

        // The same command is started a second time, since picks or a step kept from the cancelled
        // round would show only now.
        r.start();
        EXPECT_TRUE(r.atFirst()) << "nothing of the cancelled round is left";
        EXPECT_EQ(prompt(), QString::fromUtf8(r.firstPrompt));
        // Ends the second round too, so the next row starts with no command active.
        click(25000, 25000, 2);
    }
    EXPECT_TRUE(sameLines(work(), lines));
    EXPECT_TRUE(dims().isEmpty());
    EXPECT_TRUE(balls().isEmpty());
}

TEST_F(KjsElementCommandTest, AViewChangeDrawsThePickedElementsAgain)
{
    openPlan();
    const struct {
        const char* what;
        std::function<void()> start;
        // grey holds the places probed after the redraw. The stretch row picks at x = 19000 but
        // probes at 15000, so the highlight has to cover the line and not just the spot clicked.
        std::vector<QPointF> clicks, grey;
    } rows[] = {
        {"stretch", [&] { w->kako1(2).click(); }, {{19000, 10000}}, {{15000, 10000}}},
        {"element dimension", [&] { w->snpo11->click(); }, {{15000, 10000}}, {{15000, 10000}}},
        {"angle dimension", [&] { w->snpo14->click(); }, {{15000, 10000}, {10000, 15000}},
         {{15000, 10000}, {10000, 15000}}},
        {"grid name", [&] { w->Torisin->click(); }, {{15000, 14000}}, {{15000, 14000}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        r.start();
        clicks(r.clicks);
        // The redraw must come between the picks and the probes; otherwise the grey drawn at the
        // pick itself would satisfy them.
        redrawView();
        for (const QPointF& p : r.grey)
            EXPECT_TRUE(greyNear(p.x(), p.y())) << p.x() << ", " << p.y();
        click(25000, 25000, 2);
        // Draws the plan once more after the cancel. The line at y = 10000, picked in three of the
        // four rows, must then be yellow again.
        w->WariCom_Click(0);
        EXPECT_TRUE(yellowNear(15000, 10000));
    }
    // The stretch arrow is a shape of its own, Band(60), so the colour probes above say nothing
    // about it.
    w->kako1(2).click();
    click(19000, 10000);
    redrawView();
    EXPECT_TRUE(w->Band(60).shown()) << "the stretch arrow again";
}

TEST_F(KjsElementCommandTest, CalculatorLeftOpenByTheParallelLinesOnlyKeepsTheEntryInTheHistory)
{
    openPlan();
    const QVector<qrt95::GridLine> lines = work();
    w->sen11(0).click();
    click(15000, 14000);
    // The side click at y = 16000 lies above the picked line at y = 14000, so copies would go
    // upwards.
    click(15000, 16000);                      // the side: the distances are asked
    ASSERT_TRUE(w->CalcPicture->isVisible());
    w->kako1(0).click();                      // the menu leaves the calculator open
    ASSERT_TRUE(w->CalcPicture->isVisible());
    // The history must show the text as typed, not its sum. If the entry still reached the
    // parallel lines, a copy 1500 away, at y = 15500, would turn up in work().
    keys(QStringLiteral("1200+300"));
    enter();
    EXPECT_FALSE(w->CalcPicture->isVisible());
    ASSERT_GE(w->CalcDspCombo->ListCount(), 1);
    EXPECT_EQ(w->CalcDspCombo->List(0), QStringLiteral("1200+300"));
    EXPECT_EQ(stepOf<CutCommand>(*w), CutCommand::Step::PickElement) << "the cut waits for its element";
    EXPECT_TRUE(sameLines(work(), lines)) << "no parallel lines from an entry the cut took";
}
