#pragma once
// The files a floor's beam calculation writes: the beam sheets with the deductions of beam
// ends on other beams, "BeamZuNb", the column-beam deductions "COLM_M_BEM" and the column
// working copy of the level rebuilt from its automatic sheet with those deductions.
#include "calc/beamcalc/beam_floor.h"
#include "calc/family/calc_run.h"

#include <optional>

namespace calc {

// The level a floor index writes to: floor index 1 is level 00.
inline int16_t BeamCalc_KaiNo(int16_t floor) { return int16_t(floor - 1); }

struct BeamFloorOutput {
    CalcFloorOutput output;
    std::optional<CalcFailure> failure;   // the automatic column sheet could not be read whole
};

// The floor's output. A missing automatic column sheet leaves the column working copy as it is.
BeamFloorOutput BeamFloor_Output(int16_t floor, const BeamFloorResult& r);

} // namespace calc
