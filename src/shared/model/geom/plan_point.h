#pragma once
// A point on the plan and the ends of a line or arc. Model millimetres, single precision.
#include "shared/model/geom/linearc.h"

namespace qrt95 {

// A point on the plan in millimetres (the canvas and the magnifier windows share the scale).
struct PlanPoint {
    float x = 0, y = 0;
    bool operator==(const PlanPoint&) const = default;
};

// The two ends of a line or arc.
struct PlanEnds {
    PlanPoint start;
    PlanPoint end;
    bool operator==(const PlanEnds&) const = default;
};

// Two corners of a mark (an arrowhead's sides, a wedge's far corners).
struct PointPair {
    PlanPoint p1;
    PlanPoint p2;
    bool operator==(const PointPair&) const = default;
};

// Where a line or arc starts and ends (an arc's points at its start angle and at the end of its
// sweep, ArcEnds_FromCentre); (0, 0) for a negative radius.
PlanPoint LineArc_Start(const LineArc& e);
PlanPoint LineArc_End(const LineArc& e);

} // namespace qrt95
