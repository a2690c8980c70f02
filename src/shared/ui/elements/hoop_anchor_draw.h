#pragma once
// Drawing of the anchored normal hoop of a wall column on the list sheet (Picture2).
#include "shared/model/elements/hoop_anchor.h"

namespace qrt95 {

// Draws the strokes of NormalHoopAnchor_Strokes in the colour, solid, on Picture2. The ends,
// anchors and hooks are those Column_HoopAnchor_Shape returned; the outline is the segment's
// part polygon offset inwards (four edges, 1-based).
void Column_NormalHoopAnchor_Draw(int32_t colour, int16_t q, int16_t r, int16_t n, const HoopParts& parts,
                                  float end1x, float end1y, float end2x, float end2y, const vb::Array1<float>& ox1,
                                  const vb::Array1<float>& oy1, const vb::Array1<float>& oR,
                                  const vb::Array1<float>& ox2, const vb::Array1<float>& oy2,
                                  const HoopVector& anchor1, const HoopVector& anchor2, const HoopVector& hook1,
                                  const HoopVector& hook2);

} // namespace qrt95
