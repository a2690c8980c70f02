#pragma once
// Diamond hoop rows of an ordinary column: ties across the section, counted by direction,
// ×-shaped or ＋-shaped, spaced over the whole bar height.
#include "calc/colcalc/colcalc_bars.h"

namespace calc {

// The section of a column at right angles to (depth) and along (width) its first
// outline edge, in m rounded to 0.01, with their texts. An outline of fewer than 3 or more
// than 32 edges is not measured: 0 x 0 with empty texts.
struct ClmSection {
    float depth = 0;
    float width = 0;
    qrt95::SheetFormula depthText;
    qrt95::SheetFormula widthText;
    bool measured = false;
};

struct ClmDiaHoopInput {
    QString kind;               // "0"/"" none, "*", "+", or vertical & "diaVH" & horizontal
    QString dia;
    QString pitch;              // mm
    qrt95::SheetFormula barHeightFormula;
};

// Appends at most one diamond hoop row.
void ClmDiaHoop_Rows(const ClmDiaHoopInput& in, const ClmSection& section, ClmBarRowList& rows);

} // namespace calc
