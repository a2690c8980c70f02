// The ground beams of a big foundation floor: 300 beams between the columns of an 11 × 14 grid,
// each ending in an isolated footing under its columns, with bars entered (support codes, bar
// rows, stirrups) and the deductions at the footings.
#include "calc/kisocalc/ground_beam_calc.h"
#include "shared/model/jobfiles/job_settings.h"

#include "bench_ground_beams.h"

#include <benchmark/benchmark.h>

namespace {

// Beams stop 300 short of the column centres at both ends, at the column faces, so each one on the
// grid is 5400 long.
constexpr float kSpan = 6000;
constexpr int kCols = 11, kRows = 14;   // 10 × 14 + 11 × 13 = 283 beams, topped up to 300 below

qrt95::LineArc seg(float x1, float y1, float x2, float y2) { return {x1, y1, 0, x2, y2}; }

// Each edge starts where the one before it ends, and the last returns to the first corner; the
// side is twice half.
std::vector<qrt95::LineArc> square(float cx, float cy, float half)
{
    return {seg(cx - half, cy - half, cx + half, cy - half), seg(cx + half, cy - half, cx + half, cy + half),
            seg(cx + half, cy + half, cx - half, cy + half), seg(cx - half, cy + half, cx - half, cy - half)};
}

// Holds all that GroundBeam_Calc is given. The slabs and strips stay empty; the settings are kept
// here and also copied to the shared jobSettings().
struct BigFloor {
    calc::KisoFloor floor;
    std::vector<qrt95::BeamMarkRecord> marks;
    std::vector<qrt95::SlbListRec> slabs;
    std::vector<qrt95::DksListRec> footingList;
    std::vector<qrt95::CftListRec> strips;
    qrt95::JobSettings settings;

    BigFloor()
    {
        floor.floor = 1;
        // Serves both axes, as the spacing is the same: x(10) = 70000 is the last column line
        // across and x(13) = 88000 the last one up.
        auto x = [](int i) { return 10000 + kSpan * float(i); };
        for (int j = 0; j < kRows; ++j)
            for (int i = 0; i < kCols; ++i) {
                qrt95::ColumnRec c;
                c.Name = QStringLiteral("C1");
                c.X = x(i), c.Y = x(j);
                c.Edges = square(x(i), x(j), 300);
                floor.columns.columns.push_back(c);
                // The numbers belong to the half side of 1200: 2.4 x 2.4 = 5.76 for the area and 4
                // x 2400 = 9600 for the perimeter. Change them together.
                floor.footings.push_back({QStringLiteral("F1"), x(i), x(j), 5.76f, 9600, square(x(i), x(j), 1200)});
            }
        auto beam = [&](int mark, float x1, float y1, float x2, float y2) {
            floor.beams.push_back(benchjob::groundBeam(QStringLiteral("FG%1").arg(mark), x1, y1, x2, y2));
        };
        // Beams along x take FG1 to FG3 in turn by row, those along y FG4 to FG6 by column.
        for (int j = 0; j < kRows; ++j)
            for (int i = 0; i + 1 < kCols; ++i)
                beam(j % 3 + 1, x(i) + 300, x(j), x(i + 1) - 300, x(j));
        for (int i = 0; i < kCols; ++i)
            for (int j = 0; j + 1 < kRows; ++j)
                beam(i % 3 + 4, x(i), x(j) + 300, x(i), x(j + 1) - 300);
        // Makes the 17 beams missing from 300, each 3000 long and named FG7.
        for (int k = 0; int(floor.beams.size()) < 300; ++k)   // short beams between the grid lines
            beam(7, x(k) + 1500, x(0) + 3000, x(k) + 4500, x(0) + 3000);
        // One mark for each name used above; a new beam name needs a mark here too.
        for (int m = 1; m <= 7; ++m)
            marks.push_back(benchjob::groundBeamMark(QStringLiteral("FG%1").arg(m)));
        qrt95::DksListRec f;
        // Joins the names F1 and C1 that every footing and column above carries.
        f.MarkName() = QStringLiteral("01+F1*C1");
        f.v(qrt95::DKSkb) = QStringLiteral("900");
        f.v(qrt95::DKSnr) = QStringLiteral("200");
        footingList = {f};
        settings.TekkinInpSw = QStringLiteral("1");
        settings.KBemSuteHaba = QStringLiteral("100");
        settings.Syoki_L1 = QStringLiteral("40");
        settings.Syoki_L2 = QStringLiteral("35");
        settings.Syoki_L3 = QStringLiteral("20");
        qrt95::jobSettings() = settings;
    }
};

void BM_GroundBeamFloor(benchmark::State& state)
{
    // Const, so every pass starts from the same input.
    const BigFloor f;
    size_t types = 0;
    for (auto _ : state) {
        const calc::GroundBeamResult r =
            calc::GroundBeam_Calc({f.floor, f.marks, f.slabs, f.footingList, f.strips}, f.settings);
        // Overwritten in each pass, so the counter below shows the last result.
        types = size_t(r.groups.typeCount());
        benchmark::DoNotOptimize(r);
    }
    state.counters["beams"] = double(f.floor.beams.size());
    state.counters["types"] = double(types);
}
BENCHMARK(BM_GroundBeamFloor)->Unit(benchmark::kMillisecond);

} // namespace
