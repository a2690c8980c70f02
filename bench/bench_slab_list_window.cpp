// The slab list window opened at its capacity (200 slab names on the first floor, each with an
// entered mark in the list file) up to its first index page; and a detail sheet opened and closed.
#include "bench_list_window.h"
#include "lists/slab/frm_slb_list.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/slablist/slb_gather.h"

#include <benchmark/benchmark.h>

namespace {

// The temporary folder comes from the base, which is constructed before this body runs and so is
// ready for setUp. Slabs and marks are built in one loop to keep them in step.
struct SlabListJob : benchjob::ListWindowJob {
    SlabListJob()
    {
        benchjob::setUp(dir, 13, 100);
        qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
        std::vector<qrt95::SlabRec> slabs;
        std::vector<qrt95::SlbListRec> stored;
        for (int i = 0; i < qrt95::kMaxSlbListMarks; ++i) {
            // Twenty slabs to a row at a pitch of 3000, each a 2000 square, which leaves gaps of
            // 1000. Slab 21 starts at (3000, 3000).
            const float x = 3000.0f * float(i % 20), y = 3000.0f * float(i / 20);
            qrt95::SlabRec s;
            // Every fourth name begins with D and the rest with S: D1, S2, S3, S4, D5. The running
            // number alone makes each name distinct.
            s.SlabName = (i % 4 == 0 ? QStringLiteral("D%1") : QStringLiteral("S%1")).arg(i + 1);
            s.SlabPosX = x + 1000;
            s.SlabPosY = y + 1000;
            const float xs[] = {x, x + 2000, x + 2000, x}, ys[] = {y, y, y + 2000, y + 2000};
            // The remainder brings the last edge back to the first corner: edge 3 runs from (x, y
            // + 2000) to (x, y).
            for (int e = 0; e < 4; ++e) {
                qrt95::SlabEdgeRec edge;
                edge.SlabEdge = {xs[e], ys[e], 0, xs[(e + 1) % 4], ys[(e + 1) % 4]};
                s.SlabEdges.push_back(edge);
            }
            qrt95::SlbListRec m;
            // Copied from the slab, so that each slab name has exactly one entered mark and no
            // mark is without a slab.
            m.SlbName = s.SlabName;
            m.SlbAtu = QStringLiteral("150");
            m.SlbGuri = QStringLiteral("100");
            m.SlbSubBase = QStringLiteral("Sc50f0p1s0");
            for (int n = 1; n <= qrt95::kSlbBarCells; ++n) {
                m.kei(n) = QStringLiteral("13");
                m.kan(n) = QStringLiteral("200");
            }
            slabs.push_back(s);
            stored.push_back(m);
        }
        qrt95::SlabFile_Write(1, slabs, qrt95::MayRewrite::Yes);
        qrt95::SlbList_Write(stored, qrt95::ListKept<qrt95::SlbListRec>::afresh());
    }
};

void BM_SlabList_OpenAtCapacity(benchmark::State& state)
{
    benchjob::openMarks<SlabListJob, lists::FrmSLBList>(state);
}
BENCHMARK(BM_SlabList_OpenAtCapacity)->Unit(benchmark::kMillisecond);

void BM_SlabList_DetailSheet(benchmark::State& state)
{
    // The shared routine is written for any list window, so the place on this one is handed in as
    // a lambda that works it out from the window it is given.
    benchjob::detailSheet<SlabListJob, lists::FrmSLBList>(state, [](lists::FrmSLBList& w) { return w.CardCentre(2); });
}
BENCHMARK(BM_SlabList_DetailSheet)->Unit(benchmark::kMillisecond);

} // namespace
