/*
 * Checks what a click on the plan finds in the grid and where the lines of off-screen balls meet
 * the edge of the view. GridLines_Snap moves a click to a nearby end, point or crossing, and
 * GridLines_PickIndex returns the line or arc under it. Both take their reach from the current
 * plan tolerance rather than from an argument, so a PlanToleranceScope has to be alive during the
 * call. For the balls, EdgeBall_Table first picks out the usable ones and EdgeBalls_Find then
 * works on that table.
 */
#include "shared/model/grid/grid_edge.h"
#include "shared/model/grid/grid_snap.h"
#include "shared/model/geom/geom_tolerance.h"

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

// The third number is the radius slot, kept at 0 for lines and points; an arc puts its radius
// there, followed by start angle and sweep.
GridLine line(float x1, float y1, float x2, float y2) { return {2, {x1, y1, 0, x2, y2}, 0}; }
GridLine arc(float cx, float cy, float r, float s, float w) { return {3, {cx, cy, r, s, w}, 0}; }
GridLine point(float x, float y) { return {1, {x, y, 0, 0, 0}, 0}; }

// Drawing scale 1:150; the click taken on the plan canvas at zoom z, or in magnifier window
// `window` at its scale.
struct View {
    float z = 2;
    int window = 0;
    float winRitu = 0;
};

// An open magnifier window replaces the canvas zoom altogether, even when its scale is 0. The
// reach is then 150 / 2 = 75 on the default canvas and 150 / 5 = 30 in a window at scale 5.
PlanTolerance toleranceOf(const View& v) { return PlanTolerance{150, v.window > 0 ? v.winRitu : v.z}; }

const GridLine L1 = line(10000, 10000, 20000, 10000);   // horizontal, y = 10000
const GridLine L2 = line(15000, 5000, 15000, 15000);    // vertical, crosses L1 at (15000, 10000)
const GridLine A1 = arc(40000, 10000, 5000, 0, 90);     // from (45000, 10000) to (40000, 15000)

} // namespace

// At 1:150 the point tolerance is 150 / zoom in x and in y; near lines cross within 150 of the click.
TEST(GridSnap, SnapsByFileOrderWithinTheViewsTolerance)
{
    // A flag of 1 means the click was moved, and 0 returns it unchanged. The last field is true
    // for an end or a point record and false for a crossing, although both set the flag.
    struct Case {
        const char* what;
        View view;
        QVector<GridLine> lines;
        float x, y;
        int16_t flag;
        float sx, sy;
        bool onTarget;
    };
    // Starts 10 from the click (15040, 10040) in x and in y. Listed after L1 and L2 it loses to
    // their crossing, which is found first; listed between them it wins with its start.
    const GridLine L5 = line(15050, 10050, 25000, 20000);
    const GridLine L6 = line(10000, 9900, 20000, 10100);   // crosses L1 at (15000, 10000)
    // The click (19000, 10050) lies 50 from this line's crossing with L1, but L1 and L6 are also
    // near and come first. Their crossing is 4000 away, and the search ends there.
    const GridLine L7 = line(19000, 5000, 19000, 15000);   // crosses L1 at (19000, 10000)
    // Two rows rest on 0 meaning an empty slot: lines meeting at (0, 5000) give no snap because x
    // is 0, and a line ending at (0, 0) does not draw a click at (20, 20) to the origin.
    const Case cases[] = {
        {"line start, 70 off in x and y", {}, {L1}, 10070, 10070, 1, 10000, 10000, true},
        {"square tolerance: 74 off diagonally", {}, {L1}, 10074, 9926, 1, 10000, 10000, true},
        {"75 off is outside", {}, {L1}, 10075, 10000, 0, 10075, 10000, false},
        {"zoom 1 doubles the tolerance", {1}, {L1}, 10140, 10000, 1, 10000, 10000, true},
        {"a point record", {}, {point(30000, 30000)}, 29940, 30060, 1, 30000, 30000, true},
        {"arc start", {}, {A1}, 44950, 10040, 1, 45000, 10000, true},
        {"arc end", {}, {A1}, 40060, 14940, 1, 40000, 15000, true},
        {"crossing of two near lines", {}, {L1, L2}, 15060, 10050, 1, 15000, 10000, false},
        {"crossing beyond 150 at zoom 1", {1}, {L1, L2}, 15140, 10140, 0, 15140, 10140, false},
        {"crossing reached before a later line's end", {}, {L1, L2, L5}, 15040, 10040, 1, 15000, 10000, false},
        {"an earlier line's end before the crossing", {}, {L1, L5, L2}, 15040, 10040, 1, 15050, 10050, true},
        {"first pair crosses far: no other pair tried", {}, {L1, L6, L7}, 19000, 10050, 0, 19000, 10050, false},
        {"crossing on the y axis is no snap", {}, {line(-5000, 5000, 5000, 5000), line(-2000, 3000, 2000, 7000)},
         30, 5030, 0, 30, 5030, false},
        {"magnifier at 5: tolerance 30", {2, 1, 5}, {L1}, 10029, 10000, 1, 10000, 10000, true},
        {"magnifier at 5: 30 off is outside", {2, 1, 5}, {L1}, 10030, 10000, 0, 10030, 10000, false},
        {"closed magnifier never snaps", {2, 2, 0}, {L1}, 10001, 10000, 0, 10001, 10000, false},
        {"empty grid", {}, {}, 10000, 10000, 0, 10000, 10000, false},
        {"damaged record ending at the origin is passed over", {}, {line(10000, 10000, 0, 0)}, 20, 20, 0, 20,
         20, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, since the reach changes with the view.
        const PlanToleranceScope tolerance(toleranceOf(c.view));
        const GridSnapResult r = GridLines_Snap(c.lines, c.x, c.y);
        EXPECT_EQ(r.flag, c.flag);
        EXPECT_FLOAT_EQ(r.x, c.sx);
        EXPECT_FLOAT_EQ(r.y, c.sy);
        EXPECT_EQ(r.onTarget, c.onTarget);
    }
}

// Lines are hit within 150 / zoom of their carrier and of their ends; arcs within 1.5 x 150 / zoom
// of their radius inside their sweep.
TEST(GridSnap, PickTakesTheFirstLineOrArcUnderTheClick)
{
    // The index is the place in the list of lines, counting points as well, and -1 means nothing
    // was hit.
    struct Case {
        const char* what;
        View view;
        QVector<GridLine> lines;
        float x, y;
        int index;
    };
    // The click at y = 10012 is 2 from this line and 12 from L1. L1 is still picked because it
    // comes first in the list.
    const GridLine nearer = line(10000, 10010, 20000, 10010);
    // For arcs the reach at zoom 2 is 1.5 x 75 = 112.5, so 100 outside the radius hits and 120
    // misses. The row outside the sweep lies exactly on the circle but at 100 degrees, 10 past the
    // arc's end.
    const Case cases[] = {
        {"70 above the line", {}, {L1}, 12000, 10070, 0},
        {"80 above the line", {}, {L1}, 12000, 10080, -1},
        {"70 before its start", {}, {L1}, 9930, 10000, 0},
        {"80 before its start", {}, {L1}, 9920, 10000, -1},
        {"zoom 1: 140 above", {1}, {L1}, 12000, 10140, 0},
        {"points are never picked", {}, {point(12000, 10000), L1}, 12000, 10000, 1},
        {"the first in file order wins over a nearer one", {}, {L1, nearer}, 12000, 10012, 0},
        {"arc, 100 outside its radius at 45 degrees", {}, {A1}, 40000 + 5100 * 0.70710678f,
         10000 + 5100 * 0.70710678f, 0},
        {"arc, 120 outside its radius", {}, {A1}, 40000 + 5120 * 0.70710678f, 10000 + 5120 * 0.70710678f, -1},
        {"arc, outside its sweep", {}, {A1}, 40000 - 868.24f, 10000 + 4924.04f, -1},
        {"kind 2 with a radius is picked as an arc", {}, {{2, A1.e, 0}}, 45000, 10000, 0},
        {"magnifier at 5: 20 above", {2, 1, 5}, {L1}, 12000, 10020, 0},
        {"magnifier at 5: 40 above", {2, 1, 5}, {L1}, 12000, 10040, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlanToleranceScope tolerance(toleranceOf(c.view));
        EXPECT_EQ(GridLines_PickIndex(c.lines, c.x, c.y), c.index);
    }
}

TEST(GridEdgeBalls, CrossingsOfOutsideBallsLinesWithTheInsetView)
{
    // Copies kind and geometry from a grid line into a ball, with the selection flag cleared.
    auto ball = [](float x, float y, const QString& name, const GridLine& g) {
        return GridBall{x, y, name, g.kind, g.e, 0};
    };
    // x 10000..30000, y 15000..30000; inset 150
    const ViewRect view{10000, 30000, 20000, -15000};
    // The view's height is negative, so it reaches from y = 30000 down to 15000. With the inset of
    // 150 its sides are at x 10150 and 29850 and at y 15150 and 29850.
    const GridLine vertical = line(20000, 5000, 20000, 40000);
    const GridLine farAway = line(50000, 5000, 50000, 40000);
    const QVector<GridBall> balls = {
        ball(20000, 2000, "X1", vertical),
        ball(20000, 20000, "X2", vertical),   // inside the view
        ball(0, 2000, "X3", vertical),        // on an empty slot
        ball(20000, 2000, "", vertical),      // without a name
        ball(50000, 2000, "X4", farAway),     // crossings beyond the visible sides
    };
    const QVector<GridBall> table = EdgeBall_Table(balls);
    // X3 drops out for its x of 0 and the fourth ball for its empty name. X2 stays in the table
    // and is left out later, because it is itself visible.
    ASSERT_EQ(table.size(), 3);
    const QVector<EdgeBallSpot> spots = EdgeBalls_Find(table, view, 150);
    // Two crossings each for X1 and X4, bottom side before top. X4's line at x = 50000 is still
    // reported: the crossings are with the carriers of the sides, not with their visible length.
    ASSERT_EQ(spots.size(), 4);
    const float expected[4][2] = {{20000, 15150}, {20000, 29850}, {50000, 15150}, {50000, 29850}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(spots[i].x, expected[i][0], 0.01) << i;
        EXPECT_NEAR(spots[i].y, expected[i][1], 0.01) << i;
    }
    EXPECT_EQ(spots[0].name, "X1");
    EXPECT_EQ(spots[3].name, "X4");

    // a circle through all four sides: two crossings on each
    const QVector<GridBall> ring = {ball(20000, 2000, "Y1", arc(20000, 22500, 10000, 0, 360))};
    const QVector<EdgeBallSpot> r = EdgeBalls_Find(EdgeBall_Table(ring), view, 150);
    ASSERT_EQ(r.size(), 8);
    for (const EdgeBallSpot& s : r)
        EXPECT_NEAR(std::hypot(s.x - 20000.0, s.y - 22500.0), 10000, 0.5);
    // The bottom side is 7350 below the centre, so the circle meets it at 20000 ± 6780.7. The
    // smaller x is taken so that the test does not depend on which of the two comes first.
    EXPECT_NEAR(std::min(r[0].x, r[1].x), 13219.3, 0.5);   // bottom side, y = 15150
    EXPECT_NEAR(r[0].y, 15150, 0.5);
}
