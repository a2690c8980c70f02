/*
 * Computes the geometry of a dimension over a line or an arc, and the place of its text.
 * Snpo_Build reads the drawing scale from the tolerance in force, has buildLine or buildArc fill
 * the record, and returns the text line, centre and foot that SnpoText_Place takes as its input.
 * DimSpan_Anchor works from a finished record alone. Results are stored in single precision, while
 * trigonometry and midpoints are computed in double.
 */
#include "shared/model/grid/dim_build.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_tolerance.h"

#include <cmath>

namespace qrt95 {

namespace {

// The point on a circle about (cx, cy) of radius r at the angle a (degrees).
void onCircle(double cx, double cy, double r, double a, float& x, float& y)
{
    x = float(cx + r * std::cos(a * kDegToRad));
    y = float(cy + r * std::sin(a * kDegToRad));
}

// Corrects by one turn at most, so the input must lie between -360 and 720; exactly 360 stays 360.
double oneTurn(double a)
{
    if (a < 0)
        a += 360;
    else if (a > 360)
        a -= 360;
    return a;
}

// The extension line from the measured element's end e to the dimension point h, both moved
// by the gap away from the element.
void extension(float ex, float ey, GridDimPoint& p, float gap)
{
    float vx = 0, vy = 0;
    const auto v = Unit_Vector({ex, ey}, {p.hx, p.hy}, gap);
    vx = v.x;
    vy = v.y;
    p.hxs = ex + vx;
    p.hys = ey + vy;
    p.hxe = p.hx + vx;
    p.hye = p.hy + vy;
}

SnpoTextLine buildLine(const LineArc& e, float px, float py, float gap, GridDimension& d)
{
    SnpoTextLine t;
    if (const auto foot = Point_FootOnElement({px, py}, LineArc{e.x1, e.y1, 0, e.x2, e.y2})) {
        t.fx = foot->x;
        t.fy = foot->y;
    }
    // The offset from foot to reference point moves both ends alike, which keeps the dimension
    // line parallel to the element. For an element (0, 0) to (4000, 0) and a reference point
    // (1000, 500) the foot is (1000, 0), so the dimension points are (0, 500) and (4000, 500).
    const float dx = px - t.fx, dy = py - t.fy;
    GridDimPoint& p1 = d.pts[0];
    GridDimPoint& p2 = d.pts[1];
    p1.hx = e.x1 + dx;
    p1.hy = e.y1 + dy;
    p2.hx = e.x2 + dx;
    p2.hy = e.y2 + dy;
    t.mx = float((double(p1.hx) + p2.hx) / 2);
    t.my = float((double(p1.hy) + p2.hy) / 2);

    float vx = 0, vy = 0;
    // Both vectors point from the middle outwards, so the head line runs past each dimension point
    // by the gap: with a gap of 75 the line above reaches from x = -75 to x = 4075.
    const auto v2 = Unit_Vector({t.mx, t.my}, {p1.hx, p1.hy}, gap);
    vx = v2.x;
    vy = v2.y;
    LineArc& h = d.head.e;
    h.x1 = p1.hx + vx;
    h.y1 = p1.hy + vy;
    const auto v3 = Unit_Vector({t.mx, t.my}, {p2.hx, p2.hy}, gap);
    vx = v3.x;
    vy = v3.y;
    h.x2 = p2.hx + vx;
    h.y2 = p2.hy + vy;
    h.R = 0;

    float len = Dist({e.x1, e.y1}, {e.x2, e.y2});
    p1.snp = vb::NumText(std::floor(double(len) + 0.5));

    t.ax = h.x1;
    t.ay = h.y1;
    t.bx = h.x2;
    t.by = h.y2;

    // one gap vector for both extension lines
    const auto v4 = Unit_Vector({e.x1, e.y1}, {p1.hx, p1.hy}, gap);
    vx = v4.x;
    vy = v4.y;
    p1.hxs = e.x1 + vx;
    p1.hys = e.y1 + vy;
    p1.hxe = p1.hx + vx;
    p1.hye = p1.hy + vy;
    p2.hxs = e.x2 + vx;
    p2.hys = e.y2 + vy;
    p2.hxe = p2.hx + vx;
    p2.hye = p2.hy + vy;
    return t;
}

SnpoTextLine buildArc(const LineArc& e, float px, float py, float gap, double n, GridDimension& d)
{
    SnpoTextLine t;
    const double cx = e.x1, cy = e.y1, a = e.x2, w = e.y2;
    float dist = Dist({e.x1, e.y1}, {px, py});
    LineArc& h = d.head.e;
    h.x1 = e.x1;
    h.y1 = e.y1;
    h.R = dist;
    // The head arc runs past each end by 1.5 n of arc length, turned into degrees at the radius
    // dist: n = 150 and dist = 4500 give 225 / 4500 = 0.05 rad, about 2.86 degrees. A reference
    // point on the centre has dist 0 and gets no overrun, which avoids the division.
    const double delta = dist > 0 ? 1.5 * n / dist / kDegToRad : 0.0;
    double start = a, sweep = w;
    // The start moves against the direction of the sweep and the sweep grows by two overruns, so
    // both ends are extended whichever way the arc turns. A zero sweep stays as it is.
    if (w > 0) {
        start = a - delta;
        sweep = w + 2 * delta;
    } else if (w < 0) {
        start = a + delta;
        sweep = w - 2 * delta;
    }
    h.x2 = float(oneTurn(start));
    h.y2 = float(sweep);

    // Rounded to tenths while still signed, as a negative sweep gives a negative length; the sign
    // goes when the text is written. R = 1000 and a sweep of 90 give 1570.796, rounded to 1570.8.
    const float L = float(std::floor(10.0 * e.R * w * kDegToRad + 0.5) / 10);
    d.pts[0].snp = vb::NumText(std::fabs(L));

    const double theta = oneTurn(a + w / 2);
    onCircle(cx, cy, dist, theta, t.mx, t.my);
    // The text runs along the tangent at the middle of the arc: a and b lie at the distance dist
    // on either side of m, square to the radius.
    onCircle(t.mx, t.my, dist, theta + 90, t.ax, t.ay);
    onCircle(t.mx, t.my, dist, theta - 90, t.bx, t.by);
    if (const auto foot = Point_FootOnElement({px, py}, e)) {
        t.fx = foot->x;
        t.fy = foot->y;
    }

    float sx, sy, ex, ey;
    onCircle(cx, cy, e.R, a, sx, sy);
    onCircle(cx, cy, e.R, a + w, ex, ey);
    onCircle(cx, cy, dist, a, d.pts[0].hx, d.pts[0].hy);
    onCircle(cx, cy, dist, a + w, d.pts[1].hx, d.pts[1].hy);
    // The two ends of an arc have different radial directions, so each extension line needs its
    // own gap vector.
    extension(sx, sy, d.pts[0], gap);
    extension(ex, ey, d.pts[1], gap);
    return t;
}

} // namespace

SnpoTextLine Snpo_Build(const LineArc& e, float px, float py, GridDimension& d)
{
    const double n = planTolerance().scale;
    // Half a millimetre on paper in model millimetres: 75 at a scale of 1:150.
    const float gap = float(0.5 * n);
    d.h = 2;
    // Must come before the builders, which index both points and hold references into the list.
    if (d.pts.size() < 2)
        d.pts.resize(2);
    const SnpoTextLine t = e.R > 0 ? buildArc(e, px, py, gap, n, d) : buildLine(e, px, py, gap, d);
    d.head.kind = e.R > 0 ? 3 : 2;
    return t;
}

SnpoTextPlace SnpoText_Place(PlanEnds line, PlanPoint m, PlanPoint p, PlanPoint f, double hw, double lift)
{
    float &ax = line.start.x, &ay = line.start.y, &bx = line.end.x, &by = line.end.y;
    const float mx = m.x, my = m.y, px = p.x, py = p.y, fx = f.x, fy = f.y;
    double a = geom::segAngle(bx, by, ax, ay);
    // Rounding to hundredths lets a nearly vertical or horizontal line take the exact case below:
    // 89.998 becomes 90.
    a = std::floor(100 * a + 0.5) / 100;
    auto turn = [&](double by2) {
        a += by2;
        std::swap(ax, bx);
        std::swap(ay, by);
    };
    // The four tests run in sequence, each on the angle the earlier ones left. 135 becomes 315 and
    // stays there; 90.5 becomes 270.5, and the last test turns it back to 90.5, so it is placed as
    // vertical text.
    if (a > 90 && a < 180)
        turn(180);
    if (a > 180 && a < 270)
        turn(-180);
    if (std::trunc(a) == 180)
        turn(-180);
    if (std::trunc(a) == 270)
        turn(-180);

    // The text begins half its width from the centre towards a; if no such point is found, it
    // begins at the centre itself.
    float qx = mx, qy = my;
    if (const auto at = Point_AtDist({mx, my}, {ax, ay}, float(hw))) {
        qx = at->x;
        qy = at->y;
    }

    const float L = float(std::fabs(lift));
    float vx = 0, vy = 0;
    if (!geom::fixZero(double(fx) - px) || !geom::fixZero(double(fy) - py)) {
        const auto v5 = Unit_Vector({fx, fy}, {px, py}, L);
        vx = v5.x;
        vy = v5.y;
    } else {
        // on the element: square to the text line
        vx = float(L * std::sin(a * kDegToRad));
        vy = float(L * std::cos(a * kDegToRad));
    }
    // Signs are dropped here because the branches below choose the direction from the text angle.
    // With a lift of 100 on the element at 30 degrees the parts are 50 and 86.6, and the text
    // moves by (-50, 86.6), square to its line.
    vx = std::fabs(vx);
    vy = std::fabs(vy);

    const double whole = std::trunc(a);
    if (a > 0 && a < 90) {
        qx -= vx;
        qy += vy;
    } else if (a > 270 && a < 360) {
        qx += vx;
        qy += vy;
    } else if (whole == 0 || whole == 180 || whole == 360) {
        qy += vy;
    } else if (whole == 90 || whole == 270) {
        qx -= L;
    }
    return SnpoTextPlace{line, float(a), {qx, qy}};
}

std::optional<PlanPoint> DimSpan_Anchor(const GridDimension& d, int k)
{
    // Span k needs the points at indexes k - 1 and k, so three points allow k = 1 and k = 2.
    if (k < 1 || k >= d.pts.size())
        return std::nullopt;
    const GridDimPoint& p = d.pts[k - 1];
    const GridDimPoint& q = d.pts[k];
    float sx = p.hx, sy = p.hy, ex = q.hx, ey = q.hy;
    const LineArc& h = d.head.e;
    if (h.R > 0) {
        // The chord is shifted as a whole and keeps its direction. For a head arc of radius 1000
        // about (0, 0) from 0 to 90 degrees the chord's middle is (500, 500) and the ray meets the
        // arc at about (707, 707), so both ends move by (207, 207).
        const float mx = float((double(sx) + ex) / 2), my = float((double(sy) + ey) / 2);
        float fx = h.x1, fy = h.y1;
        if (const auto at = Point_AtDist({h.x1, h.y1}, {mx, my}, 100000)) {
            fx = at->x;
            fy = at->y;
        }
        const auto cross = Element_Crossing(mx, my, 1, LineArc{h.x1, h.y1, 0, fx, fy}, h);
        if (!cross)
            return std::nullopt;
        const float cx = cross->x, cy = cross->y;
        sx += cx - mx;
        sy += cy - my;
        ex += cx - mx;
        ey += cy - my;
    }
    if (const auto foot = Point_FootOnElement({p.mjx, p.mjy}, LineArc{sx, sy, 0, ex, ey}))
        return *foot;
    return PlanPoint{0, 0};
}

} // namespace qrt95
