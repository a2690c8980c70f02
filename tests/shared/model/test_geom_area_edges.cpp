// The sides of a region around a click: each edge cut at its crossings with its neighbours.
#include "shared/model/geom/geom_area_edges.h"
#include "shared/model/geom/geom_arc.h"
#include "test_geom_helpers.h"
#include <cmath>

using namespace qrt95;

using GeomAreaEdges = geomtest::GeomView;

namespace {

// True and the sides found, or false and none.
bool collect(const QString& cmd, float x, float y, const std::vector<LineArc>& edges, std::vector<LineArc>& sides)
{
    const auto found = Element_AreaEdges_Collect(cmd, {x, y}, edges);
    sides = found.value_or(std::vector<LineArc>{});
    return found.has_value();
}

std::vector<LineArc> rectangleEdges(float x0, float y0, float x1, float y1, float over)
{
    return {LineArc{x0 - over, y0, 0, x1 + over, y0}, LineArc{x1, y0 - over, 0, x1, y1 + over},
            LineArc{x1 + over, y1, 0, x0 - over, y1}, LineArc{x0, y1 + over, 0, x0, y0 - over}};
}

} // namespace

TEST_F(GeomAreaEdges, LinesAreCutAtTheirCorners)
{
    std::vector<LineArc> sides;
    ASSERT_TRUE(collect(QStringLiteral("JW柱作図"), 1200, 1100,
                                          rectangleEdges(1000, 1000, 1600, 1400, 500), sides));
    ASSERT_EQ(sides.size(), 4u);
    // Side k runs from the corner with the edge before to the corner with the edge after.
    const float expected[4][4] = {{1000, 1000, 1600, 1000}, {1600, 1000, 1600, 1400}, {1600, 1400, 1000, 1400},
                                  {1000, 1400, 1000, 1000}};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(sides[k].x1, expected[k][0]) << k;
        EXPECT_FLOAT_EQ(sides[k].y1, expected[k][1]) << k;
        EXPECT_FLOAT_EQ(sides[k].x2, expected[k][2]) << k;
        EXPECT_FLOAT_EQ(sides[k].y2, expected[k][3]) << k;
    }
}

TEST_F(GeomAreaEdges, ArcSideTurnsTowardsTheClick)
{
    const std::vector<LineArc> edges = {LineArc{1000, 2000, 0, 4000, 2000}, LineArc{2000, 2000, 1000, 0, 90},
                                        LineArc{2000, 4000, 0, 2000, 1000}};
    std::vector<LineArc> sides;
    ASSERT_TRUE(collect(QStringLiteral("JW柱作図"), 2300, 2300, edges, sides));
    ASSERT_EQ(sides.size(), 3u);
    EXPECT_FLOAT_EQ(sides[0].x1, 2000);
    EXPECT_FLOAT_EQ(sides[0].x2, 3000);
    EXPECT_FLOAT_EQ(sides[1].R, 1000);
    EXPECT_NEAR(sides[1].x2, 0, 1e-3);    // from the corner at 0 degrees
    EXPECT_NEAR(sides[1].y2, 90, 1e-3);   // anticlockwise, the click lying inside the circle
    EXPECT_FLOAT_EQ(sides[2].y1, 3000);
    EXPECT_FLOAT_EQ(sides[2].y2, 2000);
}

TEST_F(GeomAreaEdges, Refusals)
{
    std::vector<LineArc> sides{LineArc{1, 1, 0, 2, 2}};
    // Two neighbours that never meet.
    std::vector<LineArc> parallel = rectangleEdges(1000, 1000, 1600, 1400, 500);
    parallel[1] = parallel[3];
    EXPECT_FALSE(collect(QStringLiteral("JW柱作図"), 1200, 1100, parallel, sides));
    EXPECT_TRUE(sides.empty());
    // A side on the axis.
    EXPECT_FALSE(collect(QStringLiteral("JW柱作図"), 200, 100, rectangleEdges(0, 0, 600, 400, 500),
                                           sides));
    // A boundary command takes the edges as they are.
    const std::vector<LineArc> edges = rectangleEdges(1000, 1000, 1600, 1400, 500);
    ASSERT_TRUE(collect(QStringLiteral("境界線"), 1200, 1100, edges, sides));
    EXPECT_FLOAT_EQ(sides[0].x1, 500);
}

// Arcs keep their corners whatever their stored values: a start angle of 0, a sweep ending at
// 360, a centre on the side of the region. A click within half a millimetre of the circle leaves
// the arc as drawn; farther away it turns towards the click.
TEST_F(GeomAreaEdges, ArcSidesFromZeroDegreesAndClicksOnTheCircle)
{
    struct Case {
        const char* name;
        LineArc arc;
        float inside;   // the click's distance inside the circle
        float sweep;    // expected sweep of the arc side
    };
    const Case cases[] = {
        {"anticlockwise from 0, click well inside", LineArc{2000, 2000, 1000, 0, 90}, 300, 90},
        {"clockwise to 0, click well inside", LineArc{2000, 2000, 1000, 90, -90}, 300, 90},
        {"anticlockwise from 270 through 360", LineArc{2000, 2000, 1000, 270, 180}, 300, 90},
        {"clockwise, click 0.3 inside: as drawn", LineArc{2000, 2000, 1000, 90, -90}, 0.3f, -270},
        {"clockwise, click 0.7 inside: turned", LineArc{2000, 2000, 1000, 90, -90}, 0.7f, 90},
        {"anticlockwise, click 0.3 outside: as drawn", LineArc{2000, 2000, 1000, 0, 90}, -0.3f, 90},
        {"anticlockwise, click 0.7 outside: turned", LineArc{2000, 2000, 1000, 0, 90}, -0.7f, -270},
    };
    for (const Case& c : cases) {
        const std::vector<LineArc> edges = {LineArc{1000, 2000, 0, 4000, 2000}, c.arc,
                                            LineArc{2000, 4000, 0, 2000, 1000}};
        const double a = 45 * 0.01745329277777778, r = 1000 - double(c.inside);
        const float x = float(2000 + r * std::cos(a)), y = float(2000 + r * std::sin(a));
        std::vector<LineArc> sides;
        ASSERT_TRUE(collect(QStringLiteral("JW柱作図"), x, y, edges, sides)) << c.name;
        ASSERT_EQ(sides.size(), 3u) << c.name;
        EXPECT_NEAR(sides[1].x2, 0, 1e-3) << c.name;   // from the corner at 0 degrees
        EXPECT_NEAR(sides[1].y2, c.sweep, 1e-3) << c.name;
    }
}

// The bay beside an arc wall face over the x direction (312 to 408 degrees) whose walls stop
// short of it. Clicked inside the circle or outside it on the far side (the rays crossing the
// empty half of the circle), and with the arc written from 48 clockwise or with its start a turn
// on: the side is the drawn arc between the walls' carriers, never the undrawn half.
TEST_F(GeomAreaEdges, BayBesideAnArcOverZeroDegreesTakesTheDrawnArc)
{
    struct Case {
        const char* what;
        LineArc arc;
        float x, y;
    } cases[] = {
        {"click inside the circle", {30000, 20000, 5000, 312, 96}, 29000, 20000},
        {"click outside, on the far side", {30000, 20000, 5000, 312, 96}, 23000, 20000},
        {"arc written clockwise", {30000, 20000, 5000, 48, -96}, 23000, 20000},
        {"start a turn on", {30000, 20000, 5000, 672, 96}, 23000, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // right: the arc; top, left and bottom walls ending 2000 left of the circle's centre
        const std::vector<LineArc> edges = {c.arc, LineArc{28000, 23000, 0, 21000, 23000},
                                            LineArc{21000, 23000, 0, 21000, 17000},
                                            LineArc{21000, 17000, 0, 28000, 17000}};
        std::vector<LineArc> sides;
        ASSERT_TRUE(collect(QStringLiteral("水平レベル(領域)"), c.x, c.y, edges, sides));
        ASSERT_EQ(sides.size(), 4u);
        const LineArc& a = sides[0];
        EXPECT_FLOAT_EQ(a.R, 5000);
        // from the bottom wall's carrier at -36.87 degrees anticlockwise to the top one's at 36.87
        EXPECT_NEAR(Angle_Fold(a.x2), 360 - 36.87, 0.01);
        EXPECT_NEAR(a.y2, 73.74, 0.01);
        EXPECT_NEAR(sides[1].x1, 34000, 0.05);   // the top side starts on the drawn arc
        EXPECT_NEAR(sides[3].x2, 34000, 0.05);   // the bottom side ends there
    }
}
