#pragma once
// What the files of the card list form share: the detail sheet's scale, the fitted font sizes
// and the calculator's entry text.
#include "lists/common/list_entry.h"
#include "shared/ui/forms/form_state.h"

#include <QString>

#include <cstddef>

namespace lists::card_sheet {

// The detail sheet's scale: 141.42 across, 100 up.
inline constexpr float kSheetW = 141.42f, kSheetH = 100;

// The window's fitted font size k.
inline float fit(int k) { return qrt95::formState().ScrnFit[size_t(k)]; }

inline QString& calcText() { return ListEntry::Text(); }

} // namespace lists::card_sheet
