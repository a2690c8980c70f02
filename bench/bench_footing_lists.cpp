// The isolated footing list and the strip list, each opened on a job of five floors holding 128
// marks (26 a floor; each footing over its own column), up to its first index page; and a page of
// six cards drawn again, as paging does.
#include "bench_list_window.h"
#include "lists/footing/frm_kiso_list.h"
#include "lists/strip/frm_cft_list.h"
#include "shared/model/jobfiles/foundation_files.h"

#include <benchmark/benchmark.h>

namespace {

// A job of five floors above ground with bar entry on; the windows and the screen reset at the end.
struct ListJob : benchjob::ListWindowJob {
    explicit ListJob(int jobNo)
    {
        benchjob::setUp(dir, jobNo, 100);
        qrt95::JobSettings& s = qrt95::jobSettings();
        s.KaiSu = 5;
        s.TikaSu = QStringLiteral("0");   // the floor count the settings derive
        s.TijoSu = QStringLiteral("5");
        s.ToyaSu = QStringLiteral("0");
        s.TekkinInpSw = QStringLiteral("1");
    }
};

// A page of six cards drawn again (the next page, then back).
template <class Job, class List> void pageOfSixCards(benchmark::State& state)
{
    struct Paging : List {
        void page() { this->ListPage_Show(); }
    };
    Job job;
    auto* w = new Paging;
    w->Load();
    w->Show();
    for (auto _ : state)
        w->page();
    benchjob::closeWindows();
}

struct KisoJob : ListJob {
    KisoJob() : ListJob(9)
    {
        int made = 0;
        for (int f = 1; f <= 5; ++f) {
            std::vector<qrt95::KisoRec> footings;
            qrt95::ClmFloorData d;
            for (int i = 0; i < 26 && made < 128; ++i, ++made) {
                const float x = 5000.0f + 4000.0f * float(i % 8), y = 5000.0f + 4000.0f * float(i / 8);
                qrt95::KisoRec k;
                k.DksName = QStringLiteral("F%1").arg(i + 1);
                k.DksX = x;
                k.DksY = y;
                k.DksArea = 4;
                k.DksPerim = 8000;
                k.DksEdge = {{x - 1000, y - 1000, 0, x + 1000, y - 1000}, {x + 1000, y - 1000, 0, x + 1000, y + 1000},
                             {x + 1000, y + 1000, 0, x - 1000, y + 1000}, {x - 1000, y + 1000, 0, x - 1000, y - 1000}};
                footings.push_back(k);
                qrt95::ColumnRec c;
                c.Name = QStringLiteral("C%1").arg(i + 1);
                c.X = x;
                c.Y = y;
                c.Edges = {{x - 300, y - 300, 0, x + 300, y - 300}, {x + 300, y - 300, 0, x + 300, y + 300},
                           {x + 300, y + 300, 0, x - 300, y + 300}, {x - 300, y + 300, 0, x - 300, y - 300}};
                d.columns.push_back(c);
            }
            qrt95::KisoFile_Write(f, footings, qrt95::MayRewrite::Yes);
            qrt95::CLMdataOut(f, d, qrt95::ClmFloorRewrite::afresh());
        }
    }
};

void BM_KisoList_Open128Marks(benchmark::State& state)
{
    benchjob::openMarks<KisoJob, lists::FrmKisoList>(state);
}
BENCHMARK(BM_KisoList_Open128Marks)->Unit(benchmark::kMillisecond);

void BM_KisoList_PageOfSixCards(benchmark::State& state) { pageOfSixCards<KisoJob, lists::FrmKisoList>(state); }
BENCHMARK(BM_KisoList_PageOfSixCards)->Unit(benchmark::kMillisecond);

// 26 wall and beam strips a floor, 128 in all, every one with its bars to draw.
struct CftJob : ListJob {
    CftJob() : ListJob(10)
    {
        int made = 0;
        for (int f = 1; f <= 5; ++f) {
            std::vector<qrt95::CfKisoRec> strips;
            for (int i = 0; i < 26 && made < 128; ++i, ++made) {
                const float y = 5000.0f + 2000.0f * float(i);
                const int16_t width = int16_t(600 + 50 * (i % 6));
                qrt95::CfKisoRec r;
                r.CftName = i % 2 ? QStringLiteral("FG%1").arg(i + 1) : QStringLiteral("f%1").arg(i % 9 + 1) + QString(QChar(u'a' + i / 9));
                r.CftWidth = width;
                r.CftSplit1 = int16_t(width / 2);
                r.CftSplit2 = int16_t(width - width / 2);
                r.CftSrcCode = 150;
                r.CftAxis = {5000, y, 0, 11000, y};
                r.CftS1 = {5000, y - width / 2.0f, 0, 11000, y - width / 2.0f};
                r.CftS2 = {5000, y + width / 2.0f, 0, 11000, y + width / 2.0f};
                strips.push_back(r);
            }
            qrt95::CfKisoFile_Write(f, strips, qrt95::MayRewrite::Yes);
        }
    }
};

void BM_CftList_Open128Marks(benchmark::State& state)
{
    benchjob::openMarks<CftJob, lists::FrmCFTlist>(state);
}
BENCHMARK(BM_CftList_Open128Marks)->Unit(benchmark::kMillisecond);

void BM_CftList_PageOfSixCards(benchmark::State& state) { pageOfSixCards<CftJob, lists::FrmCFTlist>(state); }
BENCHMARK(BM_CftList_PageOfSixCards)->Unit(benchmark::kMillisecond);

} // namespace
