#pragma once
// Placing the end buttons on the plan canvas and hiding / restoring the view buttons.

namespace vbui {
class CommandButton;
}

namespace qrt95 {

class PlanForm_Shell;

// Shows an end button of the window in the corner of the canvas diagonally away from the point's
// quarter (a point on the centre lines leaves it where it stood).
void EndButton_Place(PlanForm_Shell& form, vbui::CommandButton& button, float x, float y);
// On CurForm: hides the calculator, then EndButton_Place for SijiEndCom.
void SijiEndCom_Place(float x, float y);
// On CurForm: EndButton_Place for KariEndCom.
void KariEndCom_Place(float x, float y);
// Hides the view buttons; the magnifier buttons move next to the help button, hidden.
void WariCom_Hide();
// Shows the view buttons and the magnifier buttons left of them.
void WariCom_Show();

} // namespace qrt95
