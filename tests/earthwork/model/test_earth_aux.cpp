// Auxiliary points and lines without the window: the snap onto a point or a crossing, the lines
// parallel to a base line, and the deletion under a pick.
#include "earthwork/model/earth_aux.h"

#include <gtest/gtest.h>

namespace {

using namespace qrt95;

const PlanTolerance kPick{150, 1, true};   // picks within 150 mm at 1:150

TEST(EarthAux, SnapToPointOrCrossing)
{
    EarthworkState s;
    s.HojoSen = {{0, 0, 0, 10000, 0}, {5000, -5000, 0, 5000, 5000}};
    EXPECT_EQ(Earth_HojoKoten_Snap(s, {5050, 40}, kPick), (PlanPoint{5000, 0}));
    s.HojoTen = {{5100, 0}};
    EXPECT_EQ(Earth_HojoKoten_Snap(s, {5050, 40}, kPick), (PlanPoint{5100, 0})) << "a point before a crossing";
    s.HojoTen.clear();
    EXPECT_EQ(Earth_HojoKoten_Snap(s, {7000, 40}, kPick), std::nullopt) << "one line only";

    // The first two lines parallel: the first and the third are crossed.
    s.HojoSen = {{0, 0, 0, 10000, 0}, {0, 50, 0, 10000, 50}, {3000, -5000, 0, 3000, 5000}};
    EXPECT_EQ(Earth_HojoKoten_Snap(s, {3020, 30}, kPick), (PlanPoint{3000, 0}));
    // The first two not crossing within both: no snap, though the third would cross.
    s.HojoSen = {{0, 0, 0, 2990, 0}, {3000, 100, 0, 3000, 5000}, {3010, -5000, 0, 3010, 5000}};
    EXPECT_EQ(Earth_HojoKoten_Snap(s, {3000, 60}, kPick), std::nullopt);

    // A line and an arc crossing twice: the crossing nearer the pick.
    s.HojoSen = {{-2000, 0, 0, 2000, 0}, {0, 0, 1000, 0, 360}};
    const auto left = Earth_HojoKoten_Snap(s, {-980, 20}, kPick);
    ASSERT_TRUE(left);
    EXPECT_NEAR(left->x, -1000, 0.01);
    EXPECT_NEAR(left->y, 0, 0.01);
}

TEST(EarthAux, ParallelLines)
{
    const float scale = 150;
    // A vertical grid line, the side to its right.
    for (float d : {1200.0f, -1200.0f}) {
        const HeikoLines h = Earth_Heiko_Lines({10000, 0, 0, 10000, 20000}, {10500, 8000}, {d}, scale);
        ASSERT_EQ(h.lines.size(), 1u) << d;
        EXPECT_FLOAT_EQ(h.lines[0].x1, 11200);
        EXPECT_FLOAT_EQ(h.lines[0].x2, 11200);
        EXPECT_FLOAT_EQ(std::min(h.lines[0].y1, h.lines[0].y2), -7.5f * scale) << "across the sheet frame";
        EXPECT_FLOAT_EQ(std::max(h.lines[0].y1, h.lines[0].y2), 202.5f * scale);
        ASSERT_EQ(h.snpo.size(), 1u);
        EXPECT_EQ(h.snpo[0], (LineArc{10000, 8000, 0, 11200, 8000}));
    }
    // Distances add up.
    const HeikoLines two = Earth_Heiko_Lines({0, 0, 0, 10000, 0}, {5000, -300}, {1000, 500}, scale);
    ASSERT_EQ(two.lines.size(), 2u);
    EXPECT_FLOAT_EQ(two.lines[1].y1, -1500);
    // The side on the base line gives no direction.
    EXPECT_TRUE(Earth_Heiko_Lines({0, 0, 0, 10000, 0}, {5000, 0}, {1000}, scale).lines.empty());

    // An arc base, the side inside the circle.
    const LineArc arc{0, 0, 3000, 0, 90};
    const HeikoLines in = Earth_Heiko_Lines(arc, {1000, 1000}, {500}, scale);
    ASSERT_EQ(in.lines.size(), 1u);
    EXPECT_EQ(in.lines[0], (LineArc{0, 0, 2500, 0, 90}));
    EXPECT_TRUE(in.snpo.empty());
    EXPECT_TRUE(Earth_Heiko_Lines(arc, {1000, 1000}, {3000}, scale).lines.empty());
    EXPECT_EQ(Earth_Heiko_Lines(arc, {3000, 3000}, {500}, scale).lines.at(0).R, 3500);
}

TEST(EarthAux, DeleteAtAPointTakesItsLines)
{
    EarthworkState s;
    s.HojoTen = {{5000, 5000}, {9000, 9000}};
    s.HojoSen = {{0, 5000, 0, 10000, 5000}, {5000, 0, 0, 5000, 10000}, {0, 8000, 0, 10000, 8000}};
    PlanPoint pick{5080, 4950};
    const HojoRemoved r = Earth_HojoTenSen_Delete(s, pick, kPick);
    EXPECT_EQ(pick, (PlanPoint{5000, 5000}));
    EXPECT_EQ(r.points.size(), 1u);
    EXPECT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(s.HojoTen, (std::vector<PlanPoint>{{9000, 9000}}));
    EXPECT_EQ(s.HojoSen, (std::vector<LineArc>{{0, 8000, 0, 10000, 8000}}));
    PlanPoint nothing{2000, 2000};
    EXPECT_FALSE(Earth_HojoTenSen_Delete(s, nothing, kPick).any());
}

} // namespace
