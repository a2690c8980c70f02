// A figure of lines and arcs with its picks, turned as a whole by any angle, gives the same
// answers turned: on-element and pick tests, crossings, traced regions and region sides. The
// turned arcs keep their start as start + turn, unfolded, so starts above 360 and below 0 occur,
// and arcs run over the 0 degree direction at some turn of every figure.
#include "test_geom_helpers.h"

#include "shared/model/geom/geom.h"
#include "shared/model/geom/geom_area_edges.h"
#include "shared/model/regions/region_trace.h"

#include <cmath>
#include <string>
#include <vector>

using namespace qrt95;

namespace {

using GeomTurn = geomtest::GeomView;

// Every figure lies about this point, so that no coordinate comes near 0.
constexpr double kPivotX = 30000, kPivotY = 20000;

LineArc L(double ax, double ay, double bx, double by)
{
    return {float(kPivotX + ax), float(kPivotY + ay), 0, float(kPivotX + bx), float(kPivotY + by)};
}
LineArc A(double cx, double cy, float r, float start, float sweep)
{
    return {float(kPivotX + cx), float(kPivotY + cy), r, start, sweep};
}
PlanPointD P(double x, double y) { return {kPivotX + x, kPivotY + y}; }

PlanPointD turn(PlanPointD p, double t)
{
    const double c = std::cos(t * kDegToRad), s = std::sin(t * kDegToRad);
    const double dx = p.x - kPivotX, dy = p.y - kPivotY;
    return {kPivotX + dx * c - dy * s, kPivotY + dx * s + dy * c};
}

LineArc turn(const LineArc& e, double t)
{
    const PlanPointD a = turn(PlanPointD{e.x1, e.y1}, t);
    if (e.R > 0)
        return {float(a.x), float(a.y), e.R, float(e.x2 + t), e.y2};
    const PlanPointD b = turn(PlanPointD{e.x2, e.y2}, t);
    return {float(a.x), float(a.y), 0, float(b.x), float(b.y)};
}

struct Figure {
    std::string name;
    std::vector<LineArc> elements;
    std::vector<PlanPointD> clicks;
    std::vector<std::vector<int>> bays;   // region sides: element numbers (0-based) round a click
    bool traced = true;                    // false: arcs end inside the regions (the start found
                                           // below the click decides whether the walk closes)
};

std::vector<Figure> figures()
{
    std::vector<Figure> f;
    // An arc wall face over the x direction (312 to 408), a room to its left whose top and
    // bottom meet its ends, and a bay beside it whose walls stop short of the arc.
    f.push_back({"arc over 0 degrees",
                 {A(0, 0, 5000, 312, 96), L(3345.6, 3715.7, -7000, 3715.7), L(-7000, 3715.7, -7000, -3715.7),
                  L(-7000, -3715.7, 3345.6, -3715.7), L(-7000, 2000, -9000, 2000), L(-7000, -2000, -9000, -2000)},
                 {P(0, 0), P(-6000, 1000), P(4200, 0), P(2000, -3000), P(-8000, 0)},
                 {}});
    // The same arc run clockwise from its other end (start 48, sweep -96), a chord closing it.
    f.push_back({"clockwise arc over 0 degrees",
                 {A(0, 0, 4000, 48, -96), L(2676.5, -2972.6, 2676.5, 2972.6)},
                 {P(3500, 0), P(3300, 1000), P(0, 0)},
                 {}});
    // A half circle from 0.5 degrees with its chord, and a line across it near its start.
    f.push_back({"arc from 0.5 degrees",
                 {A(0, 0, 4000, 0.5f, 179), L(-3999.8, 69.8, 3999.8, 34.9), L(3000, -1000, 3000, 4000)},
                 {P(0, 2000), P(3500, 500), P(3500, 1500), P(-2000, 1000)},
                 {}});
    // Two arcs crossing each other, one from just under 360 degrees, one starting below 0.
    f.push_back({"arcs from near 360 and below 0",
                 {A(0, 0, 3000, 359.9f, 150), A(4000, 0, 3000, -40, 260), L(-5000, -4000, 9000, -4000),
                  L(9000, -4000, 9000, 4000), L(9000, 4000, -5000, 4000), L(-5000, 4000, -5000, -4000)},
                 {P(2000, 0), P(-1000, 0), P(6000, 0), P(2000, 3500), P(8000, -3500)},
                 {},
                 false});
    // Region sides closed from walls that stop short: the bay beside the arc over 0 degrees,
    // clicked inside its circle, outside it on the far side, and in the bay of a convex arc.
    f.push_back({"bays beside arcs",
                 {A(0, 0, 5000, 312, 96), L(-2000, 3000, -9000, 3000), L(-9000, 3000, -9000, -3000),
                  L(-9000, -3000, -2000, -3000), A(-20000, 0, 5000, 312, 96), L(-10000, 3000, -13000, 3000),
                  L(-10000, -3000, -13000, -3000), L(-10000, -3000, -10000, 3000)},
                 {P(0, 0), P(-7000, 0), P(-13500, 0)},
                 {{0, 1, 2, 3}, {0, 1, 2, 3}, {7, 5, 4, 6}}});
    return f;
}

const double kTurns[] = {0.3, 30, 47.9, 90, 135.5, 180, 228.5, 270, 311, 359.7, -48, 400};

// Probes of one element: points on it, at its ends, and beside its ends.
std::vector<PlanPointD> probes(const LineArc& e)
{
    std::vector<PlanPointD> p;
    if (e.R > 0) {
        const double w = e.y2;
        for (double along : {0.0, 0.01, 0.3, 0.5, 0.99, 1.0})
            p.push_back({e.x1 + e.R * std::cos((e.x2 + along * w) * kDegToRad),
                         e.y1 + e.R * std::sin((e.x2 + along * w) * kDegToRad)});
        for (double beyond : {-1.0, -0.3, 0.3, 1.0}) {
            const double a = beyond < 0 ? e.x2 + beyond * (w < 0 ? -1 : 1) : e.x2 + w + beyond * (w < 0 ? -1 : 1);
            p.push_back({e.x1 + e.R * std::cos(a * kDegToRad), e.y1 + e.R * std::sin(a * kDegToRad)});
        }
        p.push_back({e.x1 + e.R * std::cos((e.x2 + 180 + w / 2) * kDegToRad),
                     e.y1 + e.R * std::sin((e.x2 + 180 + w / 2) * kDegToRad)});
        return p;
    }
    // beside the ends by more than the widest pick band of a line (212 at the scale 150)
    const double len = std::hypot(double(e.x2) - e.x1, double(e.y2) - e.y1), out = 400 / len;
    for (double along : {-out, 0.0, 0.5, 1.0, 1 + out})
        p.push_back({e.x1 + along * (double(e.x2) - e.x1), e.y1 + along * (double(e.y2) - e.y1)});
    return p;
}

int16_t onElement(PlanPointD p, const LineArc& e)
{
    return Point_OnElement_Check({p.x, p.y}, e);
}

int16_t picked(PlanPointD p, const LineArc& e)
{
    return Element_Pick_Check({float(p.x), float(p.y)}, e);
}

std::vector<PlanPointD> crossings(const LineArc& a, const LineArc& b)
{
    int16_t n = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    const auto crossings2 = Element_Intersect_D(1, a, b);
    n = crossings2.count;
    x1 = crossings2.first.x;
    y1 = crossings2.first.y;
    x2 = crossings2.second.x;
    y2 = crossings2.second.y;
    std::vector<PlanPointD> out;
    if (n >= 1)
        out.push_back({x1, y1});
    if (n >= 2)
        out.push_back({x2, y2});
    return out;
}

bool near(PlanPointD a, PlanPointD b, double tol) { return std::hypot(a.x - b.x, a.y - b.y) < tol; }

// One element equal to another turned: the same line, or the same arc (centre, radius, sweep,
// start up to whole turns).
::testing::AssertionResult sameTurned(const LineArc& turned, const LineArc& e, double t)
{
    const LineArc want = turn(e, t);
    if ((turned.R > 0) != (want.R > 0))
        return ::testing::AssertionFailure() << "a line against an arc";
    if (want.R == 0) {
        const bool same = near({turned.x1, turned.y1}, {want.x1, want.y1}, 0.1) &&
                          near({turned.x2, turned.y2}, {want.x2, want.y2}, 0.1);
        if (same)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "line (" << turned.x1 << "," << turned.y1 << ")-(" << turned.x2 << ","
                                             << turned.y2 << ") against (" << want.x1 << "," << want.y1 << ")-("
                                             << want.x2 << "," << want.y2 << ")";
    }
    const double startOff = Angle_Fold(double(turned.x2) - want.x2);
    const bool same = near({turned.x1, turned.y1}, {want.x1, want.y1}, 0.1) && std::fabs(turned.R - want.R) < 0.01 &&
                      std::fabs(turned.y2 - want.y2) < 0.01 && (startOff < 0.01 || startOff > 359.99);
    if (same)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "arc start " << turned.x2 << " sweep " << turned.y2 << " against start "
                                         << want.x2 << " sweep " << want.y2;
}

// The pieces of a region, matched one for one in any order.
::testing::AssertionResult samePieces(const std::vector<LineArc>& turned, const std::vector<LineArc>& pieces, double t)
{
    if (turned.size() != pieces.size())
        return ::testing::AssertionFailure() << turned.size() << " pieces against " << pieces.size();
    std::vector<bool> used(turned.size(), false);
    for (const LineArc& p : pieces) {
        bool found = false;
        for (size_t i = 0; i < turned.size() && !found; ++i)
            if (!used[i] && sameTurned(turned[i], p, t))
                used[i] = found = true;
        if (!found)
            return ::testing::AssertionFailure() << "no turned piece for " << p.x1 << "," << p.y1 << " R " << p.R
                                                 << " " << p.x2 << "," << p.y2;
    }
    return ::testing::AssertionSuccess();
}

TEST_F(GeomTurn, OnElementAndPickAnswersDoNotDependOnTheTurn)
{
    for (const Figure& f : figures())
        for (const LineArc& e : f.elements)
            for (const PlanPointD& p : probes(e))
                for (double t : kTurns) {
                    SCOPED_TRACE(f.name + " turned " + std::to_string(t));
                    const LineArc te = turn(e, t);
                    const PlanPointD tp = turn(p, t);
                    EXPECT_EQ(onElement(tp, te), onElement(p, e))
                        << "R " << e.R << " start " << e.x2 << " sweep " << e.y2 << " at " << p.x << "," << p.y;
                    EXPECT_EQ(picked(tp, te), picked(p, e))
                        << "R " << e.R << " start " << e.x2 << " sweep " << e.y2 << " at " << p.x << "," << p.y;
                }
}

TEST_F(GeomTurn, CrossingsTurnWithTheFigure)
{
    for (const Figure& f : figures())
        for (size_t i = 0; i < f.elements.size(); ++i)
            for (size_t j = i + 1; j < f.elements.size(); ++j) {
                const std::vector<PlanPointD> base = crossings(f.elements[i], f.elements[j]);
                for (double t : kTurns) {
                    SCOPED_TRACE(f.name + " elements " + std::to_string(i + 1) + ", " + std::to_string(j + 1) +
                                 " turned " + std::to_string(t));
                    const std::vector<PlanPointD> got = crossings(turn(f.elements[i], t), turn(f.elements[j], t));
                    ASSERT_EQ(got.size(), base.size());
                    for (const PlanPointD& b : base) {
                        bool found = false;
                        for (const PlanPointD& g : got)
                            found = found || near(g, turn(b, t), 0.1);
                        EXPECT_TRUE(found) << "crossing " << b.x << "," << b.y;
                    }
                }
            }
}

TEST_F(GeomTurn, TracedRegionsTurnWithTheFigure)
{
    for (const Figure& f : figures())
        for (const PlanPointD& c : f.traced ? f.clicks : std::vector<PlanPointD>{}) {
            // The start element is found by a ray straight down: a click outside every closed
            // region may find another element once turned, so only regions found are compared.
            const RegionTraceResult base = Region_Trace(float(c.x), float(c.y), f.elements);
            if (base.failure != TraceFailure::None)
                continue;
            for (double t : kTurns) {
                SCOPED_TRACE(f.name + " click " + std::to_string(c.x) + "," + std::to_string(c.y) + " turned " +
                             std::to_string(t));
                std::vector<LineArc> els;
                for (const LineArc& e : f.elements)
                    els.push_back(turn(e, t));
                const PlanPointD tc = turn(c, t);
                const RegionTraceResult got = Region_Trace(float(tc.x), float(tc.y), els);
                EXPECT_EQ(int(got.failure), int(base.failure));
                EXPECT_TRUE(samePieces(got.pieces, base.pieces, t));
            }
        }
}

TEST_F(GeomTurn, RegionSidesTurnWithTheFigure)
{
    const QString cmd = QStringLiteral("水平レベル(領域)");
    for (const Figure& f : figures())
        for (size_t b = 0; b < f.bays.size(); ++b) {
            std::vector<LineArc> edges;
            for (int k : f.bays[b])
                edges.push_back(f.elements[size_t(k)]);
            const PlanPointD c = f.clicks[b];
            const auto collected = Element_AreaEdges_Collect(cmd, {float(c.x), float(c.y)}, edges);
            ASSERT_TRUE(collected) << f.name << " bay " << b;
            const std::vector<LineArc>& base = *collected;
            for (double t : kTurns) {
                SCOPED_TRACE(f.name + " bay " + std::to_string(b) + " turned " + std::to_string(t));
                std::vector<LineArc> te;
                for (const LineArc& e : edges)
                    te.push_back(turn(e, t));
                const PlanPointD tc = turn(c, t);
                const auto turned = Element_AreaEdges_Collect(cmd, {float(tc.x), float(tc.y)}, te);
                ASSERT_TRUE(turned);
                const std::vector<LineArc>& got = *turned;
                ASSERT_EQ(got.size(), base.size());
                for (size_t k = 0; k < got.size(); ++k)
                    EXPECT_TRUE(sameTurned(got[k], base[k], t)) << "side " << k;
            }
        }
}

} // namespace
