// Walls from drafting-program lines: the pick-line list, a wall or set from a click between two
// lines, the second line of a two-line pick, and the wall of the region found by rays.
#include "plan/wall/model/wall_jw.h"
#include "shared/model/elements/face_search.h"
#include "shared/model/geom/geom_point.h"
#include "wall_test_fixture.h"

#include <cmath>

namespace plan {
namespace {

using walltest::addSquare;
using walltest::addWall;

// The four sides of a box, in the order right, top, left, bottom.
std::vector<LineArc> box(float x1, float y1, float x2, float y2)
{
    // Each side starts where the one before it ends, so the box runs round counter-clockwise from
    // its lower right corner.
    return {{x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}, {x1, y1, 0, x2, y1}};
}

// Two horizontal lines from x 10000 to 13000 (the second from 10000 to secondEnd), gap apart.
std::vector<LineArc> pair(float gap, float secondEnd = 13000)
{
    // The second line lies on the +y side of the first and runs the same way, so gap is the
    // distance between the two faces.
    return {{10000, 10000, 0, 13000, 10000}, {10000, 10000 + gap, 0, secondEnd, 10000 + gap}};
}

class WallJwTest : public ::testing::Test {
protected:
    void SetUp() override { walltest::setPlanScale(); }
    WallFloor floor;
};

TEST_F(WallJwTest, PickLinesListPlacedLinesColumnEdgesAndWallOutlinesOnce)
{
    ASSERT_TRUE(addSquare(floor, QStringLiteral("C1"), 10000, 10000));
    // Its right edge again, running the other way: a second entry.
    ASSERT_TRUE(floor.columns.add(QStringLiteral("C2"), 0, 10600, 10000,
                                  {{10300, 10300, 0, 10300, 9700}, {10300, 9700, 0, 10900, 9700}}));
    // Its bottom edge again, running the same way: no second entry.
    ASSERT_TRUE(floor.columns.add(QStringLiteral("C3"), 0, 10000, 9400, {{9700, 9700, 0, 10300, 9700}}));
    // The wall adds four lines, its two sides and its two ends, after those of the columns.
    addWall(floor, 12000, 12000, 15000, 12000, 200);
    const std::vector<LineArc> placed = {{20000, 20000, 0, 21000, 20000}, {20000, 20000, 0, 21000, 20000}};

    const std::vector<LineArc> list = PickLine_Build(floor, placed);
    // One placed line, the four edges of the first column, two of the second and four lines of the
    // wall. The third column adds none, because its only edge repeats one already listed.
    ASSERT_EQ(list.size(), 1u + 4 + 2 + 4);
    EXPECT_EQ(list[0], placed[0]) << "placed lines first, without repeats";
    EXPECT_EQ(list[2], (LineArc{10300, 9700, 0, 10300, 10300}));
    EXPECT_EQ(list[5], (LineArc{10300, 10300, 0, 10300, 9700}));
    EXPECT_FLOAT_EQ(list[7].y1, 12100) << "the wall's first side";
    // One fewer than before: the two equal placed lines had made a single entry.
    EXPECT_EQ(PickLine_Build(floor).size(), 10u) << "without placed lines";
}

TEST_F(WallJwTest, ThicknessOfTwoSides)
{
    struct Case {
        const char* what;
        LineArc a, b;
        bool round5;
        int t;
    };
    // With round5 the distance goes to the nearest multiple of 5, so 153 gives 155 and 152 gives
    // 150. Without it, it goes to the nearest whole number. For arcs the difference of the radii
    // counts, 203 here, and a line with an arc gives -1.
    const Case cases[] = {
        {"straight 153", {0, 0, 0, 1000, 0}, {0, 153, 0, 1000, 153}, false, 153},
        {"straight 153 rounded", {0, 0, 0, 1000, 0}, {0, 153, 0, 1000, 153}, true, 155},
        {"straight 152 rounded", {0, 0, 0, 1000, 0}, {0, 152, 0, 1000, 152}, true, 150},
        {"straight 204.6", {1, 1, 0, 1000, 1}, {1, 205.6f, 0, 1000, 205.6f}, false, 205},
        {"arcs 5000 and 5203", {10, 10, 5000, 80, 20}, {10, 10, 5203, 80, 20}, true, 205},
        {"a line and an arc", {0, 0, 0, 1000, 0}, {10, 10, 5000, 80, 20}, true, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JwWall_Thickness(c.a, c.b, c.round5), c.t) << c.what;
}

TEST_F(WallJwTest, ClickBetweenTwoLinesMakesTheWallAtOnce)
{
    struct Case {
        const char* what;
        std::vector<LineArc> lines;
        float clickY;
        bool sides, fits, doubtful;
        int t;
    };
    // The click is nearer to the first line, 40 against 110 in the 150 case, so that line becomes
    // the first side. A pair can be found and still not fit, as with 40 apart.
    const Case cases[] = {
        {"150 apart", pair(150), 10040, true, true, false, 150},
        {"153 apart: not rounded", pair(153), 10040, true, true, false, 153},
        {"40 apart: too thin", pair(40), 10020, true, false, false, 0},
        {"600 apart: no second side near", pair(600), 10060, false, false, false, 0},
        {"one much longer: doubtful", pair(150, 11000), 10040, true, true, true, 150},
    };
    for (const Case& c : cases) {
        const JwDirectWall d = JwWall_Direct(c.lines, 11000, c.clickY);
        EXPECT_EQ(d.sides, c.sides) << c.what;
        EXPECT_EQ(d.fits, c.fits) << c.what;
        EXPECT_EQ(d.doubtful, c.doubtful) << c.what;
        // The wall is looked at only when it fits; the refused cases have no thickness to compare.
        if (!d.fits)
            continue;
        EXPECT_EQ(d.wall.width, c.t) << c.what;
        EXPECT_FLOAT_EQ(d.wall.centre.y1, 10000 + c.t / 2.0f) << c.what;
        EXPECT_FLOAT_EQ(d.wall.side2.y1, 10000 + c.t) << c.what << ": the second side runs with the first";
        // The second side keeps its own length: in the doubtful case it still ends at 11000,
        // although the first runs to 13000.
        EXPECT_FLOAT_EQ(d.wall.side2.x2, c.doubtful ? 11000 : 13000) << c.what;
    }
}

TEST_F(WallJwTest, DoubleSetByARegionClickIsRoundedAndUsesGuideLines)
{
    const JwDoubleSet s = JwWall_DoubleSet(pair(153), 11000, 10040);
    ASSERT_TRUE(s.fits);
    // Only the width is rounded. The centre checked below stays midway between the lines as drawn,
    // 10000 + 153 / 2 = 10076.5, and not half of 155 from the first.
    EXPECT_FLOAT_EQ(s.set.width, 155);
    EXPECT_LT(s.set.side1.x1, 0) << "the face runs far beyond the line";
    EXPECT_GT(s.set.side1.x2, 100000);
    EXPECT_NEAR(s.set.centre.y1, 10076.5, 0.01);
    EXPECT_FALSE(JwWall_DoubleSet(pair(40), 11000, 10020).fits);
    EXPECT_TRUE(JwWall_DoubleSet(pair(280), 11000, 10100).fits) << "the second side may lie 300 beyond";
    // The second line is only 180 from the click but 280 from the first line, so the limit of 200
    // is measured from the first line.
    EXPECT_FALSE(JwWall_Direct(pair(280), 11000, 10100).sides) << "but only 200 for a wall at once";
}

TEST_F(WallJwTest, SecondLineOfATwoLinePick)
{
    LineArc men1;
    // The first pick is already turned into a guide element, which is the form JwWall_SecondPick
    // takes for its first face.
    qrt95::Guide_Element_Make(11000, 10000, LineArc{10000, 10000, 0, 13000, 10000}, men1);
    struct Case {
        const char* what;
        LineArc picked;
        bool pending;
        bool made, same;
        float atu;
    };
    // The width is rounded to 5 here as well, but there is no refusal for thin walls: 40 is made,
    // unlike for a click between two lines. Picking the first line again counts only while a set
    // is pending, and then gives a width of 0.
    const Case cases[] = {
        {"153 apart", {10000, 10153, 0, 13000, 10153}, false, true, false, 155},
        {"40 apart", {10000, 10040, 0, 13000, 10040}, false, true, false, 40},
        {"600 apart", {13000, 10600, 0, 10000, 10600}, false, true, false, 600},
        {"1200 apart: too thick", {10000, 11200, 0, 13000, 11200}, false, false, false, 0},
        {"2500 apart: too far", {10000, 12500, 0, 13000, 12500}, false, false, false, 0},
        {"across", {11500, 9000, 0, 11500, 12000}, false, false, false, 0},
        {"the same line, no set pending", {10000, 10000, 0, 13000, 10000}, false, false, false, 0},
        {"the same line, a set pending", {10000, 10000, 0, 13000, 10000}, true, true, true, 0},
    };
    for (const Case& c : cases) {
        const JwSecondPick r = JwWall_SecondPick(men1, c.picked, 11000, c.picked.y1, c.pending);
        EXPECT_EQ(r.made, c.made) << c.what;
        EXPECT_EQ(r.sameLine, c.same) << c.what;
        // Refused picks have no set to compare.
        if (!r.made)
            continue;
        EXPECT_FLOAT_EQ(r.set.width, c.atu) << c.what;
        EXPECT_LT(r.set.side2.x1, r.set.side2.x2) << c.what << ": the second face runs with the first";
    }

    LineArc arc1;
    qrt95::Guide_Element_Make(10000, 15000, LineArc{10000, 10000, 5000, 80, 20}, arc1);
    const JwSecondPick arcs = JwWall_SecondPick(arc1, LineArc{10000, 10000, 5203, 80, 20}, 10000, 15203, false);
    ASSERT_TRUE(arcs.made);
    EXPECT_FLOAT_EQ(arcs.set.width, 205);
    // The mean of the radii 5000 and 5203. As with straight lines, the width is rounded and the
    // centre is not.
    EXPECT_FLOAT_EQ(arcs.set.centre.R, 5101.5f);
    // Radii only 0.5 apart count as one. A set is pending here, yet nothing is made, unlike for
    // the same straight line picked twice.
    EXPECT_FALSE(JwWall_SecondPick(arc1, LineArc{10000, 10000, 5000.5f, 80, 20}, 10000, 15000, true).made)
        << "arcs of one radius";
}

TEST_F(WallJwTest, RegionPickTakesTheLongSidesOfTheRegion)
{
    struct Case {
        const char* what;
        std::vector<LineArc> lines;
        float x, y;
        JwRegion result;
        int t;
        LineArc centre;
    };
    // A centre left empty is not compared. A refusal may still report the thickness it measured,
    // as the region 40 wide does.
    const Case cases[] = {
        {"lying 3000 by 200", box(10000, 10000, 13000, 10200), 11000, 10100, JwRegion::Made, 200,
         {13000, 10100, 0, 10000, 10100}},
        {"standing 200 by 3000", box(10000, 10000, 10200, 13000), 10100, 11000, JwRegion::Made, 200,
         {10100, 10000, 0, 10100, 13000}},
        {"204.6 apart", box(10000, 10000, 13000, 10204.6f), 11000, 10100, JwRegion::Made, 205, {}},
        {"square 1000: no short end", box(10000, 10000, 11000, 11000), 10500, 10500, JwRegion::Overlap, 0, {}},
        {"40 wide", box(10000, 10000, 13000, 10040), 11000, 10020, JwRegion::BadThickness, 40, {}},
        {"nothing to the right", {{9000, 9000, 0, 9000, 12000}}, 10000, 10000, JwRegion::NoRegion, 0, {}},
        {"two lines only", {box(10000, 10000, 13000, 10200)[0], box(10000, 10000, 13000, 10200)[1]}, 11000, 10100,
         JwRegion::NoRegion, 0, {}},
    };
    for (const Case& c : cases) {
        // A new floor for each case, so that a wall made by one region cannot make the next an
        // overlap.
        WallFloor f;
        const JwRegionOutcome r = JwWall_RegionPick(f, c.lines, c.x, c.y);
        EXPECT_EQ(r.result, c.result) << c.what;
        EXPECT_EQ(r.thickness, c.t) << c.what;
        EXPECT_EQ(f.wallSu(), c.result == JwRegion::Made ? 1 : 0) << c.what;
        if (c.centre.x1 != 0 && f.wallSu() == 1) {
            const LineArc& s = f.wall(1).Sin;
            // Smaller and larger ends are compared, so the direction in which the found centre
            // line runs does not matter.
            EXPECT_NEAR(std::min(s.x1, s.x2), std::min(c.centre.x1, c.centre.x2), 1) << c.what;
            EXPECT_NEAR(std::max(s.y1, s.y2), std::max(c.centre.y1, c.centre.y2), 1) << c.what;
            EXPECT_NEAR(std::min(s.y1, s.y2), std::min(c.centre.y1, c.centre.y2), 1) << c.what;
        }
    }
}

TEST_F(WallJwTest, RegionPickBetweenArcsRoundsTheThickness)
{
    const float c = 10000;
    // The point at radius r and angle deg on a circle about (c, c).
    auto at = [&](float r, double deg) {
        return std::pair<float, float>{float(c + r * std::cos(deg * qrt95::kDegToRad)),
                                       float(c + r * std::sin(deg * qrt95::kDegToRad))};
    };
    const auto [a1x, a1y] = at(5000, 80);
    const auto [b1x, b1y] = at(5203, 80);
    const auto [a2x, a2y] = at(5000, 100);
    const auto [b2x, b2y] = at(5203, 100);
    // The region is closed by two radial lines at 80 and 100 degrees and by two arcs that start at
    // 80 and sweep 20, so their ends meet.
    const std::vector<LineArc> lines = {{a1x, a1y, 0, b1x, b1y}, {c, c, 5203, 80, 20}, {b2x, b2y, 0, a2x, a2y},
                                        {c, c, 5000, 80, 20}};
    WallFloor f;
    // Straight above the centre, at 90 degrees, and at radius 5100, between the two arcs.
    const JwRegionOutcome r = JwWall_RegionPick(f, lines, c, c + 5100);
    EXPECT_EQ(r.result, JwRegion::Made);
    EXPECT_EQ(r.thickness, 205);
    ASSERT_EQ(f.wallSu(), 1);
    // The centre radius is the plain mean of 5000 and 5203, while the stored thickness is their
    // difference of 203 rounded to 205.
    EXPECT_NEAR(f.wall(1).Sin.R, 5101.5, 0.01);
    EXPECT_EQ(f.wall(1).WallAtu, 205);
}

TEST_F(WallJwTest, RegionPickRefusesARegionOnAStoredWallUnlessItIsTheLast)
{
    const std::vector<LineArc> lines = box(10000, 10000, 13000, 10200);
    WallFloor f;
    ASSERT_EQ(JwWall_RegionPick(f, lines, 11000, 10100).result, JwRegion::Made);
    // The wall just made is the last of the list: the same region is not refused by it.
    EXPECT_EQ(JwWall_RegionPick(f, lines, 11000, 10100).result, JwRegion::Made);
    // This wall lies far from the region. It only takes the last place in the list, so what was
    // made from the region before is no longer passed over and the same click is refused.
    addWall(f, 20000, 20000, 21000, 20000, 150);
    EXPECT_EQ(JwWall_RegionPick(f, lines, 11000, 10100).result, JwRegion::Overlap);
}

} // namespace
} // namespace plan
