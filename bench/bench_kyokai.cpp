// The area-boundary window on a floor of 512 walls, 512 columns (600 × 600 on a 32 × 16 grid of
// 6 m), 64 boundary lines and 127 level regions: the region made by a click inside a room, the
// floor's 128th (the bounding elements found round the click, the outline and label point built,
// the overlap test and the region appended; taken out again for the next round), and a full
// redraw of the plan with 128 regions.
#include "bench_plan_job.h"
#include "plan/area/frm_kyokai.h"
#include "plan/area/kyo_commands.h"
#include "platform/core/seqfile.h"
#include "platform/core/vbpath.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/state_reset.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// kRoomCols is half of kCols, so only the left half of the grid is walled into rooms. kHalfWall is
// half the WallAtu of 200 given to each wall, and the two have to change together.
constexpr int kCols = 32, kRows = 16, kRoomCols = 16, kWalls = 512, kRegions = 127, kLines = 64;
constexpr float kSpan = 6000, kHalfCol = 300, kHalfWall = 100;

float gx(int i) { return 10000 + kSpan * float(i); }
float gy(int j) { return 10000 + kSpan * float(j); }

qrt95::LineArc seg(float x1, float y1, float x2, float y2) { return {x1, y1, 0, x2, y2}; }

qrt95::WallRec wallAlong(float x1, float y1, float x2, float y2)
{
    qrt95::WallRec w;
    w.WallAtu = 200;
    w.Sin = seg(x1, y1, x2, y2);
    // A wall along x is shifted in y alone and every other wall in x alone, so the side lines fit
    // only walls parallel to an axis. For y1 = y2 = 10000 they lie at y 9900 and 10100.
    const float dx = (y1 == y2) ? 0 : kHalfWall, dy = (y1 == y2) ? kHalfWall : 0;
    w.L1 = seg(x1 - dx, y1 - dy, x2 - dx, y2 - dy);
    w.L2 = seg(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
    return w;
}

qrt95::AreaRec square(float x0, float y0, float size)
{
    qrt95::AreaRec a;
    a.AreaKind = qrt95::kAreaLevel;
    a.AreaName = QStringLiteral("+100");
    a.AreaX = x0 + size / 2;
    a.AreaY = y0 + size / 2;
    const float x1 = x0 + size, y1 = y0 + size;
    // Each side starts where the one before ended and the last returns to (x0, y0), which closes
    // the outline.
    a.AreaHen = {seg(x0, y0, x1, y0), seg(x1, y0, x1, y1), seg(x1, y1, x0, y1), seg(x0, y1, x0, y0)};
    return a;
}

void writeFloor()
{
    qrt95::ClmFloorData clm;
    qrt95::ColumnPartRec part;
    part.TogoFlag = 1;
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i < kCols; ++i) {
            const float x = gx(i), y = gy(j), h = kHalfCol;
            qrt95::ColumnRec c;
            c.Name = QStringLiteral("C1");
            c.X = x;
            c.Y = y;
            // Part numbers count from 1: all 512 columns share the single part pushed after the
            // loop.
            c.Parts = {1};
            c.Menseki = 0.36f;
            c.Syutyo = 2.4f;
            c.Edges = {seg(x - h, y - h, x + h, y - h), seg(x + h, y - h, x + h, y + h),
                       seg(x + h, y + h, x - h, y + h), seg(x - h, y + h, x - h, y - h)};
            clm.columns.push_back(c);
        }
    part.Edges.push_back(qrt95::ClmEdge{2, seg(0, 0, 1, 1)});
    clm.parts.push_back(part);
    qrt95::CLMdataOut(1, clm, qrt95::ClmFloorRewrite::afresh());

    std::vector<qrt95::WallRec> walls;
    // Each crossing gives a wall along x and, except in the last row, one along y. Rows 0 to 14
    // give 32 walls each and row 15 gives 16, together 496.
    for (int j = 0; j < kRows && int(walls.size()) < kWalls; ++j)
        for (int i = 0; i < kRoomCols && int(walls.size()) < kWalls; ++i) {
            walls.push_back(wallAlong(gx(i) + kHalfCol, gy(j), gx(i + 1) - kHalfCol, gy(j)));
            if (j + 1 < kRows && int(walls.size()) < kWalls)
                walls.push_back(wallAlong(gx(i), gy(j) + kHalfCol, gx(i), gy(j + 1) - kHalfCol));
        }
    for (int i = kRoomCols; int(walls.size()) < kWalls; ++i)
        for (int j = 0; j + 1 < kRows && int(walls.size()) < kWalls; ++j)
            walls.push_back(wallAlong(gx(i), gy(j) + kHalfCol, gx(i), gy(j + 1) - kHalfCol));
    qrt95::WallFile_Write(1, walls, qrt95::MayRewrite::Yes);

    std::vector<qrt95::AreaRec> areas;
    // The squares fill the rooms row by row from the first, 16 to a row, so 127 of them end in row
    // 7. The offset of 500 keeps them clear of the column faces at 300 and the wall faces at 100.
    for (int k = 0; k < kRegions; ++k)
        areas.push_back(square(gx(k % kRoomCols) + 500, gy(k / kRoomCols) + 500, 2000));
    std::vector<qrt95::LineArc> lines;
    for (int k = 0; k < kLines; ++k) {
        // Each line crosses its room from wall face to wall face, in rows 0 to 3. For k = 17 that
        // is x 20500, from y 16100 to 21900.
        const float x = gx(k % kRoomCols) + 4500, y0 = gy(k / kRoomCols) + kHalfWall;
        lines.push_back(seg(x, y0, x, y0 + kSpan - 2 * kHalfWall));
    }
    qrt95::KyokaiData_Save(1, lines, qrt95::MayRewrite::Yes, areas, qrt95::MayRewrite::Yes);
}

// A job open in the area-boundary window on floor 1.
struct KyokaiJob {
    QTemporaryDir dir;
    plan::frmKyokai* w = nullptr;

    // The order matters: setUp resets the shared state and sets the drive root that the file paths
    // depend on, and the grid and floor files are written before the window loads.
    KyokaiJob()
    {
        benchjob::setUp(dir, 4, 600);

        vb::OutputFile grid(benchjob::kLineFile);
        for (int i = 0; i < kCols; ++i)
            grid.write({int16_t(2), gx(i), 5000.0f, 0.0f, gx(i), gy(kRows), int16_t(0)});
        for (int j = 0; j < kRows; ++j)
            grid.write({int16_t(2), 5000.0f, gy(j), 0.0f, gx(kCols), gy(j), int16_t(0)});
        grid.close();
        writeFloor();

        w = new plan::frmKyokai;
        w->Load();
        w->Show();
    }
    ~KyokaiJob()
    {
        // The destructor body runs before dir is destroyed, so the window is gone before its job
        // folder is removed.
        benchjob::closeWindows();
        vbui::Screen::setDpiOverride(0);
    }
};

// A click in a room without a region: the four rays, the outline, the label point, the overlap
// test against the 128 regions and the appended region (taken out again, outside the timing).
void BM_Kyokai_RegionClick(benchmark::State& state)
{
    KyokaiJob job;
    state.counters["walls"] = double(job.w->Walls.size());
    state.counters["columns"] = double(job.w->Columns.size());
    state.counters["regions"] = double(job.w->Floor.Data.Areas.size());
    // The middle of room (5, 12), at 43000, 85000. Row 12 lies beyond the rows holding regions and
    // boundary lines, so only walls and columns stand round the click.
    const float x = gx(5) + 3000, y = gy(12) + 3000;
    for (auto _ : state) {
        const auto bounding = plan::area::Area_FromClick(x, y, job.w->Sources());
        // An empty result from the search must not be dereferenced, so it counts as NoOutline and
        // ends the run below.
        const auto made = bounding ? plan::area::Area_Create(job.w->Floor, plan::kCmdLevelRyoiki, x, y, *bounding)
                                   : plan::area::AreaCreateResult::NoOutline;
        if (made != plan::area::AreaCreateResult::Made) {
            // The text tells which step failed: the search for bounding elements or the making of
            // the region.
            state.SkipWithError(bounding ? "no region made" : "the click is in no closed room");
            break;
        }
        state.PauseTiming();
        // Without this the next click would fall in the region just made, and the list would grow
        // with each round.
        plan::area::Area_RemovePending(job.w->Floor);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Kyokai_RegionClick)->Unit(benchmark::kMillisecond);

void BM_Kyokai_Redraw(benchmark::State& state)
{
    KyokaiJob job;
    const float x = gx(5) + 3000, y = gy(12) + 3000;
    // The 128th region is made once, before the timed loop, and stays for every redraw. The
    // counter is read afterwards, so it includes it.
    plan::area::Area_Create(job.w->Floor, plan::kCmdLevelRyoiki, x, y, *plan::area::Area_FromClick(x, y, job.w->Sources()));
    state.counters["regions"] = double(job.w->Floor.Data.Areas.size());
    for (auto _ : state)
        job.w->Plan_Redraw();
}
BENCHMARK(BM_Kyokai_Redraw)->Unit(benchmark::kMillisecond);

} // namespace
