#pragma once
// Taking a wall or beam by its two faces: the guide element shown for a picked face and the
// check of two picked faces.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"

#include <cstdint>

namespace qrt95 {

// The guide for a picked element at the click: a line stretched 100000 beyond both ends (seen
// from the click's foot), an arc opened to 300 degrees centred on the click's direction.
// Zeros for a negative radius.
void Guide_Element_Make(float X, float Y, const LineArc& element, LineArc& guide);

// Checks that two picked elements can be the faces of one member (parallel lines, or arcs
// about one centre) and returns the second run the way of the first; failed 1 when refused.
void TwoLine_Pick(const LineArc& first, const LineArc& second, LineArc& result, int16_t& failed);

} // namespace qrt95
