/*
 * Joins two straight members by an arc that touches both centre lines. Corner_Round finds the
 * crossing, places the arc's centre on the bisector of the two picked directions, drops feet from
 * it to get the tangent points and then lets cutAt move the ends. The tests that return false come
 * before the first change, so members and arc are then left as they were.
 */
#include "shared/model/elements/corner_round.h"

#include "shared/model/geom/geom.h"

#include <cmath>

namespace qrt95 {

namespace {

constexpr double kDegree = 0.01745329277777778;

double degrees(double dx, double dy)
{
    double a = Vec_Atn2(dx, dy);
    a /= kDegree;
    return a < 0 ? a + 360 : a;
}

PlanPoint footOn(float px, float py, const LineArc& e)
{
    PlanPoint f;
    if (const auto foot = Point_FootOnElement({px, py}, LineArc{e.x1, e.y1, 0, e.x2, e.y2}))
        f = *foot;
    return f;
}

// Moves the end of the member on the crossing's side of the pick to the tangent point.
void cutAt(CornerMember& m, float px, float py, float X, float Y, double cx, double cy, PlanPoint t)
{
    float dX = 0, dS = 0, dE = 0;
    dX = Seg_Angle({px, py}, {X, Y});
    dS = Seg_Angle({px, py}, {m.centre.x1, m.centre.y1});
    dE = Seg_Angle({px, py}, {m.centre.x2, m.centre.y2});
    const PlanPoint fa = footOn(float(cx), float(cy), m.sideA);
    const PlanPoint fb = footOn(float(cx), float(cy), m.sideB);
    // An end stays where it is when the other end lies in the crossing's direction. With crossing
    // and start at (0,0), end at (10,0) and pick at (5,0), only the start moves. Differences below
    // 1 count as the same direction.
    const bool moveStart = std::trunc(dX - dE) != 0;
    const bool moveEnd = std::trunc(dX - dS) != 0;
    if (moveStart) {
        m.centre.x1 = t.x, m.centre.y1 = t.y;
        m.sideA.x1 = fa.x, m.sideA.y1 = fa.y;
        m.sideB.x1 = fb.x, m.sideB.y1 = fb.y;
    }
    if (moveEnd) {
        m.centre.x2 = t.x, m.centre.y2 = t.y;
        m.sideA.x2 = fa.x, m.sideA.y2 = fa.y;
        m.sideB.x2 = fb.x, m.sideB.y2 = fb.y;
    }
}

} // namespace

std::optional<PlanPoint> Corner_Crossing(const LineArc& c1, const LineArc& c2)
{
    const auto cross = Element_Intersect({c1.x1, c1.y1}, 0, LineArc{c1.x1, c1.y1, 0, c1.x2, c1.y2},
                                         LineArc{c2.x1, c2.y1, 0, c2.x2, c2.y2});
    if (cross.count == 0)
        return std::nullopt;
    return PlanPoint{static_cast<float>(cross.at.x), static_cast<float>(cross.at.y)};
}

bool Corner_Round(CornerMember& m1, CornerMember& m2, float p1x, float p1y, float p2x, float p2y, float R,
                  LineArc& arc)
{
    const auto corner = Corner_Crossing(m1.centre, m2.centre);
    if (!corner)
        return false;
    const float X = corner->x, Y = corner->y;
    auto onCrossing = [&](float px, float py) { return std::trunc(px - X) == 0 && std::trunc(py - Y) == 0; };
    if (onCrossing(p1x, p1y) || onCrossing(p2x, p2y))
        return false;

    double A1 = degrees(double(p1x) - X, double(p1y) - Y), A2 = degrees(double(p2x) - X, double(p2y) - Y);
    if (A1 > A2)
        std::swap(A1, A2);
    double half = (A2 - A1) / 2, bis = A1 + half;
    // Takes the short way round between the picks: 30 and 350 degrees give half 20 and bisector
    // 370, which becomes 10.
    if (A2 - A1 > 180) {
        half = (360 - A2 + A1) / 2;
        bis = A2 + half;
        if (bis > 360)
            bis -= 360;
    }
    // For picks at 0 and 90 degrees and R 100, d is about 141.4, which puts the centre 100 from
    // the crossing in both x and y.
    const double d = double(R) / std::sin(half * kDegree);
    const double cx = X + d * std::cos(bis * kDegree), cy = Y + d * std::sin(bis * kDegree);
    const PlanPoint T1 = footOn(float(cx), float(cy), m1.centre);
    const PlanPoint T2 = footOn(float(cx), float(cy), m2.centre);
    const double a1 = degrees(T1.x - cx, T1.y - cy), a2 = degrees(T2.x - cx, T2.y - cy);
    // The corrections below keep the arc within half a turn: from 350 to 10 degrees the sweep is
    // 20, not -340.
    double sweep = a2 - a1;
    if (sweep > 180)
        sweep = a2 - 360 - a1;
    if (sweep < -180)
        sweep = 360 - a1 + a2;

    cutAt(m1, p1x, p1y, X, Y, cx, cy, T1);
    cutAt(m2, p2x, p2y, X, Y, cx, cy, T2);
    arc = LineArc{float(cx), float(cy), R, float(a1), float(sweep)};
    return true;
}

} // namespace qrt95
