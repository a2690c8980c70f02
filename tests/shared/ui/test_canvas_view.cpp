/*
 * Checks how the plan view is computed and how picking, snapping and the pointer guides depend on
 * it. The view lives in global state: PlanView_Home sets it up, zooming changes it, and PickWinNo
 * selects whether the canvas zoom or a magnifier's zoom sets the tolerances. The guides are drawn
 * so that a second drawing removes them, which the tests prove by comparing the picture with a
 * blank one. Most tests use a Rig, while the direction test runs on a real form that the canvas
 * services find through CurForm. State is reset at the start of each test that relies on the view,
 * because it outlives the test before.
 */
#include "test_canvas_support.h"

#include "platform/ui/screen.h"

#include <QCoreApplication>
#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/ui/canvas/canvas_guide.h"
#include "shared/ui/canvas/canvas_view.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/forms/form_state.h"

#include <gtest/gtest.h>

using namespace qrt95;
using canvas_test::Rig;
using vbui::Primitive;

namespace {

// All sizes are sheet millimetres times the scale: the view is 317 wide, so 317 x 150 = 47550, and
// the frame is 260 x 195, giving 39000 x 29250.
TEST(CanvasView, SheetAndHomeViewAtScale150)
{
    resetPlanView();
    PlanView_Home();
    const PlanViewState& v = planView();
    EXPECT_EQ(v.ZuScale, 150);
    const SheetRect f = DrawingFrame_Rect(150);
    EXPECT_FLOAT_EQ(f.width, 39000);
    EXPECT_FLOAT_EQ(f.height, 29250);
    const SheetRect e = SheetEdge_Rect(150);
    EXPECT_FLOAT_EQ(e.left, -3300);
    EXPECT_FLOAT_EQ(e.bottom, -1125);
    EXPECT_FLOAT_EQ(v.ViewWidth, 47550);
    EXPECT_NEAR(v.ViewHeight, -223.8655 * 150, 0.01);
    EXPECT_FLOAT_EQ(v.ViewLeft, -4800);
    EXPECT_FLOAT_EQ(v.ViewTop, 31425);
    EXPECT_EQ(v.ViewRitu, 1);
    EXPECT_EQ(v.PickWinNo, 0);
}

// Zero, negative and NaN scales all fall back to 150, while a usable one stays: 317 x 100 = 31700.
// Going home also clears the magnifier factors and the pan.
TEST(CanvasView, HomeKeepsAScaleAndRepairsAMissingOne)
{
    for (float bad : {0.0f, -10.0f, NAN}) {
        resetPlanView();
        planView().ZuScale = bad;
        planView().WinRitu[2] = 3;
        planView().PanX = 500;
        PlanView_Home();
        EXPECT_EQ(planView().ZuScale, 150);
        EXPECT_EQ(planView().WinRitu[2], 0);
        EXPECT_EQ(planView().PanX, 0);
    }
    planView().ZuScale = 100;
    PlanView_Home();
    EXPECT_FLOAT_EQ(planView().ViewWidth, 31700);
    resetPlanView();
}

// The box width alone sets the zoom: 47550 / 23775 = 2. The height follows from that zoom and not
// from the box's 5000, and the view is anchored at the box's left and upper edges.
TEST(CanvasView, ZoomBoxSetsTheViewAroundTheBox)
{
    resetPlanView();
    PlanView_Home();
    PlanView_FromBox(0, 0, 23775, 5000);
    const PlanViewState& v = planView();
    EXPECT_FLOAT_EQ(v.ViewRitu, 2);
    EXPECT_FLOAT_EQ(v.ViewWidth, 23775);
    EXPECT_FLOAT_EQ(v.ViewLeft, 0);
    EXPECT_NEAR(v.ViewHeight, -223.8655 * 75, 0.01);
    EXPECT_FLOAT_EQ(v.ViewTop, 5000);
    PlanView_FromBox(100, 0, 100, 5000);   // no width: unchanged
    PlanView_FromBox(NAN, 0, 100, 5000);
    EXPECT_FLOAT_EQ(v.ViewRitu, 2);
    EXPECT_FLOAT_EQ(v.ViewLeft, 0);
    resetPlanView();
}

// The windows' geometry picks within the drawing scale over the zoom of the view that took the
// click; a calculation's own tolerance overrides the view while it runs.
TEST(CanvasView, GeometryFollowsTheViewThatTookTheClick)
{
    // The line runs along y = 0 from x = 0 to 1000, so y is the pointer's distance from it.
    auto hits = [](float y) {
        int16_t f = 9;
        f = Element_Pick_Check({500, y}, LineArc{0, 0, 0, 1000, 0});
        return f == 1;
    };
    struct Case {
        const char* what;
        float zoom;
        int16_t window;
        float windowZoom;
        float inside, outside;   // distances from the line that pick and that do not
    };
    // The tolerance is 150 / zoom: 75 at 2, 37.5 at 4 and 300 at 0.5. A zoom of 0 counts as 1 and
    // gives 150. In the magnifier cases the canvas zoom stays at 2, so using it by mistake would
    // give 75 and fail.
    const Case cases[] = {
        {"canvas at 2", 2, 0, 0, 70, 80},
        {"canvas not zoomed yet", 0, 0, 0, 140, 160},
        {"magnifier 1 at 4", 2, 1, 4, 30, 40},
        {"magnifier 2 at 0.5", 2, 2, 0.5f, 290, 310},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetPlanView();
        PlanViewState& v = planView();
        v.ZuScale = 150;
        v.ViewRitu = c.zoom;
        v.PickWinNo = c.window;
        v.WinRitu[c.window] = c.windowZoom;
        EXPECT_TRUE(hits(c.inside));
        EXPECT_FALSE(hits(c.outside));
        // The override lasts until the end of this pass, so the view's own tolerance has to be
        // tested before it. From here 150 applies in all four cases.
        const PlanToleranceScope calculation(PlanTolerance::calculation(150));
        EXPECT_TRUE(hits(140));
        EXPECT_FALSE(hits(160));
    }
    planView().PickWinNo = 3;   // no such view
    EXPECT_THROW(hits(0), vb::Error);
}

TEST(CanvasViewFit, MagnifierWindowFillsWithTheArea)
{
    Rig rig;
    // The factor is the smaller of 4000 / 1000 and 4000 / 500, so the whole area fits.
    const int k = PicWindow_Fit(0, 0, 1000, 500, 10000, 10000, 14000, 14000);
    EXPECT_EQ(k, 1);
    EXPECT_FLOAT_EQ(planView().WinRitu[1], 4);
    EXPECT_TRUE(rig.win1.visible);
    EXPECT_DOUBLE_EQ(rig.win1.left, 10000);
    EXPECT_DOUBLE_EQ(rig.win1.top, 14000);
    EXPECT_DOUBLE_EQ(rig.win1.width, 4000);
    vbui::Surface& s = *rig.w1;
    EXPECT_DOUBLE_EQ(s.ScaleWidth(), 1000);
    EXPECT_DOUBLE_EQ(s.ScaleHeight(), -1000);
    EXPECT_DOUBLE_EQ(s.ScaleLeft(), 0);
    // The window shows 4000 / 4 = 1000 units of height, centred on the area's middle at y = 250,
    // so its top is 250 + 500.
    EXPECT_DOUBLE_EQ(s.ScaleTop(), 750);

    // the next one goes to window 2; an area larger than the placement still gives 4
    EXPECT_EQ(PicWindow_Fit(0, 0, 4000, 4000, 0, 0, 1000, 1000), 2);
    // The plain ratio would be 1000 / 4000 = 0.25. With 4 the window shows only 250 units, centred
    // on the area's middle at 2000.
    EXPECT_FLOAT_EQ(planView().WinRitu[2], 4);
    EXPECT_DOUBLE_EQ(rig.w2->ScaleWidth(), 250);
    EXPECT_DOUBLE_EQ(rig.w2->ScaleLeft(), 2000 - 125);
    // both in use, or an empty area: nothing happens
    EXPECT_EQ(PicWindow_Fit(0, 0, 10, 10, 0, 0, 10, 10), 0);
    // Frees window 1, so the two refusals below can come only from the empty area and the
    // placement without width.
    rig.win1.visible = false;
    EXPECT_EQ(PicWindow_Fit(0, 0, 0, 500, 0, 0, 10, 10), 0);
    EXPECT_EQ(PicWindow_Fit(0, 0, 100, 500, 5, 5, 5, 10), 0);
    EXPECT_FALSE(rig.win1.visible);
}

TEST(CanvasViewFit, ZoomOutWidensByHalfAndEmptiesTheMarks)
{
    Rig rig;
    SnapFlag().count = 3;
    // Taken before zooming, since the centre must stay where it is while the width grows from
    // 47550 to 71325.
    const double cx = rig.p1->ScaleLeft() + rig.p1->ScaleWidth() / 2;
    View_ZoomOut();
    const PlanViewState& v = planView();
    EXPECT_NEAR(v.ViewWidth, 71325, 0.01);
    EXPECT_NEAR(v.ViewRitu, 2.0 / 3.0, 1e-6);
    EXPECT_NEAR(v.ViewLeft + v.ViewWidth / 2, cx, 0.01);
    EXPECT_NEAR(v.ViewHeight, -223.8655 * 150 * 1.5, 0.05);
    EXPECT_EQ(SnapFlag().count, 0);
    // 13 is the plain copy pen, so later drawing is not combined with what is on the canvas.
    EXPECT_EQ(rig.p1->DrawMode(), 13);
}

TEST(CanvasSnap, OneSheetMillimetreAtTheClickedZoom)
{
    Rig rig;
    struct Case { int16_t win; float ritu; float dx, dy; int16_t flag; };
    // The tolerance is 150 / zoom and must be undercut: at zoom 1, 149 snaps and 150 does not.
    // Each axis is tested by itself, so (74, 74) snaps at zoom 2 although it is about 105 away. A
    // magnifier with factor 0 does not snap at all.
    const Case cases[] = {
        {0, 1, 149, 10, 1}, {0, 1, 150, 0, 0}, {0, 2, 74, 74, 1}, {0, 2, 75, 0, 0},
        {2, 5, 29, 29, 1}, {2, 5, 30, 0, 0}, {1, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.win << " " << c.dx);
        planView().PickWinNo = c.win;
        // For a magnifier click the canvas zoom is set to 1000, a tolerance of 0.15, so reading
        // the wrong view would show up as a missed snap.
        planView().ViewRitu = c.win == 0 ? c.ritu : 1000;
        planView().WinRitu[1] = 0;
        planView().WinRitu[2] = c.win == 2 ? c.ritu : 0;
        float x = 1000 + c.dx, y = 2000 + c.dy;
        // Starts at neither result, so a miss has to write 0 itself.
        int16_t flag = 9;
        Point_SnapTo(x, y, 1000, 2000, flag);
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(x, c.flag ? 1000.0f : 1000 + c.dx);
    }
}

TEST(CanvasSnap, BlinkLeavesThePictureAsItWas)
{
    Rig rig(true);
    // The blink must restore a picture that has something on it, which a blank canvas would not
    // prove.
    rig.p1->Line(0, 0, 20000, 20000, 0x00FF00);
    const QImage before = rig.image(rig.p1);
    float x = 10010, y = 10000;
    int16_t flag = 0;
    Point_SnapTo(x, y, 10000, 10000, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(rig.image(rig.p1), before);
}

// On a real plan window: the canvas services reach its controls through CurForm.
TEST(CanvasDirectionPick, ArrowFollowsThePointerOnThePlanWindow)
{
    vbui::Screen::setPixelSizeOverride(QSize(1024, 768));
    vbui::Screen::setDpiOverride(96);
    resetFormState();
    // Without a provider the canvas services fall back to the controls of the current form.
    Canvas_ResetProvider();
    resetPlanView();
    PlanView_Home();
    auto* f = new PlanForm_Shell(QStringLiteral("frmCanvasPick"));
    f->Load();
    f->Show();
    QCoreApplication::processEvents();
    ASSERT_EQ(CurForm(), f);
    canvas_test::setHomeScale(*f->Picture1);
    ASSERT_GT(f->Picture1->picture().width(), 500);
    const QImage blank = f->Picture1->picture();

    // The reference is a straight line along y = 0, since SijiR is 0.
    f->SijiX1 = 0; f->SijiY1 = 0; f->SijiR = 0; f->SijiX2 = 20000; f->SijiY2 = 0;
    Direction_Show(5000, 3000);
    // SijiIdx1 and SijiIdy1 receive the foot of the perpendicular from the pointer, here (5000,
    // 0).
    EXPECT_FLOAT_EQ(f->SijiIdx1, 5000);
    EXPECT_FLOAT_EQ(f->SijiIdy1, 0);
    EXPECT_EQ(f->CMDIfmLabel->Caption(), QStringLiteral("線のある方向を指示"));
    EXPECT_EQ(formState().CmdIfmText, QStringLiteral("線のある方向を指示"));
    EXPECT_NE(f->Picture1->picture(), blank);
    // This call must also remove the first arrow, or the single erase below could not bring back
    // the blank picture.
    Direction_Show(8000, -2000);
    EXPECT_FLOAT_EQ(f->SijiIdx2, 8000);
    // the window erases the last guide by drawing it once more
    Rubber_Line_Draw(f->SijiIdx2, f->SijiIdy2, f->SijiIdx1, f->SijiIdy1, 15, 3 * 150);
    EXPECT_EQ(f->Picture1->picture(), blank);

    // a pointer on the line: no length, nothing drawn, still stored
    f->SijiIdx1 = f->SijiIdy1 = 0;
    // The last guide was already erased by hand, so the stored foot is zeroed first; drawing that
    // guide again would bring it back.
    Direction_Show(7000, 0);
    EXPECT_EQ(f->Picture1->picture(), blank);
    EXPECT_FLOAT_EQ(f->SijiIdx1, 7000);
    // an arc: the foot lies on the full circle in the pointer's direction
    f->SijiIdx1 = f->SijiIdy1 = 0;
    f->SijiX1 = 10000; f->SijiY1 = 10000; f->SijiR = 1000; f->SijiX2 = 0; f->SijiY2 = 90;
    // The pointer is 3000 straight above the centre, so the foot is 1000 above it, at y = 11000.
    Direction_Show(10000, 13000);
    EXPECT_NEAR(f->SijiIdx1, 10000, 0.01);
    EXPECT_NEAR(f->SijiIdy1, 11000, 0.01);

    // the other controls through CurForm: magnifier windows, LabelKaku, Picture2
    EXPECT_EQ(PicWindow_Fit(0, 0, 1000, 500, 10000, 10000, 14000, 14000), 1);
    EXPECT_TRUE(f->PicWindow(1).Visible());
    EXPECT_DOUBLE_EQ(f->PicWindow(1).ScaleWidth(), 1000);
    EXPECT_NEAR(f->PicWindow(1).Left(), 10000, 100);
    // the sheet on the window's canvas and the open magnifier window
    formState().ScrnFit[3] = 7;
    formState().ScrnFit[4] = 8;
    // Cleared so that a non-zero value afterwards can come only from Frame_Draw.
    ErrNo() = 0;
    Frame_Draw(*f);
    EXPECT_EQ(ErrNo(), 0);
    EXPECT_DOUBLE_EQ(f->Picture1->ScaleWidth(), 47550);
    EXPECT_NE(f->Picture1->picture(), blank);
    EXPECT_DOUBLE_EQ(f->PicWindow(1).ScaleWidth(), 1000);   // keeps its own scale
    Canvas_SetLabelKaku(QStringLiteral("15度"));
    EXPECT_EQ(f->LabelKaku->Caption(), QStringLiteral("15度"));
    EXPECT_FALSE(Canvas_Picture2Visible());

    // With no form left, asking for Picture1 throws, while asking for a magnifier window returns
    // null, which callers must check.
    delete f;
    EXPECT_THROW(Canvas_Picture1(), vb::Error);
    EXPECT_EQ(Canvas_PicWindow(1), nullptr);
    resetPlanView();
    resetFormState();
    vbui::Screen::setDpiOverride(0);
}

TEST(CanvasGuide, SnapTableIn15DegreeSteps)
{
    const std::pair<float, float> cases[] = {
        {0, 0}, {7.5f, 0}, {7.6f, 15}, {22.5f, 15}, {40, 30}, {42.5f, 30}, {43, 45}, {52.5f, 45}, {60, 60},
        {82.5f, 75}, {90, 90}, {97.6f, 105}, {127.5f, 120}, {142.5f, 135}, {160, 150}, {162.6f, 165},
        {172.5f, 165}, {175, 0}, {180, 0},
    };
    // An upper limit belongs to the lower step: 7.5 gives 0 and 7.6 gives 15. The steps are not
    // equally wide: 30 holds up to 42.5, and 160 still gives 150. Above 172.5 the angle returns to
    // 0, as a line at 180 degrees has the same direction.
    for (auto [in, out] : cases)
        EXPECT_EQ(Angle_Snap15(in), out) << in;
    // The caption drops the sign, so a turn either way reads the same.
    EXPECT_EQ(Angle_Caption(-45), QStringLiteral("45度"));
    EXPECT_EQ(Angle_Caption(165), QStringLiteral("165度"));
    EXPECT_EQ(Angle_Caption(0), QStringLiteral("0度"));
}

TEST(CanvasGuide, CornersOfAHorizontalReference)
{
    float c = 0, qx = 0, qy = 0, dx = 0, dy = 0, fx = 0, fy = 0;
    // From the base point (0, 0), d and f lie 50000 along the reference on either side and q lies
    // 50000 along the perpendicular, whose direction is c = 90 degrees.
    Rect_Corners_Rotate(0, 0, -1000, 0, 0, 1000, 0, c, qx, qy, dx, dy, fx, fy);
    EXPECT_NEAR(dx, -50000, 0.01);
    EXPECT_NEAR(fx, 50000, 0.01);
    EXPECT_NEAR(c, 90, 1e-3);
    EXPECT_NEAR(qx, 0, 0.1);
    EXPECT_NEAR(qy, 50000, 0.1);

    // a base point at an end of the reference leaves the outputs alone
    c = qx = qy = dx = dy = fx = fy = 0;
    Rect_Corners_Rotate(1000, 0, -1000, 0, 0, 1000, 0, c, qx, qy, dx, dy, fx, fy);
    EXPECT_EQ(c, 0);
    EXPECT_EQ(fx, 0);
    EXPECT_EQ(qy, 0);

    // bad input writes nothing
    c = qx = qy = dx = dy = fx = fy = 0;
    Rect_Corners_Rotate(NAN, 0, -1000, 0, 0, 1000, 0, c, qx, qy, dx, dy, fx, fy);
    // A negative radius is refused just like the NaN above.
    Rect_Corners_Rotate(0, 0, -1000, 0, -5, 1000, 0, c, qx, qy, dx, dy, fx, fy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(c, 0);

    // an arc: the tangent at the base point
    c = qx = qy = dx = dy = fx = fy = 0;
    // The radius at (1000, 0) is horizontal, so the tangent is vertical: x stays 1000 and the ends
    // lie 50000 up and down. The test leaves open which end is d and which is f.
    Rect_Corners_Rotate(1000, 0, 0, 0, 1000, 0, 90, c, qx, qy, dx, dy, fx, fy);
    EXPECT_NEAR(dx, 1000, 0.01);
    EXPECT_NEAR(std::fabs(dy), 50000, 0.01);
    EXPECT_NEAR(std::fabs(fy), 50000, 0.01);
}

TEST(CanvasGuide, GuideTurnsWithThePointerAndErasesItself)
{
    Rig rig(true);
    const QImage blank = rig.image(rig.p1);
    float c = 0, qx = 0, qy = 0, dx = 0, dy = 0, fx = 0, fy = 0;
    Rect_Corners_Rotate(0, 0, -1000, 0, 0, 1000, 0, c, qx, qy, dx, dy, fx, fy);
    // g receives the new guide and pg the one standing on the canvas. px and py do the same for
    // the arrow, and zeros mean that nothing has been drawn yet.
    float px = 0, py = 0, g[5] = {}, pg[5] = {};
    Angle_Label_Show(1000, 1000, px, py, 0, 0, c, dx, dy, fx, fy, g[0], g[1], g[2], g[3], g[4], pg[0], pg[1], pg[2],
                     pg[3], pg[4]);
    EXPECT_EQ(rig.kaku, QStringLiteral("45度"));
    // the guide runs towards 315 and 135 degrees
    EXPECT_NEAR(g[0], 35355.3, 1);
    // The pointer is 45 degrees off the perpendicular, so the guide turns by as much and ends at
    // 50000 x cos 45 = 35355.3 on each axis.
    EXPECT_NEAR(g[1], -35355.3, 1);
    EXPECT_NEAR(g[3], -35355.3, 1);
    EXPECT_NEAR(g[4], 35355.3, 1);
    EXPECT_EQ(pg[0], g[0]);
    EXPECT_NE(rig.image(rig.p1), blank);

    // The pointer is now at about 84.3 degrees, 5.7 from the perpendicular, which snaps to 0. The
    // call must also erase the guide and arrow of the first call.
    Angle_Label_Show(100, 1000, px, py, 0, 0, c, dx, dy, fx, fy, g[0], g[1], g[2], g[3], g[4], pg[0], pg[1], pg[2],
                     pg[3], pg[4]);
    EXPECT_EQ(rig.kaku, QStringLiteral("0度"));
    EXPECT_NEAR(g[1], 0, 0.5);   // along the reference
    // erase what stands: the arrow and the guide once more
    Rubber_Line_Draw(px, py, 0, 0, 15, 3 * 150);
    // The guide is erased from pg, the values it was drawn with; other coordinates would leave
    // both lines visible.
    Rubber_Draw(2, pg[0], pg[1], 0, pg[3], pg[4], 0x0000FF, 0);
    EXPECT_EQ(rig.image(rig.p1), blank);
}

} // namespace
