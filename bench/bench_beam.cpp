// The beams of a floor of 512 columns (a 32 × 16 grid of crossings, 600 × 600 columns) built column
// to column as the beam window's 柱間梁 builds them, without the window: for each row and each column
// line the undo copy, one centred beam from the first to the last column, the beam generation that
// divides it into its spans (976 beams in all), and the beam file written.
#include "plan/beam/model/beam_c2c.h"
#include "plan/beam/model/beam_gen.h"
#include "platform/core/vbpath.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/reset/state_reset.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCols = 32, kRows = 16;
float gridX(int i) { return 10000.0f + 1150 * float(i); }
float gridY(int j) { return 10000.0f + 1700 * float(j); }

struct BeamJob {
    QTemporaryDir dir;
    plan::BeamFloor f;
    BeamJob()
    {
        qrt95::resetModelState();
        qrt95::planView().ZuScale = 300;
        qrt95::planView().ViewRitu = 1;
        vb::setDriveRoot(dir.path());
        QDir(dir.path()).mkpath(QStringLiteral("D/data/d8e_001_bench"));
        qrt95::JobContext& c = qrt95::jobContext();
        c.DriveInUse = QStringLiteral("D:");
        c.KojiFolder = QStringLiteral("\\data\\d8e_001_bench\\");
        for (int j = 0; j < kRows; ++j)
            for (int i = 0; i < kCols; ++i) {
                const float x = gridX(i), y = gridY(j);
                f.columns.add(QStringLiteral("C1"), 0, QStringLiteral("NW"), x, y,
                              {{x - 300, y - 300, 0, x + 300, y - 300}, {x + 300, y - 300, 0, x + 300, y + 300},
                               {x + 300, y + 300, 0, x - 300, y + 300}, {x - 300, y + 300, 0, x - 300, y - 300}});
            }
    }
    // One 柱間梁 as the window's Enter makes it: the undo copy, the beam, its generation, the file.
    void beam(qrt95::PlanPoint a, qrt95::PlanPoint b, qrt95::PlanPoint side)
    {
        f.BemUndo_Save();
        const auto k = plan::ClmKanHari_Make(f.columns, true, a, b, side, true, 300);
        if (!k)
            return;
        plan::BeamSite site{f, true, true, nullptr, [this] { f.BemUndo_Save(); }};
        const plan::BeamGenResult r = plan::Beam_FromKariBem(site, *k);
        if (!r.stored.empty()) {
            qrt95::BeamRecs_Store(f.beams);
            qrt95::BeamFile_Write(1, f.beams, qrt95::MayRewrite::Yes, &f.fileLines);
        }
    }
    void buildAll()
    {
        for (int j = 0; j < kRows; ++j)
            beam({gridX(0), gridY(j)}, {gridX(kCols - 1), gridY(j)}, {gridX(kCols / 2) + 575, gridY(j) + 50});
        for (int i = 0; i < kCols; ++i)
            beam({gridX(i), gridY(0)}, {gridX(i), gridY(kRows - 1)}, {gridX(i) + 50, gridY(kRows / 2) + 850});
    }
};

void BM_Beam_ColumnToColumn512(benchmark::State& state)
{
    BeamJob job;
    for (auto _ : state) {
        state.PauseTiming();
        job.f.beams.clear();
        job.f.beamsC.clear();
        job.f.fileLines = {};
        state.ResumeTiming();
        job.buildAll();
    }
    if (job.f.bemCount() != kRows * (kCols - 1) + kCols * (kRows - 1))
        state.SkipWithError("not every span became a beam");
}
BENCHMARK(BM_Beam_ColumnToColumn512)->Unit(benchmark::kMillisecond);

} // namespace
