/*
 * Provides the plane geometry that the other code builds on: angles, distances, line crossings,
 * tests of whether a point lies within a segment or arc, and arcs turned into point lists.
 * Geo_Angle is the base of the angle tests, and gives a direction from 0 up to a full turn, or -1
 * when its two points coincide. Flattening and end points share one formula for a point on a
 * tilted ellipse. The functions keep no state, but Geo_AngleInArc rewrites the range passed to it.
 */
#include "cadpick/geom/jww_geometry.h"

#include <algorithm>
#include <cmath>

namespace cadpick {

namespace {

constexpr double kHalfPi = 1.570796326794895;
constexpr double kThreeHalfPi = 4.712388980384685;
// A flattened arc has at most this many points, whatever its flatness.
constexpr double kFlattenMaxPoints = 100000;

JwwPickPoint point(double x, double y, int16_t valid = 0) { return JwwPickPoint{x, y, valid}; }

// t is the ellipse's parameter, not the angle seen from the centre. Flatness shortens the second
// axis before the tilt turns both: radius 10, flatness 0.5, tilt 0 and t a quarter turn give a
// point 5 above the centre.
JwwPickPoint arcPoint(const CDataEnko& a, double t)
{
    const double ex = a.radius * std::cos(t);
    const double ey = a.radius * a.flatness * std::sin(t);
    const double c = std::cos(a.tiltAngle), s = std::sin(a.tiltAngle);
    return point(a.centerX + ex * c - ey * s, a.centerY + ex * s + ey * c);
}

}  // namespace

// floor brings negative angles up into one turn, so minus a quarter turn becomes three quarters.
// An infinite angle comes out as NaN.
double Angle_Wrap(double v) { return v - std::floor(v / kTwoPi) * kTwoPi; }

double Angle_Truncate(double v)
{
    if (!std::isfinite(v))
        return v;   // no turn to take off
    // trunc keeps the sign, unlike Angle_Wrap: minus one and a quarter turns becomes minus a
    // quarter.
    const double r = v - std::trunc(v / kTwoPi) * kTwoPi;
    // An angle so large that the product's rounding leaves it outside one turn: the exact remainder.
    return std::fabs(r) < kTwoPi ? r : std::fmod(v, kTwoPi);
}

double Geo_Distance(double x1, double y1, double x2, double y2)
{
    if (x1 == x2)
        return std::fabs(y1 - y2);
    if (y1 == y2)
        return std::fabs(x1 - x2);
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

double Geo_Angle(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0)
        return -1;
    // atan covers only the right half plane, so the left half gets half a turn and the lower right
    // a full one: direction (-1, -1) gives 45 + 180 = 225 degrees. Vertical directions are
    // answered apart, without the division.
    if (dy >= 0) {
        if (dx > 0)
            return std::atan(dy / dx);
        if (dx < 0)
            return std::atan(dy / dx) + kPi;
        return kHalfPi;
    }
    if (dx > 0)
        return std::atan(dy / dx) + kTwoPi;
    if (dx < 0)
        return std::atan(dy / dx) + kPi;
    return kThreeHalfPi;
}

// Turns the parameter of an ellipse with half axes q and r into the angle seen from its centre;
// calling it with 1 and 1/flatness goes the other way.
double Geo_EllipseAngle(double a, double q, double r) { return Geo_Angle(0, 0, q * std::cos(a), r * std::sin(a)); }

JwwPickPoint Geo_PointToward(double x1, double y1, double x2, double y2, double d)
{
    const double e = Geo_Distance(x1, y1, x2, y2);
    if (e == 0)
        return point(x1, y1, 1);
    // d may be negative or exceed the distance: from (0, 0) toward (3, 4) with d 10 the result is
    // (6, 8).
    return point(x1 + (x2 - x1) * d / e, y1 + (y2 - y1) * d / e, 1);
}

bool Geo_InSegmentBox(double x, double y, double x1, double y1, double x2, double y2)
{
    // On an exactly horizontal or vertical segment one range has no width, and rounding alone
    // would push a computed crossing out of it; only that case gets the 1e-5 tolerance.
    const auto passes = [](double v, double a, double b) {
        return (a <= v && v <= b) || (b <= v && v <= a) || (a == b && std::fabs(a - v) < 1e-5);
    };
    return passes(x, x1, x2) && passes(y, y1, y2);
}

JwwPickPoint Geo_LineCross(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4)
{
    // The cross product of the two directions, so it grows with both lengths as well as with the
    // angle. The negated test also sends NaN to the no-crossing result.
    const double m = (y1 - y2) * (x4 - x3) - (y3 - y4) * (x2 - x1);
    if (!(std::fabs(m) >= 1e-5))
        return point(0, 0, 0);
    const double u = x3 * y4 - x4 * y3;
    const double t = x1 * y2 - x2 * y1;
    const double x = ((x2 - x1) * u - (x4 - x3) * t) / m;
    const double y = ((y3 - y4) * t - (y1 - y2) * u) / m;
    // Lines (0, 0)-(2, 2) and (0, 2)-(2, 0) give m = -8 and the point (1, 1), inside both boxes,
    // hence 1 + 1 + 2 = 4.
    int16_t code = 1;
    if (Geo_InSegmentBox(x, y, x1, y1, x2, y2))
        code += 1;
    if (Geo_InSegmentBox(x, y, x3, y3, x4, y4))
        code += 2;
    return point(x, y, code);
}

JwwPickPoint Geo_PerpendicularFoot(double px, double py, double x1, double y1, double x2, double y2)
{
    // The second line starts at the point and runs along the first direction turned by a quarter.
    // Here m is the squared length of the first line, so one shorter than about 0.00316 yields
    // code 0.
    return Geo_LineCross(x1, y1, x2, y2, px, py, px - (y2 - y1), py + (x2 - x1));
}

bool Geo_AngleInArc(double px, double py, double cx, double cy, float& start, float& end)
{
    const double a = Geo_Angle(cx, cy, px, py);
    start = float(Angle_Wrap(start));
    end = float(Angle_Wrap(end));
    // A range across angle 0 is extended past a full turn: 350 to 10 degrees becomes 350 to 370,
    // and a point at 5 is found as 365. Equal ends mean the whole circle, and a point on the
    // centre counts as inside.
    if (start > end)
        end = float(end + kTwoPi);
    if (start == end)
        return true;
    const float as = float(a);
    return as < 0 || (start <= as && as <= end) || (start <= as + kTwoPi && as + kTwoPi <= end);
}

bool Enko_AngleOnArc(double px, double py, const CDataEnko& arc)
{
    if (arc.fullCircle == 1)
        return true;
    const double a = Geo_Angle(arc.centerX, arc.centerY, px, py);
    float lo, hi;
    // A negative sweep swaps the ends, so that lo to hi runs with increasing angle.
    if (arc.arcAngle > 0) {
        lo = float(arc.startAngle + arc.tiltAngle);
        hi = float(lo + arc.arcAngle);
    } else {
        hi = float(arc.startAngle + arc.tiltAngle);
        lo = float(hi + arc.arcAngle);
    }
    lo = float(Angle_Wrap(lo));
    hi = float(Angle_Wrap(hi));
    float as = float(a);
    if (lo > hi) {
        hi = float(hi + kTwoPi);
        if (lo > as)
            as = float(as + kTwoPi);
    }
    return lo <= as && as <= hi;
}

std::vector<JwwPickPoint> JwwEnko_Flatten(const CDataEnko& arc)
{
    double t0 = 0, t1 = kTwoPi;
    if (arc.fullCircle != 1) {
        if (arc.arcAngle > 0) {
            t0 = arc.startAngle;
            t1 = arc.startAngle + arc.arcAngle;
        } else {
            t1 = arc.startAngle;
            t0 = arc.startAngle + arc.arcAngle;
        }
        t0 = Angle_Wrap(t0);
        t1 = Angle_Wrap(t1);
        // The parameter must increase from t0 to t1, so a negative sweep is listed from its end to
        // its start. Ends that wrap to the same angle become a whole turn.
        if (t0 >= t1)
            t0 -= kTwoPi;
    }
    const double f = arc.flatness;
    if (f == 0)
        return {point(0, 0)};
    // Angles too large to wrap into one turn have lost their fraction: the start point alone.
    const bool range = t0 >= -2 * kTwoPi && t1 <= 2 * kTwoPi && t0 <= t1;
    if (!(f > 0) || !std::isfinite(f) || !range)
        return {arcPoint(arc, std::isfinite(t0) ? t0 : 0)};
    const double span = t1 - t0;
    // The step is a tenth of a radian on a circle and smaller the flatter the ellipse, as the
    // curve then bends sharply at its tips: flatness 0.5 and 2 both give 0.05.
    double s = (f > 1 ? 1 / f : f) / 10;
    s = std::max(s, span / kFlattenMaxPoints);
    // A step of nothing, or one too small to carry the angle at either end further: no polyline.
    const double far = std::max(std::fabs(t0), std::fabs(t1));
    if (!(s > 0) || !(far + s > far))
        return {};
    // The final step is forced to exactly t1, which the loop's equality test relies on. A full
    // circle has floor(62.8) = 62 steps and 64 points.
    const double steps = std::min(std::floor(span / s), kFlattenMaxPoints);
    const size_t count = size_t(steps) + 2;
    std::vector<JwwPickPoint> pts;
    pts.reserve(count);
    double t = t0;
    for (size_t i = 1;; ++i) {
        pts.push_back(arcPoint(arc, t));
        if (t == t1)
            break;
        t = i + 1 < count ? std::min(t1, t + s) : t1;
    }
    return pts;
}

std::vector<JwwPickPoint> JwwEnko_EndPoints(const CDataEnko& arc)
{
    // Start first and end second, whatever the sign of the sweep, unlike the flattened points.
    const float a = float(arc.startAngle);
    const float b = float(a + arc.arcAngle);
    return {arcPoint(arc, a), arcPoint(arc, b)};
}

std::vector<JwwPickPoint> JwwTen_MarkShape(double x, double y, int32_t code)
{
    const auto at = [x, y](std::initializer_list<std::pair<double, double>> offsets) {
        std::vector<JwwPickPoint> r;
        for (const auto& [dx, dy] : offsets)
            r.push_back(point(x + dx, y + dy));
        return r;
    };
    switch (code) {
    case 1: case 6: case 9: case 11: return at({{-7.5, 1.25}, {0, 0}, {-7.5, -1.25}});
    case 2: case 5: case -5: return at({{-1.25, -1.25}, {1.25, -1.25}, {1.25, 1.25}, {-1.25, 1.25}});
    case 10: return at({{2.5, 2.5}, {-2.5, -2.5}});
    case -7: return at({{0.8839, 0.8839}, {-0.8839, -0.8839}, {0.8839, -0.8839}, {-0.8839, 0.8839}});
    case -6: return at({{0, 1.6667}, {-1.4434, -0.8333}, {1.4434, -0.8333}});
    case -4: return at({{0, -1.25}, {0, 1.25}, {1.25, 0}, {-1.25, 0}});
    case -1:
        return at({{0, -1.25}, {0, 1.25}, {1.08253, 0.625}, {-1.08253, -0.625}, {1.08253, -0.625}, {-1.08253, 0.625}});
    case 8: {
        CDataEnko q;
        q.centerX = x + 1.75;
        q.centerY = y;
        q.radius = 1.75;
        q.startAngle = kHalfPi;
        q.arcAngle = kHalfPi;
        q.flatness = 1;
        std::vector<JwwPickPoint> r = JwwEnko_Flatten(q);
        // The quarter arc ends at (x, y); its earlier points are mirrored through that point in
        // reverse order, giving one S-shaped run that holds the middle once: 17 + 16 = 33 points.
        const size_t m = r.size() - 1;
        for (size_t k = 1; k <= m; ++k)
            r.push_back(point(2 * x - r[m - k].x, 2 * y - r[m - k].y));
        return r;
    }
    default: return at({{0, 0}});
    }
}

}  // namespace cadpick
