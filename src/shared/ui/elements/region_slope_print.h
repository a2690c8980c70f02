#pragma once
// The printed plan symbols of sloped-slab and arch regions.
#include "shared/model/elements/region_symbols.h"

#include <cstdint>

namespace qrt95 {

// Outline, contour lines (copies of the level line L1-L2 stepped along the slope line S1-S2 by
// the contour spacing, clipped to the region) and the level at every corner. The levels need the
// crossing of the two lines' carriers: parallel lines print no levels.
// The drawing print's SlopeArea_Print.
void SlopedSlab_Print(float fontSize, int16_t lineStyle, float L1x, float L1y, float L2x, float L2y, float S1x,
                      float S1y, float S2x, float S2y, float reference, float change, float spacing, int16_t p,
                      const RegionArraysRef& regions);

// Outline, contour lines every 100 of height on both sides of the crown line B1-B2 (clipped to
// the region) and the arch mark. The span is A1-A2.
// The drawing print's ArchArea_Print.
void Arch_Print(int16_t lineStyle, float A1x, float A1y, float A2x, float A2y, float B1x, float B1y, float B2x,
                float B2y, float radius, int16_t p, const RegionArraysRef& regions);

// The arch mark: a small black circle at the crown line's midpoint and two arrows across the span.
void Arch_Symbol_Print(float A1x, float A1y, float A2x, float A2y, float B1x, float B1y, float B2x, float B2y);

} // namespace qrt95
