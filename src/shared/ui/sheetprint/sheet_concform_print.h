#pragma once
// The concrete and formwork calculation sheet on the printer: one page per call, each
// its own print document, and the packed printing without blank rows.
#include "shared/model/sheets/sheet_file.h"

#include <cstdint>

namespace qrt95 {

// Prints page p (rows 40·(p − 1) + 1 to 40·p) of the sheet of element kind `kind` and
// floor index `floor` with its page totals and, when 40·p ≥ lastRow, the totals of
// rows 1 to lastRow. The 行№ column shows each row's RowNo. Rows beyond the array
// print blank.
void Sheet_ConcForm_Print(int16_t kind, int16_t floor, int16_t page, int16_t lastRow,
                          const vb::Array1<SheetRow>& rows);

// Prints rows 1 .. rowCount without their blank rows, page by page, each kept row with
// its position in the sheet as its number; nothing for a row count of 0 or less.
void Sheet_ConcForm_PrintPacked(int16_t kind, int16_t floor, int16_t rowCount, const vb::Array1<SheetRow>& rows);

} // namespace qrt95
