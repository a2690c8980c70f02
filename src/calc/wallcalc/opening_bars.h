#pragma once
// The bar rows of an opening element: its reinforcement bars by shape type with one row for all
// its diagonal bars, and the wall's own bars that the opening cuts, taken off over its width and
// its equivalent height.
#include "calc/wallcalc/wall_openings.h"

namespace calc {

// The opening's reinforcement rows from its openings-list entry: the straight rows of its shape
// type, each with its joint count, then one diagonal row.
void OpeningBar_Rows(OpeningWork& o, const qrt95::SheetDimension& floorL1);
// The bars the opening's diagonal row sums: the counts its shape type (1 to 3; any other number
// as none of them) uses, each a count of the list or 0.
double OpeningDiagonal_Count(const qrt95::DoorMark& m, int typeNo);

// The height over which the opening cuts the wall's horizontal bars: the height, or for a
// notched opening the height of the rectangle of its full width and the same area; "" for an
// unknown shape type.
qrt95::SheetFormula OpeningHeight_Text(const QString& type, const OpeningSizes& s);

// The wall's vertical and horizontal bars the opening cuts, from its wall's wall-list entry.
void OpeningDeduct_Rows(OpeningWork& o);

} // namespace calc
