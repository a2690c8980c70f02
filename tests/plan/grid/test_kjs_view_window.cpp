// View commands in the window: zoom box, pan, base view and zoom out inside a running command,
// the magnifier windows, the drawing scale and the dimension-text size.
#include "kjs_more_fixture.h"

#include "plan/grid/kjs_points.h"
#include "plan/grid/kjs_lines.h"

#include "shared/ui/canvas/canvas_snap.h"

using namespace kjstest;

namespace {

// Clicks a view button with the mouse, just inside its corner. The indexes used here are 0 redraw,
// 1 pan, 2 zoom box, 3 base view and 4 zoom out.
void wari(plan::frmKJS& w, int index) { testsupport::click(&w.WariCom(index), QPoint(3, 3)); }

} // namespace

TEST_F(KjsMoreTest, ZoomBoxPanAndBaseViewRunInsideTheCommand)
{
    open();
    w->sen1(1).click();                       // 水平線
    click(10000, 10000);
    auto* line = w->Command_As<plan::StraightLineCommand>();
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->step(), plan::StraightLineCommand::Step::PickEnd);
    // Kept for comparison, since the prompt has to be the same again when the zoom box is
    // finished.
    const QString commandPrompt = prompt();

    wari(*w, 2);
    EXPECT_EQ(w->View().name(), QStringLiteral("画面拡大"));
    EXPECT_EQ(qrt95::formState().WcLabelText, QStringLiteral("拡大矩形領域の第１点を指示して下さい"));
    click(0, 0);
    EXPECT_EQ(w->View().step(), qrt95::PlanViewCommands::Step::SecondPoint);
    move(4755, 1000);
    click(4755, 1000);
    // A reference to the shared view state, so the checks further down read the values current at
    // that time.
    const qrt95::PlanViewState& v = qrt95::planView();
    // The base view is 47550 wide and the box 4755, which makes a zoom of 10.
    EXPECT_NEAR(v.ViewRitu, 10, 0.3);
    EXPECT_NEAR(v.ViewLeft, 0, 60);
    EXPECT_TRUE(w->View().name().isEmpty());
    EXPECT_EQ(line->step(), plan::StraightLineCommand::Step::PickEnd) << "the line command goes on";
    EXPECT_EQ(w->CMDdspLabel->Caption(), QStringLiteral("水平線"));
    EXPECT_EQ(prompt(), commandPrompt);

    // Copied, because v changes with the pan.
    const float left = v.ViewLeft;
    wari(*w, 1);
    click(1000, 500);
    click(3000, 500);
    // The pan goes from x 1000 to x 3000. For the plan to follow by 2000, the left edge of the
    // view has to go down by 2000.
    EXPECT_NEAR(v.ViewLeft, left - 2000, 10) << "the start point shows where the end click was";
    EXPECT_NEAR(v.ViewRitu, 10, 0.3);
    EXPECT_EQ(v.PanX, 0);

    wari(*w, 3);
    EXPECT_FLOAT_EQ(v.ViewLeft, -4800);
    EXPECT_FLOAT_EQ(v.ViewTop, 31425);
    EXPECT_FLOAT_EQ(v.ViewWidth, 47550);
    EXPECT_FLOAT_EQ(v.ViewRitu, 1);
    wari(*w, 4);
    // Every zoom out divides the zoom by 1.5, so two of them give 1 / 2.25. They may go below the
    // base view's 1.
    EXPECT_NEAR(v.ViewRitu, 1 / 1.5, 1e-5);
    wari(*w, 4);
    EXPECT_NEAR(v.ViewRitu, 1 / 2.25, 1e-5);

    // The first point was clicked before all the view changes and must have survived them. The new
    // click is 20000 higher, yet the horizontal line keeps one height.
    click(30000, 30000);                      // the command's second click still makes its line
    ASSERT_EQ(work().size(), 1);
    EXPECT_EQ(work()[0].e.y1, work()[0].e.y2);
}

TEST_F(KjsMoreTest, CommandChosenDuringAPanGetsTheClicksAfterIt)
{
    open();
    wari(*w, 1);
    w->ten1(0).click();                       // 単独点 while the pan waits
    click(20000, 20000);
    click(22000, 20000);
    EXPECT_TRUE(work().isEmpty()) << "both clicks went to the pan";
    // The pan from 20000 to 22000 takes the left edge from -4800 to -6800. The tolerance is wider
    // than after the zoom above, as a pixel covers more of the plan at the base view.
    EXPECT_NEAR(qrt95::planView().ViewLeft, -4800 - 2000, 60);
    click(21000, 15000);
    EXPECT_EQ(work().size(), 1);
}

TEST_F(KjsMoreTest, MagnifierWindowShowsARegionAndTakesClicksInPlanCoordinates)
{
    open();
    testsupport::click(w->ComMakeWindow, QPoint(3, 3));
    EXPECT_EQ(w->View().name(), QStringLiteral("Window作成"));
    // Two clicks cut the region to show, and the next two set the box on the plan where the window
    // is placed.
    click(10000, 10000);
    click(12000, 12000);
    EXPECT_EQ(w->View().name(), QStringLiteral("Window貼付"));
    click(30000, 20000);
    move(31000, 20500);
    click(31000, 20500);
    ASSERT_TRUE(w->PicWindow(1).isVisible());
    EXPECT_NEAR(qrt95::planView().WinRitu[1], 2, 0.15);
    EXPECT_EQ(w->View().name(), QStringLiteral("Window作成")) << "one window is free: the next cut is asked at once";
    EXPECT_FALSE(w->WariCom(2).Enabled()) << "no zoom box while a magnifier is open";
    const vbui::PictureBox& win = w->PicWindow(1);
    // The cut runs from 10000 to 12000, so its middle is 11000.
    EXPECT_NEAR(win.ScaleLeft() + win.ScaleWidth() / 2, 11000, 60) << "centred on the cut region";

    testsupport::click(&w->WariCom(0), QPoint(3, 3));   // the redraw ends the window command
    w->ten1(0).click();
    // The position is given in plan coordinates as the magnifier shows them, and the stored point
    // must have the same coordinates.
    testsupport::clickAt(w->PicWindow(1), 11000, 11300);
    ASSERT_EQ(work().size(), 1);
    EXPECT_TRUE(near(work()[0].e.x1, 11000, 15) && near(work()[0].e.y1, 11300, 15));
    EXPECT_TRUE(job().isEmpty()) << "a click in a magnifier does not save at once";
    click(40000, 5000);
    // The click on the main plan writes its own point together with the one from the magnifier.
    EXPECT_EQ(job().size(), 2);

    // A second window; then both are open and the window command ends.
    testsupport::click(w->ComMakeWindow, QPoint(3, 3));
    click(20000, 20000);
    click(24000, 22000);
    click(2000, 2000);
    click(4000, 3000);
    ASSERT_TRUE(w->PicWindow(2).isVisible());
    EXPECT_NEAR(qrt95::planView().WinRitu[2], 2, 0.15);
    EXPECT_TRUE(w->View().name().isEmpty());
    move(30000, 10000);
    EXPECT_FALSE(w->ComMakeWindow->Enabled()) << "no window free";

    testsupport::click(w->ComKillWindow, QPoint(3, 3));
    EXPECT_EQ(w->View().name(), QStringLiteral("Window閉鎖"));
    testsupport::clickAt(w->PicWindow(2), 22000, 21000);
    EXPECT_FALSE(w->PicWindow(2).isVisible());
    EXPECT_EQ(w->View().name(), QStringLiteral("Window閉鎖")) << "it stays for the other window";
    // The point command is still running beneath the window command while one magnifier stays
    // open.
    EXPECT_NE(w->Command_As<plan::SinglePointCommand>(), nullptr);
    testsupport::clickAt(w->PicWindow(1), 11000, 11000);
    EXPECT_FALSE(w->PicWindow(1).isVisible());
    // A closed window has its zoom set back to 0.
    EXPECT_EQ(qrt95::planView().WinRitu[1], 0);
    EXPECT_TRUE(w->Command_Name().isEmpty()) << "closing the last window cancels the command";
    EXPECT_TRUE(w->WariCom(2).Enabled());
}

TEST_F(KjsMoreTest, ScaleSettingRedrawsTheBaseViewAtTheNewScale)
{
    open();
    w->file1->click();
    ASSERT_TRUE(w->CalcPicture->isVisible());
    EXPECT_EQ(prompt(), QStringLiteral("10 ～ 800 までの値を入力 "));
    keys(QStringLiteral("200"));
    enter();
    const qrt95::PlanViewState& v = qrt95::planView();
    EXPECT_EQ(v.ZuScale, 200);
    // Width and left edge grow with the scale: 317 and -32 times 200 give 63400 and -6400. With
    // 150 the same factors give the 47550 and -4800 of the start view.
    EXPECT_FLOAT_EQ(v.ViewWidth, 317 * 200);
    EXPECT_FLOAT_EQ(v.ViewLeft, -32 * 200);
    EXPECT_EQ(w->Command_Name(), QStringLiteral("縮尺設定")) << "the command stays with the panel closed";
    EXPECT_FALSE(w->CalcPicture->isVisible());

    w->file1->click();
    keys(QStringLiteral("801"));
    enter();
    // 801 is just past the upper limit of 800. The old scale stays, and the command ends, whereas
    // after a valid entry it stayed.
    EXPECT_EQ(v.ZuScale, 200) << "out of range: refused";
    EXPECT_TRUE(w->Command_Name().isEmpty());
}

TEST_F(KjsMoreTest, TextSizeToggleKeepsAZoomBoxUnderWay)
{
    open();
    EXPECT_EQ(w->CmSpMJ->Caption(), QStringLiteral("寸法文字→大"));
    wari(*w, 2);
    click(10000, 10000);
    // The toggle falls between the two corners, so the first corner and the prompt for the second
    // must outlast it.
    testsupport::click(w->CmSpMJ, QPoint(3, 3));
    EXPECT_EQ(qrt95::planView().SnpoMojiSize, 2);
    EXPECT_EQ(w->CmSpMJ->Caption(), QStringLiteral("寸法文字→小"));
    EXPECT_EQ(w->View().name(), QStringLiteral("画面拡大"));
    EXPECT_EQ(qrt95::formState().WcLabelText, QStringLiteral("拡大矩形領域の第２点を指示して下さい"));
    click(20000, 16000);
    // The box is 10000 wide, from the corner before the toggle to the one after it, which gives a
    // zoom of 4.755.
    EXPECT_NEAR(qrt95::planView().ViewRitu, 47550.0 / 10000, 0.1) << "the box of both corners";

    // The zoom box is finished now, so a second toggle changes the size back and must not start
    // the view command again.
    testsupport::click(w->CmSpMJ, QPoint(3, 3));
    EXPECT_EQ(qrt95::planView().SnpoMojiSize, 1);
    EXPECT_TRUE(w->View().name().isEmpty()) << "no zoom box comes back";
}
