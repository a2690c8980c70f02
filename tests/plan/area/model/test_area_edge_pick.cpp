// Regions made from edges picked one by one: which element a click picks, and the closing of the
// picked chain.
#include "plan/area/model/area_edge_pick.h"
#include "area_test_helpers.h"

#include <cmath>

namespace plan::area {
namespace {

// Checks which element a click picks from a RegionSources filled by hand, and how a chain of
// PickedEdge records is closed into an outline. The AreaEdge_Find test empties one source after
// another, so the same click must fall through to the next kind of element. The PickedEdges_Close
// tests need no sources, only the edges in picking order with the click point of each.
LineArc seg(float x1, float y1, float x2, float y2) { return {x1, y1, 0, x2, y2}; }

class EdgePickTest : public ::testing::Test {
protected:
    void SetUp() override { test::setPickScale(); }
};

TEST_F(EdgePickTest, WallsComeBeforeColumnsBoundaryLinesAndRegionEdges)
{
    std::vector<AreaRec> areas(1);
    areas[0].AreaHen = {seg(0, 1010, 8000, 1010)};
    RegionSources s;
    // Areas is a pointer into the local vector, which therefore has to outlive s.
    s.Areas = &areas;
    s.KyoSen = {seg(0, 1000, 8000, 1000)};
    s.ColumnEdges = {{seg(0, 1020, 8000, 1020)}};
    s.WallSides = {{seg(0, 2000, 8000, 2000), seg(0, 1030, 8000, 1030)}};
    // The click lies exactly on the boundary line at y = 1000, yet the wall side 30 away wins: the
    // kind of element ranks before the distance.
    EXPECT_EQ(AreaEdge_Find(s, {4000, 1000}), seg(0, 1030, 8000, 1030)) << "the second side of the wall";
    s.WallSides.clear();
    EXPECT_EQ(AreaEdge_Find(s, {4000, 1000}), seg(0, 1020, 8000, 1020)) << "then the column edge";
    s.ColumnEdges.clear();
    EXPECT_EQ(AreaEdge_Find(s, {4000, 1000}), seg(0, 1000, 8000, 1000)) << "then the boundary line";
    s.KyoSen.clear();
    EXPECT_EQ(AreaEdge_Find(s, {4000, 1000}), seg(0, 1010, 8000, 1010)) << "then the region edge";
    // Only the region edge at y = 1010 is left, 3990 from this click, which is out of reach.
    EXPECT_FALSE(AreaEdge_Find(s, {4000, 5000}));
}

TEST(PickedEdges, ChainJoinedWhereTheFirstAndTheLastMeet)
{
    // A triangle as the pick leaves it: the first edge open at its start, the last open at its end.
    const std::vector<PickedEdge> picked = {{seg(-90000, 1000, 5000, 1000), {3000, 1000}},
                                            {seg(5000, 1000, 5000, 6000), {5000, 3000}},
                                            {seg(5000, 6000, -90000, -89000), {3000, 4000}}};
    // The last edge runs along y = x + 1000 and meets y = 1000 at x = 0, so both open ends must
    // move to (0, 1000).
    const auto outline = PickedEdges_Close(picked);
    ASSERT_TRUE(outline);
    ASSERT_EQ(outline->size(), 3u);
    test::expectLineNear((*outline)[0], seg(0, 1000, 5000, 1000), "first edge starts at the corner");
    test::expectLineNear((*outline)[2], seg(5000, 6000, 0, 1000), "last edge ends there");
}

TEST(PickedEdges, ParallelFirstAndLastEdgesGiveNone)
{
    const std::vector<PickedEdge> picked = {{seg(0, 1000, 9000, 1000), {3000, 1000}},
                                            {seg(9000, 1000, 9000, 5000), {9000, 3000}},
                                            {seg(9000, 5000, 0, 5000), {3000, 5000}}};
    // The first edge lies on y = 1000 and the last on y = 5000; they never meet, so there is no
    // corner to close the chain at.
    EXPECT_FALSE(PickedEdges_Close(picked));
}

TEST(PickedEdges, LineCuttingACircleGivesTheSegmentOnTheClickedSide)
{
    // A circle of radius 1000 about (5000, 5000) cut by the line y = 5500.
    const LineArc chord = seg(-90000, 5500, 90000, 5500);
    // The line meets the circle at 30 and 150 degrees. The lower side runs from 150 to 30 through
    // 270, past the end of this 300 degree sweep, so the closing has to work on the full circle.
    const LineArc circle{5000, 5000, 1000, 0, 300};
    for (const auto& [click, above] : {std::pair{PlanPoint{5000, 6000}, true}, {PlanPoint{5000, 4000}, false}}) {
        const auto outline = PickedEdges_Close({{chord, {5000, 5500}}, {circle, click}});
        ASSERT_TRUE(outline);
        ASSERT_EQ(outline->size(), 11u) << "one chord for the line, ten for the arc";
        for (size_t k = 1; k < outline->size(); ++k) {
            const LineArc& e = (*outline)[k];
            EXPECT_EQ(e.R, 0);
            // The middle of a chord is tested because its ends may lie on the cutting line itself.
            EXPECT_EQ((e.y1 + e.y2) / 2 > 5500, above) << "the arc's chords on the clicked side";
        }
        EXPECT_NEAR((*outline)[10].x2, (*outline)[0].x1, 0.5) << "closed";
        EXPECT_NEAR((*outline)[10].y2, (*outline)[0].y1, 0.5);
    }
}

} // namespace
} // namespace plan::area
