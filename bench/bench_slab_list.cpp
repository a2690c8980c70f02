// The slab list's marks gathered at its capacity: 21 floors of 640 slabs (2100 distinct names,
// most slabs repeating a name), the stored list of 200 entered marks read and taken over.
#include "bench_plan_job.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/slablist/slb_gather.h"

#include <benchmark/benchmark.h>

namespace {

// Another bench file has a struct of the same name; the unnamed namespace keeps the two types
// apart, so neither may be moved to a shared header as it stands.
struct SlabListJob {
    QTemporaryDir dir;

    SlabListJob()
    {
        benchjob::setUp(dir, 13, 100);
        // One less than the 21 floors written below.
        qrt95::jobSettings().KaiSu = 20;
        for (int floor = 1; floor <= 21; ++floor) {
            std::vector<qrt95::SlabRec> slabs;
            for (int k = 0; k < qrt95::kMaxSlabs; ++k) {
                qrt95::SlabRec s;
                // The part before the star repeats every 100 slabs, while the number after it
                // differs on each: on floor 1, slabs 0 and 100 are 1S1*0 and 1S1*100. Each of a
                // floor's 100 names thus stands on 6 or 7 of its 640 slabs.
                s.SlabName = QStringLiteral("%1S%2*%3").arg(floor).arg(k % 100 + 1).arg(k);
                const float x = 1000.0f * float(k);
                s.SlabEdges.push_back({QStringLiteral("A"), x, 0, {x, 0, 0, x + 900, 0}});
                slabs.push_back(s);
            }
            qrt95::SlabFile_Write(floor, slabs, qrt95::MayRewrite::Yes);
        }
        std::vector<qrt95::SlbListRec> stored;
        // Names run from 1S1 to 2S100, the starless names of floors 1 and 2, so the stored marks
        // have slabs to match while the later floors' names have none stored.
        for (int i = 0; i < qrt95::kMaxSlbListMarks; ++i) {
            qrt95::SlbListRec m;
            m.SlbName = QStringLiteral("%1S%2").arg(i / 100 + 1).arg(i % 100 + 1);
            m.SlbAtu = QStringLiteral("150");
            m.SlbType = QStringLiteral("D形配筋");
            for (int n = 1; n <= qrt95::kSlbBarCells; ++n) {
                m.kei(n) = QStringLiteral("13");
                m.kan(n) = QStringLiteral("200");
            }
            stored.push_back(m);
        }
        qrt95::SlbList_Write(stored, qrt95::ListKept<qrt95::SlbListRec>::afresh());
    }
};

void BM_SlabList_GatherAtCapacity(benchmark::State& state)
{
    SlabListJob job;
    for (auto _ : state) {
        const qrt95::SlbListOpen o = qrt95::SlbList_Open();
        // Counters are overwritten in each turn, so the report shows the last gathering's numbers.
        state.counters["marks"] = double(o.gathered.marks.size());
        state.counters["leftOut"] = double(o.gathered.leftOut.size());
    }
}

} // namespace

BENCHMARK(BM_SlabList_GatherAtCapacity)->Unit(benchmark::kMillisecond);
