/*
 * Checks how a dimension is built from a grid element, how its text is set beside the dimension
 * line and where a printed text is anchored. Snpo_Build takes the element and a point the
 * dimension runs through, fills the GridDimension passed in and returns the reference points for
 * the text. SnpoText_Place and DimSpan_Anchor get geometry written out by hand, so their tests do
 * not lean on the builder. Sizes given in sheet millimetres depend on the plan tolerance, which a
 * Scale object must set before the call.
 */
#include "shared/model/grid/dim_build.h"
#include "shared/model/geom/geom_tolerance.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace qrt95;

namespace {

// Radians per degree, with pi taken as 3.1415927.
constexpr double kDeg = 0.01745329277777778;

// Holds the tolerance scope for the rest of the enclosing block. It has to be a named variable,
// since a temporary would end with its own statement.
struct Scale {
    explicit Scale(float n) : scope(PlanTolerance{n, 1}) {}
    PlanToleranceScope scope;
};

void expectPoint(float x, float y, double ex, double ey, double tol = 0.01)
{
    EXPECT_NEAR(x, ex, tol);
    EXPECT_NEAR(y, ey, tol);
}

} // namespace

TEST(DimensionBuild, StraightLineAtScale100)
{
    Scale s(100);
    GridDimension d;
    d.pts.resize(2);
    d.pts[1].snp = "kept";
    // The line is dimensioned through y = 1000. At 1:100 the 50 units seen below are half a sheet
    // millimetre: the dimension line runs that far past both ends, and each extension line starts
    // 50 off the element and ends 50 beyond the dimension line.
    const SnpoTextLine t = Snpo_Build({0, 0, 0, 3600, 0}, 1800, 1000, d);
    EXPECT_EQ(d.h, 2);
    EXPECT_EQ(d.head.kind, 2);
    const LineArc& h = d.head.e;
    expectPoint(h.x1, h.y1, -50, 1000);
    expectPoint(h.x2, h.y2, 3650, 1000);
    EXPECT_EQ(h.R, 0);
    expectPoint(d.pts[0].hx, d.pts[0].hy, 0, 1000);
    expectPoint(d.pts[1].hx, d.pts[1].hy, 3600, 1000);
    expectPoint(d.pts[0].hxs, d.pts[0].hys, 0, 50);
    expectPoint(d.pts[0].hxe, d.pts[0].hye, 0, 1050);
    expectPoint(d.pts[1].hxs, d.pts[1].hys, 3600, 50);
    expectPoint(d.pts[1].hxe, d.pts[1].hye, 3600, 1050);
    EXPECT_EQ(d.pts[0].snp, "3600");
    // The span's text belongs to its first point; the second point's text is not touched by the
    // build.
    EXPECT_EQ(d.pts[1].snp, "kept");
    expectPoint(t.mx, t.my, 1800, 1000);
    expectPoint(t.fx, t.fy, 1800, 0);

    Snpo_Build({0, 0, 0, 3599.5f, 0}, 1800, 1000, d);
    EXPECT_EQ(d.pts[0].snp, "3600");
}

TEST(DimensionBuild, ArcDimensionWidensBySheetMillimetresAndDropsTheSign)
{
    Scale s(100);
    // An arc length of 150 at radius 6000 is 0.025 radians, about 1.432 degrees. The dimension for
    // 0 to 90 degrees therefore starts at 358.568 and sweeps 92.865.
    const double delta = 1.5 * 100 / 6000.0 / kDeg;   // 1.5 sheet mm at radius 6000
    struct Case {
        float start, sweep;
        double dimStart, dimSweep;
    };
    for (const Case& c : {Case{0, 90, 360 - delta, 90 + 2 * delta}, Case{90, -90, 90 + delta, -90 - 2 * delta}}) {
        SCOPED_TRACE(c.sweep);
        GridDimension d;
        // The through point is put on the middle of the sweep, 6000 from the centre, which makes
        // 6000 the expected radius for either direction of sweep.
        const double mid = (c.start + c.sweep / 2.0) * kDeg;
        Snpo_Build({10000, 10000, 5000, c.start, c.sweep}, float(10000 + 6000 * std::cos(mid)),
                   float(10000 + 6000 * std::sin(mid)), d);
        EXPECT_EQ(d.head.kind, 3);
        EXPECT_NEAR(d.head.e.R, 6000, 0.01);
        EXPECT_NEAR(d.head.e.x2, c.dimStart, 1e-3);
        EXPECT_NEAR(d.head.e.y2, c.dimSweep, 1e-3);
        EXPECT_EQ(d.pts[0].snp, "7854");   // 5000 x pi / 2 in tenths
    }
    GridDimension d;
    // The same quarter arc, now for its points: the extension lines run radially from 5050 to
    // 6050, that is 50 off the element and 50 past the dimension arc.
    Snpo_Build({10000, 10000, 5000, 0, 90}, 10000 + 6000 * 0.70710678f, 10000 + 6000 * 0.70710678f, d);
    expectPoint(d.pts[0].hx, d.pts[0].hy, 16000, 10000);
    expectPoint(d.pts[1].hx, d.pts[1].hy, 10000, 16000);
    expectPoint(d.pts[0].hxs, d.pts[0].hys, 15050, 10000);
    expectPoint(d.pts[0].hxe, d.pts[0].hye, 16050, 10000);
    expectPoint(d.pts[1].hxs, d.pts[1].hys, 10000, 15050);

    // half a millimetre of arc: ".5"; a sweep of 0 builds without failing
    Snpo_Build({10000, 10000, 1000, 0, float(0.5 / 1000 / kDeg)}, 10500, 10000, d);
    EXPECT_EQ(d.pts[0].snp, ".5");
    Snpo_Build({10000, 10000, 1000, 30, 0}, 10500, 10000, d);
    EXPECT_EQ(d.head.e.y2, 0);
    EXPECT_EQ(d.pts[0].snp, "0");
}

// A text of half width 300 lifted 60 off its line.
TEST(DimensionBuild, TextTurnsUprightAndLiftsAwayFromTheElement)
{
    // The ends a and b, the text's middle m, and the points p and f go in; the angle, the text's
    // start and whether the ends were exchanged come out. The start lies 300 back from m along the
    // reading direction and 60 along the direction from f to p: 1800 - 300 = 1500 and 1000 + 60 =
    // 1060.
    struct Case {
        const char* what;
        float ax, ay, bx, by, mx, my, px, py, fx, fy;
        float angle, tx, ty;
        bool swapped;
    };
    const double r2 = std::sqrt(0.5);
    const Case cases[] = {
        {"left to right", -50, 1000, 3650, 1000, 1800, 1000, 1800, 1000, 1800, 0, 0, 1500, 1060, false},
        {"right to left is turned", 3650, 1000, -50, 1000, 1800, 1000, 1800, 1000, 1800, 0, 0, 1500, 1060, true},
        {"upward", -1000, -50, -1000, 3050, -1000, 1500, -1000, 1500, 0, 1500, 90, -1060, 1200, false},
        {"downward is turned to 90", -1000, 3050, -1000, -50, -1000, 1500, -1000, 1500, 0, 1500, 90, -1060, 1200,
         true},
        {"135 degrees becomes 315", 1000, -1000, -1000, 1000, 0, 0, 1000, 1000, 500, 500, 315,
         float(-300 * r2 + 60 * r2), float(300 * r2 + 60 * r2), true},
        {"reference on the element: square lift", -50, 0, 3650, 0, 1800, 0, 1800, 0, 1800, 0, 0, 1500, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SnpoTextPlace t =
            SnpoText_Place({{c.ax, c.ay}, {c.bx, c.by}}, {c.mx, c.my}, {c.px, c.py}, {c.fx, c.fy}, 300, 60);
        const float ax = t.line.start.x, ay = t.line.start.y, bx = t.line.end.x, by = t.line.end.y;
        EXPECT_NEAR(t.angle, c.angle, 1e-3);
        EXPECT_NEAR(t.at.x, c.tx, 0.01);
        EXPECT_NEAR(t.at.y, c.ty, 0.01);
        EXPECT_EQ(ax == c.bx && ay == c.by && bx == c.ax && by == c.ay, c.swapped);
    }
    // on the element at 30 degrees: lifted square to the line, up and to the left
    const SnpoTextPlace t =
        SnpoText_Place({{0, 0}, {866.03f, 500}}, {433.01f, 250}, {433.01f, 250}, {433.01f, 250}, 0, 60);
    // With p equal to f there is no direction to lift in, so the lift is taken at right angles to
    // the text: 60 x sin 30 = 30 to the left and 60 x cos 30 = 51.96 up.
    EXPECT_NEAR(t.angle, 30, 0.01);
    EXPECT_NEAR(t.at.x, 433.01 - 30, 0.05);
    EXPECT_NEAR(t.at.y, 250 + 51.96, 0.05);
}

TEST(DimensionBuild, PrintedTextAnchorsOnTheChord)
{
    Scale s(100);
    GridDimension line;
    line.head = {2, {-50, 1000, 0, 3650, 1000}, 0};
    line.h = 2;
    line.pts = {{0, 1000, 0, 50, 0, 1050, "3600", 0, 1500, 5000}, {3600, 1000, 3600, 50, 3600, 1050, "", 0, 0, 0}};
    // Spans count from 1. The stored text position (1500, 5000) is dropped square onto the chord
    // at y = 1000, which gives (1500, 1000).
    const auto a = DimSpan_Anchor(line, 1);
    ASSERT_TRUE(a);
    expectPoint(a->x, a->y, 1500, 1000);
    EXPECT_FALSE(DimSpan_Anchor(line, 2));   // the last point carries no text

    // arc dimension about (10000, 10000) of radius 1000: the chord moved out onto the arc
    GridDimension arc;
    arc.head = {3, {10000, 10000, 1000, 0, 90}, 0};
    arc.h = 2;
    arc.pts = {{11000, 10000, 0, 0, 0, 0, "1571", 0, 10800, 10800}, {10000, 11000, 0, 0, 0, 0, "", 0, 0, 0}};
    // The text at (10800, 10800) falls on the chord at (10500, 10500). Going outward at 45 degrees
    // to radius 1000 adds 707.11 to each centre coordinate.
    const auto b = DimSpan_Anchor(arc, 1);
    ASSERT_TRUE(b);
    expectPoint(b->x, b->y, 10707.11, 10707.11, 0.05);

    // a chord whose middle lies outside the arc's sweep does not reach it
    arc.pts[0].hx = 9000;
    arc.pts[0].hy = 10000;
    arc.pts[1].hx = 10000;
    arc.pts[1].hy = 9000;
    // The chord's middle is now (9500, 9500), at 225 degrees from the centre, while the arc covers
    // 0 to 90.
    EXPECT_FALSE(DimSpan_Anchor(arc, 1));
}
