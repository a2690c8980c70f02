// Crossing of two elements; element relations and pick tests.
#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_intersect.h"
#include "test_geom_helpers.h"

using namespace qrt95;

namespace {

struct Xing {
    int16_t count = -1;
    double X = -9, Y = -9;
};

Xing cross(LineArc a, LineArc b, int16_t mode, double gx = 0, double gy = 0)
{
    Xing r;
    const Crossing c = Element_Intersect({gx, gy}, mode, a, b);
    r.count = c.count;
    r.X = c.at.x;
    r.Y = c.at.y;
    return r;
}

struct XingD {
    int16_t count = -1;
    double X1 = -9, Y1 = -9, X2 = -9, Y2 = -9;
};

XingD crossD(LineArc a, LineArc b, int16_t mode)
{
    XingD r;
    const Crossings c = Element_Intersect_D(mode, a, b);
    r.count = c.count;
    r.X1 = c.first.x;
    r.Y1 = c.first.y;
    r.X2 = c.second.x;
    r.Y2 = c.second.y;
    return r;
}

const LineArc kCircle100{0, 0, 100, 0, 360};

} // namespace

using GeomIntersect = geomtest::GeomView;

TEST_F(GeomIntersect, LineLineTable)
{
    struct Case {
        const char* what;
        LineArc a, b;
        int16_t mode;
        int16_t count;
        double X, Y;
    } cases[] = {
        {"right angle", {0, 0, 0, 1000, 0}, {500, -500, 0, 500, 500}, 0, 1, 500, 0},
        {"carriers cross outside, mode 0", {0, 0, 0, 1000, 0}, {1500, -500, 0, 1500, 500}, 0, 1, 1500, 0},
        {"carriers cross outside, mode 1 keeps point", {0, 0, 0, 1000, 0}, {1500, -500, 0, 1500, 500}, 1, 0, 1500, 0},
        {"end 0.8 beyond still counts", {0, 0, 0, 1000, 0}, {1000.8f, -500, 0, 1000.8f, 500}, 1, 1, 1000.8, 0},
        {"end 1.2 beyond does not", {0, 0, 0, 1000, 0}, {1001.2f, -500, 0, 1001.2f, 500}, 1, 0, 1001.2, 0},
        {"half a degree: parallel", {0, 0, 0, 1000, 0}, {0, 100, 0, 1000, 108.73f}, 0, 0, 0, 0},
        {"identical", {0, 0, 0, 1000, 0}, {0, 0, 0, 1000, 0}, 0, 0, 0, 0},
        {"collinear overlap", {0, 0, 0, 1000, 0}, {500, 0, 0, 2000, 0}, 1, 0, 0, 0},
        {"opposite direction parallel", {0, 0, 0, 1000, 0}, {1000, 50, 0, 0, 50}, 0, 0, 0, 0},
        {"beyond 2,000,000: X cleared, Y kept", {0, 5, 0, 1000, 5}, {2000001, -500, 0, 2000001, 500}, 0, 0, 0, 5},
        {"1.5 mm lines never cross", {0, 0, 0, 1.5f, 0}, {0.5f, -0.75f, 0, 0.5f, 0.75f}, 0, 0, 0, 0},
        {"5 mm lines cross", {0, 0, 0, 5, 0}, {2, -2.5f, 0, 2, 2.5f}, 1, 1, 2, 0},
    };
    for (const auto& c : cases) {
        const Xing r = cross(c.a, c.b, c.mode);
        EXPECT_EQ(r.count, c.count) << c.what;
        EXPECT_NEAR(r.X, c.X, 1e-3) << c.what;
        EXPECT_NEAR(r.Y, c.Y, 1e-3) << c.what;
    }
}

TEST_F(GeomIntersect, LineLineDoubleVariantBoundsAndLimit)
{
    XingD d = crossD({0, 0, 0, 5, 0}, {2, -2.5f, 0, 2, 2.5f}, 0); // bound 30 in the two-point search
    EXPECT_EQ(d.count, 0);
    d = crossD({0, 5, 0, 1000, 5}, {2000001, -500, 0, 2000001, 500}, 0);
    EXPECT_EQ(d.count, 0);
    EXPECT_EQ(d.X1, 0);
    EXPECT_EQ(d.Y1, 0);
    d = crossD({0, 0, 0, 1000, 1000}, {0, 1000, 0, 1000, 0}, 1);
    EXPECT_EQ(d.count, 1);
    EXPECT_NEAR(d.X1, 500, 1e-9);
    EXPECT_NEAR(d.Y1, 500, 1e-9);
    EXPECT_EQ(d.X2, 0);
}

TEST_F(GeomIntersect, LineArcTangentAndTwoCrossings)
{
    // Tangent: one point, the foot of the centre; off the circle by 0.5 so not "on" it.
    Xing r = cross({-200, 99.5f, 0, 200, 99.5f}, kCircle100, 0);
    EXPECT_EQ(r.count, 1);
    EXPECT_NEAR(r.X, 0, 1e-3);
    EXPECT_NEAR(r.Y, 99.5, 1e-3);
    r = cross({-200, 99.5f, 0, 200, 99.5f}, kCircle100, 1);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.X, 0);
    EXPECT_EQ(r.Y, 0);
    XingD d = crossD({-200, 99.5f, 0, 200, 99.5f}, kCircle100, 0);
    EXPECT_EQ(d.count, 1);
    EXPECT_NEAR(d.Y1, 99.5, 1e-3);

    // Two crossings chosen by the reference point; a tie gives none.
    const LineArc line{-200, 0, 0, 200, 0};
    r = cross(line, kCircle100, 0, 90, 0);
    EXPECT_EQ(r.count, 1);
    EXPECT_NEAR(r.X, 100, 1e-3);
    r = cross(line, kCircle100, 0, -50, 10);
    EXPECT_NEAR(r.X, -100, 1e-3);
    r = cross(line, kCircle100, 0, 0, 0);
    EXPECT_EQ(r.count, 0);
    d = crossD(line, kCircle100, 0);
    EXPECT_EQ(d.count, 2);
    EXPECT_NEAR(d.X1, -100, 1e-3); // K1 towards the line's first point
    EXPECT_NEAR(d.X2, 100, 1e-3);

    // Both within 3 of the reference: the second wins.
    r = cross({-10, 0, 0, 10, 0}, {0, 0, 1, 0, 360}, 0, 0, 0);
    EXPECT_EQ(r.count, 1);
    EXPECT_NEAR(r.X, 1, 1e-4);

    // The arc given first: same crossing.
    r = cross(kCircle100, line, 0, 90, 0);
    EXPECT_EQ(r.count, 1);
    EXPECT_NEAR(r.X, 100, 1e-3);
    r = cross({0, 0, 100, 0, 360}, {50, -200, 0, 50, 200}, 0, 0, -10);
    EXPECT_NEAR(r.Y, -86.6025, 1e-3); // K1 towards (50,-200)
    EXPECT_NEAR(r.X, 50, 1e-3);

    // No crossing.
    r = cross({-200, 150, 0, 200, 150}, kCircle100, 0);
    EXPECT_EQ(r.count, 0);
}

TEST_F(GeomIntersect, LineArcModeOneTriesTheOtherCrossing)
{
    const LineArc upperHalf{0, 0, 100, 0, 180};
    const LineArc vertical{0, -200, 0, 0, 200};
    Xing r = cross(vertical, upperHalf, 1, 0, -100); // reference near the crossing off the arc
    EXPECT_EQ(r.count, 1);
    EXPECT_NEAR(r.Y, 100, 1e-3);
    XingD d = crossD(vertical, upperHalf, 1);
    EXPECT_EQ(d.count, 1);
    EXPECT_NEAR(d.Y1, 100, 1e-3);
    EXPECT_EQ(d.X2, 0);
    // A segment that ends short of the circle.
    r = cross({0, 0, 0, 0, 50}, upperHalf, 1);
    EXPECT_EQ(r.count, 0);
    d = crossD({-200, 0, 0, 200, 0}, {0, 0, 100, -90, 360}, 1);
    EXPECT_EQ(d.count, 2);
}

TEST_F(GeomIntersect, ArcArcTable)
{
    // Circles of radius 100 about (0,0) and (100,0) meet at (50, +-86.6).
    const LineArc a{0, 0, 100, 0, 360}, b{100, 0, 100, 0, 360};
    XingD d = crossD(a, b, 0);
    EXPECT_EQ(d.count, 2);
    EXPECT_NEAR(d.X1, 50, 1e-3);
    EXPECT_NEAR(d.Y1, 86.6025, 1e-3); // left of the direction between the centres
    EXPECT_NEAR(d.Y2, -86.6025, 1e-3);
    Xing r = cross(a, b, 0, 50, -80);
    EXPECT_EQ(r.count, 1);
    EXPECT_NEAR(r.Y, -86.6025, 1e-3);

    // Mode 1 with only the upper half: the search gives one, the single search
    // keeps only the crossing chosen by the reference point.
    const LineArc upper{0, 0, 100, 0, 180};
    d = crossD(upper, b, 1);
    EXPECT_EQ(d.count, 1);
    EXPECT_NEAR(d.Y1, 86.6025, 1e-3);
    r = cross(upper, b, 1, 50, -86);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.X, 0);
    r = cross(upper, b, 1, 50, 86);
    EXPECT_EQ(r.count, 1);

    // Outer tangency with radii 100 and 50, centres 149.5 apart.
    r = cross({0, 0, 100, 0, 360}, {149.5f, 0, 50, 0, 360}, 0);
    EXPECT_EQ(r.count, 1);
    EXPECT_NEAR(r.X, 100, 1e-3);
    EXPECT_NEAR(r.Y, 0, 1e-3);
    // Inner tangency, smaller circle first: the contact lies on the larger one.
    r = cross({50, 0, 50, 0, 360}, {0, 0, 100, 0, 360}, 0);
    EXPECT_EQ(r.count, 1);
    EXPECT_NEAR(r.X, 100, 1e-3);
    // Equal radii touching with a centre distance 999.5: the contact midway.
    r = cross({0, 0, 500, 0, 360}, {999.5f, 0, 500, 0, 360}, 0);
    EXPECT_EQ(r.count, 1);
    EXPECT_NEAR(r.X, 499.75, 1e-3);
    EXPECT_NEAR(r.Y, 0, 1e-3);

    // Concentric (centres within 1 mm), apart, one inside the other.
    EXPECT_EQ(cross({0, 0, 100, 0, 360}, {0.5f, 0, 300, 0, 360}, 0).count, 0);
    EXPECT_EQ(cross({0, 0, 100, 0, 360}, {500, 0, 100, 0, 360}, 0).count, 0);
    EXPECT_EQ(crossD({0, 0, 100, 0, 360}, {20, 0, 10, 0, 360}, 0).count, 0);
}

TEST_F(GeomIntersect, ChordRuleForArcsOfVeryDifferentSize)
{
    // The large arc's chord lies far below the small circle: no crossing, while the
    // two-point search (no chord rule) finds the arc's two crossings near (+-400, 49998.4).
    const LineArc big{0, 0, 50000, 80, 20}, small{0, 50000, 400, 0, 360};
    EXPECT_EQ(cross(big, small, 0).count, 0);
    const XingD d = crossD(big, small, 0);
    EXPECT_EQ(d.count, 2);
    EXPECT_NEAR(d.Y1, 49998.4, 0.05);
    EXPECT_NEAR(std::fabs(d.X1), 400, 1); // single precision at 50 m
    // A full circle has no chord: it is intersected as an arc instead of failing.
    const Xing r = cross({0, 0, 50000, 0, 360}, {50000, 0, 400, 0, 360}, 0, 49998, 400);
    EXPECT_EQ(r.count, 1);
    EXPECT_NEAR(r.X, 49998.4, 0.05);
    EXPECT_NEAR(r.Y, 400, 1);
    // A small circle crossing a large one near its top counts as a contact (|d - R| < 1).
    const Xing t = cross({0, 0, 20000, 0, 360}, {0, 20000, 100, 0, 360}, 0);
    EXPECT_EQ(t.count, 1);
    EXPECT_NEAR(t.Y, 20000, 0.01);
}

TEST_F(GeomIntersect, DegenerateElements)
{
    // A zero-length line against an arc: the single search fails, the two-point search gives none.
    EXPECT_THROW(Element_Intersect({0.0, 0.0}, 0, LineArc{10, 10, 0, 10, 10}, kCircle100), vb::Error);
    EXPECT_EQ(crossD({10, 10, 0, 10, 10}, kCircle100, 0).count, 0);
    EXPECT_EQ(crossD({10, 10, 0, 10.5f, 10}, kCircle100, 0).count, 0);
    // Zero-length lines between themselves, negative radii: nothing, never NaN.
    Xing r = cross({5, 5, 0, 5, 5}, {5, 5, 0, 5, 5}, 0);
    EXPECT_EQ(r.count, 0);
    r = cross({0, 0, -1, 0, 0}, kCircle100, 0);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(r.X, 0);
    // A zero-radius "arc" is a line.
    r = cross({0, 0, 0, 0, 0}, {-1, 0, 0, 1, 0}, 0);
    EXPECT_EQ(r.count, 0);
    EXPECT_EQ(Element_Intersect({0.0, 0.0}, 0, LineArc{-200, 0, 0, 200, 0}, kCircle100).count, 0);
}

// ---- relations ----

namespace {
int16_t parallel(LineArc a, LineArc b)
{
    return Element_Parallel_Check(a, b);
}
int16_t same(LineArc a, LineArc b)
{
    return Element_Same_Check(a, b);
}
int16_t overlap(LineArc a, LineArc b)
{
    return Element_Overlap_Check(a, b);
}
LineArc lineAt(float deg, float len = 1000)
{
    return {0, 0, 0, float(len * std::cos(deg * kDegToRad)), float(len * std::sin(deg * kDegToRad))};
}
} // namespace

TEST_F(GeomIntersect, ParallelCheck)
{
    EXPECT_EQ(parallel(lineAt(0), lineAt(0.9f)), 1);
    EXPECT_EQ(parallel(lineAt(10), lineAt(11.05f)), 0);
    EXPECT_EQ(parallel(lineAt(10), lineAt(189.5f)), 1);
    EXPECT_EQ(parallel({0, 0, 0, -1000, -5}, {0, 100, 0, -1000, 105}), 0); // 0.29 against 359.71
    EXPECT_EQ(parallel({-1000, -5, 0, 0, 0}, {-1000, 105, 0, 0, 100}), 1);
    EXPECT_EQ(parallel({0, 0, 100, 0, 90}, {0.9f, -0.9f, 5000, 10, 10}), 1);
    EXPECT_EQ(parallel({0, 0, 100, 0, 90}, {1, 0, 100, 0, 90}), 0);
    EXPECT_EQ(parallel({0, 0, 100, 0, 90}, {0, 0, 0, 100, 0}), 0);
}

TEST_F(GeomIntersect, SameAndOverlapChecks)
{
    EXPECT_EQ(same({0, 0, 0, 1000, 0}, {1000.5f, 0, 0, 0.5f, 0}), 1);
    EXPECT_EQ(same({0, 0, 0, 1000, 0}, {0, 0, 0, 1000, 1.5f}), 0);
    EXPECT_EQ(same({0, 0, 100, 0, 90}, {0, 0, 100, 90, -90}), 1);
    EXPECT_EQ(same({0, 0, 100, 0, 90}, {0, 0, 100, 0, 91}), 0);
    EXPECT_EQ(same({0, 0, 100, 0, 90}, {0, 0, 0, 0, 90}), 0);

    EXPECT_EQ(overlap({0, 0, 0, 1000, 0}, {1000, 0, 0, 2000, 0}), 1);
    EXPECT_EQ(overlap({0, 0, 0, 1000, 0}, {1001, 0, 0, 2000, 0}), 0);
    EXPECT_EQ(overlap({0, 0, 0, 1000, 0}, {500, 1, 0, 1500, 1}), 0); // parallel, 1 mm apart
    EXPECT_EQ(overlap({0, 0, 100, 0, 90}, {0, 0, 100.05f, 45, 90}), 1);
    EXPECT_EQ(overlap({0, 0, 100, 0, 90}, {0, 0, 100.2f, 45, 90}), 0);
    EXPECT_EQ(overlap({0, 0, 100, 0, 90}, {0, 0, 100, 180, 90}), 0);
    int16_t f = 9;
    f = Lines_Overlap_Check(LineArc{0, 0, 100, 0, 90}, LineArc{0, 0, 100, 45, 90});
    EXPECT_EQ(f, 0);
    f = Lines_Overlap_Check(LineArc{0, 0, 0, 1000, 0}, LineArc{1000, 0, 0, 2000, 0});
    EXPECT_EQ(f, 1);
}

TEST_F(GeomIntersect, PointOnElementTolerancesAtScale150)
{
    struct Case {
        double px, py;
        LineArc e;
        int16_t on;
    } cases[] = {
        {500, 0.14, {0, 0, 0, 1000, 0}, 1},      {500, 0.16, {0, 0, 0, 1000, 0}, 0},
        {-0.14, 0, {0, 0, 0, 1000, 0}, 1},       {-0.16, 0, {0, 0, 0, 1000, 0}, 0},
        {0, 0, {0, 0, 0, 0, 0}, 0}, // zero length holds nothing
        // directions near 0 are not drawn to 0: 0.7 degrees lies on an arc from 0.5, 0.3 does not
        {100 * std::cos(0.7 * kDegToRad), 100 * std::sin(0.7 * kDegToRad), {0, 0, 100, 0.5f, 89.5f}, 1},
        {100 * std::cos(0.3 * kDegToRad), 100 * std::sin(0.3 * kDegToRad), {0, 0, 100, 0.5f, 89.5f}, 0},
        {100 * std::cos(0.7 * kDegToRad), 100 * std::sin(0.7 * kDegToRad), {0, 0, 100, 300, 60.5f}, 0},
        {0, 100.05, {0, 0, 100, 0.5f, 89.5f}, 1}, {0, 100.2, {0, 0, 100, 0.5f, 89.5f}, 0},
        {100, 0, {0, 0, 100, 270, 90}, 1},       {0, -100, {0, 0, 100, 270, 90}, 1},   // its end at 360 is 0
        {-100, 0, {0, 0, 100, 90, -180}, 0},     {100, 0, {0, 0, 100, 90, -180}, 1},
        {0, -100, {0, 0, 100, 300, 120}, 0},     {70.71, 70.71, {0, 0, 100, 300, 120}, 1},
    };
    for (const auto& c : cases) {
        int16_t f = 9;
        f = Point_OnElement_Check({c.px, c.py}, c.e);
        EXPECT_EQ(f, c.on) << c.px << "," << c.py << " R " << c.e.R;
    }
    int16_t f = 9;
    f = Point_OnLineCircle_Check({5000.0, 0.1}, LineArc{0, 0, 0, 1000, 0});
    EXPECT_EQ(f, 1);
    f = Point_OnLineCircle_Check({0.0, -100.05}, LineArc{0, 0, 100, 0, 10});
    EXPECT_EQ(f, 1);
    f = Point_OnLineCircle_Check({0.0, -100.15}, LineArc{0, 0, 100, 0, 10});
    EXPECT_EQ(f, 0);
}

TEST_F(GeomIntersect, PickToleranceFollowsScaleAndClickedZoom)
{
    auto pick = [](float px, float py, LineArc e) {
        int16_t f = 9;
        f = Element_Pick_Check({px, py}, e);
        return f;
    };
    const LineArc line{0, 0, 0, 1000, 0}, arc{0, 0, 1000, 0, 90};
    EXPECT_EQ(pick(500, 140, line), 1);
    EXPECT_EQ(pick(500, 160, line), 0);
    EXPECT_EQ(pick(-140, 0, line), 1);
    EXPECT_EQ(pick(707.1f * 1.22f, 707.1f * 1.22f, arc), 1); // 220 off the circle
    EXPECT_EQ(pick(707.1f * 1.23f, 707.1f * 1.23f, arc), 0);
    struct Case {
        PlanTolerance tolerance;
        float y;
        int16_t hit;
    };
    const Case cases[] = {
        {{150, 2}, 70, 1}, {{150, 2}, 80, 0},     // zoom 2 halves the band
        {{150, 4}, 30, 1}, {{150, 4}, 40, 0},     // a magnifier window at 4
        {{150, 0}, 140, 1},                       // zoom 0 counts as 1
        {{300, 2}, 140, 1}, {{300, 2}, 160, 0},   // the band grows with the scale
    };
    for (const Case& c : cases) {
        const PlanToleranceScope scope(c.tolerance);
        EXPECT_EQ(pick(500, c.y, line), c.hit) << c.tolerance.scale << " / " << c.tolerance.zoom << " at " << c.y;
    }
    const PlanToleranceScope unknownView(PlanTolerance{150, 1, false});
    EXPECT_THROW(Element_Pick_Check({0, 0}, LineArc{0, 0, 0, 1, 0}), vb::Error);
}

TEST_F(GeomIntersect, FootOnElement)
{
    auto foot = Point_FootOnElement({300, 400}, LineArc{0, 0, 100, 0, 10});
    ASSERT_TRUE(foot);
    EXPECT_NEAR(foot->x, 60, 1e-3);
    EXPECT_NEAR(foot->y, 80, 1e-3);
    foot = Point_FootOnElement({300, 400}, LineArc{0, 0, 0, 1000, 0});
    ASSERT_TRUE(foot);
    EXPECT_NEAR(foot->x, 300, 1e-3);
    EXPECT_NEAR(foot->y, 0, 1e-3);
    foot = Point_FootOnElement({300, 400}, LineArc{50, 50, 0, 50, 50});
    ASSERT_TRUE(foot);
    EXPECT_EQ(foot->x, 300);
    EXPECT_EQ(foot->y, 400);
    EXPECT_FALSE(Point_FootOnElement({0, 0}, LineArc{0, 0, 100, 0, 90}));
    EXPECT_FALSE(Point_FootOnElement({0, 0}, LineArc{0, 0, -5, 0, 90}));

    // A point a hair off a large arc's centre: both circle points are equally far in
    // single precision, so there is no nearest one; the foot is not the origin.
    EXPECT_FALSE(Point_FootOnElement({5000.001f, 5000}, LineArc{5000, 5000, 100000, 0, 90}));
}

// The point at 0 degrees is the end of an arc that ends at 360 and the start of one from 0.
TEST_F(GeomIntersect, ArcEndAtThreeSixtyDegrees)
{
    struct Case {
        const char* name;
        float start, sweep;
        int16_t on;
    };
    const Case cases[] = {
        {"anticlockwise, ends at 360", 270, 90, 1}, {"anticlockwise from 0", 0, 90, 1},
        {"clockwise, starts at 360", 360, -90, 1},  {"clockwise, ends at 0", 90, -90, 1},
        {"short of 0", 270, 80, 0},
    };
    for (const Case& c : cases) {
        const bool on = Point_OnElement_Check({9000, 5000}, LineArc{5000, 5000, 4000, c.start, c.sweep});
        EXPECT_EQ(on, c.on) << c.name;
    }
}
