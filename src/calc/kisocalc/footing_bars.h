#pragma once
// The bar rows of one isolated footing, after its concrete, formwork and sub-base rows: base
// bars in both directions (each possibly a pair of mixed bars), diagonal base bars, haunch bars
// in both directions, the haunch end bars and the tie bars round the haunch.
#include "calc/kisocalc/footing_rows.h"

namespace calc {

// Bars named 縦 run across the footing's first edge (length Lv, the extent across it), bars
// named 横 along it (Lh). The footing has 3 to 32 edges.
void FootingBar_Rows(const FootingSection& s, const FootingTexts& t, KisoRows& rows);

// The length of a base bar: the base length L with the rise entered as "ﾍﾞｰｽ立上" (a multiple
// of d up to 99, millimetres above, a second value after "+" for the ends); `second` for the
// second bar of a mixed pair.
qrt95::SheetFormula FootingBaseBar_Length(const qrt95::SheetFormula& L, const QString& rise, bool second);

} // namespace calc
