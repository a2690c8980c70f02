// The boxes the builder uses to pass over far columns and walls: never far for values that are
// not finite, arcs by their whole circle, and never so tight that a joint code is lost.
#include "wall_test_fixture.h"

#include "plan/wall/model/wall_index.h"

#include <cmath>
#include <limits>

namespace plan {
namespace {

using namespace walltest;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct NearCase {
    const char* name;
    LineArc element;
    float x, y;
    bool near;
};

void PrintTo(const NearCase& c, std::ostream* os) { *os << c.name; }

class WallBoxNear : public ::testing::TestWithParam<NearCase> {};

TEST_P(WallBoxNear, PointAgainstTheElementBox)
{
    const NearCase& c = GetParam();
    EXPECT_EQ(WallBox::of(c.element).near(c.x, c.y, 50), c.near);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WallBoxNear,
    ::testing::Values(NearCase{"on a line", {0, 0, 0, 1000, 0}, 500, 0, true},
                      NearCase{"line drawn backwards", {1000, 500, 0, 0, 0}, 200, 300, true},
                      NearCase{"just within the margin", {0, 0, 0, 1000, 0}, 1049, 49, true},
                      NearCase{"beyond the margin", {0, 0, 0, 1000, 0}, 1051, 0, false},
                      NearCase{"arc: the far side of its circle", {0, 0, 500, 0, 90}, -520, -520, true},
                      NearCase{"arc: beyond its circle", {0, 0, 500, 0, 90}, 0, -600, false},
                      NearCase{"negative radius: its circle", {0, 0, -500, 0, 0}, 0, -520, true},
                      NearCase{"point not a number", {0, 0, 0, 1000, 0}, kNaN, 0, true},
                      NearCase{"element not a number", {kNaN, 0, 0, 1000, 0}, 90000, 90000, true},
                      NearCase{"endless element", {0, 0, 0, std::numeric_limits<float>::infinity(), 0}, -90000,
                               90000, true}));

TEST(WallBox, BoxesMeetWithinTheMargin)
{
    const WallBox a = WallBox::of({0, 0, 0, 1000, 1000});
    EXPECT_TRUE(a.near(WallBox::of({1040, 1040, 0, 3000, 3000}), 50));
    EXPECT_FALSE(a.near(WallBox::of({1060, 0, 0, 3000, 0}), 50));
    EXPECT_TRUE(a.near(WallBox::everything(), 50));
    EXPECT_FALSE(a.near(WallBox(), 50));
}

// The side lines' start ends 19.5 mm off the corners of the column they leave: the corner
// codes still find it, far outside its box.
TEST(WallFloorIndex, CornerCodesJustOffTheColumn)
{
    setPlanScale();
    WallFloor f;
    addSquare(f, "C1", 30000, 30000);
    addSquare(f, "C1", 10000, 10000);
    ASSERT_TRUE(Wall_Add(f, 200, QString(), {10319.5f, 10000, 0, 15000, 10000},
                         {10319.5f, 10319.5f, 0, 15000, 10319.5f}, {10319.5f, 9680.5f, 0, 15000, 9680.5f}));
    EXPECT_EQ(f.wall(1).WallJointS, QStringLiteral("C1Eg*2"));
}

} // namespace
} // namespace plan
