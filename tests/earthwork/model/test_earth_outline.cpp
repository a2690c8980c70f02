// The outline rules without the window: the dimension an edge takes over, the regions a click
// removes, and the walls and corners of the floors below for the buried-structure outline.
#include "earthwork/model/earth_outline.h"

#include <gtest/gtest.h>

namespace {

using namespace qrt95;

// Runs the outline functions on small hand-made plans and checks both what they return and what
// they leave in the lists they change. The squares list their edges bottom, right, top, left, each
// starting where the last ended, so the tests pick an edge by index: 0 is the bottom, 2 the top, 3
// the left. Each case starts from fresh lists, since the delete and collect functions edit them in
// place.
std::vector<LineArc> square(float x0, float y0, float size)
{
    return {{x0, y0, 0, x0 + size, y0},
            {x0 + size, y0, 0, x0 + size, y0 + size},
            {x0 + size, y0 + size, 0, x0, y0 + size},
            {x0, y0 + size, 0, x0, y0}};
}

SouHoriAreaRec region(const QString& depth, float x0, float y0, float size, const std::vector<LineArc>& snpo = {})
{
    SouHoriAreaRec a;
    a.Fukasa = depth;
    a.edges = Earth_EdgeDims(square(x0, y0, size), snpo);
    return a;
}

TEST(EarthOutline, EdgeTakesTheFirstRecordEndingOnIt)
{
    const std::vector<LineArc> snpo = {{-1000, 500, 0, 0, 500},      // ends on the left edge
                                       {500, -1200, 0, 500, -200},   // on none
                                       {500, 1000, 0, 500, 2000},    // starts on the top edge
                                       {-900, 700, 0, 0, 700}};      // the left edge's second
    const std::vector<EarthDimLine> d = Earth_EdgeDims(square(0, 0, 1000), snpo);
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].SnpoXs, 0) << "bottom: none";
    EXPECT_EQ(d[0].SnpoYe, 0);
    EXPECT_EQ(d[2].SnpoXs, 500);
    // Touching with the start point is enough: this record leaves the top edge at (500, 1000), and
    // its far end, 2000, is still stored as the end.
    EXPECT_EQ(d[2].SnpoYe, 2000);
    // The first and fourth records both end on x = 0, so the start x, -1000 or -900, tells which
    // was taken.
    EXPECT_EQ(d[3].SnpoXs, -1000) << "the first record in list order";
    EXPECT_EQ(d[3].SnpoYs, 500);
}

TEST(EarthOutline, ClickRemovesEveryRegionContainingIt)
{
    struct Case {
        PlanPoint at;
        std::vector<QString> left;
    };
    const std::vector<LineArc> snpo = {{4500, 3500, 0, 4500, 4000}};   // ends on the third's bottom
    for (const Case& c : {Case{{500, 500}, {"2", "3"}},       // inside the first only
                          Case{{1200, 1200}, {"3"}},           // inside the two overlapping
                          Case{{9000, 9000}, {"1", "2", "3"}},  // inside none
                          Case{{4500, 4500}, {"1", "2"}}}) {
        EarthworkState s;
        s.SouHoriArea = {region("1", 0, 0, 2000), region("2", 1000, 1000, 2000), region("3", 4000, 4000, 1000, snpo)};
        // Copied before the delete, which may move or remove the element.
        const SouHoriAreaRec third = s.SouHoriArea[2];
        // Makes sure the third region really carries a dimension, or the whole-record comparison
        // below would prove less.
        ASSERT_EQ(third.edges[0].SnpoYs, 3500);
        const int removed = Earth_SouHoriArea_Delete(s, c.at);
        EXPECT_EQ(removed, int(3 - c.left.size()));
        ASSERT_EQ(s.SouHoriArea.size(), c.left.size());
        for (size_t i = 0; i < c.left.size(); ++i)
            EXPECT_EQ(s.SouHoriArea[i].Fukasa, c.left[i]);
        if (!c.left.empty() && c.left.back() == "3") {
            EXPECT_EQ(s.SouHoriArea.back(), third) << "kept whole, its edge dimensions too";
        }
    }
    EarthworkState m;
    m.MysetuArea.resize(2);
    m.MysetuArea[0].edges = square(0, 0, 1000);
    m.MysetuArea[1].edges = square(5000, 0, 1000);
    // x 5500 falls in the second square only, 5000 to 6000.
    EXPECT_EQ(Earth_MysetuArea_Delete(m, {5500, 500}), 1);
    ASSERT_EQ(m.MysetuArea.size(), 1u);
    EXPECT_EQ(m.MysetuArea[0].edges, square(0, 0, 1000));
}

WallRec wall(float x1, float y1, float x2, float y2)
{
    WallRec w;
    w.Sin = {x1, y1, 0, x2, y2};
    // The faces are offset in y whatever the wall's direction; the upright wall's case only counts
    // them.
    w.L1 = {x1, y1 - 100, 0, x2, y2 - 100};
    w.L2 = {x1, y1 + 100, 0, x2, y2 + 100};
    return w;
}

TEST(EarthOutline, WallsOfHigherFloorsNearATakenOneArePassedOver)
{
    struct Case {
        int floor;
        WallRec second;
        bool taken;
    };
    // The second wall meets one already taken at midpoint (3000, 0). On floor 2 a parallel wall
    // 149 away is dropped and one at 150 kept; the upright wall shares that midpoint but differs
    // in direction.
    for (const Case& c : {Case{1, wall(0, 0, 6000, 0), true},      // floor 1: even the same wall
                          Case{2, wall(0, 149, 6000, 149), false},  // parallel, midpoints 149 apart
                          Case{2, wall(0, 150, 6000, 150), true},
                          Case{2, wall(3000, -3000, 3000, 3000), true}}) {   // not parallel
        EarthMysetuLists m;
        std::vector<MysetuWallRec> taken;
        // Fills both lists that the second call adds to.
        ASSERT_EQ(Earth_MysetuWall_Collect(m, taken, 1, {wall(0, 0, 6000, 0)}), EarthListAdd::Added);
        Earth_MysetuWall_Collect(m, taken, c.floor, {c.second});
        EXPECT_EQ(taken.size(), c.taken ? 2u : 1u) << c.floor << " " << c.second.Sin.y1;
        EXPECT_EQ(m.MysetuKutaiLine.size(), c.taken ? 4u : 2u) << "both face lines of a taken wall";
    }
}

TEST(EarthOutline, CornersAreTheDistinctLineEnds)
{
    EarthMysetuLists m;
    // Six line ends give three corners: (1000.9, 0.5) counts as the (1000, 0) already listed, and
    // the last two ends repeat earlier ones.
    m.MysetuKutaiLine = {{0, 0, 0, 1000, 0}, {1000.9f, 0.5f, 0, 1000, 1000}, {1000, 1000, 0, 0, 0}};
    EXPECT_EQ(Earth_MysetuKutaiTen_Build(m), EarthListAdd::Added);
    EXPECT_EQ(m.MysetuKutaiTen, (std::vector<PlanPoint>{{0, 0}, {1000, 0}, {1000, 1000}}));
    EXPECT_TRUE(Earth_PointSame({0, 0}, {0.9f, -0.9f}));
    // The limit is exclusive: exactly 1 apart is a different point.
    EXPECT_FALSE(Earth_PointSame({0, 0}, {1.0f, 0}));
}

} // namespace
