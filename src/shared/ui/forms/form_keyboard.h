#pragma once
// The on-screen keyboard panel: layout, placement beside the clicked point, key index to character
// under the shared CAPS state.
#include <QString>

namespace vbui {
class Form;
}

namespace qrt95 {

class PlanForm_Shell;

// Builds the keyboard on the window (from its load handler, after the calculator layout);
// resets the shared case state to upper case.
void KeyPicture_Layout(vbui::Form& form);
// On CurForm: shows the keyboard opposite the point of Picture1 and hides the view buttons.
void KeyPicture_Show(float x, float y);
// The one rule of the panel's box for every window: a text offered there (the last name, the
// name a picked element has, or the name's prefix alone) is shown selected; the first character
// typed into the box or on a panel key replaces it, Backspace (box or "BS") takes its last
// character off. The selection
// comes back whenever the box gets the focus while the offer stands (a click on the plan).
// base: what the window's own entry (KeyText) restarts from when a panel key replaces the offer
// (the column window's "C" or "wC"); the box itself restarts empty. panelBsEdits false leaves
// the panel's "BS" to the window's own rule (the wall window's, which removes the attribute).
void KeyProposal_Show(PlanForm_Shell& f, const QString& text, const QString& base = QString(),
                      bool panelBsEdits = true);
// The offer is over (the entry was confirmed or the panel closed); the box keeps its text.
void KeyProposal_End(PlanForm_Shell& f);
// The box got the focus: a standing offer is selected again.
void KeyProposal_Refocus(PlanForm_Shell& f);
// A character the box keeps to itself: control characters other than Backspace and Enter, and
// keys pressed with Ctrl (Ctrl+A selects the whole text).
bool KeyBox_OwnKey(PlanForm_Shell& f, int keyAscii);
// A panel key (KeyCom index) about to reach the window: a character key replaces a standing
// offer (box emptied, KeyText = base), "BS" makes it the entry (KeyText = the box's text).
void KeyProposal_Key(PlanForm_Shell& f, int index);
// A character typed into the box and about to be inserted: a standing offer is emptied
// out of the box first; Backspace leaves it to be edited from its end.
void KeyProposal_Char(PlanForm_Shell& f, int keyAscii);
// After a key has reached the window: an offer whose text the window changed is over.
void KeyProposal_Check(PlanForm_Shell& f);
// The box's change: its whole text in the case of the panel's letter keys (KeyCapsFlag), the
// caret after its last character. KeyText is not changed.
void KeyBox_FollowCase(PlanForm_Shell& f);
// Sets result to the character of a key (leaves it unchanged for keys without one);
// kKeyCaps "CAPS" toggles the case state and the letter captions of CurForm.
void KeyCode_ToChar(int index, QString& result);

} // namespace qrt95
