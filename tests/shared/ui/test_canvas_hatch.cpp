/*
 * Checks the hatching of closed outlines made of lines and arcs, first as computed strokes and
 * then as drawn on the screen and the printer. The stroke tests build an Outline and inspect the
 * coordinates that Polygon_Hatch_Strokes returns. The drawing tests go through Polygon_Hatch_Draw
 * or Polygon_Hatch_Print and read back pixels or recorded primitives. A Rig is made first in each
 * test, since it resets the global view and installs the surfaces that the drawing calls reach.
 */
#include "test_canvas_support.h"

#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_hatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace qrt95;
using canvas_test::Rig;
using vbui::Primitive;
using canvas_test::Outline;
using canvas_test::rgbOf;

namespace {

// Scan lines lie at 15 + 45k and are not measured from the outline: k = 22 gives 1005, the first
// above y = 1000, and k = 66 gives 2985, the last below 3000, hence 45 strokes.
TEST(CanvasHatch, RectangleStrokesEvery45Millimetres)
{
    Rig rig;
    Outline o;
    o.rect(1000, 1000, 5000, 3000);
    const auto strokes = Polygon_Hatch_Strokes(1, o.n, o.x1, o.y1, o.R, o.x2, o.y2, 15, 45, true, true);
    ASSERT_EQ(strokes.size(), 45);   // y = 1005 ... 2985
    EXPECT_FLOAT_EQ(strokes.front().y1, 1005);
    EXPECT_FLOAT_EQ(strokes.back().y1, 2985);
    for (const HatchStroke& s : strokes) {
        // Taking min and max lets a stroke run in either direction.
        EXPECT_NEAR(std::min(s.x1, s.x2), 1000, 0.01);
        EXPECT_NEAR(std::max(s.x1, s.x2), 5000, 0.01);
    }
}

TEST(CanvasHatch, UShapeTwoStrokesPerLineAndArcsCutExactly)
{
    Rig rig;
    Outline u;   // U: arms 1000 wide, gap 2000
    u.line(0, 0, 4000, 0);
    u.line(4000, 0, 4000, 3000);
    u.line(4000, 3000, 3000, 3000);
    u.line(3000, 3000, 3000, 1000);
    u.line(3000, 1000, 1000, 1000);
    u.line(1000, 1000, 1000, 3000);
    u.line(1000, 3000, 0, 3000);
    u.line(0, 3000, 0, 0);
    const auto strokes = Polygon_Hatch_Strokes(1, u.n, u.x1, u.y1, u.R, u.x2, u.y2, 15, 45, true, true);
    int upper = 0;
    for (const HatchStroke& s : strokes) {
        // Above the base of the U each scan line crosses both arms. The lines k = 22 to 66 give
        // about 90 strokes, and one that bridged the gap between 1000 and 3000 would fail the
        // range check.
        if (s.y1 > 1000 + 1) {
            ++upper;
            const float a = std::min(s.x1, s.x2), b = std::max(s.x1, s.x2);
            EXPECT_TRUE((a > -1 && b < 1001) || (a > 2999 && b < 4001)) << a << " " << b;
        }
    }
    EXPECT_GT(upper, 80);

    Outline d;   // half disc: strokes end on the curve
    d.line(-1000, 0, 1000, 0);
    d.arc(0, 0, 1000, 0, 180);
    for (const HatchStroke& s : Polygon_Hatch_Strokes(1, d.n, d.x1, d.y1, d.R, d.x2, d.y2, 15, 45, true, true))
        EXPECT_NEAR(std::hypot(s.x1, s.y1), 1000, 0.5);
}

TEST(CanvasHatch, HatchStaysInsideOnThePicture)
{
    Rig rig(true);
    Outline o;
    o.line(5000, 5000, 15000, 5000);
    o.line(15000, 5000, 10000, 15000);
    o.line(10000, 15000, 5000, 5000);
    Polygon_Hatch_Draw(1, o.n, QStringLiteral("H"), 0x00FF00, o.x1, o.y1, o.R, o.x2, o.y2);
    const QImage img = rig.image(rig.p1);
    int inside = 0, outside = 0;
    for (int py = 0; py < img.height(); ++py)
        for (int px = 0; px < img.width(); ++px) {
            // The mask drops the alpha byte, which rgbOf leaves out too.
            if ((img.pixel(px, py) & 0xFFFFFF) != rgbOf(0x00FF00))
                continue;
            const QPointF m = rig.p1->fromPixel(px + 0.5, py + 0.5);
            // inside the triangle grown by two pixels' worth of model units
            const double slack = 2 * 47550.0 / 634;
            // The half width of the triangle at height y is (15000 - y) / 2: 5000 at the base,
            // 2500 at y = 10000 and 0 at the apex.
            const bool in = m.y() > 5000 - slack && m.y() < 15000 + slack &&
                            std::fabs(m.x() - 10000) < (15000 - m.y()) / 2 + slack;
            (in ? inside : outside)++;
        }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(rig.p1->DrawWidth(), 1);
}

TEST(CanvasHatch, PrinterStrokesAndDegenerateOutlines)
{
    Rig rig;   // printer 2.4 twips a pixel: step 2.4 x 8 = 19.2 at 1:150
    Outline o;
    o.rect(1000, 1000, 1192, 1100);
    Polygon_Hatch_Print(1, o.n, QStringLiteral("H"), 0xFF, o.x1, o.y1, o.R, o.x2, o.y2);
    const auto l = rig.rec(rig.printer).ofKind(Primitive::Line);
    // The first line inside is k = 6 at 1017.6 and the last is k = 10 at 1094.4.
    EXPECT_EQ(l.size(), 5);   // y = 902.4 + 19.2 k inside 1000 .. 1100
    for (const auto& s : l)
        EXPECT_EQ(s.color, 0xFF);

    Outline empty;
    EXPECT_TRUE(Polygon_Hatch_Strokes(1, 0, empty.x1, empty.y1, empty.R, empty.x2, empty.y2, 15, 45, true, true)
                    .isEmpty());
    // A step of 0 could never advance the scan, so it must give no strokes.
    EXPECT_TRUE(Polygon_Hatch_Strokes(1, o.n, o.x1, o.y1, o.R, o.x2, o.y2, 15, 0, true, true).isEmpty());
    Outline bad;
    bad.rect(0, 0, NAN, 100);
    EXPECT_NO_THROW(Polygon_Hatch_Draw(1, bad.n, QStringLiteral("H"), 0xFF, bad.x1, bad.y1, bad.R, bad.x2, bad.y2));
}

// A printed fill on a 600 dpi page at 1:150: every pixel well inside the outline takes the colour
// (no white between the scan lines), none well outside it does, and what is printed next is not
// cut to the outline.
TEST(CanvasHatch, PrintedFillIsSolidInsideTheOutlineAndStaysInIt)
{
    Rig rig;
    vbui::RecordingSurface& page = rig.rec(rig.printer);
    const double unit = 6350.0 / 1000;   // model millimetres a printer pixel
    // 4445 / 700 is also 6.35, so pixels are square and one unit serves both axes.
    canvas_test::setScale(page, 0, 4445, 6350, -4445);
    constexpr int kFill = 0x80C0FF;   // RGB 255, 192, 128
    // signed distance, above 0 inside (exact enough for convex figures)
    using Depth = std::function<double(double, double)>;
    struct Figure {
        const char* name;
        Outline o;
        Depth depth;
    };
    std::vector<Figure> figures(3);
    figures[0].name = "rectangle";
    figures[0].o.rect(500, 500, 2000, 1800);
    figures[0].depth = [](double x, double y) { return std::min({x - 500, 2000 - x, y - 500, 1800 - y}); };
    figures[1].name = "triangle, edges out of order";
    // The edges still close a loop, but each one does not start where the one before it ended, so
    // the fill may not rely on their order.
    figures[1].o.line(4500, 500, 3500, 2200);
    figures[1].o.line(2500, 500, 4500, 500);
    figures[1].o.line(3500, 2200, 2500, 500);
    // Each slanted side contributes a cross product divided by its length s, about 1972. At (3500,
    // 1000) both give about 608 and the base gives 500, so the depth is 500.
    figures[1].depth = [](double x, double y) {
        const double s = std::hypot(1000.0, 1700.0);
        return std::min({y - 500, (1700 * (x - 2500) - 1000 * (y - 500)) / s, (1700 * (4500 - x) - 1000 * (y - 500)) / s});
    };
    figures[2].name = "half disc";
    figures[2].o.line(6000, 2500, 4000, 2500);
    figures[2].o.arc(5000, 2500, 1000, 0, 180);
    figures[2].depth = [](double x, double y) { return std::min(1000 - std::hypot(x - 5000, y - 2500), y - 2500); };

    for (Figure& f : figures) {
        page.Cls();
        Polygon_Hatch_Print(1, f.o.n, QStringLiteral("H"), kFill, f.o.x1, f.o.y1, f.o.R, f.o.x2, f.o.y2);
        page.setDrawWidth(1);
        // The figures reach y = 3500 at most, so a clip left over from the fill would cut this
        // line away.
        page.Line(0, 4000, 6350, 4000, 0);   // across the page, above every figure
        const QImage img = page.picture();
        int white = 0, spilt = 0;
        for (int py = 0; py < img.height(); ++py)
            for (int px = 0; px < img.width(); ++px) {
                const QPointF m = page.fromPixel(px + 0.5, py + 0.5);
                const double d = f.depth(m.x(), m.y());
                const bool filled = (img.pixel(px, py) & 0xFFFFFF) == rgbOf(kFill);
                // Pixels within 1.5 pixels (9.5 units) of the edge are not judged, as rounding may
                // put them on either side.
                if (d > 1.5 * unit && !filled)
                    ++white;
                if (d < -1.5 * unit && filled)
                    ++spilt;
            }
        EXPECT_EQ(white, 0) << f.name;
        EXPECT_EQ(spilt, 0) << f.name;
        int line = 0;
        // The line falls on row 445 / 6.35 = 70.08, rounded to 70, and at least 998 of its 1000
        // pixels must be black.
        for (int px = 0; px < img.width(); ++px)
            line += (img.pixel(px, int(std::lround((4445 - 4000) / unit))) & 0xFFFFFF) == 0;
        EXPECT_GT(line, img.width() - 3) << f.name;
    }
}

} // namespace
