#pragma once
// The concrete and formwork rows of an ordinary column: section area and perimeter times
// the concrete height, as formula texts.
#include "calc/colcalc/column_calc.h"

namespace calc {

// Area and perimeter texts of the current column's section: a formula of at most 12 byte
// columns, else "面積= " / "周長= " with the value. A round column's perimeter ends its
// formwork formula in "B" (curved formwork).
void ClmSection_Texts(ColumnCalc& c, QString& areaText, QString& perimeterText);

// Adds the concrete row and the formwork row of the current column and sets c.title.
void ClmConcForm_Rows(ColumnCalc& c);

} // namespace calc
