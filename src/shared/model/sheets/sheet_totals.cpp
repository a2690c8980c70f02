/*
 * Computes the totals shown with one page of a sheet: the sums of that page and of the whole
 * sheet. Page sums run over the page's fixed block of rows, while sheet sums stop at the last used
 * row, which is searched first. For the sub-base the two differ in rule as well: the page adds the
 * values as they stand, the sheet skips items without an area or a required thickness.
 */
#include "shared/model/sheets/sheet_totals.h"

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
    v.sheetShown = kSheetRowsPerPage * page >= lastA;
    // The two scans see different columns: a row with only a concrete volume counts for lastA, one
    // with only rebar for lastB, so the larger is taken.
    v.rowCount = std::max(lastA, lastB);
    return v;
}

SubBaseTotalsView SubBaseTotals_Compute(const OpenSheet& sheet, int page)
{
    SubBaseTotalsView v;
    const int first = SheetPage_FirstRow(page);
    for (int i = first; i < first + kSheetRowsPerPage && i <= kSheetMaxRows; ++i)
        for (size_t k = 0; k < kSubBaseTotalFields.size(); ++k)
            v.page[k] += sheet.row(i).F(kSubBaseTotalFields[k]);
    int last = 0;
    // The inner `break` leaves only the field loop; the test `last == 0` is what ends the row
    // loop.
    for (int i = kSheetMaxRows; i >= 1 && last == 0; --i)
        for (int f : kSubBaseTotalFields)
            if (sheet.row(i).F(f) != 0) {
                last = i;
                break;
            }
    // items summed only with a thickness: 基断熱, 基礎砂, 土間捨, 土砂利, 土断熱, 土間砂
    auto needsThickness = [](int areaField) {
        return areaField == 34 || areaField == 38 || areaField == 41 || areaField == 44 || areaField == 47 ||
               areaField == 51;
    };
    for (int i = 1; i <= last; ++i) {
        const SheetRow& r = sheet.row(i);
        for (size_t k = 0; k < kSubBaseTotalFields.size(); ++k) {
            const int f = kSubBaseTotalFields[k];
            // Parallel to `kSubBaseTotalFields` by index k: the field that must be non-zero for
            // total k to count. Both lists have to be changed together.
            static constexpr int kAreaOf[18] = {28, 28, 31, 31, 34, 34, 36, 38, 38, 41, 41, 44, 44, 47, 47, 49, 51, 51};
            const bool isDamp = f == 36 || f == 49;
            const int areaField = kAreaOf[k];
            if (r.F(areaField) == 0)
                continue;
            // The thickness sits one field before its area: area 34 counts only when field 33 is
            // not 0. Areas 28 and 31 need no thickness.
            if (!isDamp && needsThickness(areaField) && r.F(areaField - 1) == 0)
                continue;
            v.sheet[k] += r.F(f);
        }
    }
    return v;
}

} // namespace qrt95
