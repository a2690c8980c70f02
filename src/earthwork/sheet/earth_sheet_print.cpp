/*
 * Prints the earthwork sheet and the fill sheet, both through the page loop in printPages. Each
 * print function works out the sheet totals and the last row with data, then hands printPages a
 * lambda that paints one page: title, column heads, ruled body, up to 40 rows, page totals and, on
 * the last page, the sheet totals. Column positions count in units of pg.w and rows in units of
 * pg.u, so the x values of heads, rules and cells have to be changed together. The lambdas hold
 * references to the sheet and its totals and run before the print function returns.
 */
#include "earthwork/sheet/earth_sheet_print.h"

#include "earthwork/model/earth_sheet_fill.h"
#include "earthwork/model/earth_sheet_members.h"
#include "platform/ui/surface.h"
#include "shared/model/formula/rounding.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/sheetprint/sheet_page_frame.h"

#include <cmath>
#include <utility>

namespace earthwork {

using qrt95::SheetPage;

namespace {

constexpr int kPageRows = 40;
constexpr double kRowsPerShort = 45;

float num(const QString& t) { return float(qrt95::Earth_LeadNumber(t)); }

// A number right-aligned in a field of `chars` characters of the size `size`; a text longer
// than its field is printed whole, as much smaller as it needs to fit.
void field(SheetPage& pg, double xw, double y, const QString& t, int chars, double size)
{
    // The right edge is measured in the full size, before any shrinking, so a shrunken number
    // still ends at the same x as its neighbours. A 10-character text in an 8-character field is
    // set at size * 8 / 10. The full size is set again at the end because the callers go on
    // writing in the current font.
    pg.font(size);
    const double right = xw * pg.w + chars * pg.p.TextWidth(QStringLiteral("8"));
    if (t.size() > chars)
        pg.font(size * chars / double(t.size()));
    qrt95::Printer_PrintAt(pg.p, right - pg.p.TextWidth(t), y, t);
    pg.font(size);
}
void value(SheetPage& pg, double xw, double y, float v, double size)
{
    // A zero leaves the cell blank, so an unused row shows just its row number.
    if (v != 0)
        field(pg, xw, y, qrt95::Fmt2dec(v), 8, size);
}
void count(SheetPage& pg, double xw, double y, int n, double size)
{
    if (n != 0)
        field(pg, xw, y, QString::number(n), 5, size);
}
void rowNumber(SheetPage& pg, double xw, double y, int i, double size) { field(pg, xw, y, QString::number(i), 4, size); }

// The ruled body: rows 1 .. 40 with their lines, the column rules from the head row down.
void body(SheetPage& pg, double width, std::initializer_list<double> rules)
{
    const double u = pg.u, y0 = pg.y0;
    pg.pen(pg.medium);
    pg.box(0, y0, width, u);
    pg.box(0, y0 + u, width, 40 * u);
    pg.pen(1);
    // The lines start at k = 2 because the line above row 1 and the one under row 40 are already
    // edges of the second box.
    for (int k = 2; k <= 40; ++k)
        pg.hline(0, width, y0 + k * u);
    // 41 units long: the head row and the 40 rows under it.
    for (double x : rules)
        pg.vline(x, y0, 41 * u);
}

// Runs draw once for each page and returns the number of pages, or 0 without touching the printer
// when there is no row to print. draw gets the page, its number counted from 1, and whether it is
// the last.
template <class Draw> int printPages(int last, double fontShare, Draw draw)
{
    if (last <= 0)
        return 0;
    // Whole-number division: a last row of 85 gives 85 / 40 + 1 = 3 pages, the third starting with
    // row 81.
    const int pages = last / kPageRows + 1;
    vbui::Surface& p = qrt95::Canvas_Printer();
    for (int page = 1; page <= pages; ++page) {
        SheetPage pg(p, kRowsPerShort, fontShare);
        try {
            draw(pg, page, page == pages);
            // Ending the document inside the loop is what makes each page one of its own. An error
            // raised here is caught below too and drops this page.
            p.EndDoc();
        } catch (...) {
            p.KillDoc();   // no half page left open for the next document
            throw;
        }
    }
    return pages;
}

} // namespace

int EarthSheet_PrintLastRow(const qrt95::EarthSheet& s)
{
    // Searching from the bottom stops at the last row in use; empty rows above it keep their place
    // on the page. The H_ANS test takes in a row that has this volume although used() is false.
    for (int i = qrt95::kEarthSheetRows; i >= 1; --i)
        if (s.row(i).used() || s.row(i).H_ANS != 0)
            return i;
    return 0;
}

int FillSheet_PrintLastRow(const qrt95::FillSheet& s)
{
    for (int i = qrt95::kFillSheetRows; i >= 1; --i)
        if (!s.row(i).empty())
            return i;
    return 0;
}

int DokojiKsansyo_Print(const qrt95::EarthSheet& s)
{
    // the sheet totals from the same rows and texts as the page totals
    qrt95::EarthSheet totals = s;
    // The sums are written into the copy because s is const; the caller's own totals stay as they
    // were.
    qrt95::EarthSheet_SumTotals(totals);
    return printPages(EarthSheet_PrintLastRow(s), 0.8, [&](SheetPage& pg, int page, bool lastPage) {
        const double C = pg.w, u = pg.u;
        // The offset is minus half of what the scale has over a block 170 units wide and 45 rows
        // high.
        pg.place(-(pg.st.scaleWidth - 170 * C) / 2, -(pg.st.scaleHeight - 45 * u) / 2);
        const int n = pg.titleBox(kEarthSheetPrintTitle);
        pg.jobLine((n + 5) * pg.W);
        const double size = pg.FS - 1;
        pg.font(size);
        const double headY = pg.rowY(0);
        const std::pair<double, const char16_t*> heads[] = {
            {0.5, u"行№"},      {10, u"名 称 記 号"},  {31, u"根 切 り 計 算 式"}, {59, u"計算値"},
            {68, u"ｶ所"},       {73, u"総堀m3"},       {81, u"つぼ堀m3"},          {94, u"名 称 記 号"},
            {115, u"発生土  計 算 式"}, {143, u"計算値"}, {152, u"ｶ所"},          {158, u"発生土m3"}};
        for (const auto& [x, t] : heads)
            pg.text(x, headY, QString::fromUtf16(t));
        // The rules stand half a unit left of the texts: the name starts at 5.5 behind the rule at
        // 5, the formula at 26.5 behind the one at 26.
        body(pg, 169, {5, 26, 58, 66, 71, 80, 89, 110, 141, 150, 155});
        const double y41 = pg.y0 + 41 * u;
        pg.pen(pg.medium);
        pg.box(0, y41, 169, 2 * u);
        pg.pen(1);
        pg.hline(0, 169, y41 + u);
        // The rule at 5 is left out here, so the labels of the totals can run across the number
        // and name columns.
        for (double x : {26, 58, 66, 71, 80, 89, 110, 141, 150, 155})
            pg.vline(x, y41, 2 * u);
        pg.font(size);
        pg.text(0.5, pg.rowY(41), QStringLiteral("土工事㌻計"));
        if (lastPage)
            pg.text(0.5, pg.rowY(42), QStringLiteral("土工事計"));

        // Declared inside the lambda, so each page starts its totals from zero.
        float so = 0, tb = 0, h = 0;
        for (int k = 1; k <= kPageRows; ++k) {
            // Sheet rows count on from 1 across the pages: page 3, k = 5 is row (3 - 1) * 40 + 5 =
            // 85.
            const int i = (page - 1) * kPageRows + k;
            const double y = pg.rowY(k);
            rowNumber(pg, 0.5, y, i, size);
            // The last page can run past the end of the sheet. Those lines keep their number, but
            // no row beyond kEarthSheetRows is asked for.
            if (i > qrt95::kEarthSheetRows)
                continue;
            const qrt95::EarthSheetRow& r = s.row(i);
            if (!r.D_Meis.isEmpty())
                pg.text(5.5, y, r.D_Meis);
            if (!r.N_Siki.isEmpty())
                pg.text(26.5, y, r.N_Siki);
            value(pg, 58.5, y, r.Tb_key, size);
            count(pg, 66, y, r.Kasyo, size);
            value(pg, 71.5, y, num(r.So_ANS_Text), size);
            value(pg, 80.5, y, num(r.Tb_ANS_Text), size);
            if (!r.H_Meis.isEmpty())
                pg.text(89.5, y, r.H_Meis);
            if (!r.H_Siki.isEmpty())
                pg.text(110.5, y, r.H_Siki);
            value(pg, 141.5, y, num(r.H_key_Text), size);
            count(pg, 150, y, r.H_Kso, size);
            value(pg, 160, y, num(r.H_ANS_Text), size);
            so += num(r.So_ANS_Text);
            tb += num(r.Tb_ANS_Text);
            h += num(r.H_ANS_Text);
        }
        // The totals use the same x and field width as the cells above them, which keeps the
        // digits in one column.
        value(pg, 71.5, pg.rowY(41), so, size);
        value(pg, 80.5, pg.rowY(41), tb, size);
        value(pg, 160, pg.rowY(41), h, size);
        if (lastPage) {
            value(pg, 71.5, pg.rowY(42), totals.SO_GK, size);
            value(pg, 80.5, pg.rowY(42), totals.NG_GK, size);
            value(pg, 160, pg.rowY(42), totals.H_GK, size);
        }
        pg.banner(0, pg.y0 + 45 * u + u / 10);
    });
}

int MoridoKsansyo_Print(const qrt95::FillSheet& s)
{
    // This call returns the sums and leaves the sheet alone, so no copy is needed as for the
    // earthwork sheet.
    const qrt95::FillTotals sheetTotals = qrt95::FillSheet_Totals(s);
    return printPages(FillSheet_PrintLastRow(s), 0.9, [&](SheetPage& pg, int page, bool lastPage) {
        const double w = pg.w, p = pg.u;
        pg.place(-(pg.st.scaleWidth - 144 * w) / 2, -(pg.st.scaleHeight - 45 * p) / 2);
        const int n = pg.titleBox(kFillSheetPrintTitle);
        pg.jobLine((n + 5) * pg.W);
        const double size = pg.FS;
        pg.font(size);
        const double headY = pg.rowY(0);
        const std::pair<double, const char16_t*> heads[] = {{0.5, u"行№"},         {10, u"名  称   記  号"},
                                                            {32, u"盛 土 計 算 式"}, {60, u"盛土m2"},
                                                            {69, u"盛土高"},         {79, u"盛土m3"}};
        for (const auto& [x, t] : heads)
            pg.text(x, headY, QString::fromUtf16(t));
        body(pg, 87, {6, 27, 58, 67, 76});
        const double y41 = pg.y0 + 41 * p;
        pg.pen(pg.medium);
        pg.box(0, y41, 87, 2 * p);
        pg.pen(1);
        for (double x : {27, 58, 67, 76})
            pg.vline(x, y41, 2 * p);
        pg.font(size);
        pg.text(0.5, pg.rowY(41), QStringLiteral("盛土㌻計"));
        if (lastPage)
            pg.text(0.5, pg.rowY(42), QStringLiteral("盛土計"));

        float area = 0, volume = 0;
        for (int k = 1; k <= kPageRows; ++k) {
            const int i = (page - 1) * kPageRows + k;
            const double y = pg.rowY(k);
            rowNumber(pg, 0.5, y, i, size);
            if (i > qrt95::kFillSheetRows)
                continue;
            const qrt95::FillSheetRow& r = s.row(i);
            if (!r.MD_Meisyou.isEmpty())
                pg.text(6.5, y, r.MD_Meisyou);
            if (!r.MDm2_Siki.isEmpty())
                pg.text(27.5, y, r.MDm2_Siki);
            value(pg, 58.5, y, r.MDm2_ANS, size);
            value(pg, 67.5, y, r.MD_AT, size);
            value(pg, 78, y, r.MDm3_ANS, size);
            // Summed straight from the numeric fields, which the cells of this sheet are printed
            // from as well.
            area += r.MDm2_ANS;
            volume += r.MDm3_ANS;
        }
        value(pg, 58.5, pg.rowY(41), area, size);
        value(pg, 78, pg.rowY(41), volume, size);
        // Row 42 has its ruled box on every page, but its label and sums appear on the last page
        // alone.
        if (lastPage) {
            value(pg, 58.5, pg.rowY(42), sheetTotals.area, size);
            value(pg, 78, pg.rowY(42), sheetTotals.volume, size);
        }
        pg.banner(0, pg.y0 + 45 * p + p / 10);
    });
}

} // namespace earthwork
