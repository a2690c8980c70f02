/*
 * Builds points and arcs from two searches, a point's foot on an element and the crossings of two
 * elements. An element with R = 0 is a line given by its two ends; with R > 0 it is an arc given
 * by its centre (x1, y1), start angle x2 and signed sweep y2, both in degrees. No state is kept
 * here, but the window test runs through the pick check, so how far it reaches past the window
 * follows the current plan tolerance and zoom.
 */
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_point.h"

namespace qrt95 {

std::optional<float> Dist_PointElement(PlanPoint p, const LineArc& e)
{
    if (e.R == 0) {
        // A line whose two ends coincide yields p as its own foot, so the distance is then 0 and
        // not none.
        const auto foot = Point_FootOnElement(p, LineArc{e.x1, e.y1, 0, e.x2, e.y2});
        if (!foot)
            return std::nullopt;
        return Dist(p, *foot);
    }
    return std::fabs(Dist(p, {e.x1, e.y1}) - e.R);
}

float Dist_MidToLine(PlanPoint a, PlanPoint b, PlanPoint l1, PlanPoint l2)
{
    const PlanPoint m{static_cast<float>((double(a.x) + b.x) / 2), static_cast<float>((double(a.y) + b.y) / 2)};
    return Dist_PointElement(m, LineArc{l1.x, l1.y, 0, l2.x, l2.y}).value_or(0);
}

PlanPoint Point_Mirror(PlanPoint p, PlanPoint l1, PlanPoint l2)
{
    const auto foot = Point_FootOnElement(p, LineArc{l1.x, l1.y, 0, l2.x, l2.y});
    const PlanPoint f = foot.value_or(p);
    const float d = Dist(p, f);
    if (!foot || geom::fixZero(d))
        return p;
    // The step from p to its foot is repeated beyond the foot: p (0, 5) about the x axis has foot
    // (0, 0) and step (0, -5), which gives (0, -5).
    const PlanPoint v = Unit_Vector(p, f, d);
    return {f.x + v.x, f.y + v.y};
}

LineArc Element_Moved(const LineArc& e, float dx, float dy)
{
    if (e.R > 0)
        return LineArc{e.x1 + dx, e.y1 + dy, e.R, e.x2, e.y2};
    return LineArc{e.x1 + dx, e.y1 + dy, 0, e.x2 + dx, e.y2 + dy};
}

LineArc Element_Mirrored(const LineArc& e, const LineArc& m)
{
    const PlanPoint l1{m.x1, m.y1}, l2{m.x2, m.y2};
    LineArc r = e;
    if (e.R > 0) {
        const PlanPoint centre = Point_Mirror({e.x1, e.y1}, l1, l2);
        const PlanPoint start = Point_Mirror(ArcEnds_FromCentre(e).start, l1, l2);
        r.x1 = centre.x;
        r.y1 = centre.y;
        r.x2 = static_cast<float>(Seg_Angle({start.x, start.y}, {centre.x, centre.y}));
        // A mirror reverses the sense of turning. An arc from 30 with sweep 60 ends at 90;
        // mirrored about the x axis it starts at 330 and must end at 270, which takes a sweep of
        // -60.
        r.y2 = -e.y2;
        return r;
    }
    const PlanPoint s1 = Point_Mirror({e.x1, e.y1}, l1, l2), s2 = Point_Mirror({e.x2, e.y2}, l1, l2);
    return {s1.x, s1.y, e.R, s2.x, s2.y};
}

namespace {

struct Side {
    float x1, y1, x2, y2;
};

void windowSides(float w1x, float w1y, float w2x, float w2y, Side s[4])
{
    s[0] = {w1x, w1y, w2x, w1y};
    s[1] = {w2x, w1y, w2x, w2y};
    s[2] = {w2x, w2y, w1x, w2y};
    s[3] = {w1x, w2y, w1x, w1y};
}

bool insideWindow(const Side s[4], float px, float py)
{
    // The point is dropped onto the endless line of each side and its foot must fall between that
    // side's ends. The pick check lets the foot overrun an end by scale / zoom, so a point that
    // little outside still counts as inside. A window without width or height has sides of zero
    // length, which the pick check refuses, so it holds nothing.
    for (int i = 0; i < 4; ++i) {
        float fx = px, fy = py;
        const LineArc side{s[i].x1, s[i].y1, 0, s[i].x2, s[i].y2};
        if (const auto foot = Point_FootOnElement({px, py}, side)) {
            fx = foot->x;
            fy = foot->y;
        }
        if (!Element_Pick_Check({fx, fy}, side))
            return false;
    }
    return true;
}

} // namespace

bool Element_InWindow_Check(PlanPoint w1, PlanPoint w2, int16_t mode, const LineArc& e)
{
    const float x1 = e.x1, y1 = e.y1, R = e.R, x2 = e.x2, y2 = e.y2;
    Side s[4];
    windowSides(w1.x, w1.y, w2.x, w2.y, s);
    if (mode == 1)
        return insideWindow(s, x1, y1);
    if (mode == 2)
        return insideWindow(s, x1, y1) && insideWindow(s, x2, y2);
    if (mode != 3)
        return false;
    const float sx = static_cast<float>(x1 + R * std::cos(x2 * kDegToRad));
    const float sy = static_cast<float>(y1 + R * std::sin(x2 * kDegToRad));
    float end = x2 + y2;
    if (end >= 360)
        end -= 360;
    else if (end < 0)
        end += 360;
    const float ex = static_cast<float>(x1 + R * std::cos(end * kDegToRad));
    const float ey = static_cast<float>(y1 + R * std::sin(end * kDegToRad));
    // This test must come before the crossings: it turns away windows with a side of zero length,
    // for which Element_Intersect throws when the other element is an arc.
    if (!insideWindow(s, sx, sy) || !insideWindow(s, ex, ey))
        return false;
    // With both ends inside, the arc can still bulge out over a side and come back, so one
    // crossing with a side is enough to refuse it. Mode 1 tries both crossings of a line and an
    // arc, so the point (0, 0) passed here has no effect.
    for (int i = 0; i < 4; ++i) {
        const Crossing c = Element_Intersect({0, 0}, 1, LineArc{s[i].x1, s[i].y1, 0, s[i].x2, s[i].y2}, e);
        if (c.count > 0 && Element_Pick_Check({float(c.at.x), float(c.at.y)}, e))
            return false;
    }
    return true;
}

std::optional<LineArc> Arc_Through3Points(PlanPoint a, PlanPoint b, PlanPoint d)
{
    const float ax = a.x, ay = a.y, bx = b.x, by = b.y, dx = d.x, dy = d.y;
    // The centre is where the perpendicular bisectors of a-b and b-d cross. Each bisector runs
    // through the two ends turned by 90 degrees about their midpoint: a (1000, 0) and b (0, 1000)
    // have midpoint (500, 500) and turn to (1000, 1000) and (0, 0). Points on one line give
    // parallel bisectors and so no crossing.
    const float m1x = static_cast<float>((double(ax) + bx) / 2), m1y = static_cast<float>((double(ay) + by) / 2);
    const float m2x = static_cast<float>((double(bx) + dx) / 2), m2y = static_cast<float>((double(by) + dy) / 2);
    // turn(x, y) = (-y, x)
    const float p1x = m1x - (ay - m1y), p1y = m1y + (ax - m1x);
    const float p2x = m1x - (by - m1y), p2y = m1y + (bx - m1x);
    const float q1x = m2x - (by - m2y), q1y = m2y + (bx - m2x);
    const float q2x = m2x - (dy - m2y), q2y = m2y + (dx - m2x);
    const Crossing c = Element_Intersect({dx, dy}, 0, LineArc{p1x, p1y, 0, p2x, p2y}, LineArc{q1x, q1y, 0, q2x, q2y});
    if (c.count == 0)
        return std::nullopt;
    const float ox = static_cast<float>(c.at.x), oy = static_cast<float>(c.at.y);
    const float r = Dist(a, {ox, oy});
    auto dir = [&](float px, float py) {
        float g = static_cast<float>(geom::vecAtn2(px - ox, py - oy) / kDegToRad);
        if (g < 0)
            g += 360;
        return g;
    };
    const float aA = dir(ax, ay), aB = dir(bx, by), aD = dir(dx, dy);
    const auto [P, Q] = geom::arcSweepFind(aA, aB, aD);
    return LineArc{ox, oy, r, aA, static_cast<float>((std::fabs(P) + std::fabs(Q)) * geom::sgn(Q))};
}

PlanPoint Arc_Points_Make(PlanPoint pa, PlanPoint pb, const LineArc& arc)
{
    const float ax = pa.x, ay = pa.y, bx = pb.x, by = pb.y;
    const float cx = arc.x1, cy = arc.y1, R = arc.R;
    if (R == 0)
        return {static_cast<float>((double(ax) + bx) / 2), static_cast<float>((double(ay) + by) / 2)};
    auto dir = [&](float px, float py) {
        float a = static_cast<float>(geom::vecAtn2(px - cx, py - cy) / kDegToRad);
        if (a < 0)
            a += 360;
        return a;
    };
    auto norm = [](float g) {
        if (g >= 360)
            g -= 360;
        else if (g < 0)
            g += 360;
        return g;
    };
    const float a = dir(ax, ay), b = dir(bx, by);
    // Halfway anticlockwise from a to b: 350 and 30 give 350 + 40 / 2 = 370, which norm brings to
    // 10.
    const float g = norm(b - a > 0 ? a + (b - a) / 2 : a + (b - a + 360) / 2);
    const float tx = static_cast<float>(cx + R * std::cos(g * kDegToRad));
    const float ty = static_cast<float>(cy + R * std::sin(g * kDegToRad));
    if (geom::pointOnElement(tx, ty, cx, cy, R, arc.x2, arc.y2))
        return {tx, ty};
    // The anticlockwise middle is not on the drawn arc, so the clockwise one is returned, without
    // a test of its own: 350 and 30 give 350 - 160 = 190.
    const float h = norm(a - b > 0 ? a - (a - b) / 2 : a - (a - b + 360) / 2);
    return {static_cast<float>(cx + R * std::cos(h * kDegToRad)), static_cast<float>(cy + R * std::sin(h * kDegToRad))};
}

std::optional<PlanPoint> Element_Cross_Nearest(int16_t mode, PlanPoint f, const LineArc& a, const LineArc& b)
{
    const Crossings c = Element_Intersect_D(mode, a, b);
    if (c.count <= 0)
        return std::nullopt;
    const PlanPoint p1{static_cast<float>(c.first.x), static_cast<float>(c.first.y)};
    if (c.count == 1)
        return p1;
    const PlanPoint p2{static_cast<float>(c.second.x), static_cast<float>(c.second.y)};
    // At equal distances the first crossing wins.
    return Dist(f, p1) <= Dist(f, p2) ? p1 : p2;
}

} // namespace qrt95
