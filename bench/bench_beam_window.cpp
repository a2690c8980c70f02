// The beam window on a floor of 512 columns (a 32 × 16 grid of crossings, 600 × 600 columns):
// the beams of every row and every column line built column to column through the window's
// 柱間梁 (one centred beam from the first to the last column of a line, which the beam generation
// divides into its spans: 976 beams); and a full redraw with those 976 beams, 512 walls, the
// columns and the grid.
#include "bench_plan_job.h"
#include "plan/beam/frm_beam.h"
#include "plan/column/clm_model.h"
#include "shared/model/grid/nearest_points.h"
#include "shared/ui/forms/form_state.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCols = 32, kRows = 16;
constexpr int kBeams = kRows * (kCols - 1) + kCols * (kRows - 1);   // 976

float gridX(int i) { return 10000.0f + 1150 * float(i); }
float gridY(int j) { return 10000.0f + 1700 * float(j); }

struct BeamWinJob {
    QTemporaryDir dir;
    plan::FrmBeam* w = nullptr;

    BeamWinJob()
    {
        benchjob::setUp(dir, 6, 300);

        benchjob::writeColumnGrid(kCols, kRows, gridX, gridY, [](const qrt95::ClmFloorData& d) { plan::CLMdataOut(1, d, qrt95::ClmFloorRewrite::afresh()); });

        // The blink that marks a picked column point pauses by design; it is not measured.
        qrt95::pointMarkHook() = nullptr;
        w = new plan::FrmBeam;
        w->Load();
        w->Show();
    }
    ~BeamWinJob()
    {
        benchjob::closeWindows();
        vbui::Screen::setDpiOverride(0);
    }

    // One centred 柱間梁 from column centre a to column centre b, width 300, through the window's
    // routed events: the clicks and moves on the plan, then Enter on the calculator.
    void beam(qrt95::PlanPoint a, qrt95::PlanPoint b, qrt95::PlanPoint side)
    {
        w->Plan_Click(1, 0, a.x, a.y, 0);
        w->Plan_Move(b.x, b.y);
        w->Plan_Click(1, 0, b.x, b.y, 0);
        w->Plan_Move(side.x, side.y);
        w->Plan_Click(1, 0, side.x, side.y, 0);
        qrt95::formState().CalcText = QStringLiteral("300");
        w->CalcEnter();
    }

    // 柱間梁 along every row, then along every column line.
    void buildAll()
    {
        w->MnuClmKanHari->click();
        for (int j = 0; j < kRows; ++j)
            beam({gridX(0), gridY(j)}, {gridX(kCols - 1), gridY(j)}, {gridX(kCols / 2) + 575, gridY(j) + 50});
        for (int i = 0; i < kCols; ++i)
            beam({gridX(i), gridY(0)}, {gridX(i), gridY(kRows - 1)}, {gridX(i) + 50, gridY(kRows / 2) + 850});
        w->Return_Menu();
    }

    // The floor as the window loaded it: no beams, nothing kept of an earlier beam file.
    void clearBeams()
    {
        plan::BeamFloor& f = w->Floor;
        f.beams.clear();
        f.beamsC.clear();
        f.fileLines = {};
    }
};

void BM_BeamWin_ColumnToColumn512(benchmark::State& state)
{
    BeamWinJob job;
    for (auto _ : state) {
        state.PauseTiming();
        job.clearBeams();
        state.ResumeTiming();
        job.buildAll();
    }
    if (job.w->bemCount() != kBeams)
        state.SkipWithError("not every span became a beam");
}
BENCHMARK(BM_BeamWin_ColumnToColumn512)->Unit(benchmark::kMillisecond);

// The redraw of the 清 button: frame, grid, 512 walls, 512 columns, 976 beams with their names.
// The button is clicked as the user does: no painter is held open around it.
void BM_BeamWin_Redraw976(benchmark::State& state)
{
    BeamWinJob job;
    job.buildAll();
    for (qrt95::BeamRec& b : job.w->Floor.beams)
        b.BemName = QStringLiteral("G1");
    // 512 walls: one 200 thick beside each of 512 beams.
    for (int k = 0; k < 512 && k < job.w->bemCount(); ++k) {
        const qrt95::BeamRec& b = job.w->Floor.beams[size_t(k)];
        qrt95::WallRec r;
        r.WallAtu = 200;
        r.Sin = {b.A.x1, b.A.y1 + 100, 0, b.A.x2, b.A.y2 + 100};
        r.L1 = {b.A.x1, b.A.y1 + 200, 0, b.A.x2, b.A.y2 + 200};
        r.L2 = b.A;
        job.w->Floor.walls.push_back(r);
    }
    if (job.w->bemCount() != kBeams || job.w->Floor.walls.size() != 512 || job.w->clmCount() != kCols * kRows)
        state.SkipWithError("the floor does not hold 976 beams, 512 walls and 512 columns");
    for (auto _ : state)
        job.w->WariCom(0).click();
}
BENCHMARK(BM_BeamWin_Redraw976)->Unit(benchmark::kMillisecond);

} // namespace
