// The wall window on a floor of 512 columns (a 32 × 16 grid of crossings, 600 × 600 columns):
// a full redraw with 512 walls, the columns and the grid; and the walls of every row built
// column to column through the window's 柱間壁 (one centred wall from the first to the last
// column of a row, which the builder cuts into its 31 spans), the wall file written once per
// command as the window does.
#include "bench_plan_job.h"
#include "plan/column/clm_model.h"
#include "plan/wall/frm_wall.h"
#include "plan/wall/wall_commands.h"
#include "platform/core/seqfile.h"
#include "platform/core/vbpath.h"
#include "platform/ui/screen.h"
#include "shared/model/grid/nearest_points.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/state_reset.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCols = 32, kRows = 16;

float gridX(int i) { return 10000.0f + 1150 * float(i); }
float gridY(int j) { return 10000.0f + 1700 * float(j); }

struct WallWinJob {
    QTemporaryDir dir;
    plan::frmWALL* w = nullptr;

    WallWinJob()
    {
        benchjob::setUp(dir, 3, 300);

        benchjob::writeColumnGrid(kCols, kRows, gridX, gridY, [](const qrt95::ClmFloorData& d) { plan::CLMdataOut(1, d, qrt95::ClmFloorRewrite::afresh()); });

        // The blink that marks a picked column point pauses by design; it is not measured.
        qrt95::pointMarkHook() = nullptr;
        w = new plan::frmWALL;
        w->Load();
        w->Show();
    }
    ~WallWinJob()
    {
        benchjob::closeWindows();
        vbui::Screen::setDpiOverride(0);
    }

    // 柱間壁 along every row through the window's routing of plan clicks, moves and the entry panel's
    // Enter: the two end columns' centres, the side near the line, thickness 200.
    void buildRows()
    {
        w->ClmKanKabe->click();
        for (int j = 0; j < kRows; ++j) {
            const float y = gridY(j), side = gridY(j) + 50;
            w->Plan_Click(1, 0, gridX(0), y, 0);
            w->Plan_Move(gridX(kCols - 1), y);
            w->Plan_Click(1, 0, gridX(kCols - 1), y, 0);
            w->Plan_Move(gridX(kCols / 2), side);
            w->Plan_Click(1, 0, gridX(kCols / 2), side, 0);
            qrt95::formState().CalcText = QStringLiteral("200");
            w->CalcEnter();
        }
        w->Return_Menu();
    }
};

void BM_WallWin_ColumnToColumn512(benchmark::State& state)
{
    WallWinJob job;
    for (auto _ : state) {
        state.PauseTiming();
        job.w->Floor.walls.clear();
        state.ResumeTiming();
        job.buildRows();
    }
    if (job.w->wallSu() != kRows * (kCols - 1))
        state.SkipWithError("not every span became a wall");
    else if (qrt95::WallFile_Read(1) != job.w->Floor.walls)
        state.SkipWithError("the wall file does not hold the walls shown");
}
BENCHMARK(BM_WallWin_ColumnToColumn512)->Unit(benchmark::kMillisecond);

// The redraw of the 清 button: frame, grid, 512 walls, 512 columns with their names.
// The button is clicked as the user does: no painter is held open around it.
void BM_WallWin_Redraw512(benchmark::State& state)
{
    WallWinJob job;
    job.buildRows();
    // 16 walls more along the first two column lines make 512 (drawn, not stored: a floor's file
    // holds 500).
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < kRows - 1 && job.w->wallSu() < 512; ++j) {
            const float x = gridX(i);
            qrt95::WallRec r;
            r.WallAtu = 200;
            r.Sin = {x, gridY(j) + 300, 0, x, gridY(j + 1) - 300};
            r.L1 = {x - 100, gridY(j) + 300, 0, x - 100, gridY(j + 1) - 300};
            r.L2 = {x + 100, gridY(j) + 300, 0, x + 100, gridY(j + 1) - 300};
            job.w->Floor.walls.push_back(r);
        }
    if (job.w->wallSu() != 512)
        state.SkipWithError("the floor does not hold 512 walls");
    for (auto _ : state)
        job.w->WariCom(0).click();
}
BENCHMARK(BM_WallWin_Redraw512)->Unit(benchmark::kMillisecond);

} // namespace
