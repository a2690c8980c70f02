/*
 * Computes circular arcs from picked points, with no drawing and no kept state. Each maker finds
 * the centre first, then turns the directions from it to the end points into a start angle and a
 * signed sweep. A false return leaves the output arc untouched, so a caller can keep its previous
 * one.
 */
#include "plan/grid/kjs_arc_geom.h"

#include "plan/grid/kjs_geom_common.h"
#include "shared/model/geom/geom_arc.h"

#include <cmath>

namespace plan {

using namespace kjsgeom;

qrt95::LineArc KjsArc::element() const
{
    return qrt95::LineArc{float(cx), float(cy), float(r), float(start), float(sweep)};
}

// Only one full turn is corrected, so both angles must lie in the same 0 to 360 range. From 350 to
// 10 the difference -340 becomes 20; from 10 to 350 the difference 340 becomes -20.
double Arc_ShortSweep(double a1, double a2)
{
    double s = a2 - a1;
    if (s > 180)
        s = a2 - 360 - a1;
    if (s < -180)
        s = 360 - a1 + a2;
    return s;
}

namespace {

// The arc from a through m to b (directions from the centre): (|o1| + |o2|) × Sgn(o2).
double sweepThrough(double a, double m, double b)
{
    double o1 = 0, o2 = 0;
    const auto sweep2 = qrt95::Arc_Sweep_Find(a, m, b);
    o1 = sweep2.P;
    o2 = sweep2.Q;
    return (std::fabs(o1) + std::fabs(o2)) * (o2 > 0 ? 1 : (o2 < 0 ? -1 : 0));
}

} // namespace

bool Arc2_Guide(double p1x, double p1y, double p2x, double p2y, double qx, double qy, KjsArc& out)
{
    const double mx = (p1x + p2x) / 2, my = (p1y + p2y) / 2;
    double fx = 0, fy = 0;
    footOnLine(qx, qy, p1x, p1y, p2x, p2y, fx, fy);
    // Only the pointer's offset from the chord counts, moved to the chord's middle: p1 (0,0), p2
    // (100,0) and q (80,30) give the foot (80,0) and the centre (50,30).
    const double cx = mx + (qx - fx), cy = my + (qy - fy);
    if (std::hypot(cx - mx, cy - my) < 0.01 || std::hypot(p2x - p1x, p2y - p1y) < 0.01)
        return false;
    // Passing through the direction of the chord's middle selects the minor arc.
    const double a1 = dirTo(cx, cy, p1x, p1y), a2 = dirTo(cx, cy, p2x, p2y), am = dirTo(cx, cy, mx, my);
    out = KjsArc{cx, cy, std::hypot(p1x - cx, p1y - cy), a1, sweepThrough(a1, am, a2)};
    return true;
}

bool Arc2_Make(double p1x, double p1y, double p2x, double p2y, double gx, double gy, double r, KjsArc& out)
{
    const double mx = (p1x + p2x) / 2, my = (p1y + p2y) / 2;
    const double h = std::hypot(p2x - p1x, p2y - p1y) / 2;
    const double toGuide = std::hypot(gx - mx, gy - my);
    // The negated tests also refuse NaN, and toGuide is a divisor below.
    if (!(r >= h) || !(toGuide > 0.01) || !(h > 0))
        return false;
    // Half chord, d and r form a right triangle: h 30 and r 50 put the centre 40 from the chord.
    const double d = std::sqrt(std::max(0.0, r * r - h * h));
    const double cx = mx + d * (gx - mx) / toGuide, cy = my + d * (gy - my) / toGuide;
    const double a1 = dirTo(cx, cy, p1x, p1y), a2 = dirTo(cx, cy, p2x, p2y);
    out = KjsArc{cx, cy, r, a1, Arc_ShortSweep(a1, a2)};
    return true;
}

bool Arc3_Make(double p1x, double p1y, double p2x, double p2y, double p3x, double p3y, KjsArc& out)
{
    // Each chord turned by +90° about its middle is the carrier of its bisector.
    const double m12x = (p1x + p2x) / 2, m12y = (p1y + p2y) / 2;
    const double m23x = (p2x + p3x) / 2, m23y = (p2y + p3y) / 2;
    // For (0,0), (10,0), (10,10) the first carrier runs (5,-5) to (5,5), the second (15,5) to
    // (5,5), and they cross at the centre (5,5).
    const qrt95::LineArc b1{float(m12x - (p1y - m12y)), float(m12y + (p1x - m12x)), 0, float(m12x - (p2y - m12y)),
                            float(m12y + (p2x - m12x))};
    const qrt95::LineArc b2{float(m23x - (p2y - m23y)), float(m23y + (p2x - m23x)), 0, float(m23x - (p3y - m23y)),
                            float(m23y + (p3x - m23x))};
    double cx = 0, cy = 0;
    if (!carrierCrossing(b1, b2, p3x, p3y, cx, cy))
        return false;
    const double a1 = dirTo(cx, cy, p1x, p1y), a2 = dirTo(cx, cy, p2x, p2y), a3 = dirTo(cx, cy, p3x, p3y);
    out = KjsArc{cx, cy, std::hypot(p1x - cx, p1y - cy), a1, sweepThrough(a1, a2, a3)};
    return true;
}

bool Fillet_Corner(const qrt95::LineArc& l1, const qrt95::LineArc& l2, double clickX, double clickY, double& vx,
                   double& vy)
{
    return carrierCrossing(l1, l2, clickX, clickY, vx, vy);
}

bool Fillet_Make(double f1x, double f1y, double f2x, double f2y, double vx, double vy, double r, KjsArc& out)
{
    if (std::hypot(f1x - vx, f1y - vy) < 0.01 || std::hypot(f2x - vx, f2y - vy) < 0.01)
        return false;
    const double a1 = dirTo(vx, vy, f1x, f1y), a2 = dirTo(vx, vy, f2x, f2y);
    const double a = std::min(a1, a2), b = std::max(a1, a2);
    double half = 0, bisector = 0;
    // The corner angle is the one below 180. Directions 30 and 350 are 320 apart, so the else
    // branch applies: half is 20 and the bisector 370, brought back to 10.
    if (b - a <= 180) {
        half = (b - a) / 2;
        bisector = a + half;
    } else {
        half = (360 - b + a) / 2;
        bisector = b + half;
        if (bisector > 360)
            bisector -= 360;
    }
    const double s = std::sin(half * qrt95::kDegToRad);
    // Both feet in the same direction from the corner make the half angle 0, and r / s would
    // divide by zero.
    if (!(std::fabs(s) > 1e-9))
        return false;
    const double D = r / s;
    double cx = 0, cy = 0;
    onCircle(vx, vy, D, bisector, cx, cy);
    double t1x = 0, t1y = 0, t2x = 0, t2y = 0;
    // The tangent points are the feet of the centre on the two lines. With lines at 0 and 90
    // degrees and r 10, the centre is (10,10) and the sweep from 270 to 180 is -90.
    footOnLine(cx, cy, vx, vy, f1x, f1y, t1x, t1y);
    footOnLine(cx, cy, vx, vy, f2x, f2y, t2x, t2y);
    const double b1 = dirTo(cx, cy, t1x, t1y), b2 = dirTo(cx, cy, t2x, t2y);
    out = KjsArc{cx, cy, r, b1, Arc_ShortSweep(b1, b2)};
    return true;
}

} // namespace plan
