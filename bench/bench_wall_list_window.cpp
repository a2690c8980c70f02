// The wall list window opened at its capacity (256 wall marks of one floor, each with its
// entries in the list file) up to its first index page; and a detail sheet opened and closed.
#include "bench_list_window.h"
#include "lists/wall/frm_wall_list.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/jobfiles/wall_list_file.h"

#include <benchmark/benchmark.h>

namespace {

// Fills one floor with as many walls as the list takes marks and stores a list record beside each,
// then hands the job type and the window type to the shared bench templates, which run the timing.
// The constructor gathers walls and records in one loop and writes the wall file before the list
// file. The benchmarks themselves add no more than the choice of the card whose sheet is opened.
struct WallListJob : benchjob::ListWindowJob {
    WallListJob()
    {
        benchjob::setUp(dir, 14, 100);
        qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
        std::vector<qrt95::WallListRecord> stored;
        {
            const int floor = 1;
            std::vector<qrt95::WallRec> walls;
            for (int i = 0; i < qrt95::kWallListMaxMarks; ++i) {
                const float y = 1000 + 1000.0f * float(i);
                qrt95::WallRec w;
                w.WallAtu = 150;
                // The number 100 + i makes every mark different, and odd ones also carry a height:
                // i = 0 gives W100, i = 1 gives W101H1200.
                w.WallZokusei = (i % 2 ? QStringLiteral("W%1H1200") : QStringLiteral("W%1")).arg(100 + i);
                w.Sin = {1000, y, 0, 7000, y};
                // The faces lie 75 to either side of the centre line, which has to agree with
                // WallAtu = 150: for i = 2 they are at y = 2925 and y = 3075.
                w.L1 = {1000, y - 75, 0, 7000, y - 75};
                w.L2 = {1000, y + 75, 0, 7000, y + 75};
                walls.push_back(w);
                qrt95::WallListRecord m;
                m.Key = QStringLiteral("%1870%2.%3")
                            .arg(floor, 2, 10, QLatin1Char('0'))
                            .arg(100 + i, 3, 10, QLatin1Char('0'))
                            .arg(i % 2 ? QStringLiteral("1200") : QString());
                m.Haikin = QStringLiteral("2");
                m.VKei = m.HKei = QStringLiteral("13");
                m.VKan = m.HKan = QStringLiteral("200");
                m.TanHon = QStringLiteral("2");
                m.TanKei = QStringLiteral("16");
                stored.push_back(m);
            }
            qrt95::WallFile_Write(floor, walls, qrt95::MayRewrite::Yes);
        }
        qrt95::WallList_Write(stored, qrt95::ListKept<qrt95::WallListRecord>::afresh());
    }
};

void BM_WallList_OpenAtCapacity(benchmark::State& state)
{
    benchjob::openMarks<WallListJob, lists::FrmWAllList>(state);
}
BENCHMARK(BM_WallList_OpenAtCapacity)->Unit(benchmark::kMillisecond);

void BM_WallList_DetailSheetOpenedAndClosed(benchmark::State& state)
{
    // The place comes from the window's own page geometry, so it follows the card layout instead
    // of fixed coordinates.
    benchjob::detailSheet<WallListJob, lists::FrmWAllList>(state, [](lists::FrmWAllList& w) { return lists::WalCard_Centre(w.PageGeom(), 2); });
}
BENCHMARK(BM_WallList_DetailSheetOpenedAndClosed)->Unit(benchmark::kMillisecond);

} // namespace
