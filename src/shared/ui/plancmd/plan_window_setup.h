#pragma once
// What a plan window does alike when it is loaded and when it shows a floor.
#include <QString>

namespace vbui {
class CommandButton;
}

namespace qrt95 {

class PlanCommandForm;

// The floor number a window opens on: the floor the grid-line window hands back (taken), else 1.
// A grid-line return code left set is cleared.
int PlanWindow_GridReturnFloor();

// The base view at the drawing scale, 150 where none is set.
void PlanView_BaseAtScale();

// A floor shown: the drawing scale 150 where none is set (returned for the window's copy), the
// pan reset, the canvas cleared, the base view where none is set, the main canvas taking the
// clicks, and the entry texts emptied.
float PlanFloor_ViewReset(PlanCommandForm& form);

// The dimension-text size button just above the canvas's top right corner, captioned by the size.
void TextSizeButton_Layout(PlanCommandForm& form, vbui::CommandButton& button);

} // namespace qrt95
