#pragma once
// Checks of new column outlines: no side collapses, and no outline runs into another.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"

#include <cstdint>
#include <vector>

namespace plan {

// Er := 1 when points i and i + 1 (i = 1 .. ten - 1) lie less than 1 mm apart; otherwise Er
// is left as the caller set it. The closing pair (last to first) is not tested. Only the
// points that both lists hold are looked at.
void PartCLMchk(int16_t ten, const vb::Array1<float>& TenX, const vb::Array1<float>& TenY, int16_t& Er);

// Points closer than this to an outline lie on it (mm).
inline constexpr double kClmOutlineOnTolerance = 0.5;

// Whether the insides of two closed outlines of straight edges share an area: some stretch of
// an edge of one runs through the inside of the other (farther than `onTolerance` from its
// edges). Outlines that only touch, or whose edges only lie along each other, do not overlap.
bool ClmOutlines_Overlap(const std::vector<qrt95::LineArc>& a, const std::vector<qrt95::LineArc>& b,
                         double onTolerance = kClmOutlineOnTolerance);

} // namespace plan
