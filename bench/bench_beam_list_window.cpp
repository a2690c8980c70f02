// The beam list window opened on a floor at its capacity (300 beam names, each with an entered
// mark in the list file) up to its first index page; and a detail sheet opened and closed again.
#include "bench_list_window.h"
#include "lists/beam/frm_bem_list.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"

#include <benchmark/benchmark.h>

namespace {

// The constructor puts one floor on disk in two files, the plan beams and the list marks. It
// builds both from the same names in one loop, so every beam has its mark and every mark its beam.
struct BeamListJob : benchjob::ListWindowJob {
    BeamListJob()
    {
        benchjob::setUp(dir, 12, 100);
        qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
        std::vector<qrt95::BeamRec> beams;
        std::vector<qrt95::BeamMarkRecord> stored;
        // The number in the name is i + 1 whatever the prefix, so no two names are equal and the
        // floor reaches kBemListMaxMarks distinct marks: i = 0 gives FG1, 1 gives G2, 2 gives G3,
        // 3 gives FG4.
        for (int i = 0; i < qrt95::kBemListMaxMarks; ++i) {
            const float y = 1000.0f * float(i);
            const QString name = (i % 3 == 0 ? QStringLiteral("FG%1") : QStringLiteral("G%1")).arg(i + 1);
            // The side lines lie 150 either side of the centre line, which agrees with the width
            // of 300 here and in PlanWidth. With rows 1000 apart, neighbouring beams leave 700
            // clear.
            beams.push_back(qrt95::BeamRec{0, 300, name, {0, y, 0, 6000, y}, {0, y + 150, 0, 6000, y + 150},
                                           {0, y - 150, 0, 6000, y - 150}, {}, {}});
            qrt95::BeamMarkRecord m;
            m.MarkName = name;
            m.PlanWidth = QStringLiteral("300");
            m.DanmenType = QStringLiteral("両端中央");
            m.Lhanti = QStringLiteral("0");
            m.Mheigt = m.Lheigt = QStringLiteral("800");
            // Only the L and M fields are filled; the R fields stay empty in these marks.
            m.UpLhon = m.UpMhon = m.DnLhon = m.DnMhon = QStringLiteral("4");
            m.UpLkei = m.UpMkei = m.DnLkei = m.DnMkei = QStringLiteral("22");
            m.LstrpKei = m.MstrpKei = QStringLiteral("10");
            m.LstrpKan = m.MstrpKan = QStringLiteral("200");
            stored.push_back(m);
        }
        qrt95::BeamFile_Write(1, beams, qrt95::MayRewrite::Yes);
        qrt95::BemList_Write(1, stored, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh());
    }
};

void BM_BeamList_OpenFloorAtCapacity(benchmark::State& state)
{
    benchjob::openMarks<BeamListJob, lists::FrmBEMlist>(state);
}
BENCHMARK(BM_BeamList_OpenFloorAtCapacity)->Unit(benchmark::kMillisecond);

void BM_BeamList_DetailSheet(benchmark::State& state)
{
    // The point comes from the window's own page rather than from fixed coordinates, so it follows
    // the card if the layout moves it.
    benchjob::detailSheet<BeamListJob, lists::FrmBEMlist>(state, [](lists::FrmBEMlist& w) { return w.page().card(1, 2).center(); });
}
BENCHMARK(BM_BeamList_DetailSheet)->Unit(benchmark::kMillisecond);

} // namespace
