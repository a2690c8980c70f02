// The beam list's drawings: a mark's detail sheet (frame, sections, dimensions, joint figures and
// labels) on a picture of the sheet's size, and an index page of six cards of every kind.
#include "bench_page_fit.h"
#include "lists/beam/bem_page.h"
#include "platform/ui/recording_surface.h"

#include <benchmark/benchmark.h>

namespace {

lists::BemPageJob pageJob()
{
    lists::BemPageJob j;
    j.floorName = QStringLiteral("2");
    j.kojiMei = QStringLiteral("試験工事");
    benchjob::setPageFit(j.fit);
    return j;
}

// A ground beam of three sections with haunches, bars and joint reinforcement: the fullest sheet.
std::vector<lists::BeamMarkRecord> marks()
{
    // This one mark is the pattern for all six cards: what is set on it before the copies are made
    // reaches every card.
    lists::BeamMarkRecord m;
    m.MarkName = QStringLiteral("FG1");
    m.PlanWidth = QStringLiteral("400");
    m.DanmenType = lists::kBemShitanChuoShutan;
    // The ends are 1800 deep and 500 wide against a centre 2400 deep, with 600 entered on both
    // sides, so the three sections differ. Mwide is left empty.
    m.Lhanti = m.Rhanti = QStringLiteral("600");
    m.Lwide = m.Rwide = QStringLiteral("500");
    m.Lheigt = QStringLiteral("1800"), m.Mheigt = QStringLiteral("2400"), m.Rheigt = QStringLiteral("1800");
    // The loop writes through pointers to the fields of m itself, so it has to run before m is
    // copied into the vector.
    for (QString* t : {&m.UpLhon, &m.UpMhon, &m.UpRhon, &m.DnLhon, &m.DnMhon, &m.DnRhon})
        *t = QStringLiteral("4+2");
    for (QString* t : {&m.UpLkei, &m.UpMkei, &m.UpRkei, &m.DnLkei, &m.DnMkei, &m.DnRkei})
        *t = QStringLiteral("25");
    m.LstrpType = m.MstrpType = m.RstrpType = QStringLiteral("6Urbｽﾀﾗｯﾌﾟ");
    m.LstrpKei = m.MstrpKei = m.RstrpKei = QStringLiteral("13");
    m.LstrpKan = m.MstrpKan = m.RstrpKan = QStringLiteral("150");
    m.BodyHon = QStringLiteral("4"), m.BodyKei = QStringLiteral("13");
    m.HBtomeKei = QStringLiteral("10"), m.HBtomeKan = QStringLiteral("1000");
    m.GLCL = QStringLiteral("300"), m.StCon = QStringLiteral("50"), m.Guri = QStringLiteral("100");
    m.RkSkHon = QStringLiteral("2"), m.RkSkKei = QStringLiteral("13");
    m.RkStrpKei = QStringLiteral("10"), m.RkStrpKan = QStringLiteral("200"), m.RkStrpAnkL = QStringLiteral("L2");
    // The copies differ from FG1 only in name and, for 1 to 3, in section type. Cards 4 and 5 keep
    // the three-section type, and all keep FG1's bars, haunches and joint entries, even where the
    // type has fewer sections.
    std::vector<lists::BeamMarkRecord> v(6, m);
    v[1].MarkName = QStringLiteral("G1H-300"), v[1].DanmenType = lists::kBemZendan;
    v[2].MarkName = QStringLiteral("G2"), v[2].DanmenType = lists::kBemRyotanChuo;
    v[3].MarkName = QStringLiteral("CG1"), v[3].DanmenType = lists::kBemMotoSaki;
    v[4].MarkName = QStringLiteral("V1");
    v[5].MarkName = QStringLiteral("B1H150");
    return v;
}

void BM_BemDetailSheet(benchmark::State& state)
{
    const std::vector<lists::BeamMarkRecord> v = marks();
    const lists::BemPageJob job = pageJob();
    vbui::RecordingSurface page(QSize(1366, 740));
    // The index page is drawn once, outside the timed loop, because its geometry is needed both to
    // open the sheet and to draw it.
    const lists::BemPageGeom g = lists::BemIndexPage_Draw(page, v, {}, job, false);
    // The last argument, 1, is the same number that BemSheetPage_Draw gets below; change the two
    // together, or the view is opened for one mark and drawn for another.
    const lists::BemSheetView view = lists::BemSheet_Open(g, lists::BemIndexPage_View(), 300, 1);
    // The surface takes its size from the opened view, divided by 22 and cut to whole pixels: a
    // box 11000 wide gives 500.
    vbui::RecordingSurface sheet(QSize(int(view.box.width() / 22), int(view.box.height() / 22)));
    for (auto _ : state) {
        // Emptying the surface is part of each timed pass, so its cost is in the result and each
        // drawing starts from the same state.
        sheet.clear();
        sheet.Cls();
        const lists::BemSheetResult r = lists::BemSheetPage_Draw(sheet, v, 1, g, job, view);
        // Handing the label count to the benchmark library keeps the result in use, so the
        // compiler cannot drop it as unneeded.
        benchmark::DoNotOptimize(r.figure.labels.size());
    }
}
BENCHMARK(BM_BemDetailSheet)->Unit(benchmark::kMillisecond);

void BM_BemIndexPage(benchmark::State& state)
{
    // Marks, job and surface are made before the loop, so only emptying the surface and drawing
    // the page are timed.
    const std::vector<lists::BeamMarkRecord> v = marks();
    const lists::BemPageJob job = pageJob();
    vbui::RecordingSurface page(QSize(1366, 740));
    for (auto _ : state) {
        page.clear();
        page.Cls();
        // The six flags go with the six marks and alternate, so one pass draws cards with the flag
        // on and with it off; the detail sheet benchmark passes an empty list here.
        benchmark::DoNotOptimize(lists::BemIndexPage_Draw(page, v, {true, false, true, false, true, false}, job, false));
    }
}
BENCHMARK(BM_BemIndexPage)->Unit(benchmark::kMillisecond);

} // namespace
