/*
 * Draws one page of the concrete and formwork table on the shared printer surface and closes it as
 * a print document. drawPage sets the origin and title first, because the title box fixes y0, then
 * rules the table, fills up to 40 rows and adds the sums in rows 41 and 42. Column positions recur
 * in the heads, the grid, the row figures and the totals, so moving a column means changing each
 * of these. The packed entry point drops blank rows, then calls the single-page one for each page
 * in turn.
 */
#include "shared/ui/sheetprint/sheet_concform_print.h"

#include "platform/core/vb_runtime.h"
#include "platform/ui/surface.h"
#include "shared/model/sheets/sheet_print_pages.h"
#include "shared/model/sheets/sheet_scan_rows.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/sheetprint/sheet_page_frame.h"

namespace qrt95 {

namespace {

constexpr double kRowsPerShort = 45;
// Centring uses 173 while the frame is 176 wide, so the frame's right margin is 3 w smaller than
// its left one.
constexpr double kBandWidth = 173;   // columns centred across the paper
constexpr double kFrameWidth = 176;
// Fixed device pixels, unlike the SheetPage pens, which are worked out from twips and vary with
// the printer's resolution.
constexpr int kHeavyPx = 4;

// Full patterns take nine, ten and three characters, such as 999999.99 for the first; the width
// given to figure must match.
const QString kMoney9 = QStringLiteral("#####0.00");
const QString kMoney10 = QStringLiteral("######0.00");
const QString kCount3 = QStringLiteral("###");

struct Head {
    double x;
    const char16_t* text;
};
constexpr Head kHeads[] = {
    {0.5, u"行№"},      {11.5, u"名称  記号  寸法  (図№)"}, {40.5, u"コ ン ク リ ー ト 計 算 式"},
    {71.5, u"計算値"},  {79.5, u"ｹ所"},  {86.5, u"ｺﾝｸﾘｰﾄ"}, {97.5, u"型    枠    計    算    式"},
    {127.5, u"計算値"}, {136.5, u"ｹ所"}, {142.5, u"平面型枠"}, {154.5, u"曲面型枠"}, {166.5, u"ﾃﾞｯｷ型枠"},
};

// Takes two x and two y positions, not a size, and leaves the heavy pen selected, so the caller
// must pick a pen before its next line.
void heavyRect(SheetPage& pg, double x1, double x2, double y1, double y2)
{
    pg.pen(kHeavyPx);
    pg.vline(x1, y1, y2 - y1);
    pg.hline(x1, x2, y2);
    pg.vline(x2, y1, y2 - y1);
    pg.hline(x1, x2, y1);
}

void drawGrid(SheetPage& pg)
{
    const double u = pg.u, y0 = pg.y0;
    pg.pen(1);
    for (double x : {5.0, 37.0, 69.0, 79.0, 126.0, 136.0})
        pg.vline(x, y0, 41 * u);
    // These two run on through both total rows, since they part the plane, curved and deck areas
    // that are summed there.
    for (double x : {152.0, 164.0})
        pg.vline(x, y0, 43 * u);

    pg.pen(pg.medium);
    pg.box(69, y0 + 41 * u, 26, 2 * u);
    pg.pen(1);
    pg.hline(69, 95, y0 + 42 * u);
    pg.vline(83, y0 + 41 * u, 2 * u);
    // Also supplies the column rules at 83 and 95, which the list above leaves out; the rectangle
    // below does the same for 140 and 176.
    heavyRect(pg, 83, 95, y0, y0 + 43 * u);

    pg.pen(pg.medium);
    pg.box(126, y0 + 41 * u, 50, 2 * u);
    pg.pen(1);
    pg.hline(126, 176, y0 + 42 * u);
    pg.vline(140, y0 + 41 * u, 2 * u);
    heavyRect(pg, 140, 176, y0, y0 + 43 * u);
    pg.pen(1);
}

void printRow(SheetPage& pg, const SheetRow& r, double y)
{
    if (r.RowNo > 0)
        pg.text(0.5, y, Str_RightIn(QString::number(r.RowNo), 4));
    if (!r.C_MeiSyo.isEmpty())
        pg.text(6, y, r.C_MeiSyo);
    if (!r.C_ConcSiki.isEmpty())
        pg.text(38, y, r.C_ConcSiki);
    if (r.C_ConcTi.raw() != 0)
        pg.figure(69.5, y, vb::Format(r.C_ConcTi, kMoney9), 9);
    if (r.C_ConcKasyo != 0)
        pg.figure(79.5, y, vb::Format(double(r.C_ConcKasyo), kCount3), 3);
    if (r.C_ConcVol.raw() != 0)
        pg.figure(84, y, vb::Format(r.C_ConcVol, kMoney10), 10);
    if (!r.C_KataSiki.isEmpty())
        pg.text(96, y, r.C_KataSiki);
    if (r.C_KataTi.raw() != 0)
        pg.figure(126.3, y, vb::Format(r.C_KataTi, kMoney9), 9);
    if (r.C_KataKasyo != 0)
        pg.figure(136.3, y, vb::Format(double(r.C_KataKasyo), kCount3), 3);
    if (r.C_HeimenKata.raw() != 0)
        pg.figure(141, y, vb::Format(r.C_HeimenKata, kMoney10), 10);
    if (r.C_KyokumenKata.raw() != 0)
        pg.figure(153, y, vb::Format(r.C_KyokumenKata, kMoney10), 10);
    if (r.C_DeckKata.raw() != 0)
        pg.figure(165, y, vb::Format(r.C_DeckKata, kMoney10), 10);
}

// The x values repeat those of the volume and area columns in printRow, so sums stand under their
// figures.
void printTotals(SheetPage& pg, const ConcFormTotals& t, double y)
{
    const std::pair<double, vb::Currency> cells[] = {{84, t.conc}, {141, t.plane}, {153, t.curved}, {165, t.deck}};
    for (const auto& [x, v] : cells)
        if (v.raw() != 0)
            pg.figure(x, y, vb::Format(v, kMoney10), 10);
}

void drawPage(SheetPage& pg, int16_t kind, int16_t floor, int16_t page, int16_t lastRow,
              const vb::Array1<SheetRow>& rows)
{
    const double u = pg.u;
    // A negative scale corner moves x = 0 in from the paper's edge by half the spare width: on a
    // scale 220 w wide, (220 - 173) / 2 = 23.5 w.
    pg.place(-(pg.p.ScaleWidth() - kBandWidth * pg.w) / 2, -(pg.p.ScaleHeight() - 45 * u) / 2);
    const QString title = SheetPage_Title(kind, floor, kConcFormTitleEnd, true);
    pg.banner(0, 45 * u + u / 10);
    const int n = pg.titleBox(title);
    // The title box is n + 1 wide in W, so the job name starts four W after it: for n = 20 the box
    // ends at 21 and the text begins at 25.
    pg.jobLine(pg.W * (n + 5));
    pg.text(140, pg.y0 + 45 * u + u / 10, SheetPage_Label(QStringLiteral("ｺﾝ･型枠-"), kind, floor, page));

    pg.pen(pg.medium);
    pg.font(pg.FS);
    pg.box(0, pg.y0, kFrameWidth, u);
    for (const Head& h : kHeads)
        pg.text(h.x, pg.rowY(0), QString::fromUtf16(h.text));
    pg.box(0, pg.y0 + u, kFrameWidth, 40 * u);
    drawGrid(pg);

    // With 95 rows this holds on page 3, whose range ends at 120, and not on page 2, which ends at
    // 80.
    const bool sheetTotals = SheetPage_HasSheetTotals(page, lastRow);
    pg.text(71, pg.rowY(41), QStringLiteral("このﾍﾟｰｼﾞ計"));
    pg.text(128, pg.rowY(41), QStringLiteral("このﾍﾟｰｼﾞ計"));
    if (sheetTotals) {
        pg.text(71, pg.rowY(42), QStringLiteral("  ｺﾝｸﾘｰﾄ計"));
        pg.text(128, pg.rowY(42), QStringLiteral("   型 枠 計"));
    }

    const int first = SheetPage_First(page);
    for (int r = 1; r <= kSheetPageRows; ++r)
        if (const SheetRow* row = SheetRows_At(rows, first + r - 1))
            printRow(pg, *row, pg.rowY(r));

    printTotals(pg, ConcForm_Sum(rows, first, SheetPage_Last(page)), pg.rowY(41));
    if (sheetTotals)
        printTotals(pg, ConcForm_Sum(rows, 1, lastRow), pg.rowY(42));
}

} // namespace

// Builds a new SheetPage on each call, so scale, font size and pens are set again for every
// document. The rethrow also stops the page loop of the packed printing.
void Sheet_ConcForm_Print(int16_t kind, int16_t floor, int16_t page, int16_t lastRow,
                          const vb::Array1<SheetRow>& rows)
{
    vbui::Surface& p = Canvas_Printer();
    SheetPage pg(p, kRowsPerShort);
    try {
        drawPage(pg, kind, floor, page, lastRow, rows);
    } catch (...) {
        p.KillDoc();   // no half page left open for the next document
        throw;
    }
    p.EndDoc();
}

void Sheet_ConcForm_PrintPacked(int16_t kind, int16_t floor, int16_t rowCount, const vb::Array1<SheetRow>& rows)
{
    const vb::Array1<SheetRow> packed = SheetRows_Pack(rows, rowCount, ConcFormRow_IsBlank);
    if (rowCount <= 0)
        return;
    // The packed count, not rowCount, becomes lastRow, so the sheet totals fall on the last page
    // printed: 100 rows packed to 70 give two pages, with the totals on page 2.
    const int kept = packed.UBound();
    const int pages = SheetPage_Count(kept);
    for (int p = 1; p <= pages; ++p)
        Sheet_ConcForm_Print(kind, floor, int16_t(p), int16_t(kept), packed);
}

} // namespace qrt95
