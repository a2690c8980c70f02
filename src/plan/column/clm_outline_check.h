#pragma once
// The check that no side of a new outline collapses: consecutive points at least 1 mm apart.
#include "platform/core/vbarray.h"

#include <cstdint>

namespace plan {

// Er := 1 when points i and i + 1 (i = 1 .. ten - 1) lie less than 1 mm apart; otherwise Er
// is left as the caller set it. The closing pair (last to first) is not tested. Only the
// points that both lists hold are looked at.
void PartCLMchk(int16_t ten, const vb::Array1<float>& TenX, const vb::Array1<float>& TenY, int16_t& Er);

} // namespace plan
