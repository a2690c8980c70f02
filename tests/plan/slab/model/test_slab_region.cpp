// The region round a click, picked sides closed, and the new slab of an outline.
#include "plan/slab/model/slab_region.h"
#include "plan/slab/model/slab_edges.h"

#include <cmath>
#include <gtest/gtest.h>

namespace plan::slab {
namespace {

using qrt95::BeamRec;
using qrt95::LineArc;

BeamRec beam(const QString& name, LineArc a, LineArc b)
{
    BeamRec r;
    r.BemName = name;
    r.A = a;
    r.B = b;
    return r;
}

// A bay 1000..9000 × 1000..7000 between four beams 400 wide (inner faces on the bay).
SlabScene bay()
{
    SlabScene s;
    s.beams = {beam("G1", {800, 1000, 0, 9200, 1000}, {800, 600, 0, 9200, 600}),
               beam("G2", {9000, 800, 0, 9000, 7200}, {9400, 800, 0, 9400, 7200}),
               beam("G3", {800, 7000, 0, 9200, 7000}, {800, 7400, 0, 9200, 7400}),
               beam("G4", {1000, 800, 0, 1000, 7200}, {600, 800, 0, 600, 7200})};
    return s;
}

TEST(SlabRegion, ClickInABayGivesItsOutline)
{
    const SlabScene scene = bay();
    const auto lines = SlabRegion_Lines(scene, false);
    EXPECT_EQ(lines.size(), 8u);
    const auto sides = Slab_Region_Pick(lines, 3000, 2500, QStringLiteral("梁間床版(領域)"));
    ASSERT_TRUE(sides.has_value());
    ASSERT_EQ(sides->size(), 4u);
    const auto slab = SlabRec_FromOutline(*sides);
    ASSERT_TRUE(slab.has_value());
    EXPECT_TRUE(Outline_Contains(*sides, 1010, 1010));
    EXPECT_FALSE(Outline_Contains(*sides, 990, 3000));
    EXPECT_TRUE(SlabRec_IsRectangle(*slab));

    // open on one side: no region
    SlabScene open = scene;
    open.beams.pop_back();
    EXPECT_FALSE(Slab_Region_Pick(SlabRegion_Lines(open, false), 3000, 2500, QStringLiteral("梁間床版(領域)")));
    // on a beam
    EXPECT_EQ(Beam_AtPoint(scene.beams, 3000, 800), 0);
    EXPECT_EQ(Beam_AtPoint(scene.beams, 3000, 2500), -1);
}

TEST(SlabRegion, LineSources)
{
    SlabScene s = bay();
    s.walls.resize(1);
    s.boundary = {{5000, 1000, 0, 5000, 7000}};
    s.beams[0].BemName = QStringLiteral("VG1");
    EXPECT_EQ(SlabRegion_Lines(s, false).size(), 7u) << "a void end beam bounds by face A only";
    EXPECT_EQ(SlabRegion_Lines(s, true).size(), 10u);
    // the boundary line splits the bay under the wall sources only
    const auto whole = Slab_Region_Pick(SlabRegion_Lines(s, false), 3000, 2500, QStringLiteral("梁間床版(領域)"));
    s.walls.clear();
    const auto half = Slab_Region_Pick(SlabRegion_Lines(s, true), 3000, 2500, QStringLiteral("梁壁間床版(領域)"));
    ASSERT_TRUE(whole && half);
    float minX = 1e9, maxX = -1e9;
    for (const LineArc& e : *half) {
        minX = std::min({minX, e.x1, e.x2});
        maxX = std::max({maxX, e.x1, e.x2});
    }
    EXPECT_NEAR(minX, 1000, 0.5);
    EXPECT_NEAR(maxX, 5000, 0.5);
}

TEST(SlabSides, TwoSidesKeepTheArcPieceWhereItWasPicked)
{
    // chord y = 3000 of a circle round (5000, 3000) radius 2000: the upper half was picked
    const LineArc arc{5000, 3000, 2000, 0, 360};
    const LineArc chord{2000, 3000, 0, 8000, 3000};
    const auto up = SlabSides_Close({{chord, 5000, 3000}, {arc, 5000, 5000}});
    ASSERT_TRUE(up.has_value());
    EXPECT_EQ(up->outline.size(), 11u) << "the chord and ten pieces of the arc";
    EXPECT_GT(up->innerY, 3000);
    for (const LineArc& e : up->outline)
        EXPECT_GE(std::min(e.y1, e.y2), 2999.f);
    // picked on the lower half: the lower piece
    const auto down = SlabSides_Close({{chord, 5000, 3000}, {arc, 5000, 1000}});
    ASSERT_TRUE(down.has_value());
    for (const LineArc& e : down->outline)
        EXPECT_LE(std::max(e.y1, e.y2), 3001.f);
    // two straight sides, or a single one, close nothing
    EXPECT_FALSE(SlabSides_Close({{chord, 5000, 3000}, {{5000, 0, 0, 5000, 9000}, 5000, 5000}}));
    EXPECT_FALSE(SlabSides_Close({{chord, 5000, 3000}}));
}

TEST(SlabSides, ThreeSidesJoinTheLastToTheFirst)
{
    // sides 1..3 joined by the pick; the last and the first cross at (1000, 1000)
    const std::vector<PickedSide> sides = {{{500, 1000, 0, 5000, 1000}, 3000, 1000},
                                           {{5000, 1000, 0, 5000, 4000}, 5000, 2000},
                                           {{5000, 4000, 0, 1000, 600}, 2000, 1500}};
    const auto c = SlabSides_Close(sides);
    ASSERT_TRUE(c.has_value());
    EXPECT_NEAR(c->outline.front().x1, c->outline.back().x2, 1);
    EXPECT_NEAR(c->outline.front().y1, c->outline.back().y2, 1);
    EXPECT_TRUE(Outline_Contains(c->outline, c->innerX, c->innerY));
}

} // namespace
} // namespace plan::slab

namespace plan::slab {
namespace {

TEST(VoidDirection, OneCandidatePerDirectionInsideTheShrunkOutline)
{
    qrt95::SlabRec s;
    s.SlabPosX = 3000;
    s.SlabPosY = 2000;
    for (const LineArc& e : std::vector<LineArc>{{1000, 1000, 0, 7000, 1000}, {7000, 1000, 0, 7000, 4000},
                                                 {7000, 4000, 0, 1000, 4000}, {1000, 4000, 0, 1000, 1000}})
        s.SlabEdges.push_back({{}, 0, 0, e});
    const auto c = VoidDir_Candidates(s);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(std::min(c[0].x1, c[0].x2), 1100, 0.5);
    EXPECT_NEAR(std::max(c[0].x1, c[0].x2), 6900, 0.5);
    EXPECT_NEAR(c[0].y1, 2000, 0.5);
    EXPECT_NEAR(std::min(c[1].y1, c[1].y2), 1100, 0.5);
    EXPECT_NEAR(std::max(c[1].y1, c[1].y2), 3900, 0.5);

    // a column reaching into the slab cuts the void region; one wholly inside or on the edge does not
    qrt95::ColumnRec reaching, inside, onEdge;
    const auto sq = [](float x0, float y0, float x1, float y1) {
        return std::vector<LineArc>{{x0, y0, 0, x1, y0}, {x1, y0, 0, x1, y1}, {x1, y1, 0, x0, y1}, {x0, y1, 0, x0, y0}};
    };
    reaching.Edges = sq(700, 700, 1300, 1300);
    inside.Edges = sq(3000, 2000, 3200, 2200);
    onEdge.Edges = sq(7000, 2000, 7600, 2600);
    EXPECT_EQ(VoidRegion_Lines(s, {reaching, inside, onEdge}).size(), 8u);

    // "VF" footings: one reaching into the slab cuts it (its edges first), one wholly inside does not
    const std::vector<LineArc> vfIn = sq(4000, 2000, 4500, 2500), vfAcross = sq(6500, 3500, 7500, 4500);
    const std::vector<LineArc> cut = VoidRegion_Lines(s, {}, {vfIn, vfAcross});
    ASSERT_EQ(cut.size(), 8u);
    EXPECT_EQ(cut[0], vfAcross[0]);
}

TEST(VoidDirection, SlopedSlabLinesFirstAndArcEdges)
{
    // a slab 1000..7000 × 1000..4000 whose right side is an arc bulging to x = 8000
    qrt95::SlabRec s;
    s.SlabPosX = 3000;
    s.SlabPosY = 2500;
    for (const LineArc& e : std::vector<LineArc>{{1000, 1000, 0, 7000, 1000}, {6375, 2500, 1625, -67.38f, 134.76f},
                                                 {7000, 4000, 0, 1000, 4000}, {1000, 4000, 0, 1000, 1000}})
        s.SlabEdges.push_back({{}, 0, 0, e});
    const auto plain = VoidDir_Candidates(s);
    ASSERT_EQ(plain.size(), 2u) << "the arc gives no direction of its own";
    EXPECT_NEAR(std::max(plain[0].x1, plain[0].x2), 8000 - 100, 20) << "the candidate runs to the inner arc";

    // a sloped slab over the slab point: its lines 8..11 then 4..7 come first; the edge parallel to
    // one of them gives no candidate of its own
    qrt95::AreaRec slope;
    slope.AreaKind = QStringLiteral("斜版");
    slope.AreaHen = {{0, 0, 0, 9000, 0}, {9000, 0, 0, 9000, 9000}, {9000, 9000, 0, 0, 9000}, {0, 9000, 0, 0, 0}};
    slope.Line1X1 = 0, slope.Line1Y1 = 0, slope.Line1X2 = 100, slope.Line1Y2 = 0;     // along x
    slope.Line2X1 = 0, slope.Line2Y1 = 0, slope.Line2X2 = 100, slope.Line2Y2 = 100; // diagonal
    qrt95::AreaRec level = slope;
    level.AreaKind = QStringLiteral("水平");
    const auto c = VoidDir_Candidates(s, {level, slope});
    ASSERT_EQ(c.size(), 3u) << "diagonal, x, then y from the edges";
    EXPECT_NEAR(c[0].x2 - c[0].x1, c[0].y2 - c[0].y1, 1) << "the diagonal first";
    EXPECT_NEAR(c[1].y1, c[1].y2, 0.5);
    EXPECT_NEAR(c[2].x1, c[2].x2, 0.5);
}

} // namespace
} // namespace plan::slab

namespace plan::slab {
namespace {

TEST(VoidEndBeams, WarnedOnceAnEdgeForABeamOutsideTheSlab)
{
    qrt95::SlabRec s;
    s.SlabPosX = 3000;
    s.SlabPosY = 2000;
    for (const LineArc& e : std::vector<LineArc>{{1000, 1000, 0, 7000, 1000}, {7000, 1000, 0, 7000, 4000},
                                                 {7000, 4000, 0, 1000, 4000}, {1000, 4000, 0, 1000, 1000}})
        s.SlabEdges.push_back({{}, 0, 0, e});
    // VG1 below the slab along its first edge (outside), VG2 inside along the third, G3 plain
    const BeamRec vg1 = beam("VG1", {1000, 1000, 0, 7000, 1000}, {1000, 600, 0, 7000, 600});
    BeamRec vg1b = vg1;
    vg1b.BemName = QStringLiteral("FGV1");   // "V" third: no void end beam
    BeamRec inside = beam("VG2", {1000, 4000, 0, 7000, 4000}, {1000, 3600, 0, 7000, 3600});
    inside.Sin = {1000, 3800, 0, 7000, 3800};
    BeamRec outside = vg1;
    outside.Sin = {1000, 800, 0, 7000, 800};
    EXPECT_EQ(VoidEndBeam_Check(s, {outside, outside}), std::vector<int>{0}) << "once an edge";
    EXPECT_TRUE(VoidEndBeam_Check(s, {inside}).empty());
    vg1b.Sin = outside.Sin;
    EXPECT_TRUE(VoidEndBeam_Check(s, {vg1b}).empty());
}

} // namespace
} // namespace plan::slab
