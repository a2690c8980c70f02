// The drawing print on a floor at the tables' limits: 512 columns, 999 beams, 500 walls, 640
// slabs, 128 areas, 500 isolated and 512 strip footings with their drawing numbers; one drawing
// prepared on a recorded printer page.
#include "bench_plan_job.h"
#include "print/insatu_plans.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_surface.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/slab_file.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qrt95;

// Walks round from (x1, y1) through (x2, y1), (x2, y2) and (x1, y2), back to the start.
std::vector<LineArc> box(float x1, float y1, float x2, float y2)
{
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

// Builds the records in memory, writes them to the job's files and lets them go. What stays is the
// temporary folder, which has to live as long as anything prints from it.
struct MaxFloor {
    QTemporaryDir dir;
    MaxFloor()
    {
        benchjob::setUp(dir, 27, 300);
        // The bays are 2000 by 1500, and the last crossing is at (64000, 24500). The offsets below
        // depend on these sizes.
        const auto x = [](int i) { return 2000.0f + 2000.0f * float(i); };
        const auto y = [](int j) { return 2000.0f + 1500.0f * float(j); };
        std::vector<ColumnRec> columns;
        std::vector<BeamRec> beams;
        std::vector<WallRec> walls;
        std::vector<SlabRec> slabs;
        std::vector<KisoRec> footings;
        std::vector<CfKisoRec> strips;
        std::vector<ZuNbType> numbers(300);
        for (int j = 0; j < 16; ++j)
            for (int i = 0; i < 32; ++i) {
                const float cx = x(i), cy = y(j);
                ColumnRec c;
                c.Name = QStringLiteral("C%1").arg(i % 9 + 1);
                c.EnFlag = int16_t((i + j) % 5 == 0);
                c.X = cx;
                c.Y = cy;
                c.Edges = box(cx - 300, cy - 300, cx + 300, cy + 300);
                columns.push_back(c);
                // The size is read after the push, so it is the column's 1-based number. Column 1
                // goes to list 1, column 300 to list 0 and column 301 to list 1 again; lists 1 to
                // 212 end up with two entries, the others with one.
                numbers[size_t(columns.size() % 300)].push_back({int16_t(columns.size()), cx, cy - 400});
                // A beam reaches to the next crossing, so the last column of a row starts none.
                // The first runs from 2300 to 3700, between the column faces, with its sides 150
                // either side of the axis.
                if (i < 31 && int(beams.size()) < kMaxBeams) {
                    BeamRec b;
                    b.BemName = QStringLiteral("G%1").arg(j % 9 + 1);
                    b.Sin = {cx + 300, cy, 0, x(i + 1) - 300, cy};
                    b.A = {cx + 300, cy + 150, 0, x(i + 1) - 300, cy + 150};
                    b.B = {cx + 300, cy - 150, 0, x(i + 1) - 300, cy - 150};
                    beams.push_back(b);
                }
                // Walls go up to the next row, so the top row starts none.
                if (j < 15 && int(walls.size()) < kMaxWalls) {
                    WallRec w;
                    w.WallAtu = 150;
                    w.Sin = {cx, cy + 300, 0, cx, y(j + 1) - 300};
                    // The faces lie 75 either side of the axis, which makes up the 150 in WallAtu.
                    w.L1 = {cx - 75, cy + 300, 0, cx - 75, y(j + 1) - 300};
                    w.L2 = {cx + 75, cy + 300, 0, cx + 75, y(j + 1) - 300};
                    walls.push_back(w);
                }
                // A slab needs a crossing both to the right and above. Its outline keeps 150
                // inside the axes, level with the beam sides, and its position is the middle of
                // the bay.
                if (j < 15 && i < 31 && int(slabs.size()) < kMaxSlabs) {
                    SlabRec s;
                    s.SlabName = QStringLiteral("S%1").arg(i % 4 + 1);
                    s.SlabPosX = cx + 1000;
                    s.SlabPosY = cy + 750;
                    for (const LineArc& e : box(cx + 150, cy + 150, x(i + 1) - 150, y(j + 1) - 150))
                        s.SlabEdges.push_back({QString(), 0, 0, e});
                    slabs.push_back(s);
                }
                if (int(footings.size()) < kMaxFootingsWritten) {
                    KisoRec f;
                    f.DksName = QStringLiteral("F1");
                    f.DksX = cx;
                    f.DksY = cy;
                    // Area and perimeter fit the square of 1000 drawn below: 1 and 4 x 1000.
                    f.DksArea = 1;
                    f.DksPerim = 4000;
                    f.DksEdge = box(cx - 500, cy - 500, cx + 500, cy + 500);
                    footings.push_back(f);
                }
                if (i < 31) {
                    CfKisoRec s;
                    s.CftName = QStringLiteral("FG1");
                    s.CftAxis = {cx + 300, cy, 0, x(i + 1) - 300, cy};
                    s.CftS1 = {cx + 300, cy + 300, 0, x(i + 1) - 300, cy + 300};
                    s.CftS2 = {cx + 300, cy - 300, 0, x(i + 1) - 300, cy - 300};
                    strips.push_back(s);
                }
            }
        std::vector<AreaRec> areas;
        for (int a = 0; a < kMaxAreas; ++a) {
            AreaRec r;
            r.AreaKind = kAreaLevel;
            // 32 areas to a row: a = 33 falls in the second bay of the second row. At 1600 by 1000
            // they fit inside a bay, so neighbours do not touch.
            r.AreaX = x(a % 32) + 1000;
            r.AreaY = y(a / 32) + 750;
            r.AreaHen = box(r.AreaX - 800, r.AreaY - 500, r.AreaX + 800, r.AreaY + 500);
            r.AreaName = QStringLiteral("+50");
            areas.push_back(r);
        }
        // Both floors get the same columns, beams, walls, slabs and areas, while the footings and
        // strips below are written for floor 2 alone.
        for (int f : {1, 2}) {
            TogoClum_Write(JobFilePath(ClmTogoFileName(f)), columns, qrt95::MayRewrite::Yes);
            BeamFile_Write(f, beams, qrt95::MayRewrite::Yes);
            WallFile_Write(f, walls, qrt95::MayRewrite::Yes);
            SlabFile_Write(f, slabs, qrt95::MayRewrite::Yes);
            AllAreaFile_Write(f, areas, qrt95::MayRewrite::Yes);
        }
        KisoFile_Write(2, footings, qrt95::MayRewrite::Yes);
        // The loop makes 31 x 16 = 496 strips; resizing to the limit fills up with default records
        // if it is higher and cuts the list if it is lower.
        strips.resize(size_t(kMaxStripFootings));
        CfKisoFile_Write(2, strips, qrt95::MayRewrite::Yes);
        // These five kinds share one set of lists, so their numbers and positions are those worked
        // out for the columns.
        for (ZuNbFile z : {ZuNbFile::Beam, ZuNbFile::Clm, ZuNbFile::Wall, ZuNbFile::DokKiso, ZuNbFile::CftKiso})
            ZuNbFile_WritePath(JobFilePath(ZuNbFile_Name(z, 1)), numbers);
        ZuNbFile_WritePath(JobFilePath(ZuNbFile_Name(ZuNbFile::Slab, 1)), {{{1, 0, 0}, {2, 0, 0}}, {{640, 0, 0}}});
    }
};

// Built on the first call and then shared by the three benchmarks, so the files are written once
// in a run, whichever of them comes first.
MaxFloor& floorJob()
{
    static MaxFloor j;
    return j;
}

template <class Print>
void drawOnce(benchmark::State& state, Print print)
{
    // Called ahead of the loop to keep the writing of the files out of the time.
    floorJob();
    for (auto _ : state) {
        // A new page for each pass, so the primitives counted are those of one drawing and do not
        // add up over the passes.
        vbui::RecordingSurface paper(QSize(7016, 4961), 600);
        // The printer is set before the sheet is made, and the sheet's construction is part of the
        // time.
        vbui::setPrinter(&paper);
        insatu::PlanSheet sheet(3, false);
        print(sheet);
        state.counters["primitives"] = double(paper.primitives().size());
        // The printer holds the address of a local, so it is cleared before paper goes out of
        // scope.
        vbui::setPrinter(nullptr);
    }
}

// This and the two benchmarks below differ only in the print they pass; drawOnce gives it a fresh
// sheet each time.
void BM_Insatu_FramePlan(benchmark::State& state)
{
    drawOnce(state, [](insatu::PlanSheet& s) { insatu::FramePlan_Print(s, 1); });
}
BENCHMARK(BM_Insatu_FramePlan)->Unit(benchmark::kMillisecond);

void BM_Insatu_FoundationPlan(benchmark::State& state)
{
    drawOnce(state, [](insatu::PlanSheet& s) { insatu::FoundationPlan_Print(s, 1); });
}
BENCHMARK(BM_Insatu_FoundationPlan)->Unit(benchmark::kMillisecond);

void BM_Insatu_FloorPlan(benchmark::State& state)
{
    drawOnce(state, [](insatu::PlanSheet& s) { insatu::FloorPlan_Print(s, 1); });
}
BENCHMARK(BM_Insatu_FloorPlan)->Unit(benchmark::kMillisecond);

} // namespace
