#pragma once
// Views of the plan sheet without a window: the base view and the view that fits a box.
// Model millimetres; the sheet is 317 by 223.8655 sheet millimetres at 1:ZuScale.
#include "shared/model/state/plan_view_state.h"

namespace qrt95 {

// The base view at the view's drawing scale: the whole sheet, zoom 1, no pan.
void PlanView_Base(PlanViewState& v);

// The view that shows the box with the corners (x2, y2) and (x3, y3): the axis on which the box
// is relatively longer against the sheet fills the canvas, the box centred (1.4142 stands for
// the sheet's proportions). False, the view unchanged, for a box without a whole millimetre of
// width or height.
bool PlanView_ZoomBox(PlanViewState& v, float x2, float y2, float x3, float y3);

} // namespace qrt95
