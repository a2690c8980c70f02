// The full-automatic pit excavation of a maximum foundation floor (bench_pit_floor.h).
#include "bench_pit_floor.h"
#include "earthwork/model/pit_auto.h"

#include <benchmark/benchmark.h>
#include <vector>

using namespace qrt95;
using namespace benchpit;

namespace {

void BM_PitAuto_MaximumFloor(benchmark::State& state)
{
    const EarthPlan floor = maximumFloor();
    size_t regions = 0, members = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Each round starts from a new copy of the plan and empty work lists, so no run sees what
        // an earlier one left; the copying is outside the timing.
        EarthPlan plan = floor;
        EarthworkState s;
        s.GenjyoGL = QStringLiteral("-200");
        s.SouHoriArea = overallExcavations();
        PitWorkLists w;
        PitAutoInput in{s, w, plan, 1, {}, nullptr};
        state.ResumeTiming();
        const PitAutoResult r = Earth_PitAuto_Run(in);
        // The regions are read from the state handed in, the members from the returned result.
        regions = s.NGRArea.size();
        members = r.members.size();
        benchmark::DoNotOptimize(r);
    }
    state.counters["members"] = double(members);
    state.counters["regions"] = double(regions);
}

} // namespace

// One iteration only, so the reported time is a single run, not a mean.
BENCHMARK(BM_PitAuto_MaximumFloor)->Unit(benchmark::kMillisecond)->Iterations(1);
