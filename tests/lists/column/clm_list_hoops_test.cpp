#include "lists/column/clm_list_hoops.h"
#include "shared/model/state/plan_view_state.h"

#include <gtest/gtest.h>

using namespace lists;
using qrt95::LineArc;

namespace {

std::vector<LineArc> rect(float x0, float y0, float x1, float y1)
{
    return {LineArc{x0, y0, 0, x1, y0}, LineArc{x1, y0, 0, x1, y1}, LineArc{x1, y1, 0, x0, y1},
            LineArc{x0, y1, 0, x0, y0}};
}

void expectLine(const LineArc& e, float x1, float y1, float x2, float y2)
{
    EXPECT_NEAR(e.x1, x1, 0.01);
    EXPECT_NEAR(e.y1, y1, 0.01);
    EXPECT_NEAR(e.x2, x2, 0.01);
    EXPECT_NEAR(e.y2, y2, 0.01);
}

} // namespace

TEST(WcHoopShapes, TextsSuffixesAndLabels)
{
    EXPECT_EQ(WcHoopShape_Text(WcHoopChoice::Seven), "７形ﾌｰﾌﾟ");
    EXPECT_EQ(WcHoopShape_Text(WcHoopShape_Fallback(WcHoopChoice::NormalAnchor)), "普通ﾌｰﾌﾟ");
    EXPECT_EQ(WcHoopAnchor_Refusal(WcHoopChoice::SingleAnchor),
              "ここでは「単線ﾌｰﾌﾟｱﾝｶｰ」はできません。「単線ﾌｰﾌﾟ」にします。");

    struct Case {
        float s1x, s1y, s2x, s2y, e1x, e1y, e2x, e2y;
        const char* suffix;
    } cases[] = {
        {100, 0, 0, 300, 0, 0, 0, 0, "*S"},
        {0, 0, 0, 0, -100, 0, 0, 300, "*E"},
        {100, 0, 0, 300, -100, 0, 0, -300, "*SE"},
        {0, 0, 0, 300, 0, 0, 0, 0, "*S"},   // one vector of an end is enough
        {0, 0, 0, 0, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WcHoopAnchor_Suffix(c.s1x, c.s1y, c.s2x, c.s2y, c.e1x, c.e1y, c.e2x, c.e2y),
                  QString::fromUtf8(c.suffix));

    EXPECT_EQ(WcHoopShape_Label("単線ﾌｰﾌﾟｱﾝｶｰ*S"), "単線ﾌｰﾌﾟｱﾝｶｰ");
    EXPECT_EQ(WcHoopShape_Label("普通ﾌｰﾌﾟ"), "普通ﾌｰﾌﾟ");
}

TEST(WcHoopShapes, OutlineIsThePartThirtyInside)
{
    const std::vector<LineArc> o = WcHoop_Outline(rect(0, 0, 1000, 200));
    ASSERT_EQ(o.size(), 4u);
    expectLine(o[0], 30, 30, 970, 30);
    expectLine(o[1], 970, 30, 970, 170);
    expectLine(o[2], 970, 170, 30, 170);
    expectLine(o[3], 30, 170, 30, 30);
}

TEST(WcHoopShapes, ExcludedSidesByLengthAndParallels)
{
    // long sides 1 and 3: the short ends 2 and 4 are excluded
    EXPECT_EQ(WcHoop_ExcludedSides(WcHoop_Outline(rect(0, 0, 1000, 200)), {0, 0}), std::make_pair(2, 4));
    // long sides 2 and 4
    EXPECT_EQ(WcHoop_ExcludedSides(WcHoop_Outline(rect(0, 0, 200, 1000)), {0, 0}), std::make_pair(3, 1));
    // a square keeps the previous segment's pair, none for the first one
    const auto square = WcHoop_Outline(rect(0, 0, 500, 500));
    EXPECT_EQ(WcHoop_ExcludedSides(square, {2, 4}), std::make_pair(2, 4));
    EXPECT_EQ(WcHoop_ExcludedSides(square, {0, 0}), std::make_pair(0, 0));
    // sides 1 and 3 not parallel
    const std::vector<LineArc> trapezoid = {LineArc{0, 0, 0, 1000, 0}, LineArc{1000, 0, 0, 800, 300},
                                            LineArc{800, 300, 0, 200, 400}, LineArc{200, 400, 0, 0, 0}};
    EXPECT_EQ(WcHoop_ExcludedSides(trapezoid, {0, 0}), std::make_pair(2, 4));
    const std::vector<LineArc> kite = {LineArc{0, 0, 0, 1000, 0}, LineArc{1000, 0, 0, 1000, 300},
                                       LineArc{1000, 300, 0, 0, 400}, LineArc{0, 400, 0, 0, 0}};
    EXPECT_EQ(WcHoop_ExcludedSides(kite, {0, 0}), std::make_pair(1, 3));
}

TEST(WcHoopShapes, PickingASegmentBySideAndFoot)
{
    // an L of two parts; segment 2 overlaps segment 1 at the corner
    const auto parts = [](int s) { return s == 1 ? rect(0, 0, 1000, 200) : rect(0, 0, 200, 1000); };
    auto pick = WcHoop_PickAt(500, 60, 2, parts);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->seg, 1);
    expectLine(pick->side, 30, 30, 970, 30);
    EXPECT_NEAR(pick->fx, 500, 0.01);
    EXPECT_NEAR(pick->fy, 30, 0.01);

    // inside both outlines: the lower-numbered segment
    pick = WcHoop_PickAt(100, 100, 2, parts);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->seg, 1);

    pick = WcHoop_PickAt(150, 600, 2, parts);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->seg, 2);
    expectLine(pick->side, 170, 30, 170, 970);

    // equally near to sides 1 and 2 of a square: side 1
    pick = WcHoop_PickAt(400, 100, 1, [](int) { return rect(0, 0, 500, 500); });
    ASSERT_TRUE(pick);
    expectLine(pick->side, 30, 30, 470, 30);

    EXPECT_FALSE(WcHoop_PickAt(1500, 100, 2, parts));
}

TEST(WcHoopShapes, PickingAgainFromStoredPoints)
{
    qrt95::planView().ZuScale = 100;   // the pick tolerance follows the drawing scale
    const auto parts = [](int s) { return s == 1 ? rect(0, 0, 1000, 200) : rect(1000, 0, 1200, 1000); };
    // anchor on the long bottom side of segment 1
    auto pick = WcHoop_PickStored(500, 30, 500, -400, 2, parts);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->seg, 1);
    expectLine(pick->side, 30, 30, 970, 30);

    // an anchor off the outline reaches it along the line to the label point
    pick = WcHoop_PickStored(1100, 500, 1600, 500, 2, parts);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->seg, 2);
    EXPECT_NEAR(pick->fx, 1170, 0.01);
    EXPECT_NEAR(pick->fy, 500, 0.01);

    // never stored: the search starts from the origin and finds nothing
    EXPECT_FALSE(WcHoop_PickStored(0, 0, 0, 0, 2, parts));
}

TEST(WcHoopShapes, MiddleLineRunsThroughThePart)
{
    const LineArc mid = WcHoop_MiddleLine(rect(0, 0, 1000, 200), LineArc{30, 30, 0, 970, 30});
    expectLine(mid, 30, 100, 970, 100);
}

TEST(WcHoopShapes, DiameterCellAfterTheLastShape)
{
    ClmListMark m;
    m.WcHP.resize(3);
    m.hp(1).WcHPkei = "13";
    EXPECT_EQ(WcHoop_DiameterCellToOpen(m), 2);
    m.hp(2).WcHPkei = "0";
    m.hp(3).WcHPkei = "";
    // the first that reads 0 holds "0": nothing opens
    EXPECT_EQ(WcHoop_DiameterCellToOpen(m), 0);
    m.hp(2).WcHPkei = m.hp(3).WcHPkei = "10";
    EXPECT_EQ(WcHoop_DiameterCellToOpen(m), 0);
}
