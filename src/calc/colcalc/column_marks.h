#pragma once
// The column-list entries of a column: its own mark on this floor and the marks of the
// columns standing at the same place on the floors above and below.
#include "calc/colcalc/column_calc.h"

namespace calc {

// Message of a column name that has no list mark on its floor.
QString ColumnNameError_Title();
QString ColumnNameError_Text(const QString& name);

// Sets c.mark for the current column. Throws ColumnNameError when this floor's list has
// no mark of the column's name.
void ClmMark_Lookup(ColumnCalc& c);

} // namespace calc
