#pragma once
// A point on the plan and the ends of a line or arc. Model millimetres, single precision.
#include "shared/model/geom/linearc.h"

namespace qrt95 {

// A point on the plan in millimetres (the canvas and the magnifier windows share the scale):
// PlanPoint in single precision as the plan holds it, PlanPointD where a computation keeps
// its points in double precision. The operations work on each coordinate alone.
template <typename T>
struct PlanPointOf {
    T x = 0, y = 0;
    bool operator==(const PlanPointOf&) const = default;

    friend PlanPointOf operator+(PlanPointOf a, PlanPointOf b) { return {a.x + b.x, a.y + b.y}; }
    friend PlanPointOf operator-(PlanPointOf a, PlanPointOf b) { return {a.x - b.x, a.y - b.y}; }
    friend PlanPointOf operator/(PlanPointOf a, T d) { return {a.x / d, a.y / d}; }
};
using PlanPoint = PlanPointOf<float>;
using PlanPointD = PlanPointOf<double>;

// Two plan points: the ends of a line or arc; the two corners of a mark (an arrowhead's sides,
// a wedge's far corners); the points on either side of a point.
// PlanEndsD where a computation keeps them in double precision.
template <typename T>
struct PlanEndsOf {
    PlanPointOf<T> start;
    PlanPointOf<T> end;
    bool operator==(const PlanEndsOf&) const = default;
};
using PlanEnds = PlanEndsOf<float>;
using PlanEndsD = PlanEndsOf<double>;

// Where a line or arc starts and ends (an arc's points at its start angle and at the end of its
// sweep, ArcEnds_FromCentre); (0, 0) for a negative radius.
PlanPoint LineArc_Start(const LineArc& e);
PlanPoint LineArc_End(const LineArc& e);

} // namespace qrt95
