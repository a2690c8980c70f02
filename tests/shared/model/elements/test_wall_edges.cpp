/*
 * Checks how walls become closed edge loops and where a line crosses wall and column outlines.
 * Wall_Lines_Copy turns each member's two faces into four edges; the collecting functions append
 * crossing points to caller-owned arrays and raise a running count. That count carries over from
 * call to call, so a test that wants a fresh list sets it back to 0. Which columns take part
 * depends on the use, the name, an argument and a flag in the shared outline state.
 */
#include "elements_model_support.h"
#include "test_geom_helpers.h"

#include "shared/model/elements/wall_edges.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/state/outline_state.h"

#include <gtest/gtest.h>

using namespace qrt95;
using elements_model_test::Columns;
using elements_model_test::Members;

namespace {

struct EdgeArrays {
    vb::Array2<float> X1, Y1, R, X2, Y2;
    // Rows are members and columns are edges; tests pass smaller sizes to check that nothing is
    // written past the bounds.
    explicit EdgeArrays(int members = 4, int edges = 4)
        : X1(members, edges), Y1(members, edges), R(members, edges), X2(members, edges), Y2(members, edges)
    {
    }
    LineArc at(int i, int k) const { return {X1(i, k), Y1(i, k), R(i, k), X2(i, k), Y2(i, k)}; }
};

// For an arc the first pair is the centre and the second the start angle and sweep, in degrees, so
// the same tolerance serves both kinds of edge.
void expectEdge(const LineArc& e, LineArc want)
{
    EXPECT_NEAR(e.x1, want.x1, 1e-3);
    EXPECT_NEAR(e.y1, want.y1, 1e-3);
    EXPECT_FLOAT_EQ(e.R, want.R);
    EXPECT_NEAR(e.x2, want.x2, 1e-3);
    EXPECT_NEAR(e.y2, want.y2, 1e-3);
}

TEST(WallLinesCopy, StraightWallClosesIntoFourEdges)
{
    Members m;
    // The arguments are the axis, face A and face B. Both faces run the same way, so the loop
    // closes only if face B is reversed: A forwards, across the end, B backwards, across the
    // start.
    m.add({0, 75, 0, 1000, 75}, {0, 0, 0, 1000, 0}, {0, 150, 0, 1000, 150});
    EdgeArrays e;
    Wall_Lines_Copy(m.n, m.list, e.X1, e.Y1, e.R, e.X2, e.Y2);
    expectEdge(e.at(1, 1), {0, 0, 0, 1000, 0});
    expectEdge(e.at(1, 2), {1000, 0, 0, 1000, 150});
    expectEdge(e.at(1, 3), {1000, 150, 0, 0, 150});
    expectEdge(e.at(1, 4), {0, 150, 0, 0, 0});
}

TEST(WallLinesCopy, ArcWallReversesFaceB)
{
    // Reversed, face B starts where its sweep ended, brought into one turn: 300 + 90 = 390 becomes
    // 30, and 10 - 60 = -50 becomes 310. A sum of exactly 360 stays 360 and does not become 0.
    const struct {
        float start, sweep, edgeStart;
    } cases[] = {{300, 90, 30}, {300, 60, 360}, {10, 80, 90}, {10, -60, 310}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.sweep);
        Members m;
        m.add({5000, 5000, 2000, c.start, c.sweep}, {5000, 5000, 1900, c.start, c.sweep},
              {5000, 5000, 2100, c.start, c.sweep});
        EdgeArrays e;
        Wall_Lines_Copy(m.n, m.list, e.X1, e.Y1, e.R, e.X2, e.Y2);
        expectEdge(e.at(1, 1), {5000, 5000, 1900, c.start, c.sweep});
        expectEdge(e.at(1, 3), {5000, 5000, 2100, c.edgeStart, -c.sweep});
        // Angles of the wall's start and end; the two straight edges join the radii 1900 and 2100
        // there.
        const double a = c.start * kDegToRad, b = (c.start + c.sweep) * kDegToRad;
        expectEdge(e.at(1, 2), {float(5000 + 1900 * std::cos(b)), float(5000 + 1900 * std::sin(b)), 0,
                                float(5000 + 2100 * std::cos(b)), float(5000 + 2100 * std::sin(b))});
        expectEdge(e.at(1, 4), {float(5000 + 2100 * std::cos(a)), float(5000 + 2100 * std::sin(a)), 0,
                                float(5000 + 1900 * std::cos(a)), float(5000 + 1900 * std::sin(a))});
    }
}

TEST(WallLinesCopy, NegativeRadiusAndShortArraysWriteNothing)
{
    Members m;
    m.add({}, {1, 1, -1, 1, 1}, {});
    m.add({}, {100, 100, 0, 200, 100}, {100, 200, 0, 200, 200});
    EdgeArrays e(1, 4);
    // A marker in a row that does exist: if it survives, member 1 was skipped for its negative
    // radius and not for lack of room.
    e.X1(1, 1) = 77;
    Wall_Lines_Copy(m.n, m.list, e.X1, e.Y1, e.R, e.X2, e.Y2);   // member 2 has no row
    EXPECT_EQ(e.X1(1, 1), 77);
    EdgeArrays narrow(2, 3);
    Wall_Lines_Copy(m.n, m.list, narrow.X1, narrow.Y1, narrow.R, narrow.X2, narrow.Y2);
    // Three columns cannot hold the four edges, so the member is left out whole; a partial copy
    // would have put 100 here.
    EXPECT_EQ(narrow.X1(2, 1), 0);
}

class CrossPts : public geomtest::GeomView {
protected:
    vb::Array1<float> X{16}, Y{16};
    int16_t count = 0;
    void TearDown() override
    {
        // The column test writes the shared HanClmFlag, which would otherwise carry over into
        // later tests.
        resetOutlineState();
        geomtest::GeomView::TearDown();
    }
};

TEST_F(CrossPts, CornerCrossedOnceAndPointsOnTheAxesLeftOut)
{
    Members m;
    m.add({1000, 1100, 0, 5000, 1100}, {1000, 1000, 0, 5000, 1000}, {1000, 1200, 0, 5000, 1200});
    // The diagonal passes through (1000, 1000), where face A meets the wall's start edge, so two
    // edges report one point. The axis crossing at (1100, 1100) is not collected.
    Wall_CrossPts_Collect({500, 500, 0, 1500, 1500}, m.n, m.list, count, X, Y);
    ASSERT_EQ(count, 2);
    EXPECT_FLOAT_EQ(X(1), 1000);
    EXPECT_FLOAT_EQ(Y(1), 1000);
    EXPECT_FLOAT_EQ(X(2), 1200);
    EXPECT_FLOAT_EQ(Y(2), 1200);

    Members across;
    across.add({-500, 1100, 0, 500, 1100}, {-500, 1000, 0, 500, 1000}, {-500, 1200, 0, 500, 1200});
    count = 0;
    // Both crossings would have x = 0 and are left out; the same wall crossed at x = 200 gives two
    // points.
    Wall_CrossPts_Collect({0, 500, 0, 0, 2000}, across.n, across.list, count, X, Y);
    EXPECT_EQ(count, 0);
    Wall_CrossPts_Collect({200, 500, 0, 200, 2000}, across.n, across.list, count, X, Y);
    EXPECT_EQ(count, 2);
}

TEST_F(CrossPts, ListedPointsAreNotRepeatedAndAFullListStops)
{
    Members m;
    m.add({1000, 1100, 0, 5000, 1100}, {1000, 1000, 0, 5000, 1000}, {1000, 1200, 0, 5000, 1200});
    count = 1;
    // The true crossing is (2000, 1000). The listed point is off by 0.6 and 0.7 and still counts
    // as the same, so only (2000, 1200) is added.
    X(1) = 2000.6f;
    Y(1) = 999.3f;
    Wall_CrossPts_Collect({2000, 500, 0, 2000, 1500}, m.n, m.list, count, X, Y);
    ASSERT_EQ(count, 2);
    EXPECT_FLOAT_EQ(Y(2), 1200);

    vb::Array1<float> x1(1), y1(1);
    int16_t one = 0;
    // The line crosses two faces but the arrays hold one point; the second is dropped and the
    // count stays within the arrays.
    Wall_CrossPts_Collect({2000, 500, 0, 2000, 1500}, m.n, m.list, one, x1, y1);
    EXPECT_EQ(one, 1);
    one = 5;   // a count beyond the arrays adds nothing
    Wall_CrossPts_Collect({3000, 500, 0, 3000, 1500}, m.n, m.list, one, x1, y1);
    EXPECT_EQ(one, 5);
}

TEST_F(CrossPts, ArcWallCrossedByALine)
{
    Members m;
    m.add({5000, 5000, 2000, 0, 90}, {5000, 5000, 1900, 0, 90}, {5000, 5000, 2100, 0, 90});
    // The line starts on the axis at 45 degrees, between the faces, and runs outwards, so it meets
    // only the outer radius 2100.
    Wall_CrossPts_Collect({5000 + 2000 * 0.7071f, 5000 + 2000 * 0.7071f, 0, 9000, 9000}, m.n, m.list, count, X, Y);
    ASSERT_EQ(count, 1);
    EXPECT_NEAR(std::hypot(X(1) - 5000, Y(1) - 5000), 2100, 0.5);
}

TEST_F(CrossPts, ColumnsLeftOutByUseAndName)
{
    using F = ColumnCrossFor;
    // A drawn wall passes over names with H if wallColumns is 1 and the half-column flag is 0. A
    // beam passes over P names in either case, and WC names if wallColumns is 0; "wC" matches but
    // "wc" does not.
    const struct {
        F crossFor;
        const char* name;
        int16_t wallColumns, halfColumns;
        bool out;
    } cases[] = {
        {F::DrawnWall, "H1", 1, 0, true}, {F::DrawnWall, "C1H", 1, 0, true}, {F::Wall, "H1", 1, 0, false},
        {F::DrawnWall, "H1", 1, 1, false}, {F::Beam, "H1", 1, 0, false},      {F::Beam, "P1", 1, 0, true},
        {F::Beam, "p2", 1, 1, true},       {F::DrawnWall, "P1", 1, 0, false}, {F::Beam, "WC1", 0, 0, true},
        {F::Beam, "C1wC", 0, 0, true},     {F::Beam, "WC1", 1, 0, false},     {F::Beam, "wc1", 0, 0, false},
        {F::Beam, "C1", 0, 0, false},
    };
    for (const auto& c : cases) {
        // Column_LeftOut takes this flag from the shared state, not from its arguments.
        outlineState().HanClmFlag = c.halfColumns;
        EXPECT_EQ(Column_LeftOut(c.crossFor, QString::fromUtf8(c.name), c.wallColumns), c.out)
            << int(c.crossFor) << " " << c.name;
    }
}

TEST_F(CrossPts, DrawnLineCutAtTheColumnFaces)
{
    Columns cols;
    cols.square(3000, 3000, 600, 0, QStringLiteral("C1"));
    cols.square(6000, 3000, 600, 0, QStringLiteral("H1"));
    cols.counts(2) = 40;   // an edge count beyond the arrays
    const LineArc drawn{1000, 3000, 0, 9000, 3000};
    Column_CrossPts_Collect(ColumnCrossFor::DrawnWall, drawn, cols.n, cols.names, 1, cols.counts, cols.X1, cols.Y1,
                            cols.X2, cols.Y2, count, X, Y);
    ASSERT_EQ(count, 2);
    // Points come in the order they are found, not along the line: 3300 precedes 2700 although the
    // line starts at 1000. H1 is passed over for a drawn wall.
    EXPECT_FLOAT_EQ(X(1), 3300);
    EXPECT_FLOAT_EQ(X(2), 2700);
    // Count still stands at 2. C1's points are found again but not repeated, and H1 now adds its
    // faces at 5700 and 6300.
    Column_CrossPts_Collect(ColumnCrossFor::Wall, drawn, cols.n, cols.names, 1, cols.counts, cols.X1, cols.Y1,
                            cols.X2, cols.Y2, count, X, Y);
    EXPECT_EQ(count, 4);
}

} // namespace
