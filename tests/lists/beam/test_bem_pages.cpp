#include "lists/beam/bem_page.h"

#include "bem_fig_fixture.h"
#include "platform/ui/recording_surface.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace lists;

namespace {

// Saves what a surface shows when FRAMEQS_SHOTS names a folder.
void shot(const vbui::RecordingSurface& s, const char* name)
{
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    if (!out.isEmpty())
        s.picture().save(QDir(out).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// The labels a sheet places, printed where the window's cell labels would stand.
void printLabels(vbui::Surface& s, const BemFigure& f)
{
    for (const BemLabelPlace& l : f.labels) {
        const BemLabelPlace* last = f.label(l.name);
        if (last != &l || !l.visible)
            continue;
        s.setFontName(kBemGothic);
        s.setFontSize(l.size);
        s.setForeColor(l.fore);
        s.setBackColor(l.back);
        s.setFontTransparent(!l.opaque);
        s.setCurrentX(l.left);
        s.setCurrentY(l.top);
        s.Print(l.caption, false);
    }
    s.setFontTransparent(true);
}

} // namespace

TEST(BemPages, IndexPageAndSheetOfEveryKind)
{
    vbui::RecordingSurface page(QSize(1366, 740));
    page.setBackColor(0);
    page.Cls();
    const std::vector<BemFigMark> marks = bemtest::sixMarks();
    const BemPageGeom g = BemIndexPage_Draw(page, marks, {true, false, true, true, false, true}, bemtest::job(), false);
    shot(page, "bem-index");
    EXPECT_GT(g.cardH, 0);
    for (int mark = 1; mark <= 6; ++mark) {
        const BemSheetView v = BemSheet_Open(g, BemIndexPage_View(), 300, mark);
        vbui::RecordingSurface sheet(QSize(900, 700));
        sheet.setBackColor(kBemNavy);
        sheet.Cls();
        const BemSheetResult r = BemSheetPage_Draw(sheet, marks, mark, g, bemtest::job(), v);
        printLabels(sheet, r.figure);
        shot(sheet, (std::string("bem-sheet-") + char('0' + mark)).c_str());
    }
}
