// Area and perimeter formula texts of outlines: rectangles, trapezoids, general
// four-sided outlines, triangles, hexagons, and the value-only outlines.
#include "shared/model/calcgeom/area_formula.h"

#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"

#include <QPointF>
#include <QVector>
#include <gtest/gtest.h>

using namespace qrt95;

namespace {

// Edge arrays count from 1. A straight edge runs from X1, Y1 to X2, Y2; an arc has its radius in
// R, its centre in X1, Y1 and its start and end angles in degrees in X2, Y2.
struct Outline {
    int16_t n = 0;
    vb::Array1<float> X1, Y1, R, X2, Y2;
};

Outline polygon(const QVector<QPointF>& p)
{
    Outline o;
    o.n = int16_t(p.size());
    // At least one element is allocated, so an outline without corners still passes usable arrays.
    for (auto* a : {&o.X1, &o.Y1, &o.R, &o.X2, &o.Y2})
        a->ReDim(std::max<int>(o.n, 1));
    for (int i = 1; i <= o.n; ++i) {
        o.X1(i) = float(p[i - 1].x());
        o.Y1(i) = float(p[i - 1].y());
        // The remainder closes the outline: with four corners, edge 4 ends at corner 0.
        o.X2(i) = float(p[i % o.n].x());
        o.Y2(i) = float(p[i % o.n].y());
    }
    return o;
}

struct Result {
    QString area, perimeter;
    float a = -1, p = -1;
};

Result measure(const Outline& o)
{
    // The old texts and the -1 values are ones no outline here should give, so an output the call
    // leaves unwritten shows up as a failure.
    Result r{"old", "old"};
    Area_Formula_Text(o.n, o.X1, o.Y1, o.R, o.X2, o.Y2, r.area, r.perimeter, r.a, r.p);
    return r;
}

} // namespace

TEST(AreaFormula, RecognisedShapesGetFormulasThatEvaluateToTheirValues)
{
    // Lengths are in millimetres, texts and values in metres to two decimals. Values follow the
    // rounded text, not the exact shape: the general quadrilateral covers 12.50, but
    // 5.83*2.06/2+5.83*2.23/2 is 12.505 and gives 12.51. Likewise the triangle of area 6 gives
    // 5.99 when its first edge is the 3.16 side, as that edge is taken as the base.
    const struct {
        const char* label;
        QVector<QPointF> corners;
        const char* area;
        const char* perimeter;
        float a, p;
    } cases[] = {
        {"rectangle long side first", {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}}, "4.00*3.00", "(4.00+3.00)*2", 12, 14},
        {"rectangle short side first", {{0, 0}, {3000, 0}, {3000, 4000}, {0, 4000}}, "3.00*4.00", "(3.00+4.00)*2", 12, 14},
        // corners entered slightly off: diagonals 40 apart, their middles 25 apart
        {"rectangle off by a little", {{0, 0}, {4000, 0}, {4050, 3000}, {0, 3000}}, "4.00*3.00", "(4.00+3.00)*2", 12, 14},
        {"parallelogram", {{0, 0}, {4000, 0}, {5000, 3000}, {1000, 3000}}, "(4.00+4.00)*3.00/2", "4.00+3.16+4.00+3.16",
         12, 14.32f},
        {"trapezoid on edges 2 and 4", {{0, 0}, {4000, 0}, {4000, 3000}, {0, 2000}}, "(3.00+2.00)*4.00/2",
         "3.00+4.12+2.00+4.00", 10, 13.12f},
        {"general quadrilateral", {{0, 0}, {4000, 0}, {5000, 3000}, {-1000, 2000}}, "5.83*2.06/2+5.83*2.23/2",
         "4.00+3.16+6.08+2.24", 12.51f, 15.48f},
        {"triangle", {{0, 0}, {4000, 0}, {1000, 3000}}, "4.00*3.00/2", "4.00+4.24+3.16", 6, 11.4f},
        {"triangle on another base", {{1000, 3000}, {0, 0}, {4000, 0}}, "3.16*3.79/2", "3.16+4.00+4.24", 5.99f, 11.4f},
        {"regular hexagon",
         {{1000, 0}, {500, 866.0254}, {-500, 866.0254}, {-1000, 0}, {-500, -866.0254}, {500, -866.0254}},
         "((2+1)*.87+(2+1)*.87)/2", "(1+1+1+1+1+1)", 2.61f, 6},
    };
    for (const auto& c : cases) {
        const Result r = measure(polygon(c.corners));
        EXPECT_EQ(r.area, c.area) << c.label;
        EXPECT_EQ(r.perimeter, c.perimeter) << c.label;
        EXPECT_FLOAT_EQ(r.a, c.a) << c.label;
        EXPECT_FLOAT_EQ(r.p, c.p) << c.label;
        // the texts give back the values (before the area's last rounding)
        EXPECT_NEAR(LeadNum(Formula_Eval(r.area)), c.a, 0.006) << c.label;
        // The lengths are already rounded, so their sum needs no further rounding and 0.001 is
        // enough; the area above can differ by half a hundredth.
        EXPECT_NEAR(LeadNum(Formula_Eval(r.perimeter)), c.p, 0.001) << c.label;
    }
}

TEST(AreaFormula, OtherOutlinesGetValuesOnly)
{
    // Each edge is rounded before the sum: the five-edged outline has two sloping edges of 2.236,
    // counted as 2.24, so its perimeter is 14.48 and not 14.47. The eight-edged one is a 4 m
    // square with extra points on its sides, which are not merged, so it gets no rectangle
    // formula.
    const struct {
        const char* label;
        QVector<QPointF> corners;
        float a, p;
    } cases[] = {
        {"five edges", {{0, 0}, {4000, 0}, {4000, 3000}, {2000, 4000}, {0, 3000}}, 14, 14.48f},
        {"L-shaped hexagon", {{0, 0}, {4000, 0}, {4000, 2000}, {2000, 2000}, {2000, 4000}, {0, 4000}}, 12, 16},
        {"eight edges",
         {{0, 0}, {2000, 0}, {4000, 0}, {4000, 2000}, {4000, 4000}, {2000, 4000}, {0, 4000}, {0, 2000}},
         16,
         16},
        {"no edges", {}, 0, 0},
    };
    for (const auto& c : cases) {
        const Result r = measure(polygon(c.corners));
        EXPECT_EQ(r.area, "") << c.label;
        EXPECT_EQ(r.perimeter, "") << c.label;
        EXPECT_FLOAT_EQ(r.a, c.a) << c.label;
        EXPECT_FLOAT_EQ(r.p, c.p) << c.label;
    }
}

TEST(AreaFormula, ArcEdgeGivesValuesOnly)
{
    // half a disc of radius 1000: a diameter and a half circle
    Outline o = polygon({{-1000, 0}, {1000, 0}});
    // Edge 2 becomes the arc from 0 to 180 degrees about the origin, ending where the diameter
    // starts. Half of 3.14 gives the area 1.57, and 2.00+3.14 the perimeter 5.14.
    o.X1(2) = 0;
    o.Y1(2) = 0;
    o.R(2) = 1000;
    o.X2(2) = 0;
    o.Y2(2) = 180;
    const Result r = measure(o);
    EXPECT_EQ(r.area, "");
    EXPECT_EQ(r.perimeter, "");
    EXPECT_FLOAT_EQ(r.a, 1.57f);
    EXPECT_FLOAT_EQ(r.p, 5.14f);
}

TEST(AreaFormula, EdgeCountBeyondTheArraysGivesNothing)
{
    Outline o = polygon({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    // The arrays hold four edges, so a count of 6 cannot be read. The result is zero, not the 12
    // of the four edges present.
    o.n = 6;
    const Result r = measure(o);
    EXPECT_EQ(r.area, "");
    EXPECT_EQ(r.a, 0);
    EXPECT_EQ(r.p, 0);
}
