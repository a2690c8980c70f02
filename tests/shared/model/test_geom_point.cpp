// Points, distances, angles; arcs and element construction.
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/plan_point.h"
#include "test_geom_helpers.h"

using namespace qrt95;
using geomtest::arr;

TEST(GeomPoint, SegAngleDirectionsAndFoldNear360)
{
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

TEST(GeomPoint, VecAtn2QuadrantsUseThePlanPi)
{
    double r = Vec_Atn2(-1.0, 0.0);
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
    auto q = Point_AtDist({0, 0}, {0.01f, 0}, 100);
    ASSERT_TRUE(q);
    EXPECT_NEAR(q->x, 100, 1e-3);
    q = Point_AtDist({10, 10}, {13, 14}, 10);
    ASSERT_TRUE(q);
    EXPECT_NEAR(q->x, 16, 1e-4);
    EXPECT_NEAR(q->y, 18, 1e-4);
}

TEST(GeomPoint, UnitVectorOfCoincidentPointsIsZero)
{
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
    p = Rotate_Point({1000.0, 0.0}, {0.0, 0.0}, -450.0);
    EXPECT_NEAR(p.x, 0, 1e-3);
    EXPECT_NEAR(p.y, -1000, 1e-3);
    const PlanPointD turned = Rotate_Point({200.0, 100.0}, {100.0, 100.0}, 180.0);
    const float fx = float(turned.x), fy = float(turned.y);
    EXPECT_NEAR(fx, 0, 1e-3);
    EXPECT_NEAR(fy, 100, 1e-3);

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
    EXPECT_EQ(Seg_ToLongLine({0, 0}, {0.015f, 0}), PlanEnds{});
    const PlanEnds l = Seg_ToLongLine({0, 0}, {1000, 0});
    const float e1x = l.start.x, e1y = l.start.y, e2x = l.end.x;
    EXPECT_NEAR(e1x, -74500, 0.01);
    EXPECT_NEAR(e2x, 75500, 0.01);
    EXPECT_EQ(e1y, 0);
}

TEST(GeomPoint, PointInListComparesWholeMillimetres)
{
    auto xs = arr({0, 100}), ys = arr({0, 200});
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
    t = Lengths_Sum(1, arr({0}), arr({0}), arr({0.3f}), arr({0}));
    EXPECT_EQ(t, "");
    t = Lengths_Sum(0, arr({}), arr({}), arr({}), arr({}));
    EXPECT_EQ(t, "");
    // the sum is rounded as its 7-digit decimal value: 1234.49988 reads 1234.5
    t = Lengths_Sum(1, arr({0}), arr({0}), arr({1234.49988f}), arr({0}));
    EXPECT_EQ(t, "1235");
    t = Lengths_Sum(2, arr({0, 0}), arr({0, 0}), arr({1000, 234.499f}), arr({0, 0}));
    EXPECT_EQ(t, "1234");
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
    const PlanEnds quarter = ArcEnds_FromCentre(0, 0, 1000, 0, 90);
    EXPECT_NEAR(quarter.start.x, 1000, 1e-3);
    EXPECT_NEAR(quarter.start.y, 0, 1e-3);
    EXPECT_NEAR(quarter.end.x, 0, 1e-2);
    EXPECT_NEAR(quarter.end.y, 1000, 1e-3);
    EXPECT_NEAR(ArcEnds_FromCentre(0, 0, 1000, 0, -90).end.y, -1000, 1e-3);
    EXPECT_EQ(ArcEnds_FromCentre(1.5f, 2.5f, 0, 3.5f, 4.5f), (PlanEnds{{1.5f, 2.5f}, {3.5f, 4.5f}}));
    EXPECT_EQ(ArcEnds_FromCentre(0, 0, -1, 0, 90), PlanEnds{}) << "not an element";

    // The same ends as points: a line's own ends as stored, none for a negative radius.
    EXPECT_NEAR(LineArc_End({0, 0, 1000, 0, -90}).y, -1000, 1e-3);
    EXPECT_EQ(LineArc_Start({1.5f, 2.5f, 0, 3.5f, 4.5f}), (PlanPoint{1.5f, 2.5f}));
    EXPECT_EQ(LineArc_End({1.5f, 2.5f, 0, 3.5f, 4.5f}), (PlanPoint{3.5f, 4.5f}));
    EXPECT_EQ(LineArc_Start({0, 0, -1, 0, 90}), PlanPoint{});
    EXPECT_EQ(LineArc_End({0, 0, -1, 0, 90}), PlanPoint{});

    float mx, my;
    Element_MidPoint(0, 0, 1000, 0, 90, mx, my);
    EXPECT_NEAR(mx, 707.1, 0.05);
    EXPECT_NEAR(my, 707.1, 0.05);
    Element_MidPoint(0, 0, 0, 100, 50, mx, my);
    EXPECT_EQ(mx, 50);
    EXPECT_EQ(my, 25);
    Element_MidPoint(0, 0, -1, 100, 50, mx, my);
    EXPECT_EQ(mx, 0);
    EXPECT_EQ(my, 0);

    double dx = 9, dy = 9;
    Element_MidPoint_V(0.0, 0.0, 1000.0, 300.0, 120.0, dx, dy); // 360 folds to 0
    EXPECT_NEAR(dx, 1000, 1e-6);
    EXPECT_NEAR(dy, 0, 1e-3);
    Element_MidPoint_V(0.0, 0.0, -5.0, 0.0, 90.0, dx, dy); // left as it was
    EXPECT_NEAR(dx, 1000, 1e-6);
}

TEST(GeomArc, ElementFromEndsSweepBySign)
{
    struct Case {
        float g, ex, ey, start, sweep;
    } cases[] = {{1, 0, 1000, 0, 90}, {-1, 0, 1000, 0, -270}, {0, 0, 1000, 0, -270},
                 {1, 1000, 0, 0, 360}, {-1, 1000, 0, 0, -360}};
    for (const auto& c : cases) {
        float x1, y1, R, x2, y2;
        Element_FromEnds(0, 0, 1000, 0, c.g, 1000, 0, c.ex, c.ey, x1, y1, R, x2, y2);
        EXPECT_EQ(R, 1000);
        EXPECT_NEAR(x2, c.start, 1e-3) << c.g;
        EXPECT_NEAR(y2, c.sweep, 1e-3) << c.g << " " << c.ex;
    }
    float x1, y1, R, x2, y2;
    Element_FromEnds(5, 5, 0, 5, 5, 1, 2, 3, 4, x1, y1, R, x2, y2);
    EXPECT_EQ(x1, 1);
    EXPECT_EQ(y2, 4);
    EXPECT_EQ(R, 0);
}

TEST(GeomArc, ReverseRunsTheOtherWay)
{
    float x1 = 0, y1 = 0, R = 1000, x2 = 0, y2 = 90;
    Element_Reverse(x1, y1, R, x2, y2);
    EXPECT_NEAR(x2, 90, 1e-3);
    EXPECT_NEAR(y2, -90, 1e-3);
    Element_Reverse(x1, y1, R, x2, y2);
    EXPECT_NEAR(x2, 0, 1e-3);
    EXPECT_NEAR(y2, 90, 1e-3);
    EXPECT_EQ(R, 1000);

    float a = 1, b = 2, r = 0, c = 3, d = 4;
    Element_Reverse(a, b, r, c, d);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 4);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(d, 2);

    float s0x = 0, s0y = 0, s0r = 100, s0a = 45, s0s = 0; // sweep 0 becomes a clockwise full circle
    Element_Reverse(s0x, s0y, s0r, s0a, s0s);
    EXPECT_NEAR(s0s, -360, 1e-3);
}

TEST(GeomArc, SweepFindAllOrders)
{
    struct Case {
        double a, m, b, P, Q;
    } cases[] = {
        {10, 50, 100, -40, 50},  {100, 50, 10, 50, -40}, {350, 10, 20, -20, 10}, {10, 10, 20, 0, 0},
        {20, 100, 10, -80, 270}, {10, 300, 100, 70, -200}, {100, 10, 200, 90, -170},
        {10, 10.0004, 20, 0, 0}, // m within 0.0005 of a
    };
    for (const auto& c : cases) {
        double P = 0, Q = 0;
        Arc_Sweep_Find(c.a, c.m, c.b, P, Q);
        EXPECT_NEAR(P, c.P, 1e-9) << c.a << " " << c.m << " " << c.b;
        EXPECT_NEAR(Q, c.Q, 1e-9) << c.a << " " << c.m << " " << c.b;
    }
}

TEST(GeomArc, ArcFromCentreTwoPointsFoldsNearlyFullArcs)
{
    struct Case {
        float g, ex, ey, sweep;
    } cases[] = {{1, 0, 1000, 90}, {-1, 0, 1000, -270}, {1, 1000, 0, 0}, {-1, 1000, 0, 0}, {0, 0, 1000, 0}};
    for (const auto& c : cases) {
        double s, e;
        float w;
        Arc_FromCentre2Points(0, 0, 0, 0, c.g, 1000, 0, c.ex, c.ey, s, e, w);
        EXPECT_NEAR(w, c.sweep, 1e-3) << c.g << " " << c.ex;
    }
    // An anticlockwise arc of 359.5 degrees folds to 0.
    double s, e, w;
    const double a = 359.5 * kDegToRad;
    Arc_FromCentre2Points(0, 0, 0, 0, 1, 1000, 0, 1000 * std::cos(a), 1000 * std::sin(a), s, e, w);
    EXPECT_EQ(w, 0);
    EXPECT_NEAR(e, 359.5, 1e-3);
}

TEST(GeomArc, ArcFromCentreThreePoints)
{
    float x1, y1, R, x2, y2;
    Arc_FromCentre3Points(0, 0, 1000, 0, 0, 1000, 0, 0, -1000, 0, 1000, x1, y1, R, x2, y2);
    EXPECT_NEAR(x2, 0, 1e-3);
    EXPECT_NEAR(y2, -270, 1e-3);
    Arc_FromCentre3Points2(1000, 0, 0, 1000, 0, 0, 1000, 707, 707, x1, y1, R, x2, y2);
    EXPECT_NEAR(y2, 90, 1e-3);
    EXPECT_EQ(R, 1000);
    Arc_FromCentre3Points(0, 0, 0, 0, 0, 1, 2, 99, 99, 3, 4, x1, y1, R, x2, y2); // R = 0: the line S-E
    EXPECT_EQ(x1, 1);
    EXPECT_EQ(y2, 4);
    EXPECT_EQ(R, 0);
}

TEST(GeomArc, OutlineFromSides)
{
    vb::Array1<float> X1(4), Y1(4), R(4), X2(4), Y2(4);
    Outline_FromSides(0, 0, 0, 1000, 0, 0, 200, 0, 1000, 200, X1, Y1, R, X2, Y2);
    const float lines[4][4] = {{0, 0, 1000, 0}, {1000, 0, 1000, 200}, {1000, 200, 0, 200}, {0, 200, 0, 0}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(X1(i), lines[i - 1][0]);
        EXPECT_EQ(Y1(i), lines[i - 1][1]);
        EXPECT_EQ(X2(i), lines[i - 1][2]);
        EXPECT_EQ(Y2(i), lines[i - 1][3]);
        EXPECT_EQ(R(i), 0);
    }
    // Two concentric quarter arcs: A forward, across, B backwards, across.
    Outline_FromSides(0, 0, 1000, 0, 90, 0, 0, 800, 0, 90, X1, Y1, R, X2, Y2);
    EXPECT_EQ(R(1), 1000);
    EXPECT_EQ(R(2), 0);
    EXPECT_NEAR(X1(2), 0, 0.01);
    EXPECT_NEAR(Y1(2), 1000, 0.01);
    EXPECT_NEAR(Y2(2), 800, 0.01);
    EXPECT_EQ(R(3), 800);
    EXPECT_NEAR(X2(3), 90, 1e-3);
    EXPECT_NEAR(Y2(3), -90, 1e-3);
    EXPECT_NEAR(X1(4), 800, 0.01);
    EXPECT_NEAR(X2(4), 1000, 0.01);

    vb::Array1<float> s1(3), s2(3), s3(3), s4(3), s5(3);
    EXPECT_THROW(Outline_FromSides(0, 0, 0, 1, 0, 0, 1, 0, 1, 1, s1, s2, s3, s4, s5), vb::Error);
}

TEST(GeomArc, ExtendLinesOutwardAndArcsTo350)
{
    float x1, y1, R = 7, x2, y2;
    Element_Extend(0, 0, 0, 1000, 0, 500, x1, y1, R, x2, y2);
    EXPECT_FLOAT_EQ(x1, -500);
    EXPECT_FLOAT_EQ(x2, 1500);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(R, 7); // only the ends are written
    Element_Extend(0, 0, 1000, 0, 90, 500, x1, y1, R, x2, y2);
    EXPECT_EQ(R, 1000);
    EXPECT_NEAR(x2, 225, 1e-3);
    EXPECT_EQ(y2, 350);
    Element_Extend(0, 0, 1000, 0, -90, 0, x1, y1, R, x2, y2);
    EXPECT_NEAR(x2, 135, 1e-3);
    EXPECT_EQ(y2, -350);
    Element_Extend(5, 5, 0, 5, 5, 100, x1, y1, R, x2, y2); // zero length keeps its ends
    EXPECT_EQ(x1, 5);
    EXPECT_EQ(x2, 5);
}

TEST(GeomArc, ElementInList)
{
    geomtest::Elements L;
    L.add({0, 0, 0, 1000, 0});
    L.add({500, 500, 300, 0, 90});
    int16_t f = 9;
    Element_InList(0, 0, 0, 1000.5f, 0, L.n, L.x1, L.y1, L.R, L.x2, L.y2, f);
    EXPECT_EQ(f, 1);
    Element_InList(1000, 0, 0, 0, 0, L.n, L.x1, L.y1, L.R, L.x2, L.y2, f);
    EXPECT_EQ(f, 0);
    Element_InList(500.4f, 500, 300, 0, 90, L.n, L.x1, L.y1, L.R, L.x2, L.y2, f);
    EXPECT_EQ(f, 1);
    Element_InList(0, 0, 300, 0, 90, L.n, L.x1, L.y1, L.R, L.x2, L.y2, f);
    EXPECT_EQ(f, 0);
    Element_InList(500, 500, 300.5f, 0, 90, L.n, L.x1, L.y1, L.R, L.x2, L.y2, f);
    EXPECT_EQ(f, 0); // radii compared exactly
}
