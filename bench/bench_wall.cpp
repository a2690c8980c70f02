// The walls of a floor of 512 columns (a 32 × 16 grid of crossings, 600 × 600 columns) built
// column to column: one centred wall of 200 along each row, from its first to its last column,
// which the builder cuts into the 31 spans of the row (496 walls). "WithFiles" also takes the
// undo copy before and rewrites the floor's wall file after every row, as the window's command does.
#include "plan/wall/model/clmkan.h"
#include "plan/wall/model/wall_undo.h"
#include "platform/core/vbpath.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/model/reset/state_reset.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCols = 32, kRows = 16;

float gridX(int i) { return 10000.0f + 1150 * float(i); }
float gridY(int j) { return 10000.0f + 1700 * float(j); }

plan::WallFloor floorOf512()
{
    plan::WallFloor f;
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kCols; ++i) {
            const float x = gridX(i), y = gridY(j);
            f.columns.add(QStringLiteral("C1"), 0, x, y,
                          {{x - 300, y - 300, 0, x + 300, y - 300},
                           {x + 300, y - 300, 0, x + 300, y + 300},
                           {x + 300, y + 300, 0, x - 300, y + 300},
                           {x - 300, y + 300, 0, x - 300, y - 300}});
        }
    return f;
}

int buildRows(plan::WallFloor& f, bool withFiles)
{
    plan::ClmKanGuides centred;
    for (int i = 0; i < 4; ++i)
        centred.HabaSen1[i] = centred.HabaSen2[i] = 1;
    int made = 0;
    plan::WallUndoCopy bak;
    for (int j = 0; j < kRows; ++j) {
        if (withFiles)
            plan::WallRikabari_Keep(f.walls, bak);
        const auto k = plan::ClmKan_Wall(f, {gridX(0), gridY(j)}, {gridX(kCols - 1), gridY(j)},
                                         {gridX(kCols / 2), gridY(j) + 50}, centred, 200);
        const int stored = k ? plan::Wall_Make(f, *k, qrt95::ColumnCrossFor::Wall) : 0;
        if (withFiles && stored > 0)
            qrt95::WallFile_Write(1, f.walls, qrt95::MayRewrite::Yes);
        made += stored;
    }
    return made;
}

struct WallJob {
    QTemporaryDir dir;
    WallJob()
    {
        qrt95::resetModelState();
        qrt95::planView().ZuScale = 150;
        qrt95::planView().ViewRitu = 1;
        vb::setDriveRoot(dir.path());
        QDir(dir.path()).mkpath(QStringLiteral("C/ZURodiDoderuz"));
        QDir(dir.path()).mkpath(QStringLiteral("D/data/d8e_001_bench"));
        qrt95::runState().PrgWorkFolder = QStringLiteral("C:\\ZURodiDoderuz\\");
        qrt95::JobContext& c = qrt95::jobContext();
        c.DriveInUse = QStringLiteral("D:");
        c.KojiFolder = QStringLiteral("\\data\\d8e_001_bench\\");
    }
};

void runRows(benchmark::State& state, bool withFiles)
{
    WallJob job;
    int made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        plan::WallFloor f = floorOf512();
        state.ResumeTiming();
        made = buildRows(f, withFiles);
    }
    if (made != kRows * (kCols - 1))
        state.SkipWithError("not every span became a wall");
}

void BM_Wall_ColumnToColumn512(benchmark::State& state) { runRows(state, false); }
BENCHMARK(BM_Wall_ColumnToColumn512)->Unit(benchmark::kMillisecond);

void BM_Wall_ColumnToColumn512_WithFiles(benchmark::State& state) { runRows(state, true); }
BENCHMARK(BM_Wall_ColumnToColumn512_WithFiles)->Unit(benchmark::kMillisecond);

} // namespace
