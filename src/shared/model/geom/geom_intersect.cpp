/*
 * Finds where lines and arcs cross and tests points and elements against each other. Both crossing
 * searches run through intersect, which sorts out pairs without a crossing and hands the rest to
 * the line-line, line-arc or arc-arc solver; the solvers fill a Result, by way of the deliver
 * functions where an arc takes part. Mode 0 takes the elements as endless lines and full circles,
 * any other mode wants the crossing on both drawn elements. Element_Intersect gives one crossing
 * and Element_Intersect_D up to two. Tolerances for points on elements come from the shared plan
 * tolerance, so the same call can answer differently once the scale or zoom changes.
 */
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_tolerance.h"

#include <algorithm>

namespace qrt95 {

namespace {

using El = LineArc;

bool onBoth(double px, double py, const El& a, const El& b)
{
    return geom::pointOnElement(px, py, a.x1, a.y1, a.R, a.x2, a.y2) &&
           geom::pointOnElement(px, py, b.x1, b.y1, b.R, b.x2, b.y2);
}

float distF(double x1, double y1, double x2, double y2)
{
    return static_cast<float>(std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)));
}

// Foot of the perpendicular from P on the line through (x1, y1)-(x2, y2), single precision.
void lineFoot(float px, float py, float x1, float y1, float x2, float y2, float& fx, float& fy)
{
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    // c fixes the line and k the position along it; solving both for a point gives the foot, which
    // may lie beyond the ends. For the line (0, 2)-(10, 2) and P (3, 7): c = -20, k = 30, q = 100,
    // so the foot is (3, 2).
    const float c = static_cast<float>(double(x1) * y2 - double(x2) * y1);
    const float k = static_cast<float>(double(dx) * px + double(dy) * py);
    const float q = static_cast<float>(double(dx) * dx + double(dy) * dy);
    // Coinciding ends give no direction to divide by, so the point serves as its own foot.
    if (q == 0) {
        fx = px;
        fy = py;
        return;
    }
    fx = static_cast<float>((double(dy) * c + double(dx) * k) / q);
    fy = static_cast<float>((double(dy) * k - double(dx) * c) / q);
}

// The coordinates have a meaning only as far as count reaches: the line-line solver can leave
// values in X1 and Y1 with count still 0. X2 and Y2 are filled by the two-crossing variant alone.
struct Result {
    int16_t count = 0;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// Delivery of two candidate crossings K1, K2 (both variants).
void deliverTwo(bool dVariant, double gx, double gy, int16_t mode, const El& A, const El& B, float k1x,
                float k1y, float k2x, float k2y, bool tryBothInMode1, Result& r)
{
    if (dVariant) {
        if (mode == 0) {
            r.count = 2;
            r.X1 = k1x;
            r.Y1 = k1y;
            r.X2 = k2x;
            r.Y2 = k2y;
            return;
        }
        // Keeps the crossings packed from the front: when K2 alone lies on both elements it goes
        // to X1, Y1 with count 1.
        auto keep = [&](float x, float y) {
            if (!onBoth(x, y, A, B))
                return;
            if (r.count == 0) {
                r.X1 = x;
                r.Y1 = y;
            } else {
                r.X2 = x;
                r.Y2 = y;
            }
            ++r.count;
        };
        keep(k1x, k1y);
        keep(k2x, k2y);
        return;
    }
    // For a line and an arc the first candidate found on both elements is taken, whatever its
    // distance from g.
    if (mode != 0 && tryBothInMode1) {
        if (onBoth(k1x, k1y, A, B)) {
            r.X1 = k1x;
            r.Y1 = k1y;
            r.count = 1;
            return;
        }
        r.count = 0;
        r.X1 = r.Y1 = 0;
        if (onBoth(k2x, k2y, A, B)) {
            r.X1 = k2x;
            r.Y1 = k2y;
            r.count = 1;
        }
        return;
    }
    // Here g decides. A candidate less than 3 from g is taken at once, and K2 is looked at last,
    // so it wins when both are that near. Otherwise the nearer one is taken, and at equal
    // distances count stays 0.
    const float g1 = distF(k1x, k1y, gx, gy);
    const float g2 = distF(k2x, k2y, gx, gy);
    bool taken = false;
    if (g1 < 3) {
        r.X1 = k1x;
        r.Y1 = k1y;
        r.count = 1;
        taken = true;
    }
    if (g2 < 3) {
        r.X1 = k2x;
        r.Y1 = k2y;
        r.count = 1;
        taken = true;
    }
    if (!taken) {
        if (g1 < g2) {
            r.X1 = k1x;
            r.Y1 = k1y;
            r.count = 1;
        } else if (g1 > g2) {
            r.X1 = k2x;
            r.Y1 = k2y;
            r.count = 1;
        }
    }
    // The choice by g has already been made, so when the chosen point is not on both elements the
    // other candidate is not tried.
    if (mode != 0 && r.count == 1 && !onBoth(r.X1, r.Y1, A, B)) {
        r.count = 0;
        r.X1 = r.Y1 = 0;
    }
}

// A single contact point (tangent cases).
void deliverOne(int16_t mode, const El& A, const El& B, float px, float py, Result& r)
{
    r.X1 = px;
    r.Y1 = py;
    r.count = 1;
    if (mode != 0 && !onBoth(px, py, A, B)) {
        r.count = 0;
        r.X1 = r.Y1 = 0;
    }
}

void lineLine(bool dVariant, int16_t mode, const El& A, const El& B, Result& r)
{
    // Each line is written as a * x + b * y = c and the pair is solved by determinants. For (0,
    // 0)-(10, 0) and (4, -5)-(4, 5) the coefficients are 0, -10, 0 and 10, 0, 40; det is 100 and
    // the crossing (400 / 100, 0) = (4, 0).
    const double aA = double(A.y2) - A.y1, bA = double(A.x1) - A.x2;
    const double cA = double(A.x1) * A.y2 - double(A.x2) * A.y1;
    const double aB = double(B.y2) - B.y1, bB = double(B.x1) - B.x2;
    const double cB = double(B.x1) * B.y2 - double(B.x2) * B.y1;
    const double dirBound = dVariant ? 30 : 2;
    const double detBound = dVariant ? 30 : 3;
    if (std::fabs(aA - aB) < dirBound && std::fabs(bA - bB) < dirBound)
        return;
    const double det = aA * bB - bA * aB;
    if (std::fabs(det) < detBound)
        return;
    r.X1 = (bB * cA - bA * cB) / det;
    r.Y1 = (aA * cB - aB * cA) / det;
    // Nearly parallel lines can meet very far out; a crossing beyond 2000000 in x or y counts as
    // none.
    if (std::fabs(r.X1) > 2000000) {
        r.X1 = 0;
        if (dVariant)
            r.Y1 = 0;
        return;
    }
    if (std::fabs(r.Y1) > 2000000) {
        r.Y1 = 0;
        if (dVariant)
            r.X1 = 0;
        return;
    }
    if (mode == 0) {
        r.count = 1;
        return;
    }
    // The crossing is on both endless lines by construction, so only its place between the ends is
    // tested. The slack is 1 unit past an end for lines along an axis and up to about 1.4 for
    // slanting ones: on (0, 0)-(10, 0) an x between -1 and 11 passes.
    auto inside = [&](const El& L) {
        const double dx = double(L.x2) - L.x1, dy = double(L.y2) - L.y1;
        const double t1 = (r.X1 - L.x1) * dx + (r.Y1 - L.y1) * dy;
        const double t2 = (r.X1 - L.x2) * dx + (r.Y1 - L.y2) * dy;
        const double tol = (std::fabs(dx) + std::fabs(dy)) * 1.0;
        return (t1 + tol) * (t2 - tol) < 0;
    };
    if (inside(A) && inside(B))
        r.count = 1;
}

// L is the line, C the arc; A and B are the elements in the caller's order.
void lineArc(bool dVariant, double gx, double gy, int16_t mode, const El& L, const El& C, const El& A,
             const El& B, Result& r)
{
    float nx = L.y1 - L.y2;
    float ny = L.x2 - L.x1;
    float k = static_cast<float>(double(nx) * L.x1 + double(ny) * L.y1);
    const float len = static_cast<float>(std::sqrt(double(nx) * nx + double(ny) * ny));
    // A line without length has no normal. The two-crossing variant reports no crossing, while the
    // other throws, so callers of Element_Intersect must be ready for vb::Error when a line meets
    // an arc.
    if (dVariant) {
        if (geom::fixZero(len))
            return;
    } else if (len == 0) {
        throw vb::Error(11, QStringLiteral("Division by zero"));
    }
    nx /= len;
    ny /= len;
    k /= len;
    // s is the signed distance of the centre from the line, measured along the unit normal (nx,
    // ny).
    const float s = static_cast<float>(double(nx) * C.x1 + double(ny) * C.y1 - k);
    const float d = std::fabs(s);
    const float R = C.R;
    // Within 1 unit of touching, the line counts as a tangent with one contact, the foot of the
    // centre. Taking this case first also keeps the root below away from negative values, as d is
    // then at most R - 1.
    if (std::fabs(d - R) < 1) {
        float fx, fy;
        lineFoot(C.x1, C.y1, L.x1, L.y1, L.x2, L.y2, fx, fy);
        deliverOne(mode, A, B, fx, fy, r);
        return;
    }
    if (d > R - 1)
        return;
    // The crossings lie h to either side of the centre's foot on the line. With centre (0, 30), R
    // = 50 and the x axis as line: s = 30, h = 40, foot (0, 0), crossings (-40, 0) and (40, 0).
    const float h = static_cast<float>(std::sqrt(double(R) * R - double(s) * s));
    const float mx = C.x1 - s * nx;
    const float my = C.y1 - s * ny;
    deliverTwo(dVariant, gx, gy, mode, A, B, mx - ny * h, my + nx * h, mx + ny * h, my - nx * h, true, r);
}

void arcArc(bool dVariant, double gx, double gy, int16_t mode, const El& A, const El& B, Result& r)
{
    const float RA = A.R, RB = B.R;
    float ex = B.x1 - A.x1;
    float ey = B.y1 - A.y1;
    const float D = static_cast<float>(std::sqrt(double(ex) * ex + double(ey) * ey));
    if (geom::fixZero(D))
        return;
    // Radical line e . (p - CA) = k, taken relative to CA to keep single precision.
    const float k = static_cast<float>((double(RA) * RA - double(RB) * RB + double(D) * D) / 2 / D);
    ex /= D;
    ey /= D;
    // k is the way from A's centre towards B's to the line through both crossings. Radii 300 and
    // 400 with centres 500 apart give k = 90 000 - 160 000 + 250 000 over 1000 = 180, and h below
    // is 240. Testing that line against A's circle is enough, since it meets both circles in the
    // same points.
    const float s = -k;
    const float d = std::fabs(s);
    if (std::fabs(d - RA) < 1) {
        float px, py;
        // Circles touching from outside, or B touching A from inside, have their contact on A's
        // circle in the direction of B.
        if (std::trunc(double(RA) + RB) == std::trunc(double(D)) || RA > RB) {
            float vx, vy;
            const auto v = Unit_Vector({A.x1, A.y1}, {B.x1, B.y1}, RA);
            vx = v.x;
            vy = v.y;
            px = A.x1 + vx;
            py = A.y1 + vy;
        } else if (RB > RA) {
            float vx, vy;
            const auto v2 = Unit_Vector({B.x1, B.y1}, {A.x1, A.y1}, RB);
            vx = v2.x;
            vy = v2.y;
            px = B.x1 + vx;
            py = B.y1 + vy;
        } else {
            // Equal radii touching from outside: the contact lies midway between the centres.
            px = A.x1 - s * ex;
            py = A.y1 - s * ey;
        }
        deliverOne(mode, A, B, px, py, r);
        return;
    }
    if (d > RA - 1)
        return;
    const float h = static_cast<float>(std::sqrt(double(RA) * RA - double(s) * s));
    const float mx = A.x1 - s * ex;
    const float my = A.y1 - s * ey;
    deliverTwo(dVariant, gx, gy, mode, A, B, mx - ey * h, my + ex * h, mx + ey * h, my - ex * h, false, r);
}

void intersect(bool dVariant, double gx, double gy, int16_t mode, El A, El B, Result& r)
{
    if (A.R < 0 || B.R < 0)
        return;
    // Elements that lie on the same line or circle are also refused here, so a pair that coincides
    // has no crossing. Element_Overlap_Check answers for those.
    if (Element_Parallel_Check(A, B))
        return;
    if (!dVariant && A.R > 0 && B.R > 0) {
        // Chord rule for arcs of very different size; a chord under 1 mm (a full circle)
        // would be a degenerate line, so such an arc is kept.
        auto chord = [](El& e) {
            const qrt95::PlanEnds ends = ArcEnds_FromCentre(e);
            if (geom::fixZero(distF(ends.start.x, ends.start.y, ends.end.x, ends.end.y)))
                return;
            e = El{ends.start.x, ends.start.y, 0, ends.end.x, ends.end.y};
        };
        // The far larger arc becomes its chord, as beside radius 400 an arc of radius 50000 is
        // almost straight (40000 < 50000). This must come before the choice of solver, which then
        // sees R = 0; the crossing is also tested against the chord, not the arc. A and B are
        // copies, so the caller's elements stay as they are.
        if (static_cast<float>(100 * B.R) < A.R)
            chord(A);
        else if (static_cast<float>(100 * A.R) < B.R)
            chord(B);
    }
    if (A.R == 0 && B.R == 0)
        lineLine(dVariant, mode, A, B, r);
    else if (A.R == 0)
        lineArc(dVariant, gx, gy, mode, A, B, A, B, r);
    else if (B.R == 0)
        lineArc(dVariant, gx, gy, mode, B, A, A, B, r);
    else
        arcArc(dVariant, gx, gy, mode, A, B, r);
}

} // namespace

namespace geom {

bool pointOnElement(double px, double py, double x1, double y1, double R, double x2, double y2)
{
    const double zu = planTolerance().scale;
    if (R == 0) {
        // a * px + b * py - c is the distance from the line times its length, so tol allows scale
        // / 1000 off a line along an axis: 0.1 at scale 100. A line without length has tol 0 and
        // holds no point, and the negated comparison also turns away NaN.
        const double a = y1 - y2, b = x2 - x1, c = a * x1 + b * y1;
        const double tol = zu / 1000 * (std::fabs(a) + std::fabs(b));
        if (!(std::fabs(a * px + b * py - c) < tol))
            return false;
        // t1 and t2 measure along the line from its start and its end; the point is between them,
        // with the same slack past either end, when the signs differ.
        const double t1 = (b * px - a * py) - b * x1 + a * y1;
        const double t2 = (b * px - a * py) - b * x2 + a * y2;
        return sgn(t1 + tol) * sgn(t2 - tol) < 0;
    }
    const float fpx = static_cast<float>(px), fpy = static_cast<float>(py);
    const float cx = static_cast<float>(x1), cy = static_cast<float>(y1);
    const float r = static_cast<float>(R), s = static_cast<float>(x2), sw = static_cast<float>(y2);
    // The point must lie in a ring of 0.1 to either side of the circle, compared in squares to
    // spare a root. The inner radius stops at 0 because squaring a negative one would shut out
    // points near the centre.
    float r1 = r - 0.1f;
    if (r1 < 0)
        r1 = 0;
    const float r2 = r + 0.1f;
    const float dx = fpx - cx, dy = fpy - cy;
    const float q = static_cast<float>(double(dx) * dx + double(dy) * dy);
    if (r1 * r1 > q || r2 * r2 < q)
        return false;
    const double th = vecAtn2(dx, dy) / kDegToRad;
    return Arc_HoldsAngle(th, s, sw, 0.01);
}

bool pointOnLineCircle(double px, double py, double x1, double y1, double R, double x2, double y2)
{
    // The same bands as in pointOnElement without the tests for ends or angles, so the line is
    // endless and the circle full.
    if (R == 0) {
        const double zu = planTolerance().scale;
        const double a = y1 - y2, b = x2 - x1, c = a * x1 + b * y1;
        const double tol = zu / 1000 * (std::fabs(a) + std::fabs(b));
        return std::fabs(a * px + b * py - c) < tol;
    }
    const float r = static_cast<float>(R);
    float r1 = r - 0.1f;
    if (r1 < 0)
        r1 = 0;
    const float r2 = r + 0.1f;
    const float dx = static_cast<float>(px) - static_cast<float>(x1);
    const float dy = static_cast<float>(py) - static_cast<float>(y1);
    const float q = static_cast<float>(double(dx) * dx + double(dy) * dy);
    return r1 * r1 <= q && q <= r2 * r2;
}

// Gives a divisor that is never 0: a zoom of 0 counts as 1, and an unknown zoom throws instead of
// yielding a number.
double pickZoom(const PlanTolerance& t)
{
    if (!t.zoomKnown)
        throw vb::Error(9, QStringLiteral("Subscript out of range"));
    return t.zoom == 0 ? 1.0 : double(t.zoom);
}

} // namespace geom

// g matters only where an arc gives two candidates, that is in mode 0 or between two arcs.
Crossing Element_Intersect(PlanPointD g, int16_t mode, const LineArc& a, const LineArc& b)
{
    Result r;
    intersect(false, g.x, g.y, mode, El{a.x1, a.y1, a.R, a.x2, a.y2}, El{b.x1, b.y1, b.R, b.x2, b.y2}, r);
    return {r.count, {r.X1, r.Y1}};
}

// Does the same search but turns a vb::Error into no crossing, so a line without length needs no
// handling by the caller.
std::optional<PlanPoint> Element_Crossing(double gx, double gy, int16_t mode, const LineArc& a, const LineArc& b)
{
    try {
        const auto cross = Element_Intersect({gx, gy}, mode, a, b);
        if (cross.count == 0)
            return std::nullopt;
        return PlanPoint{static_cast<float>(cross.at.x), static_cast<float>(cross.at.y)};
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

Crossings Element_Intersect_D(int16_t mode, const LineArc& a, const LineArc& b)
{
    Result r;
    // The two-crossing variant does not read g, so zeros are passed. It also leaves out the chord
    // rule, so the two searches can differ for arcs of very unequal size.
    intersect(true, 0, 0, mode, El{a.x1, a.y1, a.R, a.x2, a.y2}, El{b.x1, b.y1, b.R, b.x2, b.y2}, r);
    return {r.count, {r.X1, r.Y1}, {r.X2, r.Y2}};
}

// Arcs count as parallel when they share a centre, whatever their radii. Lines do so at equal
// angles or at angles 180 apart, such as 30 and 210, as direction does not matter. A line and an
// arc never do.
bool Element_Parallel_Check(const LineArc& a, const LineArc& b)
{
    if (a.R > 0 && b.R > 0)
        return geom::fixZero(double(a.x1) - b.x1) && geom::fixZero(double(a.y1) - b.y1);
    if (a.R == 0 && b.R == 0) {
        const double alA = geom::segAngle(a.x1, a.y1, a.x2, a.y2);
        const double alB = geom::segAngle(b.x1, b.y1, b.x2, b.y2);
        return geom::fixZero(alA - alB) || geom::fixZero(std::fabs(alA - alB) - 180);
    }
    return false;
}

bool Element_Same_Check(const LineArc& a, const LineArc& b)
{
    if (a.R != b.R || a.R < 0)
        return false;
    const auto [aS, aE] = ArcEnds_FromCentre(a);
    const auto [bS, bE] = ArcEnds_FromCentre(b);
    float aMx, aMy, bMx, bMy;
    const auto mid2 = Element_MidPoint(a);
    aMx = mid2.x;
    aMy = mid2.y;
    const auto mid3 = Element_MidPoint(b);
    bMx = mid3.x;
    bMy = mid3.y;
    auto agree = [](float x1, float y1, float x2, float y2) {
        return geom::fixZero(double(x1) - x2) && geom::fixZero(double(y1) - y2);
    };
    // Ends alone do not settle it: the half circles from 0 to 180 and from 180 to 360 share both
    // ends, but their middles lie at 90 and 270. The ends are compared in both orders, so an
    // element drawn backwards is still the same one.
    const bool mid = agree(bMx, bMy, aMx, aMy);
    return (mid && agree(bS.x, bS.y, aS.x, aS.y) && agree(bE.x, bE.y, aE.x, aE.y)) ||
           (mid && agree(bS.x, bS.y, aE.x, aE.y) && agree(bE.x, bE.y, aS.x, aS.y));
}

namespace {
bool endTest(const El& A, const El& B)
{
    const auto [aS, aE] = ArcEnds_FromCentre(A);
    const auto [bS, bE] = ArcEnds_FromCentre(B);
    auto on = [](float px, float py, const El& e) {
        return geom::pointOnElement(px, py, e.x1, e.y1, e.R, e.x2, e.y2);
    };
    // Two stretches of one line or circle overlap only if an end of one lies on the other.
    // Stretches that merely meet end to end pass as well, while parallel lines or rings lying
    // apart fail.
    return on(aS.x, aS.y, B) || on(aE.x, aE.y, B) || on(bS.x, bS.y, A) || on(bE.x, bE.y, A);
}
} // namespace

bool Element_Overlap_Check(const LineArc& a, const LineArc& b)
{
    const El A{a.x1, a.y1, a.R, a.x2, a.y2}, B{b.x1, b.y1, b.R, b.x2, b.y2};
    if ((a.R > 0 && b.R > 0) || (a.R == 0 && b.R == 0))
        return Element_Parallel_Check(a, b) && endTest(A, B);
    return false;
}

bool Lines_Overlap_Check(const LineArc& a, const LineArc& b)
{
    return a.R == 0 && b.R == 0 && Element_Overlap_Check(a, b);
}

bool Element_Pick_Check(PlanPoint p, const LineArc& e) { return Element_Pick_Check(p, e, planTolerance()); }

bool Element_Pick_Check(PlanPoint p, const LineArc& e, const PlanTolerance& t)
{
    const float px = p.x, py = p.y, x1 = e.x1, y1 = e.y1, R = e.R, x2 = e.x2, y2 = e.y2;
    const double zu = t.scale;
    // Read before any geometry, so an unknown zoom throws even for a point far away from the
    // element.
    const double z = geom::pickZoom(t);
    if (R == 0) {
        const double a = double(y1) - y2, b = double(x2) - x1, c = a * x1 + b * y1;
        // The reach is scale / zoom for a line along an axis and shrinks as the zoom grows: scale
        // 100 at zoom 2 gives 50. The arc below gets one and a half times that, 75.
        const double tol = zu * (std::fabs(a) + std::fabs(b)) / z;
        if (!(std::fabs(a * px + b * py - c) < tol))
            return false;
        const double t1 = (b * px - a * py) - b * x1 + a * y1;
        const double t2 = (b * px - a * py) - b * x2 + a * y2;
        return geom::sgn(t1 + tol) * geom::sgn(t2 - tol) < 0;
    }
    const float w = static_cast<float>(zu * 1.5 / z);
    float r1 = R - w;
    if (r1 < 0)
        r1 = 0;
    const float r2 = R + w;
    const float dx = px - x1, dy = py - y1;
    const float q = static_cast<float>(double(dx) * dx + double(dy) * dy);
    if (r1 * r1 > q || r2 * r2 < q)
        return false;
    return Arc_HoldsAngle(geom::vecAtn2(dx, dy) / kDegToRad, x2, y2, 0.1);
}

std::optional<PlanPoint> Point_FootOnElement(PlanPoint p, const LineArc& e)
{
    float ox, oy;
    if (e.R == 0) {
        lineFoot(p.x, p.y, e.x1, e.y1, e.x2, e.y2, ox, oy);
    } else if (e.R < 0) {
        return std::nullopt; // neither a line nor an arc
    } else {
        try {
            // The line from the centre through p cuts the circle on both sides, and passing p as g
            // picks the cut on p's side. Mode 0 takes the full circle, so the foot may lie outside
            // the drawn sweep.
            const Crossing c = Element_Intersect({p.x, p.y}, 0, e, LineArc{e.x1, e.y1, 0, p.x, p.y});
            if (c.count == 0)
                return std::nullopt; // no nearer circle point (the point at the centre to float precision)
            ox = static_cast<float>(c.at.x);
            oy = static_cast<float>(c.at.y);
        } catch (const vb::Error&) {
            return std::nullopt;
        }
    }
    // Coordinates that overflowed or were not numbers end here, so a returned foot is always
    // finite.
    if (!std::isfinite(ox) || !std::isfinite(oy))
        return std::nullopt;
    return PlanPoint{ox, oy};
}

std::optional<PlanPoint> Side_Offset(PlanPoint side, const LineArc& line, float s)
{
    const auto foot = Point_FootOnElement(side, line);
    if (!foot)
        return std::nullopt;
    const PlanPoint v = Unit_Vector(*foot, side, s);
    // A zero vector points to neither side of the line, so there is no offset to give.
    if (v.x == 0 && v.y == 0)
        return std::nullopt;
    return v;
}

std::optional<SegmentRange> Segment_InBox(double x1, double y1, double x2, double y2, double left, double bottom,
                                          double right, double top)
{
    SegmentRange r;
    const double dx = x2 - x1, dy = y2 - y1;
    // For each border, p tells how fast the segment moves outwards across it and q how far inside
    // its start lies, so it meets the border at q / p. From (0, 0) to (10, 0) with left 2 and
    // right 6 this gives 0.2 and 0.6.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - left, right - x1, y1 - bottom, top - y1};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this border, so it is either wholly beyond it or not
        // limited by it; this also avoids dividing by 0.
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const double u = q[i] / p[i];
        // A negative p means the segment is coming in, which raises the start of the range; a
        // positive one means it is leaving, which lowers the end. A start equal to the end is
        // kept, so touching the box at one point counts.
        if (p[i] < 0)
            r.from = std::max(r.from, u);
        else
            r.to = std::min(r.to, u);
        if (r.from > r.to)
            return std::nullopt;
    }
    return r;
}

} // namespace qrt95
