/*
 * Checks pick helpers that work on plain coordinate arrays: nearest point, sorting by distance,
 * column snap, polygon under a click, rounding to 5, and the merging and closing of edge lists.
 * Small structs fill those arrays from slot 1, and the tests pass their members one by one.
 * Results come back through reference arguments, except for the column snap, which returns an
 * optional. Marks reach a test through the global pointMarkHook, which MarkSpy occupies for its
 * lifetime, and both edge list tests set a tolerance scope before their calls.
 */
#include "shared/model/grid/edge_lists.h"
#include "shared/model/grid/nearest_points.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/geom_tolerance.h"

#include <QVector>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace qrt95;

namespace {

struct Points {
    vb::Array1<float> X, Y;
    // Both arrays take their size from the list, so n() can read the point count back from the
    // upper bound; an empty list gives n() = 0.
    explicit Points(std::initializer_list<std::pair<float, float>> pts) : X(int(pts.size())), Y(int(pts.size()))
    {
        int i = 0;
        for (auto [x, y] : pts) {
            ++i;
            X(i) = x;
            Y(i) = y;
        }
    }
    int16_t n() const { return int16_t(X.UBound()); }
};

// Counts the marks the nearest-point pick leaves.
struct MarkSpy {
    int marks = 0;
    MarkSpy()
    {
        // The hook is global and the lambda holds this spy's address, so a spy must not be copied
        // or moved while installed, and two must not live at once.
        pointMarkHook() = [this](float, float) { ++marks; };
    }
    // Without this a later mark would count into a destroyed spy.
    ~MarkSpy() { pointMarkHook() = nullptr; }
};

// Square outlines of columns, edges indexed (column, edge).
struct Columns {
    int16_t count = 0;
    vb::Array1<int16_t> edges{8};
    vb::Array1<float> cX{8}, cY{8};
    vb::Array2<float> X1{8, 4}, Y1{8, 4}, X2{8, 4}, Y2{8, 4};
    void square(float x0, float y0, float side)
    {
        ++count;
        // The first corner is repeated as the fifth, so edge e runs from c[e - 1] to c[e] and edge
        // 4 closes the outline.
        const float c[5][2] = {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}, {x0, y0}};
        for (int e = 1; e <= 4; ++e) {
            X1(count, e) = c[e - 1][0];
            Y1(count, e) = c[e - 1][1];
            X2(count, e) = c[e][0];
            Y2(count, e) = c[e][1];
        }
        edges(count) = 4;
        cX(count) = x0 + side / 2;
        cY(count) = y0 + side / 2;
    }
};

} // namespace

TEST(NearestPoint, OneTwoOrCandidatesWithinTheWindow)
{
    struct Case {
        const char* what;
        Points pts;
        float x, y;
        int16_t k;
        int marks;
    };
    // With one or two points the nearer is taken at any distance and no mark is left. With three,
    // a point must lie in the window: 150 away along an axis gives 0, while (99, 99) passes
    // although it is 140 away.
    const Case cases[] = {
        {"one point, however far", Points{{5000, 0}}, 0, 0, 1, 0},
        {"two: the nearer", Points{{300, 0}, {200, 0}}, 0, 0, 2, 0},
        {"two at equal distance: the first", Points{{200, 0}, {-200, 0}}, 0, 0, 1, 0},
        {"three all 150 away", Points{{150, 0}, {0, 150}, {-150, 0}}, 0, 0, 0, 0},
        {"the nearest candidate", Points{{90, 0}, {500, 0}, {0, 40}}, 0, 0, 3, 1},
        {"equal candidates: the lower index", Points{{500, 0}, {50, 0}, {0, 50}}, 0, 0, 2, 1},
        {"a square window: 99 off in both", Points{{99, 99}, {500, 0}, {0, 500}}, 0, 0, 1, 1},
        {"none listed", Points{}, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarkSpy spy;
        // Starts at -1 so that the 0 for no pick has to come from the call.
        int16_t k = -1;
        Point_Nearest(c.x, c.y, c.pts.n(), c.pts.X, c.pts.Y, k);
        EXPECT_EQ(k, c.k);
        EXPECT_EQ(spy.marks, c.marks);
    }
}

TEST(NearestPoint, SortByDistanceMovesBothCoordinates)
{
    Points p{{300, 0}, {0, -100}, {0, 200}};
    int16_t m = 0;
    Points_SortByDist(0, 0, p.n(), p.X, p.Y, m);
    EXPECT_EQ(m, 3);
    // Distances 300, 100 and 200 must come out as 100, 200, 300. Listing X and Y in pairs shows a
    // point whose coordinates were not moved together.
    const QVector<float> sorted = {p.X(1), p.Y(1), p.X(2), p.Y(2), p.X(3), p.Y(3)};
    EXPECT_EQ(sorted, (QVector<float>{0.0f, -100.0f, 0.0f, 200.0f, 300.0f, 0.0f}));
}

TEST(NearestPoint, ColumnSnapPrefersEarlierColumnsCornersThenMiddlesThenCentres)
{
    MarkSpy spy;
    Columns cols;
    cols.square(1000, 1000, 600);
    cols.square(1660, 1300, 600);   // its left edge middle (1660, 1600) is nearer to the click
    struct Case {
        const char* what;
        float x, y;
        int16_t found;
        float sx, sy;
    };
    // In the first case the corner (1600, 1600) is about 71 from the click and the second column's
    // edge middle about 51, yet the corner is taken.
    const Case cases[] = {
        {"a corner of the earlier column", 1650, 1650, 1, 1600, 1600},
        {"an edge middle", 1300, 1620, 1, 1300, 1600},
        {"far from everything: the nearer of the two centres", 5000, 5000, 1, 1960, 1600},
        {"near a centre", 1330, 1280, 1, 1300, 1300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto snap =
            Column_Point_Snap(c.x, c.y, cols.count, cols.edges, cols.cX, cols.cY, cols.X1, cols.Y1, cols.X2, cols.Y2);
        EXPECT_EQ(snap ? 1 : 0, c.found);
        // value_or keeps a failed snap from reading an empty optional, so the remaining checks and
        // cases still run.
        EXPECT_EQ(snap.value_or(PlanPoint{}).x, c.sx);
        EXPECT_EQ(snap.value_or(PlanPoint{}).y, c.sy);
    }
    // with one column on the floor its centre is taken however far the click
    Columns one;
    one.square(1000, 1000, 600);
    const auto snap = Column_Point_Snap(9000, 9000, one.count, one.edges, one.cX, one.cY, one.X1, one.Y1, one.X2, one.Y2);
    EXPECT_EQ(snap ? 1 : 0, 1);
    EXPECT_EQ(snap.value_or(PlanPoint{}).x, 1300);
    EXPECT_EQ(snap.value_or(PlanPoint{}).y, 1300);
}

TEST(NearestPoint, PolygonUnderTheClickAndRoundingToFive)
{
    Columns polys;
    polys.square(1000, 1000, 600);
    polys.square(3000, 1000, 600);
    int16_t found = -1, index = -1;
    Polygon_Find_AtPoint(3300, 1300, polys.count, polys.edges, polys.X1, polys.Y1, polys.X2, polys.Y2, found, index);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(index, 2);
    // x = 2300 lies in the gap between 1600 and 3000. The variables still hold 1 and 2 from the
    // call before, so both zeros must be written by this one.
    Polygon_Find_AtPoint(2300, 1300, polys.count, polys.edges, polys.X1, polys.Y1, polys.X2, polys.Y2, found, index);
    EXPECT_EQ(found, 0);
    EXPECT_EQ(index, 0);

    // For positive values a remainder of 2 goes down and 3 goes up: 12 gives 10, 13 gives 15. The
    // negative ones go to the multiple towards zero: -8 gives -5 and -3 gives 0. The last two
    // pairs stay within int16_t, whose largest value is 32767.
    const std::pair<int16_t, int16_t> rounding[] = {{0, 0},   {2, 0},   {3, 5},   {12, 10},        {13, 15},
                                                    {-7, -5}, {-8, -5}, {-3, 0},  {32764, 32765}, {32767, 32765}};
    for (auto [in, out] : rounding) {
        int16_t n = in;
        Round5(n);
        EXPECT_EQ(n, out) << in;
    }
}

namespace {

struct Edges {
    int16_t count = 0;
    vb::Array1<float> X1{16}, Y1{16}, R{16}, X2{16}, Y2{16};
    // With r = 0 the pairs a, b and c, d are the two ends; for an arc they are the centre, then
    // start angle and sweep.
    void add(float a, float b, float r, float c, float d)
    {
        ++count;
        X1(count) = a;
        Y1(count) = b;
        R(count) = r;
        X2(count) = c;
        Y2(count) = d;
    }
    LineArc at(int i) const { return {X1(i), Y1(i), R(i), X2(i), Y2(i)}; }
};

void expectEdge(const LineArc& got, const LineArc& want)
{
    EXPECT_NEAR(got.x1, want.x1, 0.01);
    EXPECT_NEAR(got.y1, want.y1, 0.01);
    EXPECT_NEAR(got.R, want.R, 0.01);
    EXPECT_NEAR(got.x2, want.x2, 0.01);
    EXPECT_NEAR(got.y2, want.y2, 0.01);
}

} // namespace

TEST(EdgeLists, OverlappingLinesMergeAndShortOnesDrop)
{
    const PlanToleranceScope tolerance(PlanTolerance::calculation(150));   // an end lies on a line within 150 / 1000
    Edges in, out;
    out.add(7, 7, 0, 8, 8);   // already listed
    in.add(1000, 1000, 0, 3000, 1000);
    // Drawn right to left. It covers 2500 to 5000, so the merged line grows to 1000 to 5000, and
    // only then does the next one, starting at 4800, overlap it.
    in.add(5000, 1000, 0, 2500, 1000);     // overlaps the first
    in.add(4800, 1000, 0, 6000, 1000);     // overlaps the merged line only
    in.add(1000, 3000, 0, 1100, 3000);     // 100 mm: dropped
    in.add(9000, 9000, 1000, 0, 90);       // an arc passes
    in.add(1000, 2000, 0, 3000, 2000);     // parallel but apart
    Lines_MergeOverlaps(in.count, in.X1, in.Y1, in.R, in.X2, in.Y2, out.count, out.X1, out.Y1, out.R, out.X2,
                        out.Y2);
    // Results are appended behind what the list held: the old entry, the merged line, the arc and
    // the parallel line make 4.
    ASSERT_EQ(out.count, 4);
    expectEdge(out.at(2), {1000, 1000, 0, 6000, 1000});
    expectEdge(out.at(3), {9000, 9000, 1000, 0, 90});
    expectEdge(out.at(4), {1000, 2000, 0, 3000, 2000});
}

TEST(EdgeLists, RegionEdgesCloseAtTheirCrossings)
{
    const PlanToleranceScope tolerance(PlanTolerance::calculation(150));
    Edges e, o;
    // Each side overshoots its two corners by 100, so neighbours cross at 1000 and 2000 and
    // closing has to trim both ends.
    e.add(900, 1000, 0, 2100, 1000);
    e.add(2000, 900, 0, 2000, 2100);
    e.add(2100, 2000, 0, 900, 2000);
    e.add(1000, 2100, 0, 1000, 900);
    // A separate variable, because the call writes the count back while e.count should keep the
    // number of edges added.
    int16_t count = e.count, failed = -1;
    Region_Edges_Close("床", 1500, 1500, count, e.X1, e.Y1, e.R, e.X2, e.Y2, o.X1, o.Y1, o.R, o.X2, o.Y2, failed);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(count, 4);
    // The first side starts at its crossing with the last one, which is what closes the ring.
    expectEdge(o.at(1), {1000, 1000, 0, 2000, 1000});
    expectEdge(o.at(2), {2000, 1000, 0, 2000, 2000});
    expectEdge(o.at(3), {2000, 2000, 0, 1000, 2000});
    expectEdge(o.at(4), {1000, 2000, 0, 1000, 1000});

    // a side on the axis x = 0 puts joints on empty slots: the outline fails and is emptied
    Edges axis, ao;
    axis.add(-100, 1000, 0, 2100, 1000);
    axis.add(2000, 900, 0, 2000, 2100);
    axis.add(2100, 2000, 0, -100, 2000);
    axis.add(0, 2100, 0, 0, 900);
    count = axis.count;
    Region_Edges_Close("床", 1000, 1500, count, axis.X1, axis.Y1, axis.R, axis.X2, axis.Y2, ao.X1, ao.Y1, ao.R,
                       ao.X2, ao.Y2, failed);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(count, 0);
    expectEdge(ao.at(1), {0, 0, 0, 0, 0});

    // a boundary copies its edges even when they do not meet
    Edges b, bo;
    b.add(100, 100, 0, 200, 100);
    b.add(5000, 5000, 0, 6000, 7000);
    // The failed outline left count at 0 and failed at 1, so count is loaded again, and the 0
    // expected in failed must come from this call.
    count = b.count;
    Region_Edges_Close("領域境界", 0, 0, count, b.X1, b.Y1, b.R, b.X2, b.Y2, bo.X1, bo.Y1, bo.R, bo.X2, bo.Y2, failed);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(count, 2);
    expectEdge(bo.at(2), {5000, 5000, 0, 6000, 7000});

    // an arc turning clockwise around a click inside its circle is reversed in place; rebuilt to
    // start at angle 0 it counts as an empty slot
    Edges a, ao2;
    a.add(1000, 1000, 0, 3000, 1000);
    // From 180 by -180 the arc passes over the top to angle 0. The click lies 300 above the
    // centre, inside the radius of 1000; turned round, the same arc starts at 0 and sweeps +180.
    a.add(2000, 1000, 1000, 180, -180);
    count = a.count;
    Region_Edges_Close("床", 2000, 1300, count, a.X1, a.Y1, a.R, a.X2, a.Y2, ao2.X1, ao2.Y1, ao2.R, ao2.X2, ao2.Y2,
                       failed);
    // This looks at the input arrays, not the output, because the reversal is written back into
    // them.
    expectEdge(a.at(2), {2000, 1000, 1000, 0, 180});
    EXPECT_EQ(failed, 1);
}
