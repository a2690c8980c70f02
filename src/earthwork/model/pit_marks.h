#pragma once
// The working marks the excavation-region builders leave on the plan while they run. They carry
// no data: a builder hands each to the hook (when one is installed) and goes on; nothing it
// decides depends on them.
#include "shared/model/geom/linearc.h"
#include "platform/core/palette.h"

#include <cstdint>
#include <functional>

namespace qrt95 {

enum class PitMark {
    Solid,   // copy pen, the element in the colour (draw style in `style`)
    Xor,     // exclusive-or pen: a second identical mark removes it
    Arrow,   // a line with a closed head at its end (head angle 15, length 300)
};

// element: a line or an arc; a circle is an arc of sweep 360.
using PitMarkHook = std::function<void(PitMark kind, const LineArc& element, int32_t colour, int16_t style)>;

inline void Pit_Mark(const PitMarkHook* hook, PitMark kind, const LineArc& e, int32_t colour, int16_t style = 0)
{
    if (hook && *hook)
        (*hook)(kind, e, colour, style);
}

// Colours of the marks, &HBBGGRR.
inline constexpr int32_t kPitRed = vb::palette::kRed;
inline constexpr int32_t kPitYellow = vb::palette::kYellow;
inline constexpr int32_t kPitBlue = vb::palette::kBlue;
inline constexpr int32_t kPitGreen = vb::palette::kGreen;
inline constexpr int32_t kPitWhite = vb::palette::kWhite;
inline constexpr int32_t kPitMagenta = vb::palette::kMagenta;
inline constexpr int32_t kPitLightRed = vb::palette::kRed;   // QBColor 12

} // namespace qrt95
