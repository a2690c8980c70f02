#pragma once
// Views of the plan sheet without a window: the base view and the view that fits a box.
// Model millimetres; the sheet is 317 by 223.8655 sheet millimetres at 1:ZuScale.
#include "shared/model/state/plan_view_state.h"

#include <functional>

namespace qrt95 {

// A drawing's extent in model millimetres.
struct PlanExtent {
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};
// Gives what the base view must show besides the sheet, as drawn at the zoom (texts keep their
// size on the screen); false when there is nothing.
using PlanExtentSource = std::function<bool(float zoom, PlanExtent&)>;
// The source the base view asks (the shared UI installs the working grid's); none: the sheet only.
void setPlanExtentSource(PlanExtentSource source);

// The base view at the view's drawing scale: the whole sheet, zoom 1, no pan; where the drawing
// reaches beyond the sheet, zoomed out about both so that the drawing shows whole as well.
void PlanView_Base(PlanViewState& v);

// The view that shows the box with the corners (x2, y2) and (x3, y3): the axis on which the box
// is relatively longer against the sheet fills the canvas, the box centred (1.4142 stands for
// the sheet's proportions). False, the view unchanged, for a box without a whole millimetre of
// width or height.
bool PlanView_ZoomBox(PlanViewState& v, float x2, float y2, float x3, float y3);

} // namespace qrt95
