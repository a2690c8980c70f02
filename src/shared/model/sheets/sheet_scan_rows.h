#pragma once
// The last used row of a sheet held in memory: of the whole row and of each of its
// three parts (concrete and formwork, rebar, sub-base). Every scan looks at rows 1 to
// 5000 (rows beyond the array count as blank) and gives the highest row at which one
// of its tests holds, 0 when none does.
#include "shared/model/sheets/sheet_file.h"

#include <cstdint>

namespace qrt95 {

// Fields 1, 2, 6, 12, 14, 17, 22 not empty, or a sub-base thickness or moisture-proof
// area (27, 30, 33, 36, 37, 40, 43, 46, 49, 50) greater than 0.
int16_t Sheet_LastRow(const vb::Array1<SheetRow>& rows);
// Fields 1, 2, 6 not empty, or 5, 9, 10 not 0 (field 11 does not decide).
int16_t Sheet_LastRow2(const vb::Array1<SheetRow>& rows);
// Fields 14, 17 not empty, or 15, 16, 18, 20, 21 not 0 (a name or diameter alone does not decide).
int16_t Sheet_LastRow3(const vb::Array1<SheetRow>& rows);
// Fields 22, 23 not empty, or 24, 26 or any of 27 to 52 not 0.
int16_t Sheet_LastRow4(const vb::Array1<SheetRow>& rows);

inline void Sheet_LastRow(int16_t& last, const vb::Array1<SheetRow>& rows) { last = Sheet_LastRow(rows); }
inline void Sheet_LastRow2(int16_t& last, const vb::Array1<SheetRow>& rows) { last = Sheet_LastRow2(rows); }
inline void Sheet_LastRow3(int16_t& last, const vb::Array1<SheetRow>& rows) { last = Sheet_LastRow3(rows); }
inline void Sheet_LastRow4(int16_t& last, const vb::Array1<SheetRow>& rows) { last = Sheet_LastRow4(rows); }

// The row at index i, or nullptr when i lies outside rows 1 to 5000 or outside the array.
const SheetRow* SheetRows_At(const vb::Array1<SheetRow>& rows, int i);

} // namespace qrt95
