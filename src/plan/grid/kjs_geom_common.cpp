/*
 * Supplies the angle and point arithmetic that the grid constructions share, without keeping
 * state. Angles are in degrees and converted to radians only around the trigonometric calls, and R
 * above 0 marks an arc.
 */
#include "plan/grid/kjs_geom_common.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"

namespace plan::kjsgeom {

double dirDeg(double dx, double dy)
{
    double a = qrt95::geom::vecAtn2(dx, dy) / qrt95::kDegToRad;
    if (a < 0)
        a += 360;
    if (a >= 360)
        a -= 360;
    return a;
}

double turn360(double a)
{
    if (!std::isfinite(a))
        return 0;
    // fmod keeps the sign of its argument, so -400 becomes -40 and then 320.
    a = std::fmod(a, 360.0);
    if (a < 0)
        a += 360;
    // A tiny negative angle such as -1e-20 rounds to exactly 360 in the addition above, and this
    // brings it to 0.
    if (a >= 360)
        a -= 360;
    return a;
}

void onCircle(double cx, double cy, double r, double a, double& x, double& y)
{
    x = cx + r * std::cos(a * qrt95::kDegToRad);
    y = cy + r * std::sin(a * qrt95::kDegToRad);
}

bool carrierCrossing(const qrt95::LineArc& a, const qrt95::LineArc& b, double gx, double gy, double& x, double& y)
{
    int16_t n = 0;
    try {
        const auto cross = qrt95::Element_Intersect({gx, gy}, 0, a, b);
        n = cross.count;
        x = cross.at.x;
        y = cross.at.y;
    } catch (const vb::Error&) {
        return false;   // a line without length meets nothing
    }
    return n > 0 && std::isfinite(x) && std::isfinite(y);
}

void elementEnds(const qrt95::LineArc& e, double& sx, double& sy, double& ex, double& ey)
{
    if (e.R > 0) {
        onCircle(e.x1, e.y1, e.R, e.x2, sx, sy);
        onCircle(e.x1, e.y1, e.R, double(e.x2) + e.y2, ex, ey);
    } else {
        sx = e.x1;
        sy = e.y1;
        ex = e.x2;
        ey = e.y2;
    }
}

void footOnLine(double px, double py, double ax, double ay, double bx, double by, double& fx, double& fy)
{
    const double dx = bx - ax, dy = by - ay;
    const double l2 = dx * dx + dy * dy;
    if (!(l2 > 0)) {
        fx = px;
        fy = py;
        return;
    }
    // t is not limited to 0 to 1, so the foot may lie beyond either point: from (0, 0) to (10, 0)
    // with p (15, 4), t is 1.5 and the foot (15, 0).
    const double t = ((px - ax) * dx + (py - ay) * dy) / l2;
    fx = ax + t * dx;
    fy = ay + t * dy;
}

} // namespace plan::kjsgeom
