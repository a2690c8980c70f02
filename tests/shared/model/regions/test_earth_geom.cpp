// Geometry of the earthwork outlines.
#include "test_geom_helpers.h"

#include "shared/model/geom/geom.h"
#include "shared/model/regions/earth_geom.h"

#include <cmath>

using namespace qrt95;
using geomtest::Outline;

namespace {

using EarthGeom = geomtest::GeomView;

// A straight element keeps R at 0 and uses the last two fields as its end point. With R above 0
// the same five fields hold centre, radius, start angle and sweep in degrees.
LineArc L(float ax, float ay, float bx, float by) { return {ax, ay, 0, bx, by}; }

} // namespace

TEST_F(EarthGeom, BoxCrossing)
{
    struct Case {
        const char* name;
        LineArc e;
        int16_t flag;
    };
    // The flag reports a crossing of the box boundary, not an overlap, so an element wholly inside
    // gives 0 just like one outside. The arc is centred on the corner (1000, 1000) and runs from
    // (2500, 1000) to (1000, 2500), which puts both its ends on box sides.
    const Case cases[] = {
        {"inside", L(2000, 2000, 3000, 3000), 0},
        {"across the right side", L(3000, 2000, 6000, 2000), 1},
        {"across the top", L(2000, 3000, 2000, 9000), 1},
        {"outside", L(6000, 6000, 7000, 7000), 0},
        {"arc through the box edge", LineArc{1000, 1000, 1500, 0, 90}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Element_BoxCross_Check(1000, 1000, 5000, 5000, c.e), c.flag) << c.name;
}

TEST_F(EarthGeom, PointOnSharedBoundary)
{
    Outline o(3, 8);
    o.polygon(1, {{1000, 1000}, {3000, 1000}, {3000, 3000}, {1000, 3000}});
    o.polygon(2, {{3000, 1000}, {5000, 1000}, {5000, 3000}, {3000, 3000}});
    // Regions are numbered from 1, so the edge counts go in at 1 and 2.
    vb::Array1<int16_t> counts(3);
    counts(1) = o.count(1);
    counts(2) = o.count(2);
    struct Case {
        const char* name;
        float x, y;
        int16_t flag;
    };
    // The flag needs edges of two different regions at the point. (3000, 2000) lies on the right
    // side of region 1 and the left side of region 2, while the corner (1000, 1000) meets two
    // edges that both belong to region 1.
    const Case cases[] = {
        {"on the shared edge", 3000, 2000, 1},
        {"on one region's edge", 2000, 1000, 0},
        {"corner of one region: two edges count once", 1000, 1000, 0},
        {"inside", 2000, 2000, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Point_OnPolygons_Check(c.x, c.y, 2, counts, o.x1, o.y1, o.R, o.x2, o.y2), c.flag) << c.name;
}

TEST_F(EarthGeom, CircleCrossingNearAnEdgeEnd)
{
    const PlanPoint a = Circle_Element_Cross(1000, 1000, 30, L(1000, 1000, 5000, 1000));
    EXPECT_NEAR(a.x, 1030, 0.01);
    EXPECT_NEAR(a.y, 1000, 0.01);
    // The nearest point of this line is about 1414 from the centre, far beyond the radius of 30.
    // No crossing is reported as exactly (0, 0).
    const PlanPoint b = Circle_Element_Cross(1000, 1000, 30, L(2000, 2000, 5000, 2000));
    EXPECT_EQ(b.x, 0);
    EXPECT_EQ(b.y, 0);
}

TEST_F(EarthGeom, SegmentToTheSheetFrame)
{
    // Scale 1:100: the frame runs from x -2200 to 27500 and y -750 to 20250.
    const PlanEnds a = Seg_ToSheetFrame(5000, 5000, 6000, 5000, 100);
    // At 1:100 the frame is 29700 by 21000, that is 297 by 210 on paper. A level segment is
    // stretched to both upright sides and keeps its y.
    EXPECT_NEAR(a.start.x, -2200, 0.5);
    EXPECT_NEAR(a.end.x, 27500, 0.5);
    EXPECT_NEAR(a.start.y, 5000, 0.5);
    EXPECT_NEAR(a.end.y, 5000, 0.5);
    // Drawn downwards, the segment must start at the top of the frame: stretching keeps the
    // drawing direction.
    const PlanEnds b = Seg_ToSheetFrame(5000, 6000, 5000, 5000, 100);
    EXPECT_NEAR(b.start.y, 20250, 0.5);
    EXPECT_NEAR(b.end.y, -750, 0.5);
}

TEST_F(EarthGeom, ReversedArcCopy)
{
    LineArc o;
    // The arc ends at 350 + 20 = 370, which is brought back to 10 degrees; the copy starts there
    // and sweeps -20.
    o = Element_ReverseCopy(LineArc{0, 0, 1000, 350, 20});
    EXPECT_NEAR(o.x2, 10, 1e-3);
    EXPECT_NEAR(o.y2, -20, 1e-3);
    o = Element_ReverseCopy(LineArc{1000, 2000, 0, 3000, 4000});
    EXPECT_EQ((std::vector<float>{o.x1, o.y1, o.x2, o.y2}), (std::vector<float>{3000, 4000, 1000, 2000}));
}

TEST_F(EarthGeom, WaveLineSemicircles)
{
    // 450 long: semicircles at 100 and 300, first on the right, second on the left; 50 left over.
    const auto line = Earth_WaveLine_Arcs(L(1000, 1000, 1450, 1000));
    ASSERT_EQ(line.size(), 2u);
    EXPECT_FLOAT_EQ(line[0].x1, 1100);
    EXPECT_FLOAT_EQ(line[1].x1, 1300);
    EXPECT_FLOAT_EQ(line[0].R, 100);
    // Starting at angle 0 and sweeping -180 passes through -90, which is the right-hand side of a
    // line running towards larger x.
    EXPECT_FLOAT_EQ(line[0].x2, 0);
    EXPECT_FLOAT_EQ(line[0].y2, -180);
    EXPECT_FLOAT_EQ(line[1].y2, 180);
    // An arc: semicircles whose ends lie on the arc, touching each other.
    const LineArc arc{5000, 5000, 3000, 0, 90};
    const auto waves = Earth_WaveLine_Arcs(arc);
    // The arc is about 4712 long, room for some 23 semicircles of diameter 200. The lower bound
    // keeps the loop below from passing on an empty or very short list.
    ASSERT_GE(waves.size(), 10u);
    for (size_t i = 0; i < waves.size(); ++i) {
        const LineArc& w = waves[i];
        EXPECT_NEAR(w.R, 100, 1) << i;
        // The centre is the middle of a chord of 200, so it lies about 100² / (2 × 3000) = 1.7
        // inside the arc; the tolerance of 5 covers that.
        EXPECT_NEAR(std::hypot(w.x1 - 5000, w.y1 - 5000), 3000, 5) << i;
        EXPECT_FLOAT_EQ(w.y2, i % 2 == 0 ? -180 : 180) << i;
    }
}

TEST_F(EarthGeom, IdenticalSheetBlocksShareAGroup)
{
    auto block = [](std::initializer_list<SheetBlockRow> rows) {
        SheetBlock b{};
        size_t i = 0;
        for (const SheetBlockRow& r : rows)
            b[i++] = r;
        return b;
    };
    const SheetBlockRow a{QStringLiteral("根切り"), QStringLiteral("F1"), 12.5f, {}, {}, 0};
    const SheetBlockRow aUpper{QStringLiteral("根切り"), QStringLiteral("f1"), 12.5f, {}, {}, 0};
    const SheetBlockRow b{QStringLiteral("埋戻し"), QStringLiteral("F1"), 3, {}, {}, 0};
    // The list is carried through all the steps: a call either finds its block here or adds a new
    // group, so the expected numbers depend on the order of the steps.
    std::vector<SheetBlockGroup> groups;
    struct Step {
        SheetBlock item;
        int16_t group;
    };
    const Step steps[] = {
        {block({a, b}), 1},
        {block({a, b}), 1},
        {block({aUpper, b}), 2},   // letter case counts
        {block({a}), 3},           // fewer rows
        {block({}), 4},            // no rows
        {block({}), 4},
        {block({a, b}), 1},
    };
    for (const Step& s : steps)
        EXPECT_EQ(Earth_Rows_GroupSame(s.item, groups), s.group);
    // Group numbers are list positions plus one. The first group collects steps 1, 2 and 7, and
    // the fourth collects the two blocks without rows.
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].members, 3);
    EXPECT_EQ(groups[0].rowCount, 2);
    EXPECT_EQ(groups[3].rowCount, 0);
    EXPECT_EQ(groups[3].members, 2);
}
