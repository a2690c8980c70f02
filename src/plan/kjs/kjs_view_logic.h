#pragma once
// The views of the grid-line window without a window: the base view of the sheet and the view of
// a zoom box. Model millimetres; the sheet is 317 by 223.8655 sheet millimetres at 1:ZuScale.
#include "shared/model/state/plan_view_state.h"

namespace plan {

// The base view at the view's drawing scale (zoom 1, no pan); the magnifier windows stay.
void View_Base(qrt95::PlanViewState& v);

// The view that shows the box with the corners (x2, y2) and (x3, y3): the zoom of the axis that
// fits, the box centred on the other axis (with the ratio 1.4142). False for a box whose width
// or height has no whole millimetre (the view stays).
bool View_ZoomBox(qrt95::PlanViewState& v, float x2, float y2, float x3, float y3);

} // namespace plan
