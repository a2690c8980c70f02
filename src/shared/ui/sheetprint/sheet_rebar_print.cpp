/*
 * Draws one page of the rebar sheet and ends it as a print document of its own. Sheet_Rebar_Print
 * finds the last used row, sets up a SheetPage and hands it to drawPage, which draws title, frame
 * and head, sends the stored rows through printRow and finishes with the totals. They share the
 * SheetPage, whose u, w and y0 turn column units and row numbers into printer positions, so the
 * title box, which measures y0, has to come before anything placed by row.
 */
#include "shared/ui/sheetprint/sheet_rebar_print.h"

#include "platform/core/vb_runtime.h"
#include "platform/ui/surface.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/sheets/sheet_print_pages.h"
#include "shared/model/rebar/sheet_print_rebar.h"
#include "shared/model/sheets/sheet_scan_rows.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/sheetprint/rebar_totals_print.h"
#include "shared/ui/sheetprint/sheet_page_frame.h"

namespace qrt95 {

namespace {

// The row height is short side × 0.85 ÷ 46: a short side of 210 mm gives about 3.88 mm.
constexpr double kRowsPerShort = 46;
constexpr double kBandWidth = 170;
constexpr double kFrameWidth = 174.5;

struct Head {
    double x;
    const char16_t* text;
};
constexpr Head kHeads[] = {
    {0.5, u"行№"},      {7.5, u"名 称･ 記 号･ 寸 法･(図№)"}, {37, u"径"},     {47.5, u"鉄 筋 長 計 算 式 "},
    {73.5, u"単位長"},  {81.5, u"継手"},  {90.5, u" 鉄 筋 本数 計 算 式 "},  {118.5, u"本数"},
    {124.5, u"ｹ所"},    {130.5, u"鉄筋長"}, {140.5, u"継 手"}, {148, u"機定着"}, {156, u"ｽﾊﾟｲﾗﾙ長"},
    {166, u"ｳﾙボン長"},
};

// Texts start at the left of their cell; numbers are right-aligned in a field as long as their
// pattern: 1234.5 under #####0.00 becomes 1234.50, seven characters in a field of nine. An empty
// or zero value leaves its cell blank.
void printRow(SheetPage& pg, const SheetRow& r, vb::Currency mech, double y, QString& mark)
{
    if (!r.T_MeiSyo.isEmpty())
        pg.text(5.5, y, r.T_MeiSyo);
    if (r.T_Kei > 0)
        pg.text(36.5, y, QStringLiteral("D") + QString::number(r.T_Kei));
    if (!r.T_NagaSiki.isEmpty())
        pg.text(40.5, y, r.T_NagaSiki);
    if (r.T_TaniNaga.raw() != 0)
        pg.figure(71.5, y, vb::Format(r.T_TaniNaga, QStringLiteral("#####0.00")), 9);
    if (r.T_TugiteSu != 0)
        pg.figure(81.5, y, vb::Format(r.T_TugiteSu, QStringLiteral("##0.0")), 5);
    if (!r.T_HonSiki.isEmpty())
        pg.text(87.5, y, r.T_HonSiki);
    if (r.T_HonSu.raw() != 0)
        pg.figure(118.5, y, vb::Format(r.T_HonSu, QStringLiteral("#####")), 5);
    if (r.T_Kasyo != 0)
        pg.figure(124.5, y, vb::Format(double(r.T_Kasyo), QStringLiteral("###")), 3);
    // One stored length goes to one of three columns, picked by the row's name. The Spiral and
    // Urubon fields start left of their rules (154 against 155, 164 against 164.5), so figure is
    // given the rule as its limit.
    if (r.T_ZenNaga.raw() != 0) {
        switch (RebarRow_Class(r.T_MeiSyo)) {
        case RebarRowClass::Normal:
            pg.figure(129.5, y, vb::Format(r.T_ZenNaga, QStringLiteral("#####0.00")), 9);
            break;
        case RebarRowClass::Spiral:
            pg.figure(154, y, vb::Format(r.T_ZenNaga, QStringLiteral("######0.00")), 10, 155);
            break;
        case RebarRowClass::Urubon:
            pg.figure(164, y, vb::Format(r.T_ZenNaga, QStringLiteral("######0.00")), 10, 164.5);
            break;
        }
    }
    if (r.T_TugiteKasyo.raw() != 0)
        pg.figure(139.5, y, vb::Format(r.T_TugiteKasyo, QStringLiteral("####0.0")), 7);
    if (mech.raw() != 0)
        pg.figure(149, y, vb::Format(mech, QStringLiteral("#####")), 5);
    if (r.T_ZenNaga.raw() != 0 || r.T_TugiteKasyo.raw() != 0) {
        // mark belongs to the caller and lives on from row to row of a page, so a value that
        // RebarDia_Mark leaves as it is would be printed again here.
        RebarDia_Mark(r.T_Kei, mark);
        pg.text(175, y, mark);
    }
}

void drawPage(SheetPage& pg, int16_t kind, int16_t floor, int16_t page, int last, const vb::Array1<SheetRow>& rows,
              const vb::Array1<vb::Currency>& mech)
{
    const double u = pg.u;
    // Left and top become minus half the spare room, which moves the origin inwards and centres a
    // block of 170 w by 47 u.
    pg.place(-(pg.p.ScaleWidth() - kBandWidth * pg.w) / 2, -(pg.p.ScaleHeight() - 47 * u) / 2);
    const QString K = BuiKind_Name(kind);
    const QString L1 = RebarLapLen_Select(K, floor);

    const int n = pg.titleBox(SheetPage_Title(kind, floor, kRebarTitleEnd, true));
    pg.jobLine(pg.W * (n + 2));
    const QString label = SheetPage_Label(QStringLiteral("鉄筋-"), kind, floor, page);
    const double labelY = pg.y0 + 48 * u + u / 5;
    // The size must be FS before TextWidth measures the label, which is placed to end at column
    // 167.
    pg.font(pg.FS);
    pg.text(167 - pg.p.TextWidth(label) / pg.w, labelY, label);
    pg.banner(0, labelY);
    pg.font(pg.FS);

    pg.pen(pg.medium);
    pg.box(0, pg.y0, kFrameWidth, u);
    pg.box(0, pg.y0 + u, kFrameWidth, 40 * u);
    pg.pen(1);
    for (double x : {5.0, 36.0, 40.0, 71.0, 81.0, 87.0, 118.0, 124.0, 128.0, 139.0, 147.0, 155.0, 164.5})
        pg.vline(x, pg.y0, 41 * u);
    pg.font(pg.FS);
    for (const Head& h : kHeads)
        pg.text(h.x, pg.rowY(0), QString::fromUtf16(h.text));

    const int first = SheetPage_First(page);
    for (int k = 1; k <= kSheetPageRows; ++k)
        pg.text(0.5, pg.rowY(k), Str_RightIn(QString::number(first + k - 1), 4));

    const bool sheetTotals = SheetPage_HasSheetTotals(page, last);
    RebarTotals_DrawBlocks(pg, sheetTotals);

    pg.font(pg.FS);
    QString mark;
    for (int k = 1; k <= kSheetPageRows; ++k) {
        const int r = first + k - 1;
        if (const SheetRow* row = SheetRows_At(rows, r))
            printRow(pg, *row, mech.inRange(r) ? mech(r) : vb::Currency(), pg.rowY(k), mark);
    }

    // The page block sums this page's rows only, the sheet block rows 1 to last.
    RebarTotals_PrintPage(pg, RebarTotals_Sum(rows, mech, first, SheetPage_Last(page)), K, L1);
    if (sheetTotals)
        RebarTotals_PrintSheet(pg, RebarTotals_Sum(rows, mech, 1, last), K, L1);
}

} // namespace

void Sheet_Rebar_Print(int16_t kind, int16_t floor, int16_t page, const vb::Array1<SheetRow>& rows,
                       const vb::Array1<vb::Currency>& mech)
{
    const int last = Sheet_LastRow3(rows);
    if (last == 0)
        return;
    vbui::Surface& p = Canvas_Printer();
    SheetPage pg(p, kRowsPerShort);
    try {
        drawPage(pg, kind, floor, page, last, rows, mech);
    } catch (...) {
        p.KillDoc();   // no half page left open for the next document
        throw;
    }
    p.EndDoc();
}

} // namespace qrt95
