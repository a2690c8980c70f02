// The openings window on a floor of 512 columns (a 32 × 16 grid of crossings, 600 × 600 columns),
// 496 walls 200 thick between the columns of every row and an opening in the middle of each wall
// (its symbol 500 above it): the full redraw of the 清 button, frame, grid, columns, walls and the
// 496 openings with their symbols and numbers.
#include "bench_plan_job.h"
#include "plan/door/frm_door.h"
#include "platform/ui/form.h"
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/wall_file.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kCols = 32, kRows = 16;
constexpr int kWalls = kRows * (kCols - 1);   // 496

float gridX(int i) { return 10000.0f + 1150 * float(i); }
float gridY(int j) { return 10000.0f + 1700 * float(j); }

struct DoorWinJob {
    QTemporaryDir dir;
    plan::frmDoor* w = nullptr;

    DoorWinJob()
    {
        benchjob::setUp(dir, 6, 300);
        benchjob::writeColumnGrid(kCols, kRows, gridX, gridY, [](const qrt95::ClmFloorData& d) {
            qrt95::TogoClum_Write(qrt95::JobFilePath(qrt95::ClmTogoFileName(1)), d.columns, qrt95::MayRewrite::Yes);
        });
        std::vector<qrt95::WallRec> walls;
        std::vector<qrt95::DoorRec> doors;
        for (int j = 0; j < kRows; ++j)
            for (int i = 0; i + 1 < kCols; ++i) {
                const float x1 = gridX(i) + 300, x2 = gridX(i + 1) - 300, y = gridY(j), mid = (x1 + x2) / 2;
                qrt95::WallRec r;
                r.WallAtu = 200;
                r.WallZokusei = (i + j) % 2 ? QStringLiteral("W18") : QString();
                r.Sin = {x1, y, 0, x2, y};
                r.L1 = {x1, y - 100, 0, x2, y - 100};
                r.L2 = {x1, y + 100, 0, x2, y + 100};
                walls.push_back(r);
                doors.push_back({mid, y, mid, y + 500, QStringLiteral("AW"),
                                 QString::number(int(doors.size()) % 999 + 1), r.WallZokusei});
            }
        qrt95::WallFile_Write(1, walls, qrt95::MayRewrite::Yes);
        qrt95::DoorFile_Write(1, doors, qrt95::MayRewrite::Yes);

        w = new plan::frmDoor;
        w->Load();
        w->Show();
    }
    ~DoorWinJob()
    {
        benchjob::closeWindows();
        vbui::Screen::setDpiOverride(0);
    }
};

// The button is clicked as the user does: no painter is held open around it.
void BM_DoorWin_Redraw496(benchmark::State& state)
{
    DoorWinJob job;
    if (job.w->doors().size() != size_t(kWalls) || job.w->DoorWalls.size() != size_t(kWalls) ||
        job.w->Columns.size() != size_t(kCols * kRows))
        state.SkipWithError("the floor does not hold 496 openings, 496 walls and 512 columns");
    for (auto _ : state)
        job.w->WariCom(0).click();
}
BENCHMARK(BM_DoorWin_Redraw496)->Unit(benchmark::kMillisecond);

} // namespace
