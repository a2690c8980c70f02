#pragma once
// The drawing sheet on the plan canvas (view, frame, sheet edge, title block) and on paper.
#include <QString>
#include <cstdint>

namespace vbui { class Form; class Surface; }

namespace qrt95 {

// Number of the last run-time error trapped while drawing the plan frame (6: overflow).
int16_t& ErrNo();

// "1/150": the scale text of the title block, at most five characters of the scale.
QString Frame_ScaleText(float zuScale);

// Applies planView() to Picture1 of the current window, clears it and the open magnifier
// windows and draws the drawing frame, the sheet edge and the title block on them.
// A run-time error stops the drawing and leaves its number in ErrNo().
void Frame_Draw();
// The same on the given window's Picture1 (the magnifier windows are CurForm's).
void Frame_Draw(vbui::Form& window);

// Sets up the printer page at the drawing scale and prints the frame and a four-cell
// title block with `title` in the last cell.
void Frame_Print(const QString& title);

} // namespace qrt95
