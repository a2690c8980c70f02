#include "shared/model/elements/footing_corners.h"

#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_intersect.h"

#include <cmath>

namespace qrt95 {

namespace {

constexpr double kReachFactor = 2.5;   // a lone crossing counts up to this many footing widths away

Crossings cross(int16_t mode, const LineArc& a, const LineArc& b)
{
    Crossings c = Element_Intersect_D(mode, a, b);
    // A crossing on an axis (x or y exactly 0) or beyond the number range is no crossing.
    if (!Point_IsSet(c.first.x, c.first.y))
        c.first = {};
    if (!Point_IsSet(c.second.x, c.second.y))
        c.second = {};
    return c;
}

// The crossing chosen from the joint point: a lone one within reach, or the nearer of two.
// Two at the same distance give the first.
bool choose(const Crossings& c, double jx, double jy, double width, double& px, double& py)
{
    const PlanPointD p1 = c.first, p2 = c.second;
    const bool has1 = p1.x != 0 && p1.y != 0;
    const bool has2 = p2.x != 0 && p2.y != 0;
    const double d1 = std::hypot(p1.x - jx, p1.y - jy);
    const double d2 = std::hypot(p2.x - jx, p2.y - jy);
    const double reach = kReachFactor * width;
    if (has1 && has2) {
        const bool second = d2 < d1;
        px = second ? p2.x : p1.x;
        py = second ? p2.y : p1.y;
        return true;
    }
    if (has1 && d1 <= reach) {
        px = p1.x;
        py = p1.y;
        return true;
    }
    if (has2 && d2 <= reach) {
        px = p2.x;
        py = p2.y;
        return true;
    }
    return false;
}

double footingWidth(const LineArc& s1, const LineArc& s2)
{
    if (s1.R == 0) {
        return Dist_MidToLine({s1.x1, s1.y1}, {s1.x2, s1.y2}, {s2.x1, s2.y1}, {s2.x2, s2.y2});
    }
    return std::fabs(double(s2.R) - s1.R);
}

} // namespace

StripJointCorners StripFooting_JointCorners(float X, float Y, int16_t i, int16_t k, const TwoSidedRef& sides)
{
    StripJointCorners r;
    if (!sides.has(i) || !sides.has(k) || !std::isfinite(X) || !std::isfinite(Y))
        return r;
    const LineArc si[3] = {{}, sides.side1.at(i), sides.side2.at(i)};
    const LineArc sk[3] = {{}, sides.side1.at(k), sides.side2.at(k)};
    for (const LineArc* e : {&si[1], &si[2], &sk[1], &sk[2]})
        if (!LineArc_IsFinite(*e))
            return r;
    const double w = footingWidth(si[1], si[2]);

    static const int pairings[4][2] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}};
    for (const auto& p : pairings) {
        const int a = p[0], b = p[1];
        const Crossings first = cross(1, si[a], sk[b]);
        if (first.count == 0)
            continue;
        double x = 0, y = 0;
        if (!choose(first, X, Y, w, x, y))
            continue;
        r.P1x = x;
        r.P1y = y;
        const Crossings second = cross(0, si[3 - a], sk[3 - b]);
        if (second.count > 0 && choose(second, X, Y, w, x, y)) {
            r.P2x = x;
            r.P2y = y;
        }
        r.Code = QString::number(a) + QString::number(b);
        return r;
    }
    return r;
}

namespace {

float oneTurn(float a) { return static_cast<float>(Angle_Fold(a)); }

// Moves the start (or the end) of one side arc about centre (cx, cy) to the point P, keeping
// the other end and turning the way s of the axis.
void fitSide(SideArcAngles side, double cx, double cy, int s, double px, double py, bool moveStart)
{
    float theta = float(geom::vecAtn2(px - cx, py - cy) / kDegToRad);
    if (theta < 0)
        theta += 360;
    if (moveStart) {
        const float through = oneTurn(theta + s / 10.0f);
        const float end = oneTurn(side.start + side.sweep);
        const auto [P, Q] = geom::arcSweepFind(theta, through, end);
        side.sweep = float(s * (std::fabs(P) + std::fabs(Q)));
        side.start = theta;
    } else {
        const float through = oneTurn(side.start + s / 10.0f);
        const auto [P, Q] = geom::arcSweepFind(oneTurn(side.start), through, theta);
        side.sweep = float(s * (std::fabs(P) + std::fabs(Q)));
    }
}

void fitFooting(int16_t f, const ElementListRef& axis, double P1x, double P1y, double P2x, double P2y,
                SideArcAngles A, SideArcAngles B, bool moveStart)
{
    const LineArc ax = axis.at(f);
    if (!(ax.R > 0) || !LineArc_IsFinite(ax))
        return;
    const int s = ax.y2 < 0 ? -1 : 1;
    // A corner that was not found leaves its side as it is.
    if (Point_IsSet(P1x, P1y))
        fitSide(A, ax.x1, ax.y1, s, P1x, P1y, moveStart);
    if (Point_IsSet(P2x, P2y))
        fitSide(B, ax.x1, ax.y1, s, P2x, P2y, moveStart);
}

void fitBoth(bool startI, bool startK, int16_t i, int16_t k, double P1x, double P1y, double P2x, double P2y,
             SideArcAngles Ai, SideArcAngles Bi, SideArcAngles Ak, SideArcAngles Bk, const ElementListRef& axis)
{
    fitFooting(i, axis, P1x, P1y, P2x, P2y, Ai, Bi, startI);
    fitFooting(k, axis, P1x, P1y, P2x, P2y, Ak, Bk, startK);
}

} // namespace

void StripFooting_ArcFit_SS(int16_t i, int16_t k, double P1x, double P1y, double P2x, double P2y, SideArcAngles Ai,
                            SideArcAngles Bi, SideArcAngles Ak, SideArcAngles Bk, const ElementListRef& axis)
{
    fitBoth(true, true, i, k, P1x, P1y, P2x, P2y, Ai, Bi, Ak, Bk, axis);
}

void StripFooting_ArcFit_SE(int16_t i, int16_t k, double P1x, double P1y, double P2x, double P2y, SideArcAngles Ai,
                            SideArcAngles Bi, SideArcAngles Ak, SideArcAngles Bk, const ElementListRef& axis)
{
    fitBoth(true, false, i, k, P1x, P1y, P2x, P2y, Ai, Bi, Ak, Bk, axis);
}

void StripFooting_ArcFit_ES(int16_t i, int16_t k, double P1x, double P1y, double P2x, double P2y, SideArcAngles Ai,
                            SideArcAngles Bi, SideArcAngles Ak, SideArcAngles Bk, const ElementListRef& axis)
{
    fitBoth(false, true, i, k, P1x, P1y, P2x, P2y, Ai, Bi, Ak, Bk, axis);
}

void StripFooting_ArcFit_EE(int16_t i, int16_t k, double P1x, double P1y, double P2x, double P2y, SideArcAngles Ai,
                            SideArcAngles Bi, SideArcAngles Ak, SideArcAngles Bk, const ElementListRef& axis)
{
    fitBoth(false, false, i, k, P1x, P1y, P2x, P2y, Ai, Bi, Ak, Bk, axis);
}

} // namespace qrt95
