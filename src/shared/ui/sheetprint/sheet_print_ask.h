#pragma once
// The question asked before a concrete and formwork or sub-base sheet is printed:
// whether to print it without its blank rows.
#include <cstdint>

namespace qrt95 {

// Yes gives 1, No 0, Cancel (or closing the box) 2.
int16_t Ask_FillBlankRows();
inline void Ask_FillBlankRows(int16_t& answer) { answer = Ask_FillBlankRows(); }

} // namespace qrt95
