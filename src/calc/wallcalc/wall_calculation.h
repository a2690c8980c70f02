#pragma once
// The wall calculation of a job as a calculation of the family: floor indexes 1 to KaiSu + 1,
// each read into a WallFloor with its lists, its walls calculated into "WALL" and "WallZuNb",
// its joint deductions into "BEAM_M_WAL" and "COLM_M_WAL", and the beam and column working
// copies of the floor index rebuilt with every deduction of the chain.
#include "calc/family/calc_run.h"
#include "calc/wallcalc/wall_calc.h"
#include "calc/wallcalc/wall_floor.h"

#include <QString>

namespace calc {

// The headings of the window while a floor is read and while it is calculated, its prompt, and
// the prompt of wall i of n.
QString WallCalc_ReadingSuffix();
QString WallCalc_RunningSuffix();
QString WallCalc_Busy();
QString WallCalc_WallPrompt(int i, int n);

// The floor's calculation from its records: Wall_Calc and the floor's files.
CalcFloorResult WallFloor_Calc(const WallFloor& floor, const WallLists& lists, const qrt95::JobSettings& settings,
                               qrt95::CalcMarks& marks = qrt95::noCalcMarks(), const CalcProgress* progress = nullptr);

// The calculation for the open job with the loaded settings; its figures drawn on the marks.
Calculation WallCalculation(qrt95::CalcMarks* marks = nullptr);

// Runs it as the window does, without a window (tests, benchmarks).
CalcRunResult WallCalc_Run(const CalcProgress& progress = {}, float drawingScale = 150);

} // namespace calc
