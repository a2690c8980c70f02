#pragma once
// Placing the end buttons on the plan canvas and hiding / restoring the view buttons.

namespace qrt95 {

// On CurForm: hides the calculator, puts SijiEndCom in the corner of the point's quarter, shows it.
void SijiEndCom_Place(float x, float y);
// On CurForm: puts KariEndCom in the corner of the point's quarter and shows it.
void KariEndCom_Place(float x, float y);
// Hides the view buttons; the magnifier buttons move next to the help button, hidden.
void WariCom_Hide();
// Shows the view buttons and the magnifier buttons left of them.
void WariCom_Show();

} // namespace qrt95
