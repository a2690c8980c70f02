#pragma once
// A wall column of the floor being calculated: the levels of its corner groups and its
// main bars, then part by part its concrete, formwork, sub-bar and hoop rows.
#include "calc/colcalc/column_calc.h"

namespace calc {

// Runs after the column's list marks are found.
void WallColumn_Calc(ColumnCalc& c);

} // namespace calc
