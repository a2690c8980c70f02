#pragma once
// A text written at an angle on a picture box or the printer with a font made for the call.
#include <QString>

namespace vbui { class Surface; }

namespace qrt95 {

// Prints text with its start at (x, y) of the target's scale, in the target's colour and font
// face, at the height given in device units (pixels), turned by angle tenths of a degree
// anticlockwise. The target keeps its own font afterwards.
void Print_Font_Set(const QString& text, vbui::Surface& target, double x, double y, double height, double angle);

} // namespace qrt95
