#pragma once
// Taking a wall or beam by its two faces: the face pair around a click between guide lines,
// the guide element shown for a picked face, and the check of two picked faces.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"

#include <cstdint>

namespace qrt95 {

// The guide face nearest to the click within D (its foot on the drawn line or arc) and the
// parallel face crossed by the search segment from the click on to 2D past the first face's
// foot; second is turned to run with first. Guide entries with a zero x1, y1, x2 or y2 are
// empty slots. first is written only when found, second only when both are found.
void LinePair_Find(float X, float Y, float D, int16_t count, const vb::Array1<float>& x1,
                   const vb::Array1<float>& y1, const vb::Array1<float>& R, const vb::Array1<float>& x2,
                   const vb::Array1<float>& y2, LineArc& first, LineArc& second);

// The guide for a picked element at the click: a line stretched 100000 beyond both ends (seen
// from the click's foot), an arc opened to 300 degrees centred on the click's direction.
// Zeros for a negative radius.
void Guide_Element_Make(float X, float Y, const LineArc& element, LineArc& guide);

// Checks that two picked elements can be the faces of one member (parallel lines, or arcs
// about one centre) and returns the second run the way of the first; failed 1 when refused.
void TwoLine_Pick(const LineArc& first, const LineArc& second, LineArc& result, int16_t& failed);

} // namespace qrt95
