// The slab list's drawings: a void slab's detail sheet (frame, bar cells, section with voids,
// stirrups and labels) on a picture of the sheet's size, and an index page of eight cards of
// every kind.
#include "bench_page_fit.h"
#include "lists/slab/slb_page.h"
#include "platform/ui/recording_surface.h"

#include <benchmark/benchmark.h>

namespace {

lists::SlbPageJob pageJob()
{
    lists::SlbPageJob j;
    j.kojiMei = QStringLiteral("試験工事");
    benchjob::setPageFit(j.fit);
    return j;
}

// Eight marks: ground slabs with every layer, a deck slab, a thick slab with its break, and
// void slabs with close voids and stirrups.
std::vector<lists::SlbFigMark> marks()
{
    lists::SlbFigMark m;
    m.SlbName = QStringLiteral("FVS1-150@240T1K13A200");
    m.SlbAtu = QStringLiteral("800");
    m.SlbType = QStringLiteral("B形配筋");
    m.SlbGuri = QStringLiteral("150");
    m.SlbSubBase = QStringLiteral("Sc50f50p1s300");
    m.SlbKei.fill(QStringLiteral("3D10+1D13"));
    m.SlbKan.fill(QStringLiteral("240"));
    std::vector<lists::SlbFigMark> v(8, m);
    const char* names[] = {"FVS1-150@240T1K13A200", "D1", "SD1", "DPL1", "S1", "VS1+0.0294@600T2K10A200", "CS1", "F1"};
    for (size_t i = 0; i < v.size(); ++i)
        v[i].SlbName = QString::fromLatin1(names[i]);
    return v;
}

void BM_SlbDetailSheet(benchmark::State& state)
{
    const std::vector<lists::SlbFigMark> v = marks();
    const lists::SlbPageJob job = pageJob();
    vbui::RecordingSurface page(QSize(1366, 740));
    const lists::SlbPageGeom g = lists::SlbIndexPage_Draw(page, job, 8, {}, false);
    const lists::SlbSheetView view = lists::SlbSheet_Open(g, lists::SlbIndexPage_View(), 300, 1);
    vbui::RecordingSurface sheet(QSize(int(view.box.width() / 8), int(view.box.height() / 8)));
    for (auto _ : state) {
        sheet.clear();
        sheet.Cls();
        const lists::SlbSheetShown r = lists::SlbSheet_Show(sheet, v, 1, g, job, view);
        benchmark::DoNotOptimize(r.sheet.figure.labels.size());
    }
}
BENCHMARK(BM_SlbDetailSheet)->Unit(benchmark::kMillisecond);

void BM_SlbIndexPage(benchmark::State& state)
{
    const std::vector<lists::SlbFigMark> v = marks();
    const lists::SlbPageJob job = pageJob();
    const std::vector<bool> done = {true, false, true, false, true, false, true, false};
    vbui::RecordingSurface page(QSize(1366, 740));
    for (auto _ : state) {
        page.clear();
        page.Cls();
        const lists::SlbPageGeom g = lists::SlbIndexPage_Draw(page, job, 8, done, false);
        lists::SlbIndexCards_Draw(page, v, done, g, job, false);
        benchmark::DoNotOptimize(g.headH);
    }
}
BENCHMARK(BM_SlbIndexPage)->Unit(benchmark::kMillisecond);

} // namespace
