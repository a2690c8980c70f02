// Parallelogram slabs: the column crossings of a probe, the supports past their sides and their
// outlines at true length.
#include "support/qstring_print.h"
#include "calc/slabcalc/slab_outline.h"
#include "calc/slabcalc/slab_supports.h"

#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/regions/slab_clip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include "support/want_texts.h"

using namespace calc;
using qrt95::LineArc;
using qrt95::PlanPoint;

namespace {

// What the outline marked: the colours of its shapes and named outlines.
struct Painter : qrt95::CalcMarks {
    // Shapes and named outlines go into separate lists, in the order they arrive. Mark numbers,
    // names and geometry are dropped, so the tests can check how many marks of a colour were made
    // but not where they lie.
    QVector<int32_t> shapes, outlines;
    void shape(int16_t, const LineArc&, int32_t colour) override { shapes << colour; }
    void named(const QString&, const LineArc&, const LineArc&, const LineArc&, int32_t colour) override
    {
        outlines << colour;
    }
};

// Sides run bottom, right, top, left, and the end of one is the start of the next. The order
// matters: side kinds, expected texts and the order of crossings are all indexed by it. A LineArc
// is written x1, y1, R, x2, y2, and R = 0 makes it a straight line.
std::vector<LineArc> box(float x0, float y0, float x1, float y1)
{
    return {{x0, y0, 0, x1, y0}, {x1, y0, 0, x1, y1}, {x1, y1, 0, x0, y1}, {x0, y1, 0, x0, y0}};
}

qrt95::FloorColumn column(float x0, float y0, float x1, float y1)
{
    qrt95::FloorColumn c;
    c.rec.Name = "C1";
    c.rec.Edges = box(x0, y0, x1, y1);
    return c;
}

// One row per column, in the same order, since the order of the crossings found follows the order
// of the columns.
std::vector<qrt95::OutlineRow> outlines(const std::vector<qrt95::FloorColumn>& cols)
{
    std::vector<qrt95::OutlineRow> out;
    for (const auto& c : cols)
        out.emplace_back(c.rec.Edges);
    return out;
}

// A beam along y = 0 below the x axis, its face A on y = 0.
qrt95::BeamRec beamBelow(int16_t width)
{
    // The beam runs from x = -500 to 6500, so it passes both ends of a 6000 wide slab by 500. With
    // a width of 350, face B lies on y = -350 and the centre line on y = -175.
    qrt95::BeamRec b;
    b.BemName = "G1";
    b.BemHaba = width;
    b.A = {-500, 0, 0, 6500, 0};
    b.B = {-500, float(-width), 0, 6500, float(-width)};
    b.Sin = {-500, float(-width) / 2, 0, 6500, float(-width) / 2};
    return b;
}

// Builds a slab with its lower left corner at the origin. The string kinds needs at least four
// characters, one per side in the order of box(); a blank is trimmed to an empty kind. For "EPEA"
// the right side gets P and the left side A.
qrt95::SlabRec rectSlab(const QString& name, float w, float d, const char* kinds)
{
    qrt95::SlabRec s;
    s.SlabName = name;
    const std::vector<LineArc> sides = box(0, 0, w, d);
    for (size_t j = 0; j < 4; ++j)
        s.SlabEdges.push_back({QString(QLatin1Char(kinds[j])).trimmed(), 0, 0, sides[j]});
    return s;
}

// Sets the kind and the outline alone. A test that needs an arch fills in the height and the two
// lines afterwards.
qrt95::AreaRec area(const char* kind, std::vector<LineArc> edges)
{
    qrt95::AreaRec a;
    a.AreaKind = kind;
    a.AreaHen = std::move(edges);
    return a;
}

} // namespace

// The expected order comes from walking the columns and then their sides. A level probe through a
// square meets the right side before the left one, hence 1600 before 1000. Over a shared face the
// second column adds just x = 2200, because its left side gives (1600, 1300) again and that point
// is already listed. The last case pins that a crossing at x = 0 is not among the results, while
// the one at x = 600 is.
TEST(ColumnCrossings, DistinctPointsOnTheColumnOutlinesInTheOrderMet)
{
    struct Case {
        const char* what;
        std::vector<qrt95::FloorColumn> columns;
        LineArc probe;
        std::vector<PlanPoint> points;
    } cases[] = {
        {"through a square column", {column(1000, 1000, 1600, 1600)}, {500, 1300, 0, 2000, 1300}, {{1600, 1300}, {1000, 1300}}},
        {"through two corners", {column(1000, 1000, 1600, 1600)}, {500, 500, 0, 2000, 2000}, {{1000, 1000}, {1600, 1600}}},
        {"over a shared face",
         {column(1000, 1000, 1600, 1600), column(1600, 1000, 2200, 1600)},
         {500, 1300, 0, 2500, 1300},
         {{1600, 1300}, {1000, 1300}, {2200, 1300}}},
        {"past every column", {column(1000, 1000, 1600, 1600)}, {500, 3000, 0, 2500, 3000}, {}},
        {"on the line x = 0", {column(0, 1000, 600, 1600)}, {-500, 1300, 0, 1000, 1300}, {{600, 1300}}},
    };
    for (const Case& c : cases) {
        // The sizes are compared with ASSERT because the loop below indexes both lists by the same
        // k; a shorter expected list would otherwise be read past its end.
        const std::vector<PlanPoint> got = Column_Crossings(c.probe, outlines(c.columns));
        ASSERT_EQ(got.size(), c.points.size()) << c.what;
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k].x, c.points[k].x, 0.5) << c.what;
            EXPECT_NEAR(got[k].y, c.points[k].y, 0.5) << c.what;
        }
    }
}

TEST(SlabParallelogram, BarEndTextsByKindAndSupport)
{
    // The cases below hold pointers to these four vectors, so they have to be declared first and
    // live as long as the table.
    const std::vector<qrt95::BeamRec> beam350{beamBelow(350)};
    const std::vector<qrt95::BeamRec> noBeams;
    // a column 600 deep whose near face lies on the right side (x = 6000)
    const std::vector<qrt95::FloorColumn> column600{column(6000, 700, 6600, 1300)};
    const std::vector<qrt95::FloorColumn> noColumns;
    // Entry j of texts belongs to the side whose kind is character j. In "EPEA" the right side is
    // P and has the 600 column on it, which gives "0.60/2", and the left side is A and gives
    // "40d". In "PPEE" the bottom side has the 350 beam and gives "0.35/2", but the right side has
    // no support and stays empty.
    struct Case {
        // The name takes part in the result: with the same beam and the same kinds, "CS1" gives
        // "0.35+40d" and a red beam outline, while "Cs1" gives plain "40d" and no outline. "CS2"
        // without a beam also falls back to "40d".
        const char* name;
        const char* kinds;
        const std::vector<qrt95::BeamRec>* beams;
        const std::vector<qrt95::FloorColumn>* columns;
        std::array<qrt95::SheetFormula, 4> texts;
        QVector<int32_t> named;   // the beam outline
        int probes;               // white probes besides the four sides measured along the areas
    } cases[] = {
        {"S1", "AEAE", &beam350, &noColumns, {"40d", "", "40d", ""}, {}, 0},
        {"CS1", "AEEE", &beam350, &noColumns, {"0.35+40d", "", "", ""}, {want::kRed}, 0},
        {"Cs1", "AEEE", &beam350, &noColumns, {"40d", "", "", ""}, {}, 0},
        {"CS2", "AEEE", &noBeams, &noColumns, {"40d", "", "", ""}, {}, 0},
        {"S1", "EPEA", &noBeams, &column600, {"", "0.60/2", "", "40d"}, {}, 1},
        {"S1", "PPEE", &beam350, &noColumns, {"0.35/2", "", "", ""}, {want::kRed}, 0},
        {"S1", "EEPE", &beam350, &column600, {"", "", "", ""}, {}, 0},
    };
    for (const Case& c : cases) {
        // A new painter for each case keeps the marks of one case out of the counts of the next.
        // It is declared before the supports that are given it, so it also outlives them.
        Painter p;
        const SlabSupports s(*c.beams, *c.columns, {}, p);
        // With a depth of 2000 the right side runs from y = 0 to 2000. The column at y = 700 to
        // 1300 therefore sits around its middle, y = 1000.
        const qrt95::SlabRec slab = rectSlab(c.name, 6000, 2000, c.kinds);
        const CalcOutline o = Slab_ParallelogramOutline(slab, "40", {c.name, false, &s});
        EXPECT_EQ(o.texts, c.texts) << c.name << ' ' << c.kinds;
        EXPECT_EQ(o.kinds[0], QString(QLatin1Char(c.kinds[0])));
        EXPECT_TRUE(o.isSlab);
        EXPECT_EQ(p.outlines, c.named) << c.name << ' ' << c.kinds;
        // Four white shapes come from measuring the four sides and are taken off, so what remains
        // is the number of support probes. An extra or a missing white mark anywhere in the
        // outline changes this count.
        EXPECT_EQ(p.shapes.count(want::kWhite) - 4, c.probes) << c.name << ' ' << c.kinds;
    }
}

TEST(SlabParallelogram, SidesAtTrueLengthOnLevelArchAndSlopedAreas)
{
    const qrt95::SlabRec rect = rectSlab("S1", 6000, 4000, "AAAA");
    std::vector<LineArc> sides;
    for (const auto& e : rect.SlabEdges)
        sides.push_back(e.SlabEdge);
    const std::vector<qrt95::BeamRec> beams;
    const std::vector<qrt95::FloorColumn> cols;

    // on a level area (and off every area) the chained sides are the slab's own
    for (const std::vector<qrt95::AreaRec>& areas :
         {std::vector<qrt95::AreaRec>{}, std::vector<qrt95::AreaRec>{area("水平", box(-100, -100, 6100, 4100))}}) {
        // Runs once without an area and once on a level area that reaches 100 past the slab on all
        // sides. Both have to return the plan sides to within 1.
        const SlabSupports s(beams, cols, areas, qrt95::noCalcMarks());
        const CalcOutline o = Slab_ParallelogramOutline(rect, "40", {"S1", false, &s});
        for (size_t j = 0; j < 4; ++j) {
            EXPECT_NEAR(o.edges[j].x1, sides[j].x1, 1);
            EXPECT_NEAR(o.edges[j].y1, sides[j].y1, 1);
            EXPECT_NEAR(o.edges[j].x2, sides[j].x2, 1);
            EXPECT_NEAR(o.edges[j].y2, sides[j].y2, 1);
        }
    }

    // an arch of radius 5 m over a 6 m span, its crown along x = 3000: the sides across it grow
    qrt95::AreaRec arch = area("アーチ", box(-100, -100, 6100, 4100));
    // The first line spans the arch from x = 0 to 6000 and the second runs along the crown at x =
    // 3000. A full arc of radius 5 over a chord of 6 is 2 * 5 * asin(3 / 5) = 6.435 m long, so the
    // bound of 6.2 m below tells the developed side clearly from its 6 m in plan and leaves room
    // for an approximate development.
    arch.Height = 5000;
    arch.Line1X1 = 0, arch.Line1Y1 = 0, arch.Line1X2 = 6000, arch.Line1Y2 = 0;
    arch.Line2X1 = 3000, arch.Line2Y1 = -1000, arch.Line2X2 = 3000, arch.Line2Y2 = 5000;
    const SlabSupports onArch(beams, cols, {arch}, qrt95::noCalcMarks());
    const CalcOutline o = Slab_ParallelogramOutline(rect, "40", {"S1", false, &onArch});
    const float first = qrt95::Element_Length(o.edges[0]).metres;
    EXPECT_GT(first, 6.2f);
    EXPECT_NEAR(o.edges[0].y2, 0, 1);   // it keeps its direction
    // The second side starts where the lengthened first side ends, so its x is no longer 6000.
    // Comparing its two ends with each other checks that it is still upright; it runs along the
    // crown and so keeps its 4 m.
    EXPECT_NEAR(o.edges[1].x2 - o.edges[1].x1, 0, 1);
    EXPECT_NEAR(qrt95::Element_Length(o.edges[1]).metres, 4.00, 0.005);
    EXPECT_NEAR(qrt95::Element_Length(o.edges[2]).metres, first, 0.01);
    EXPECT_NEAR(o.edges[3].x2, 0, 0.5);   // the fourth side closes to the first corner
    EXPECT_NEAR(o.edges[3].y2, 0, 0.5);

    // on a sloped area the developed sides stay as they are
    const CalcOutline sloped = Slab_ParallelogramOutline(rect, "40", {"S1", true, &onArch});
    // The supports still hold the arch here, so the unchanged sides come from the true flag in the
    // call and not from a missing area. Exact equality is possible because the edges are passed on
    // without being recomputed.
    for (size_t j = 0; j < 4; ++j)
        EXPECT_EQ(sloped.edges[j], sides[j]);
}

TEST(SlabParallelogram, VoidSlabMarksItsVoidLines)
{
    qrt95::SlabRec v = rectSlab("VS1-150@500", 6000, 4000, "AAAA");
    // Two void lines across the depth of the slab, at x = 500 and x = 1000, account for the count
    // of 2 below.
    v.SlabVoidEdge = {{500, 0, 0, 500, 4000}, {1000, 0, 0, 1000, 4000}};
    Painter p;
    const std::vector<qrt95::BeamRec> beams;
    const std::vector<qrt95::FloorColumn> cols;
    const SlabSupports s(beams, cols, {}, p);
    Slab_ParallelogramOutline(v, "40", {"VS1-150@500", false, &s});
    EXPECT_EQ(p.shapes.count(0x008080), 2);
    // The painter is shared by both outlines, so the marks of the void slab have to go before the
    // plain slab is counted.
    p.shapes.clear();
    Slab_ParallelogramOutline(rectSlab("S1", 6000, 4000, "AAAA"), "40", {"S1", false, &s});
    EXPECT_EQ(p.shapes.count(0x008080), 0);
}

// The boxes found at a point are those a test of every box finds, in the order added: boxes on
// cell borders, over many cells, of infinite or huge extent or none, points on edges and corners
// and not of finite numbers.
TEST(SlabBoxIndex, FindsWhatATestOfEveryBoxFinds)
{
    using Box = SlabBoxIndex::Box;
    // Infinity and NaN have no cell to be placed in, yet the index has to treat them as plain
    // comparisons do: an infinite side holds any finite coordinate, and a NaN side holds nothing
    // because comparisons with NaN are false.
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // These nine come first and the random boxes follow; the offset 9 used further down to skip
    // them has to change with this list. The last one has its sides swapped and so holds no point,
    // and {500, 500, 500, 500} holds exactly one.
    std::vector<Box> boxes{{0, 0, 4000, 4000},     {4000, 4000, 8000, 8000}, {-4000, -10, 0, 0},
                           {-inf, 100, inf, 200}, {nan, 0, 10, 10},         {0, 0, 40000, 40000},
                           {-2e9f, -1, 2e9f, 1},   {500, 500, 500, 500},     {1, 1, -1, -1}};
    // A fixed seed repeats the same boxes and points on each run, so a failure can be reproduced.
    std::mt19937 random(47);
    std::uniform_real_distribution<float> at(-12000, 12000), size(0, 9000);
    for (int k = 0; k < 300; ++k) {
        const float x = at(random), y = at(random);
        boxes.push_back({x, y, x + size(random), y + size(random)});
    }
    // For (0, 0) the fixed boxes that answer are 0, 2, 5 and 6, as borders count as inside. The
    // pair just off 4000 lies left of one cell border and above another, where rounding to a cell
    // could go wrong.
    std::vector<PlanPoint> points{{0, 0},      {4000, 4000}, {8000, 8000}, {-4000, -10}, {4000, 0}, {500, 500},
                                  {0, 150},    {1e10f, 150}, {inf, 150},   {nan, 0},     {5, 5},    {-0.0f, 0},
                                  {3999.99f, 4000.01f}};
    // The corners and the middle of the left edge of each box test the closed borders. Boxes with
    // infinite or NaN sides add points of the same sort.
    for (const Box& b : boxes) {
        points.push_back({b.left, b.bottom});
        points.push_back({b.right, b.top});
        points.push_back({b.left, (b.bottom + b.top) / 2});
    }
    for (int k = 0; k < 2000; ++k)
        points.push_back({at(random), at(random)});
    // with the boxes looked at always, and with the random ones alone (all on cells)
    const std::vector<Box> placed(boxes.begin() + 9, boxes.end());
    // A box number is its position in the set that was added, so the same box has different
    // numbers in the two sets. The expected list is therefore built anew from the set in use.
    const std::vector<Box>* sets[] = {&boxes, &placed};
    for (const std::vector<Box>* set : sets) {
        SlabBoxIndex index;
        for (const Box& b : *set)
            index.add(b);
        for (const PlanPoint& p : points) {
            // The plain test gives ascending numbers without repeats. Comparing whole vectors thus
            // also demands that order from the index, and that a box lying over many cells is
            // reported once.
            std::vector<int> every;
            for (size_t k = 0; k < set->size(); ++k) {
                const Box& b = (*set)[k];
                if (p.x >= b.left && p.x <= b.right && p.y >= b.bottom && p.y <= b.top)
                    every.push_back(int(k));
            }
            EXPECT_EQ(index.holding(p), every) << set->size() << " " << p.x << " " << p.y;
        }
    }
    SlabBoxIndex index;
    for (const Box& b : boxes)
        index.add(b);
    // The result is not needed; the call is there so that a search has taken place before the next
    // box is added.
    index.holding({0, 0});
    // boxes added after a search are found as well
    index.add({-20000, -20000, -19000, -19000});
    // The random boxes start at -12000 or above and no fixed box reaches this point, so the late
    // box is the single answer. Its number is the count of boxes added before it, 309.
    EXPECT_EQ(index.holding({-19500, -19500}), std::vector<int>{int(boxes.size())});
}

// The boxes meeting a box are those a test of every box finds: touching sides and corners, boxes
// over many cells or of no finite extent, queries of no finite extent or over the whole plan.
TEST(SlabBoxIndex, BoxesMeetingABoxAreWhatATestOfEveryBoxFinds)
{
    using Box = SlabBoxIndex::Box;
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // Six fixed boxes here, matched by the offset 6 that builds the random set below.
    std::vector<Box> boxes{{0, 0, 4000, 4000}, {4000, 4000, 8000, 8000}, {-inf, 100, inf, 200},
                           {nan, 0, 10, 10},   {0, 0, 40000, 40000},     {-2e9f, -1, 2e9f, 1}};
    std::mt19937 random(4711);
    std::uniform_real_distribution<float> at(-12000, 12000), size(0, 6000);
    for (int k = 0; k < 300; ++k) {
        const float x = at(random), y = at(random);
        boxes.push_back({x, y, x + size(random), y + size(random)});
    }
    // The first query is a single point, the corner shared by boxes 0 and 1, and it also meets box
    // 4. The query infinite on all sides meets every box except the one with a NaN side.
    std::vector<Box> queries{{4000, 4000, 4000, 4000}, {8000, -100, 9000, 0},  {-1, -1, 0, 0}, {nan, 0, 1, 1},
                             {-inf, -inf, inf, inf},  {-1e10f, 0, 1e10f, 1}, {0, 0, 100000, 100000}};
    // The filter leaves out boxes with infinite or NaN sides, whose sum is not finite, and the one
    // reaching to 2e9. For the others the query starts exactly at the upper right corner, so the
    // two share one point and still have to count as meeting.
    for (const Box& b : boxes)
        if (std::isfinite(b.left + b.right + b.bottom + b.top) && std::fabs(b.left) < 1e6f)
            queries.push_back({b.right, b.top, b.right + 50, b.top + 50});   // touching at a corner
    for (int k = 0; k < 500; ++k) {
        const float x = at(random), y = at(random);
        queries.push_back({x, y, x + size(random) / 10, y + size(random) / 10});
    }
    const std::vector<Box> placed(boxes.begin() + 6, boxes.end());
    const std::vector<Box>* sets[] = {&boxes, &placed};
    for (const std::vector<Box>* set : sets) {
        SlabBoxIndex index;
        for (const Box& b : *set)
            index.add(b);
        for (const Box& q : queries) {
            std::vector<int> every;
            for (size_t k = 0; k < set->size(); ++k) {
                const Box& b = (*set)[k];
                // Both boxes are closed, so equal sides meet. As before, a NaN on either side
                // makes the test false.
                if (q.left <= b.right && q.right >= b.left && q.bottom <= b.top && q.top >= b.bottom)
                    every.push_back(int(k));
            }
            EXPECT_EQ(index.meeting(q), every) << set->size() << " " << q.left << " " << q.bottom;
        }
    }
}

// The slab edge search through the floor's beams (SlabSupports::edgeMembersAlong) gives what the
// search of every beam gives: beams on the edges behind many far ones, beams whose centre lies
// inside the slab before and after the beams that mark it, arc faces on the slab's curved edge,
// faces of a negative radius, not of finite numbers or far out, slabs far out.
TEST(SlabEdgeSearch, ThroughTheBeamBoxesAsThroughEveryBeam)
{
    const qrt95::PlanToleranceScope tolerance{qrt95::PlanTolerance{150, 1}};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The centre line comes before the two faces here, while the helper of the same name in the
    // next test takes it after them.
    auto beam = [](const char* name, LineArc centre, LineArc a, LineArc b) {
        qrt95::BeamRec r;
        r.BemName = QString::fromLatin1(name);
        r.Sin = centre;
        r.A = a;
        r.B = b;
        return r;
    };
    // a slab 1000..5000 square, and one whose top edge is an arc about (3000, 3000) of radius 2000
    const std::vector<LineArc> square = box(1000, 1000, 5000, 5000);
    // With a radius above 0 the last two numbers of a LineArc are angles in degrees. The arc from
    // 0 to 180 about (3000, 3000) runs from (5000, 3000) to (1000, 3000) and so joins the right
    // side to the left one.
    const std::vector<LineArc> arched{{1000, 1000, 0, 5000, 1000}, {5000, 1000, 0, 5000, 3000},
                                      {3000, 3000, 2000, 0, 180}, {1000, 3000, 0, 1000, 1000}};
    // Face A lies on the bottom edge y = 1000 and the centre at y = 800 is outside the slab; this
    // is the layout that gives 1. The G1 beam has its face B on the left edge, and the last case
    // shows that it yields 0 when no other beam counts.
    const qrt95::BeamRec fBottom = beam("FG1", {0, 800, 0, 6000, 800}, {0, 1000, 0, 6000, 1000}, {0, 600, 0, 6000, 600});
    const qrt95::BeamRec left = beam("G1", {800, 0, 0, 800, 6000}, {600, 0, 0, 600, 6000}, {1000, 0, 0, 1000, 6000});
    // Face A is on the top edge y = 5000, but the centre at y = 4800 lies inside the slab, which
    // turns the result to -1.
    const qrt95::BeamRec inside =
        beam("FB1", {0, 4800, 0, 6000, 4800}, {0, 5000, 0, 6000, 5000}, {0, 4600, 0, 6000, 4600});
    // its face on the bottom edge, its centre inside the slab
    const qrt95::BeamRec insideOnBottom =
        beam("FG7", {0, 1200, 0, 6000, 1200}, {0, 1000, 0, 6000, 1000}, {0, 1400, 0, 6000, 1400});
    const qrt95::BeamRec arc = beam("FG3", {3000, 3000, 2200, 0, 180}, {3000, 3000, 2000, 0, 180},
                                    {3000, 3000, 2400, 0, 180});
    const qrt95::BeamRec odd = beam("FG4", {0, 0, -5, 1, 1}, {1000, 1000, -5, 5000, 1000}, {nan, 0, 0, 1, 1});
    // The centre and face B are 3e8 away while face A is on the bottom edge. The beam must still
    // be found through that one face, so a far face may not remove the whole beam from the search.
    const qrt95::BeamRec far = beam("FG5", {3e8f, 0, 0, 3e8f, 6000}, {1000, 1000, 0, 5000, 1000}, {3e8f, 0, 0, 3e8f, 6000});
    // Their centres lie at y = 20000 to 219000, well clear of the slab. They push the beams that
    // matter to numbers 200 and up.
    std::vector<qrt95::BeamRec> manyFar;
    for (int k = 0; k < 200; ++k) {
        const float y = 20000 + 1000 * float(k);
        manyFar.push_back(beam("FG9", {0, y, 0, 6000, y}, {0, y + 200, 0, 6000, y + 200}, {0, y - 200, 0, 6000, y - 200}));
    }
    // The front list is taken by value, so manyFar stays unchanged and can be used in several
    // cases.
    auto with = [](std::vector<qrt95::BeamRec> front, std::initializer_list<qrt95::BeamRec> back) {
        front.insert(front.end(), back.begin(), back.end());
        return front;
    };
    struct Case {
        const char* name;
        const std::vector<LineArc>* slab;
        std::vector<qrt95::BeamRec> beams;
        int16_t expected;
    };
    // Edges are searched in slab order and, on one edge, beams in list order. Swapping fBottom and
    // insideOnBottom, both on the bottom edge, therefore changes the result from 1 to -1.
    const Case cases[] = {
        {"no beam", &square, {}, 0},
        {"F beam on an edge, last edge on a side", &square, {fBottom, left}, 1},
        {"behind many far beams", &square, with(manyFar, {fBottom, left}), 1},
        {"a beam inside the slab on a later edge ends the search", &square, with(manyFar, {fBottom, left, inside}), -1},
        {"the first beam on an edge decides: inside", &square, with(manyFar, {insideOnBottom, fBottom, left}), -1},
        {"the first beam on an edge decides: outside", &square, with(manyFar, {fBottom, insideOnBottom, left}), 1},
        {"an arc face on the curved edge", &arched, {arc, left}, 1},
        {"a beam with a face far out, on the edge with the other", &square, {odd, far, left}, 1},
        {"faces of a negative radius or not finite", &square, {odd, left}, 0},
    };
    for (const Case& c : cases) {
        const SlabSupports s(c.beams, {}, {}, qrt95::noCalcMarks());
        const qrt95::OutlineRow row(*c.slab);
        // The first call looks at all beams; the second passes a function that gives the candidate
        // beams for an edge. Checking both against a fixed number catches a mistake the two share,
        // which comparing them with each other would miss.
        const int16_t every = qrt95::Slab_Edge_Find(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2, s.edgeMembers);
        const int16_t along = qrt95::Slab_Edge_Find(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2, s.edgeMembers,
                                                    [&s](const LineArc& e) { return s.edgeMembersAlong(e); });
        EXPECT_EQ(every, c.expected) << c.name;
        EXPECT_EQ(along, c.expected) << c.name;
    }
    // random floors of lines and arcs about the slab, slabs here and far out
    std::mt19937 random(76);
    std::uniform_real_distribution<float> at(-2000, 8000), radius(100, 4000), angle(0, 360);
    std::uniform_int_distribution<int> pick(0, 9);
    for (int round = 0; round < 60; ++round) {
        std::vector<qrt95::BeamRec> beams;
        for (int k = 0; k < 40; ++k) {
            // One face in ten lies on the circle of the arched edge, one is a free arc and one
            // runs along the line of a square side; the rest are free lines. Purely random faces
            // would hardly ever lie on an edge, and both searches would then agree on nothing
            // found.
            auto face = [&] {
                const int kind = pick(random);
                if (kind == 0)
                    return LineArc{3000, 3000, 2000, angle(random), angle(random)};   // on the arched edge's circle
                if (kind == 1)
                    return LineArc{at(random), at(random), radius(random), angle(random), angle(random)};
                if (kind == 2) {   // along a side of the square
                    const float v = pick(random) < 5 ? 1000 : 5000;
                    return pick(random) < 5 ? LineArc{at(random), v, 0, at(random), v} : LineArc{v, at(random), 0, v, at(random)};
                }
                return LineArc{at(random), at(random), 0, at(random), at(random)};
            };
            // Two beams in three are named FG1. The language leaves open in which order the three
            // face() arguments are drawn, so the floors may differ between compilers; both
            // searches still see the same floor.
            beams.push_back(beam(k % 3 ? "FG1" : "G1", face(), face(), face()));
        }
        const SlabSupports s(beams, {}, {}, qrt95::noCalcMarks());
        for (const std::vector<LineArc>* slab : {&square, &arched}) {
            // A copy, because the slabs are used again in later rounds and the shift below must
            // not build up.
            std::vector<LineArc> edges = *slab;
            // Every tenth round moves the slab by 2e8 in x and leaves the beams in place. An arc
            // moves by its centre alone, since its x2 is an angle. Floats of this size are 16
            // apart, so the edges are also rounded.
            if (round % 10 == 9)
                for (LineArc& e : edges) {
                    e.x1 += 2e8f;
                    if (e.R == 0)
                        e.x2 += 2e8f;
                }
            const qrt95::OutlineRow row(edges);
            EXPECT_EQ(qrt95::Slab_Edge_Find(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2, s.edgeMembers,
                                            [&s](const LineArc& e) { return s.edgeMembersAlong(e); }),
                      qrt95::Slab_Edge_Find(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2, s.edgeMembers))
                << round;
        }
    }
}

// The same at other drawing scales (a wide, a negative and a tiny one) and places (near the edge
// of where the beam boxes hold faces, and at tiny sizes), with faces just off the slab's sides
// on both sides of the search's tolerance, of zero length, half and whole circles.
TEST(SlabEdgeSearch, ThroughTheBeamBoxesAtEveryScaleAndPlace)
{
    auto beam = [](LineArc a, LineArc b, LineArc centre, bool named) {
        qrt95::BeamRec r;
        r.BemName = QString::fromLatin1(named ? "FG1" : "G1");
        r.Sin = centre;
        r.A = a;
        r.B = b;
        return r;
    };
    // A coordinate c becomes at + c * size. With at = 0 and size = 1e-4 the slab side from 1000 to
    // 5000 runs from 0.1 to 0.5.
    struct Place {
        float scale, at, size;
    };
    const Place places[] = {{150, 0, 1}, {20000, 0, 1}, {-20000, 0, 1}, {0.001f, 0, 1},
                            {150, 9.9e7f, 1}, {150, -9.9e7f, 1}, {150, 0, 1e-4f}, {20000, 5e7f, 1}};
    std::mt19937 random(761);
    std::uniform_real_distribution<float> at(-2000, 8000), off(-150, 150), radius(100, 4000), angle(0, 360);
    std::uniform_int_distribution<int> pick(0, 9);
    for (const Place& place : places) {
        // Set inside the loop so that each place is searched at its own scale; the supports are
        // built and both searches run while it is in force.
        const qrt95::PlanToleranceScope tolerance{qrt95::PlanTolerance{place.scale, 1}};
        auto moved = [&](LineArc e) {
            e.x1 = place.at + e.x1 * place.size, e.y1 = place.at + e.y1 * place.size;
            // The radius is scaled but not shifted, and the angles in x2 and y2 stay as they are.
            // Moving them like coordinates would turn the arc into a different one.
            if (e.R > 0)
                e.R *= place.size;
            else
                e.x2 = place.at + e.x2 * place.size, e.y2 = place.at + e.y2 * place.size;
            return e;
        };
        const std::vector<LineArc> square = box(1000, 1000, 5000, 5000);
        const std::vector<LineArc> arched{{1000, 1000, 0, 5000, 1000}, {5000, 1000, 0, 5000, 3000},
                                          {3000, 3000, 2000, 0, 180}, {1000, 3000, 0, 1000, 1000}};
        for (int round = 0; round < 30; ++round) {
            std::vector<qrt95::BeamRec> beams;
            for (int k = 0; k < 30; ++k) {
                auto face = [&] {
                    // A side of the square, 1000 or 5000, shifted by up to 150 either way, so
                    // faces land both within and beyond the tolerance. It is drawn for all kinds
                    // of face, even those that do not use it.
                    const float v = (pick(random) < 5 ? 1000 : 5000) + off(random);
                    switch (pick(random)) {
                    // The first kind is concentric with the arched edge at a radius of 1850 to
                    // 2150, the next is exactly that edge, and the third is a whole circle with
                    // its centre shifted. Kinds 3 and 4 are the degenerate ones: an arc with equal
                    // start and end angles and a line whose ends coincide.
                    case 0: return LineArc{3000, 3000, 2000 + off(random), angle(random), angle(random)};
                    case 1: return LineArc{3000, 3000, 2000, 0, 180};
                    case 2: return LineArc{3000 + off(random), 3000, 2000, 0, 360};
                    case 3: { const float a = angle(random); return LineArc{at(random), at(random), radius(random), a, a}; }
                    case 4: { const float x = at(random); return LineArc{x, v, 0, x, v}; }
                    case 5: return LineArc{v, at(random), 0, v, at(random)};
                    case 6: return LineArc{at(random), v, 0, at(random), v};
                    default: return LineArc{at(random), at(random), 0, at(random), at(random)};
                    }
                };
                beams.push_back(beam(moved(face()), moved(face()), moved(face()), k % 3 != 0));
            }
            const SlabSupports s(beams, {}, {}, qrt95::noCalcMarks());
            for (const std::vector<LineArc>* slab : {&square, &arched}) {
                std::vector<LineArc> edges;
                // The slab goes through the same mapping as the faces, so a face that lay on an
                // edge before stays on it, up to float rounding.
                for (const LineArc& e : *slab)
                    edges.push_back(moved(e));
                const qrt95::OutlineRow row(edges);
                EXPECT_EQ(qrt95::Slab_Edge_Find(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2, s.edgeMembers,
                                                [&s](const LineArc& e) { return s.edgeMembersAlong(e); }),
                          qrt95::Slab_Edge_Find(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2, s.edgeMembers))
                    << place.scale << " " << place.at << " " << place.size << " " << round;
                // every beam with a side on an edge is among the edge's candidates
                for (const LineArc& e : edges) {
                    // Equal search results could hide a lost candidate when another beam decides
                    // the outcome, so the candidates are checked directly. Extra ones are allowed,
                    // missing ones are not. The list has to be in ascending order, as
                    // binary_search relies on it.
                    const std::vector<int> near = s.edgeMembersAlong(e);
                    for (size_t k = 0; k < beams.size(); ++k) {
                        if (qrt95::Element_Overlap_Check(beams[k].A, e) || qrt95::Element_Overlap_Check(beams[k].B, e)) {
                            EXPECT_TRUE(std::binary_search(near.begin(), near.end(), int(k)))
                                << place.scale << " " << place.at << " " << place.size << " " << round << " " << k;
                        }
                    }
                }
            }
        }
    }
}
