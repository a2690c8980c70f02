// Stair and arch regions: the picked lines, the stair kinds, stretching, the values taken, storing.
#include "plan/area/model/area_attrs.h"
#include "area_test_helpers.h"

#include <gtest/gtest.h>
#include "support/want_texts.h"

namespace plan::area {
namespace {

class AreaAttrTest : public ::testing::Test {
protected:
    // The picks take their reach of 100 mm from the plan scale. The tests of plain values below
    // need no scale and do without the fixture.
    void SetUp() override { test::setPickScale(); }
};

AreaRec outline(std::vector<LineArc> edges)
{
    AreaRec a;
    // Stairs unless the caller changes it, as the arch test does.
    a.AreaKind = want::kAreaStairs;
    a.AreaHen = std::move(edges);
    return a;
}

// 3000 x 6000 stairwell at (1000, 1000)
AreaRec stairwell()
{
    // Each edge starts where the one before it ends and the last returns to the first point, so
    // the outline is closed.
    return outline({{1000, 1000, 0, 4000, 1000}, {4000, 1000, 0, 4000, 7000}, {4000, 7000, 0, 1000, 7000},
                    {1000, 7000, 0, 1000, 1000}});
}

TEST_F(AreaAttrTest, StraightEdgeUnderTheClick)
{
    AreaRec a = stairwell();
    // Standing first, the arc moves the straight edges one place on, so a pick that simply took
    // the first edge would return the arc.
    a.AreaHen.insert(a.AreaHen.begin(), LineArc{2500, 1000, 1500, 180, 180});   // arc over the first edge
    const auto e = Outline_PickStraight(a, 2500, 1050);
    ASSERT_TRUE(e);
    EXPECT_EQ(*e, (LineArc{1000, 1000, 0, 4000, 1000}));
    // This point is 1500 from the nearest edges, far beyond the reach of 100.
    EXPECT_FALSE(Outline_PickStraight(a, 2500, 2500)) << "inside, away from every edge";
    EXPECT_FALSE(Outline_PickStraight(a, 2500, -500)) << "on the arc only";
}

TEST_F(AreaAttrTest, StairKinds)
{
    // A line at right angles to this one makes an LTurn. A parallel one makes a UTurn only when it
    // is at most 400 off and lies beside this line: 400 passes and 401 does not, and at 200 off
    // the span 2000 to 3000 lies over 1000 to 4000, which gives Straight.
    const LineArc south{1000, 1000, 0, 4000, 1000};
    struct Case {
        const char* label;
        LineArc top;
        StairKind kind;
    } cases[] = {
        {"opposite side", {4000, 7000, 0, 1000, 7000}, StairKind::Straight},
        {"adjacent side", {4000, 1000, 0, 4000, 7000}, StairKind::LTurn},
        {"collinear beside it", {5000, 1000, 0, 8000, 1000}, StairKind::UTurn},
        {"parallel 400 apart, foot outside", {5000, 1400, 0, 8000, 1400}, StairKind::UTurn},
        {"parallel a little more than 400 apart", {5000, 1401, 0, 8000, 1401}, StairKind::Straight},
        {"parallel 200 apart, foot on it", {2000, 1200, 0, 3000, 1200}, StairKind::Straight},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stair_Classify({south, c.top}), c.kind) << c.label;
}

TEST_F(AreaAttrTest, OneEdgeSplitsAtItsMiddleWithTheClickedHalfAsEntry)
{
    const LineArc edge{1000, 1000, 0, 5000, 1000};
    // Ends that differ by 0.5 and 0.9 still count as the same edge.
    EXPECT_TRUE(StairLines_SameEdge(edge, LineArc{1000.5f, 1000, 0, 5000.9f, 1000}));
    EXPECT_FALSE(StairLines_SameEdge(edge, LineArc{5000, 1000, 0, 1000, 1000})) << "reversed is another pick";

    // The middle is x = 3000, and a click at 1500 falls in the first half. Both halves keep the
    // direction of the whole edge.
    StairLines s = StairLines_FromOneEdge(edge, 1500, 1000);
    EXPECT_EQ(s.entry, (LineArc{1000, 1000, 0, 3000, 1000}));
    EXPECT_EQ(s.top, (LineArc{3000, 1000, 0, 5000, 1000}));
    s = StairLines_FromOneEdge(edge, 4500, 1000);
    EXPECT_EQ(s.entry, (LineArc{3000, 1000, 0, 5000, 1000}));
    EXPECT_EQ(s.top, (LineArc{1000, 1000, 0, 3000, 1000}));
    // The halves are collinear and side by side, 0 apart, so a split edge comes out as a UTurn.
    EXPECT_EQ(Stair_Classify(s), StairKind::UTurn);
}

TEST_F(AreaAttrTest, StretchReachesTheNearestObstacleOnEachSide)
{
    const LineArc line{3000, 1000, 0, 5000, 1000};
    const std::vector<LineArc> obstacles = {
        {1000, 500, 0, 1000, 1500},     // far on the left
        {2000, 500, 0, 2000, 1500},     // nearest on the left
        {2000.4f, 500, 0, 2000.4f, 1500},   // the same point again
        {9000, 0, 0, 9000, 2000},       // far on the right
        {7000, 1000, 500, 0, 360},      // a circle crossing the line twice: 6500 and 7500
        {6000, 2000, 0, 6000, 3000},    // beside the line's carrier, not crossing it
    };
    // 2000.4 is nearer than 2000 but counts as the point already found, so the left end stays at
    // 2000. On the right the crossings are 6500, 7500 and 9000. The obstacle at x = 6000 starts at
    // y = 2000 and is passed by: the line is extended, obstacles are not.
    EXPECT_EQ(StairLine_Stretch(line, obstacles), (LineArc{2000, 1000, 0, 6500, 1000}));
    EXPECT_EQ(StairLine_Stretch(line, {{2000, 500, 0, 2000, 1500}}), (LineArc{2000, 1000, 0, 5000, 1000}))
        << "no crossing on the right keeps the right end";
}

TEST(StairValues, StepsRiseAndNames)
{
    struct Steps {
        double v;
        int16_t taken;   // 0 refused
    } steps[] = {{1.9, 0}, {2, 2}, {2.5, 2}, {3.5, 4}, {49, 49}, {49.4, 0}, {50, 0}};
    // The range 2 to 49 is checked before rounding, so 1.9 and 49.4 are refused although they
    // would round into it. Halves go to the even number: 2.5 gives 2, 3.5 gives 4.
    for (const Steps& c : steps) {
        const auto got = StairDanSu_Accept(c.v);
        EXPECT_EQ(got.value_or(0), c.taken) << c.v;
    }
    // Both limits are themselves allowed.
    for (double v : {150.0, 20000.0})
        EXPECT_TRUE(StairTakasa_Accept(v)) << v;
    for (double v : {149.9, 20000.1, 0.0})
        EXPECT_FALSE(StairTakasa_Accept(v)) << v;

    // The first letter need not be K, and case matters: Kd0 passes while KD0 and kD0 do not, so
    // folding the case would change which names are taken.
    for (const char* n : {"K1", "KD1", "kd2", "X9", "kD3", "Kd0"})
        EXPECT_TRUE(StairName_Accept(QString::fromUtf8(n))) << n;
    // refused by the entry, or accepted by it but left out of the area file
    for (const char* n : {"K", "K0", "KA1", "K-1", "KD", "KD0", "kd", "kD0", ""})
        EXPECT_FALSE(StairName_Accept(QString::fromUtf8(n))) << n;
}

TEST(StairValues, StoredValues)
{
    AreaRec a = stairwell();
    Stair_Store(a, {{1000, 1000, 0, 4000, 1000}, {4000, 7000, 0, 1000, 7000}}, 16, 3000, QStringLiteral("K1"));
    EXPECT_EQ(a.AreaName, QStringLiteral("K1"));
    // Height first, then 0, the step count, and the ends of the entry and top lines; their R is
    // not stored.
    const std::array<float, 11> want = {3000, 0, 16, 1000, 1000, 4000, 1000, 4000, 7000, 1000, 7000};
    EXPECT_EQ(a.values(), want);
}

TEST_F(AreaAttrTest, ArchSpanAndCrown)
{
    // 6000 wide along the bottom edge, 4000 deep
    AreaRec r = outline({{1000, 1000, 0, 7000, 1000}, {7000, 1000, 0, 7000, 5000}, {7000, 5000, 0, 1000, 5000},
                         {1000, 5000, 0, 1000, 1000}});
    r.AreaKind = want::kAreaArch;
    auto a = Arch_Pick(r, 2000, 1050);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->span, r.AreaHen[0]);
    EXPECT_NEAR(a->crownX1, 4000, 0.01);
    EXPECT_NEAR(a->crownY1, 1000, 0.01);
    EXPECT_NEAR(a->crownX2, 4000, 0.01);
    EXPECT_NEAR(a->crownY2, 5000, 0.01);
    // The smallest radius is half the span, 6000 / 2.
    EXPECT_FLOAT_EQ(a->minRadius, 3000);
    EXPECT_EQ(ArchRadius_Prompt(a->minRadius), QStringLiteral("このアーチの半径を入力。( 3000 )以上"));
    EXPECT_TRUE(ArchRadius_Accept(3000, a->minRadius));
    EXPECT_FALSE(ArchRadius_Accept(2999, a->minRadius));

    // the edge drawn the other way round: the first probe leaves the region, the second finds the top
    r.AreaHen[0] = {7000, 1000, 0, 1000, 1000};
    a = Arch_Pick(r, 2000, 1050);
    ASSERT_TRUE(a);
    EXPECT_NEAR(a->crownY2, 5000, 0.01);

    // The arch uses the same fields as the stairs: Height takes the radius, Line1 the span as
    // drawn (so it starts at 7000) and Line2 the crown line.
    Arch_Store(r, *a, 3500);
    EXPECT_EQ(r.AreaName, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(r.Height, 3500);
    EXPECT_FLOAT_EQ(r.Line1X1, 7000);
    EXPECT_NEAR(r.Line2Y2, 5000, 0.01);

    EXPECT_FALSE(Arch_Pick(r, 4000, 3000)) << "inside, no edge picked";
}

TEST(ArchValues, APromptNumberIsAlwaysTaken)
{
    // a span of 6001: the smallest radius 3000.5 is shown as 3001, which is taken
    EXPECT_EQ(ArchRadius_Prompt(3000.5f), QStringLiteral("このアーチの半径を入力。( 3001 )以上"));
    EXPECT_TRUE(ArchRadius_Accept(3001, 3000.5f));
    // 3000 is below 3000.5, so a prompt rounded down would offer a number that is then refused.
    EXPECT_FALSE(ArchRadius_Accept(3000, 3000.5f));
}

} // namespace
} // namespace plan::area
