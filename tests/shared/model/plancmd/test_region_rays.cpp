// Rays from a click finding the region around it.
#include "shared/model/plancmd/region_rays.h"

#include <gtest/gtest.h>

namespace qrt95 {
namespace {

TEST(RegionRays, FourRaysMeetRightTopLeftAndBottomInTurn)
{
    const std::vector<LineArc> lines = {{10000, 10000, 0, 13000, 10000},    // bottom
                                        {10000, 10200, 0, 10000, 10000},    // left
                                        {13000, 10200, 0, 10000, 10200},    // top
                                        {13000, 10000, 0, 13000, 10200}};   // right
    const RegionRays r = RegionRays_Cast(lines, 11000, 10100);
    EXPECT_FALSE(r.missed);
    ASSERT_EQ(r.found.size(), 4u);
    EXPECT_EQ(r.found[0], lines[3]);
    EXPECT_EQ(r.found[1], lines[2]);
    EXPECT_EQ(r.found[2], lines[1]);
    EXPECT_EQ(r.found[3], lines[0]);
    ASSERT_EQ(r.rays.size(), 4u);
    EXPECT_FLOAT_EQ(r.rays[0].to.x, 11000 + kRegionRayLength);
    EXPECT_GT(r.rays[1].to.y, 10000 + kRegionRayLength) << "the second ray runs up along the right side";
    ASSERT_EQ(r.rays[0].hits.size(), 1u);
    EXPECT_FLOAT_EQ(r.rays[0].hits[0].x, 13000);
}

TEST(RegionRays, OfEquallyNearCrossingsTheEarlierLineInTheListWins)
{
    const std::vector<LineArc> lines = {{13000, 9500, 0, 13000, 10500}, {13000, 9000, 0, 13000, 11000}};
    const RegionRays r = RegionRays_Cast(lines, 11000, 10000);
    ASSERT_FALSE(r.found.empty());
    EXPECT_EQ(r.found[0], lines[0]);
    EXPECT_EQ(r.rays[0].hits.size(), 2u);
}

TEST(RegionRays, ARayMeetingNothingOrOnlyALineFoundStopsTheSearch)
{
    // One line to the right: the second ray runs along it and meets nothing.
    RegionRays r = RegionRays_Cast({{12000, 9000, 0, 12000, 11000}}, 11000, 10000);
    EXPECT_TRUE(r.missed);
    EXPECT_EQ(r.found.size(), 1u);
    EXPECT_EQ(r.rays.size(), 2u);

    // Nothing at all.
    r = RegionRays_Cast({}, 11000, 10000);
    EXPECT_TRUE(r.missed);
    EXPECT_TRUE(r.found.empty());

    // A circle round the click: the second ray meets the circle again, which adds nothing, and
    // no further ray is cast.
    r = RegionRays_Cast({{11000, 10000, 500, 0, 360}}, 11100, 10000);
    EXPECT_FALSE(r.missed);
    EXPECT_EQ(r.found.size(), 1u);
    EXPECT_EQ(r.rays.size(), 2u);
}

} // namespace
} // namespace qrt95
