// The openings list window opened at its capacity (512 marks on two floors, each with an entered
// entry in the list file) up to its first index page; and a detail sheet opened and closed again.
#include "bench_list_window.h"
#include "lists/door/frm_door_list.h"
#include "shared/model/doorlist/door_marks.h"
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/wall_file.h"

#include <benchmark/benchmark.h>

namespace {

// Writes walls and openings for two floors, gathers the marks back from those files, fills them in
// and saves them as the list, and then measures windows opened on that job. The order matters: the
// marks come from the plan files, so these must be written first, and the list must be saved
// before a window opens. The number of marks saved is kept so that it can be reported beside the
// number the window holds.
struct DoorListJob : benchjob::ListWindowJob {
    int savedCount = 0;

    DoorListJob()
    {
        benchjob::setUp(dir, 16, 100);
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.TekkinInpSw = QStringLiteral("1");
        s.TikaSu = s.ToyaSu = QStringLiteral("0");
        s.TijoSu = QStringLiteral("1");   // the floor count the window's settings reading forms
        // The capacity is shared equally between the two floors, so together they reach it without
        // passing it.
        const int perFloor = qrt95::kMaxDoorListMarks / 2;
        for (int f = 1; f <= 2; ++f) {
            std::vector<qrt95::WallRec> walls;
            std::vector<qrt95::DoorRec> doors;
            for (int i = 0; i < perFloor; ++i) {
                const float y = 1000.0f + 1000.0f * float(i);
                qrt95::WallRec w;
                w.WallAtu = 200;
                w.WallZokusei = QStringLiteral("W%1").arg(i + 1);
                w.Sin = {1000, y, 0, 7000, y};
                w.L1 = {1000, y - 100, 0, 7000, y - 100};
                w.L2 = {1000, y + 100, 0, 7000, y + 100};
                walls.push_back(w);
                qrt95::DoorRec d;
                // The opening lies on its wall's centre line, with its symbol 400 above.
                d.WallX = 3000, d.WallY = y, d.KigoX = 3000, d.KigoY = y + 400;
                d.Kigo = i % 2 ? QStringLiteral("AW") : QStringLiteral("SD");
                // Symbol and number repeat every 20 openings: i = 0 and i = 20 are both SD 1. What
                // tells those two apart is the wall they stand on, W1 or W21.
                d.Bango = QString::number(i % 20 + 1);
                doors.push_back(d);
            }
            qrt95::WallFile_Write(f, walls, qrt95::MayRewrite::Yes);
            qrt95::DoorFile_Write(f, doors, qrt95::MayRewrite::Yes);
        }
        // every mark entered whole in the saved list
        std::vector<qrt95::DoorMark> saved =
            qrt95::DoorMarks_Gather(qrt95::DoorPlans_Read(1), {}).marks;
        for (qrt95::DoorMark& m : saved) {
            m.OpeningType = QStringLiteral("1");
            m.maxW = m.maxH = QStringLiteral("1800");
            // The table holds pointers to members, so each bar's count and diameter are filled
            // without naming the fields.
            for (const qrt95::DoorBar& b : qrt95::kDoorBars)
                m.*b.count = QStringLiteral("2"), m.*b.dia = QStringLiteral("13");
        }
        qrt95::DoorList_Write(saved, qrt95::ListKept<qrt95::DoorMark>::afresh());
        savedCount = int(saved.size());
    }
};

void BM_DoorList_OpenAtCapacity(benchmark::State& state)
{
    DoorListJob job;
    for (auto _ : state) {
        auto* w = new lists::FrmDoorList;
        w->Load();
        w->Show();
        state.PauseTiming();
        // Both counts are taken before the windows close, because Marks belongs to the open
        // window; the timer is paused for this and for the closing.
        state.counters["marks"] = double(w->Marks.size());
        state.counters["saved"] = double(job.savedCount);
        benchjob::closeWindows();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DoorList_OpenAtCapacity)->Unit(benchmark::kMillisecond);

void BM_DoorList_DetailSheet(benchmark::State& state)
{
    // The shared helper gets the fixture and window types, and a function that finds the centre of
    // a card from the geometry of the page.
    benchjob::detailSheet<DoorListJob, lists::FrmDoorList>(state, [](lists::FrmDoorList& w) { return lists::DoorCard_Centre(w.PageGeom(), 2); });
}
BENCHMARK(BM_DoorList_DetailSheet)->Unit(benchmark::kMillisecond);

} // namespace
