#include "test_geom_helpers.h"

#include "shared/model/elements/footing_corners.h"

#include <cmath>

using namespace qrt95;
using geomtest::Elements;

namespace {

constexpr double kDeg = 0.017453292519943295;

struct Family {
    Elements axis, side1, side2;
    TwoSidedRef sides() const
    {
        return {{side1.x1, side1.y1, side1.R, side1.x2, side1.y2}, {side2.x1, side2.y1, side2.R, side2.x2, side2.y2}};
    }
    ElementListRef axes() const { return {axis.x1, axis.y1, axis.R, axis.x2, axis.y2}; }
    void add(LineArc a, LineArc s1, LineArc s2)
    {
        axis.add(a);
        side1.add(s1);
        side2.add(s2);
    }
    // A straight footing from (ax, ay) in direction deg, length len, half width 300; side 1 on
    // the left of the axis when leftFirst.
    void straight(double ax, double ay, double deg, double len, bool leftFirst)
    {
        const double ux = std::cos(deg * kDeg), uy = std::sin(deg * kDeg);
        const double nx = -uy * 300, ny = ux * 300;
        const float bx = float(ax + ux * len), by = float(ay + uy * len);
        const LineArc left{float(ax + nx), float(ay + ny), 0, float(bx + nx), float(by + ny)};
        const LineArc right{float(ax - nx), float(ay - ny), 0, float(bx - nx), float(by - ny)};
        add({float(ax), float(ay), 0, bx, by}, leftFirst ? left : right, leftFirst ? right : left);
    }
};

struct CornerCase {
    const char* what;
    double kDirection;   // direction of footing k's axis from the joint
    bool iLeftFirst, kLeftFirst;
    QString code;
    double p1x, p1y, p2x, p2y;
};

class FootingCorners : public geomtest::GeomView {};

TEST_F(FootingCorners, StraightFootingsMeetingInAnL)
{
    // Footing i runs east from the joint (10000, 10000), footing k north; both 600 wide.
    // Side 1 on the left: i's side 1 lies north (inside the L), k's side 1 west (outside).
    const std::vector<CornerCase> cases = {
        {"both sides 1 inside", 90, true, false, "11", 10300, 10300, 9700, 9700},
        {"side 2 of k inside", 90, true, true, "12", 10300, 10300, 9700, 9700},
        {"side 2 of i inside", 90, false, false, "21", 10300, 10300, 9700, 9700},
        {"both sides 2 inside", 90, false, true, "22", 10300, 10300, 9700, 9700},
        {"collinear", 180, true, false, "", 0, 0, 0, 0},
        {"30 degrees: inner corner 1159 from the joint", 30, true, false, "11", 11119.6, 10300, 8880.4, 9700},
        {"20 degrees: inner corner beyond 2.5 widths", 20, true, false, "", 0, 0, 0, 0},
    };
    for (const CornerCase& c : cases) {
        SCOPED_TRACE(c.what);
        Family f;
        f.straight(10000, 10000, 0, 10000, c.iLeftFirst);
        f.straight(10000, 10000, c.kDirection, 6000, c.kLeftFirst);
        const StripJointCorners j = StripFooting_JointCorners(10000, 10000, 1, 2, f.sides());
        EXPECT_EQ(j.Code, c.code);
        EXPECT_NEAR(j.P1x, c.p1x, 0.2);
        EXPECT_NEAR(j.P1y, c.p1y, 0.2);
        EXPECT_NEAR(j.P2x, c.p2x, 0.2);
        EXPECT_NEAR(j.P2y, c.p2y, 0.2);
    }
}

TEST_F(FootingCorners, ArcFootingTakesTheNearerOfTwoCrossingsHoweverFar)
{
    // Footing i on an arc axis about (20000, 10000), radius 5000, from 0 over 180 degrees; only
    // 20 wide, so a lone crossing would have to lie within 50 of the joint (15000, 10000).
    Family f;
    f.add({20000, 10000, 5000, 0, 180}, {20000, 10000, 4990, 0, 180}, {20000, 10000, 5010, 0, 180});
    f.add({15000, 10000, 0, 31000, 10000}, {15000, 10300, 0, 31000, 10300}, {15000, 9700, 0, 31000, 9700});
    const StripJointCorners j = StripFooting_JointCorners(15000, 10000, 1, 2, f.sides());
    EXPECT_EQ(j.Code, "11");
    // Side 1 of i crosses side 1 of k at x = 20000 -+ 4980.97; the one 300.6 from the joint wins.
    EXPECT_NEAR(j.P1x, 15019.03, 0.2);
    EXPECT_NEAR(j.P1y, 10300, 0.01);
    EXPECT_NEAR(j.P2x, 14998.99, 0.2);
    EXPECT_NEAR(j.P2y, 9700, 0.01);
}

TEST_F(FootingCorners, BadNumbersAndCoordinatesGiveNoJoin)
{
    Family f;
    f.straight(10000, 10000, 0, 10000, true);
    f.straight(10000, 10000, 90, 6000, false);
    for (int16_t k : {int16_t(0), int16_t(3), int16_t(-1), int16_t(500)})
        EXPECT_EQ(StripFooting_JointCorners(10000, 10000, 1, k, f.sides()).Code, "") << k;
    f.side1.x1(2) = std::nanf("");
    StripJointCorners j = StripFooting_JointCorners(10000, 10000, 1, 2, f.sides());
    EXPECT_EQ(j.Code, "");
    EXPECT_EQ(j.P1x, 0);

    // Footings whose inner corner falls on the y axis: that crossing counts as none.
    Family g;
    g.straight(-300, 10000, 0, 10000, true);
    g.straight(-300, 10000, 90, 6000, false);
    j = StripFooting_JointCorners(-300, 10000, 1, 2, g.sides());
    EXPECT_EQ(j.Code, "");
    EXPECT_EQ(j.P1x, 0);
}

struct FitCase {
    const char* what;
    char moves;              // 'S' start of i's sides moves, 'E' end
    float start, sweep;      // side arcs (and axis) of footing i before
    float p1Angle, p2Angle;  // corner points on side A (radius 4700) and side B (radius 5300)
    float aStart, aSweep, bStart, bSweep;
};

TEST_F(FootingCorners, ArcSidesRunToTheirCorners)
{
    const std::vector<FitCase> cases = {
        {"clockwise, start moves", 'S', 180, -90, 176, 183, 176, -86, 183, -93},
        {"anticlockwise, start moves", 'S', 0, 90, 3, 358, 3, 87, 358, 92},
        {"anticlockwise, end moves", 'E', 0, 90, 92, 85, 0, 92, 0, 85},
        {"end moves across 0 degrees", 'E', 350, 20, 15, 5, 350, 25, 350, 15},
        {"clockwise, end moves", 'E', 90, -90, 357, 5, 90, -93, 90, -85},
        {"corner at the fixed end", 'E', 30, 60, 30, 30, 30, 0, 30, 0},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const double cx = 20000, cy = 10000;
        Family f;
        f.add({float(cx), float(cy), 5000, c.start, c.sweep}, {}, {});
        f.add({30000, 20000, 0, 36000, 20000}, {}, {});   // a straight footing k
        float aS = c.start, aW = c.sweep, bS = c.start, bW = c.sweep;
        float kaS = 11, kaW = 22, kbS = 33, kbW = 44;
        const double p1x = cx + 4700 * std::cos(c.p1Angle * kDeg), p1y = cy + 4700 * std::sin(c.p1Angle * kDeg);
        const double p2x = cx + 5300 * std::cos(c.p2Angle * kDeg), p2y = cy + 5300 * std::sin(c.p2Angle * kDeg);
        if (c.moves == 'S')
            StripFooting_ArcFit_SE(1, 2, p1x, p1y, p2x, p2y, {aS, aW}, {bS, bW}, {kaS, kaW}, {kbS, kbW}, f.axes());
        else
            StripFooting_ArcFit_ES(1, 2, p1x, p1y, p2x, p2y, {aS, aW}, {bS, bW}, {kaS, kaW}, {kbS, kbW}, f.axes());
        EXPECT_NEAR(aS, c.aStart, 0.01);
        EXPECT_NEAR(aW, c.aSweep, 0.01);
        EXPECT_NEAR(bS, c.bStart, 0.01);
        EXPECT_NEAR(bW, c.bSweep, 0.01);
        // Footing k lies on a straight axis: its values stay.
        EXPECT_EQ(kaS, 11);
        EXPECT_EQ(kaW, 22);
        EXPECT_EQ(kbS, 33);
        EXPECT_EQ(kbW, 44);
    }
}

TEST_F(FootingCorners, BothArcFootingsFitAndMissingCornerKeepsItsSide)
{
    // Two clockwise arc footings meeting start to start: every side keeps its negative sweep
    // and starts at its corner.
    Family f;
    f.add({20000, 10000, 5000, 180, -90}, {}, {});
    f.add({10000, 10000, 5000, 0, -90}, {}, {});
    float aS = 180, aW = -90, bS = 180, bW = -90, kaS = 0, kaW = -90, kbS = 0, kbW = -90;
    const double p1x = 15050, p1y = 10400, p2x = 14950, p2y = 9600;
    StripFooting_ArcFit_SS(1, 2, p1x, p1y, p2x, p2y, {aS, aW}, {bS, bW}, {kaS, kaW}, {kbS, kbW}, f.axes());
    auto angleOf = [](double cx, double cy, double x, double y) {
        double a = std::atan2(y - cy, x - cx) / kDeg;
        return a < 0 ? a + 360 : a;
    };
    EXPECT_NEAR(aS, angleOf(20000, 10000, p1x, p1y), 0.01);
    EXPECT_NEAR(bS, angleOf(20000, 10000, p2x, p2y), 0.01);
    EXPECT_NEAR(kaS, angleOf(10000, 10000, p1x, p1y), 0.01);
    EXPECT_NEAR(kbS, angleOf(10000, 10000, p2x, p2y), 0.01);
    for (float w : {aW, bW, kaW, kbW})
        EXPECT_LT(w, 0);
    // Ends stay where they were: 90 degrees for footing i, 270 for footing k.
    EXPECT_NEAR(std::fmod(aS + aW + 720, 360), 90, 0.01);
    EXPECT_NEAR(std::fmod(kbS + kbW + 720, 360), 270, 0.01);

    // No second corner: sides B stay, sides A still fit.
    float a2S = 180, a2W = -90, b2S = 180, b2W = -90, k1 = 0, k2 = -90, k3 = 0, k4 = -90;
    StripFooting_ArcFit_SS(1, 2, p1x, p1y, 0, 0, {a2S, a2W}, {b2S, b2W}, {k1, k2}, {k3, k4}, f.axes());
    EXPECT_NEAR(a2S, aS, 0.001);
    EXPECT_EQ(b2S, 180);
    EXPECT_EQ(b2W, -90);
    EXPECT_EQ(k3, 0);
    EXPECT_EQ(k4, -90);
}

} // namespace
