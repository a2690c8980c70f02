/*
 * Prints a page of the sub-base table up to twice, once with the footing values and once with the
 * slab values of the same rows. Sheet_Gravel_Print finds which sets occur before it asks for the
 * printer, prepares one SheetPage for both, and has drawSet fill each as a separate document.
 * Value columns come from one table of offsets, which SubBaseSet_Field turns into a field of the
 * chosen set. Name, formula, unit area and count are the same on both sheets.
 */
#include "shared/ui/sheetprint/sheet_gravel_print.h"

#include "platform/core/vb_runtime.h"
#include "platform/ui/surface.h"
#include "shared/model/sheets/sheet_print_pages.h"
#include "shared/model/sheets/sheet_scan_rows.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/sheetprint/sheet_page_frame.h"

namespace qrt95 {

namespace {

constexpr double kRowsPerShort = 45;
constexpr double kFrameWidth = 178;
// Eight characters when full, such as 99999.99, which is the width passed to figure with it.
const QString kArea = QStringLiteral("####0.00");
const QString kThick = QStringLiteral("0#.000");

// A value column of a set: its offset from the set's first field, head (after the set
// word; "t" without it), head x and value x in w.
struct ValueCol {
    // Picks the field together with the set, and is also the key by which valueX finds a total's
    // column.
    int offset;
    const char16_t* head;
    double headX;
    double x;
    // Marks the narrow t columns, which print smaller and show a dash in place of a total.
    bool thickness;
};
// Thirteen columns, four of them thicknesses, leave nine with sums, as many as the array
// printTotals takes. The x positions must agree with the rules listed in drawFrame.
constexpr ValueCol kValueCols[] = {
    {kBlindArea, u"捨ｺﾝm2", 81.5, 82, false},    {kBlindT, u"t", 91.5, 90, true},
    {kBlindVol, u"捨ｺﾝm3", 94.5, 95, false},     {kGravelArea, u"砂利m2", 103.5, 104, false},
    {kGravelT, u"t", 113.5, 112, true},          {kGravelVol, u"砂利m3", 116.5, 117, false},
    {kInsulArea, u"断熱m2", 125.5, 126, false},  {kInsulT, u"t", 135.5, 134, true},
    {kInsulVol, u"断熱m3", 138.5, 139, false},   {kDampArea, u"防湿m2", 147.5, 148, false},
    {kSandArea, u"砂敷m2", 156.5, 157, false},   {kSandT, u"t", 166.5, 165, true},
    {kSandVol, u"砂敷m3", 169.5, 170, false},
};

// An offset missing from the table gives 0, the frame's left edge, so each entry of kSubBaseSummed
// needs a column above.
double valueX(int offset)
{
    for (const ValueCol& c : kValueCols)
        if (c.offset == offset)
            return c.x;
    return 0;
}

void drawFrame(SheetPage& pg, SubBaseSet set, bool sheetTotals)
{
    const double u = pg.u, y0 = pg.y0;
    const QString word = SubBaseSet_Word(set);
    pg.pen(pg.medium);
    // Only the heads use this size; FS comes back below, and the rows and totals that follow count
    // on it.
    pg.font(pg.FS - 2);
    pg.box(0, y0, kFrameWidth, u);
    const double headY = y0 + u / 3;
    pg.text(0.5, headY, QStringLiteral("行№"));
    pg.text(13.5, headY, QStringLiteral("名    称     記    号"));
    pg.text(38.5, headY, word + QStringLiteral("捨コン・砂利 面 積 計 算 式"));
    pg.text(68, headY, QStringLiteral("単面積"));
    pg.text(77.5, headY, QStringLiteral("ｹ所"));
    for (const ValueCol& c : kValueCols)
        pg.text(c.headX, headY, (c.thickness ? QString() : word) + QString::fromUtf16(c.head));

    pg.font(pg.FS);
    pg.pen(1);
    // Covers the head and 40 rows. The total rows repeat the list from 81 on, leaving 66 to 81
    // open for their label.
    for (double x : {6, 36, 66, 76, 81, 90, 94, 103, 112, 116, 125, 134, 138, 147, 156, 165, 169})
        pg.vline(x, y0, 41 * u);
    pg.pen(pg.medium);
    pg.box(0, y0 + u, kFrameWidth, 40 * u);
    pg.box(66, y0 + 41 * u, 112, 2 * u);
    pg.pen(1);
    pg.hline(66, kFrameWidth, y0 + 42 * u);
    for (double x : {81, 90, 94, 103, 112, 116, 125, 134, 138, 147, 156, 165, 169})
        pg.vline(x, y0 + 41 * u, 2 * u);

    pg.text(67, pg.rowY(41), word + QStringLiteral("捨砂利㌻計"));
    if (sheetTotals)
        pg.text(67, pg.rowY(42), word + QStringLiteral("捨砂利  計"));
    // Thicknesses are not added up, so their columns get a dash in both rows, even when the sheet
    // total row has no label.
    for (int r : {41, 42})
        for (double x : {91.5, 113.5, 135.5, 166.5})
            pg.text(x, pg.rowY(r), QStringLiteral("-"));
}

void printRow(SheetPage& pg, const SheetRow& row, SubBaseSet set, double y)
{
    if (row.RowNo > 0)
        pg.text(0.5, y, Str_RightIn(QString::number(row.RowNo), 4));
    if (!row.StGr_MeiSyo.isEmpty())
        pg.text(7, y, row.StGr_MeiSyo);
    if (!row.StGr_Siki.isEmpty())
        pg.text(37, y, row.StGr_Siki);
    if (row.StGr_Menseki != 0)
        pg.figure(68, y, vb::Format(row.StGr_Menseki, kArea), 8);
    if (row.StGr_Kasyo != 0)
        pg.figure(77, y, vb::Format(double(row.StGr_Kasyo), QStringLiteral("###")), 3);
    for (const ValueCol& c : kValueCols) {
        const float v = row.subBase(SubBaseSet_Field(set, c.offset));
        if (v == 0)
            continue;
        if (c.thickness) {
            // A t column is 4 w wide, for example 90 to 94, while five full-size digits need 5 w.
            // figure measures in the current font, so FS must return before the next area or
            // volume.
            pg.font(pg.FS - 2);
            pg.figure(c.x, y + pg.u / 5, vb::Format(v, kThick), 5);
            pg.font(pg.FS);
        } else {
            pg.figure(c.x, y, vb::Format(v, kArea), 8);
        }
    }
}

// sums[c] belongs to field kSubBaseSummed[c], so the summing code and that list must keep the same
// order.
void printTotals(SheetPage& pg, const std::array<float, 9>& sums, double y)
{
    for (size_t c = 0; c < kSubBaseSummed.size(); ++c)
        if (sums[c] != 0)
            pg.figure(valueX(kSubBaseSummed[c]), y, vb::Format(sums[c], kArea), 8);
}

// Runs once per set on the same SheetPage. titleBox sets y0, which the label, frame and rows use,
// so it has to come before them.
void drawSet(SheetPage& pg, SubBaseSet set, int16_t kind, int16_t floor, int16_t page, int16_t lastRow,
             const vb::Array1<SheetRow>& rows)
{
    const double u = pg.u;
    const QString ending = set == SubBaseSet::Footing ? kGravelFootingTitleEnd : kGravelSlabTitleEnd;
    const QString title = SheetPage_Title(kind, floor, ending, false);
    pg.banner(0, 45 * u + u / 10);
    const int n = pg.titleBox(title);
    pg.jobLine((n + 5) * pg.W);
    pg.font(pg.FS);
    pg.text(115, pg.y0 + 45 * u + u / 10, SheetPage_Label(QStringLiteral("捨砂利-"), kind, floor, page));

    // Depends on the page and row count, not on the set, so both sheets of a page agree on it.
    const bool sheetTotals = SheetPage_HasSheetTotals(page, lastRow);
    drawFrame(pg, set, sheetTotals);
    const int first = SheetPage_First(page);
    for (int r = 1; r <= kSheetPageRows; ++r)
        if (const SheetRow* row = SheetRows_At(rows, first + r - 1))
            printRow(pg, *row, set, pg.rowY(r));
    printTotals(pg, SubBase_Sum(rows, first, SheetPage_Last(page), set), pg.rowY(41));
    if (sheetTotals)
        printTotals(pg, SubBase_Sum(rows, 1, lastRow, set), pg.rowY(42));
}

} // namespace

void Sheet_Gravel_Print(int16_t kind, int16_t floor, int16_t page, int16_t lastRow, const vb::Array1<SheetRow>& rows)
{
    // The loop below indexes this array by int(set), so the order must follow the enum values,
    // footing at 0 and slab at 1. A page with slab values alone yields one document.
    const bool sets[2] = {SubBaseSet_Present(rows, page, SubBaseSet::Footing),
                          SubBaseSet_Present(rows, page, SubBaseSet::Slab)};
    if (!sets[0] && !sets[1])
        return;
    vbui::Surface& p = Canvas_Printer();
    SheetPage pg(p, kRowsPerShort);
    // x = 0 lies ten digit widths in from the left. As u is 85% of the short side divided by 45,
    // the 45 rows take 85% of it and the top margin is 7.5%.
    pg.place(-10 * pg.w, -(pg.st.pageShort - 45 * pg.u) / 2);
    for (SubBaseSet set : {SubBaseSet::Footing, SubBaseSet::Slab}) {
        if (!sets[int(set)])
            continue;
        // The try covers one set at a time: if the slab sheet fails, the footing sheet before it
        // has already been ended as its own document.
        try {
            drawSet(pg, set, kind, floor, page, lastRow, rows);
        } catch (...) {
            p.KillDoc();   // no half page left open for the next document
            throw;
        }
        p.EndDoc();
    }
}

void Sheet_Gravel_PrintPacked(int16_t kind, int16_t floor, int16_t rowCount, const vb::Array1<SheetRow>& rows)
{
    const vb::Array1<SheetRow> packed = SheetRows_Pack(rows, rowCount, GravelRow_IsBlank);
    // The packed count serves as lastRow: 95 kept rows give three pages, with the sheet totals due
    // on the third.
    const int kept = packed.UBound();
    const int pages = SheetPage_Count(kept);
    for (int p = 1; p <= pages; ++p)
        Sheet_Gravel_Print(kind, floor, int16_t(p), int16_t(kept), packed);
}

} // namespace qrt95
