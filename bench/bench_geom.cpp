// Plan geometry on a floor-sized set of outlines: crossing search and point in polygon.
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/state/plan_view_state.h"
#include <benchmark/benchmark.h>
#include <cmath>

using namespace qrt95;

namespace {

// 300 outlines of 4 to 12 edges on a 20 x 15 grid of 6 m cells; every third edge
// of an outline is an arc of its circumcircle.
struct Floor {
    static constexpr int kOutlines = 300;
    static constexpr int kMaxEdges = 12;
    // Parallel arrays indexed (outline, edge), both from 1. R decides how the other four read:
    // with R = 0 they are the two end points; otherwise x1, y1 is the arc's centre, x2 its start
    // angle and y2 its sweep, in degrees.
    OutlineArray x1{kOutlines, kMaxEdges}, y1{kOutlines, kMaxEdges}, R{kOutlines, kMaxEdges},
        x2{kOutlines, kMaxEdges}, y2{kOutlines, kMaxEdges};
    vb::Array1<int16_t> n{kOutlines};
    int arcs = 0;

    LineArc edge(int p, int i) const { return {x1(p, i), y1(p, i), R(p, i), x2(p, i), y2(p, i)}; }

    Floor()
    {
        for (int p = 1; p <= kOutlines; ++p) {
            // Runs from 4 to 12, which kMaxEdges must cover: p = 9 gives 4, p = 5 gives 12.
            const int k = 4 + (p * 7) % 9;
            const float cx = 3000 + 6000 * float((p - 1) % 20), cy = 3000 + 6000 * float((p - 1) / 20);
            // At most 2600, under half a cell (3000), so neighbouring outlines never touch.
            const float r = 2000 + 100 * float(p % 7);
            const double rot = 7.0 * p;
            n(p) = int16_t(k);
            for (int i = 1; i <= k; ++i) {
                const double a0 = rot + 360.0 * (i - 1) / k, a1 = rot + 360.0 * i / k;
                // The arc lies on the circle that carries the corners, so it starts where the edge
                // before it ends and the ring stays closed.
                if (i % 3 == 0) {
                    x1(p, i) = cx;
                    y1(p, i) = cy;
                    R(p, i) = r;
                    // The turn grows to 2100 degrees, so the start angle is brought below 360. For
                    // p = 60, k = 10 and i = 3: 420 + 72 = 492 is stored as 132, with a sweep of
                    // 36.
                    x2(p, i) = float(std::fmod(a0, 360.0));
                    y2(p, i) = float(360.0 / k);
                    ++arcs;
                } else {
                    x1(p, i) = float(cx + r * std::cos(a0 * kDegToRad));
                    y1(p, i) = float(cy + r * std::sin(a0 * kDegToRad));
                    R(p, i) = 0;
                    x2(p, i) = float(cx + r * std::cos(a1 * kDegToRad));
                    y2(p, i) = float(cy + r * std::sin(a1 * kDegToRad));
                }
            }
        }
    }
};

const Floor& floorSet()
{
    // Built on the first call and shared from then on; the const reference keeps one benchmark
    // from altering another's input.
    static const Floor f;
    return f;
}

void setView()
{
    // The reset comes first, as it would otherwise undo the two values set here; no benchmark then
    // inherits the view an earlier one left.
    resetPlanView();
    planView().ZuScale = 150;
    planView().ViewRitu = 1;
}

// Every edge of every outline against grid lines across the floor (both crossings kept).
void BM_CrossingSearch_D(benchmark::State& state)
{
    setView();
    const Floor& f = floorSet();
    long edges = 0, found = 0;
    for (auto _ : state) {
        for (int line = 0; line < 15; ++line) {
            // Each line passes 500 off the centres of one row, well inside its 20 outlines, and
            // misses the other 280, so the search is timed on hits and misses alike.
            const float y = 3000 + 6000 * float(line) + 500;
            for (int p = 1; p <= Floor::kOutlines; ++p)
                for (int i = 1; i <= f.n(p); ++i) {
                    found += Element_Intersect_D(1, LineArc{-1000, y, 0, 130000, y}, f.edge(p, i)).count;
                    ++edges;
                }
        }
    }
    benchmark::DoNotOptimize(found);
    // A pass over the floor is 2403 edges, 701 of them arcs; with 15 lines that makes 36,045
    // searches an iteration.
    state.SetItemsProcessed(edges);
    state.counters["arcs"] = f.arcs;
}
BENCHMARK(BM_CrossingSearch_D)->Unit(benchmark::kMillisecond);

// The single-point search with a reference point (carriers, mode 0), edge by edge.
void BM_CrossingSearch_Single(benchmark::State& state)
{
    setView();
    const Floor& f = floorSet();
    long edges = 0;
    for (auto _ : state) {
        for (int p = 1; p <= Floor::kOutlines; ++p)
            for (int i = 1; i <= f.n(p); ++i) {
                // The last edge is paired with the first: four edges give 1-2, 2-3, 3-4 and 4-1.
                // For an arc the reference point passed below is its centre, not an end.
                const int j = i == f.n(p) ? 1 : i + 1;
                const float X = float(Element_Intersect({f.x1(p, i), f.y1(p, i)}, 0, f.edge(p, i), f.edge(p, j)).at.x);
                benchmark::DoNotOptimize(X);
                ++edges;
            }
    }
    state.SetItemsProcessed(edges);
}
BENCHMARK(BM_CrossingSearch_Single)->Unit(benchmark::kMillisecond);

// Which outline holds a click: one point tested against all 300 outlines.
void BM_PointInPolygon_Floor(benchmark::State& state)
{
    setView();
    const Floor& f = floorSet();
    long tests = 0;
    int q = 0;
    for (auto _ : state) {
        // The click moves one cell a turn and repeats after 300. It lies about 250 from the cell's
        // centre, inside that outline and outside all the others.
        const float x = 3000 + 6000 * float(q % 20) + 137, y = 3000 + 6000 * float((q / 20) % 15) - 211;
        ++q;
        int16_t hits = 0;
        for (int p = 1; p <= Floor::kOutlines; ++p) {
            const bool in = Point_InPolygon({x, y}, int16_t(p), f.n(p), f.x1, f.y1, f.R, f.x2, f.y2);
            hits = int16_t(hits + in);
            ++tests;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(tests);
}
BENCHMARK(BM_PointInPolygon_Floor)->Unit(benchmark::kMicrosecond);

// The boundary-tolerant variant: offset by 5 mm, then tested.
void BM_PointInOffsetPolygon_Floor(benchmark::State& state)
{
    setView();
    // A copy of its own, made before the clock starts, so nothing done to these arrays reaches the
    // shared set.
    Floor f = floorSet();
    long tests = 0;
    for (auto _ : state) {
        for (int p = 1; p <= Floor::kOutlines; ++p) {
            // The point is fixed, 137 and -211 from the first centre: inside outline 1, outside
            // the other 299.
            const bool in = Point_InOffsetPolygon({3137, 2789}, int16_t(p), f.n(p), f.x1, f.y1, f.R, f.x2, f.y2);
            benchmark::DoNotOptimize(in);
            ++tests;
        }
    }
    state.SetItemsProcessed(tests);
}
BENCHMARK(BM_PointInOffsetPolygon_Floor)->Unit(benchmark::kMillisecond);

} // namespace
