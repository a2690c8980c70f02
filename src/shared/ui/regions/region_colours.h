#pragma once
// Colours (&HBBGGRR) and the hatch of slabs and attributed areas on the plan canvas.
#include "platform/core/palette.h"
#include <cstdint>

namespace qrt95::regioncolour {

inline constexpr int32_t kBlack = vb::palette::kBlack;
using vb::palette::kRed;
using vb::palette::kYellow;
using vb::palette::kWhite;
using vb::palette::kGrey;
using vb::palette::kDarkBlue;
inline constexpr int32_t kOlive = vb::palette::kDarkYellow;
inline constexpr int16_t kCrossHatch = 7;     // fill style: diagonal cross hatch

} // namespace qrt95::regioncolour
