#pragma once
// The sub-base (blinding, gravel, insulation, moisture-proof sheet, sand bed) sheet on
// the printer: one page per call, a sheet of paper for each value set present on it,
// and the packed printing without blank rows.
#include "shared/model/sheets/sheet_file.h"

#include <cstdint>

namespace qrt95 {

// Prints page p of the sheet of element kind `kind` and floor index `floor`: the
// foundation sheet when a foundation value of the page's rows is greater than 0, then
// the slab-on-grade sheet likewise, each its own print document; nothing when neither
// set is present. Sheet totals over rows 1 .. lastRow on the page with 40·p ≥ lastRow.
void Sheet_Gravel_Print(int16_t kind, int16_t floor, int16_t page, int16_t lastRow, const vb::Array1<SheetRow>& rows);

// Prints rows 1 .. rowCount without their blank rows, page by page, each kept row with
// its position in the sheet as its number.
void Sheet_Gravel_PrintPacked(int16_t kind, int16_t floor, int16_t rowCount, const vb::Array1<SheetRow>& rows);

} // namespace qrt95
