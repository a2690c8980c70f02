/*
 * Prints arrows, clipped lines and region outlines, and compares the recorded lines and circles
 * with geometry worked out by hand. A PrintRig captures the printer's output, and Regions supplies
 * numbered regions built from edges. Several calls can share one rig, so its recording is cleared
 * wherever a later check counts lines from zero. The zoom in planView is shared state that the
 * arrow head's size depends on.
 */
#include "test_region_support.h"

#include "shared/ui/elements/region_print.h"

#include <cmath>

using namespace qrt95;
using region_test::hasLine;
using region_test::PrintRig;
using region_test::Regions;
using vbui::Primitive;

namespace {

constexpr double kDeg = 0.01745329277777778;

struct ArrowCase {
    double tailX, tailY;
};

TEST(RegionArrowPrint, FourLinesInEveryDirection)
{
    // The tip stays at (5000, 5000) while the tail takes the four axis directions and the four
    // diagonals, so both signs of either coordinate occur.
    const std::vector<ArrowCase> cases = {{8000, 5000}, {2000, 5000}, {5000, 8000}, {5000, 2000},
                                          {7000, 7000}, {3000, 3000}, {3000, 7000}, {7000, 3000}};
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tailX << "," << c.tailY);
        PrintRig rig;
        Arrow_Print(5000, 5000, c.tailX, c.tailY, 15, 200);
        const QVector<Primitive> lines = rig.lines();
        ASSERT_EQ(lines.size(), 4);
        const double L = std::hypot(c.tailX - 5000, c.tailY - 5000);
        const double ux = (c.tailX - 5000) / L, uy = (c.tailY - 5000) / L;
        const double co = std::cos(15 * kDeg), si = std::sin(15 * kDeg);
        // The unit vector from tip to tail is turned by 15 degrees either way and made 200 long.
        // For the tail (8000, 5000) the head's corners are about (5193.2, 4948.2) and (5193.2,
        // 5051.8).
        const double p1x = 5000 + 200 * (ux * co + uy * si), p1y = 5000 + 200 * (-ux * si + uy * co);
        const double p2x = 5000 + 200 * (ux * co - uy * si), p2y = 5000 + 200 * (ux * si + uy * co);
        const double want[4][4] = {{5000, 5000, c.tailX, c.tailY}, {5000, 5000, p1x, p1y}, {5000, 5000, p2x, p2y},
                                   {p1x, p1y, p2x, p2y}};
        for (int i = 0; i < 4; ++i) {
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(lines[i].v[k], want[i][k], 0.05) << i << "/" << k;
            EXPECT_EQ(lines[i].color, kRegionBlue);
            EXPECT_EQ(lines[i].drawStyle, 0);
        }
    }
}

TEST(RegionArrowPrint, HeadShrinksWithTheZoomAndDegenerateArrowsPrintNothing)
{
    PrintRig rig;
    // Set after the rig is created, and on the shared view, so it stays in force until the next
    // assignment.
    planView().ViewRitu = 2;
    Arrow_Print(5000, 5000, 9000, 5000, 15, 200);
    ASSERT_EQ(rig.lines().size(), 4);
    // The head's back edge lies 100 (200 / 2) × cos 15° behind the tip.
    EXPECT_NEAR(rig.lines()[3].v[0], 5000 + 100 * std::cos(15 * kDeg), 0.05);

    rig.pr().clear();
    planView().ViewRitu = 0;   // an unset zoom counts as 1
    Arrow_Print(5000, 5000, 9000, 5000, 15, 200);
    ASSERT_EQ(rig.lines().size(), 4);
    EXPECT_NEAR(rig.lines()[3].v[0], 5000 + 200 * std::cos(15 * kDeg), 0.05);

    rig.pr().clear();
    // Nothing prints when tip and tail coincide, at the origin or elsewhere, as there is no
    // direction to turn the head from, nor when a coordinate is not a number.
    Arrow_Print(5000, 5000, 5000, 5000, 15, 200);
    Arrow_Print(0, 0, 0, 0, 15, 200);
    Arrow_Print(5000, std::nan(""), 9000, 5000, 15, 200);
    EXPECT_TRUE(rig.pr().primitives().isEmpty());
}

// Symbols on the plan axes and at the origin print like anywhere else.
TEST(RegionArrowPrint, ArrowsOnTheAxesPrint)
{
    // A zero coordinate is a real position here and must not be taken for an empty value. The last
    // two cases have the tip and then the tail right at the origin.
    const double cases[][4] = {{0, 5000, 9000, 5000}, {5000, 5000, 9000, 0}, {0, 0, 0, 4000}, {3000, 0, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c[0] << "," << c[1] << " " << c[2] << "," << c[3]);
        PrintRig rig;
        Arrow_Print(c[0], c[1], c[2], c[3], 15, 200);
        ASSERT_EQ(rig.lines().size(), 4);
        EXPECT_TRUE(hasLine(rig.lines(), c[0], c[1], c[2], c[3]));
    }
}

TEST(RegionOutlinePrint, RegionsFromTheOriginPrintEveryEdge)
{
    PrintRig rig;
    Regions r;
    r.rect(1, 0, 0, 4000, 3000);
    r.edge(2, {0, 2000, 1000, 0, 360});   // centred on the y axis
    Region_Outline_Print(1, r.ref(), 0);
    Region_Outline_Print(2, r.ref(), 0);
    // The four lines belong to the rectangle alone; the second region is a full circle and adds
    // one circle and no line.
    EXPECT_EQ(rig.lines().size(), 4);
    EXPECT_TRUE(hasLine(rig.lines(), 0, 0, 4000, 0));
    EXPECT_TRUE(hasLine(rig.lines(), 0, 3000, 0, 0));
    ASSERT_EQ(rig.circles().size(), 1);
    EXPECT_EQ(rig.circles()[0].v.mid(0, 3), (QVector<double>{0, 2000, 1000}));
}

TEST(RegionLinePrint, ShiftedSegmentClippedInItsStyle)
{
    PrintRig rig;
    Regions r;
    // The rectangle is region 2, matching the region number passed in the calls below.
    r.rect(2, 1000, 1000, 5000, 5000);
    // The segment y = 2000 shifted up 1000 and right 300.
    Line_InRegion_Print(1, 300, 1000, 500, 2000, 7000, 2000, 2, r.ref());
    ASSERT_EQ(rig.lines().size(), 1);
    // The shift moves the segment to run from (800, 3000) to (7300, 3000), and the region cuts it
    // to x = 1000 to 5000.
    EXPECT_TRUE(hasLine(rig.lines(), 1000, 3000, 5000, 3000));
    EXPECT_EQ(rig.lines()[0].drawStyle, 1);
    EXPECT_EQ(rig.lines()[0].color, kRegionBlue);
    EXPECT_EQ(rig.pr().DrawStyle(), 0);   // Shape_Print leaves the printer solid and black
    EXPECT_EQ(rig.pr().ForeColor(), 0);

    rig.pr().clear();
    Line_InRegion_Print(0, 0, 0, 6000, 6000, 7000, 7000, 2, r.ref());   // never reaches the region
    // This segment ends inside the region, so its crossing at x = 1000 has no partner to form a
    // piece with.
    Line_InRegion_Print(0, 0, 0, 500, 3000, 3000, 3000, 2, r.ref());   // one crossing: odd
    Line_InRegion_Print(0, 0, 0, 500, 3000, 6000, 3000, 7, r.ref());   // a region without edges
    EXPECT_TRUE(rig.pr().primitives().isEmpty());
}

TEST(RegionOutlinePrint, LinesAndArcsSkippingEmptyEdges)
{
    PrintRig rig;
    Regions r;
    r.edge(1, {1000, 1000, 0, 5000, 1000});
    // An arc edge gives centre, radius, start angle and sweep. This one is the half circle over
    // the straight edge from x = 1000 to 5000.
    r.edge(1, {3000, 1000, 2000, 0, 180});
    r.edge(1, {0, 0, 0, 0, 0});                 // an empty slot
    r.edge(1, {1000, 1000, 0, std::nanf(""), 1000});
    Region_Outline_Print(1, r.ref(), 2);
    // Of the four edges only the line and the arc print. The empty slot and the edge with a value
    // that is not a number are passed over without ending the outline.
    ASSERT_EQ(rig.lines().size(), 1);
    ASSERT_EQ(rig.circles().size(), 1);
    EXPECT_EQ(rig.lines()[0].drawStyle, 2);
    EXPECT_EQ(rig.circles()[0].v.mid(0, 3), (QVector<double>{3000, 1000, 2000}));
    region_test::expectClean(rig.pr().primitives());
}

} // namespace
