#pragma once
// The bar and hoop rows of an ordinary column of the floor being calculated: its list
// marks' bar fields, heights and section turned into the row builders' inputs, and
// their rows added to the column's rows.
#include "calc/colcalc/colcalc_bars.h"
#include "calc/colcalc/column_calc.h"

namespace calc {

// Adds a builder's bar rows as the column's next bar rows.
void ColumnRows_AddBars(ColumnCalc& c, const ClmBarRowList& rows);

// Main, base, head and sub bars, then the hoops and diamond hoops (list marks found).
void ClmOrdinaryBar_Rows(ColumnCalc& c);

} // namespace calc
