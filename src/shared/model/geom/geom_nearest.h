#pragma once
// Searches over points lying on one element around a point P on it.
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_sort.h"
#include "shared/model/geom/plan_point.h"

#include <optional>

namespace qrt95 {

namespace geom {
void pointsNearestPairMid(double px, double py, int16_t n, const vb::Array1<float>& XS,
                          const vb::Array1<float>& YS, float& q1x, float& q1y, float& q2x, float& q2y);
} // namespace geom

// Side 1 (start) is the direction of the first listed point from P, side 2 (end) the other one.
// An empty side gives (0, 0). At most 128 points.
PlanEnds Points_NearestEachSide(float px, float py, int16_t n, const vb::Array1<float>& XS,
                                 const vb::Array1<float>& YS);
PlanEnds Points_FarthestEachSide(float px, float py, int16_t n, const vb::Array1<float>& XS,
                                  const vb::Array1<float>& YS);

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

// The pieces of an element on either side of P between the listed points on it.
struct PiecesAtPoint {
    PlanPoint at;    // P, moved to its foot on a line
    // A line: side 1 from its farthest to its nearest point, side 2 from its nearest to its
    // farthest; an empty side gives (0, 0). An arc: the circle's pieces (centre, R, start, sweep)
    // from P to the nearest point each way.
    LineArc side1;
    LineArc side2;
};
// mode 2: a line (R not read); mode 3: an arc; none for any other mode. At most 50 points.
std::optional<PiecesAtPoint> Element_Piece_AtPoint(float px, float py, int16_t mode, float x1, float y1, float R,
                                                   float x2, float y2, int16_t n, const vb::Array1<float>& XS,
                                                   const vb::Array1<float>& YS);

} // namespace qrt95
