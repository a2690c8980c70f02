/*
 * Fills outlines on real images and reads single pixels back to see where the colour went; the
 * line and offset tests use recorders instead. Outline collects edges in the (element, edge)
 * tables that the fill functions take, together with a point inside from which the fill starts.
 * Points are given in model units and pass through the surface's scale to find their pixel, so a
 * surface needs its scale before it is filled or read.
 */
#include "test_canvas_support.h"

#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_fill.h"

#include <gtest/gtest.h>

using namespace qrt95;
using canvas_test::Rig;
using vbui::Primitive;
using canvas_test::Outline;
using canvas_test::rgbOf;

namespace {


// Reads the colour at a model point. The mask drops the alpha byte, so the result compares
// directly with rgbOf.
QRgb pixelAt(Rig& rig, std::unique_ptr<vbui::Surface>& s, double x, double y)
{
    int px = 0, py = 0;
    EXPECT_TRUE(Surface_ModelToPixel(*s, x, y, px, py));
    return rig.image(s).pixel(px, py) & 0xFFFFFF;
}

// With the top at 1000 and a negative scale height, y = 900 is 100 pixels down. A point that is
// not a number or is far beyond the pixel range is refused with false.
TEST(CanvasFill, ModelToPixelRoundsFromTheTopLeft)
{
    Rig rig;
    canvas_test::setScale(*rig.p1, 0, 1000, 634, -448);   // one unit a pixel, y up
    int px = 0, py = 0;
    ASSERT_TRUE(Surface_ModelToPixel(*rig.p1, 10.5, 1000 - 100, px, py));
    EXPECT_EQ(px, 10);   // halves to even
    EXPECT_EQ(py, 100);
    EXPECT_FALSE(Surface_ModelToPixel(*rig.p1, NAN, 0, px, py));
    EXPECT_FALSE(Surface_ModelToPixel(*rig.p1, 1e30, 0, px, py));
}

TEST(CanvasFill, SolidFillColoursTheInsideOnly)
{
    Rig rig(true);
    Outline o;
    o.rect(5000, 5000, 15000, 12000);
    // Set to a known value so that the check at the end shows the fill puts the style back.
    rig.p1->setFillStyle(1);
    Polygon_Fill(1, 10000, 8000, 0x00FFFF, 0, o.n, o.x1, o.y1, o.R, o.x2, o.y2);
    EXPECT_EQ(pixelAt(rig, rig.p1, 10000, 8000), rgbOf(0x00FFFF));
    // A point close to the corner shows that the colour spreads through the whole inside and not
    // just around the starting point.
    EXPECT_EQ(pixelAt(rig, rig.p1, 5500, 11500), rgbOf(0x00FFFF));
    EXPECT_EQ(pixelAt(rig, rig.p1, 5000, 8000), rgbOf(0x00FFFF));     // the outline takes the fill colour
    EXPECT_EQ(pixelAt(rig, rig.p1, 4000, 8000), rgbOf(0));            // outside stays black
    EXPECT_EQ(pixelAt(rig, rig.p1, 20000, 20000), rgbOf(0));
    EXPECT_EQ(rig.p1->FillStyle(), 1);
}

// The arc has to close the outline without a gap, or the fill would run out over the picture. The
// point (4000, 14500) is about 6021 from the centre, just outside the radius of 5000.
TEST(CanvasFill, ArcOutlineHoldsTheFill)
{
    Rig rig(true);
    Outline o;   // half disc
    o.line(-5000, 10000, 5000, 10000);
    o.arc(0, 10000, 5000, 0, 180);
    Polygon_Fill(1, 0, 12000, 0xFF0000, 0, o.n, o.x1, o.y1, o.R, o.x2, o.y2);
    EXPECT_EQ(pixelAt(rig, rig.p1, 0, 12000), rgbOf(0xFF0000));
    EXPECT_EQ(pixelAt(rig, rig.p1, 4000, 14500), rgbOf(0));    // outside the arc
    EXPECT_EQ(pixelAt(rig, rig.p1, 0, 9000), rgbOf(0));        // below the line
}

// With the flag at 1 the outline is still drawn in the colour, as the point on the edge x = 15000
// shows, but the inside is left alone.
TEST(CanvasFill, TransparentFillLeavesTheInside)
{
    Rig rig(true);
    Outline o;
    o.rect(5000, 5000, 15000, 12000);
    Polygon_Fill(1, 10000, 8000, 0x00FF00, 1, o.n, o.x1, o.y1, o.R, o.x2, o.y2);
    EXPECT_EQ(pixelAt(rig, rig.p1, 10000, 8000), rgbOf(0));
    EXPECT_EQ(pixelAt(rig, rig.p1, 15000, 8000), rgbOf(0x00FF00));
}

// Only window 2 is opened, so it takes the same fill as the plan while window 1 stays black.
TEST(CanvasFill, OpenMagnifierIsFilledClosedIsNot)
{
    Rig rig(true);
    rig.openWindow(2, 1);
    Outline o;
    o.rect(5000, 5000, 15000, 12000);
    Polygon_Fill(1, 10000, 8000, 0x00FFFF, 0, o.n, o.x1, o.y1, o.R, o.x2, o.y2);
    EXPECT_EQ(pixelAt(rig, rig.w2, 10000, 8000), rgbOf(0x00FFFF));
    EXPECT_EQ(pixelAt(rig, rig.w2, 4000, 8000), rgbOf(0));
    EXPECT_EQ(rig.image(rig.w1).pixel(300, 200) & 0xFFFFFF, rgbOf(0));
}

TEST(CanvasFill, ListFillJoinsLineEdgesAndLeavesTransparent)
{
    Rig rig(true);
    Outline o;
    o.line(5000, 5000, 15000, 5000);
    o.line(15002, 5000, 15000, 12000);   // starts 2 mm off
    o.line(15000, 12000, 5000, 12000);
    o.line(5000, 12000, 5000, 5000);
    rig.p1->setFillStyle(0);
    Polygon_Fill_List(1, 10000, 8000, 0xFFFFFF, 0xFF00FF, o.n, o.x1, o.y1, o.R, o.x2, o.y2);
    // Edge 2 now starts where edge 1 ends: 15002 became 15000 in the caller's own table. Left
    // open, the gap could let the fill escape.
    EXPECT_EQ(o.x1(1, 2), 15000);
    EXPECT_EQ(pixelAt(rig, rig.p1, 10000, 8000), rgbOf(0xFF00FF));
    EXPECT_EQ(pixelAt(rig, rig.p1, 4000, 8000), rgbOf(0));
    EXPECT_EQ(rig.p1->FillStyle(), 1);

    Rig pic(true);
    Outline q;
    q.rect(5000, 5000, 15000, 12000);
    // The second picture gets its scale here, before the fill and before pixelAt turns model
    // points into its pixels.
    canvas_test::setHomeScale(*pic.p2);
    Polygon_Fill_Pic(1, 10000, 8000, 0xFFFFFF, 0x00FF00, q.n, q.x1, q.y1, q.R, q.x2, q.y2);
    EXPECT_EQ(pixelAt(pic, pic.p2, 10000, 8000), rgbOf(0x00FF00));
    EXPECT_EQ(pixelAt(pic, pic.p2, 4000, 8000), rgbOf(0));
    EXPECT_EQ(pixelAt(pic, pic.p1, 10000, 8000), rgbOf(0));
}

// No window is opened here, yet both magnifiers receive the line, unlike with Shape_Draw. Each
// line is recorded as a move and a line to its end.
TEST(CanvasFill, GdiLinesOnEverySurface)
{
    Rig rig;
    vb::Array1<float> a(1), b(1), c(1), d(1);
    c(1) = 1000; d(1) = 1000;
    Lines_Gdi_Draw(1, a, b, c, d, 0xFF);
    for (auto* s : {&rig.rec(rig.p1), &rig.rec(rig.w1), &rig.rec(rig.w2)}) {
        EXPECT_EQ(s->ofKind(Primitive::MoveTo).size(), 1);
        EXPECT_EQ(s->ofKind(Primitive::LineTo).size(), 1);
    }
}

TEST(CanvasOffset, OffsetOutlineIsDrawnOnThePlanOrTheListSheet)
{
    Rig rig;
    qrt95::planView().WinRitu[1] = 1;
    Outline o;
    o.rect(0, 0, 1000, 1000);
    // Colour 999 means that nothing is drawn.
    Polygon_Offset(1, o.n, 100, 999, 0, o.x1, o.y1, o.R, o.x2, o.y2);
    EXPECT_TRUE(rig.rec(rig.p1).primitives().isEmpty());
    Polygon_Offset(1, o.n, 100, 0xFF, 3, o.x1, o.y1, o.R, o.x2, o.y2);
    const auto l = rig.rec(rig.p1).ofKind(Primitive::Line);
    ASSERT_EQ(l.size(), 4);
    // A distance of 100 moves this outline inwards, so its bottom edge goes from y = 0 to y = 100.
    EXPECT_NEAR(l[0].v[1], 100, 0.01);
    EXPECT_EQ(l[0].drawStyle, 3);
    EXPECT_EQ(rig.rec(rig.w1).ofKind(Primitive::Line).size(), 4);
    EXPECT_TRUE(rig.rec(rig.p2).primitives().isEmpty());
    // While the second picture is visible it takes the outline in place of the plan, whose four
    // lines are still those of the call before.
    rig.p2Visible = true;
    Polygon_Offset(1, o.n, -100, 0xFF, 0, o.x1, o.y1, o.R, o.x2, o.y2);
    EXPECT_EQ(rig.rec(rig.p2).ofKind(Primitive::Line).size(), 4);
    EXPECT_EQ(rig.rec(rig.p1).ofKind(Primitive::Line).size(), 4);
}

} // namespace
