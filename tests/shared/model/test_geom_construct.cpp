// Crossing-based constructions, element distances, element lengths and outline extents.
#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_length.h"
#include "test_geom_helpers.h"

using namespace qrt95;
using geomtest::arr;

using GeomConstruct = geomtest::GeomView;

// A point 0.9 from the line stays where it is, while one at a distance of 1 is mirrored to -1. For
// the diagonal the coordinates swap: (0, 100) goes to (100, 0).
TEST_F(GeomConstruct, MirrorKeepsPointsOnTheLine)
{
    struct Case {
        float px, py, l1x, l1y, l2x, l2y, qx, qy;
    } cases[] = {
        {300, 0.9f, 0, 0, 1000, 0, 300, 0.9f}, {300, 1, 0, 0, 1000, 0, 300, -1},
        {300, 400, 0, 0, 1000, 0, 300, -400},  {0, 100, 0, 0, 1000, 1000, 100, 0},
        {300, 400, 5, 5, 5, 5, 300, 400}, // no line: the foot is the point itself
    };
    for (const auto& c : cases) {
        float qx = -1, qy = -1;
        const auto mirrored2 = Point_Mirror({c.px, c.py}, {c.l1x, c.l1y}, {c.l2x, c.l2y});
        qx = mirrored2.x;
        qy = mirrored2.y;
        EXPECT_NEAR(qx, c.qx, 1e-3) << c.px << "," << c.py;
        EXPECT_NEAR(qy, c.qy, 1e-3) << c.px << "," << c.py;
    }
}

TEST_F(GeomConstruct, MovedAndMirroredElements)
{
    // A line moves with both ends, an arc with its centre only.
    EXPECT_EQ(Element_Moved(LineArc{0, 0, 0, 6000, 0}, 1000, -500), (LineArc{1000, -500, 0, 7000, -500}));
    // For an arc the last two values are the start angle and sweep, 30 and 90. Adding the offset
    // to them, as for the end point of a line, would turn the arc.
    EXPECT_EQ(Element_Moved(LineArc{100, 0, 500, 30, 90}, 6000, 3000), (LineArc{6100, 3000, 500, 30, 90}));

    struct Case {
        LineArc e, mirror, want;
    } cases[] = {
        // a line about the x axis: both ends mirrored, direction kept end for end
        {{1000, 500, 0, 3000, 1500}, {0, 0, 0, 1000, 0}, {1000, -500, 0, 3000, -1500}},
        // an arc about a vertical line x = 5000: centre mirrored, start from the mirrored start
        // point (the quarter from 0 to 90 becomes the one from 180 to 90), sweep negated
        {{2000, 0, 1000, 0, 90}, {5000, 0, 0, 5000, 1000}, {8000, 0, 1000, 180, -90}},
        // an arc about the x axis: the quarter from 0 to 90 becomes the one from 0 to -90
        {{0, 3000, 1000, 0, 90}, {-10, 0, 0, 10, 0}, {0, -3000, 1000, 0, -90}},
    };
    // For the arc about x = 5000, the centre goes from 2000 to 8000 and the start point from
    // (3000, 0) to (7000, 0), which lies at 180 degrees as seen from the new centre. Mirroring
    // reverses the turning direction, hence the sweep of -90.
    for (const Case& c : cases) {
        const LineArc m = Element_Mirrored(c.e, c.mirror);
        EXPECT_NEAR(m.x1, c.want.x1, 1e-2);
        EXPECT_NEAR(m.y1, c.want.y1, 1e-2);
        EXPECT_EQ(m.R, c.want.R);
        EXPECT_NEAR(m.x2, c.want.x2, 1e-2);
        EXPECT_NEAR(m.y2, c.want.y2, 1e-2);
    }
}

TEST_F(GeomConstruct, DistanceFromElementCarrier)
{
    // The arc covers only 0 to 10 degrees and the point lies at 90, yet the distance is measured
    // to the full circle: 100 - 50 = 50. A point outside gives 150 - 100 = 50, also positive.
    auto d = Dist_PointElement({0, 50}, LineArc{0, 0, 100, 0, 10});
    ASSERT_TRUE(d);
    EXPECT_FLOAT_EQ(*d, 50);
    EXPECT_FLOAT_EQ(Dist_PointElement({0, 150}, LineArc{0, 0, 100, 0, 10}).value_or(0), 50);
    EXPECT_FLOAT_EQ(Dist_PointElement({300, 400}, LineArc{0, 0, 0, 1000, 0}).value_or(0), 400);
    // A line without length still returns a value, and that value is 0 however far away the point
    // is.
    d = Dist_PointElement({300, 400}, LineArc{7, 7, 0, 7, 7});
    ASSERT_TRUE(d);
    EXPECT_EQ(*d, 0);
    EXPECT_FLOAT_EQ(Dist_MidToLine({0, 100}, {200, 300}, {0, 0}, {1000, 0}), 200); // midpoint (100, 200)
}

TEST_F(GeomConstruct, WindowCheckPointsLinesArcs)
{
    // Mode 1 takes the element as a point, 2 as a line and 3 as an arc. With reversed set the two
    // window corners change places, which must not alter the answer.
    auto inWin = [](int16_t mode, LineArc e, bool reversed = false) {
        int16_t f = 9;
        if (reversed)
            f = Element_InWindow_Check({1000, 1000}, {0, 0}, mode, e);
        else
            f = Element_InWindow_Check({0, 0}, {1000, 1000}, mode, e);
        return f;
    };
    for (bool rev : {false, true}) {
        EXPECT_EQ(inWin(1, {500, 500, 0, 0, 0}, rev), 1);
        EXPECT_EQ(inWin(1, {1000, 500, 0, 0, 0}, rev), 1); // on the border
        EXPECT_EQ(inWin(1, {1200, 500, 0, 0, 0}, rev), 0);
        EXPECT_EQ(inWin(2, {100, 100, 0, 900, 900}, rev), 1);
        EXPECT_EQ(inWin(2, {100, 100, 0, 1200, 500}, rev), 0);
        EXPECT_EQ(inWin(3, {500, 0, 400, 30, 120}, rev), 1);
        // The ends lie at y = 700 + 400 * sin 30 = 900, but the top of the arc reaches 1100, above
        // the border at 1000. Testing the ends alone would accept it.
        EXPECT_EQ(inWin(3, {500, 700, 400, 30, 120}, rev), 0); // both ends inside, bulges over the top
        // Mode 4 yields 0 even for an element that lies inside the window.
        EXPECT_EQ(inWin(4, {500, 500, 0, 600, 600}, rev), 0);
    }
    int16_t f = 9; // a window of no size holds nothing and does not fail
    f = Element_InWindow_Check({0, 0}, {0, 0}, 3, LineArc{0, 0, 100, 0, 90});
    EXPECT_EQ(f, 0);
}

TEST_F(GeomConstruct, ArcThroughThreePoints)
{
    float x1 = -1, y1 = -1, R = -1, x2 = -1, y2 = -1;
    // The order of the points sets the direction: from 0 degrees over the top to 180 is a sweep of
    // +180. The same points in reverse start at 180 and sweep -180.
    if (const auto arc = Arc_Through3Points({1000, 0}, {0, 1000}, {-1000, 0})) {
        x1 = arc->x1;
        y1 = arc->y1;
        R = arc->R;
        x2 = arc->x2;
        y2 = arc->y2;
    }
    EXPECT_NEAR(x1, 0, 1e-3);
    EXPECT_NEAR(y1, 0, 1e-3);
    EXPECT_NEAR(R, 1000, 1e-3);
    EXPECT_NEAR(x2, 0, 1e-3);
    EXPECT_NEAR(y2, 180, 1e-3);
    if (const auto arc = Arc_Through3Points({-1000, 0}, {0, 1000}, {1000, 0})) {
        x1 = arc->x1;
        y1 = arc->y1;
        R = arc->R;
        x2 = arc->x2;
        y2 = arc->y2;
    }
    EXPECT_NEAR(x2, 180, 1e-3);
    EXPECT_NEAR(y2, -180, 1e-3);
    // Both calls below must return no arc, leaving these five values alone, and 1 + 2 + 3 + 4 + 5
    // = 15 checks them at once.
    float a = 1, b = 2, c = 3, d = 4, e = 5;
    if (const auto arc = Arc_Through3Points({0, 0}, {500, 500}, {1000, 1000})) {
        a = arc->x1;
        b = arc->y1;
        c = arc->R;
        d = arc->x2;
        e = arc->y2;
    } // on a line
    if (const auto arc = Arc_Through3Points({10, 10}, {10, 10}, {50, 0})) {
        a = arc->x1;
        b = arc->y1;
        c = arc->R;
        d = arc->x2;
        e = arc->y2;
    }     // two points coincide
    EXPECT_EQ(a + b + c + d + e, 15);
}

TEST_F(GeomConstruct, ArcPointsMakeTakesTheMiddleOnTheArc)
{
    float qx, qy;
    // The middle of the quarter lies at 45 degrees, 1000 * cos 45 = 707.1 on both axes. Swapping
    // the two points gives the same middle.
    const auto q = Arc_Points_Make({1000, 0}, {0, 1000}, LineArc{0, 0, 1000, 0, 90});
    qx = q.x;
    qy = q.y;
    EXPECT_NEAR(qx, 707.1, 0.05);
    EXPECT_NEAR(qy, 707.1, 0.05);
    const auto q2 = Arc_Points_Make({0, 1000}, {1000, 0}, LineArc{0, 0, 1000, 0, 90});
    qx = q2.x;
    qy = q2.y;
    EXPECT_NEAR(qx, 707.1, 0.05);
    EXPECT_NEAR(qy, 707.1, 0.05);
    // The same two points on an arc that sweeps 270 from 90: the middle is now at 90 + 135 = 225
    // degrees, on the opposite side of the circle.
    const auto q3 = Arc_Points_Make({0, 1000}, {1000, 0}, LineArc{0, 0, 1000, 90, 270});
    qx = q3.x;
    qy = q3.y;
    EXPECT_NEAR(qx, -707.1, 0.05);
    EXPECT_NEAR(qy, -707.1, 0.05);
    // With radius 0 the result is the midpoint of the straight line between the two points.
    const auto q4 = Arc_Points_Make({0, 0}, {100, 50}, LineArc{0, 0, 0, 0, 0});
    qx = q4.x;
    qy = q4.y;
    EXPECT_EQ(qx, 50);
    EXPECT_EQ(qy, 25);
}

TEST_F(GeomConstruct, CrossNearest)
{
    auto q = Element_Cross_Nearest(0, {0, 0}, LineArc{0, 0, 0, 1000, 1000}, LineArc{0, 1000, 0, 1000, 0});
    ASSERT_TRUE(q);
    EXPECT_NEAR(q->x, 500, 1e-3);
    const LineArc line{-200, 0, 0, 200, 0}, circle{0, 0, 100, 0, 360};
    // The line crosses the circle at x = -100 and x = 100, so the two searches below have a real
    // choice, which the reference point decides.
    EXPECT_EQ(Element_Intersect_D(0, line, circle).count, 2);
    q = Element_Cross_Nearest(0, {80, 10}, line, circle);
    ASSERT_TRUE(q);
    EXPECT_NEAR(q->x, 100, 1e-3);
    q = Element_Cross_Nearest(0, {-80, 10}, line, circle);
    ASSERT_TRUE(q);
    EXPECT_NEAR(q->x, -100, 1e-3);
    // Parallel lines have no crossing, and the result is then empty.
    EXPECT_FALSE(Element_Cross_Nearest(0, {0, 0}, LineArc{0, 0, 0, 1000, 0}, LineArc{0, 10, 0, 1000, 10}));
}

// ---- lengths ----

TEST_F(GeomConstruct, ElementLengthWithSheetRounding)
{
    // Lengths are rounded twice, first to whole millimetres and then to hundredths of a metre:
    // 1224.9 becomes 1225 and then 1.23, where a single rounding would give 1.22. A radius of -1
    // gives a length of 0.
    struct Case {
        LineArc e;
        float m;
        const char* text;
    } cases[] = {
        {{0, 0, 0, 3000, 4000}, 5, "5.00"},  {{0, 0, 1000, 0, -90}, 1.57f, "1.57"}, {{0, 0, 0, 0.4f, 0}, 0, "0.00"},
        {{0, 0, -1, 0, 90}, 0, "0.00"},      {{0, 0, 0, 1234.4f, 0}, 1.23f, "1.23"}, {{0, 0, 0, 1236, 0}, 1.24f, "1.24"},
        {{0, 0, 0, 1234.5f, 0}, 1.24f, "1.24"}, // 1235 mm, then 1.235 m rounds up
        {{0, 0, 0, 1224.9f, 0}, 1.23f, "1.23"},
    };
    for (const auto& c : cases) {
        float L = -1;
        QString t = "x";
        const auto len = Element_Length(c.e);
        L = len.metres;
        t = len.text;
        EXPECT_FLOAT_EQ(L, c.m) << c.e.x2 << " " << c.e.y2;
        EXPECT_EQ(t, c.text) << c.e.x2 << " " << c.e.y2;
    }
}

TEST_F(GeomConstruct, PartLengthAlongArcOrStraight)
{
    float L = 0;
    QString t;
    // The points are given against the direction of the arc, and the result equals that of the
    // call below, which gives them along it: 1571 mm, or 1.57 m.
    const auto len2 = Element_PartLength(LineArc{0, 0, 1000, 0, 90}, {0, 1000}, {1000, 0}, L);
    L = len2.metres;
    t = len2.text;
    EXPECT_FLOAT_EQ(L, 1.57f);
    EXPECT_EQ(t, "1.57");
    const auto len3 = Element_PartLength(LineArc{0, 0, 1000, 0, 90}, {1000, 0}, {0, 1000}, L);
    L = len3.metres;
    t = len3.text;
    EXPECT_FLOAT_EQ(L, 1.57f);
    const double a = 30 * kDegToRad;
    const auto len4 = Element_PartLength(LineArc{0, 0, 1000, 90, -180}, {0, 1000},
                                         {float(1000 * std::cos(a)), float(1000 * std::sin(a))}, L);
    L = len4.metres;
    t = len4.text;
    EXPECT_FLOAT_EQ(L, 1.05f); // 60 degrees clockwise from the start
    // For a straight element the distance between the two points counts, 5000 mm, not the
    // element's own length of 10.
    const auto len5 = Element_PartLength(LineArc{0, 0, 0, 10, 0}, {0, 0}, {3000, 4000}, L);
    L = len5.metres;
    t = len5.text;
    EXPECT_FLOAT_EQ(L, 5);
    L = 2500; // not an element: the passed millimetres are rounded
    const auto len6 = Element_PartLength(LineArc{0, 0, -1, 0, 0}, {0, 0}, {0, 0}, L);
    L = len6.metres;
    t = len6.text;
    EXPECT_FLOAT_EQ(L, 2.5f);
    EXPECT_EQ(t, "2.50");
}

TEST_F(GeomConstruct, OutlineExtents)
{
    float across = 0, along = 0;
    // The extents are in metres and relate to edge 1, which here runs 600 mm along x: 0.6 along it
    // and 0.4 across.
    const auto extents2 = Outline_Extents(4, arr({0, 600, 600, 0}), arr({0, 0, 400, 400}), arr({600, 600, 0, 0}),
                                          arr({0, 400, 400, 0}));
    across = extents2.across;
    along = extents2.along;
    EXPECT_FLOAT_EQ(across, 0.4f);
    EXPECT_FLOAT_EQ(along, 0.6f);
    // Edge 1 along the short side.
    const auto extents3 = Outline_Extents(4, arr({600, 600, 0, 0}), arr({0, 400, 400, 0}), arr({600, 0, 0, 600}),
                                          arr({400, 400, 0, 0}));
    across = extents3.across;
    along = extents3.along;
    EXPECT_FLOAT_EQ(across, 0.6f);
    EXPECT_FLOAT_EQ(along, 0.4f);
    // Two edges on one line enclose nothing, and across is then -1000 instead of a length.
    const auto extents4 = Outline_Extents(2, arr({0, 600}), arr({0, 0}), arr({600, 0}), arr({0, 0}));
    across = extents4.across;
    along = extents4.along;
    EXPECT_FLOAT_EQ(across, -1000);

    // The arrays have room for 33 edges, so the error comes from the edge count itself and not
    // from an index outside the arrays.
    vb::Array1<float> big(40);
    along = 123;
    EXPECT_THROW(Outline_Extents(33, big, big, big, big), vb::Error);
    EXPECT_EQ(along, 123);
}

TEST(GeomRound, RoundToUnitCutsThenRounds)
{
    // The value is cut one decimal beyond the unit and then rounded: 1.5649 becomes 1.564 and then
    // 1.56, while 1.5651 becomes 1.565 and then 1.57. Negative halves go away from zero, and with
    // a unit of 0.1 the value stays as it was.
    struct Case {
        float unit, in, out;
    } cases[] = {
        {0.01f, 1.5677f, 1.57f}, {0.01f, 1.5649f, 1.56f}, {0.01f, 1.5651f, 1.57f}, {0.01f, -2.345f, -2.35f},
        {0.01f, 3, 3},           {0.001f, 1.23456f, 1.235f}, {0.1f, 1.23456f, 1.23456f},
    };
    for (const auto& c : cases) {
        float v = c.in;
        Round_ToUnit(c.unit, v);
        EXPECT_FLOAT_EQ(v, c.out) << c.in;
    }
    double d = 0.12349;
    Round_ToUnit(0.01f, d); // cut to 0.123, then 0.12
    EXPECT_DOUBLE_EQ(d, 0.12);
    QString t;
    float f = 2.5f;
    Fmt_2dec(f, t);
    EXPECT_EQ(t, "2.50");
    // A 5 in the third decimal rounds up, and the thousands get no separator.
    double g = 1234.005;
    Fmt_2dec(g, t);
    EXPECT_EQ(t, "1234.01");
}
