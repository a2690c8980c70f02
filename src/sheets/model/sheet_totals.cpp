/*
 * Computes the figures shown under two editor pages, each time afresh from the open sheet and
 * without changing it. Both functions turn the page number into a block of rows for the page
 * totals, then find the last used row for the sheet totals.
 */
#include "sheets/model/sheet_totals.h"

#include "shared/model/sheets/sheet_scan_rows.h"

namespace qrt95 {

ConcTotalsView ConcTotals_Compute(const OpenSheet& sheet, int page)
{
    ConcTotalsView v;
    const int first = SheetPage_FirstRow(page);
    v.page = ConcForm_Sum(sheet.rows, first, first + kSheetRowsPerPage - 1);
    const int lastA = Sheet_LastRow2(sheet.rows);
    const int lastB = Sheet_LastRow(sheet.rows);
    v.sheet = ConcForm_Sum(sheet.rows, 1, lastA);
    // The product is the last row number of this page, so the sheet total appears once the page
    // reaches the last filled row. An empty sheet, with last row 0, shows it on any page.
    v.sheetShown = kSheetRowsPerPage * page >= lastA;
    v.rowCount = std::max(lastA, lastB);
    return v;
}

SubBaseTotalsView SubBaseTotals_Compute(const OpenSheet& sheet, int page)
{
    SubBaseTotalsView v;
    const int first = SheetPage_FirstRow(page);
    for (int i = first; i < first + kSheetRowsPerPage && i <= kSheetMaxRows; ++i)
        for (size_t k = 0; k < kSubBaseTotalFields.size(); ++k)
            v.page[k] += sheet.row(i).subBase(kSubBaseTotalFields[k]);
    // Searches upward for the lowest row with a nonzero summed value. A nonzero last ends the
    // outer loop; if nothing is found it stays 0 and the sheet totals remain zero.
    int last = 0;
    for (int i = kSheetMaxRows; i >= 1 && last == 0; --i)
        for (SheetField f : kSubBaseTotalFields)
            if (sheet.row(i).subBase(f) != 0) {
                last = i;
                break;
            }
    // items summed only with a thickness: 基断熱, 基礎砂, 土間捨, 土砂利, 土断熱, 土間砂
    auto needsThickness = [](const SubBaseLayer& l) {
        return l.thickness != SheetField::KisoSuteAtu && l.thickness != SheetField::KisoJariAtu;
    };
    for (int i = 1; i <= last; ++i) {
        const SheetRow& r = sheet.row(i);
        for (size_t k = 0; k < kSubBaseTotalFields.size(); ++k) {
            const SheetField f = kSubBaseTotalFields[k];
            // a layer's values count where its area does; a moisture-proof sheet is its own area
            const SubBaseLayer* layer = SubBaseLayer_Of(f);
            // Unlike the page totals, the sheet totals skip a value whose layer has no area: a
            // volume of 2 beside an area of 0 adds nothing here.
            if (r.subBase(layer ? layer->area : f) == 0)
                continue;
            if (layer && needsThickness(*layer) && r.subBase(layer->thickness) == 0)
                continue;
            v.sheet[k] += r.subBase(f);
        }
    }
    return v;
}

} // namespace qrt95
