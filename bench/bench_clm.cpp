// The column window with 512 columns on one floor (a 32 × 16 grid of crossings, 600 × 600 columns):
// placing them with the placed-column command, naming them, writing the floor's column files,
// and a full redraw of the plan. Each placing and naming takes the undo copy and rewrites the
// floor's files, as it does for the user; per-column times are reported as "per_column". A
// placing starts at the size entry, as after the two picks: the picks' snap marker blinks for a
// tenth of a second by design, which would only measure that pause.
#include "plan/column/clm_commands.h"
#include "bench_plan_job.h"
#include "plan/column/frm_clm.h"
#include "platform/core/seqfile.h"
#include "platform/core/vbpath.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/state_reset.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kCols = 32, kRows = 16, kColumns = kCols * kRows;

float gridX(int i) { return 10000.0f + 1150 * float(i); }
float gridY(int j) { return 10000.0f + 1700 * float(j); }

// A job open in the column window on floor 1, its grid written before the window opens.
struct ClmJob {
    QTemporaryDir dir;
    plan::frmCLM* w = nullptr;

    ClmJob()
    {
        benchjob::setUp(dir, 2, 300);

        vb::OutputFile lines(benchjob::kLineFile);
        for (int i = 0; i < kCols; ++i)
            lines.write({int16_t(2), gridX(i), 5000.0f, 0.0f, gridX(i), 45000.0f, int16_t(0)});
        for (int j = 0; j < kRows; ++j)
            lines.write({int16_t(2), 5000.0f, gridY(j), 0.0f, 50000.0f, gridY(j), int16_t(0)});
        lines.close();

        w = new plan::frmCLM;
        w->Load();
        w->Show();
    }
    ~ClmJob()
    {
        benchjob::closeWindows();
        vbui::Screen::setDpiOverride(0);
    }

    void clearFloor()
    {
        w->Floor = plan::ClmFloorData{};
        w->Floor_Save();
        w->Plan_Redraw();
    }

    // 置柱 at every crossing, on the crossing, with the entry 600.
    void placeAll()
    {
        w->MnuOkiCLM->click();
        auto* place = w->Command_As<plan::ClmPlaceCommand>();
        for (int j = 0; j < kRows; ++j)
            for (int i = 0; i < kCols; ++i) {
                place->sizeEntryAt(qrt95::PlanPoint{gridX(i), gridY(j)}, plan::kPlaceOn);
                qrt95::formState().CalcText = QStringLiteral("600");
                w->CalcEnter();
            }
    }

    // 柱名称 on every part, each named C1 (one shape, one name).
    void nameAll()
    {
        w->MnuCLMname->click();
        auto* naming = w->Command_As<plan::ClmNamingCommand>();
        for (int j = 0; j < kRows; ++j)
            for (int i = 0; i < kCols; ++i) {
                qrt95::PlanPoint p{gridX(i) + 100, gridY(j) + 100};
                naming->click(p);
                w->KeyDspText->setText(QStringLiteral("C1"));
                w->KeyEnter();
            }
    }
};

void perColumn(benchmark::State& state)
{
    state.counters["per_column"] = benchmark::Counter(
        kColumns, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Clm_Place512(benchmark::State& state)
{
    ClmJob job;
    for (auto _ : state) {
        state.PauseTiming();
        job.clearFloor();
        state.ResumeTiming();
        job.placeAll();
    }
    if (job.w->Floor.partSu() != kColumns)
        state.SkipWithError("not every column was placed");
    perColumn(state);
}
BENCHMARK(BM_Clm_Place512)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Clm_Name512(benchmark::State& state)
{
    ClmJob job;
    for (auto _ : state) {
        state.PauseTiming();
        job.clearFloor();
        job.placeAll();
        state.ResumeTiming();
        job.nameAll();
    }
    if (job.w->Floor.clmSu() != kColumns || job.w->Floor.column(kColumns).Name != QStringLiteral("C1"))
        state.SkipWithError("not every column was named");
    perColumn(state);
}
BENCHMARK(BM_Clm_Name512)->Unit(benchmark::kMillisecond)->Iterations(2);

// The two column files of a floor of 512 named columns.
void BM_Clm_WriteFloor512(benchmark::State& state)
{
    ClmJob job;
    job.placeAll();
    job.nameAll();
    for (auto _ : state)
        if (!job.w->Floor_Save())
            state.SkipWithError("the floor could not be written");
}
BENCHMARK(BM_Clm_WriteFloor512)->Unit(benchmark::kMillisecond);

// The redraw of the 清 button: sheet frame, grid and the 512 named columns with their names.
void BM_Clm_Redraw512(benchmark::State& state)
{
    ClmJob job;
    job.placeAll();
    job.nameAll();
    for (auto _ : state) {
        qrt95::CanvasPaintHold hold;
        job.w->Plan_Redraw();
    }
}
BENCHMARK(BM_Clm_Redraw512)->Unit(benchmark::kMillisecond);

} // namespace

