#pragma once
// The beam calculation of a whole job as a calculation of the family: floor indexes 1 to
// KaiSu + 1, each read, calculated and given as its beam sheets, "BeamZuNb", "COLM_M_BEM"
// and the column working copy of its level.
#include "calc/beamcalc/beam_calc_input.h"
#include "calc/beamcalc/beam_floor.h"
#include "calc/family/calc_run.h"

namespace calc {

// The floor's output from its input, or why the floor cannot be calculated (`kept` as
// BeamFloor_Calc takes it).
CalcFloorResult BeamFloor_Result(const BeamCalcInput& in, const qrt95::JobSettings& s,
                                 qrt95::CalcMarks& marks = qrt95::noCalcMarks(), BeamRunKept* kept = nullptr);

// The beams are drawn on `marks` when given.
Calculation BeamCalculation(qrt95::CalcMarks* marks = nullptr);

// Runs BeamCalculation through the family's run (tests and the benchmark).
CalcRunResult BeamCalc_Run(const CalcProgress& progress = {}, float drawingScale = 0);

} // namespace calc
