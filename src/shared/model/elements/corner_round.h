#pragma once
// Corner rounding of two straight walls or beams of one width: each is cut back (or lengthened)
// to the point where an arc of the radius touches its centre line, on the side of its pick, and
// the arc between the two tangent points joins them.
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <optional>

namespace qrt95 {

// A straight member: its centre line and its two side lines.
struct CornerMember {
    LineArc centre, sideA, sideB;
};

// Where the centre lines of the two members cross as endless lines; none when parallel.
std::optional<PlanPoint> Corner_Crossing(const LineArc& c1, const LineArc& c2);

// Rounds the corner between m1 and m2, picked at the feet p1 and p2 on their centre lines, with
// radius R: moves the end of each member on the corner's side to its tangent point and gives
// the arc's centre line (centre, R, start angle, sweep from m1's tangent point to m2's the
// short way). False, changing nothing, when the centre lines do not cross or a pick lies on the
// crossing (it gives no side to keep).
bool Corner_Round(CornerMember& m1, CornerMember& m2, float p1x, float p1y, float p2x, float p2y, float R,
                  LineArc& arc);

} // namespace qrt95
