#pragma once
// The key codes and mouse buttons a host window passes to the commands and the zoom.
#include <cstdint>

namespace cadpick {

inline constexpr int16_t kButtonLeft = 1;
inline constexpr int16_t kButtonRight = 2;

inline constexpr int16_t kKeyEscape = 27;
inline constexpr int16_t kKeySpace = 32;
inline constexpr int16_t kKeyPageUp = 33;
inline constexpr int16_t kKeyPageDown = 34;
inline constexpr int16_t kKeyLeft = 37;
inline constexpr int16_t kKeyUp = 38;
inline constexpr int16_t kKeyRight = 39;
inline constexpr int16_t kKeyDown = 40;
inline constexpr int16_t kKeyImeProcess = 229;   // a key (Space) taken while an input method is on

}  // namespace cadpick
