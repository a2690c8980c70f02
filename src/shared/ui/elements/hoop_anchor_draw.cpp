/*
 * Paints an anchored hoop as straight strokes: NormalHoopAnchor_Strokes works out the whole
 * geometry, and this code only passes each stroke on to the painter.
 */
#include "shared/ui/elements/hoop_anchor_draw.h"

#include "shared/ui/elements/element_paint.h"

namespace qrt95 {

void Column_NormalHoopAnchor_Draw(int32_t colour, int16_t q, int16_t r, int16_t n, const HoopParts& parts,
                                  float end1x, float end1y, float end2x, float end2y, const vb::Array1<float>& ox1,
                                  const vb::Array1<float>& oy1, const vb::Array1<float>& oR,
                                  const vb::Array1<float>& ox2, const vb::Array1<float>& oy2,
                                  const HoopVector& anchor1, const HoopVector& anchor2, const HoopVector& hook1,
                                  const HoopVector& hook2)
{
    const QVector<LineArc> strokes = NormalHoopAnchor_Strokes(q, r, n, parts, end1x, end1y, end2x, end2y, ox1, oy1,
                                                              oR, ox2, oy2, anchor1, anchor2, hook1, hook2);
    // Only a stroke's end points are read, not its R, so each one is painted as a straight line;
    // an empty list paints nothing.
    for (const LineArc& s : strokes)
        Paint_LinePic(s.x1, s.y1, s.x2, s.y2, colour);
}

} // namespace qrt95
