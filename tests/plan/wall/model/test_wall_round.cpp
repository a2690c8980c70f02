// Corner rounding of two straight walls.
#include "wall_test_fixture.h"

#include "plan/wall/model/wall_round.h"

namespace plan {
namespace {

using namespace walltest;

// Tests the rounding of the corner between two straight walls: the largest radius offered, the
// checks on radius and second wall, and the rounding itself. The fixture's walls meet at (13000,
// 10000). WallEnko_Round takes wall numbers from 1, a pick point on each wall and the radius, then
// changes the floor in place by trimming both walls and appending the arc as a new wall.
class WallRoundTest : public ::testing::Test {
protected:
    WallFloor f;
    void SetUp() override
    {
        setPlanScale();
        addWall(f, 10000, 10000, 13000, 10000, 150);   // 3000 long
        addWall(f, 13000, 10000, 13000, 14000, 150);   // 4000 long, at right angles
    }
};

TEST_F(WallRoundTest, RightAngleCorner)
{
    // The shorter wall less half the thickness: 3000 - 75.
    EXPECT_EQ(WallEnko_HankeiMax(f.wall(1), f.wall(2)), QStringLiteral("2925"));
    // The picks tell which side of the crossing each wall keeps. At a right angle the arc touches
    // each wall one radius from the corner, hence 13000 - 500 and 10000 + 500.
    ASSERT_TRUE(WallEnko_Round(f, 1, 2, 11000, 10000, 13000, 12000, 500));
    ASSERT_EQ(f.wallSu(), 3);
    EXPECT_FLOAT_EQ(f.wall(1).Sin.x1, 10000);
    EXPECT_FLOAT_EQ(f.wall(1).Sin.x2, 12500);
    EXPECT_FLOAT_EQ(f.wall(1).L1.x2, 12500);
    EXPECT_FLOAT_EQ(f.wall(2).Sin.y1, 10500);
    EXPECT_FLOAT_EQ(f.wall(2).Sin.y2, 14000);
    const WallRec& a = f.wall(3);
    EXPECT_NEAR(a.Sin.x1, 12500, 0.01);
    EXPECT_NEAR(a.Sin.y1, 10500, 0.01);
    EXPECT_FLOAT_EQ(a.Sin.R, 500);
    // Only the size of the sweep is checked, so the arc may run either way.
    EXPECT_NEAR(std::fabs(a.Sin.y2), 90, 1e-3);
    EXPECT_FLOAT_EQ(a.L1.R, 575);
    EXPECT_FLOAT_EQ(a.L2.R, 425);
    EXPECT_EQ(a.WallJointS, QString());
}

TEST_F(WallRoundTest, GapAtTheCornerIsClosed)
{
    f.wall(1).Sin.x2 = 12000;
    f.wall(2).Sin.y1 = 11000;
    // The corner is where the centre lines cross when extended, so both walls are lengthened here
    // instead of cut.
    ASSERT_TRUE(WallEnko_Round(f, 1, 2, 11000, 10000, 13000, 12000, 500));
    EXPECT_FLOAT_EQ(f.wall(1).Sin.x2, 12500);
    EXPECT_FLOAT_EQ(f.wall(2).Sin.y1, 10500);
}

TEST_F(WallRoundTest, Refusals)
{
    EXPECT_FALSE(WallEnko_RadiusOk(149, QStringLiteral("2925")));
    EXPECT_FALSE(WallEnko_RadiusOk(2926, QStringLiteral("2925")));
    // Both limits, 150 and the largest radius, are themselves allowed.
    EXPECT_TRUE(WallEnko_RadiusOk(150, QStringLiteral("2925")));
    EXPECT_TRUE(WallEnko_RadiusOk(2925, QStringLiteral("2925")));
    EXPECT_FALSE(WallEnko_SecondOk(f.walls, 1, 1));
    addWall(f, 10000, 12000, 13000, 12000, 150);   // parallel to wall 1
    EXPECT_FALSE(WallEnko_SecondOk(f.walls, 1, 3));
    f.wall(2).WallAtu = 180;
    EXPECT_FALSE(WallEnko_SecondOk(f.walls, 1, 2));
    // Equal thickness again, so that the next refusal can only come from the pick.
    f.wall(2).WallAtu = 150;
    // A pick on the crossing gives no side to keep; a radius not above half the thickness no inner face.
    EXPECT_FALSE(WallEnko_Round(f, 1, 2, 13000, 10000, 13000, 12000, 500));
    f.wall(1).WallAtu = f.wall(2).WallAtu = 400;
    EXPECT_FALSE(WallEnko_Round(f, 1, 2, 11000, 10000, 13000, 12000, 200));
    // The two fixture walls and the parallel one; the refused calls added no arc.
    EXPECT_EQ(f.wallSu(), 3);
}

TEST(WallRoundText, LargestRadiusAsThePromptShowsIt)
{
    auto wallOf = [](float len, int16_t t) { return WallRec{0, t, {}, {1000, 1000, 0, 1000 + len, 1000}, {}, {}, {}, {}}; };
    EXPECT_EQ(WallEnko_HankeiMax(wallOf(2925, 150), wallOf(5000, 150)), QStringLiteral("2850"));
    // 2924.5 - 75 = 2849.5, cut to five characters, which leaves the point at the end. The next
    // case cuts 123456.7 the same way.
    EXPECT_EQ(WallEnko_HankeiMax(wallOf(2924.5f, 150), wallOf(5000, 150)), QStringLiteral("2849."));
    EXPECT_EQ(WallEnko_HankeiMax(wallOf(123531.7f, 150), wallOf(200000, 150)), QStringLiteral("12345"));
    EXPECT_EQ(WallEnko_HankeiMax(wallOf(55, 150), wallOf(5000, 150)), QStringLiteral("20"));
}

TEST(WallRoundPick, ArcWallsArePassedOver)
{
    setPlanScale();
    std::vector<WallRec> w{WallRec{0, 150, {}, {13000, 7000, 3000, 80, 20}, {}, {}, {}, {}},
                           WallRec{0, 150, {}, {10000, 10000, 0, 16000, 10000}, {}, {}, {}, {}}};
    // The pick lies on the arc, at 80 degrees from its centre, and about 46 from the straight
    // wall. The straight wall is still the one found.
    EXPECT_EQ(WallEnko_PickWall(w, 13520.9f, 9954.4f), 2);
}

} // namespace
} // namespace plan
