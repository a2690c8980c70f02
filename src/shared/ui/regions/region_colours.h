#pragma once
// Colours (&HBBGGRR) and the hatch of slabs and attributed areas on the plan canvas.
#include <cstdint>

namespace qrt95::regioncolour {

inline constexpr int32_t kBlack = 0;
inline constexpr int32_t kRed = 0x0000FF;
inline constexpr int32_t kYellow = 0x00FFFF;
inline constexpr int32_t kWhite = 0xFFFFFF;
inline constexpr int32_t kGrey = 0x808080;
inline constexpr int32_t kDarkBlue = 0x800000;
inline constexpr int32_t kOlive = 0x008080;   // RGB(128, 128, 0)
inline constexpr int16_t kCrossHatch = 7;     // fill style: diagonal cross hatch

} // namespace qrt95::regioncolour
