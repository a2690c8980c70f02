// The openings list's drawings: a type-3 mark's detail sheet with every bar, and an index page of
// nine such cards.
#include "bench_page_fit.h"
#include "lists/door/door_page.h"
#include "platform/ui/recording_surface.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Draws the openings list into recording surfaces, with no window involved, from nine copies of
// one fully filled mark. Both benchmarks share the same marks and page settings, prepared before
// their loops. The detail sheet depends on the index page, whose drawing yields the geometry that
// the sheet is opened from, so that page is drawn once beforehand.
lists::DoorPageJob pageJob()
{
    lists::DoorPageJob j;
    j.kojiMei = QStringLiteral("試験工事");
    benchjob::setPageFit(j.fit);
    j.kaiName = {QString(), QStringLiteral("1")};
    return j;
}

std::vector<lists::DoorMark> marks()
{
    lists::DoorMark m;
    m.Symbol = QStringLiteral("AW"), m.Number = QStringLiteral("001"), m.WallKey = QStringLiteral("0187015.2700");
    m.Places = 3, m.OpeningType = QStringLiteral("3");
    m.maxW = QStringLiteral("3600"), m.maxH = QStringLiteral("2400");
    m.wR = m.wL = QStringLiteral("600"), m.hR = m.hL = QStringLiteral("900");
    // Each bar position carries pointers to two members of the mark, so the loop fills the whole
    // set without naming the fields; a position added to the table is filled too.
    for (const lists::DoorBarPos& p : lists::DoorBar_Positions())
        m.*(p.hon) = QStringLiteral("2"), m.*(p.kei) = QStringLiteral("13");
    return std::vector<lists::DoorMark>(9, m);
}

void BM_DoorDetailSheet(benchmark::State& state)
{
    const std::vector<lists::DoorMark> v = marks();
    const lists::DoorPageJob job = pageJob();
    vbui::RecordingSurface page(QSize(1366, 740));
    const lists::DoorPageResult r = lists::DoorIndexPage_Draw(page, v, {}, job);
    const lists::DoorSheetView view = lists::DoorSheet_Open(r.geom, lists::DoorIndexPage_View(), 300, 5, 0, 0);
    // The surface is sized from the view's box at 22 box units to the pixel. The box height may be
    // negative, and a size must not be, hence the absolute value.
    vbui::RecordingSurface sheet(QSize(int(view.box.width() / 22), int(std::fabs(view.box.height()) / 22)));
    for (auto _ : state) {
        // The surface is emptied before each drawing, so that records of earlier iterations do not
        // pile up in it.
        sheet.clear();
        sheet.Cls();
        const lists::DoorSheetPage s = lists::DoorSheetPage_Draw(sheet, v, 5, r.geom, job, view);
        benchmark::DoNotOptimize(s.sheet.figure.labels.size());
    }
}
BENCHMARK(BM_DoorDetailSheet)->Unit(benchmark::kMillisecond);

void BM_DoorIndexPage(benchmark::State& state)
{
    const std::vector<lists::DoorMark> v = marks();
    const lists::DoorPageJob job = pageJob();
    vbui::RecordingSurface page(QSize(1366, 740));
    for (auto _ : state) {
        page.clear();
        // One flag per mark: the vector must keep the length of v, which is nine.
        benchmark::DoNotOptimize(lists::DoorIndexPage_Draw(page, v, std::vector<bool>(9, true), job));
    }
}
BENCHMARK(BM_DoorIndexPage)->Unit(benchmark::kMillisecond);

} // namespace
