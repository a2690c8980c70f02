#pragma once
// The colours of the list windows, as &HBBGGRR values.
#include "platform/core/palette.h"

namespace lists {

inline constexpr int kListOlive = vb::palette::kDarkYellow;   // a complete mark's figure
inline constexpr int32_t kListYellow = vb::palette::kYellow;     // an incomplete mark's figure; texts on the sheet
inline constexpr int32_t kListDarkBlue = vb::palette::kDarkBlue;   // the sheet's back
inline constexpr int32_t kListRed = vb::palette::kRed;
inline constexpr int32_t kListBlue = vb::palette::kBlue;
inline constexpr int32_t kListWhite = vb::palette::kWhite;

} // namespace lists
