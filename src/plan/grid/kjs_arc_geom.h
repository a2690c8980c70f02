#pragma once
// The arcs of the grid-line window without a window: the two-point arc and its guide, the
// three-point arc and the fillet of two lines. Angles in degrees, sweeps signed (anticlockwise
// positive); plan millimetres.
#include "shared/model/geom/linearc.h"

namespace plan {

struct KjsArc {
    double cx = 0, cy = 0, r = 0, start = 0, sweep = 0;
    qrt95::LineArc element() const;
};

// The sweep from a1 to a2 the short way round (at most 180 in size).
double Arc_ShortSweep(double a1, double a2);

// The guide of the two-point arc for the pointer q: the minor arc from p1 to p2 whose centre
// lies on the chord's bisector as far from the chord, and on the same side, as the pointer.
// False when the pointer lies on the chord's line (no side) or p1 = p2.
bool Arc2_Guide(double p1x, double p1y, double p2x, double p2y, double qx, double qy, KjsArc& out);

// The two-point arc of radius r whose centre lies on the side of (gx, gy), the centre of the
// last guide: from p1 to p2 the short way round. False when r is below half the chord, or the
// guide centre gives no side.
bool Arc2_Make(double p1x, double p1y, double p2x, double p2y, double gx, double gy, double r, KjsArc& out);

// The arc from p1 through p2 to p3. False when the points are collinear (no centre).
bool Arc3_Make(double p1x, double p1y, double p2x, double p2y, double p3x, double p3y, KjsArc& out);

// The corner of two lines (the crossing of their carriers nearest to the click); false when
// they do not cross.
bool Fillet_Corner(const qrt95::LineArc& l1, const qrt95::LineArc& l2, double clickX, double clickY, double& vx,
                   double& vy);

// The fillet of radius r into the corner v of two lines that holds the two feet (the picks'
// feet on their lines): it starts at the tangent point on the first line. False when a foot
// lies on the corner or the lines are parallel.
bool Fillet_Make(double f1x, double f1y, double f2x, double f2y, double vx, double vy, double r, KjsArc& out);

} // namespace plan
