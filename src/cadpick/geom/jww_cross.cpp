/*
 * Finds the crossings of lines, circles, ellipses and their arcs. The arc functions return fixed
 * slots whose valid is 0 when empty, else 1, plus 1 if the point lies on the drawn part of the
 * computing function's first curve, plus 2 if on the second's; 4 means on both. Against a line, an
 * ellipse is made a circle by a change of frame, and the results are mapped back. Against a
 * circle, it is cut into a polyline whose segments go through Cross_SenEn.
 */
#include "cadpick/geom/jww_cross.h"

#include "cadpick/geom/jww_geometry.h"
#include "cadpick/geom/jww_transform.h"

#include <cmath>

namespace cadpick {

namespace {

constexpr double kTol = 1e-5;

std::vector<JwwPickPoint> empty(size_t n) { return std::vector<JwwPickPoint>(n); }

// The ellipse's frame: turned by minus its tilt and moved by minus its centre, then squeezed by
// 1/flatness upright, so that the ellipse becomes a circle.
struct EllipseFrame {
    double cx, cy, tilt, flat;
    JwwTransform turnMove() const { return JwwTransform{0, 0, -cx, -cy, 1, 1, -tilt}; }
    JwwTransform squeeze() const { return JwwTransform{0, 0, 0, 0, 1, 1 / flat, 0}; }
    CDataEnko to(const CDataEnko& a) const { return JwwEnko_Transform(JwwEnko_Transform(a, turnMove()), squeeze()); }
    CDataSen to(const CDataSen& l) const { return JwwSen_Transform(JwwSen_Transform(l, turnMove()), squeeze()); }
    // Undoes the frame in reverse: stretch by flatness, move by plus the centre, turn by plus the
    // tilt. Three separate calls fix that order.
    void back(std::vector<JwwPickPoint>& found) const
    {
        for (JwwPickPoint& p : found) {
            if (p.valid == 0)
                continue;
            p = Jww_TransformPoint(p.x, p.y, JwwTransform{0, 0, 0, 0, 1, flat, 0}, p.valid);
            p = Jww_TransformPoint(p.x, p.y, JwwTransform{0, 0, cx, cy, 1, 1, 0}, p.valid);
            p = Jww_TransformPoint(p.x, p.y, JwwTransform{0, 0, 0, 0, 1, 1, tilt}, p.valid);
        }
    }
};

EllipseFrame frameOf(const CDataEnko& e) { return EllipseFrame{e.centerX, e.centerY, e.tiltAngle, e.flatness}; }

}  // namespace

JwwPickPoint Cross_SenSen(const CDataSen& a, const CDataSen& b)
{
    return Geo_LineCross(a.startX, a.startY, a.endX, a.endY, b.startX, b.startY, b.endX, b.endY);
}

std::vector<JwwPickPoint> Cross_SenEn(const CDataSen& line, const CDataEnko& circle)
{
    std::vector<JwwPickPoint> s = empty(2);
    const JwwTransform toCentre = JwwTransform_Move(-circle.centerX, -circle.centerY);
    const CDataSen l = JwwSen_Transform(line, toCentre);
    const CDataEnko a = JwwEnko_Transform(circle, toCentre);
    const double r = circle.radius;
    const double x1 = l.startX, y1 = l.startY, x2 = l.endX, y2 = l.endY;
    const double dx = x2 - x1, dy = y2 - y1;
    const double L2 = dx * dx + dy * dy;
    const double k = x1 * y2 - x2 * y1;
    double fx, fy, h2;
    // (fx, fy) is the foot of the perpendicular from the centre and h2 the square of half the
    // chord. With r = 5 and a line from (-5, 3) to (5, 3): k = -30, L2 = 100, foot (0, 3), h2 = 25
    // - 9 = 16, crossings (4, 3) and (-4, 3).
    if (L2 > kTol) {
        fx = dy * k / L2;
        fy = -dx * k / L2;
        h2 = r * r - k * k / L2;
    } else {
        // Too short to have a direction: the segment is treated as a point, which counts as a hit
        // only when it lies on the circle.
        fx = x1;
        fy = y1;
        h2 = r * r - (x1 * x1 + y1 * y1);
    }
    if (!std::isfinite(h2) || h2 < -kTol)
        return s;
    if (h2 <= kTol) {
        s[0] = JwwPickPoint{fx, fy, 1};
    } else if (L2 < kTol) {
        return s;
    } else if (dx != 0) {
        const double m = dy / dx;
        const double w = std::sqrt(h2 / (1 + m * m));
        s[0] = JwwPickPoint{fx + w, fy + w * m, 1};
        s[1] = JwwPickPoint{fx - w, fy - w * m, 1};
    } else {
        const double x = k / dy;
        const double y = std::sqrt(r * r - x * x);
        s[0] = JwwPickPoint{x, y, 1};
        s[1] = JwwPickPoint{x, -y, 1};
    }
    for (JwwPickPoint& p : s) {
        if (p.valid == 0)
            continue;
        // Both tests use the moved line and arc, so the point is moved back to its place in the
        // drawing only after them.
        if (Geo_InSegmentBox(p.x, p.y, x1, y1, x2, y2))
            p.valid += 1;
        if (Enko_AngleOnArc(p.x, p.y, a))
            p.valid += 2;
        p.x += circle.centerX;
        p.y += circle.centerY;
    }
    return s;
}

std::vector<JwwPickPoint> Cross_SenEnko(const CDataSen& line, const CDataEnko& arc)
{
    if (arc.flatness == 1)
        return Cross_SenEn(line, arc);
    const EllipseFrame f = frameOf(arc);
    CDataEnko c = f.to(arc);
    // Set outright, so that rounding in the transforms cannot leave it slightly off 1.
    c.flatness = 1;
    std::vector<JwwPickPoint> s = Cross_SenEn(f.to(line), c);
    f.back(s);
    return s;
}

std::vector<JwwPickPoint> Cross_EnkoEnko(const CDataEnko& a, const CDataEnko& b)
{
    const bool ca = a.flatness == 1, cb = b.flatness == 1;
    if (ca && cb)
        return Cross_EnEn(a, b);
    if (ca)
        return Cross_EnDaen(a, b);
    if (cb)
        return Cross_EnDaen(b, a);
    const EllipseFrame f = frameOf(a);
    CDataEnko na = f.to(a);
    na.flatness = 1;
    std::vector<JwwPickPoint> s = Cross_EnDaen(na, f.to(b));
    f.back(s);
    return s;
}

std::vector<JwwPickPoint> Cross_EnDaen(const CDataEnko& c, const CDataEnko& e)
{
    const double major = e.flatness < 1 ? e.radius : e.radius * e.flatness;
    const double minor = e.flatness < 1 ? e.radius * e.flatness : e.radius;
    const double D = Geo_Distance(c.centerX, c.centerY, e.centerX, e.centerY);
    // Quick way out: too far apart, or the circle wholly inside the ellipse. Radius 10 with
    // flatness 0.5 gives minor 5, so a circle of radius 2 whose centre is less than 3 away is
    // passed over. Two slots come back here but four from Cross_EnDaenPoly, so go by valid, not by
    // position.
    if (D > c.radius + major || D < minor - c.radius)
        return empty(2);
    return Cross_EnDaenPoly(c, e);
}

std::vector<JwwPickPoint> Cross_EnDaenPoly(const CDataEnko& c, const CDataEnko& e)
{
    std::vector<JwwPickPoint> r = empty(4);
    if (c.tiltAngle == e.tiltAngle && c.flatness == e.flatness && c.centerX == e.centerX && c.centerY == e.centerY)
        return r;
    const std::vector<JwwPickPoint> P = JwwEnko_Flatten(e);
    size_t stored = 0;
    double lastG = 0;
    bool previousHit = false;
    for (size_t a = 0; a + 1 < P.size() && stored < 4; ++a) {
        CDataSen seg;
        seg.startX = P[a].x;
        seg.startY = P[a].y;
        seg.endX = P[a + 1].x;
        seg.endY = P[a + 1].y;
        for (const JwwPickPoint& q : Cross_SenEn(seg, c)) {
            if (q.valid != 2 && q.valid != 4) {
                previousHit = false;
                continue;
            }
            JwwPickPoint p{q.x, q.y, int16_t(q.valid == 4 ? 2 : 1)};
            if (Enko_AngleOnArc(p.x, p.y, e))
                p.valid += 2;
            const double g = Geo_Distance(c.centerX, c.centerY, p.x, p.y) - c.radius;
            // A vertex of the polyline is reported by both its segments: the same crossing.
            const bool same = stored > 0 && std::fabs(r[stored - 1].x - p.x) <= kTol &&
                              std::fabs(r[stored - 1].y - p.y) <= kTol;
            // Hits that follow one another share a slot, and the one with the smaller g stays. The
            // test for same is needed as well, because an empty second slot from Cross_SenEn
            // clears previousHit between the two reports of a vertex.
            if ((previousHit || same) && stored > 0) {
                if (g < lastG) {
                    r[stored - 1] = p;
                    lastG = g;
                }
            } else if (stored < 4) {
                r[stored++] = p;
                lastG = g;
            }
            previousHit = true;
        }
    }
    return r;
}

std::vector<JwwPickPoint> Cross_EnEn(const CDataEnko& a, const CDataEnko& b)
{
    std::vector<JwwPickPoint> s = empty(2);
    const double r1 = a.radius, r2 = b.radius;
    const double ux = a.centerX - b.centerX, uy = a.centerY - b.centerY;
    const double D = std::sqrt(ux * ux + uy * uy);
    if (!(D >= kTol) || D > r1 + r2 + kTol || D < std::fabs(r1 - r2) - kTol)
        return s;
    if (std::fabs(r1 - r2) <= D && D <= r1 + r2) {
        // t is the distance from a's centre to the common chord, h half that chord. Radii 5 and 5
        // with centres (0, 0) and (6, 0): t = 36 / 12 = 3, h = 4, points (3, 4) and (3, -4).
        const double t = (r1 * r1 - r2 * r2 + D * D) / (2 * D);
        const double mx = a.centerX + (b.centerX - a.centerX) * t / D;
        const double my = a.centerY + (b.centerY - a.centerY) * t / D;
        const double h = std::sqrt(std::fabs(r1 * r1 - t * t));
        const double nx = -uy / D, ny = ux / D;
        s[0] = JwwPickPoint{mx - h * nx, my - h * ny, 1};
        s[1] = JwwPickPoint{mx + h * nx, my + h * ny, 1};
    } else if (r1 > r2) {
        // Circles that miss touching by no more than kTol get one point, measured from the larger
        // circle's centre, which suits contact from outside and from inside.
        const JwwPickPoint p = Geo_PointToward(a.centerX, a.centerY, b.centerX, b.centerY, r1);
        s[0] = JwwPickPoint{p.x, p.y, 1};
    } else {
        const JwwPickPoint p = Geo_PointToward(b.centerX, b.centerY, a.centerX, a.centerY, r2);
        s[0] = JwwPickPoint{p.x, p.y, 1};
    }
    for (JwwPickPoint& p : s) {
        if (p.valid != 1)
            continue;
        if (Enko_AngleOnArc(p.x, p.y, a))
            p.valid += 1;
        if (Enko_AngleOnArc(p.x, p.y, b))
            p.valid += 2;
    }
    return s;
}

}  // namespace cadpick
