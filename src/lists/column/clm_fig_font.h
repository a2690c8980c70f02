#pragma once
// Text sizing shared by the column figures, bar texts and wall-column cards.
namespace vbui { class Surface; }

namespace clm {

// The plan's view ratio; 1 where it is not set.
double sheetViewRitu();
// Sets the font size only where it is a usable size (positive, finite).
void setFontSizeIfUsable(vbui::Surface& s, double size);

} // namespace clm
