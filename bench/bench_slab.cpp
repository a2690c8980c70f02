// The slab window: the region pick of one click on a floor of 999 beams, 512 columns, 500 walls
// and 4000 boundary lines (candidate lines gathered, rays cast, outline closed, new slab made);
// writing a floor of 640 slabs; the full redraw of a floor with 640 slabs.
#include "bench_plan_job.h"
#include "plan/slab/frm_slab.h"
#include "plan/slab/model/slab_region.h"
#include "plan/slab/model/slab_set.h"
#include "platform/ui/form.h"

#include <benchmark/benchmark.h>

namespace {

// 32 by 16 grid points give the 512 columns, and between them 31 by 15 bays.
constexpr int kCols = 32, kRows = 16;
constexpr float kSpan = 6000;

float gx(int i) { return 10000 + kSpan * float(i); }
float gy(int j) { return 10000 + kSpan * float(j); }

qrt95::LineArc seg(float x1, float y1, float x2, float y2) { return {x1, y1, 0, x2, y2}; }

// Takes level or upright lines only: whatever is not exactly level is widened in x. The sides lie
// 200 to either hand of the centre line, so a beam along y = 10000 has A at 9800 and B at 10200.
qrt95::BeamRec beamAlong(float x1, float y1, float x2, float y2)
{
    const bool horizontal = y1 == y2;
    const float dx = horizontal ? 0 : 200, dy = horizontal ? 200 : 0;
    return {0, 400, QStringLiteral("G1"), seg(x1, y1, x2, y2), seg(x1 - dx, y1 - dy, x2 - dx, y2 - dy),
            seg(x1 + dx, y1 + dy, x2 + dx, y2 + dy), {}, {}};
}

plan::slab::SlabScene bigFloor()
{
    plan::slab::SlabScene s;
    for (int i = 0; i < kCols; ++i)
        for (int j = 0; j < kRows; ++j) {
            qrt95::ColumnRec c;
            const float x = gx(i), y = gy(j);
            // The four faces of a 600 square, each starting where the last one ended, so that the
            // outline closes.
            c.Edges = {seg(x - 300, y - 300, x + 300, y - 300), seg(x + 300, y - 300, x + 300, y + 300),
                       seg(x + 300, y + 300, x - 300, y + 300), seg(x - 300, y + 300, x - 300, y - 300)};
            s.columns.push_back(c);
        }
    // Beams stop 300 short of the grid points, on the column faces: the first runs from x = 10300
    // to 15700. The level ones number 16 * 31 = 496 and the upright ones 32 * 15 = 480.
    for (int j = 0; j < kRows; ++j)
        for (int i = 0; i + 1 < kCols; ++i)
            s.beams.push_back(beamAlong(gx(i) + 300, gy(j), gx(i + 1) - 300, gy(j)));
    for (int i = 0; i < kCols; ++i)
        for (int j = 0; j + 1 < kRows; ++j)
            s.beams.push_back(beamAlong(gx(i), gy(j) + 300, gx(i), gy(j + 1) - 300));
    // The 976 beams so far leave 23 to add. With k below 31 they all fall in the lowest row of
    // bays, one to a bay, at y = 11500.
    for (int k = 0; s.beams.size() < 999; ++k)   // small beams in the middle of bays
        s.beams.push_back(beamAlong(gx(k % 31) + 2000, gy(k / 31 % 15) + 1500, gx(k % 31) + 4000, gy(k / 31 % 15) + 1500));
    // Each wall lies on one of the first 500 beams, the 496 level ones and 4 upright, and takes
    // over its three lines. Reordering the beam loops would move the walls.
    for (int k = 0; k < 500; ++k) {
        qrt95::WallRec w;
        const qrt95::BeamRec& b = s.beams[size_t(k)];
        w.WallAtu = 200;
        w.Sin = b.Sin;
        w.L1 = b.A;
        w.L2 = b.B;
        s.walls.push_back(w);
    }
    // The last grid line is at x = 196000, so these lines add to the number to be sifted without
    // cutting through a bay.
    for (int k = 0; k < 4000; ++k)   // boundary lines beyond the grid
        s.boundary.push_back(seg(300000 + 100 * float(k), 10000, 300000 + 100 * float(k), 90000));
    return s;
}

void BM_Slab_RegionPick(benchmark::State& state)
{
    const plan::slab::SlabScene scene = bigFloor();
    size_t made = 0;
    for (auto _ : state) {
        const auto lines = plan::slab::SlabRegion_Lines(scene, true);
        // The point is (31000, 32000), inside the bay from 28000 to 34000 both ways, which holds
        // no small beam. The result may be empty and is tested before it is used.
        const auto sides = plan::slab::Slab_Region_Pick(lines, gx(3) + 3000, gy(3) + 4000, QStringLiteral("梁壁間床版(領域)"));
        if (sides && plan::slab::SlabRec_FromOutline(*sides))
            ++made;
    }
    // Checked once after the loop, so that a run that found no region is reported as an error and
    // not as a quick time.
    if (made == 0)
        state.SkipWithError("no slab made");
}
BENCHMARK(BM_Slab_RegionPick)->Unit(benchmark::kMillisecond);

// Lays the slabs out 32 across and 20 up, as 900 squares at a pitch of 1000, so neighbours never
// touch. Slab 33 starts at (11000, 11000). The names go round S1 to S9.
std::vector<qrt95::SlabRec> slabs640()
{
    std::vector<qrt95::SlabRec> out;
    for (int k = 0; k < 640; ++k) {
        const float x0 = 10000 + 1000 * float(k % 32), y0 = 10000 + 1000 * float(k / 32);
        qrt95::SlabRec s;
        s.SlabName = QStringLiteral("S%1").arg(k % 9 + 1);
        s.SlabPosX = x0 + 500;
        s.SlabPosY = y0 + 500;
        for (const auto& e : {seg(x0, y0, x0 + 900, y0), seg(x0 + 900, y0, x0 + 900, y0 + 900),
                              seg(x0 + 900, y0 + 900, x0, y0 + 900), seg(x0, y0 + 900, x0, y0)})
            s.SlabEdges.push_back({QStringLiteral("A"), e.x1, e.y1, e});
        out.push_back(s);
    }
    return out;
}

void BM_Slab_Write640(benchmark::State& state)
{
    QTemporaryDir dir;
    benchjob::setUp(dir, 9, 300);
    plan::slab::SlabSet set;
    set.slabs = slabs640();
    set.rewrite = qrt95::MayRewrite::Yes;   // a new job's floor: nothing read to keep
    for (auto _ : state)
        if (!plan::slab::Slab_Write(set, 1))
            state.SkipWithError("not written");
}
BENCHMARK(BM_Slab_Write640)->Unit(benchmark::kMillisecond);

void BM_Slab_Redraw640(benchmark::State& state)
{
    QTemporaryDir dir;
    benchjob::setUp(dir, 9, 300);
    auto* w = new plan::FrmSlab;
    w->Load();
    w->Show();
    // Put straight into the window after it is shown, so the slabs to be drawn do not pass through
    // a floor file.
    w->Set.slabs = slabs640();
    for (auto _ : state)
        w->WariCom(0).click();
    benchjob::closeWindows();
    vbui::Screen::setDpiOverride(0);
}
BENCHMARK(BM_Slab_Redraw640)->Unit(benchmark::kMillisecond);

} // namespace
