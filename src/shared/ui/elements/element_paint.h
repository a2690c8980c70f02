#pragma once
// Single strokes of the outline drawers on the plan canvas (and its magnifier windows) or
// on the list sheet. Strokes with an empty (0) or non-finite point are left out, so that an
// empty slot is never drawn to the origin.
#include "shared/model/geom/linearc.h"

#include <cstdint>

namespace qrt95 {

// A line or arc by its own radius.
void Paint_Element(const LineArc& e, int32_t colour, int16_t style = 0);
void Paint_Line(float x1, float y1, float x2, float y2, int32_t colour, int16_t style = 0);
// The same on Picture2 of the current window.
void Paint_LinePic(float x1, float y1, float x2, float y2, int32_t colour, int16_t style = 0);
// A full circle about (cx, cy).
void Paint_Circle(float cx, float cy, float r, int32_t colour);
void Paint_CirclePic(float cx, float cy, float r, int32_t colour);

} // namespace qrt95
