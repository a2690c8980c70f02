// The geometry of the excavation regions without a window: the grown outline of a member, the
// region traced round a point, the loop builders and the barrier bands along overall excavations.
#include "earthwork/model/pit_bands.h"
#include "earthwork/model/pit_extent.h"
#include "earthwork/model/pit_loops.h"
#include "earthwork/model/pit_offset.h"
#include "earthwork/model/pit_work.h"
#include "shared/model/geom/geom_polygon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace qrt95;

// Edges run bottom, right, top, left, each starting where the one before ends. Tests rely on that
// numbering: index 1 is the right side and index 3 the edge that closes the loop.
std::vector<LineArc> pitBox(float x0, float y0, float x1, float y1)
{
    return {{x0, y0, 0, x1, y0}, {x1, y0, 0, x1, y1}, {x1, y1, 0, x0, y1}, {x0, y1, 0, x0, y0}};
}

// The ends are compared in order, so a line that runs the other way fails. R has to be exactly 0,
// because in an arc the other four numbers mean centre, start angle and sweep, and comparing them
// as points would say nothing.
void expectPitLine(const LineArc& e, float x1, float y1, float x2, float y2, const char* what)
{
    EXPECT_EQ(e.R, 0) << what;
    EXPECT_NEAR(e.x1, x1, 0.05) << what;
    EXPECT_NEAR(e.y1, y1, 0.05) << what;
    EXPECT_NEAR(e.x2, x2, 0.05) << what;
    EXPECT_NEAR(e.y2, y2, 0.05) << what;
}

// ---- grown outline ----

TEST(PitOffset, RectangleGrowsAndShrinksByTheDistance)
{
    struct Case {
        float ofSet, x0, y0, x1, y1;
    };
    // A negative distance moves the edges outwards and a positive one inwards: with -500 the left
    // side goes from 1000 to 500 and the right from 5000 to 5500, with 500 they go to 1500 and
    // 4500.
    for (const Case c : {Case{-500, 500, 500, 5500, 3500}, Case{500, 1500, 1500, 4500, 2500}}) {
        std::vector<LineArc> o = pitBox(1000, 1000, 5000, 3000);
        const auto r = DokojiAreaOffSetDraw(o, c.ofSet, 0, 0, "", "");
        // The size is asserted, not merely expected, because the loop below indexes four edges.
        ASSERT_EQ(r.size(), 4u);
        const auto want = pitBox(c.x0, c.y0, c.x1, c.y1);
        for (int i = 0; i < 4; ++i)
            expectPitLine(r[size_t(i)], want[size_t(i)].x1, want[size_t(i)].y1, want[size_t(i)].x2, want[size_t(i)].y2,
                       "edge");
        EXPECT_FALSE(PitOutline_HasZero(r));
    }
}

TEST(PitOffset, StripMarkedJKeepsItsClosingEdge)
{
    // A strip: side A, end closing (edge 2), side B back, start closing (edge 4).
    std::vector<LineArc> o = {{1000, 2000, 0, 9000, 2000}, {9000, 2000, 0, 9000, 2600},
                              {9000, 2600, 0, 1000, 2600}, {1000, 2600, 0, 1000, 2000}};
    // The mark in the fifth argument holds the last edge at x 1000 while the other three move by
    // 500: the sides to y 1500 and 3100, the end to x 9500. The held edge still gets longer, since
    // it has to reach both moved sides.
    auto r = DokojiAreaOffSetDraw(o, -500, 0, 0, "J", "");
    expectPitLine(r[0], 1000, 1500, 9500, 1500, "side A reaches the start closing");
    expectPitLine(r[1], 9500, 1500, 9500, 3100, "end moved");
    expectPitLine(r[2], 9500, 3100, 1000, 3100, "side B");
    expectPitLine(r[3], 1000, 3100, 1000, 1500, "start closing in place");
    // The sixth argument does the same for the second edge, which stays at x 9000 and is stretched
    // to y 1500 and 3100.
    r = DokojiAreaOffSetDraw(o, -500, 0, 0, "", "J");
    expectPitLine(r[1], 9000, 1500, 9000, 3100, "end closing in place");
}

TEST(PitOffset, ArcKeepsItsCentreAndAStartOf360BecomesZero)
{
    // A half disc: the chord and the half circle, starting at 360.
    std::vector<LineArc> o = {{1000, 1000, 0, 5000, 1000}, {3000, 1000, 2000, 360, 180}};
    const auto r = DokojiAreaOffSetDraw(o, -500, 0, 0, "", "");
    // The outline is changed through the caller's own vector, so code that needs the original
    // angle must copy it before the call. The second call further down already starts from 0.
    EXPECT_EQ(o[1].x2, 0) << "the caller's start angle of 360 reads 0 afterwards";
    // The moved chord lies at y 500, 500 below the centre, and the grown radius is 2500. Half its
    // length is the root of 2500² - 500², about 2449.5, so it runs from about x 550.5 to 5449.5.
    const double dx = std::sqrt(2500.0 * 2500 - 500 * 500);
    expectPitLine(r[0], float(3000 - dx), 500, float(3000 + dx), 500, "chord moved out");
    EXPECT_FLOAT_EQ(r[1].x1, 3000);
    EXPECT_FLOAT_EQ(r[1].y1, 1000);
    EXPECT_NEAR(r[1].R, 2500, 0.01) << "the radius grows by the distance";
    // The arc now reaches below its centre to meet the moved chord: asin(500 / 2500) is 11.537°.
    // The start goes back by that angle and the sweep, held in y2, grows by it at both ends.
    EXPECT_NEAR(r[1].x2, 360 - 11.537, 0.01);
    EXPECT_NEAR(r[1].y2, 180 + 2 * 11.537, 0.01);
    // Inwards the radius shrinks.
    const auto in = DokojiAreaOffSetDraw(o, 500, 0, 0, "", "");
    EXPECT_NEAR(in[1].R, 1500, 0.01);
}

TEST(PitOffset, FailedJoinsLeaveZerosAndAStraightVertexIsKept)
{
    // A circle of two arcs about one centre: no join.
    std::vector<LineArc> circle = {{3000, 3000, 1000, 10, 180}, {3000, 3000, 1000, 190, 180}};
    // Both arcs grow to the same circle, which gives no single crossing point to join them at. The
    // failure shows as zeros in the returned outline, so a caller has to ask PitOutline_HasZero
    // before using the result.
    EXPECT_TRUE(PitOutline_HasZero(DokojiAreaOffSetDraw(circle, -500, 0, 0, "", "")));
    // Two lines.
    std::vector<LineArc> two = {{1000, 1000, 0, 5000, 1000}, {5000, 1000, 0, 1000, 1000}};
    // The two lines run back over each other; moved apart they are parallel and never cross.
    EXPECT_TRUE(PitOutline_HasZero(DokojiAreaOffSetDraw(two, -500, 0, 0, "", "")));
    // A vertex in the middle of the bottom side: the two halves still meet there.
    std::vector<LineArc> five = {{1000, 1000, 0, 3000, 1000}, {3000, 1000, 0, 5000, 1000}, {5000, 1000, 0, 5000, 3000},
                                 {5000, 3000, 0, 1000, 3000}, {1000, 3000, 0, 1000, 1000}};
    // The halves lie on one straight line, so their moved lines coincide and cannot be crossed
    // with each other. The shared vertex instead moves square to them, from (3000, 1000) to (3000,
    // 500).
    const auto r = DokojiAreaOffSetDraw(five, -500, 0, 0, "", "");
    EXPECT_FALSE(PitOutline_HasZero(r));
    expectPitLine(r[0], 500, 500, 3000, 500, "first half");
    expectPitLine(r[1], 3000, 500, 5500, 500, "second half");
}

TEST(PitOffset, TheTraceIsAlwaysMarkedTheResultOnlyInAColour)
{
    int light = 0, yellow = 0;
    // Each mark that is not yellow counts as light, whatever its colour, so the two counters
    // together cover the marks of a call.
    const PitMarkHook hook = [&](PitMark, const LineArc&, int32_t col, int16_t) {
        (col == kPitYellow ? yellow : light)++;
    };
    std::vector<LineArc> o = pitBox(1000, 1000, 5000, 3000);
    DokojiAreaOffSetDraw(o, -500, 0, 0, "", "", &hook);
    EXPECT_EQ(light, 4);
    EXPECT_EQ(yellow, 0);
    // The counters are not reset between the calls. The yellow count can still be read as this
    // call's own, because the first call left it at 0.
    DokojiAreaOffSetDraw(o, -500, kPitYellow, 0, "", "", &hook);
    EXPECT_EQ(yellow, 4);
}

TEST(PitOffset, DamagedOutlinesAreNamed)
{
    // An outline without a fault gives an empty text; otherwise the text says what is wrong.
    EXPECT_EQ(PitOutline_Problem(pitBox(1000, 1000, 5000, 3000)), "");
    std::vector<LineArc> zero = pitBox(1000, 1000, 5000, 3000);
    // The added edge starts and ends at (5000, 1000), so the chain stays closed and its length of
    // zero is the one thing wrong with it.
    zero.insert(zero.begin() + 1, LineArc{5000, 1000, 0, 5000, 1000});
    EXPECT_TRUE(PitOutline_Problem(zero).contains("長さが0"));
    std::vector<LineArc> open = pitBox(1000, 1000, 5000, 3000);
    // The last edge now ends at (1000, 1200), 200 short of the first edge's start.
    open[3].y2 = 1200;
    EXPECT_TRUE(PitOutline_Problem(open).contains("閉じていません"));
    // The first two edges do not close either, yet the text has to name the number of edges.
    EXPECT_TRUE(PitOutline_Problem({open.begin(), open.begin() + 2}).contains("3本未満"));
    std::vector<LineArc> nan = pitBox(1000, 1000, 5000, 3000);
    // Comparisons such as less-than or greater-than are false for NaN, so a plain gap or length
    // test can let it through. The test asks for some text, not for a particular one.
    nan[2].x1 = std::nanf("");
    EXPECT_FALSE(PitOutline_Problem(nan).isEmpty());
}

// ---- region round a point, free points, appended loops ----

TEST(PitWork, ClickRegionTraceFindsThreeOrFourWalls)
{
    const auto rect = pitBox(1000, 1000, 5000, 3000);
    ClickRegionTrace t = Earth_ClickRegion_Trace({2000, 2000}, rect);
    EXPECT_TRUE(t.message.isEmpty());
    ASSERT_EQ(t.found.size(), 4u);
    EXPECT_EQ(t.found[0], rect[1]) << "the wall along +x first";
    EXPECT_EQ(t.region.size(), 4u);

    // From x 9000 a ray along +x meets nothing, although the box lies on the other side. Walls on
    // some sides are not enough: the trace gives the message and leaves the region empty.
    t = Earth_ClickRegion_Trace({9000, 2000}, rect);
    EXPECT_EQ(t.message, "この位置で領域指定はできません");
    EXPECT_TRUE(t.region.empty());

    // A triangle: the rays turn from the square of the first wall (45°); the left wall is met by
    // two rays and found once.
    const std::vector<LineArc> tri = {{1000, 5000, 0, 1000, 1000}, {1000, 1000, 0, 5000, 1000}, {5000, 1000, 0, 1000, 5000}};
    // The ray along +x meets the slanted wall at (4000, 2000). Turned square to it, the rays leave
    // at 45°, 135°, 225° and 315°. The one at 135° meets the left wall at (1000, 3000), the one at
    // 225° ends in the corner (1000, 1000), and the one at 315° meets the bottom at (3000, 1000).
    t = Earth_ClickRegion_Trace({2000, 2000}, tri);
    EXPECT_TRUE(t.message.isEmpty());
    ASSERT_EQ(t.found.size(), 3u);
    EXPECT_EQ(t.found[0], tri[2]);
    EXPECT_EQ(t.region.size(), 3u);

    // A first wall that is an arc: the other rays run along +y, -x and -y.
    const std::vector<LineArc> arcRight = {{1000, 2000, 4000, 330, 60}, {5000, 3000, 0, 500, 3000},
                                           {500, 3000, 0, 500, 1000}, {500, 1000, 0, 5000, 1000}};
    // The top and bottom walls run on to x 5000, while the arc crosses y 3000 at about x 4873.
    // Walls need not end on one another to be found.
    t = Earth_ClickRegion_Trace({2000, 2000}, arcRight);
    ASSERT_EQ(t.found.size(), 4u);
    EXPECT_EQ(t.found[1], arcRight[1]);
    EXPECT_EQ(t.found[2], arcRight[2]);
    EXPECT_EQ(t.found[3], arcRight[3]);
}

TEST(PitWork, FreePointsFilterAndUsedRegions)
{
    const std::vector<LineArc> region = pitBox(1000, 1000, 5000, 3000);
    const std::vector<PlanPoint> pts = {{3000, 3000}, {1000.9f, 1000.9f}, {5001, 1000}, {7000, 7000}};
    // The second point is 0.9 off the corner (1000, 1000) on each axis and is dropped, though its
    // straight distance is about 1.27: the axes are compared one by one, each with a limit below
    // 1. (7000, 7000) goes because the extra line starts there, while (3000, 3000) stays because
    // it lies on a side and not at a vertex.
    const auto kept = Earth_FreePoints_Filter(pts, {region}, std::vector<LineArc>{{7000, 7000, 0, 8000, 8000}});
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0], (PlanPoint{3000, 3000}));
    EXPECT_EQ(kept[1], (PlanPoint{5001, 1000})) << "1.0 away is no vertex";

    PitWorkLists w;
    w.WorkArea = {{"", region}};
    // Region numbers count from 1, so 1 means WorkArea[0]. Adding the same number again leaves a
    // single entry.
    Earth_UsedRegion_Add(w, 1);
    Earth_UsedRegion_Add(w, 1);
    EXPECT_EQ(w.UsedArea.size(), 1u);

    EXPECT_FALSE(Earth_WorkRegion_Append(w, pitBox(1000, 1000, 1060, 1070), kPitBlue)) << "diagonal about 92";
    EXPECT_FALSE(Earth_WorkRegion_Append(w, pitBox(1000, 1000, 1060, 1080), kPitBlue)) << "diagonal 100";
    // The diagonal has to be greater than 100. Sides of 61 and 80 give about 100.6 and pass; 60
    // and 80 give exactly 100 and are refused above.
    EXPECT_TRUE(Earth_WorkRegion_Append(w, pitBox(1000, 1000, 1061, 1080), kPitBlue));
    EXPECT_EQ(w.WorkArea.size(), 2u);
}

// ---- loop builders ----

struct PitLoopCase {
    std::vector<LineArc> member, outline;
    PitWorkLists w;
};

PitLoopCase pitSquare(std::vector<std::vector<LineArc>> regions)
{
    // The outline is the member's square grown by 500 on each side, given ready made so that the
    // loop builders are tested apart from the growing.
    PitLoopCase c{pitBox(2000, 2000, 8000, 8000), pitBox(1500, 1500, 8500, 8500), {}};
    for (auto& r : regions)
        c.w.WorkArea.push_back({"", r});
    return c;
}

TEST(PitLoops, RegionBuilderOnItsCases)
{
    struct Case {
        const char* what;
        std::vector<std::vector<LineArc>> regions;
        size_t loops;
        size_t firstEdges;
        // Points left over when the loops are made. The region inside leaves 4 here, but 0 with
        // Earth_DomaLoop_Make in the next test, where the outline becomes a loop of its own.
        int free;
    };
    const std::vector<Case> cases = {
        {"no region met", {}, 0, 0, 0},
        {"a region inside", {pitBox(3000, 3000, 5000, 5000)}, 1, 4, 4},
        {"two sharing a wall", {pitBox(3000, 3000, 5000, 5000), pitBox(5000, 3000, 7000, 5000)}, 1, 4, 4},
        {"a region crossing the outline", {pitBox(4000, 1000, 6000, 3000)}, 0, 0, 8},
    };
    for (const Case& k : cases) {
        // Lists are built anew for each case, so nothing one run records can reach the next.
        PitLoopCase c = pitSquare(k.regions);
        const PitLoops r = Earth_RegionLoop_Make(c.member, c.outline, c.w);
        ASSERT_EQ(r.loops.size(), k.loops) << k.what;
        // Cases that expect no loop would otherwise read the first element of an empty list.
        if (k.loops) {
            EXPECT_EQ(r.loops[0].size(), k.firstEdges) << k.what;
        }
        EXPECT_EQ(r.FreePointCount, k.free) << k.what;
    }
    // The pair's loop runs round the outside without entering the wall.
    PitLoopCase c = pitSquare({pitBox(3000, 3000, 5000, 5000), pitBox(5000, 3000, 7000, 5000)});
    const PitLoops r = Earth_RegionLoop_Make(c.member, c.outline, c.w);
    ASSERT_EQ(r.loops.size(), 1u);
    // The two bottom sides, 3000 to 5000 and 5000 to 7000, come out as one edge. That is why the
    // pair's loop has four edges and not six.
    expectPitLine(r.loops[0][0], 3000, 3000, 7000, 3000, "bottom of both");
    expectPitLine(r.loops[0][2], 7000, 5000, 3000, 5000, "top of both");
}

TEST(PitLoops, SlabBuilderAlsoWalksTheOutline)
{
    PitLoopCase c = pitSquare({pitBox(4000, 1000, 6000, 3000)});
    PitLoops r = Earth_DomaLoop_Make(c.member, c.outline, c.w);
    ASSERT_EQ(r.loops.size(), 1u);
    // The region covers the outline's bottom side from x 4000 to 6000. The loop follows the
    // region's top, its right side down to y 1500, the outline round by its four corners, and the
    // region's left side back up: eight edges.
    EXPECT_EQ(r.loops[0].size(), 8u) << "the outline with the part inside the region cut away";
    expectPitLine(r.loops[0][0], 4000, 3000, 6000, 3000, "starts with the region's edge inside");
    EXPECT_EQ(r.FreePointCount, 0);

    c = pitSquare({pitBox(3000, 3000, 5000, 5000)});
    r = Earth_DomaLoop_Make(c.member, c.outline, c.w);
    // Nothing crosses here, so the region and the outline each close a loop. The region's comes
    // first and the outline's second, an order the checks below rely on.
    ASSERT_EQ(r.loops.size(), 2u);
    EXPECT_EQ(r.loops[0].size(), 4u);
    EXPECT_EQ(r.loops[1].size(), 4u);
    expectPitLine(r.loops[1][0], 1500, 1500, 8500, 1500, "the outline's sides");
    EXPECT_EQ(r.FreePointCount, 0);

    // The same region with a loop limit of three edges: dropped.
    c = pitSquare({pitBox(3000, 3000, 5000, 5000)});
    RegionLoopSettings tight = RegionLoopSettings::region();
    // The square's loop has four edges, one over the limit. A loop that is too long is left out
    // whole, not cut short.
    tight.loopEdgesMax = 3;
    EXPECT_TRUE(Earth_RegionLoop_Build(c.member, c.outline, c.w, tight).loops.empty());
}

TEST(PitLoops, AreaLoopMakerTakesThePartOutsideTheRegions)
{
    PitWorkLists w;
    w.WorkArea = {{"", pitBox(6000, 500, 12000, 6000)}};
    int arrows = 0;
    const PitMarkHook hook = [&](PitMark k, const LineArc&, int32_t, int16_t) { arrows += k == PitMark::Arrow; };
    const PitLoops r = Earth_AreaLoop_Make(pitBox(1000, 1000, 9000, 5000), w, &hook);
    // The region's left side crosses the outline at (6000, 1000) and (6000, 5000). Those two
    // points are where the loop changes from the outline to the region and back.
    EXPECT_EQ(r.FreePointCount, 2);
    ASSERT_EQ(r.loops.size(), 1u);
    const auto& l = r.loops[0];
    ASSERT_EQ(l.size(), 4u);
    expectPitLine(l[0], 1000, 1000, 6000, 1000, "along the outline's first edge");
    expectPitLine(l[1], 6000, 1000, 6000, 5000, "along the region's left edge");
    expectPitLine(l[2], 6000, 5000, 1000, 5000, "back along the outline");
    expectPitLine(l[3], 1000, 5000, 1000, 1000, "to the start");
    EXPECT_EQ(arrows, 4);
    EXPECT_EQ(w.UsedArea.size(), 1u);

    struct Case {
        const char* what;
        std::vector<LineArc> region;
    };
    // None of the three has an edge that passes through the outline, so there is no point at which
    // to change over. A shared corner does not count as a crossing, and a region wholly inside is
    // not cut out as a hole.
    for (const Case& k : {Case{"no region met", pitBox(20000, 20000, 30000, 30000)},
                          Case{"a region inside, not crossed", pitBox(2000, 2000, 3000, 3000)},
                          Case{"touching at one corner", pitBox(9000, 5000, 12000, 8000)}}) {
        PitWorkLists w2;
        w2.WorkArea = {{"", k.region}};
        const PitLoops r2 = Earth_AreaLoop_Make(pitBox(1000, 1000, 9000, 5000), w2);
        EXPECT_TRUE(r2.loops.empty()) << k.what;
        EXPECT_EQ(r2.FreePointCount, 0) << k.what;
    }
}

TEST(PitLoops, AreaLoopMakerTakesTheRegionsInsideThenThoseCrossedEdgeByEdge)
{
    PitWorkLists w;
    w.WorkArea = {{"", pitBox(20000, 20000, 30000, 30000)},   // far off
                  {"", pitBox(8000, 2000, 12000, 3000)},      // across the right edge
                  {"", pitBox(2000, 2000, 3000, 3000)},       // inside
                  {"", pitBox(4000, 0, 5000, 2000)},          // across the bottom edge
                  {"", pitBox(9200, 5200, 9400, 5400)}};      // near a corner, apart
    Earth_AreaLoop_Make(pitBox(1000, 1000, 9000, 5000), w);
    std::vector<int> used;
    for (const UsedAreaRec& u : w.UsedArea)
        used.push_back(u.no);
    // Numbers count from 1 in WorkArea. Number 3 lies inside and comes first; then the outline's
    // edges are taken in order, the bottom giving 4 and the right side 2. Number 5 is 200 off the
    // corner on each axis, and being near does not list it.
    EXPECT_EQ(used, (std::vector<int>{3, 4, 2}));
}

TEST(PitLoops, AreaLoopMakerReadsANegativeRadiusEdgesEndsAtTheOriginWhereverItLies)
{
    // a damaged region, all of its edges with a negative radius: their ends read as the origin,
    // which the outline holds, though the edges' numbers lie far off
    PitWorkLists w;
    std::vector<LineArc> damaged = pitBox(20000, 20000, 30000, 30000);
    for (LineArc& e : damaged)
        e.R = -1;
    w.WorkArea = {{"", pitBox(2000, 2000, 3000, 3000)}, {"", damaged}};
    // The outline reaches down to -1000 so that the origin lies within it. A quick rejection by
    // the edges' stored numbers, 20000 and more, would lose region 2.
    Earth_AreaLoop_Make(pitBox(-1000, -1000, 9000, 5000), w);
    std::vector<int> used;
    for (const UsedAreaRec& u : w.UsedArea)
        used.push_back(u.no);
    EXPECT_EQ(used, (std::vector<int>{1, 2}));
}

TEST(PitWork, AnExtentHoldsWhatTheOutlinesExtentMayContain)
{
    // a box with an arc about its right edge's middle: x 1000 … 6500, y 500 … 3500
    std::vector<LineArc> edges = pitBox(1000, 1000, 5000, 3000);
    // The half circle reaches x 5000 + 1500 = 6500 and y 2000 ± 1500. Its ends do not touch the
    // neighbouring edges, which an extent does not need.
    edges[1] = LineArc{5000, 2000, 1500, 270, 180};
    const PitExtent x = Pit_Extent(edges);
    const OutlineRow row(edges);
    struct Case {
        PlanPoint p;
        bool in;
    };
    // Each pair stands on the limit and 1 beyond it, and the limit itself counts as inside: 6500 +
    // 500 = 7000, 500 - 500 = 0, 1000 - 500 = 500. Pit_Extent and OutlineRow have to agree, or one
    // would reject points the other accepts.
    for (const Case& c : {Case{{7000, 2000}, true}, Case{{7001, 2000}, false}, Case{{3000, 0}, true},
                          Case{{3000, -1}, false}, Case{{500, 4000}, true}, Case{{499, 4000}, false}}) {
        EXPECT_EQ(x.holds(c.p, 500), c.in) << c.p.x << " " << c.p.y;
        EXPECT_EQ(row.mayContain(c.p, 500), c.in) << c.p.x << " " << c.p.y;
    }
    // The extent of no edges holds nothing, not even the origin, so it cannot be mistaken for a
    // point at (0, 0).
    EXPECT_FALSE(Pit_Extent({}).holds({0, 0}, 500));
    EXPECT_TRUE(x.meets(Pit_Extent(pitBox(7000, 0, 8000, 100)), 500));
    EXPECT_FALSE(x.meets(Pit_Extent(pitBox(7001, 0, 8000, 100)), 500));
}

// ---- bands and compaction ----

SouHoriAreaRec pitSouHori(const std::vector<LineArc>& edges, const char* depth)
{
    SouHoriAreaRec a;
    a.Fukasa = depth;
    for (const LineArc& e : edges)
        a.edges.push_back(EarthDimLine{e});
    return a;
}

TEST(PitBands, OneSquareGetsFourBandsTwoSideBySideSix)
{
    EarthworkState s;
    PitWorkLists w;
    s.SouHoriArea = {pitSouHori(pitBox(1000, 1000, 11000, 11000), "1000")};
    // A dimension is put in beforehand so that the check for an empty list at the end shows that
    // making the bands clears it.
    s.HeikoSnpo = {{1, 1, 0, 2, 2}};
    EXPECT_TRUE(Earth_SouHoriAuto_Make(s, w).isEmpty());
    ASSERT_EQ(w.WorkArea.size(), 4u);
    ASSERT_EQ(s.NGRArea.size(), 4u);
    for (const NGRAreaRec& b : s.NGRArea) {
        EXPECT_EQ(b.Name, "");
        EXPECT_EQ(b.Fukasa, "0");
        EXPECT_EQ(b.Col, 0);
        EXPECT_EQ(b.edges.size(), 4u);
    }
    const auto& band = w.WorkArea[0].edges;
    expectPitLine(band[0], 1000, 1000, 11000, 1000, "the side");
    expectPitLine(band[1], 11000, 1000, 16000, -4000, "to the grown corner");
    // The grown side lies 5000 out, from 1000 to -4000 and from 11000 to 16000. It runs against
    // the side's direction so that the four edges follow one another round the band.
    expectPitLine(band[2], 16000, -4000, -4000, -4000, "the grown side, reversed");
    expectPitLine(band[3], -4000, -4000, 1000, 1000, "back");
    EXPECT_TRUE(s.HeikoSnpo.empty());

    EarthworkState two;
    PitWorkLists w2;
    two.SouHoriArea = {pitSouHori(pitBox(1000, 1000, 11000, 11000), "1000"), pitSouHori(pitBox(11000, 1000, 21000, 11000), "800")};
    Earth_SouHoriAuto_Make(two, w2);
    // Two squares have eight edges. The one at x 11000 belongs to both and drops out twice,
    // leaving six, even though the depths differ.
    EXPECT_EQ(w2.WorkArea.size(), 6u) << "the shared edge gets no band on either side";
    EXPECT_EQ(two.NGRArea.size(), 6u);
}

TEST(PitBands, AnArcEdgeGivesABandOfTwoArcsAboutItsCentre)
{
    const LineArc arc{5000, 5000, 3000, 0, 90};
    const LineArc grown{5000, 5000, 8000, 0, 90};
    const auto band = SouHori_Band(arc, grown);
    EXPECT_EQ(band[0], arc);
    EXPECT_EQ(band[2].x1, 5000);
    EXPECT_EQ(band[2].R, 8000);
    // The band goes out along the ray at 90°, so the outer arc has to run from there back to 0°.
    // Its sweep is therefore negative, and it ends at (13000, 5000), where the last edge begins.
    EXPECT_FLOAT_EQ(band[2].y2, -90) << "the grown arc runs back";
    expectPitLine(band[1], 5000, 8000, 5000, 13000, "from the arc's end out");
    expectPitLine(band[3], 13000, 5000, 8000, 5000, "back to its start");
}

TEST(PitBands, CompactionKeepsPitsInOrderWithTheirStrippingRecords)
{
    EarthworkState s;
    auto region = [](const char* name, const char* depth, int32_t col) {
        NGRAreaRec r;
        r.Name = name;
        r.Fukasa = depth;
        r.Col = col;
        r.SnpoXs = 1;
        r.edges = pitBox(1000, 1000, 2000, 2000);
        return r;
    };
    // The first and third records look like the bands made above, with no name, depth 0 and colour
    // 0. They stand before and between the pits, so both pits have to move, by one place and by
    // two.
    s.NGRArea = {region("", "0", 0), region("T2K1独基1-F1", "1450", 0xC0E0FF), region("", "0", 0),
                 region("T4K1独基2-F2", "900", 0xC0FFFF)};
    // The two lists go by the same index: record 3 belongs to region 3. When that region moves to
    // index 1 its record has to move with it, or the stripping would be attached to another pit.
    s.DomaHydo.resize(4);
    s.DomaHydo[3].Name = "strip of 4";
    Earth_NGRArea_Compact(s);
    ASSERT_EQ(s.NGRArea.size(), 2u);
    EXPECT_EQ(s.NGRArea[0].Name, "T2K1独基1-F1") << "labels keep the number they were made with";
    EXPECT_EQ(s.NGRArea[1].Col, 0xC0FFFF);
    EXPECT_EQ(s.NGRArea[1].SnpoXs, 1);
    ASSERT_EQ(s.DomaHydo.size(), 2u);
    EXPECT_EQ(s.DomaHydo[1].Name, "strip of 4") << "the stripping record moves with its region";

    EarthworkState empty;
    Earth_NGRArea_Compact(empty);
    EXPECT_TRUE(empty.NGRArea.empty());
}

} // namespace

namespace {

// An outline of many arcs (a scalloped circle) is measured whole: its bounds, area and an inner
// point, where fixed chord lists once ran out.
TEST(PitWork, OutlinesOfManyArcsAreMeasured)
{
    std::vector<LineArc> scallops;
    const int n = 40;
    for (int i = 0; i < n; ++i) {
        const double a0 = 2 * 3.14159265358979 * i / n, a1 = 2 * 3.14159265358979 * (i + 1) / n;
        const double mx = 10000 + 5000 * std::cos((a0 + a1) / 2), my = 10000 + 5000 * std::sin((a0 + a1) / 2);
        const double sx = 10000 + 5000 * std::cos(a0), sy = 10000 + 5000 * std::sin(a0);
        // The centre lies on the big circle halfway between the two ends, so the radius is the
        // distance to one end: 2 · 5000 · sin(2.25°), about 393.
        const float r = float(std::hypot(sx - mx, sy - my));
        const double start = std::atan2(sy - my, sx - mx) * 180 / 3.14159265358979;
        // atan2 gives angles from -180 to 180, so negative ones are brought into 0 to 360: the
        // first arc's -87.75 becomes 272.25. The sweep of -180 takes it through 182.25, so the
        // arcs bend in towards the middle.
        scallops.push_back({float(mx), float(my), r, float(start < 0 ? start + 360 : start), -180});
    }
    // The arcs meet near points 5000 from the middle, which makes the bounds about 10000 each way
    // and the diagonal about 14142. Bounds that missed a good part of the arcs would fall below
    // 13000.
    EXPECT_GT(PitOutline_Diagonal(scallops), 13000);
    const OutlineRow row(scallops);
    EXPECT_GT(ArcPolygon_Area(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2), 60);
    const PlanPoint in = Outline_InnerPoint(scallops);
    EXPECT_NEAR(in.x, 10000, 1000);
}

} // namespace
