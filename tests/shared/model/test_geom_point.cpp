// Points, distances, angles; arcs and element construction.
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/plan_point.h"
#include "test_geom_helpers.h"

using namespace qrt95;
using geomtest::arr;

// The angle belongs to the direction from the second point to the first, in degrees and
// anticlockwise. Results lie from 0 up to, but not including, 360, and two equal points give 0.
TEST(GeomPoint, SegAngleDirectionsAndFoldNear360)
{
    // The point (1, -0.00001) truly lies at about 359.9994 degrees. That passes the check for less
    // than 360, so it is the expected 0 with its 1e-4 tolerance that demands the fold.
    struct Case {
        double px, py, expect;
    } cases[] = {{1, 0, 0}, {0, 1, 90}, {-1, 0, 180}, {0, -1, 270}, {1, -0.00001, 0}, {0, 0, 0}, {-1, -1, 225}};
    for (const auto& c : cases) {
        const double a = Seg_Angle({c.px, c.py}, {0.0, 0.0});
        EXPECT_NEAR(a, c.expect, 1e-4) << c.px << "," << c.py;
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 360);
    }
    const float f = float(Seg_Angle({0.0, 1.0}, {0.0, 0.0})); // a float caller
    EXPECT_NEAR(f, 90.0f, 1e-4);
}

// Arguments go x first and then y, the reverse of std::atan2, and the result is in radians,
// negative below the x axis.
TEST(GeomPoint, VecAtn2QuadrantsUseThePlanPi)
{
    double r = Vec_Atn2(-1.0, 0.0);
    // This comparison allows only a few units in the last place, so it tells 3.1415927 from the
    // closer value 3.14159265358979, although they differ by only about 5e-8.
    EXPECT_DOUBLE_EQ(r, 3.1415927);
    r = Vec_Atn2(0.0, 0.0);
    EXPECT_EQ(r, 0);
    r = Vec_Atn2(0.0, -2.0);
    EXPECT_DOUBLE_EQ(r, -1.57079635);
    r = Vec_Atn2(-1.0, -1.0);
    EXPECT_NEAR(r, -3 * 3.1415927 / 4, 1e-6);
}

TEST(GeomPoint, PointAtDistFlagsPointsCloserThanOneHundredth)
{
    EXPECT_FALSE(Point_AtDist({0, 0}, {0.005f, 0}, 100));
    // As a float, 0.01 is stored slightly low, near 0.0099999998. The case must still give a
    // point, so a plain double test for less than 0.01 would wrongly turn it away.
    auto q = Point_AtDist({0, 0}, {0.01f, 0}, 100);
    ASSERT_TRUE(q);
    EXPECT_NEAR(q->x, 100, 1e-3);
    // From (10, 10) to (13, 14) is a step of (3, 4), length 5. Scaled to length 10 it is (6, 8),
    // giving (16, 18): the distance counts from the first point and may run past the second.
    q = Point_AtDist({10, 10}, {13, 14}, 10);
    ASSERT_TRUE(q);
    EXPECT_NEAR(q->x, 16, 1e-4);
    EXPECT_NEAR(q->y, 18, 1e-4);
}

TEST(GeomPoint, UnitVectorOfCoincidentPointsIsZero)
{
    // No direction exists between equal points, so the result is the zero vector instead of a
    // division by zero. The third argument is the length wanted: (0, -4) at length 2 becomes (0,
    // -2).
    PlanPoint v = Unit_Vector({3, 3}, {3, 3}, 1000);
    EXPECT_EQ(v.x, 0);
    EXPECT_EQ(v.y, 0);
    v = Unit_Vector({0, 0}, {0, -4}, 2);
    EXPECT_FLOAT_EQ(v.x, 0);
    EXPECT_FLOAT_EQ(v.y, -2);
}

TEST(GeomPoint, RotateMoveAndQuarterTurn)
{
    PlanPointD p = Rotate_Point({1000.0, 0.0}, {0.0, 0.0}, 90.0);
    EXPECT_NEAR(p.x, 0, 1e-3);
    EXPECT_NEAR(p.y, 1000, 1e-3);
    // Angles outside one turn are accepted: -450 is a full clockwise turn plus 90 degrees more, so
    // the point ends on the negative y axis.
    p = Rotate_Point({1000.0, 0.0}, {0.0, 0.0}, -450.0);
    EXPECT_NEAR(p.x, 0, 1e-3);
    EXPECT_NEAR(p.y, -1000, 1e-3);
    const PlanPointD turned = Rotate_Point({200.0, 100.0}, {100.0, 100.0}, 180.0);
    const float fx = float(turned.x), fy = float(turned.y);
    EXPECT_NEAR(fx, 0, 1e-3);
    EXPECT_NEAR(fy, 100, 1e-3);

    // Both ends shift by the step from the third point to the fourth, here (4, 5) - (1, 1) = (3,
    // 4), so the segment keeps its length and direction.
    const PlanEndsD moved = Seg_Move({0, 0}, {10, 0}, {1, 1}, {4, 5});
    const float ax = float(moved.start.x), ay = float(moved.start.y), bx = float(moved.end.x),
                by = float(moved.end.y);
    EXPECT_EQ(ax, 3);
    EXPECT_EQ(ay, 4);
    EXPECT_EQ(bx, 13);
    EXPECT_EQ(by, 4);

    const PlanPoint q = Seg_Rotate90({100, 100}, {200, 100});
    EXPECT_NEAR(q.x, 100, 1e-3);
    EXPECT_NEAR(q.y, 200, 1e-3);
}

TEST(GeomPoint, LongLineReaches75000EachWayAndSkipsTinySegments)
{
    // The cut-off is larger than that of Point_AtDist: a length of 0.015 counts as no segment here
    // and gives empty ends, while 0.01 is long enough there.
    EXPECT_EQ(Seg_ToLongLine({0, 0}, {0.015f, 0}), PlanEnds{});
    // The reach is measured from the middle of the segment, not from its ends: 500 - 75000 =
    // -74500 and 500 + 75000 = 75500. Floats of this size are about 0.008 apart, hence the 0.01
    // tolerance.
    const PlanEnds l = Seg_ToLongLine({0, 0}, {1000, 0});
    const float e1x = l.start.x, e1y = l.start.y, e2x = l.end.x;
    EXPECT_NEAR(e1x, -74500, 0.01);
    EXPECT_NEAR(e2x, 75500, 0.01);
    EXPECT_EQ(e1y, 0);
}

TEST(GeomPoint, PointInListComparesWholeMillimetres)
{
    auto xs = arr({0, 100}), ys = arr({0, 200});
    // What counts is the difference, which must stay below 1: 0.9 here and 0.5 in the next case.
    // Truncating each coordinate first would lose 99.5, and rounding it first would lose 100.9.
    // The result is a flag, not the position, as entry 2 matches and 1 comes back.
    int16_t flag = Point_InList({100.9f, 200}, 2, xs, ys);
    EXPECT_EQ(flag, 1);
    flag = Point_InList({99.5f, 200}, 2, xs, ys);
    EXPECT_EQ(flag, 1);
    flag = Point_InList({101, 200}, 2, xs, ys);
    EXPECT_EQ(flag, 0);
    flag = Point_InList({100, 200}, 1, xs, ys); // only entry 1 searched
    EXPECT_EQ(flag, 0);
}

TEST(GeomPoint, PointsAreaInSquareMetresEitherOrientation)
{
    float area = Points_Area(4, arr({0, 1000, 1000, 0}), arr({0, 0, 1000, 1000}));
    EXPECT_FLOAT_EQ(area, 1);
    // Starting at (0, 1000) makes the closing pair, last corner to first, matter: in the shoelace
    // sum it gives 1,000,000 of the 2,000,000. Without it the area would be 0.5. The lists that
    // start at the origin cannot show this, as their closing pair adds zero.
    area = Points_Area(4, arr({0, 0, 1000, 1000}), arr({1000, 0, 0, 1000}));
    EXPECT_FLOAT_EQ(area, 1);
    area = Points_Area(3, arr({0, 4000, 0}), arr({0, 0, 3000}));
    EXPECT_FLOAT_EQ(area, 6);
    area = Points_Area(2, arr({0, 4000}), arr({0, 10}));
    EXPECT_FLOAT_EQ(area, 0);
    area = -1;
    area = Points_Area(0, vb::Array1<float>(), vb::Array1<float>()); // nothing to read
    EXPECT_EQ(area, 0);
}

TEST(GeomPoint, LengthsSumAsWholeNumberText)
{
    QString t = Lengths_Sum(1, arr({0}), arr({0}), arr({1234.4f}), arr({0}));
    EXPECT_EQ(t, "1234");
    t = Lengths_Sum(2, arr({0, 0}), arr({0, 0}), arr({1000, 0}), arr({0, 0.5f}));
    EXPECT_EQ(t, "1001"); // 1000.5 rounds away from zero
    // A sum that rounds to zero gives an empty text, not "0", the same as a count of zero does.
    t = Lengths_Sum(1, arr({0}), arr({0}), arr({0.3f}), arr({0}));
    EXPECT_EQ(t, "");
    t = Lengths_Sum(0, arr({}), arr({}), arr({}), arr({}));
    EXPECT_EQ(t, "");
    // the sum is rounded as its 7-digit decimal value: 1234.49988 reads 1234.5
    t = Lengths_Sum(1, arr({0}), arr({0}), arr({1234.49988f}), arr({0}));
    EXPECT_EQ(t, "1235");
    // The partner of the case above: 1234.499 already fits in seven digits, stays below the half
    // and rounds down.
    t = Lengths_Sum(2, arr({0, 0}), arr({0, 0}), arr({1000, 234.499f}), arr({0, 0}));
    EXPECT_EQ(t, "1234");
    // Seven significant digits are meant, not a fixed number of decimals: 0.49999997 becomes
    // 0.5000000, which then rounds up to 1.
    t = Lengths_Sum(1, arr({0}), arr({0}), arr({0.49999997f}), arr({0}));
    EXPECT_EQ(t, "1");
}

TEST(GeomPoint, DistToTwoIntoEitherPrecision)
{
    const PointDistances toFloat = Dist_PointToTwo({0.0, 0.0}, {3.0, 4.0}, {0.0, -2.0});
    const float a = float(toFloat.toA), b = float(toFloat.toB);
    EXPECT_FLOAT_EQ(a, 5);
    EXPECT_FLOAT_EQ(b, 2);
    const PointDistances toDouble = Dist_PointToTwo({1.0, 1.0}, {1.0, 1.0}, {4.0, 5.0});
    EXPECT_EQ(toDouble.toA, 0);
    EXPECT_DOUBLE_EQ(toDouble.toB, 5);
}

// ---- arcs and element construction ----

TEST(GeomArc, ArcEndsAndMidPoints)
{
    // The five values of a LineArc change meaning with R. Above zero they are centre, radius,
    // start angle and signed sweep in degrees, with a positive sweep running anticlockwise. At
    // zero they are the two ends of a straight line.
    const PlanEnds quarter = ArcEnds_FromCentre(LineArc{0, 0, 1000, 0, 90});
    EXPECT_NEAR(quarter.start.x, 1000, 1e-3);
    EXPECT_NEAR(quarter.start.y, 0, 1e-3);
    EXPECT_NEAR(quarter.end.x, 0, 1e-2);
    EXPECT_NEAR(quarter.end.y, 1000, 1e-3);
    EXPECT_NEAR(ArcEnds_FromCentre(LineArc{0, 0, 1000, 0, -90}).end.y, -1000, 1e-3);
    EXPECT_EQ(ArcEnds_FromCentre(LineArc{1.5f, 2.5f, 0, 3.5f, 4.5f}), (PlanEnds{{1.5f, 2.5f}, {3.5f, 4.5f}}));
    EXPECT_EQ(ArcEnds_FromCentre(LineArc{0, 0, -1, 0, 90}), PlanEnds{}) << "not an element";

    // The same ends as points: a line's own ends as stored, none for a negative radius.
    EXPECT_NEAR(LineArc_End({0, 0, 1000, 0, -90}).y, -1000, 1e-3);
    EXPECT_EQ(LineArc_Start({1.5f, 2.5f, 0, 3.5f, 4.5f}), (PlanPoint{1.5f, 2.5f}));
    EXPECT_EQ(LineArc_End({1.5f, 2.5f, 0, 3.5f, 4.5f}), (PlanPoint{3.5f, 4.5f}));
    EXPECT_EQ(LineArc_Start({0, 0, -1, 0, 90}), PlanPoint{});
    EXPECT_EQ(LineArc_End({0, 0, -1, 0, 90}), PlanPoint{});

    float mx, my;
    const auto mid = Element_MidPoint(LineArc{0, 0, 1000, 0, 90});
    mx = mid.x;
    my = mid.y;
    EXPECT_NEAR(mx, 707.1, 0.05);
    EXPECT_NEAR(my, 707.1, 0.05);
    const auto mid2 = Element_MidPoint(LineArc{0, 0, 0, 100, 50});
    mx = mid2.x;
    my = mid2.y;
    EXPECT_EQ(mx, 50);
    EXPECT_EQ(my, 25);
    const auto mid3 = Element_MidPoint(LineArc{0, 0, -1, 100, 50});
    mx = mid3.x;
    my = mid3.y;
    EXPECT_EQ(mx, 0);
    EXPECT_EQ(my, 0);

    double dx = 9, dy = 9;
    // The result is optional here, where Element_MidPoint returns the origin for a negative
    // radius. The middle angle is 300 + 120 / 2 = 360, so the point lies at (1000, 0).
    if (const auto mid = Element_MidPoint_V(LineArc{0.0, 0.0, 1000.0, 300.0, 120.0})) {
        dx = mid->x;
        dy = mid->y;
    } // 360 folds to 0
    EXPECT_NEAR(dx, 1000, 1e-6);
    EXPECT_NEAR(dy, 0, 1e-3);
    if (const auto mid = Element_MidPoint_V(LineArc{0.0, 0.0, -5.0, 0.0, 90.0})) {
        dx = mid->x;
        dy = mid->y;
    } // left as it was
    EXPECT_NEAR(dx, 1000, 1e-6);
}

TEST(GeomArc, ElementFromEndsSweepBySign)
{
    // Only the sign of g matters. From 0 to 90 degrees a positive g sweeps 90, while a negative or
    // zero g goes the long way, -270. Equal ends mean a full turn, never an empty arc.
    struct Case {
        float g, ex, ey, start, sweep;
    } cases[] = {{1, 0, 1000, 0, 90}, {-1, 0, 1000, 0, -270}, {0, 0, 1000, 0, -270},
                 {1, 1000, 0, 0, 360}, {-1, 1000, 0, 0, -360}};
    for (const auto& c : cases) {
        float R, x2, y2;
        const auto piece = Element_FromEnds(LineArc{0, 0, 1000, 0, c.g}, {1000, 0}, {c.ex, c.ey});
        R = piece.R;
        x2 = piece.x2;
        y2 = piece.y2;
        EXPECT_EQ(R, 1000);
        EXPECT_NEAR(x2, c.start, 1e-3) << c.g;
        EXPECT_NEAR(y2, c.sweep, 1e-3) << c.g << " " << c.ex;
    }
    float x1, R, y2;
    // With R = 0 the two given points become the ends of the line, and the ends stored in the
    // element passed in are dropped.
    const auto piece2 = Element_FromEnds(LineArc{5, 5, 0, 5, 5}, {1, 2}, {3, 4});
    x1 = piece2.x1;
    R = piece2.R;
    y2 = piece2.y2;
    EXPECT_EQ(x1, 1);
    EXPECT_EQ(y2, 4);
    EXPECT_EQ(R, 0);
}

TEST(GeomArc, ReverseRunsTheOtherWay)
{
    float x1 = 0, y1 = 0, R = 1000, x2 = 0, y2 = 90;
    const auto reversed = Element_Reverse(LineArc{x1, y1, R, x2, y2});
    x1 = reversed.x1;
    y1 = reversed.y1;
    R = reversed.R;
    x2 = reversed.x2;
    y2 = reversed.y2;
    EXPECT_NEAR(x2, 90, 1e-3);
    EXPECT_NEAR(y2, -90, 1e-3);
    // The first result is fed back in, so this checks that two reversals restore the arc: start 0
    // and sweep 90 become 90 and -90, then 0 and 90 again.
    const auto reversed2 = Element_Reverse(LineArc{x1, y1, R, x2, y2});
    x1 = reversed2.x1;
    y1 = reversed2.y1;
    R = reversed2.R;
    x2 = reversed2.x2;
    y2 = reversed2.y2;
    EXPECT_NEAR(x2, 0, 1e-3);
    EXPECT_NEAR(y2, 90, 1e-3);
    EXPECT_EQ(R, 1000);

    float a = 1, b = 2, r = 0, c = 3, d = 4;
    const auto reversed3 = Element_Reverse(LineArc{a, b, r, c, d});
    a = reversed3.x1;
    b = reversed3.y1;
    r = reversed3.R;
    c = reversed3.x2;
    d = reversed3.y2;
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(d, 2);

    float s0x = 0, s0y = 0, s0r = 100, s0a = 45, s0s = 0; // sweep 0 becomes a clockwise full circle
    const auto reversed4 = Element_Reverse(LineArc{s0x, s0y, s0r, s0a, s0s});
    s0x = reversed4.x1;
    s0y = reversed4.y1;
    s0r = reversed4.R;
    s0a = reversed4.x2;
    s0s = reversed4.y2;
    EXPECT_NEAR(s0s, -360, 1e-3);
}

TEST(GeomArc, SweepFindAllOrders)
{
    // P and Q are the angles of a and b as seen from m, with turns added so that the way from a to
    // b passes m. The sweep is Q - P: for 20, 100, 10 it is 270 - (-80) = 350, and for 10, 300,
    // 100 it is -200 - 70 = -270. If m coincides with a, both are 0.
    struct Case {
        double a, m, b, P, Q;
    } cases[] = {
        {10, 50, 100, -40, 50},  {100, 50, 10, 50, -40}, {350, 10, 20, -20, 10}, {10, 10, 20, 0, 0},
        {20, 100, 10, -80, 270}, {10, 300, 100, 70, -200}, {100, 10, 200, 90, -170},
        {10, 10.0004, 20, 0, 0}, // m within 0.0005 of a
    };
    for (const auto& c : cases) {
        double P = 0, Q = 0;
        const auto sweep2 = Arc_Sweep_Find(c.a, c.m, c.b);
        P = sweep2.P;
        Q = sweep2.Q;
        EXPECT_NEAR(P, c.P, 1e-9) << c.a << " " << c.m << " " << c.b;
        EXPECT_NEAR(Q, c.Q, 1e-9) << c.a << " " << c.m << " " << c.b;
    }
}

TEST(GeomArc, ArcFromCentreTwoPointsFoldsNearlyFullArcs)
{
    // Equal ends give a sweep of 0 here, not the full turn of Element_FromEnds, and a zero g gives
    // 0 instead of a clockwise arc.
    struct Case {
        float g, ex, ey, sweep;
    } cases[] = {{1, 0, 1000, 90}, {-1, 0, 1000, -270}, {1, 1000, 0, 0}, {-1, 1000, 0, 0}, {0, 0, 1000, 0}};
    for (const auto& c : cases) {
        float w;
        const auto angles2 = Arc_FromCentre2Points(LineArc{0, 0, 0, 0, c.g}, {1000, 0}, {c.ex, c.ey});
        w = angles2.sweep;
        EXPECT_NEAR(w, c.sweep, 1e-3) << c.g << " " << c.ex;
    }
    // An anticlockwise arc of 359.5 degrees folds to 0.
    double e, w;
    const double a = 359.5 * kDegToRad;
    const auto angles3 = Arc_FromCentre2Points(LineArc{0, 0, 0, 0, 1}, {1000, 0},
                                               {1000 * std::cos(a), 1000 * std::sin(a)});
    e = angles3.end;
    w = angles3.sweep;
    // Only the sweep folds; the end angle keeps its 359.5.
    EXPECT_EQ(w, 0);
    EXPECT_NEAR(e, 359.5, 1e-3);
}

TEST(GeomArc, ArcFromCentreThreePoints)
{
    float x1, R, x2, y2;
    // The middle point picks the direction: going from 0 degrees to 90 by way of (0, -1000) is
    // only possible clockwise, so the sweep is -270.
    const auto arc2 = Arc_FromCentre3Points(LineArc{0, 0, 1000, 0, 0}, {1000, 0}, {0, -1000}, {0, 1000});
    x1 = arc2.x1;
    R = arc2.R;
    x2 = arc2.x2;
    y2 = arc2.y2;
    EXPECT_NEAR(x2, 0, 1e-3);
    EXPECT_NEAR(y2, -270, 1e-3);
    // This variant takes both ends first, then the centre and radius, and the point on the arc
    // last. At 45 degrees that point picks the short way, +90.
    const auto arc3 = Arc_FromCentre3Points2({1000, 0}, {0, 1000}, {0, 0}, 1000, {707, 707});
    x1 = arc3.x1;
    R = arc3.R;
    x2 = arc3.x2;
    y2 = arc3.y2;
    EXPECT_NEAR(y2, 90, 1e-3);
    EXPECT_EQ(R, 1000);
    const auto arc4 = Arc_FromCentre3Points(LineArc{0, 0, 0, 0, 0}, {1, 2}, {99, 99}, {3, 4});
    x1 = arc4.x1;
    R = arc4.R;
    x2 = arc4.x2;
    y2 = arc4.y2; // R = 0: the line S-E
    EXPECT_EQ(x1, 1);
    EXPECT_EQ(y2, 4);
    EXPECT_EQ(R, 0);
}

TEST(GeomArc, OutlineFromSides)
{
    // The second side is run backwards, so each of the four elements starts where the one before
    // it ends and the last returns to the start.
    auto o = Outline_FromSides(LineArc{0, 0, 0, 1000, 0}, LineArc{0, 200, 0, 1000, 200});
    ASSERT_TRUE(o);
    const float lines[4][4] = {{0, 0, 1000, 0}, {1000, 0, 1000, 200}, {1000, 200, 0, 200}, {0, 200, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        const LineArc& e = (*o)[size_t(i)];
        EXPECT_EQ(e.x1, lines[i][0]);
        EXPECT_EQ(e.y1, lines[i][1]);
        EXPECT_EQ(e.x2, lines[i][2]);
        EXPECT_EQ(e.y2, lines[i][3]);
        EXPECT_EQ(e.R, 0);
    }
    // Two concentric quarter arcs: A forward, across, B backwards, across.
    o = Outline_FromSides(LineArc{0, 0, 1000, 0, 90}, LineArc{0, 0, 800, 0, 90});
    ASSERT_TRUE(o);
    const auto& [a, across, b, back] = *o;
    EXPECT_EQ(a.R, 1000);
    EXPECT_EQ(across.R, 0);
    EXPECT_NEAR(across.x1, 0, 0.01);
    EXPECT_NEAR(across.y1, 1000, 0.01);
    EXPECT_NEAR(across.y2, 800, 0.01);
    EXPECT_EQ(b.R, 800);
    EXPECT_NEAR(b.x2, 90, 1e-3);
    EXPECT_NEAR(b.y2, -90, 1e-3);
    EXPECT_NEAR(back.x1, 800, 0.01);
    EXPECT_NEAR(back.x2, 1000, 0.01);

    EXPECT_FALSE(Outline_FromSides(LineArc{0, 0, -1, 0, 0}, LineArc{0, 0, 800, 0, 90}));
}

TEST(GeomArc, ExtendLinesOutwardAndArcsTo350)
{
    auto e = Element_Extend(LineArc{0, 0, 0, 1000, 0}, 500);
    ASSERT_TRUE(e);
    EXPECT_FLOAT_EQ(e->x1, -500);
    EXPECT_FLOAT_EQ(e->x2, 1500);
    EXPECT_EQ(e->y1, 0);
    EXPECT_EQ(e->R, 0); // a line stays a line
    e = Element_Extend(LineArc{0, 0, 1000, 0, 90}, 500);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->R, 1000);
    // Arcs ignore the distance. The start moves opposite the arc's middle, 45 + 180 = 225, and the
    // sweep becomes 350 with its old sign, leaving a gap of ten degrees before the start.
    EXPECT_NEAR(e->x2, 225, 1e-3);
    EXPECT_EQ(e->y2, 350);
    e = Element_Extend(LineArc{0, 0, 1000, 0, -90}, 0);
    ASSERT_TRUE(e);
    EXPECT_NEAR(e->x2, 135, 1e-3);
    EXPECT_EQ(e->y2, -350);
    e = Element_Extend(LineArc{5, 5, 0, 5, 5}, 100); // zero length keeps its ends
    ASSERT_TRUE(e);
    EXPECT_EQ(e->x1, 5);
    EXPECT_EQ(e->x2, 5);
    EXPECT_FALSE(Element_Extend(LineArc{0, 0, -1, 0, 90}, 100));
}

TEST(GeomArc, ElementInList)
{
    geomtest::Elements L;
    L.add({0, 0, 0, 1000, 0});
    L.add({500, 500, 300, 0, 90});
    int16_t f = Element_InList(LineArc{0, 0, 0, 1000.5f, 0}, L.n, L.x1, L.y1, L.R, L.x2, L.y2);
    EXPECT_EQ(f, 1);
    // Direction counts: the same line with its ends swapped is not a match.
    f = Element_InList(LineArc{1000, 0, 0, 0, 0}, L.n, L.x1, L.y1, L.R, L.x2, L.y2);
    EXPECT_EQ(f, 0);
    f = Element_InList(LineArc{500.4f, 500, 300, 0, 90}, L.n, L.x1, L.y1, L.R, L.x2, L.y2);
    EXPECT_EQ(f, 1);
    f = Element_InList(LineArc{0, 0, 300, 0, 90}, L.n, L.x1, L.y1, L.R, L.x2, L.y2);
    EXPECT_EQ(f, 0);
    f = Element_InList(LineArc{500, 500, 300.5f, 0, 90}, L.n, L.x1, L.y1, L.R, L.x2, L.y2);
    EXPECT_EQ(f, 0); // radii compared exactly
}
