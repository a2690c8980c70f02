#pragma once
// The on-screen keyboard panel: layout, placement beside the clicked point, key index to character
// under the shared CAPS state.
#include <QString>

namespace vbui {
class Form;
}

namespace qrt95 {

// Builds the keyboard on the window (from its load handler, after the calculator layout);
// resets the shared case state to upper case.
void KeyPicture_Layout(vbui::Form& form);
// On CurForm: shows the keyboard opposite the point of Picture1 and hides the view buttons.
void KeyPicture_Show(float x, float y);
// Sets result to the character of a key (leaves it unchanged for keys without one);
// 37 "CAPS" toggles the case state and the letter captions of CurForm.
void KeyCode_ToChar(int index, QString& result);

} // namespace qrt95
