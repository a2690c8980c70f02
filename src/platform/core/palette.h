#pragma once
// The drawing colours by name, as the windows code writes them: &HBBGGRR (red in the low byte).
// The sixteen of QBColor; a drawing names the colour of a role from here (kMarkRed = kRed).
#include <cstdint>

namespace vb::palette {

inline constexpr int32_t kBlack = 0x000000;         // QBColor 0
inline constexpr int32_t kDarkBlue = 0x800000;      // 1
inline constexpr int32_t kDarkGreen = 0x008000;     // 2
inline constexpr int32_t kDarkCyan = 0x808000;      // 3
inline constexpr int32_t kDarkRed = 0x000080;       // 4
inline constexpr int32_t kDarkMagenta = 0x800080;   // 5
inline constexpr int32_t kDarkYellow = 0x008080;    // 6
inline constexpr int32_t kLightGrey = 0xC0C0C0;     // 7
inline constexpr int32_t kGrey = 0x808080;          // 8
inline constexpr int32_t kBlue = 0xFF0000;          // 9
inline constexpr int32_t kGreen = 0x00FF00;         // 10
inline constexpr int32_t kCyan = 0xFFFF00;          // 11
inline constexpr int32_t kRed = 0x0000FF;           // 12
inline constexpr int32_t kMagenta = 0xFF00FF;       // 13
inline constexpr int32_t kYellow = 0x00FFFF;        // 14
inline constexpr int32_t kWhite = 0xFFFFFF;         // 15

}  // namespace vb::palette
