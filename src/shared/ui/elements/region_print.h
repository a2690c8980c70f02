#pragma once
// Printer primitives of the region symbols: arrows, lines clipped to a region and region
// outlines, in blue with width factor 1, in drawing coordinates under the scale that the
// caller has set on the printer. A line or arrow of all zeros (an empty slot) or with a
// coordinate that is not a number is left out; the axes and the origin print like any place.
#include "shared/model/elements/region_lists.h"
#include "platform/core/palette.h"

#include <cstdint>

namespace qrt95 {

inline constexpr int32_t kRegionBlue = vb::palette::kBlue;   // RGB(0, 0, 255)

// An arrow from the tail to the tip with a closed head of the given half-angle (degrees) and
// length (drawing units, divided by the plan zoom ViewRitu). Nothing when tip and tail coincide.
void Arrow_Print(double tipX, double tipY, double tailX, double tailY, double headAngle, double headLength);

// The pieces inside region p of the segment (x1, y1)-(x2, y2) moved by (shiftX, shiftY).
void Line_InRegion_Print(int16_t lineStyle, double shiftX, double shiftY, double x1, double y1, double x2,
                         double y2, int16_t p, const RegionArraysRef& regions);

// Every edge of region p: a line for R = 0, an arc for R > 0.
void Region_Outline_Print(int16_t p, const RegionArraysRef& regions, int16_t lineStyle);

// One blue line, arc or circle (sweep 360 from 0) through Shape_Print, skipped when not drawable.
void Region_Line_Print(double x1, double y1, double x2, double y2, int16_t lineStyle);
void Region_Arc_Print(double cx, double cy, double r, double start, double sweep, int16_t lineStyle,
                      int32_t colour = kRegionBlue);

} // namespace qrt95
