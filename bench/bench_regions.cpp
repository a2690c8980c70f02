// Tracing a region by a click on a floor of 512 walls, 512 columns and 128 regions: the element
// lines a plan window hands over are the walls' two side lines, the columns' four faces and the
// regions' outlines (3584 elements). Walls 200 thick close 1-cell rooms of 6 m on the left half of
// a 32 × 16 grid of 600 × 600 columns; a 2 m square region stands in 128 of those rooms.
#include "shared/model/regions/region_trace.h"
#include "shared/model/state/plan_view_state.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace qrt95;

namespace {

constexpr int kCols = 32, kRows = 16, kRoomCols = 16, kWalls = 512, kRegions = 128;
constexpr float kSpan = 6000, kHalfCol = 300, kHalfWall = 100;

float gx(int i) { return 10000 + kSpan * float(i); }
float gy(int j) { return 10000 + kSpan * float(j); }

std::vector<LineArc> floorElements()
{
    std::vector<LineArc> v;
    int walls = 0;
    auto wallX = [&](int i, int j) {   // along x from crossing (i, j) to (i + 1, j)
        const float a = gx(i) + kHalfCol, b = gx(i + 1) - kHalfCol, y = gy(j);
        v.push_back({a, y - kHalfWall, 0, b, y - kHalfWall});
        v.push_back({b, y + kHalfWall, 0, a, y + kHalfWall});
        ++walls;
    };
    auto wallY = [&](int i, int j) {   // along y from crossing (i, j) to (i, j + 1)
        const float a = gy(j) + kHalfCol, b = gy(j + 1) - kHalfCol, x = gx(i);
        v.push_back({x + kHalfWall, a, 0, x + kHalfWall, b});
        v.push_back({x - kHalfWall, b, 0, x - kHalfWall, a});
        ++walls;
    };
    for (int j = 0; j < kRows && walls < kWalls; ++j)
        for (int i = 0; i < kRoomCols && walls < kWalls; ++i) {
            wallX(i, j);
            if (j + 1 < kRows)
                wallY(i, j);
        }
    for (int i = kRoomCols; walls < kWalls; ++i)   // the closing walls, then free-standing ones
        for (int j = 0; j + 1 < kRows && walls < kWalls; ++j)
            wallY(i, j);
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kCols; ++i) {
            const float x = gx(i), y = gy(j), h = kHalfCol;
            v.push_back({x - h, y - h, 0, x + h, y - h});
            v.push_back({x + h, y - h, 0, x + h, y + h});
            v.push_back({x + h, y + h, 0, x - h, y + h});
            v.push_back({x - h, y + h, 0, x - h, y - h});
        }
    for (int k = 0; k < kRegions; ++k) {
        const int i = k % kRoomCols, j = k / kRoomCols;
        const float x0 = gx(i) + 3500, y0 = gy(j) + 3500, x1 = x0 + 2000, y1 = y0 + 2000;
        v.push_back({x0, y0, 0, x1, y0});
        v.push_back({x1, y0, 0, x1, y1});
        v.push_back({x1, y1, 0, x0, y1});
        v.push_back({x0, y1, 0, x0, y0});
    }
    return v;
}

void BM_Region_TraceClick(benchmark::State& state)
{
    resetPlanView();
    planView().ZuScale = 150;
    const std::vector<LineArc> elements = floorElements();
    // A room in the middle of the walled half, beside its region.
    const float px = gx(7) + 1500, py = gy(5) + 1500;
    size_t pieces = 0;
    for (auto _ : state) {
        const RegionTraceResult r = Region_Trace(px, py, elements);
        if (r.flag() != 0) {
            state.SkipWithError("the room was not traced");
            return;
        }
        pieces = r.pieces.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["elements"] = double(elements.size());
    state.counters["pieces"] = double(pieces);
}

} // namespace

BENCHMARK(BM_Region_TraceClick)->Unit(benchmark::kMillisecond);
