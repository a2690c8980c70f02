/*
 * Computes ends, middles, reversals and rebuilt forms of lines and arcs held as LineArc. Most arc
 * functions go from angles to end points with ArcEnds_FromCentre and back with Element_FromEnds or
 * Arc_FromCentre3Points, which take only directions from the centre and keep the radius. The
 * turning sense lives in the sign of the sweep, so each way back has to be given it, either by an
 * old sweep or by a point on the arc.
 */
#include "shared/model/geom/geom_arc.h"

#include "shared/model/geom/plan_point.h"

namespace qrt95 {

double Angle_Fold(double a)
{
    if (!std::isfinite(a))
        return 0;
    double r = std::fmod(a, 360.0);
    // std::fmod keeps the sign of its first argument, so -90 stays -90 and becomes 270 here.
    if (r < 0)
        r += 360;
    // A tiny negative remainder plus 360 rounds to 360 itself, which has to become 0 to stay below
    // 360.
    if (r >= 360)
        r -= 360;
    return r;
}

double Arc_AngleAlong(double th, double start, double sweep)
{
    // A clockwise arc swaps the difference, so the distance counts up along either turn: start
    // 350, sweep 40, direction 10 gives 20, and so does start 10, sweep -40, direction 350.
    return Angle_Fold(sweep < 0 ? start - th : th - start);
}

bool Arc_HoldsAngle(double th, double start, double sweep, double tol)
{
    // Angle_Fold turns a non-finite angle into 0, which would pass as the arc's start.
    if (!std::isfinite(th) || !std::isfinite(start) || !std::isfinite(sweep))
        return false;
    if (std::fabs(sweep) >= 360)
        return true;
    const double d = Arc_AngleAlong(th, start, sweep);
    // The second test catches directions just before the start, whose distance wraps round: start
    // 0, tol 1 and direction 359.5 give 359.5, which is on the arc.
    return d <= std::fabs(sweep) + tol || d >= 360 - tol;
}

double Arc_EndAngle(double start, double sweep) { return Angle_Fold(start + sweep); }

namespace geom {

// Expects angles within one turn. The six orders of a, m and b tell which way the arc runs from a
// through m to b. Q is positive for anticlockwise and negative for clockwise, P has the opposite
// sign, and |P| + |Q| is the whole sweep. For a = 350, m = 10, b = 30 the result is P = -20, Q =
// 20, a sweep of 40.
ArcSweep arcSweepFind(double a, double m, double b)
{
    double P = 0, Q = 0;
    if (a < m && m < b) {
        P = a - m;
        Q = b - m;
    } else if (b < a && a < m) {
        P = a - m;
        Q = b + 360 - m;
    } else if (m < b && b < a) {
        P = a - m - 360;
        Q = b - m;
    } else if (b < m && m < a) {
        P = a - m;
        Q = b - m;
    } else if (a < b && b < m) {
        P = a + 360 - m;
        Q = b - m;
    } else if (m < a && a < b) {
        P = a - m;
        Q = b - m - 360;
    }
    // Differences that round to 0 at three decimals count as equal; m then tells no direction, so
    // both sweeps are cleared.
    if (std::floor(1000 * (m - a) + 0.5) == 0) {
        P = 0;
        Q = 0;
    }
    if (std::floor(1000 * (m - b) + 0.5) == 0) {
        P = 0;
        Q = 0;
    }
    return {P, Q};
}

static double dirFromCentre(double cx, double cy, double px, double py)
{
    // Offsets and angle pass through single precision, so the result is no finer than a float
    // although it is returned as double.
    const float r = static_cast<float>(vecAtn2(static_cast<float>(px - cx), static_cast<float>(py - cy)));
    double a = r / kDegToRad;
    if (a < 0)
        a += 360;
    return a;
}

ArcAngles arcFromCentre2Points(double cx, double cy, double g, double sx, double sy, double ex, double ey)
{
    const double start = dirFromCentre(cx, cy, sx, sy);
    const double end = dirFromCentre(cx, cy, ex, ey);
    const int sg = sgn(g);
    // A helper direction 0.05 degrees from the start, on the side g turns to, lets arcSweepFind
    // pick the sense. From 90 to 0 with g > 0, m is 90.05 and the parts 0.05 and 269.95 add up to
    // 270; with g < 0 the sweep is -90.
    float m = static_cast<float>(start + sg / 20.0);
    if (sg < 0)
        m += 360;
    if (m >= 360)
        m -= 360;
    const auto [P, Q] = arcSweepFind(start, m, end);
    float w = static_cast<float>((std::fabs(P) + std::fabs(Q)) * sg);
    if (fixZero(double(w) - 360))
        w = 0;
    return {start, end, w};
}

// A negative R is not tested here; Element_MidPoint_V turns it away before the call.
PlanPointD elementMidPointV(double x1, double y1, double R, double x2, double y2)
{
    if (R == 0)
        return {(x1 + x2) / 2, (y1 + y2) / 2};
    float a = static_cast<float>(x2 + y2 / 2);
    if (a < 0)
        a += 360;
    if (a >= 360)
        a -= 360;
    return {x1 + R * std::cos(a * kDegToRad), y1 + R * std::sin(a * kDegToRad)};
}

} // namespace geom

PlanEnds ArcEnds_FromCentre(const LineArc& e)
{
    const float x1 = e.x1, y1 = e.y1, R = e.R, x2 = e.x2, y2 = e.y2;
    if (R < 0)
        return {};
    if (R == 0)
        return {{x1, y1}, {x2, y2}};
    const double a = double(x2) * kDegToRad;
    // The angles are added in double, so the end point does not take on the rounding of a float
    // sum.
    const double b = (double(x2) + y2) * kDegToRad;
    return {{static_cast<float>(x1 + double(R) * std::cos(a)), static_cast<float>(y1 + double(R) * std::sin(a))},
            {static_cast<float>(x1 + double(R) * std::cos(b)), static_cast<float>(y1 + double(R) * std::sin(b))}};
}

PlanPoint LineArc_Start(const LineArc& e) { return ArcEnds_FromCentre(e).start; }

PlanPoint LineArc_End(const LineArc& e) { return ArcEnds_FromCentre(e).end; }

PlanPoint Element_MidPoint(const LineArc& e)
{
    if (e.R < 0)
        return {};
    if (e.R == 0)
        return {static_cast<float>((double(e.x1) + e.x2) / 2), static_cast<float>((double(e.y1) + e.y2) / 2)};
    // The middle is the end of the same arc with half the sweep: start 90 and sweep -60 end at 60
    // degrees.
    return ArcEnds_FromCentre(LineArc{e.x1, e.y1, e.R, e.x2, e.y2 / 2}).end;
}

LineArc Element_FromEnds(const LineArc& e, PlanPoint s, PlanPoint t)
{
    if (e.R == 0)
        return {s.x, s.y, 0, t.x, t.y};
    const double a = geom::segAngle(s.x, s.y, e.x1, e.y1);
    const double b = geom::segAngle(t.x, t.y, e.x1, e.y1);
    double sweep = b - a;
    // Only the sign of the old sweep is used. From 350 to 20 the difference is -330: an
    // anticlockwise arc gets 30, a clockwise one keeps -330. Equal directions give a full turn,
    // not an empty arc.
    if (e.y2 > 0) {
        if (sweep <= 0)
            sweep += 360;
    } else {
        if (sweep >= 0)
            sweep -= 360;
    }
    return {e.x1, e.y1, e.R, static_cast<float>(a), static_cast<float>(sweep)};
}

LineArc Element_Reverse(const LineArc& e)
{
    if (e.R == 0)
        return {e.x2, e.y2, 0, e.x1, e.y1};
    if (e.R < 0)
        return e; // neither a line nor an arc
    const PlanEnds ends = ArcEnds_FromCentre(e);
    // Swapping the ends alone would give the rest of the circle; the negated sweep makes the arc
    // run back over itself. Start 0, sweep 90 becomes start 90, sweep -90.
    return Element_FromEnds(LineArc{e.x1, e.y1, e.R, e.x2, -e.y2}, ends.end, ends.start);
}

LineArc Arc_FromCentre3Points(const LineArc& e, PlanPoint s, PlanPoint t, PlanPoint end)
{
    if (e.R == 0)
        return {s.x, s.y, 0, end.x, end.y};
    const double aS = geom::segAngle(s.x, s.y, e.x1, e.y1);
    const double aT = geom::segAngle(t.x, t.y, e.x1, e.y1);
    const double aE = geom::segAngle(end.x, end.y, e.x1, e.y1);
    const auto [P, Q] = geom::arcSweepFind(aS, aT, aE);
    double start = aS;
    if (start < 0)
        start += 360;
    else if (start >= 360)
        start -= 360;
    // The sign of Q carries the turn. A t in the direction of s or of the end leaves both parts 0,
    // and so the sweep.
    return {e.x1, e.y1, e.R, static_cast<float>(start),
            static_cast<float>((std::fabs(P) + std::fabs(Q)) * geom::sgn(Q))};
}

LineArc Arc_FromCentre3Points2(PlanPoint s, PlanPoint end, PlanPoint c, float R, PlanPoint t)
{
    // The two zeros stand for start and sweep, which the called function does not read.
    return Arc_FromCentre3Points(LineArc{c.x, c.y, R, 0, 0}, s, t, end);
}

std::optional<std::array<LineArc, 4>> Outline_FromSides(const LineArc& a, const LineArc& b)
{
    if (a.R < 0)
        return std::nullopt;
    // The kind is decided by a alone, so b has to be of the same kind: here its x2, y2 are read as
    // a point.
    if (a.R == 0)
        return std::array<LineArc, 4>{LineArc{a.x1, a.y1, 0, a.x2, a.y2}, LineArc{a.x2, a.y2, 0, b.x2, b.y2},
                                      LineArc{b.x2, b.y2, 0, b.x1, b.y1}, LineArc{b.x1, b.y1, 0, a.x1, a.y1}};
    const auto [aS, aE] = ArcEnds_FromCentre(a);
    const auto [bS, bE] = ArcEnds_FromCentre(b);
    // The edges form a closed loop, so b is run backwards, from its end through its middle to its
    // start.
    return std::array<LineArc, 4>{a, LineArc{aE.x, aE.y, 0, bE.x, bE.y},
                                  Arc_FromCentre3Points(b, bE, Element_MidPoint(b), bS),
                                  LineArc{bS.x, bS.y, 0, aS.x, aS.y}};
}

std::optional<LineArc> Element_Extend(const LineArc& e, float L)
{
    if (e.R < 0)
        return std::nullopt;
    const PlanPoint m = Element_MidPoint(e);
    if (e.R == 0) {
        const PlanPoint v1 = Unit_Vector(m, {e.x1, e.y1}, L);
        const PlanPoint v2 = Unit_Vector(m, {e.x2, e.y2}, L);
        return LineArc{e.x1 + v1.x, e.y1 + v1.y, 0, e.x2 + v2.x, e.y2 + v2.y};
    }
    // The new start lies opposite the arc's middle, which leaves the 10 degree gap on the far
    // side. Start 0, sweep 90 has its middle at 45 and becomes 225 to 215. L plays no part for an
    // arc.
    const double start = geom::segAngle(2.0 * e.x1 - m.x, 2.0 * e.y1 - m.y, e.x1, e.y1);
    return LineArc{e.x1, e.y1, e.R, static_cast<float>(start), static_cast<float>(geom::sgn(e.y2) * 350)};
}

bool Element_InList(const LineArc& e, int16_t n, const vb::Array1<float>& X1, const vb::Array1<float>& Y1,
                    const vb::Array1<float>& R_, const vb::Array1<float>& X2, const vb::Array1<float>& Y2)
{
    const PlanEnds ends = e.R > 0 ? ArcEnds_FromCentre(e) : PlanEnds{};
    // The arrays are read from 1 to n. Ends are compared in order, so an element run the other way
    // does not match, while arc starts written as 408 and 48 do.
    for (int i = 1; i <= n; ++i) {
        const float ri = R_(i);
        if (e.R == 0 && ri == 0) {
            if (geom::fixZero(double(e.x1) - X1(i)) && geom::fixZero(double(e.y1) - Y1(i)) &&
                geom::fixZero(double(e.x2) - X2(i)) && geom::fixZero(double(e.y2) - Y2(i)))
                return true;
        } else if (e.R > 0 && ri > 0 && e.R == ri) {
            const PlanEnds t = ArcEnds_FromCentre(LineArc{X1(i), Y1(i), ri, X2(i), Y2(i)});
            if (geom::fixZero(double(ends.start.x) - t.start.x) && geom::fixZero(double(ends.start.y) - t.start.y) &&
                geom::fixZero(double(ends.end.x) - t.end.x) && geom::fixZero(double(ends.end.y) - t.end.y))
                return true;
        }
    }
    return false;
}

LineArc Element_WithEnd(const LineArc& e, bool start, PlanPoint p)
{
    // On an arc only the direction of p from the centre counts, so the new end stays on the circle
    // even when p does not.
    PlanEnds ends = ArcEnds_FromCentre(e);
    (start ? ends.start : ends.end) = p;
    return Element_FromEnds(e, ends.start, ends.end);
}

LineArc Line_Lengthened(const LineArc& line, float by)
{
    // R is not read: x2, y2 are taken as the second point, so this is for lines only.
    const float mx = (line.x1 + line.x2) / 2, my = (line.y1 + line.y2) / 2;
    const PlanPoint v = Unit_Vector({mx, my}, {line.x1, line.y1}, by);
    const PlanPoint w = Unit_Vector({mx, my}, {line.x2, line.y2}, by);
    return LineArc{line.x1 + v.x, line.y1 + v.y, 0, line.x2 + w.x, line.y2 + w.y};
}

} // namespace qrt95
