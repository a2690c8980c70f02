#pragma once
// Searches over points lying on one element around a point P on it.
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_sort.h"

namespace qrt95 {

namespace geom {
void pointsNearestPairMid(double px, double py, int16_t n, const vb::Array1<float>& XS,
                          const vb::Array1<float>& YS, float& q1x, float& q1y, float& q2x, float& q2y);
} // namespace geom

// Side 1 is the direction of the first listed point from P, side 2 the other one.
// An empty side gives (0, 0). At most 128 points.
void Points_NearestEachSide(float px, float py, int16_t n, const vb::Array1<float>& XS, const vb::Array1<float>& YS,
                            float& q1x, float& q1y, float& q2x, float& q2y);
void Points_FarthestEachSide(float px, float py, int16_t n, const vb::Array1<float>& XS,
                             const vb::Array1<float>& YS, float& q1x, float& q1y, float& q2x, float& q2y);

// The middle of the two nearest points on each side (the point itself when a side has one).
template <GeomNumber T>
void Points_NearestPairMid(double px, double py, int16_t n, const vb::Array1<float>& XS, const vb::Array1<float>& YS,
                           T& q1x, T& q1y, T& q2x, T& q2y)
{
    float a, b, c, d;
    geom::pointsNearestPairMid(px, py, n, XS, YS, a, b, c, d);
    q1x = static_cast<T>(a);
    q1y = static_cast<T>(b);
    q2x = static_cast<T>(c);
    q2y = static_cast<T>(d);
}

// The piece of the arc's circle through P between the nearest listed points on either side.
// Nothing is written for an empty list.
void Arc_NearestEachSide(float px, float py, float cx, float cy, float R, float start, float sweep, int16_t n,
                         const vb::Array1<float>& XS, const vb::Array1<float>& YS, float& ocx, float& ocy,
                         float& oStart, float& oSweep);

// mode 2: a line (P moved to its foot); mode 3: an arc. At most 50 points.
void Element_Piece_AtPoint(float& px, float& py, float& o1, float& o2, float& o3, float& o4, float& o5, float& o6,
                           float& o7, float& o8, int16_t mode, float x1, float y1, float R, float x2, float y2,
                           int16_t n, const vb::Array1<float>& XS, const vb::Array1<float>& YS);

} // namespace qrt95
