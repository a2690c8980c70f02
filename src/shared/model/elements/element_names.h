#pragma once
// What the outline drawing reads from element names, and the colours it chooses by them.
// Colours are &HBBGGRR values (red in the low byte).
#include "platform/core/palette.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

inline constexpr int32_t kOutlineBlack = vb::palette::kBlack;
inline constexpr int32_t kOutlineYellow = vb::palette::kYellow;
inline constexpr int32_t kOutlineWhite = vb::palette::kWhite;
inline constexpr int32_t kOutlineGreen = vb::palette::kDarkGreen;
inline constexpr int32_t kOutlineCyan = vb::palette::kCyan;
inline constexpr int32_t kOutlineTeal = vb::palette::kDarkCyan;
inline constexpr int32_t kOutlineMagenta = vb::palette::kMagenta;
inline constexpr int32_t kOutlineLightGrey = vb::palette::kLightGrey;
inline constexpr int32_t kOutlineGrey = vb::palette::kGrey;
inline constexpr int32_t kOutlineBlue = vb::palette::kBlue;
inline constexpr int32_t kOutlineOlive = vb::palette::kDarkYellow;

inline constexpr int32_t kKeepColour = 999;

// Draw styles of the plan canvas.
inline constexpr int16_t kStyleSolid = 0;
inline constexpr int16_t kStyleDashed = 1;
inline constexpr int16_t kStyleDotted = 2;

// The name begins with one of the ground-beam prefixes (case-sensitive, the fixed list).
bool Name_IsGroundBeam(const QString& name);
// 1 when one of the first three characters is "F" or "f" (a foundation beam's name), else 0.
int16_t Str_F_InFirst3(const QString& text);
inline void Str_F_InFirst3(const QString& text, int16_t& flag) { flag = Str_F_InFirst3(text); }
// The name contains "V" anywhere: a beam inside a hollow slab.
bool Name_HasVoidMark(const QString& name);
// The name begins with "v" or "V".
bool Name_StartsVoid(const QString& name);

// Outline colour of a listed wall or beam: yellow, white when unnamed, the caller's colour
// when it is green, cyan for ground beams (each later rule wins).
int32_t Element_ListColour(const QString& name, int32_t callerColour);

// Anchorage mark of a beam from its two end texts: "SE", "S", "E" or empty.
QString Anchor_Mark(const QString& startText, const QString& endText);

} // namespace qrt95
