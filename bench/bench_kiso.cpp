// The foundation window's model: the instruction end of 128 strips under beams on a floor of 81
// columns, 300 footings and 200 strips (joint steps, undo copy, commit); a mat by one click on a
// floor of 1984 foundation beams, 399 footings and 512 strips (rays, tracing, cut-outs).
#include "plan/foundation/model/kiso_create.h"
#include "plan/foundation/model/kiso_joints.h"
#include "plan/foundation/model/kiso_mats.h"
#include "shared/model/state/plan_view_state.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kSpan = 6000;

float gx(int i) { return 10000 + kSpan * float(i); }

qrt95::LineArc seg(float x1, float y1, float x2, float y2) { return {x1, y1, 0, x2, y2}; }

qrt95::BeamRec groundBeam(int k, float x1, float y1, float x2, float y2)
{
    const bool horizontal = y1 == y2;
    const float dx = horizontal ? 0 : 200, dy = horizontal ? 200 : 0;
    return {0, 400, QStringLiteral("FG%1").arg(k), seg(x1, y1, x2, y2), seg(x1 - dx, y1 + dy, x2 - dx, y2 + dy),
            seg(x1 + dx, y1 - dy, x2 + dx, y2 - dy), {}, {}};
}

std::vector<qrt95::LineArc> square(float cx, float cy, float half)
{
    return {seg(cx - half, cy - half, cx + half, cy - half), seg(cx + half, cy - half, cx + half, cy + half),
            seg(cx + half, cy + half, cx - half, cy + half), seg(cx - half, cy + half, cx - half, cy - half)};
}

qrt95::KisoRec footing(float cx, float cy)
{
    return qrt95::KisoRec{QStringLiteral("F1"), cx, cy, 1.44f, 4800, square(cx, cy, 600)}.stored();
}

// n × n grid points with a ground beam between neighbours (the beams end 300 short of the points).
void grid(plan::KisoFloor& f, int n, bool columns)
{
    int k = 0;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i + 1 < n; ++i)
            f.Bem.push_back(groundBeam(++k, gx(i) + 300, gx(j), gx(i + 1) - 300, gx(j)));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j + 1 < n; ++j)
            f.Bem.push_back(groundBeam(++k, gx(i), gx(j) + 300, gx(i), gx(j + 1) - 300));
    if (!columns)
        return;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            qrt95::FloorColumn c;
            c.rec.Name = QStringLiteral("C1");
            c.rec.X = gx(i);
            c.rec.Y = gx(j);
            c.rec.Edges = square(gx(i), gx(j), 300);
            f.Clm.push_back(c);
        }
}

// A strip of 800 under beam j (1-based), made as the command makes it.
void stripUnder(plan::KisoFloor& f, int j)
{
    const plan::StripSource src = plan::BeamStrip_Source(f, j);
    plan::StripFooting_FromSplit1(f, src, QStringLiteral("400"), true);
    plan::StripFooting_FromSplit2(f, src, QStringLiteral("400"));
}

void BM_Kiso_InstructionEnd128(benchmark::State& state)
{
    qrt95::planView().ZuScale = 100;
    qrt95::planView().ViewRitu = 1;
    plan::KisoFloor base;
    grid(base, 9, true);   // 81 columns, 144 beams
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j)
            base.Dks.push_back(footing(gx(i), gx(j)));
    for (int k = 0; base.DksCount() < 300; ++k)   // footings beyond the grid
        base.Dks.push_back(footing(200000 + 2000 * float(k % 20), 10000 + 2000 * float(k / 20)));
    base.DksNoCut.assign(base.Dks.size(), 0);
    // 200 strips made earlier, beyond the grid.
    for (int k = 0; k < 200; ++k) {
        plan::CfKisoRec c;
        c.CftName = QStringLiteral("f1");
        c.CftWidth = 600;
        c.CftSplit1 = c.CftSplit2 = 300;
        const float y = 100000 + 1000 * float(k);
        c.CftAxis = seg(10000, y, 50000, y);
        c.CftS1 = seg(10000, y + 300, 50000, y + 300);
        c.CftS2 = seg(10000, y - 300, 50000, y - 300);
        c.CftStartCode = c.CftEndCode = 1;
        base.Cft.push_back(c.stored());
    }
    base.BemCftFlag.assign(base.Bem.size(), 0);
    for (int j = 1; j <= 128; ++j)
        stripUnder(base, j);
    size_t committed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        plan::KisoFloor f = base;
        state.ResumeTiming();
        committed += plan::BeamStrip_AdjustJoints(f).size();
    }
    if (committed == 0)
        state.SkipWithError("no strip committed");
}
BENCHMARK(BM_Kiso_InstructionEnd128)->Unit(benchmark::kMillisecond);

void BM_Kiso_MatByOneClick(benchmark::State& state)
{
    qrt95::planView().ZuScale = 100;
    qrt95::planView().ViewRitu = 1;
    plan::KisoFloor f;
    grid(f, 32, false);   // 1984 beams
    for (int i = 0; i < 32 && f.DksCount() < 399; ++i)
        for (int j = 0; j < 32 && f.DksCount() < 399; ++j)
            f.Dks.push_back(footing(gx(i), gx(j)));
    f.DksNoCut.assign(f.Dks.size(), 0);
    for (int j = 1; j <= 512; ++j) {
        stripUnder(f, j);
        plan::CfKisoRec c = f.WkCft.back();
        c.CftStartCode = c.CftEndCode = 1;
        f.Cft.push_back(c.stored());
        f.WkCft.clear();
    }
    size_t made = 0;
    for (auto _ : state) {
        QString cmd = QStringLiteral("領域べた基礎");
        // A bay away from the strips (they lie under the first rows of beams), with footings at
        // its corners.
        const plan::MatRegionOutcome o = plan::MatRegion_Click(f, gx(5) + 3000, gx(20) + 3000, cmd);
        if (o.result == plan::MatRegionOutcome::Named) {
            ++made;
            f.Beta.pop_back();
        }
    }
    if (made == 0)
        state.SkipWithError("no mat made");
}
BENCHMARK(BM_Kiso_MatByOneClick)->Unit(benchmark::kMillisecond);

} // namespace
