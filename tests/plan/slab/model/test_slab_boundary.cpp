// The slab window's boundary-line rules: the preset lines of a bay, the snap points of the real
// lines, the element line a side click lays a temporary line along, and its parallel copy rule.
#include "plan/slab/model/slab_boundary.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/plancmd/boundary_lines.h"
#include "shared/model/state/plan_view_state.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace plan::slab {
namespace {

using qrt95::LineArc;
using qrt95::PlanPoint;

// Joins four corners into a closed ring: each side starts where the one before ended and the last
// comes back to a. A 0 as third value makes a straight line; an arc has its radius there.
std::vector<LineArc> quad(PlanPoint a, PlanPoint b, PlanPoint c, PlanPoint d)
{
    return {{a.x, a.y, 0, b.x, b.y}, {b.x, b.y, 0, c.x, c.y}, {c.x, c.y, 0, d.x, d.y}, {d.x, d.y, 0, a.x, a.y}};
}

// Compares the end points in both orders, so a line counts whichever way it runs, each coordinate
// within 0.5. The third value is not compared.
bool holds(const std::vector<LineArc>& lines, LineArc want)
{
    return std::any_of(lines.begin(), lines.end(), [&](const LineArc& e) {
        auto near = [](float a, float b) { return std::abs(a - b) < 0.5f; };
        return (near(e.x1, want.x1) && near(e.y1, want.y1) && near(e.x2, want.x2) && near(e.y2, want.y2))
            || (near(e.x1, want.x2) && near(e.y1, want.y2) && near(e.x2, want.x1) && near(e.y2, want.y1));
    });
}

TEST(PriSetLine, RectangleGivesEightLinesReachingTheSides)
{
    const auto lines = PriSetLine_Make(quad({0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}));
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 8u);
    EXPECT_TRUE(holds(*lines, {3000, 0, 0, 3000, 4000})) << "centre line";
    EXPECT_TRUE(holds(*lines, {6000, 2000, 0, 0, 2000})) << "centre line";
    EXPECT_TRUE(holds(*lines, {0, 0, 0, 6000, 4000})) << "diagonal";
    EXPECT_TRUE(holds(*lines, {6000, 0, 0, 0, 4000})) << "diagonal";
    // e = 4000 / 4: inner sides 1000 inside, lengthened by 1000 so that they reach the sides
    EXPECT_TRUE(holds(*lines, {0, 1000, 0, 6000, 1000}));
    // Side x = 5000 is 6000 - 1000. Between the inner corners it runs y 1000 to 3000; 1000 more at
    // both ends gives 0 to 4000.
    EXPECT_TRUE(holds(*lines, {5000, 0, 0, 5000, 4000}));
    EXPECT_TRUE(holds(*lines, {6000, 3000, 0, 0, 3000}));
    EXPECT_TRUE(holds(*lines, {1000, 4000, 0, 1000, 0}));
    // a square: a quarter of its side
    const auto sq = PriSetLine_Make(quad({1000, 1000}, {1000, 5000}, {5000, 5000}, {5000, 1000}));
    ASSERT_TRUE(sq);
    // The quarter is 4000 / 4 = 1000, so the inner side lies at y = 1000 + 1000. This ring turns
    // the other way from the first bay, and the result must not depend on that.
    EXPECT_TRUE(holds(*sq, {1000, 2000, 0, 5000, 2000}));
}

TEST(PriSetLine, OtherBaysAddNothing)
{
    struct Case {
        const char* what;
        std::vector<LineArc> bay;
        bool made;
    } cases[] = {
        {"parallelogram", quad({0, 0}, {6000, 0}, {7000, 4000}, {1000, 4000}), false},
        {"three sides", {{0, 0, 0, 6000, 0}, {6000, 0, 0, 0, 4000}, {0, 4000, 0, 0, 0}}, false},
        {"five sides", {{0, 0, 0, 6000, 0}, {6000, 0, 0, 6000, 4000}, {6000, 4000, 0, 3000, 5000},
                        {3000, 5000, 0, 0, 4000}, {0, 4000, 0, 0, 0}}, false},
        {"diagonals 0.6 apart", quad({0, 0}, {6000, 0}, {6000, 4000}, {0.6f, 4000}), true},
        {"diagonals over 1 apart", quad({0, 0}, {6000, 0}, {6000, 4000}, {2, 4000}), false},
    };
    // The last two rows bracket the tolerance on equal diagonals: a corner moved by 0.6 shortens
    // one of them by about 0.5 and the bay still passes, moved by 2 by about 1.7 and it does not.
    for (const Case& c : cases)
        EXPECT_EQ(PriSetLine_Make(c.bay).has_value(), c.made) << c.what;
    std::vector<LineArc> arc = quad({0, 0}, {6000, 0}, {6000, 4000}, {0, 4000});
    // A half circle round (6000, 2000) from 270 degrees through 180 keeps the ends (6000, 0) and
    // (6000, 4000). The ring stays closed with four sides, so the arc itself is what rules the bay
    // out.
    arc[1] = {6000, 2000, 2000, 270, 180};
    EXPECT_FALSE(PriSetLine_Make(arc)) << "an arc side";
}

TEST(KariTen, EndsCrossingsAndTheSameRule)
{
    SlabScene none;
    // two lines crossing at (0, 1500): no snap point there, their ends are listed
    const std::vector<LineArc> onAxis{{-1000, 1500, 0, 1000, 1500}, {0, 0, 0, 0, 3000}};
    const std::vector<PlanPoint> m = KariTen_Make(onAxis, none);
    // Ends on x = 0 are listed although the crossing there is not. The comparison also fixes the
    // order: line by line, start before end.
    EXPECT_EQ(m, (std::vector<PlanPoint>{{-1000, 1500}, {1000, 1500}, {0, 0}, {0, 3000}}));

    struct Case {
        float dx, dy;
        size_t crossings;
    } cases[] = {{0.6f, 0.9f, 1}, {1.0f, 0, 2}, {0, 1.0f, 2}};
    // Points merge when both x and y differ by less than 1. The offset (0.6, 0.9) is about 1.08
    // away in a straight line and still merges, while 1.0 on one axis makes a second point.
    for (const Case& c : cases) {
        // two pairs of lines crossing at (5000, 5000) and at (5000 + dx, 5000 + dy)
        const std::vector<LineArc> kari{{4000, 5000, 0, 6000, 5000},
                                        {5000, 4000, 0, 5000, 6000},
                                        {4000 + c.dx, 5000 + c.dy, 0, 6000 + c.dx, 5000 + c.dy},
                                        {5000 + c.dx, 4000 + c.dy, 0, 5000 + c.dx, 6000 + c.dy}};
        const std::vector<PlanPoint> got = KariTen_Make(kari, none);
        // The lines' ends lie about 1000 from the crossing, so this window of 2 counts crossings
        // only.
        const size_t near = size_t(std::count_if(got.begin(), got.end(), [](const PlanPoint& p) {
            return std::abs(p.x - 5000) < 2 && std::abs(p.y - 5000) < 2;
        }));
        EXPECT_EQ(near, c.crossings) << c.dx << "," << c.dy;
    }

    // crossings with a beam face and a wall side come after the temporary lines' own
    SlabScene s;
    s.beams.push_back({0, 400, "G1", {}, {0, 2000, 0, 9000, 2000}, {0, 2400, 0, 9000, 2400}, {}, {}});
    const std::vector<PlanPoint> withBeam = KariTen_Make({{5000, 1000, 0, 5000, 3000}}, s);
    EXPECT_EQ(withBeam, (std::vector<PlanPoint>{{5000, 1000}, {5000, 3000}, {5000, 2000}, {5000, 2400}}));
}

class ElementLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The view and the tolerance source are set through free functions and not held in s, so
        // each test starts by giving them the same values.
        qrt95::planView().ZuScale = 100;
        qrt95::planView().ViewRitu = 1;
        qrt95::setPlanToleranceSource([] { return qrt95::PlanTolerance{100, 1, true}; });
        s.beams.push_back({0, 400, "G1", {}, {1000, 2000, 0, 9000, 2000}, {1000, 2400, 0, 9000, 2400}, {}, {}});
        qrt95::WallRec wall;
        wall.L1 = {2000, 5000, 0, 2000, 9000};
        wall.L2 = {2200, 5000, 0, 2200, 9000};
        s.walls.push_back(wall);
    }
    SlabScene s;
};

TEST_F(ElementLineTest, BeamEndsCountWallEndsDoNot)
{
    const auto end = Get_Wall_Kyokai_Line_On_SijiTen(s, 1000, 2200);
    ASSERT_TRUE(end) << "a beam's end line";
    EXPECT_EQ(*end, (LineArc{1000, 2000, 0, 1000, 2400}));
    EXPECT_FALSE(Get_Wall_Kyokai_Line_On_SijiTen(s, 2100, 5000)) << "a wall's end line";
    EXPECT_TRUE(Get_Wall_Kyokai_Line_On_SijiTen(s, 2000, 7000)) << "a wall side";
    EXPECT_FALSE(Get_Wall_Kyokai_Line_On_SijiTen(s, 5000, 5000));

    // along a face only when it is parallel to the grid line
    const LineArc gridX{0, 0, 0, 10000, 0}, gridY{0, 0, 0, 0, 10000};
    EXPECT_TRUE(KariLine_Along(s, 5000, 2400, gridX));
    EXPECT_FALSE(KariLine_Along(s, 5000, 2400, gridY));
    const LineArc held = KariSen_Extend(*KariLine_Along(s, 5000, 2400, gridX));
    EXPECT_NEAR(held.x1, 1000 - 100000, 1);
    EXPECT_NEAR(held.x2, 9000 + 100000, 1);
}

TEST_F(ElementLineTest, SidePickOffersFaceBOnlyOfBeamsThatEndVoids)
{
    struct Case {
        const char* name;
        bool faceB;
    } cases[] = {{"VG1", false}, {"GV1", false}, {"G1V", true}, {"G1", true}};
    for (const Case& c : cases) {
        // Face B, at y 2400, is held back when V is the first or second letter; a V in third place
        // or none leaves it open. The renaming stays in this test, as googletest builds a new
        // fixture for each.
        s.beams[0].BemName = QString::fromUtf8(c.name);
        EXPECT_EQ(SlabSide_Find(s, false, 5000, 2400).has_value(), c.faceB) << c.name;
        EXPECT_TRUE(SlabSide_Find(s, false, 5000, 2000)) << c.name << ": face A always";
    }
    EXPECT_FALSE(SlabSide_Find(s, false, 2000, 7000)) << "walls only under the wall sources";
    EXPECT_TRUE(SlabSide_Find(s, true, 2000, 7000));
}

TEST(BoundaryCopy, ParallelCopyOntoALineTheOtherWay)
{
    const std::vector<char> marks{1, 0};
    // the copy of line 0 by 6000 lies on line 1 running the other way
    const std::vector<LineArc> start{{1000, 0, 0, 1000, 5000}, {7000, 5000, 0, 7000, 0}};
    // The call appends to the list it is given, so both runs need their own copy of the start.
    std::vector<LineArc> slab = start, area = start;
    EXPECT_EQ(qrt95::KyoSen_MoveAppend(slab, marks, {0, 0}, {6000, 0}, false, 1024), qrt95::BoundaryCopyResult::Copied);
    EXPECT_EQ(slab.size(), 3u) << "not an overlap in the slab window";
    EXPECT_EQ(qrt95::KyoSen_MoveAppend(area, marks, {0, 0}, {6000, 0}, true, 1024), qrt95::BoundaryCopyResult::Overlap);
    EXPECT_EQ(area, start);
}

} // namespace
} // namespace plan::slab
