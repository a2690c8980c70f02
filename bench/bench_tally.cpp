// The tally on a job of 378 working sheets (14 kinds, floors 0 to 26) of 200 rows each:
// reading those sheets alone, the engine over them, the window's whole activation (as the
// first window opened, and after the section-list windows), and a premium-rate change with the
// refresh of its grids.
#include "bench_plan_job.h"
#include "lists/beam/frm_bem_list.h"
#include "lists/column/frm_clm_list.h"
#include "lists/door/frm_door_list.h"
#include "lists/footing/frm_kiso_list.h"
#include "lists/slab/frm_slb_list.h"
#include "lists/stair/frm_kdn_list.h"
#include "lists/strip/frm_cft_list.h"
#include "lists/wall/frm_wall_list.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/tally/tally_engine.h"
#include "shared/ui/nav/step_dispatch.h"
#include "tally/frm_syukei_hyo.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kRowsPerSheet = 200;

struct TallyJob {
    QTemporaryDir dir;
    TallyJob()
    {
        benchjob::setUp(dir, 26, 100);
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.TekkinRitu = QStringLiteral("4");
        s.Syoki_L1 = QStringLiteral("40");
        s.KaiSu = 25;
        static const char* names[] = {"主筋", "帯筋 SPR", "HOOP URB", "腹筋", "幅止筋"};
        static const int16_t codes[] = {25, 10, 13, 16, 22};
        QVector<qrt95::SheetRow> rows;
        for (int i = 0; i < kRowsPerSheet; ++i) {
            qrt95::SheetRow r;
            r.C_MeiSyo = QStringLiteral("C%1").arg(i);
            r.C_ConcSiki = QStringLiteral("0.6*0.6*3.5");
            r.C_ConcTi = vb::CCur(1.26);
            r.C_ConcKasyo = 1;
            r.C_ConcVol = vb::CCur(1.26);
            r.C_HeimenKata = vb::CCur(8.4);
            r.T_MeiSyo = QString::fromUtf8(names[i % 5]);
            r.T_Kei = codes[i % 5];
            r.T_NagaSiki = QStringLiteral("3.5+40d");
            r.T_TaniNaga = vb::CCur(4.5);
            r.T_HonSiki = QStringLiteral("4");
            r.T_HonSu = vb::CCur(4);
            r.T_Kasyo = 1;
            r.T_ZenNaga = vb::CCur(18);
            r.T_TugiteKasyo = vb::CCur(i % 3);
            r.KisoSuteM2 = 1.2f;
            r.KisoSuteM3 = 0.06f;
            rows << r;
        }
        const QString text = qrt95::SheetFile_Text(rows);
        for (int b = 0; b < qrt95::kBuiKindCount; ++b)
            for (int k = 0; k < qrt95::kSheetFloors; ++k)
                qrt95::SheetFile_WriteText(qrt95::JobFilePath(qrt95::SheetFile_Name(b, k, true)), text);
    }
};

TallyJob& job()
{
    static TallyJob j;
    return j;
}

void BM_TallyReadSheetsOnly(benchmark::State& state)
{
    job();
    std::vector<qrt95::SheetRow> rows;
    for (auto _ : state) {
        long total = 0;
        for (int b = 0; b < qrt95::kBuiKindCount; ++b)
            for (int k = 0; k < qrt95::kSheetFloors; ++k) {
                qrt95::SheetCategory_Rows(int16_t(b), int16_t(k), rows);
                total += long(rows.size());
            }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_TallyReadSheetsOnly)->Unit(benchmark::kMillisecond);

void BM_TallyLoad(benchmark::State& state)
{
    job();
    qrt95::TallyData t;
    for (auto _ : state) {
        qrt95::Tally_Load(t);
        benchmark::DoNotOptimize(t.ShtCount());
    }
}
BENCHMARK(BM_TallyLoad)->Unit(benchmark::kMillisecond);

void BM_TallyWindowActivation(benchmark::State& state)
{
    job();
    tally::frmSyukeiHyo w;
    w.Load();
    for (auto _ : state) {
        w.Form_Activate();
        benchmark::DoNotOptimize(w.T.ShtCount());
    }
}
BENCHMARK(BM_TallyWindowActivation)->Unit(benchmark::kMillisecond);

// Each list window opened on the job and closed again, as a user passes them on the way to the
// tally: the fonts and measures they leave behind. A list with nothing to list on the job goes
// on to the next work step, here to no window.
template <class... Lists> void openAndCloseLists()
{
    for (int step = 1; step <= 27; ++step)
        qrt95::registerStepWindow(step, [] {});
    (
        [] {
            auto* w = new Lists;
            w->Load();
            w->Show();
            benchjob::closeWindows();
        }(),
        ...);
    qrt95::clearStepWindows();
}

// The window's activation once the section-list windows have been opened and closed.
void BM_TallyWindowActivationAfterListWindows(benchmark::State& state)
{
    job();
    openAndCloseLists<lists::FrmCLMlist, lists::FrmBEMlist, lists::FrmWAllList, lists::FrmSLBList, lists::FrmDoorList,
                      lists::FrmKisoList, lists::FrmCFTlist, lists::FrmKDNList>();
    tally::frmSyukeiHyo w;
    w.Load();
    for (auto _ : state) {
        w.Form_Activate();
        benchmark::DoNotOptimize(w.T.ShtCount());
    }
}
BENCHMARK(BM_TallyWindowActivationAfterListWindows)->Unit(benchmark::kMillisecond);

// The rate of 柱 (group 9, its rate row 43) for D25 (column 12) entered again and again, each a
// rate the tally takes: the recomputation of the required weights and the refill of every grid
// that shows them.
void BM_TallyRateChange(benchmark::State& state)
{
    job();
    tally::frmSyukeiHyo w;
    w.Load();
    w.Form_Activate();
    int i = 0;
    w.TabSyukei->setTab(tally::TabByElement);
    for (auto _ : state) {
        state.PauseTiming();
        w.MgridT4->setRow(43);
        w.MgridT4->setCol(12);
        int key = 13;
        w.MgridT4_KeyDown(key, 0);
        const float rate = float(5 + i++ % 10);
        w.RituText->setText(QString::number(rate));
        const bool open = w.RituText->isVisibleTo(&w);
        state.ResumeTiming();
        if (!open) {
            state.SkipWithError("the rate cell opened no entry box");
            break;
        }
        key = 13;
        w.RituText_KeyPress(key);
        if (w.T.TknRitu[9][6] != rate) {
            state.SkipWithError("the rate was not taken");
            break;
        }
    }
}
BENCHMARK(BM_TallyRateChange)->Unit(benchmark::kMicrosecond);

} // namespace
