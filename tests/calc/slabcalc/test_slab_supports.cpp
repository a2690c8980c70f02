// Parallelogram slabs: the column crossings of a probe, the supports past their sides and their
// outlines at true length.
#include "support/qstring_print.h"
#include "calc/slabcalc/slab_outline.h"
#include "calc/slabcalc/slab_supports.h"

#include "shared/model/geom/geom_length.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace calc;
using qrt95::LineArc;
using qrt95::PlanPoint;

namespace {

// What the outline marked: the colours of its shapes and named outlines.
struct Painter : qrt95::CalcMarks {
    QVector<int32_t> shapes, outlines;
    void shape(int16_t, const LineArc&, int32_t colour) override { shapes << colour; }
    void named(const QString&, const LineArc&, const LineArc&, const LineArc&, int32_t colour) override
    {
        outlines << colour;
    }
};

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
    qrt95::BeamRec b;
    b.BemName = "G1";
    b.BemHaba = width;
    b.A = {-500, 0, 0, 6500, 0};
    b.B = {-500, float(-width), 0, 6500, float(-width)};
    b.Sin = {-500, float(-width) / 2, 0, 6500, float(-width) / 2};
    return b;
}

qrt95::SlabRec rectSlab(const QString& name, float w, float d, const char* kinds)
{
    qrt95::SlabRec s;
    s.SlabName = name;
    const std::vector<LineArc> sides = box(0, 0, w, d);
    for (size_t j = 0; j < 4; ++j)
        s.SlabEdges.push_back({QString(QLatin1Char(kinds[j])).trimmed(), 0, 0, sides[j]});
    return s;
}

qrt95::AreaRec area(const char* kind, std::vector<LineArc> edges)
{
    qrt95::AreaRec a;
    a.AreaKind = kind;
    a.AreaHen = std::move(edges);
    return a;
}

} // namespace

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
    const std::vector<qrt95::BeamRec> beam350{beamBelow(350)};
    const std::vector<qrt95::BeamRec> noBeams;
    // a column 600 deep whose near face lies on the right side (x = 6000)
    const std::vector<qrt95::FloorColumn> column600{column(6000, 700, 6600, 1300)};
    const std::vector<qrt95::FloorColumn> noColumns;
    struct Case {
        const char* name;
        const char* kinds;
        const std::vector<qrt95::BeamRec>* beams;
        const std::vector<qrt95::FloorColumn>* columns;
        std::array<QString, 4> texts;
        QVector<int32_t> named;   // the beam outline
        int probes;               // white probes besides the four sides measured along the areas
    } cases[] = {
        {"S1", "AEAE", &beam350, &noColumns, {"40d", "", "40d", ""}, {}, 0},
        {"CS1", "AEEE", &beam350, &noColumns, {"0.35+40d", "", "", ""}, {qrt95::kMarkRed}, 0},
        {"Cs1", "AEEE", &beam350, &noColumns, {"40d", "", "", ""}, {}, 0},
        {"CS2", "AEEE", &noBeams, &noColumns, {"40d", "", "", ""}, {}, 0},
        {"S1", "EPEA", &noBeams, &column600, {"", "0.60/2", "", "40d"}, {}, 1},
        {"S1", "PPEE", &beam350, &noColumns, {"0.35/2", "", "", ""}, {qrt95::kMarkRed}, 0},
        {"S1", "EEPE", &beam350, &column600, {"", "", "", ""}, {}, 0},
    };
    for (const Case& c : cases) {
        Painter p;
        const SlabSupports s(*c.beams, *c.columns, {}, p);
        const qrt95::SlabRec slab = rectSlab(c.name, 6000, 2000, c.kinds);
        const CalcOutline o = Slab_ParallelogramOutline(slab, "40", {c.name, false, &s});
        EXPECT_EQ(o.texts, c.texts) << c.name << ' ' << c.kinds;
        EXPECT_EQ(o.kinds[0], QString(QLatin1Char(c.kinds[0])));
        EXPECT_TRUE(o.isSlab);
        EXPECT_EQ(p.outlines, c.named) << c.name << ' ' << c.kinds;
        EXPECT_EQ(p.shapes.count(qrt95::kMarkWhite) - 4, c.probes) << c.name << ' ' << c.kinds;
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
    arch.Height = 5000;
    arch.Line1X1 = 0, arch.Line1Y1 = 0, arch.Line1X2 = 6000, arch.Line1Y2 = 0;
    arch.Line2X1 = 3000, arch.Line2Y1 = -1000, arch.Line2X2 = 3000, arch.Line2Y2 = 5000;
    const SlabSupports onArch(beams, cols, {arch}, qrt95::noCalcMarks());
    const CalcOutline o = Slab_ParallelogramOutline(rect, "40", {"S1", false, &onArch});
    const float first = qrt95::Element_Length(o.edges[0]).metres;
    EXPECT_GT(first, 6.2f);
    EXPECT_NEAR(o.edges[0].y2, 0, 1);   // it keeps its direction
    EXPECT_NEAR(o.edges[1].x2 - o.edges[1].x1, 0, 1);
    EXPECT_NEAR(qrt95::Element_Length(o.edges[1]).metres, 4.00, 0.005);
    EXPECT_NEAR(qrt95::Element_Length(o.edges[2]).metres, first, 0.01);
    EXPECT_NEAR(o.edges[3].x2, 0, 0.5);   // the fourth side closes to the first corner
    EXPECT_NEAR(o.edges[3].y2, 0, 0.5);

    // on a sloped area the developed sides stay as they are
    const CalcOutline sloped = Slab_ParallelogramOutline(rect, "40", {"S1", true, &onArch});
    for (size_t j = 0; j < 4; ++j)
        EXPECT_EQ(sloped.edges[j], sides[j]);
}

TEST(SlabParallelogram, VoidSlabMarksItsVoidLines)
{
    qrt95::SlabRec v = rectSlab("VS1-150@500", 6000, 4000, "AAAA");
    v.SlabVoidEdge = {{500, 0, 0, 500, 4000}, {1000, 0, 0, 1000, 4000}};
    Painter p;
    const std::vector<qrt95::BeamRec> beams;
    const std::vector<qrt95::FloorColumn> cols;
    const SlabSupports s(beams, cols, {}, p);
    Slab_ParallelogramOutline(v, "40", {"VS1-150@500", false, &s});
    EXPECT_EQ(p.shapes.count(0x008080), 2);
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
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Box> boxes{{0, 0, 4000, 4000},     {4000, 4000, 8000, 8000}, {-4000, -10, 0, 0},
                           {-inf, 100, inf, 200}, {nan, 0, 10, 10},         {0, 0, 40000, 40000},
                           {-2e9f, -1, 2e9f, 1},   {500, 500, 500, 500},     {1, 1, -1, -1}};
    std::mt19937 random(47);
    std::uniform_real_distribution<float> at(-12000, 12000), size(0, 9000);
    for (int k = 0; k < 300; ++k) {
        const float x = at(random), y = at(random);
        boxes.push_back({x, y, x + size(random), y + size(random)});
    }
    std::vector<PlanPoint> points{{0, 0},      {4000, 4000}, {8000, 8000}, {-4000, -10}, {4000, 0}, {500, 500},
                                  {0, 150},    {1e10f, 150}, {inf, 150},   {nan, 0},     {5, 5},    {-0.0f, 0},
                                  {3999.99f, 4000.01f}};
    for (const Box& b : boxes) {
        points.push_back({b.left, b.bottom});
        points.push_back({b.right, b.top});
        points.push_back({b.left, (b.bottom + b.top) / 2});
    }
    for (int k = 0; k < 2000; ++k)
        points.push_back({at(random), at(random)});
    // with the boxes looked at always, and with the random ones alone (all on cells)
    const std::vector<Box> placed(boxes.begin() + 9, boxes.end());
    const std::vector<Box>* sets[] = {&boxes, &placed};
    for (const std::vector<Box>* set : sets) {
        SlabBoxIndex index;
        for (const Box& b : *set)
            index.add(b);
        for (const PlanPoint& p : points) {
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
    index.holding({0, 0});
    // boxes added after a search are found as well
    index.add({-20000, -20000, -19000, -19000});
    EXPECT_EQ(index.holding({-19500, -19500}), std::vector<int>{int(boxes.size())});
}

// The boxes meeting a box are those a test of every box finds: touching sides and corners, boxes
// over many cells or of no finite extent, queries of no finite extent or over the whole plan.
TEST(SlabBoxIndex, BoxesMeetingABoxAreWhatATestOfEveryBoxFinds)
{
    using Box = SlabBoxIndex::Box;
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Box> boxes{{0, 0, 4000, 4000}, {4000, 4000, 8000, 8000}, {-inf, 100, inf, 200},
                           {nan, 0, 10, 10},   {0, 0, 40000, 40000},     {-2e9f, -1, 2e9f, 1}};
    std::mt19937 random(4711);
    std::uniform_real_distribution<float> at(-12000, 12000), size(0, 6000);
    for (int k = 0; k < 300; ++k) {
        const float x = at(random), y = at(random);
        boxes.push_back({x, y, x + size(random), y + size(random)});
    }
    std::vector<Box> queries{{4000, 4000, 4000, 4000}, {8000, -100, 9000, 0},  {-1, -1, 0, 0}, {nan, 0, 1, 1},
                             {-inf, -inf, inf, inf},  {-1e10f, 0, 1e10f, 1}, {0, 0, 100000, 100000}};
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
                if (q.left <= b.right && q.right >= b.left && q.bottom <= b.top && q.top >= b.bottom)
                    every.push_back(int(k));
            }
            EXPECT_EQ(index.meeting(q), every) << set->size() << " " << q.left << " " << q.bottom;
        }
    }
}
