#pragma once
// Small geometry helpers shared by the grid-line window's constructions: directions in degrees,
// the crossing of two carriers, and the whole-millimetre match of coordinates.
#include "shared/model/geom/linearc.h"

#include <cmath>

namespace plan::kjsgeom {

// Direction of the vector (dx, dy) in degrees from 0 up to under 360 (0 for a zero vector).
double dirDeg(double dx, double dy);
// Direction of b seen from a.
inline double dirTo(double ax, double ay, double bx, double by) { return dirDeg(bx - ax, by - ay); }
// An angle brought into [0, 360) by whole turns.
double turn360(double a);
// Two coordinates match when their difference truncated towards zero is 0.
inline bool same(double a, double b) { return std::trunc(a - b) == 0; }
inline bool samePoint(double ax, double ay, double bx, double by) { return same(ax, bx) && same(ay, by); }
// The point of the circle about (cx, cy) of radius r at the angle a (degrees).
void onCircle(double cx, double cy, double r, double a, double& x, double& y);
// Crossing of the carriers (unbounded lines, full circles) of two elements, the one nearer to
// (gx, gy) when there are two; false when they do not cross.
bool carrierCrossing(const qrt95::LineArc& a, const qrt95::LineArc& b, double gx, double gy, double& x, double& y);
// Start and end point of a line or arc.
void elementEnds(const qrt95::LineArc& e, double& sx, double& sy, double& ex, double& ey);
// Foot of the perpendicular from p on the unbounded line through a and b (p itself when a = b).
void footOnLine(double px, double py, double ax, double ay, double bx, double by, double& fx, double& fy);

} // namespace plan::kjsgeom
