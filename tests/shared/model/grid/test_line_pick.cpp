/*
 * Drives LinePick_Apply click by click and checks both the pick list and the returned outcome.
 * Picks owns the count and the five element arrays, which the call updates in place, so each click
 * works on what the earlier ones left and their order matters. An element with R = 0 is a line
 * between two ends; otherwise x1, y1 is the centre, R the radius, x2 the start angle and y2 the
 * signed sweep, in degrees.
 */
#include "shared/model/grid/line_pick.h"
#include "shared/model/geom/geom_tolerance.h"

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

// The window's pick list.
struct Picks {
    int16_t N = 0;
    vb::Array1<float> X1{16}, Y1{16}, R{16}, X2{16}, Y2{16};

    LinePickOutcome click(float x, float y, const LineArc& e)
    {
        return LinePick_Apply(QStringLiteral("領域境界"), x, y, e, N, X1, Y1, R, X2, Y2, 0xFF);
    }
    LineArc at(int k) const { return {X1(k), Y1(k), R(k), X2(k), Y2(k)}; }
};

// Near 100000 neighbouring floats lie about 0.008 apart, so 0.01 still allows for rounding at ends
// pushed that far out.
void expectElement(const LineArc& got, const LineArc& want, double tol = 0.01)
{
    EXPECT_NEAR(got.x1, want.x1, tol);
    EXPECT_NEAR(got.y1, want.y1, tol);
    EXPECT_NEAR(got.R, want.R, tol);
    EXPECT_NEAR(got.x2, want.x2, tol);
    EXPECT_NEAR(got.y2, want.y2, tol);
}

class LinePickTest : public ::testing::Test {
protected:
    PlanToleranceScope tolerance{PlanTolerance::calculation(150)};
};

const LineArc kBottom{1000, 1000, 0, 5000, 1000};
const LineArc kRight{3000, 500, 0, 3000, 5000};
const LineArc kTop{500, 4000, 0, 6000, 4000};

} // namespace

TEST_F(LinePickTest, LinesJoinTrimAndAskForTheNextSide)
{
    Picks p;
    // clicked at its end: only the start is pushed out
    LinePickOutcome o = p.click(5000, 1000, kBottom);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(p.N, 1);
    // The open end moves 100000 beyond the drawn start: 1000 - 100000 = -99000.
    expectElement(p.at(1), {-99000, 1000, 0, 5000, 1000});
    ASSERT_EQ(o.draws.size(), 1);
    EXPECT_EQ(o.draws[0].colour, 0xFF);
    EXPECT_EQ(o.prompt, QStringLiteral(" 領域境界の第 2 線を指示。"));
    EXPECT_FALSE(o.showEndButton);

    // the second side: the first keeps its longer part up to the joint, the new one runs on
    o = p.click(3000, 3000, kRight);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(p.N, 2);
    // The joint is (3000, 1000): 102000 of the first side lies left of it and 2000 right, so the
    // left part stays.
    expectElement(p.at(1), {-99000, 1000, 0, 3000, 1000});
    // The open end lies 100000 past the click, away from the joint: 3000 + 100000 = 103000.
    expectElement(p.at(2), {3000, 1000, 0, 3000, 103000});
    ASSERT_EQ(o.draws.size(), 4);
    expectElement(o.draws[0].e, {-99000, 1000, 0, 5000, 1000});   // the old side erased
    expectElement(o.draws[1].e, p.at(1));
    expectElement(o.draws[2].e, p.at(2));
    expectElement(o.draws[3].e, {3000, 1000, 50, 0, 360});         // joint mark
    EXPECT_EQ(o.draws[3].kind, 3);
    EXPECT_EQ(o.draws[3].colour, 0xFFFFFF);
    EXPECT_FALSE(o.showEndButton);   // two lines never close
    EXPECT_EQ(o.prompt, QStringLiteral(" 領域境界の第 3 線を指示。"));

    // repeating a listed side, or a side that never meets the last one, changes nothing
    const LineArc before = p.at(2);
    for (const LineArc& e : {before, LineArc{5000, 500, 0, 5000, 9000}}) {
        o = p.click(5000, 3000, e);
        EXPECT_FALSE(o.accepted);
        EXPECT_TRUE(o.draws.isEmpty());
        EXPECT_EQ(p.N, 2);
        expectElement(p.at(2), before);
    }

    // any third side offers the end button
    o = p.click(5000, 4000, kTop);
    ASSERT_TRUE(o.accepted);
    EXPECT_EQ(p.N, 3);
    // Unlike the first side, this one keeps the part from its own joint although it is shorter:
    // 3000 up to y = 4000 against 99000 beyond.
    expectElement(p.at(2), {3000, 1000, 0, 3000, 4000});
    expectElement(p.at(3), {3000, 4000, 0, 105000, 4000});
    EXPECT_TRUE(o.showEndButton);
    EXPECT_EQ(o.prompt, QStringLiteral(" 領域境界の第 4 線を指示。"));
}

TEST_F(LinePickTest, FirstLineJoinedHalfWayKeepsBothEnds)
{
    Picks p;
    p.N = 1;
    // Written straight into the list, since a click would push an end out; the joint at x = 0 then
    // leaves 5000 on both sides and neither part is longer.
    const LineArc first{-5000, 1000, 0, 5000, 1000};
    p.X1(1) = first.x1;
    p.Y1(1) = first.y1;
    p.X2(1) = first.x2;
    p.Y2(1) = first.y2;
    ASSERT_TRUE(p.click(0, 3000, {0, 500, 0, 0, 5000}).accepted);
    expectElement(p.at(1), first);
}

TEST_F(LinePickTest, ArcsOpenToThreeHundredDegreesAndCloseWhenCrossingTwice)
{
    struct FirstArc {
        float clickAngle;
        float start;
    };
    // The arc opens 150 degrees to each side of the click: a click at 90 starts at -60, that is
    // 300, and one at 200 starts at 50.
    for (const FirstArc& c : {FirstArc{90, 300}, FirstArc{150, 0}, FirstArc{200, 50}}) {
        Picks p;
        const double a = c.clickAngle * 0.01745329277777778;
        p.click(float(10000 + 3000 * std::cos(a)), float(10000 + 3000 * std::sin(a)), {10000, 10000, 3000, 0, 360});
        expectElement(p.at(1), {10000, 10000, 3000, c.start, 300}, 0.001);
    }

    struct Case {
        const char* what;
        LineArc line;
        float cx, cy;
        bool end;
        float sweep;
    };
    // The line y = 10000 meets the circle at 0 and 180 degrees. The click at 60 degrees runs the
    // arc from 0 over 300, so it passes 180 as well and the end button appears.
    const Case cases[] = {
        {"a line and a circle crossing twice", {5000, 10000, 0, 15000, 10000}, 11500, 12598, true, 300},
        {"crossings on the x axis do not count", {-5000, 0, 0, 5000, 0}, 1500, 2598, false, 300},
        {"clicked in the direction of the joint", {5000, 10000, 0, 15000, 10000}, 13000, 10000, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Picks p;
        p.click(c.line.x1 + 1000, c.line.y1, c.line);
        const float ccx = c.line.y1 == 0 ? 0 : 10000, ccy = c.line.y1;
        const LinePickOutcome o = p.click(c.cx, c.cy, {ccx, ccy, 3000, 0, 360});
        ASSERT_TRUE(o.accepted);
        EXPECT_EQ(o.showEndButton, c.end);
        EXPECT_NEAR(p.at(2).x2, 0, 0.01);   // from the joint at angle 0
        EXPECT_NEAR(p.at(2).y2, c.sweep, 0.01);
    }
}

// A first arc keeps its longer part, restated from its far end back to the joint.
TEST_F(LinePickTest, FirstArcKeepsItsLongerPart)
{
    Picks p;
    p.click(10000, 13000, {10000, 10000, 3000, 0, 360});   // 300 over 300 degrees
    const LinePickOutcome o = p.click(12000, 12000, {12000, 500, 0, 12000, 20000});
    ASSERT_TRUE(o.accepted);
    const double joint = std::atan2(2236.068, 2000.0) / 0.01745329277777778;   // 48.19 degrees
    // The picked arc runs from 300 to 600 degrees and meets the joint at 408.19, with 108.19
    // before it and 191.81 after. The longer part is restated from 240 with a sweep of -191.81,
    // clockwise back to the joint.
    expectElement(p.at(1), {10000, 10000, 3000, 240, float(-(240 - joint))}, 0.01);
    expectElement(p.at(2), {12000, 12236.07f, 0, 12000, 12000 - 100000}, 1);
    EXPECT_FALSE(o.showEndButton);   // the line leaves the kept arc after one crossing
}
