// Exchange routines, sorts, nearest points along an element.
#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_nearest.h"
#include "test_geom_helpers.h"

using namespace qrt95;
using geomtest::arr;

namespace {
// Reads the 1-based elements 1 to n into a 0-based vector, so that one EXPECT_EQ compares a whole
// order; n must not exceed the array's size.
std::vector<float> vec(const vb::Array1<float>& a, int n)
{
    std::vector<float> v;
    for (int i = 1; i <= n; ++i)
        v.push_back(a(i));
    return v;
}
// Gives one coordinate of points on a circle about (0, 0). Two calls with the same angles, yCoord
// false then true, yield matching x and y arrays; the values are rounded to float, hence the 1e-3
// tolerances on angles later.
vb::Array1<float> onCircle(std::initializer_list<double> degs, float r, bool yCoord)
{
    vb::Array1<float> a(int(degs.size()));
    int i = 1;
    for (double d : degs)
        a(i++) = float(r * (yCoord ? std::sin(d * kDegToRad) : std::cos(d * kDegToRad)));
    return a;
}
} // namespace

TEST(GeomSort, ExchangeSortsMoveCompanions)
{
    auto K = arr({3, 1, 2}), A = arr({10, 20, 30}), B = arr({-1, -2, -3});
    // The key array comes last and is sorted too: keys 3, 1, 2 put the second entry first, so A
    // becomes 20, 30, 10.
    Points_Order(3, A, B, K);
    EXPECT_EQ(vec(K, 3), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(vec(A, 3), (std::vector<float>{20, 30, 10}));
    EXPECT_EQ(vec(B, 3), (std::vector<float>{-2, -3, -1}));

    // Not stable: equal keys 2, 2 change their order.
    auto K2 = arr({2, 2, 1});
    vb::Array1<QString> T(3);
    T(1) = "a";
    T(2) = "b";
    T(3) = "c";
    // The 1 changes places with the first 2, which lands behind the second one: "abc" becomes
    // "cba", where a stable sort would give "cab".
    Values_Order1(3, K2, T);
    EXPECT_EQ(vec(K2, 3), (std::vector<float>{1, 2, 2}));
    EXPECT_EQ(T(1) + T(2) + T(3), "cba");

    auto K3 = arr({5, 5, 5}), V = arr({1, 2, 3});
    // With all keys equal nothing may move, so T still holds the "cba" left by the call before.
    Values_Order2(3, K3, T, V);
    EXPECT_EQ(vec(V, 3), (std::vector<float>{1, 2, 3}));
    EXPECT_EQ(T(1) + T(2) + T(3), "cba");

    auto X = arr({1, 2, 3, 4}), Y = arr({5, 6, 7, 8}), K4 = arr({0.5f, -1, 9, 0});
    vb::Array1<int16_t> I(4);
    for (int i = 1; i <= 4; ++i)
        I(i) = int16_t(i);
    Points_OrderByKey(4, X, Y, K4, I);
    EXPECT_EQ(vec(X, 4), (std::vector<float>{2, 4, 1, 3}));
    EXPECT_EQ(I(1), 2);
    EXPECT_EQ(I(4), 3);
    Points_OrderByKey(1, X, Y, K4, I); // fewer than two: nothing moves
    EXPECT_EQ(X(1), 2);
    EXPECT_THROW(Points_Order(4, A, B, K), vb::Error); // arrays of three
}

TEST(GeomSort, SortByAngleAlongTheArc)
{
    auto X = arr({-100, 0, 0}), Y = arr({0, 100, -100});
    // The points lie at 180, 90 and 270 degrees. Measured from the start at 90 along the sweep
    // they are 90, 0 and 180 degrees on, which gives the order 90, 180, 270.
    Points_SortByAngle(0.0, 0.0, 100.0, 90.0, 180.0, 3, X, Y);
    EXPECT_EQ(vec(X, 3), (std::vector<float>{0, -100, 0}));
    EXPECT_EQ(vec(Y, 3), (std::vector<float>{100, 0, -100}));
    X = arr({-100, 0, 0});
    Y = arr({0, 100, -100});
    // A negative sweep measures clockwise from 270, so the same points come out in reverse.
    Points_SortByAngle(0.0, 0.0, 100.0, 270.0, -180.0, 3, X, Y);
    EXPECT_EQ(vec(Y, 3), (std::vector<float>{-100, 0, 100}));
    X = arr({-100, 0, 0});
    Y = arr({0, 100, -100});
    // A zero sweep leaves the input order, which differs from what either direction would give
    // from this start.
    Points_SortByAngle(0.0, 0.0, 100.0, 90.0, 0.0, 3, X, Y);
    EXPECT_EQ(vec(Y, 3), (std::vector<float>{0, 100, -100}));
    // A point just below the start counts as the start.
    X = arr({0, float(100 * std::cos(90.5 * kDegToRad)), float(100 * std::cos(89.5 * kDegToRad))});
    Y = arr({-100, 100, 100});
    // Taken strictly, 89.5 degrees is 359.5 past the start and would sort last.
    Points_SortByAngle(0.0, 0.0, 100.0, 90.0, 180.0, 3, X, Y);
    EXPECT_GT(X(1), 0); // the 89.5 degree point first
    vb::Array1<float> many(129);
    // The arrays do hold 129 elements, so the error comes from the count and not from an index
    // outside them.
    EXPECT_THROW(Points_SortByAngle(0.0, 0.0, 1.0, 0.0, 90.0, 129, many, many), vb::Error);
}

TEST(GeomSort, SwapFamily)
{
    double a = 1.1;
    int b = 2;
    // Each value takes on the type of the variable it lands in: 1.1 becomes 1 in the int.
    Swap_Sng(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    double c = 1.1;
    float d = 2;
    Swap_Sng(c, d);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(d, 1.1f);
    double e = 1.123456789;
    double f = 5;
    Swap_Dbl(e, f);
    EXPECT_EQ(f, 1.123456789);
    Swap_Cur(e, f); // e = 1.123456789 passes as 1.1235
    EXPECT_EQ(f, 5);
    EXPECT_DOUBLE_EQ(e, 1.123456789);
    // Only the first argument's value is cut to four decimals. The call before moved 1.123456789
    // from f to e whole; this one sends it back as 1.1235.
    Swap_Cur(e, f);
    EXPECT_DOUBLE_EQ(e, 5);
    EXPECT_DOUBLE_EQ(f, 1.1235);
    double g = 2.5;
    QString h = "7";
    Swap_IntV(g, h);
    EXPECT_EQ(g, 7);
    EXPECT_EQ(h, "2"); // half to even
    QString i = "9";
    double j = 1.5;
    Swap_StrV(i, j);
    EXPECT_EQ(i, "1.5");
    EXPECT_EQ(j, 9);
    QString k = "x";
    int16_t m = 3;
    EXPECT_THROW(Swap_StrV(m, k), vb::Error); // "x" is no number
    int16_t p = 3, q = 4;
    Swap_Int(p, q);
    EXPECT_EQ(p, 4);
    EXPECT_EQ(q, 3);
    QString s = "s", t = "t";
    Swap_Text(s, t);
    EXPECT_EQ(s, "t");

    // Distance counts from the first point: seen from (99, 99), the end at x = 10 would be the
    // nearer one.
    PlanEnds ab = Point_NearerOfTwo({0.0, 0.0}, {99.0, 99.0}, {{10, 0}, {3, 0}});
    EXPECT_EQ(ab.start.x, 3);
    EXPECT_EQ(ab.end.x, 10);
    // Both ends are 3 away; a tie keeps the given order.
    ab = Point_NearerOfTwo({0.0, 0.0}, {0.0, 0.0}, {{-3, 0}, {3, 0}});
    EXPECT_EQ(ab.start.x, -3);
}

using GeomNearest = geomtest::GeomView;

TEST_F(GeomNearest, NearestFarthestAndPairMiddles)
{
    const auto xs = arr({300, -200, 100, -500}), ys = arr({0, 0, 0, 0});
    PlanEnds q = Points_NearestEachSide({0, 0}, 4, xs, ys);
    EXPECT_EQ(std::pair(q.start.x, q.end.x), std::pair(100.f, -200.f));
    q = Points_FarthestEachSide({0, 0}, 4, xs, ys);
    EXPECT_EQ(std::pair(q.start.x, q.end.x), std::pair(300.f, -500.f));
    double e, g;
    // Each middle is taken between the two nearest points of a side: (100 + 300) / 2 = 200 and
    // (-200 - 500) / 2 = -350.
    const auto mids = Points_NearestPairMid({0.0, 0.0}, 4, xs, ys);
    e = mids.start.x;
    g = mids.end.x;
    EXPECT_EQ(e, 200);
    EXPECT_EQ(g, -350);

    // All on one side, whose direction lies within a degree of 0.
    q = Points_NearestEachSide({0, 0}, 2, arr({500, 300}), arr({-2, 1}));
    // The points lie at about 359.8 and 0.2 degrees, so comparing plain angles would split them
    // into two sides.
    EXPECT_EQ(q.start.x, 300);
    EXPECT_EQ(q.end.x, 0);
    EXPECT_EQ(q.end.y, 0);
    // 359.9 and 0.2 degrees are one side.
    q = Points_NearestEachSide({0, 0}, 3, arr({1000, 1000, -50}), arr({-1.7f, 3.5f, 0}));
    EXPECT_EQ(q.start.x, 1000);
    // Both points on this side have x = 1000, so only y tells which was chosen; the one at -1.7 is
    // nearer by a few thousandths.
    EXPECT_EQ(q.start.y, -1.7f);
    EXPECT_EQ(q.end.x, -50);
    // A point within 100 founds no side for the farthest search.
    q = Points_FarthestEachSide({0, 0}, 3, arr({500, 50, -300}), arr({0, 50, 0}));
    // (50, 50) is about 70.7 away at 45 degrees, a direction that matches neither of the other two
    // points.
    EXPECT_EQ(q.start.x, 500);
    EXPECT_EQ(q.end.x, -300);
    // A single point on a side is its own middle; an empty side gives (0, 0).
    float m1x, m2x;
    const auto mids2 = Points_NearestPairMid({0.0, 0.0}, 2, arr({40, 60}), arr({0, 0}));
    m1x = mids2.start.x;
    m2x = mids2.end.x;
    EXPECT_EQ(m1x, 50);
    EXPECT_EQ(m2x, 0);
    const auto mids3 = Points_NearestPairMid({0.0, 0.0}, 2, arr({40, -60}), arr({0, 0}));
    m1x = mids3.start.x;
    m2x = mids3.end.x;
    EXPECT_EQ(m1x, 40);
    EXPECT_EQ(m2x, -60);
    vb::Array1<float> many(129);
    EXPECT_THROW(Points_NearestEachSide({0, 0}, 129, many, many), vb::Error);
}

TEST_F(GeomNearest, ArcNearestEachSide)
{
    const auto xs = onCircle({10, 60, 120, 170}, 1000, false), ys = onCircle({10, 60, 120, 170}, 1000, true);
    float cx = -1, st = -1, sw = -1;
    // For an arc, x1 and y1 are the centre, x2 the start angle and y2 the sweep. The pick lies at
    // 90 degrees, between the points at 60 and 120, so the piece starts at 60 and sweeps 60.
    if (const auto piece = Arc_NearestEachSide({0, 1000}, LineArc{0, 0, 1000, 0, 180}, 4, xs, ys)) {
        cx = piece->x1;
        st = piece->x2;
        sw = piece->y2;
    }
    EXPECT_EQ(cx, 0);
    EXPECT_NEAR(st, 60, 1e-3);
    EXPECT_NEAR(sw, 60, 1e-3);
    // The piece follows the arc's own direction: the same stretch now starts at 120 and sweeps
    // -60.
    if (const auto piece = Arc_NearestEachSide({0, 1000}, LineArc{0, 0, 1000, 180, -180}, 4, xs, ys)) {
        cx = piece->x1;
        st = piece->x2;
        sw = piece->y2;
    }
    EXPECT_NEAR(st, 120, 1e-3);
    EXPECT_NEAR(sw, -60, 1e-3);
    // Values no piece here would have, so that an unchanged st shows the block below was not
    // entered.
    st = sw = 5;
    if (const auto piece = Arc_NearestEachSide({0, 1000}, LineArc{0, 0, 1000, 0, 180}, 0, xs, ys)) {
        cx = piece->x1;
        st = piece->x2;
        sw = piece->y2;
    } // no points: nothing
    EXPECT_EQ(st, 5);
}

TEST_F(GeomNearest, ElementPieceOnLineAndArc)
{
    std::optional<PiecesAtPoint> r =
        Element_Piece_AtPoint({400, 30}, 2, LineArc{0, 0, 0, 1000, 0}, 4, arr({0, 1000, 300, 700}), arr({0, 0, 0, 0}));
    ASSERT_TRUE(r);
    // The pick at (400, 30) is dropped onto the line. The stretch from 300 to 700 around it
    // belongs to neither side piece.
    EXPECT_EQ(r->at.x, 400);
    EXPECT_EQ(r->at.y, 0);
    EXPECT_EQ(r->side1.x2, 300); // side 1 nearest
    EXPECT_EQ(r->side1.x1, 0);   // side 1 farthest
    EXPECT_EQ(r->side2.x1, 700);
    EXPECT_EQ(r->side2.x2, 1000);

    const auto xs = onCircle({0, 180, 60, 120}, 1000, false), ys = onCircle({0, 180, 60, 120}, 1000, true);
    r = Element_Piece_AtPoint({0, 1000}, 3, LineArc{0, 0, 1000, 0, 180}, 4, xs, ys);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->side1.x1, 0);
    // Each side piece starts at the point nearest the pick and runs away from it: 120 to 180 on
    // side 1, 60 back to 0 on side 2.
    EXPECT_NEAR(r->side1.x2, 120, 1e-3);
    EXPECT_NEAR(r->side1.y2, 60, 1e-3);
    EXPECT_NEAR(r->side2.x2, 60, 1e-3);
    EXPECT_NEAR(r->side2.y2, -60, 1e-3);

    // Only the arc's own ends: the pieces are P to either end.
    r = Element_Piece_AtPoint({0, 1000}, 3, LineArc{0, 0, 1000, 0, 180}, 2, xs, ys);
    ASSERT_TRUE(r);
    // Side 1 has just the point at 180, which is both nearest and farthest, so the sweep is 0.
    EXPECT_NEAR(r->side1.x2, 180, 1e-3);
    EXPECT_NEAR(r->side1.y2, 0, 1e-3);

    EXPECT_FALSE(Element_Piece_AtPoint({0, 1000}, 4, LineArc{0, 0, 1000, 0, 180}, 2, xs,
                                       ys)); // another mode gives none
    vb::Array1<float> many(51);
    EXPECT_THROW(Element_Piece_AtPoint({0, 1000}, 2, LineArc{0, 0, 0, 1000, 0}, 51, many, many), vb::Error);
}
