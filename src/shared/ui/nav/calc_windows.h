#pragma once
// The windows of the calculation chain by the board step that calculates them
// (WorkStep::FoundationCalc .. StairCalc, in the order of firstPassNext). The board steps
// themselves open the calculation start panel (step_dispatch.h); the panel and each
// calculation window reach the next calculation window through this table.
#include "shared/ui/nav/step_dispatch.h"

namespace qrt95 {

// Registers (or with an empty opener removes) the calculation window of a step.
void registerCalcWindow(int step, StepOpener opener);
void clearCalcWindows();
bool hasCalcWindow(int step);
// Calls the opener of the step's calculation window; false when none is registered.
bool openCalcWindow(int step);

inline void registerCalcWindow(WorkStep step, StepOpener opener) { registerCalcWindow(stepCode(step), std::move(opener)); }
inline bool hasCalcWindow(WorkStep step) { return hasCalcWindow(stepCode(step)); }
inline bool openCalcWindow(WorkStep step) { return openCalcWindow(stepCode(step)); }

} // namespace qrt95
