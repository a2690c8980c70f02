// The stair list opened at its capacity (192 stairs over two floors, every one stored complete)
// up to its first index page; and one stair's detail sheet drawn, as a card click or an entry does.
#include "bench_list_window.h"
#include "lists/stair/frm_kdn_list.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/stair_list_file.h"

#include <benchmark/benchmark.h>

namespace {

// Prepares a job on disk and times the stair list window on it, once for the opening and once for
// the sheet drawing alone. StairJob writes an area file per floor and gathers one list record per
// area under the same name, then stores the records together. The first benchmark leaves the
// window's whole life to openMarks; the second loads one window before the loop and repeats just
// the drawing. The job has to exist before a window is loaded.
struct StairJob : benchjob::ListWindowJob {
    StairJob()
    {
        benchjob::setUp(dir, 15, 100);
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.KaiSu = 1;
        s.TikaSu = QStringLiteral("0");
        s.TijoSu = QStringLiteral("1");
        s.ToyaSu = QStringLiteral("0");
        s.TekkinInpSw = QStringLiteral("1");
        std::vector<qrt95::KdnListRec> stored;
        for (int f = 1; f <= 2; ++f) {
            std::vector<qrt95::AreaRec> areas;
            for (int i = 0; i < 96; ++i) {
                qrt95::AreaRec a;
                a.AreaKind = qrt95::kAreaStairs;
                // Floor 1 gives KD1 to KD96 and floor 2 K1 to K96, so no two of the stored records
                // share a name.
                a.AreaName = (f == 1 ? QStringLiteral("KD%1") : QStringLiteral("K%1")).arg(i + 1);
                // Twelve stairs to a row, 3000 apart, which keeps the 1000 × 1000 outlines clear
                // of each other: i = 13 lands at x = 4000, y = 4000.
                const float x = 1000.0f + 3000.0f * float(i % 12), y = 1000.0f + 3000.0f * float(i / 12);
                a.AreaX = x + 500, a.AreaY = y + 500;
                a.AreaHen = {{x, y, 0, x + 1000, y}, {x + 1000, y, 0, x + 1000, y + 1000},
                             {x + 1000, y + 1000, 0, x, y + 1000}, {x, y + 1000, 0, x, y}};
                areas.push_back(a);
                qrt95::KdnListRec r;
                r.KdnName = a.AreaName;
                r.KdnSyaAT = "150", r.KdnBaseCode = "Sc50f25p1s30", r.KdnGRisi = "100";
                r.KdnDanHon = "2", r.KdnDanKei = "13", r.KdnInaZumaKei = "10+13", r.KdnInaZumaKan = "200";
                r.KdnDanDneKei = "13", r.KdnSyaTyoUpKei = "13", r.KdnSyaTyoUpKan = "200";
                r.KdnSyaTyoDnKei = "13", r.KdnSyaTyoDnKan = "200";
                stored.push_back(r);
            }
            qrt95::AllAreaFile_Write(f, areas, qrt95::MayRewrite::Yes);
        }
        qrt95::KdnList_Write(stored, qrt95::ListKept<qrt95::KdnListRec>::afresh());
    }
};

void BM_StairList_OpenAtCapacity(benchmark::State& state)
{
    benchjob::openMarks<StairJob, lists::FrmKDNList>(state, "stairs");
}
BENCHMARK(BM_StairList_OpenAtCapacity)->Unit(benchmark::kMillisecond);

void BM_StairList_DetailSheet(benchmark::State& state)
{
    struct Sheet : lists::FrmKDNList {
        void draw()
        {
            // The sheet's box and its drawing must name the same stair, here 5; clearing between
            // them keeps passes from drawing over each other.
            List_SheetBox(5);
            Picture2->Cls();
            List_SheetDraw(*Picture2, 5);
        }
    };
    StairJob job;
    auto* w = new Sheet;
    w->Load();
    w->Show();
    for (auto _ : state)
        w->draw();
    benchjob::closeWindows();
}
BENCHMARK(BM_StairList_DetailSheet)->Unit(benchmark::kMillisecond);

} // namespace
