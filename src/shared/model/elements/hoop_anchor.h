#pragma once
// Anchored hoops of wall columns on the column list sheets: a hoop line whose end lies inside
// another leg of the wall column is moved onto that leg's face, anchored to the leg's middle
// and hooked 300 along the crossed face.
//
// The column list window's arrays: the part polygon of each hoop segment (segment, mark),
// the edge count of each part polygon, and the part polygons' edges indexed (polygon, edge).
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <QVector>
#include <cstdint>

namespace qrt95 {

inline const QString kHoopSingleAnchor = QStringLiteral("単線ﾌｰﾌﾟｱﾝｶｰ");
inline const QString kHoopNormalAnchor = QStringLiteral("普通ﾌｰﾌﾟｱﾝｶｰ");

// The part polygons of one wall column mark as the hoop routines read them.
struct HoopParts {
    const vb::Array2<int16_t>& segmentPolygon;   // (segment, mark)
    const vb::Array1<int16_t>& edgeCount;        // by polygon
    const vb::Array2<float>& x1;                 // (polygon, edge)
    const vb::Array2<float>& y1;
    const vb::Array2<float>& R;
    const vb::Array2<float>& x2;
    const vb::Array2<float>& y2;
};

// A vector (x, y); zero for "no anchor".
struct HoopVector {
    float x = 0, y = 0;
    bool isZero() const { return x == 0 && y == 0; }
};

// For hoop segment r of mark q (n segments): each end of the hoop line lying inside another
// part polygon moves onto the first of its edges that the hoop line crosses; its anchor
// reaches the polygon's middle along the line (20 further for the single-line kind; zero for
// any other shape text) and its hook runs 300 from the crossed edge's nearer corner.
struct HoopAnchorShape {
    PlanPoint end1, end2;            // the hoop line's ends, moved or not
    HoopVector anchor1, anchor2;     // from end1, end2
    HoopVector hook1, hook2;         // from the anchors' far ends
};
HoopAnchorShape Column_HoopAnchor_Shape(const QString& shape, int16_t q, int16_t r, int16_t n, const HoopParts& parts,
                                        PlanPoint end1, PlanPoint end2);

// The strokes of the anchored normal hoop: two legs along the hoop outline's sides parallel to
// the hoop line, cut at the neighbouring legs, anchored (20 longer and 20 shorter than the
// hoop line's anchor) and hooked at anchored ends, closed across a free end. Nothing when no
// end is anchored or no outline side runs parallel to the hoop line.
QVector<LineArc> NormalHoopAnchor_Strokes(int16_t q, int16_t r, int16_t n, const HoopParts& parts, float end1x,
                                          float end1y, float end2x, float end2y, const vb::Array1<float>& ox1,
                                          const vb::Array1<float>& oy1, const vb::Array1<float>& oR,
                                          const vb::Array1<float>& ox2, const vb::Array1<float>& oy2,
                                          const HoopVector& anchor1, const HoopVector& anchor2,
                                          const HoopVector& hook1, const HoopVector& hook2);

} // namespace qrt95
