#pragma once
// The type numbers that a calculation's sheet writer puts on the plan.
#include "shared/model/sheets/calc_sheet.h"

namespace qrt95 {

// Draws each type number ("【1】") centred on its place on the plan canvas of the current
// window and its magnifiers, size 6, pure red; pass it to CalcSheet_Write.
PlanLabelSink CalcSheet_PlanLabels();

} // namespace qrt95
