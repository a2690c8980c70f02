// The marks of the boundary-line commands: crossings of the temporary lines with the floor, and the
// end points of the floor's elements.
#include "plan/area/model/area_marks.h"
#include "area_test_helpers.h"

namespace plan::area {
namespace {

// Checks the two lists of marks drawn from a RegionSources: the crossings of the temporary lines
// with the floor's elements, and the end points of those elements. Both functions go through the
// sources in a fixed order and leave out a point that is too near one already kept, so the tests
// compare whole lists, order included. The sources are filled by hand, and the temporary lines are
// passed beside them.
LineArc seg(float x1, float y1, float x2, float y2) { return {x1, y1, 0, x2, y2}; }

TEST(CrossMarks, CrossingsWithEveryKindOfElementOnce)
{
    std::vector<AreaRec> areas(1);
    areas[0].AreaHen = {seg(1000, 1000, 5000, 1000), seg(5000, 1000, 5000, 5000)};
    RegionSources s;
    s.Areas = &areas;
    s.KyoSen = {seg(1000, 3000, 9000, 3000)};
    s.WallSides = {{seg(1000, 6000, 9000, 6000), seg(1000, 6200, 9000, 6200)}};
    s.ColumnEdges = {{seg(2500, 7000, 3500, 7000)}};
    // A vertical and a horizontal temporary line crossing each other.
    const std::vector<LineArc> kari = {seg(3000, 0, 3000, 9000), seg(0, 4000, 9000, 4000)};
    // The order is region edges, boundary lines, the temporary lines among themselves, wall sides,
    // column edges. The two temporary lines cross at (3000, 4000), and that point is listed once
    // although it lies on both.
    const std::vector<PlanPoint> want = {{3000, 1000}, {5000, 4000}, {3000, 3000}, {3000, 4000},
                                         {3000, 6000}, {3000, 6200}, {3000, 7000}};
    EXPECT_EQ(KariSen_CrossMarks(s, kari), want);
}

TEST(CrossMarks, PointsThatGiveNoMark)
{
    // The case with two boundary lines crosses at y = 1000 and y = 1000.5, so its second point
    // falls to the first.
    struct Case {
        const char* what;
        std::vector<LineArc> boundary;
        std::vector<LineArc> kari;
        size_t marks;
    } cases[] = {
        {"a crossing on the y axis", {seg(-1000, 2000, 1000, 2000)}, {seg(0, 0, 0, 5000)}, 0},
        {"parallel lines", {seg(0, 1000, 5000, 1000)}, {seg(0, 2000, 5000, 2000)}, 0},
        {"a crossing off the end of the boundary line", {seg(0, 1000, 2000, 1000)}, {seg(3000, 0, 3000, 5000)}, 0},
        {"two crossings less than 1 apart", {seg(1000, 1000, 5000, 1000), seg(1000, 1000.5f, 5000, 1000.5f)},
         {seg(3000, 0, 3000, 5000)}, 1},
        {"concentric arcs", {LineArc{3000, 3000, 1000, 0, 360}}, {LineArc{3000, 3000, 1500, 0, 360}}, 0},
        {"no temporary line", {seg(0, 1000, 5000, 1000)}, {}, 0},
    };
    for (const Case& c : cases) {
        // Areas is not set, so the crossings have to cope with sources that have no region list.
        RegionSources s;
        s.KyoSen = c.boundary;
        EXPECT_EQ(KariSen_CrossMarks(s, c.kari).size(), c.marks) << c.what;
    }
}

TEST(EndMarks, EndsCloserThan25AreOneMark)
{
    RegionSources s;
    s.KyoSen = {seg(1000, 1000, 3000, 1000), seg(1020, 1010, 1000, 4000)};
    s.ColumnEdges = {{seg(3024, 1024, 5000, 1000)}};
    // Nearness is tested in x and y separately: (3024, 1024) is about 34 from (3000, 1000) in a
    // straight line, but only 24 in each direction, so it is dropped. (1020, 1010) falls to (1000,
    // 1000) likewise.
    const std::vector<PlanPoint> want = {{1000, 1000}, {3000, 1000}, {1000, 4000}, {5000, 1000}};
    EXPECT_EQ(TanTen_Marks(s), want) << "the first of near ends is kept";
}

TEST(EndMarks, ArcEndsAtTheirAngles)
{
    RegionSources s;
    s.KyoSen = {LineArc{5000, 5000, 1000, 0, 90}};
    const std::vector<PlanPoint> m = TanTen_Marks(s);
    // The count is asserted first because both marks are indexed below.
    ASSERT_EQ(m.size(), 2u);
    // The ends come from centre, radius and angles: 0 degrees gives (6000, 5000), and the sweep of
    // 90 ends at (5000, 6000).
    EXPECT_NEAR(m[0].x, 6000, 0.1);
    EXPECT_NEAR(m[0].y, 5000, 0.1);
    EXPECT_NEAR(m[1].x, 5000, 0.1);
    EXPECT_NEAR(m[1].y, 6000, 0.1);
}

} // namespace
} // namespace plan::area
