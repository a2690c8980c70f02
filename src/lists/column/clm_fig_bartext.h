#pragma once
// The bar texts of an ordinary column: eight lines on its index card, the cell labels of the
// detail sheet (each the entered value or the name of the missing item), and the printed lines.
#include "lists/column/clm_sheet_env.h"

namespace clm {

// x right-aligned in two (three) places; a longer x keeps its last two (three) characters.
QString R2(const QString& x);
QString R3(const QString& x);

// The eight card lines of bands 2..9 (index 0 = band 2).
QStringList cardBarLines(const ClmFig& m);
// The printed lines of bands 2..9; an empty text for a band that prints nothing.
QStringList printedBarLines(const ClmFig& m);

// With the detail sheet shown: its cell labels (and the kept values, and the record's
// diameters under a count of "0"); else the card lines.
void ClmBarText_Draw(ClmFig& m, ClmSheetEnv& env);
void ClmBarText_Print(ClmFig& m, ClmSheetEnv& env);

// Card column and row of a mark on the page shown.
void cardCell(int mark, int pageNo, int& c, int& r);

} // namespace clm
