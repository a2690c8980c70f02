/*
 * Draws the beam list's index page and its detail sheets on recording surfaces, then checks the
 * geometry, texts and lines recorded there. BemIndexPage_Draw has to run first: it returns the
 * page geometry from which BemSheet_Open works out where a mark's sheet stands and what it shows,
 * and BemSheetPage_Draw draws with that view. The marks and the job come from the bemtest fixture.
 * One test goes through the shared printer and reads the text back from the PDF. Screen y grows
 * upward here, so a box's lower edge is its top minus its height.
 */
#include "lists/beam/bem_page.h"

#include "bem_fig_fixture.h"
#include "platform/ui/recording_surface.h"

#include <gtest/gtest.h>

#include "platform/ui/printer.h"
#include "support/list_page_shots.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <QStandardPaths>

using namespace lists;

namespace {

using testsupport::shot;

// The labels a sheet places, printed where the window's cell labels would stand.
void printLabels(vbui::Surface& s, const BemFigure& f) { testsupport::printLabels(s, f, kBemGothic); }

} // namespace

TEST(BemPages, IndexPageAndSheetOfEveryKind)
{
    vbui::RecordingSurface page(QSize(1366, 740));
    // The back colour is set before Cls, which clears the surface to it.
    page.setBackColor(0);
    page.Cls();
    const std::vector<BeamMarkRecord> marks = bemtest::sixMarks();
    const BemPageGeom g = BemIndexPage_Draw(page, marks, {true, false, true, true, false, true}, bemtest::job(), false);
    shot(page, "bem-index");
    EXPECT_GT(g.cardH, 0);
    const std::vector<QString>& cells = BemSheet_Labels();
    EXPECT_EQ(cells.size(), 42u);
    for (int mark = 1; mark <= 6; ++mark) {
        const BemSheetView v = BemSheet_Open(g, BemIndexPage_View(), 300, mark);
        vbui::RecordingSurface sheet(QSize(900, 700));
        sheet.setBackColor(kBemNavy);
        sheet.Cls();
        const BemSheetResult r = BemSheetPage_Draw(sheet, marks, mark, g, bemtest::job(), v);
        // The sheet's drawing only returns where its labels stand, so they are printed separately,
        // before the picture is taken.
        printLabels(sheet, r.figure);
        // every label a sheet places is one of its cell labels, and stands on the sheet
        for (const BemLabelPlace& l : r.figure.labels) {
            EXPECT_NE(std::find(cells.begin(), cells.end(), l.name), cells.end()) << l.name.toStdString();
            // Comparing addresses keeps only the entry that a lookup by name finds. If a name is
            // placed twice, the other entry is not measured, nor is a hidden one.
            if (l.visible && r.figure.label(l.name) == &l) {
                EXPECT_GE(l.left, v.sheetLeft) << l.name.toStdString();
                EXPECT_LE(l.left + l.width, v.sheetRight) << l.name.toStdString();
                EXPECT_LE(l.top, v.sheetTop) << l.name.toStdString();
                EXPECT_GE(l.top - l.height, v.sheetBottom) << l.name.toStdString();
            }
        }
        // One digit is made from the mark, so mark 3 gives bem-sheet-3; this form holds up to mark
        // 9.
        shot(sheet, (std::string("bem-sheet-") + char('0' + mark)).c_str());
    }
}

// The sheet shows the page zoomed: the title band's texts (heading, page, job name, scale) stand
// whole on the part of the band it shows, for the cards of both rows and all three columns, with
// a short and with a long job name.
TEST(BemPages, SheetTitleBandTextsStandInsideTheSheet)
{
    vbui::RecordingSurface page(QSize(1366, 740));
    const std::vector<BeamMarkRecord> marks = bemtest::sixMarks();
    for (const char* kojiMei : {"試験工事", "平成二十年度○○市立第一小学校屋内運動場改築工事（建築主体）"}) {
        BemPageJob job = bemtest::job();
        job.kojiMei = QString::fromUtf8(kojiMei);
        const BemPageGeom g = BemIndexPage_Draw(page, marks, std::vector<bool>(6, true), job, false);
        // "1/2" is expected here with six marks and in the next test with none, so it does not
        // follow the number of marks handed in.
        const QStringList band = {job.heading(), QStringLiteral("1/2"), QStringLiteral("工事名称"), job.kojiMei};
        for (int mark = 1; mark <= 6; ++mark) {
            SCOPED_TRACE(testing::Message() << "mark " << mark << " " << kojiMei);
            const BemSheetView v = BemSheet_Open(g, BemIndexPage_View(), 300, mark);
            vbui::RecordingSurface sheet(QSize(900, 700));
            BemSheetPage_Draw(sheet, marks, mark, g, job, v);
            // The scale's width may have either sign, so the left and right limits are sorted
            // first.
            const double l = std::min(v.scaleLeft, v.scaleLeft + v.scaleWidth);
            const double r = std::max(v.scaleLeft, v.scaleLeft + v.scaleWidth);
            const auto inBand = [&](const QString& t) {
                // The scale's number follows this prefix, as in 縮尺=1／75, so the text is matched by
                // its beginning.
                return band.contains(t) || t.startsWith(QStringLiteral("縮尺=1／"));
            };
            // Five is the four strings of the band plus the scale. The count makes a text that was
            // not drawn at all fail too.
            EXPECT_EQ(testsupport::expectTextsWithin(sheet, inBand, l, r), 5);
        }
    }
}

TEST(BemPages, CardCentresPagesAndFrame)
{
    vbui::RecordingSurface page(QSize(1366, 740));
    const BemPageGeom g = BemIndexPage_Draw(page, {}, {}, bemtest::job(), false);
    EXPECT_DOUBLE_EQ(g.cardX0, 26 * kBemZuScale);
    EXPECT_DOUBLE_EQ(g.cardW, 78 * kBemZuScale);
    // The two rows of cards share equally what the head leaves of the 195 units of height.
    EXPECT_DOUBLE_EQ(g.cardH, (195 * kBemZuScale - g.headH) / 2);
    // slot (1, 1) and slot (2, 3): two card widths across, one card height up
    const QPointF a = BemCard_Centre(g, 1), b = BemCard_Centre(g, 6);
    EXPECT_DOUBLE_EQ(b.x() - a.x(), 2 * g.cardW);
    EXPECT_DOUBLE_EQ(b.y() - a.y(), g.cardH);
    EXPECT_DOUBLE_EQ(BemCard_Centre(g, 7).y(), a.y());   // the seventh mark starts page 2 in row 1
    // The count rounds up: 7 marks need a second page, and 12 just fill two.
    EXPECT_EQ(BemPage_Count(7), 2);
    EXPECT_EQ(BemPage_Count(12), 2);
    // The pair is the first and last mark of the page: page 2 of 7 marks holds mark 7 alone.
    EXPECT_EQ(BemPage_Marks(2, 7), (std::pair{7, 7}));
    // A page past the end gives a last mark below the first, so a loop from first to last does not
    // run.
    EXPECT_EQ(BemPage_Marks(3, 7), (std::pair{0, -1}));
    // No marks were handed in, so these texts belong to the frame and the row heads, not to a
    // beam.
    const QStringList t = page.texts();
    for (const char* s : {"2階 梁リスト", "1/2", "工事名称", "試験工事", "縮尺=1／75", "符号", "ﾊﾝﾁ長さ", "巾止め筋", "断面"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
}

TEST(BemPages, SheetOpensAwayFromItsCard)
{
    vbui::RecordingSurface page(QSize(1366, 740));
    const BemPageGeom g = BemIndexPage_Draw(page, {}, {}, bemtest::job(), false);
    const QRectF view = BemIndexPage_View();
    const BemSheetView left = BemSheet_Open(g, view, 300, 1), right = BemSheet_Open(g, view, 300, 3);
    EXPECT_GT(left.box.left(), right.box.left());   // a card left of the middle: the right half
    // QRectF::right() is exactly left plus width, unlike QRect's, so the sheet ends 60 units
    // inside the view.
    EXPECT_DOUBLE_EQ(left.box.left() + left.box.width(), view.right() - 60);
    EXPECT_DOUBLE_EQ(right.box.left(), view.left() + 60);
    EXPECT_DOUBLE_EQ(left.listRitu, 1.5);
    EXPECT_DOUBLE_EQ(left.scaleLeft, BemCard_Centre(g, 1).x() - g.cardW / 2 - 34 * kBemZuScale);
    // a card centred on the page's middle opens on the right half
    QRectF centred = view;
    // Moving the left edge to the card's centre less half the width puts the view's middle exactly
    // on card 2, the tie between the two halves.
    centred.moveLeft(BemCard_Centre(g, 2).x() - view.width() / 2);
    EXPECT_DOUBLE_EQ(BemSheet_Open(g, centred, 300, 2).box.left(),
                     centred.right() - BemSheet_Open(g, centred, 300, 2).box.width() - 60);
    // mark 6 is in the upper row: its sheet shows the upper row with its heads
    const BemSheetView up = BemSheet_Open(g, view, 300, 6);
    // The margin of 8 units is scaled by the box's height over its width: a box twice as wide as
    // high leaves 4 units below the row.
    EXPECT_DOUBLE_EQ(up.sheetBottom, g.cardY0 + g.cardH - 8 * kBemZuScale * up.box.height() / up.box.width());
    vbui::RecordingSurface sheet(QSize(900, 700));
    const std::vector<BeamMarkRecord> marks = bemtest::sixMarks();
    const BemSheetResult r = BemSheetPage_Draw(sheet, marks, 6, g, bemtest::job(), up);
    // Exactly one: the heads of the other row must not be drawn as well.
    EXPECT_EQ(sheet.texts().count(QStringLiteral("符号")), 1);
    EXPECT_TRUE(sheet.texts().contains(QStringLiteral("V1")));
    EXPECT_FALSE(r.askSectionType);
    // Mark 7 lies past the six marks, and the drawing has to return an empty figure instead of
    // reading beyond the list.
    EXPECT_TRUE(BemSheetPage_Draw(sheet, marks, 7, g, bemtest::job(), up).figure.labels.empty());
}

// The printed index page carries the cards' texts, in black.
TEST(BemPages, PrintedPageCarriesTheCards)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    vbui::Surface& pr = vbui::Printer();
    pr.setOrientation(vbui::vbPRORLandscape);
    // The list of flags may be empty although there are six marks.
    BemIndexPage_Draw(pr, bemtest::sixMarks(), {}, bemtest::job(), true);
    // EndDoc closes the document, so it comes before the search for the PDF.
    pr.EndDoc();
    const QStringList pdfs = testsupport::printedPdfs();
    // This must be an ASSERT, because front() on an empty list is undefined.
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = testsupport::pdfText(pdfs.front());
    if (const QString out = qEnvironmentVariable("FRAMEQS_SHOTS"); !out.isEmpty())
        QFile::copy(pdfs.front(), QDir(out).filePath(QStringLiteral("bem-print.pdf")));
    // the card boxes three times as thick as the band lines
    vbui::RecordingSurface rec(QSize(3000, 2000));
    // The PDF's text tells nothing of line widths, so the paper form is drawn again on a recording
    // surface.
    BemIndexPage_Draw(rec, {}, {}, bemtest::job(), true);
    QSet<int> widths;
    for (const vbui::Primitive& p : rec.ofKind(vbui::Primitive::Line))
        widths.insert(p.drawWidth);
    EXPECT_EQ(widths.size(), 2);
    // With just two widths, the thicker must be three times the thinner: 4 and 12 pass, 4 and 8 do
    // not.
    EXPECT_TRUE(widths.contains(3 * *std::min_element(widths.begin(), widths.end())));
    for (const char* t : {"2階 梁リスト", "G1H-300", "CG1", "FG1", "V1", "2-D13", "D10@200", "L2", "打継厚(自動計算)",
                          "3+2-", "D22D19", "2500", "元端", "先端", "600", "500", "捨ｺﾝ厚=50"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

// Values no beam has (huge, negative, not numbers) draw without harm on every target.
TEST(BemPages, AbsurdValuesDrawWithoutHarm)
{
    std::vector<BeamMarkRecord> marks = bemtest::sixMarks();
    // 1e308 still fits a double but overflows when doubled, 1e999 is beyond its range, and x is no
    // number.
    const QString odd[] = {QStringLiteral("1e308"), QStringLiteral("-1e308"), QStringLiteral("1e999"),
                           QStringLiteral("-5"), QStringLiteral("x")};
    for (size_t i = 0; i < marks.size(); ++i) {
        BeamMarkRecord& m = marks[i];
        // Five values go round six marks, so the sixth takes 1e308 again.
        const QString& v = odd[i % 5];
        for (QString* t : {&m.PlanWidth, &m.Lwide, &m.Rwide, &m.Lheigt, &m.Mheigt, &m.Rheigt, &m.StCon, &m.Guri,
                           &m.GLCL, &m.Lhanti, &m.Rhanti, &m.MstrpType, &m.LstrpType})
            *t = v;
        // The name gets the next value in the form of G1H-300: the first mark has 1e308 in its
        // fields and a name ending in H-1e308.
        m.MarkName += QStringLiteral("H") + odd[(i + 1) % 5];
    }
    for (bool paper : {false, true}) {
        vbui::RecordingSurface page(QSize(1366, 740));
        const BemPageGeom g = BemIndexPage_Draw(page, marks, {}, bemtest::job(), paper);
        EXPECT_FALSE(page.primitives().isEmpty());
        // Sheets are opened only from the screen page's geometry; for paper it is enough that
        // something was drawn.
        if (paper)
            continue;
        for (int mark = 1; mark <= 6; ++mark) {
            vbui::RecordingSurface sheet(QSize(900, 700));
            BemSheetPage_Draw(sheet, marks, mark, g, bemtest::job(), BemSheet_Open(g, BemIndexPage_View(), 300, mark));
            // Only an infinite coordinate fails: isfinite is false for NaN as well, and the second
            // term lets NaN through.
            for (const vbui::Primitive& p : sheet.primitives())
                for (double d : p.v)
                    EXPECT_TRUE(std::isfinite(d) || std::isnan(d)) << mark;
        }
    }
}
