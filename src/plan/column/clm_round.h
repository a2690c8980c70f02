#pragma once
// Round columns: a free four-edged part that stands for the circle inscribed in it, and the
// column made of such a part with the area and perimeter of that circle.
#include "plan/column/clm_model.h"

namespace plan {

// Centre of the box around the four edge start points and the smallest distance from it to
// the lines of the four edges, rounded to whole millimetres. False for fewer than four edges.
bool ClmRound_Circle(const std::vector<qrt95::LineArc>& edges, float& cx, float& cy, float& r);
bool ClmRound_Circle(const ColumnPartRec& part, float& cx, float& cy, float& r);

// The first free four-edged part with an edge within the pick tolerance of the click; 0 when none.
int ClmEn_PickPart(const ClmFloorData& floor, float x, float y);

// Turns the picked part round (its flag set to 1) and returns its number. A part whose
// inscribed circle rounds to no radius (flatter than 1 mm) is not changed; 0 is returned
// for it as for a click on no such part.
int ClmEn_Henko(ClmFloorData& floor, float x, float y);

// The round part p becomes a new column: its square as the outline, the circle's centre as
// the label point, area r²π in m2 and perimeter 2πr in m, each rounded to 0.01. Returns the
// new column's number.
int ClmRound_MakeColumn(ClmFloorData& floor, int p);

} // namespace plan
