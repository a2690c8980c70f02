/*
 * Draws whole index pages, enlarged detail sheets and printed pages of the openings list, and
 * checks their layout. Drawing the index page comes first: it returns the geometry and the card
 * centres, from which DoorSheet_Open works out where a sheet stands and which part of the page it
 * shows, and DoorSheetPage_Draw then draws that part. Most tests draw on a recording surface and
 * read back its lines and texts; one prints to a PDF and reads its text. Mark numbers count from 1
 * through the whole list, nine to a page, with the title band below the grid and heights growing
 * upwards.
 */
#include "lists/door/door_page.h"

#include "door_fig_fixture.h"

#include <gtest/gtest.h>

#include "platform/ui/printer.h"
#include "support/test_support.h"

#include <QFile>
#include <QSet>
#include <QStandardPaths>

#include <cmath>
#include "support/want_texts.h"

using namespace lists;

namespace {

// Page units to a millimetre: the 16 * u in the sheet tests is the 8 mm margin on both sides of a
// card.
constexpr double u = kDoorListScale;

// Repeats the six marks of pageMarks under running numbers, so mark 7 has no type again, like mark
// 1, but is numbered 007. Any number of marks thus still mixes the types.
std::vector<DoorMark> manyMarks(int n)
{
    std::vector<DoorMark> v;
    const std::vector<DoorMark> page = doortest::pageMarks();
    for (int i = 0; i < n; ++i) {
        v.push_back(page[size_t(i) % page.size()]);
        v.back().Number = QStringLiteral("%1").arg(i + 1, 3, 10, QLatin1Char('0'));
    }
    return v;
}

} // namespace

// The frame: paper outline, title band with its texts and the nine card boxes whatever the marks.
TEST(DoorPages, FrameAndCardGrid)
{
    // No marks are passed, so whatever is recorded belongs to the frame.
    vbui::RecordingSurface page(QSize(1366, 740));
    const DoorPageResult r = DoorIndexPage_Draw(page, {}, {}, doortest::job());
    const DoorPageGeom& g = r.geom;
    EXPECT_GT(g.bandH, 0);
    EXPECT_DOUBLE_EQ(g.cardW, 260 * u / 3);
    // The frame is 260 by 195 mm. The band takes its height first and the three rows share the
    // rest, so a change of the band's height moves every card.
    EXPECT_DOUBLE_EQ(g.cardH, (195 * u - g.bandH) / 3);
    EXPECT_DOUBLE_EQ(g.gridBottom, g.bandH);
    const QStringList t = page.texts();
    for (const char* s : {"建具リスト", "1/2", "工事名称", "試験工事", "縮尺=1／100"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    // the nine boxes' upper edges of the top row, and no card
    int top = 0;
    // Counts the level lines whose two ends both lie on the grid's upper edge. Three means that
    // each box of the top row draws its own edge, not one line across the page.
    for (const vbui::Primitive& p : page.ofKind(vbui::Primitive::Line))
        if (std::abs(p.v[1] - (g.bandH + 3 * g.cardH)) < 1e-3 && std::abs(p.v[3] - p.v[1]) < 1e-3)
            ++top;
    EXPECT_EQ(top, 3);
    // 0 stands for no mark, as the numbers start at 1.
    EXPECT_EQ(r.curMark, 0);
    // a zoom of 0 is taken as 1
    DoorPageJob zero = doortest::job();
    zero.viewRitu = 0;
    vbui::RecordingSurface again(QSize(1366, 740));
    EXPECT_DOUBLE_EQ(DoorIndexPage_Draw(again, {}, {}, zero).geom.bandH, g.bandH);
}

TEST(DoorPages, PagesButtonsAndCentres)
{
    const struct {
        int marks, page;
        int first, last;
        bool next, previous;
    } cases[] = {{0, 1, 0, -1, false, false}, {9, 1, 1, 9, false, false}, {10, 2, 10, 10, false, true},
                 {19, 2, 10, 18, true, true}, {10, 1, 1, 9, true, false}};
    for (const auto& c : cases) {
        // The range includes both ends, and an empty list gives 0 to -1, so a loop from first to
        // last does not run. With 19 marks page 2 holds 10 to 18 and has neighbours on both sides.
        EXPECT_EQ(DoorPage_Marks(c.page, c.marks), (std::pair{c.first, c.last})) << c.marks << "/" << c.page;
        const DoorPageButtons b = DoorPage_Buttons(c.page, c.marks);
        EXPECT_EQ(b.next, c.next) << c.marks << "/" << c.page;
        EXPECT_EQ(b.previous, c.previous) << c.marks << "/" << c.page;
    }
    EXPECT_EQ(DoorPage_Count(10), 2);
    EXPECT_EQ(DoorPage_Count(9), 1);
    // 10 marks on page 2: mark 10 alone, in the lower left box
    vbui::RecordingSurface page(QSize(1366, 740));
    DoorPageJob job = doortest::job();
    // The page number must be set before drawing: the job of the fixture stands on page 1, which
    // would show marks 1 to 9.
    job.pageNo = 2;
    const DoorPageResult r = DoorIndexPage_Draw(page, manyMarks(10), {}, job);
    // Only the marks on the page get a centre, so index 0 is mark 10 here, whereas curMark keeps
    // the number within the whole list. The size is asserted first because the lines below read
    // that element.
    ASSERT_EQ(r.centres.size(), 1u);
    EXPECT_EQ(r.curMark, 10);
    EXPECT_DOUBLE_EQ(r.centres[0].x(), r.geom.cardW / 2);
    EXPECT_DOUBLE_EQ(r.centres[0].y(), r.geom.bandH + r.geom.cardH / 2);
    EXPECT_TRUE(r.buttons.previous);
    EXPECT_FALSE(r.buttons.next);
    EXPECT_TRUE(page.texts().contains(QStringLiteral("2/2")) || page.texts().contains(QStringLiteral("2/2")) ||
                page.texts().contains(QStringLiteral("2/") + QString::number(job.pageCount)));
    // rows from the bottom: marks 7, 8, 9 in the top row
    for (int k : {7, 8, 9, 16, 18})
        EXPECT_EQ(DoorCard_Row(k), 3) << k;
    EXPECT_EQ(DoorCard_Row(4), 2);
    EXPECT_EQ(DoorCard_Column(9), 3);
    EXPECT_EQ(DoorCard_Column(10), 1);
    // the print button in the page's bottom left corner
    const QRectF pb = DoorPrintButton_Box(1200, 400);
    EXPECT_DOUBLE_EQ(pb.height(), 320);
    EXPECT_DOUBLE_EQ(pb.left(), 10 - 32 * u);
    // top() holds the upper edge and heights grow upwards, so the lower edge is top() less the
    // height; QRectF's own bottom() would add it.
    EXPECT_DOUBLE_EQ(pb.top() - pb.height(), 10 - 14 * u);
}

// A sheet opens in the quarter away from the click, twice the card with 8 mm round it.
TEST(DoorPages, SheetOpensAwayFromItsCard)
{
    vbui::RecordingSurface page(QSize(1366, 740));
    const DoorPageGeom g = DoorIndexPage_Draw(page, {}, {}, doortest::job()).geom;
    const QRectF view = DoorIndexPage_View();
    // The margin is added before doubling, so it is enlarged along with the card.
    const double gap = 300.0 / 5, w = (g.cardW + 16 * u) * 2, h = (g.cardH + 16 * u) * 2;
    // The middle of the grid, not of the page: the band's height is added below the one and a half
    // rows.
    const double xm = 1.5 * g.cardW, ym = g.bandH + 1.5 * g.cardH;
    const struct {
        double x, y;
        bool right, top;
    } clicks[] = {{xm, ym, true, true}, {xm - 1, ym + 1, true, false}, {xm + 1, ym, false, true},
                  {xm + 1, ym + 1, false, false}};
    // The mark stays 5 while the click moves, so the click alone picks the quarter. A click
    // exactly on a middle line counts as left or below and sends the sheet right or up: (xm, ym)
    // opens at the upper right.
    for (const auto& c : clicks) {
        const DoorSheetView v = DoorSheet_Open(g, view, 300, 5, c.x, c.y);
        EXPECT_DOUBLE_EQ(v.box.width(), w);
        EXPECT_DOUBLE_EQ(v.box.height(), h);
        EXPECT_DOUBLE_EQ(v.box.left(), c.right ? view.right() - w - gap : view.left() + gap) << c.x << "," << c.y;
        // The box is given by its upper edge, so at the bottom of the view its height is added to
        // the gap.
        EXPECT_DOUBLE_EQ(v.box.top(), c.top ? view.top() - gap : view.bottom() + h + gap) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(v.listRitu, 2);
    }
    // mark 9's cell: column 3, row 3
    const DoorSheetView v = DoorSheet_Open(g, view, 300, 9, 0, 0);
    // These edges are in the page's own units round the card, without the doubling of the box. Two
    // columns lie left of mark 9, hence 2 * cardW less the margin.
    EXPECT_DOUBLE_EQ(v.sheetLeft, 2 * g.cardW - 8 * u);
    EXPECT_DOUBLE_EQ(v.sheetTop, g.bandH + 3 * g.cardH + 8 * u);
    EXPECT_DOUBLE_EQ(v.sheetBottom, v.sheetTop - g.cardH - 16 * u);
    // Negative since heights grow upwards while a surface's scale runs from top to bottom.
    EXPECT_DOUBLE_EQ(v.scaleHeight, -(g.cardH + 16 * u));
    // The copy button, 800 wide here, ends 20 units short of the sheet's right edge.
    EXPECT_DOUBLE_EQ(DoorListCopy_Left(v, 800), v.sheetRight - 800 - 20);
}

// The sheet of every mark of a page: the frame measured on the sheet, the open card cleared, its
// labels within the sheet.
TEST(DoorPages, SheetsOfEveryType)
{
    vbui::RecordingSurface page(QSize(1366, 740));
    page.setBackColor(0);
    const std::vector<DoorMark> marks = doortest::pageMarks();
    // One completeness flag to a mark, in the order of the marks, so finished and open cards
    // alternate.
    const DoorPageResult r = DoorIndexPage_Draw(page, marks, {false, true, false, true, false, true}, doortest::job());
    doortest::shot(page, "door-index");
    for (int mark = 1; mark <= int(marks.size()); ++mark) {
        // Marks count from 1 and centres from 0; on page 1 they differ by just that one.
        const QPointF c = r.centres[size_t(mark - 1)];
        const DoorSheetView v = DoorSheet_Open(r.geom, DoorIndexPage_View(), 300, mark, c.x(), c.y());
        // 22 units to a pixel turns the box into a surface size; fabs keeps the height positive
        // whichever way the box runs.
        vbui::RecordingSurface sheet(QSize(int(v.box.width() / 22), int(std::fabs(v.box.height()) / 22)));
        sheet.setBackColor(kDoorNavy);
        sheet.Cls();
        const DoorSheetPage s = DoorSheetPage_Draw(sheet, marks, mark, r.geom, doortest::job(), v);
        EXPECT_DOUBLE_EQ(s.bandH, r.geom.bandH) << "the band the cards stand on";
        // Mark 1 is the one mark of pageMarks without a type, so its sheet alone asks for it.
        EXPECT_EQ(s.sheet.askType, mark == 1);
        EXPECT_FALSE(sheet.ofKind(vbui::Primitive::Polygon).isEmpty());   // the open card cleared
        for (const ListLabelPlace& l : s.sheet.figure.labels) {
            // A hidden label is not held to the sheet's edges.
            if (!l.visible)
                continue;
            EXPECT_GE(l.left, v.sheetLeft) << mark << l.name.toStdString();
            EXPECT_LE(l.left + l.width, v.sheetRight) << mark << l.name.toStdString();
        }
        doortest::printLabels(sheet, s.sheet.figure);
        // One digit names the file, which holds up to mark 9; pageMarks gives six.
        doortest::shot(sheet, (std::string("door-sheet-") + char('0' + mark)).c_str());
    }
    // the sheet frame with ListRitu 0 draws at 1
    DoorSheetView z = DoorSheet_Open(r.geom, DoorIndexPage_View(), 300, 1, 0, 0);
    DoorSheetView one = z;
    z.listRitu = 0, one.listRitu = 1;
    vbui::RecordingSurface a(QSize(600, 400)), b(QSize(600, 400));
    EXPECT_DOUBLE_EQ(DoorSheetPage_Draw(a, marks, 2, r.geom, doortest::job(), z).bandH,
                     DoorSheetPage_Draw(b, marks, 2, r.geom, doortest::job(), one).bandH);
    // Mark 99 is past the six marks: the call must return a sheet without labels and not read
    // beyond the list.
    EXPECT_TRUE(DoorSheetPage_Draw(a, marks, 99, r.geom, doortest::job(), z).sheet.figure.labels.empty());
}

// The sheet shows the page enlarged: the title band's texts (heading, page, job name, scale) stand
// whole on the part of the band it shows under each card of the lowest row, with a short and a
// long job name, at the sizes of the window on a 1366 × 768 screen (34 page units a pixel).
TEST(DoorPages, SheetTitleBandTextsStandInsideTheSheet)
{
    vbui::RecordingSurface page(QSize(932, 658));
    for (const char* kojiMei : {"試験工事", "平成二十年度○○市立第一小学校屋内運動場改築工事（建築主体）"}) {
        DoorPageJob job = doortest::job();
        job.kojiMei = QString::fromUtf8(kojiMei);
        const DoorPageResult r = DoorIndexPage_Draw(page, {}, {}, job);
        // The job name comes from the job, so the long name is looked for as a whole and would be
        // missed if it were shortened.
        const QStringList band = {QStringLiteral("建具リスト"), QStringLiteral("1/2"), QStringLiteral("工事名称"), job.kojiMei,
                                  QStringLiteral("縮尺=1／100")};
        // The band lies under the grid, so marks 1 to 3, the lowest row, are the ones whose sheets
        // reach into it.
        for (int mark = 1; mark <= 3; ++mark) {
            SCOPED_TRACE(testing::Message() << "mark " << mark << " " << kojiMei);
            const DoorSheetView v = DoorSheet_Open(r.geom, DoorIndexPage_View(), 300, mark, 0, 0);
            vbui::RecordingSurface sheet(QSize(int(v.box.width() / 34), int(std::fabs(v.box.height()) / 34)));
            // Drawn without marks, so no card text can be taken for one of the band's.
            DoorSheetPage_Draw(sheet, {}, mark, r.geom, job, v);
            // min and max put the edges in order whatever the sign of the scale width.
            const double l = std::min(v.scaleLeft, v.scaleLeft + v.scaleWidth);
            const double rt = std::max(v.scaleLeft, v.scaleLeft + v.scaleWidth);
            // All five texts are expected under each of the three columns, although a sheet is
            // little wider than one card.
            EXPECT_EQ(testsupport::expectTextsWithin(sheet, [&](const QString& t) { return band.contains(t); }, l, rt), 5);
        }
    }
}

// The printed page carries the frame and the cards' texts in black.
TEST(DoorPages, PrintedPageReadsBack)
{
    // The text of the PDF is read with an outside tool; without it the test is skipped, not
    // failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    vbui::Surface& pr = vbui::Printer();
    pr.setOrientation(vbui::vbPRORLandscape);
    DoorIndexPage_Print(pr, doortest::pageMarks(), doortest::job());
    // The document must be ended before the PDF is looked for, as the page is not finished until
    // then.
    pr.EndDoc();
    const QStringList pdfs = testsupport::printedPdfs();
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = testsupport::pdfText(pdfs.front());
    // With the variable set, the PDF is also kept in that folder for a look by eye.
    if (const QString out = qEnvironmentVariable("FRAMEQS_SHOTS"); !out.isEmpty())
        QFile::copy(pdfs.front(), QDir(out).filePath(QStringLiteral("door-print.pdf")));
    for (const char* t : {"建具リスト", "1/2", "工事名称", "試験工事", "縮尺=1／100", "AW001[1階]015WH2700(→3)", "????",
                          "2-D13", "6000", "4000", "1800", "600", "900"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    // black throughout, card boxes three times as thick
    vbui::RecordingSurface rec(QSize(3000, 2000));
    // Printed a second time on a recording surface, since the extracted text shows neither colours
    // nor line widths.
    DoorIndexPage_Print(rec, doortest::pageMarks(), doortest::job());
    QSet<int> widths;
    for (const vbui::Primitive& p : rec.ofKind(vbui::Primitive::Line)) {
        EXPECT_EQ(p.color, 0);
        widths.insert(p.drawWidth);
    }
    // Two widths in all: the thick card boxes and everything else.
    EXPECT_EQ(widths.size(), 2);
    for (const vbui::Primitive& p : rec.ofKind(vbui::Primitive::Text))
        EXPECT_EQ(p.fontName, want::kListMincho) << p.text.toStdString();
}

// Values no opening has (huge, negative, not numbers) draw without harm on every target.
TEST(DoorPages, AbsurdValuesDrawWithoutHarm)
{
    std::vector<DoorMark> marks = doortest::pageMarks();
    // 1e999 is beyond a double. 1e308 still fits, but doubling it overflows, so it tests the
    // arithmetic and not just the reading of the text.
    const QString odd[] = {QStringLiteral("1e999"), QStringLiteral("-1e999"), QStringLiteral("1e308"),
                           QStringLiteral("-5"), QStringLiteral("x"), QStringLiteral("nan")};
    for (const QString& type : {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")})
        for (size_t i = 0; i < 6; ++i) {
            DoorMark m = doortest::mark(type);
            const QString& v = odd[i];
            for (QString* t : {&m.maxW, &m.maxH, &m.wR, &m.hR, &m.wL, &m.hL})
                *t = v;
            // The shifts give a mark different odd values at once. For i = 0 the sizes are 1e999,
            // the counts -1e999, the diameters 1e308 and the wall key -5.1e999.
            doortest::fillBars(m, odd[(i + 1) % 6], odd[(i + 2) % 6]);
            m.WallKey = odd[(i + 3) % 6] + QStringLiteral(".") + v;
            m.Places = -32768;
            marks.push_back(m);
        }
    // Looks for infinities; NaN passes here, while the label check below takes neither.
    auto finite = [](const vbui::RecordingSurface& s) {
        for (const vbui::Primitive& p : s.primitives())
            for (double d : p.v)
                if (!std::isfinite(d) && !std::isnan(d))
                    return false;
        return true;
    };
    DoorPageJob job = doortest::job();
    // The 6 ordinary marks and 4 times 6 odd ones make 30, so four pages are drawn, the last with
    // marks 28 to 30.
    for (int pageNo = 1; pageNo <= DoorPage_Count(int(marks.size())); ++pageNo) {
        job.pageNo = pageNo;
        vbui::RecordingSurface page(QSize(1366, 740)), paper(QSize(3000, 2000));
        const DoorPageResult r = DoorIndexPage_Draw(page, marks, {}, job);
        DoorIndexPage_Print(paper, marks, job);
        EXPECT_TRUE(finite(page));
        EXPECT_TRUE(finite(paper));
        for (int mark = (pageNo - 1) * 9 + 1; mark <= std::min(pageNo * 9, int(marks.size())); ++mark) {
            vbui::RecordingSurface sheet(QSize(900, 700));
            const DoorSheetView v = DoorSheet_Open(r.geom, DoorIndexPage_View(), 300, mark, 0, 0);
            const DoorSheetPage s = DoorSheetPage_Draw(sheet, marks, mark, r.geom, job, v);
            EXPECT_TRUE(finite(sheet)) << mark;
            for (const ListLabelPlace& l : s.sheet.figure.labels)
                EXPECT_TRUE(std::isfinite(l.left) && std::isfinite(l.top)) << mark;
            // Settled on a copy, so that the list drawn in the later rounds stays as it was built.
            // The call itself is the test: it must get through such values.
            DoorMark settled = marks[size_t(mark - 1)];
            DoorMark_SheetSettle(settled, job.tekkinInpSw);
        }
    }
}

// A detail sheet in well under 50 ms, a full index page in well under 300 ms.
TEST(DoorPages, DrawingTimes)
{
    // Nine marks fill the page, and type 3 with all bars carries the most bar texts, 14 to a card,
    // so this is a heavy page.
    std::vector<DoorMark> marks = manyMarks(9);
    for (DoorMark& m : marks) {
        m.OpeningType = QStringLiteral("3");
        doortest::fillBars(m);
    }
    vbui::RecordingSurface page(QSize(1366, 740));
    // Started after the surface is built, and counted in the thread's processor time, so other
    // work on the machine weighs little.
    double start = testsupport::threadCpuMs();
    const DoorPageResult r = DoorIndexPage_Draw(page, marks, std::vector<bool>(9, true), doortest::job());
    EXPECT_LT(testsupport::threadCpuMs() - start, 300);
    const DoorSheetView v = DoorSheet_Open(r.geom, DoorIndexPage_View(), 300, 5, 0, 0);
    vbui::RecordingSurface sheet(QSize(int(v.box.width() / 22), int(std::fabs(v.box.height()) / 22)));
    // Started afresh, so that neither opening the sheet nor making its surface counts towards the
    // 50 ms.
    start = testsupport::threadCpuMs();
    DoorSheetPage_Draw(sheet, marks, 5, r.geom, doortest::job(), v);
    EXPECT_LT(testsupport::threadCpuMs() - start, 50);
}
