#pragma once
// The concrete and formwork rows of an ordinary column: section area and perimeter times
// the concrete height, as formula texts.
#include "calc/colcalc/colcalc_diamond.h"
#include "calc/colcalc/column_calc.h"

namespace calc {

// Area and perimeter texts of the current column's section: a formula of at most 12 byte
// columns, else "面積= " / "周長= " with the value. A round column's perimeter ends its
// formwork formula in "B" (curved formwork).
void ClmSection_Texts(ColumnCalc& c, qrt95::SheetFormula& areaText, qrt95::SheetFormula& perimeterText);

// The column's outline with every edge taken straight.
QVector<qrt95::LineArc> ColumnOutline_Straight(const qrt95::ColumnRec& col);

// The section extents of the current column's straight outline (ClmSection_Of), kept in the
// run's memo by the outline as the section texts are.
ClmSection ClmSection_Extents(ColumnCalc& c);

// Adds the concrete row and the formwork row of the current column and sets c.title.
void ClmConcForm_Rows(ColumnCalc& c);

} // namespace calc
