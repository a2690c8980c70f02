#pragma once
// The files a floor's column calculation writes: the two column sheets and the
// drawing-number file that places the type numbers on the printed column plan.
#include "calc/colcalc/column_calc.h"
#include "calc/family/calc_run.h"

namespace calc {

// "ClmZuNb" & NN & ".d8e" in the job folder.
QString ClmZuNb_Path(int floor);

// Writes the drawing-number file of the table (zunb_file.h): per type its columns' numbers and
// points. False when it cannot be written (the previous file stays).
bool ClmZuNb_Write(int floor, const qrt95::CalcRowGroups& groups);

// The floor's output from its table: "COLM_CT" and "COLM_CTG_LST" of the floor and its "ClmZuNb".
CalcFloorOutput ColumnFloor_Output(int floor, const qrt95::CalcRowGroups& groups);

} // namespace calc
