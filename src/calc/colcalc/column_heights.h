#pragma once
// Levels at a column's foot and head and the column's height texts: what lies under the
// column on this floor (ground beam, footing, strip footing, mat, slab area) and over it
// on the floor above (slab area, beams). Each lookup marks what it found on the canvas.
// Values in metres.
#include "calc/colcalc/column_calc.h"

namespace calc {

// The first area (not a stair) whose outline holds the point; 0 when none.
int Area_AtPoint(const AreaSet& areas, float x, float y);
// Level (m) of area i at the point for the kinds that carry one; false for the others.
bool Area_LevelAt(const AreaSet& areas, int i, float x, float y, float& level);

void ColumnFootLevel_Find(ColumnCalc& c, float x, float y, float& a);
void ColumnTopLevel_Find(ColumnCalc& c, float x, float y, float& b);
void HeadBeamDepth_Find(ColumnCalc& c, float x, float y, float& depth, qrt95::SheetFormula& text);
void JointBeamDepth_Find(ColumnCalc& c, int column, float& depth, qrt95::SheetFormula& text);

// Height formula texts and values of c.h from its foot, top and head-beam values, the
// storey height of the floor and the column's name (a name with "H" sets the height).
void ColumnHeight_Texts(ColumnCalc& c);

// The ordinary column's levels and heights at its reference point, in the order of the
// calculation (the connected beams only when no beam covers the point).
void ColumnLevels_Find(ColumnCalc& c);

// Axis of a four-edged drawn part: between the midpoints of its two shorter opposite edges.
qrt95::LineArc PartAxis(const ColumnSet& set, int part);
// The wall-part variants at a point inside drawn part `part` of this floor.
void PartFootLevel_Find(ColumnCalc& c, int part, float x, float y, float& a);
void PartTopLevel_Find(ColumnCalc& c, int part, float x, float y, float& b, float& depth);

// Turns elements 1 .. count by one place unless the middle of the first lies on an outline
// edge of the column.
void PartOutline_Rotate(int16_t count, vb::Array1<float>& X1, vb::Array1<float>& Y1, vb::Array1<float>& R,
                        vb::Array1<float>& X2, vb::Array1<float>& Y2, const ColumnCalc& c);

} // namespace calc
