#pragma once
// Searches over points lying on one element around a point P on it.
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_sort.h"
#include "shared/model/geom/plan_point.h"

#include <optional>

namespace qrt95 {

namespace geom {
PlanEnds pointsNearestPairMid(double px, double py, int16_t n, const vb::Array1<float>& XS,
                              const vb::Array1<float>& YS);
} // namespace geom

// Side 1 (start) is the direction of the first listed point from P, side 2 (end) the other one.
// An empty side gives (0, 0). At most 128 points.
PlanEnds Points_NearestEachSide(PlanPoint p, int16_t n, const vb::Array1<float>& XS, const vb::Array1<float>& YS);
PlanEnds Points_FarthestEachSide(PlanPoint p, int16_t n, const vb::Array1<float>& XS, const vb::Array1<float>& YS);

// The middle of the two nearest points on each side (the point itself when a side has one).
inline PlanEnds Points_NearestPairMid(PlanPointD p, int16_t n, const vb::Array1<float>& XS,
                                      const vb::Array1<float>& YS)
{
    return geom::pointsNearestPairMid(p.x, p.y, n, XS, YS);
}

// The piece of the arc's circle through P between the nearest listed points on either side:
// the arc's centre and radius, the piece's start and sweep. None for an empty list.
std::optional<LineArc> Arc_NearestEachSide(PlanPoint p, const LineArc& arc, int16_t n, const vb::Array1<float>& XS,
                                           const vb::Array1<float>& YS);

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
std::optional<PiecesAtPoint> Element_Piece_AtPoint(PlanPoint p, int16_t mode, const LineArc& e, int16_t n,
                                                   const vb::Array1<float>& XS, const vb::Array1<float>& YS);

} // namespace qrt95
