#pragma once
// The page and sheet totals under the editor's concrete and formwork page and its
// sub-base page, and the sheet's row count that the concrete totals keep.
#include "sheets/model/open_sheet.h"
#include "shared/model/sheets/sheet_print_pages.h"

#include <array>

namespace qrt95 {

struct ConcTotalsView {
    ConcFormTotals page;    // rows of the page
    ConcFormTotals sheet;   // rows 1 .. the last concrete and formwork row
    bool sheetShown = false;   // the page holds the last row or lies after it
    int rowCount = 0;          // the larger of the two last rows (EditRowCount)
};
ConcTotalsView ConcTotals_Compute(const OpenSheet& sheet, int page);

// The 18 summed sub-base values (area and volume of the eight thickness items, the two
// damp-proofing areas) in page-total grid order: their fields.
constexpr std::array<SheetField, 18> kSubBaseTotalFields = {
    SheetField::KisoSuteM2,    SheetField::KisoSuteM3,    SheetField::KisoJariM2,    SheetField::KisoJariM3,
    SheetField::KisoDannetuM2, SheetField::KisoDannetuM3, SheetField::KisoBousituM2, SheetField::KisoSunaM2,
    SheetField::KisoSunaM3,    SheetField::DomaSuteM2,    SheetField::DomaSuteM3,    SheetField::DomaJariM2,
    SheetField::DomaJariM3,    SheetField::DomaDannetuM2, SheetField::DomaDannetuM3, SheetField::DomaBousituM2,
    SheetField::DomaSunaM2,    SheetField::DomaSunaM3};
// The page-total grid column of each of them (1 .. 26).
constexpr std::array<int, 18> kSubBaseTotalColumns = {1, 3, 4, 6, 7, 9, 10, 11, 13, 14, 16, 17, 19, 20, 22, 23, 24, 26};

struct SubBaseTotalsView {
    std::array<float, 18> page{};
    std::array<float, 18> sheet{};
};
SubBaseTotalsView SubBaseTotals_Compute(const OpenSheet& sheet, int page);

} // namespace qrt95
