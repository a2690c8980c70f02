/*
 * Checks the slab list pages from the geometry outward: the page frame and title band, then the
 * bar texts and captions, then whole cards and enlarged sheets, and last the printed page.
 * SlbPageFrame_Draw or SlbIndexPage_Draw yields the SlbPageGeom that the card and sheet calls
 * take, so each test draws or measures a page first. Early tests read the recorded figure with a
 * fixed text measure, which keeps the expected positions plain arithmetic. Later ones draw on
 * recording surfaces or the printer and look for texts and label places.
 */
#include "lists/slab/slb_page.h"

#include "slb_fig_fixture.h"
#include "shared/model/slablist/slb_bar_entry.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_surface.h"
#include "support/list_page_shots.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

using namespace lists;

namespace {

// Factor from sheet measures to page units. The tests multiply by it so that the expected values
// keep the sheet's own numbers; with u = 30, a 130 wide column is 3900 units.
constexpr double u = kSlbZuScale;

using testsupport::shot;

// The labels a sheet places, printed where the window's cell labels would stand.
void printLabels(vbui::Surface& s, const ListSheetFigure& f) { testsupport::printLabels(s, f, kListGothic); }

// A page geometry as the screen frame leaves it, with T = 300.
SlbPageGeom geom()
{
    // The figure is thrown away; only the geometry returned by the frame is wanted. The measure
    // makes a text 10 units wide for each character and 300 high, so no real font enters the
    // expected values, and the mark count of 0 leaves the frame without tables.
    ListSheetFigure f;
    SlbPageJob j = slbtest::job();
    return SlbPageFrame_Draw(f, j, SlbTarget::Card, [](const QString& t, double, bool) { return QSizeF(10.0 * t.size(), 300); },
                             0, {});
}

// The number of texts of a colour.
int textsIn(const ListSheetFigure& f, const char* text, int colour)
{
    // Text and colour must both match, so a table head drawn in the wrong colour lowers the count
    // instead of passing unnoticed.
    return int(std::count_if(f.fig.texts.begin(), f.fig.texts.end(), [&](const ListFigText& t) {
        return t.text == QString::fromUtf8(text) && t.colour == colour;
    }));
}

} // namespace

TEST(SlbPages, FrameMeasuresAndSlots)
{
    const SlbPageGeom g = geom();
    EXPECT_DOUBLE_EQ(g.headH, 300);
    // Four rows share what the title band leaves of the 195 high sheet: (195 × 30 − 300) / 4 =
    // 1387.5.
    EXPECT_DOUBLE_EQ(g.rowPitch, (195 * u - 300) / 4);
    EXPECT_DOUBLE_EQ(g.colPitch, 130 * u);
    EXPECT_DOUBLE_EQ(g.cardW, 120 * u);
    EXPECT_EQ(g.cardH8, 173);    // 1387.5 / 8 = 173.4
    EXPECT_EQ(g.cardH15, 92);    // 92.5 to the even neighbour
    // mark 13 of 13 stands on page 2, row 3, column 1
    EXPECT_EQ(SlbCard_Row(13), 3);
    // Rows and columns count from 1, and cards run across before they go up. Mark 13 is the fifth
    // on page 2, after 9 and 10 in row 1 and 11 and 12 in row 2, so it starts row 3.
    EXPECT_EQ(SlbCard_Column(13), 1);
    // The last page ends at the last mark, not at its eighth place: 9 to 13 here instead of 9 to
    // 16.
    EXPECT_EQ(SlbPage_Marks(2, 13), (std::pair{9, 13}));
    // Eight marks still fill one page and the ninth begins another, so both sides of the boundary
    // are tested.
    EXPECT_EQ(SlbPage_Count(8), 1);
    EXPECT_EQ(SlbPage_Count(9), 2);
    // The first and last places of a page pin both directions: card 1 in the left column of the
    // lowest row, card 8 one column pitch to the right and three card heights further up.
    const QPointF c1 = SlbCard_Centre(g, 1), c8 = SlbCard_Centre(g, 8);
    EXPECT_DOUBLE_EQ(c1.x(), 10 * u + g.cardW / 2);
    EXPECT_DOUBLE_EQ(c8.x(), 130 * u + 10 * u + g.cardW / 2);
    EXPECT_DOUBLE_EQ(c8.y(), 3 * g.cardH + g.cardY0 + g.cardH / 2);
}

// Every expected x is a sum of text widths and fractions of T, so a change to one gap moves all
// the values to its right. The scale text alone is placed back from the right edge at 260 × u.
TEST(SlbPages, TitleBand)
{
    // 10 units a character, every text 300 high: T = 300
    ListSheetFigure f;
    SlbPageFrame_Draw(f, slbtest::job(), SlbTarget::Card,
                      [](const QString& t, double, bool) { return QSizeF(10.0 * t.size(), 300); }, 0, {});
    // Position of the first text with this content. A missing text gives (-1, -1), which equals
    // none of the expected points, so the comparison fails instead of passing by chance.
    auto text = [&](const char* t) {
        for (const ListFigText& x : f.fig.texts)
            if (x.text == QString::fromUtf8(t))
                return QPointF(x.x, x.y);
        return QPointF(-1, -1);
    };
    // A separator counts only if it is vertical and runs the full band, from 0 to 300. The small
    // tolerance on x absorbs rounding in the summed widths.
    auto separator = [&](double x) {
        return std::any_of(f.fig.lines.begin(), f.fig.lines.end(), [&](const ListFigLine& l) {
            return std::fabs(l.x1 - x) < 1e-9 && l.x2 == l.x1 && l.y1 == 0 && l.y2 == 300;
        });
    };
    // Ten units a character: five characters make 50, three 30, four 40 and seven 70.
    const double wH = 50, wP = 30, wK = 40, wS = 70;   // 床版リスト, 1/1, 工事名称, 縮尺=1／30
    EXPECT_EQ(text("床版リスト"), QPointF(150, 300));
    // Half of T stands on each side of the heading: the text begins at 150, ends at 200, and the
    // line follows at 350.
    EXPECT_TRUE(separator(wH + 300));
    EXPECT_EQ(text("1/1"), QPointF(wH + 450, 300));
    EXPECT_TRUE(separator(wH + wP + 600));
    EXPECT_EQ(text("工事名称"), QPointF(wH + wP + 750, 300));
    // Around the job name the gap narrows to a quarter of T: 工事名称 runs from 830 to 870, the line
    // stands at 945 and the name begins at 1020.
    EXPECT_TRUE(separator(wH + wP + wK + 825));
    EXPECT_EQ(text("試験工事"), QPointF(wH + wP + wK + 900, 300));
    // Set from the right edge: 7800 − 70 − 150 = 7580, with its separator another 150 to the left
    // at 7430.
    EXPECT_EQ(text("縮尺=1／30"), QPointF(260 * u - wS - 150, 300));
    EXPECT_TRUE(separator(260 * u - wS - 300));
}

TEST(SlbPages, FrameTablesFollowTheMarksAndTheirCompleteness)
{
    auto measure = [](const QString& t, double, bool) { return QSizeF(10.0 * t.size(), 300); };
    // page 2 of 9 marks: one table, in the lower left card
    ListSheetFigure f;
    // The ninth mark is alone on page 2, so the frame must count tables from the marks of its own
    // page and not from the total.
    SlbPageFrame_Draw(f, slbtest::job(2, 2), SlbTarget::Card, measure, 9, {});
    EXPECT_EQ(slbtest::textsOf(f).count(QStringLiteral("名称")), 1);
    EXPECT_TRUE(slbtest::textsOf(f).contains(QStringLiteral("2/2")));
    EXPECT_TRUE(slbtest::textsOf(f).contains(QStringLiteral("縮尺=1／30")));
    // complete heads dark yellow, incomplete dark blue, "名称" always dark yellow
    ListSheetFigure c;
    // The flags run in mark order: the first mark is complete, the second is not. One head of each
    // colour shows that each table follows its own flag.
    SlbPageFrame_Draw(c, slbtest::job(), SlbTarget::Card, measure, 2, {true, false});
    EXPECT_EQ(textsIn(c, "下筋", kSlbOlive), 1);
    EXPECT_EQ(textsIn(c, "下筋", kSlbDarkBlue), 1);
    EXPECT_EQ(textsIn(c, "名称", kSlbOlive), 2);
    // paper: all black, thick card boxes; the sheet: only the open mark's table, all dark yellow
    ListSheetFigure p;
    // The same flags as on the card page, but on paper completeness must not show, so both heads
    // are expected in colour 0.
    SlbPageFrame_Draw(p, slbtest::job(), SlbTarget::Paper, measure, 2, {true, false});
    EXPECT_EQ(textsIn(p, "下筋", 0), 2);
    EXPECT_EQ(std::count_if(p.fig.lines.begin(), p.fig.lines.end(), [](const ListFigLine& l) { return l.width == 3; }),
              32);
    // on paper the sheet outline and the band's separator stay dotted: drawn with the finest pen
    vbui::RecordingSurface pr(QSize(3000, 2000), 600);
    // The two corners of the paper in page units. The top value is larger than the bottom one,
    // which makes y run upward as in the figure's coordinates.
    pr.Scale(-32 * u, 209.5 * u, 285 * u, -14.3655 * u);
    ListSheetFigure_Draw(pr, p.fig, true, 0);
    int dotted = 0;
    // Draw style 2 is the dotted line of Visual Basic, where a line style other than solid shows
    // only at a draw width of 1. A thicker pen would turn these lines solid, hence the width
    // check.
    for (const vbui::Primitive& l : pr.ofKind(vbui::Primitive::Line))
        if (l.drawStyle == 2) {
            ++dotted;
            EXPECT_EQ(l.drawWidth, 1);
        }
    // Four sides of the sheet outline and the one separator of the band.
    EXPECT_EQ(dotted, 5);
    ListSheetFigure s;
    // Mark 5 is open and the page has eight marks, yet one table is expected: the frame for a
    // sheet leaves out the neighbours' tables. The geometry comes from the page, so the sheet
    // lines up with the card it enlarges.
    SlbPageFrame_Draw(s, slbtest::job(), SlbTarget::Sheet, measure, 8, {}, 5, geom(), 1.7);
    EXPECT_EQ(textsIn(s, "下筋", kSlbOlive), 1);
}

TEST(SlbPages, SheetOpensInTheCornerAwayFromItsCard)
{
    const SlbPageGeom g = geom();
    const QRectF view = SlbIndexPage_View();
    // The sheet keeps a fifth of T from the edges of the view: 300 / 5 = 60 units.
    const double m = 300.0 / 5;
    // Page y runs upward, so the bottom is the top less the height. The absolute value makes this
    // hold whichever sign the view's height carries.
    const double right = view.left() + view.width(), bottom = view.top() - std::fabs(view.height());
    // The four corner cards. Mark 1 is lower left, so its sheet goes upper right; mark 8 is upper
    // right, so its sheet goes lower left. The sheet thus leaves the corner of its own card
    // uncovered.
    const struct {
        int mark;
        bool atRight, atTop;
    } cases[] = {{1, true, true}, {4, false, true}, {5, true, false}, {8, false, false}};
    for (const auto& c : cases) {
        const SlbSheetView v = SlbSheet_Open(g, view, 300, c.mark);
        EXPECT_DOUBLE_EQ(v.box.left(), c.atRight ? right - v.box.width() - m : view.left() + m) << c.mark;
        EXPECT_DOUBLE_EQ(v.box.top(), c.atTop ? view.top() - m : bottom + v.box.height() + m) << c.mark;
        EXPECT_NEAR(v.listRitu, 1.7, 1e-9) << c.mark;
    }
    // The sheet shows the card's cell with 8 × u more on each side. For mark 1 that runs from −8
    // to 138 across, the column being 130 wide, and from below the band's upper edge to above the
    // first row.
    const SlbSheetView v1 = SlbSheet_Open(g, view, 300, 1);
    EXPECT_DOUBLE_EQ(v1.sheetLeft, -8 * u);
    EXPECT_DOUBLE_EQ(v1.sheetRight, 138 * u);
    EXPECT_DOUBLE_EQ(v1.sheetBottom, g.headH - 8 * u);
    EXPECT_DOUBLE_EQ(v1.sheetTop, g.headH + g.rowPitch + 8 * u);
}

// A bar text needs a usable diameter and a positive spacing; if either fails, the whole text
// becomes dashes. The last argument of SlbCard_BarText chooses between the two forms: 10 with 200
// gives D10@200 for 0 and 10@200 for 1. A diameter of 0 separates them further, being shown in the
// first form and dashed in the second.
TEST(SlbPages, CardBarTexts)
{
    SlbFigMark m = slbtest::mark(QStringLiteral("S1"));
    const struct {
        const char *kei, *kan, *ordinary, *voided;
    } cases[] = {
        {"10", "200", "D10@200", "10@200"}, {"10+13", "200", "10+13@200", "10+13@200"}, {"", "200", "-- --", "-- --"},
        {"10", "", "-- --", "-- --"},       {"10", "0", "-- --", "-- --"},              {"10", "-5", "-- --", "-- --"},
        {"0", "200", "D0@200", "-- --"},    {"3D10", "x", "-- --", "-- --"},
        // a value the calculation counts as 0, in a form no entry writes, is no bar
        {"1e3", "200", "-- --", "-- --"},   {"12345678", "200", "-- --", "-- --"},      {"10", "1e3", "-- --", "-- --"},
        // and one of no whole diameters as the calculation reads the cell: a damaged half, a count's form
        {"13+1e999", "200", "-- --", "-- --"}, {"4+99999", "200", "-- --", "-- --"},  {"100", "200", "-- --", "-- --"},
        {"3D100", "200", "-- --", "-- --"},
    };
    // One mark serves all the cases. Only its first bar is overwritten, so both cells must be set
    // in every round or a value of the previous case would remain.
    for (const auto& c : cases) {
        m.SlbKei[0] = QString::fromLatin1(c.kei);
        m.SlbKan[0] = QString::fromLatin1(c.kan);
        EXPECT_EQ(SlbCard_BarText(m, 1, 0), QString::fromLatin1(c.ordinary)) << c.kei << "@" << c.kan;
        EXPECT_EQ(SlbCard_BarText(m, 1, 1), QString::fromLatin1(c.voided)) << c.kei << "@" << c.kan;
    }
    // a void slab's empty and zero spacings take the pitch when bar entry is on
    SlbFigMark v = slbtest::mark(QStringLiteral("VS1-150@500T1K10A200"));
    v.SlbKan[0] = QString(), v.SlbKan[1] = QStringLiteral("0"), v.SlbKan[2] = QStringLiteral("250");
    // The copy has to be taken before the settling call, which changes its mark in place. It then
    // shows that the same empty spacing stays empty with bar entry off.
    SlbFigMark off = v;
    SlbMark_CardSettle(v, QStringLiteral("1"));
    EXPECT_EQ(v.SlbKan[0], QStringLiteral("500"));
    EXPECT_EQ(v.SlbKan[1], QStringLiteral("500"));
    // A spacing already entered wins over the pitch: 250 stays although the name says 500.
    EXPECT_EQ(v.SlbKan[2], QStringLiteral("250"));
    SlbMark_CardSettle(off, QStringLiteral("0"));
    EXPECT_TRUE(off.SlbKan[0].isEmpty());
    // a pitch with a fraction is written as the name gives it
    SlbFigMark odd = slbtest::mark(QStringLiteral("VS1-150@333.3T1K10A200"), QStringLiteral("250"), QStringLiteral("3D10"),
                                   QString());
    SlbMark_CardSettle(odd, QStringLiteral("1"));
    // The pitch goes in as text; a value rounded to 333 would no longer agree with the name.
    EXPECT_EQ(odd.SlbKan[0], QStringLiteral("333.3"));
}

// An empty diameter is shown as not yet entered, with question marks, while zero or unreadable
// text is shown as no bar, with dashes. In a mixed pair the half without a count receives one:
// 3D10+13 becomes 3D10+1D13. Spacing captions make the same distinction between empty and zero.
TEST(SlbPages, SheetCaptions)
{
    const struct {
        const char* t;
        int k, kind;
        const char* caption;
    } cases[] = {
        {"", 1, 0, "D??"},      {"0", 1, 0, "-- "},          {"13", 1, 0, "D13"},       {"10+13", 1, 0, "10+13"},
        {"3D10", 1, 1, "3D10"}, {"3D10+1D13", 1, 1, "3D10+1D13"}, {"13", 7, 1, "D13"}, {"10+13", 8, 1, "10+13"},
        {"10+13", 2, 1, "10+13"}, {"x", 1, 0, "-- "}, {"3D10+13", 2, 1, "3D10+1D13"}, {"10+13", 8, 0, "10+13"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SlbSheet_KeiCaption(QString::fromLatin1(c.t), c.k, c.kind), QString::fromUtf8(c.caption)) << c.t;
    EXPECT_EQ(qrt95::SlbKanCaption(QString()), QStringLiteral("@???"));
    EXPECT_EQ(qrt95::SlbKanCaption(QStringLiteral("200")), QStringLiteral("@200"));
    EXPECT_EQ(qrt95::SlbKanCaption(QStringLiteral("0")), QStringLiteral(" --"));
}

TEST(SlbPages, CardAndSheetOfAMark)
{
    const SlbPageGeom g = geom();
    const SlbFigEnv card = slbtest::env();
    // a card: the name twice, twelve bar texts, the type when all bars are filled
    SlbFigMark m = slbtest::mark(QStringLiteral("S1"));
    const ListSheetFigure c = SlbCard_Draw(m, card, g, 1, kSlbOlive);
    EXPECT_EQ(slbtest::textsOf(c).count(QStringLiteral("S1")), 2);
    EXPECT_EQ(slbtest::textsOf(c).count(QStringLiteral("D10@200")), 12);
    EXPECT_TRUE(slbtest::textsOf(c).contains(QStringLiteral("【A形配筋】")));
    SlbFigMark unknown = m;
    unknown.SlbType.clear();
    // This local u hides the scale constant of the same name for the rest of the test, so measures
    // below cannot be written as multiples of the scale here.
    const ListSheetFigure u = SlbCard_Draw(unknown, card, g, 1, kSlbOlive);
    EXPECT_TRUE(std::any_of(u.fig.texts.begin(), u.fig.texts.end(), [](const ListFigText& t) {
        return t.text == QStringLiteral("【配筋判定不可!!】") && t.colour == kSlbRed;
    }));
    // One empty spacing, here the last of the twelve, is enough to withhold the type from the
    // card, even though the mark still carries it.
    m.SlbKan[11].clear();
    EXPECT_FALSE(slbtest::textsOf(SlbCard_Draw(m, card, g, 1, kSlbOlive)).contains(QStringLiteral("【A形配筋】")));
    SlbFigEnv off = card;
    // With bar entry switched off, the card must leave out the bar texts and the type although the
    // mark has values for both.
    off.tekkinInpSw = QStringLiteral("0");
    const ListSheetFigure o = SlbCard_Draw(slbtest::mark(QStringLiteral("S1")), off, g, 1, kSlbOlive);
    EXPECT_FALSE(slbtest::textsOf(o).contains(QStringLiteral("D10@200")));
    EXPECT_FALSE(slbtest::textsOf(o).contains(QStringLiteral("【A形配筋】")));
    // printed: the type in brackets
    const ListSheetFigure p = SlbCard_Draw(slbtest::mark(QStringLiteral("S1")), slbtest::env(SlbTarget::Paper), g, 1, kSlbOlive);
    EXPECT_TRUE(slbtest::textsOf(p).contains(QStringLiteral("【A形配筋】")));
    // a void slab's card shows its shown name
    EXPECT_TRUE(slbtest::textsOf(SlbCard_Draw(slbtest::mark(QStringLiteral("VS1-150@500T1K10A200")), card, g, 3, kSlbOlive))
                    .contains(QStringLiteral("VS1-150@500")));

    // the sheet: 24 bar cells at their anchors, the section's cells, the type
    const SlbFigEnv sheet = slbtest::env(SlbTarget::Sheet);
    const SlbSheetResult r = SlbSheet_Draw(slbtest::mark(QStringLiteral("S1")), sheet, g, 1, kSlbOlive);
    // The diameter and spacing of a bar are placed from one common anchor, so the position checks
    // below compare both labels with this point.
    const QPointF a = SlbCard_BarAnchor(g, 1, 1);
    const ListLabelPlace* kei = r.figure.label(QStringLiteral("LblKei01"));
    const ListLabelPlace* kan = r.figure.label(QStringLiteral("LblKan01"));
    ASSERT_TRUE(kei && kan);
    EXPECT_EQ(kei->caption, QStringLiteral("D10"));
    EXPECT_DOUBLE_EQ(kei->left + kei->width, a.x());   // ends on the anchor
    // The spacing begins a fifth of its own width to the right of the anchor, which leaves a gap
    // after the diameter that ends there.
    EXPECT_DOUBLE_EQ(kan->left, a.x() + 0.2 * kan->width);
    EXPECT_TRUE(r.figure.label(QStringLiteral("LblKan12")));
    EXPECT_EQ(r.figure.label(QStringLiteral("LblSLBtype"))->caption, QStringLiteral("【A形配筋】"));
    EXPECT_TRUE(r.openLabel.isEmpty());
    // without thickness the sheet opens the thickness entry; without bar entry no bar cells
    SlbFigEnv sheetOff = sheet;
    sheetOff.tekkinInpSw = QStringLiteral("0");
    // The empty second argument is the thickness. The result then names the cell to be opened for
    // entry, whereas the complete mark above left that name empty.
    const SlbSheetResult e = SlbSheet_Draw(slbtest::mark(QStringLiteral("S1"), QString()), sheetOff, g, 1, kSlbOlive);
    EXPECT_EQ(e.openLabel, QStringLiteral("LblSLBatu"));
    EXPECT_EQ(e.figure.label(QStringLiteral("LblKei01")), nullptr);
    EXPECT_EQ(e.figure.label(QStringLiteral("LblSLBtype")), nullptr);
    // a void slab's diameters stand a third of their width left of the anchor
    const SlbSheetResult v = SlbSheet_Draw(slbtest::mark(QStringLiteral("VS1-150@500T1K10A200"), QStringLiteral("250"),
                                                         QStringLiteral("3D10")),
                                           sheet, g, 1, kSlbOlive);
    const ListLabelPlace* vk = v.figure.label(QStringLiteral("LblKei01"));
    // Measured from the label's centre: for a width of 600 the centre lies 200 left of the anchor,
    // so the right edge reaches 100 past it.
    EXPECT_NEAR(vk->left + vk->width / 2, a.x() - vk->width / 3, 1e-9);
}

TEST(SlbPages, IndexPageAndSheetsOnASurface)
{
    const std::vector<SlbFigMark> marks = slbtest::eightMarks();
    const std::vector<bool> complete = {true, false, true, true, false, true, true, false};
    vbui::RecordingSurface page(QSize(1366, 740));
    page.setBackColor(0);
    // Cls comes after the back colour is set, so the surface is cleared with that colour before
    // anything is drawn.
    page.Cls();
    // The geometry returned here feeds the cards and every sheet below, which keeps them on the
    // same grid as this page.
    const SlbPageGeom g = SlbIndexPage_Draw(page, slbtest::job(), 8, complete, false);
    SlbIndexCards_Draw(page, marks, complete, g, slbtest::job(), false);
    shot(page, "slb-index");
    const QStringList t = page.texts();
    for (const char* s : {"床版リスト", "1/1", "工事名称", "試験工事", "縮尺=1／30", "S1", "DPL1", "VS1-150@500",
                          "FVS1+0.0294@600", "D10@200", "10+13@200", "3D10+1D13@500", "断熱ﾌｫｰﾑ無し", "ﾌｯｸ型D10@200"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    const std::vector<QString>& cells = SlbSheet_Labels();
    for (int n = 1; n <= 8; ++n) {
        const SlbSheetView v = SlbSheet_Open(g, SlbIndexPage_View(), 300, n);
        // Seven page units to a pixel, so the surface has the proportions of the sheet's box.
        vbui::RecordingSurface sheet(QSize(int(v.box.width() / 7), int(v.box.height() / 7)));
        sheet.setBackColor(kSlbDarkBlue);
        sheet.Cls();
        const SlbSheetShown r = SlbSheet_Show(sheet, marks, n, g, slbtest::job(), v);
        EXPECT_EQ(sheet.texts().count(QStringLiteral("名称")), 1) << n;
        // Each label name must be among the cells known to SlbSheet_Labels; a newly added label
        // needs an entry there too. The PicVoidHuk places are exempt from both the name and the
        // position check.
        for (const ListLabelPlace& l : r.sheet.figure.labels) {
            if (l.name.startsWith(QLatin1String("PicVoidHuk")))
                continue;
            EXPECT_NE(std::find(cells.begin(), cells.end(), l.name), cells.end()) << l.name.toStdString();
            // The lookup returns one place for a name, so comparing addresses limits the bounds
            // check to that place if a name occurs more than once. Hidden labels may lie outside.
            if (l.visible && r.sheet.figure.label(l.name) == &l) {
                EXPECT_GE(l.left, v.sheetLeft) << n << l.name.toStdString();
                EXPECT_LE(l.left + l.width, v.sheetRight) << n << l.name.toStdString();
                EXPECT_LE(l.top, v.sheetTop) << n << l.name.toStdString();
                // A label's top is its upper edge and y runs upward, so its lower edge is the top
                // less the height.
                EXPECT_GE(l.top - l.height, v.sheetBottom) << n << l.name.toStdString();
            }
        }
        // Labels are kept apart from the drawn texts, so they are printed onto the surface for the
        // picture. This follows the count of 名称 above, which must see only what the sheet itself
        // draws.
        printLabels(sheet, r.sheet.figure);
        shot(sheet, (std::string("slb-sheet-") + char('0' + n)).c_str());
    }
}

TEST(SlbPages, PrintedPageCarriesTheCards)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    vbui::Surface& pr = vbui::Printer();
    pr.setOrientation(vbui::vbPRORLandscape);
    const SlbPageGeom g = SlbIndexPage_Draw(pr, slbtest::job(), 8, {}, true);
    SlbIndexCards_Draw(pr, slbtest::eightMarks(), {}, g, slbtest::job(), true);
    // Ends the print job; the PDF is looked for only after this.
    pr.EndDoc();
    const QStringList pdfs = testsupport::printedPdfs();
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = testsupport::pdfText(pdfs.front());
    if (const QString out = qEnvironmentVariable("FRAMEQS_SHOTS"); !out.isEmpty())
        QFile::copy(pdfs.front(), QDir(out).filePath(QStringLiteral("slb-print.pdf")));
    for (const char* t : {"床版リスト", "試験工事", "S1", "DPL1", "VS1-150@500", "D10@200", "【A形配筋】", "砂敷=30",
                          "捨ｺﾝ=50", "砂利=100", "C型D13@250"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

// Values no slab has (huge, negative, not numbers) draw without harm on every target.
TEST(SlbPages, AbsurdValuesDrawWithoutHarm)
{
    // The eight marks take the five odd values in turn, and the two added below carry absurd
    // numbers in their names as well. That makes ten marks, enough to need a second page.
    std::vector<SlbFigMark> marks = slbtest::eightMarks();
    const QString odd[] = {QStringLiteral("1e999"), QStringLiteral("-1e308"), QStringLiteral("-5"), QStringLiteral("x"),
                           QStringLiteral("1e308")};
    for (size_t i = 0; i < marks.size(); ++i) {
        SlbFigMark& m = marks[i];
        const QString& v = odd[i % 5];
        m.SlbAtu = m.SlbGuri = v;
        m.SlbSubBase = QStringLiteral("Sc") + v + QStringLiteral("f") + v + QStringLiteral("p") + v + QStringLiteral("s") + v;
        m.SlbKei.fill(v);
        m.SlbKan.fill(v);
    }
    marks.push_back(slbtest::mark(QStringLiteral("VS1-1e999@1e999T9K1e999A-1e9"), QStringLiteral("1e999")));
    marks.push_back(slbtest::mark(QStringLiteral("DVS-x@-600"), QStringLiteral("-1e308")));
    for (bool paper : {false, true}) {
        vbui::RecordingSurface page(QSize(1366, 740));
        for (int p = 1; p <= 2; ++p) {
            const SlbPageGeom g = SlbIndexPage_Draw(page, slbtest::job(p, 2), int(marks.size()), {}, paper);
            SlbIndexCards_Draw(page, marks, {}, g, slbtest::job(p, 2), paper);
            // Sheets are opened from the screen page only, so the paper round ends with the cards.
            if (paper)
                continue;
            // Marks of page p: 1 to 8 on the first, and 9 to 10 on the second, where the mark
            // count cuts the range short.
            for (int n = (p - 1) * 8 + 1; n <= std::min(p * 8, int(marks.size())); ++n) {
                vbui::RecordingSurface sheet(QSize(600, 500));
                SlbSheet_Show(sheet, marks, n, g, slbtest::job(p, 2), SlbSheet_Open(g, SlbIndexPage_View(), 300, n));
                // An infinite coordinate fails here; a NaN is let through.
                for (const vbui::Primitive& pr : sheet.primitives())
                    for (double d : pr.v)
                        EXPECT_TRUE(std::isfinite(d) || std::isnan(d)) << n;
            }
        }
        EXPECT_FALSE(page.primitives().isEmpty());
    }
}

// The sheet shows the page enlarged: the title band's texts (heading, page, job name, scale) stand
// whole on the part of the band it shows under each card of the lowest row, with a short and a
// long job name, at the sizes of the window on a 1366 × 768 screen (10.2 page units a pixel).
TEST(SlbPages, SheetTitleBandTextsStandInsideTheSheet)
{
    // One surface is enough, because only the geometry of the page is used; the texts are looked
    // for on the sheets.
    vbui::RecordingSurface page(QSize(932, 658));
    for (const char* kojiMei : {"試験工事", "平成二十年度○○市立第一小学校屋内運動場改築工事（建築主体）"}) {
        SlbPageJob job = slbtest::job(1, 2);
        job.kojiMei = QString::fromUtf8(kojiMei);
        const SlbPageGeom g = SlbIndexPage_Draw(page, job, 2, {}, false);
        const QStringList band = {"床版リスト", "1/2", "工事名称", job.kojiMei, "縮尺=1／30"};
        // Marks 1 and 2 fill the lowest row, one in each column, so between them their sheets show
        // the left and the right part of the band.
        for (int n = 1; n <= 2; ++n) {
            SCOPED_TRACE(testing::Message() << "mark " << n << " " << kojiMei);
            const SlbSheetView v = SlbSheet_Open(g, SlbIndexPage_View(), 300, n);
            vbui::RecordingSurface sheet(QSize(int(v.box.width() / 10.2), int(std::fabs(v.box.height()) / 10.2)));
            SlbSheet_Show(sheet, slbtest::eightMarks(), n, g, job, v);
            // The result must be 5, one for each band text, so a text missing from the sheet fails
            // as well as one crossing its edge. Taking the smaller and larger side keeps the range
            // valid in either direction of x.
            EXPECT_EQ(testsupport::expectTextsWithin(sheet, [&](const QString& t) { return band.contains(t); },
                                                     std::min(v.sheetLeft, v.sheetRight), std::max(v.sheetLeft, v.sheetRight)),
                      5);
        }
    }
}
