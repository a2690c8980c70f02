/*
 * Builds an outline side by side from clicked elements, working directly on the caller's pick
 * list. The first click stores an element opened wide around the click; each later one finds the
 * crossing with the last side, cuts that side back to it and stores a new open side from there.
 * The list keeps one rule: every side but the last ends at the joint where the next begins.
 * Drawing is returned as an ordered list of exclusive-or operations, so an element is erased by
 * queueing it again with exactly the values it was drawn with.
 */
#include "shared/model/grid/line_pick.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"

#include <cmath>

namespace qrt95 {

namespace {

// A view of the window's five arrays as one list of elements, counted from 1. It holds references,
// so set changes the window's own data at once.
struct PickList {
    vb::Array1<float>& X1;
    vb::Array1<float>& Y1;
    vb::Array1<float>& R;
    vb::Array1<float>& X2;
    vb::Array1<float>& Y2;

    LineArc get(int k) const { return {X1(k), Y1(k), R(k), X2(k), Y2(k)}; }
    void set(int k, const LineArc& e)
    {
        X1(k) = e.x1;
        Y1(k) = e.y1;
        R(k) = e.R;
        X2(k) = e.x2;
        Y2(k) = e.y2;
    }
};

int16_t kindOf(const LineArc& e) { return int16_t((e.R > 0 ? 1 : (e.R < 0 ? -1 : 0)) + 2); }

// All five values must agree in place, so the same line with its ends exchanged counts as a
// different element.
bool sameElement(const LineArc& a, const LineArc& b)
{
    return geom::fixZero(double(a.x1) - b.x1) && geom::fixZero(double(a.y1) - b.y1) &&
           geom::fixZero(double(a.R) - b.R) && geom::fixZero(double(a.x2) - b.x2) &&
           geom::fixZero(double(a.y2) - b.y2);
}

float angleAbout(float x, float y, float cx, float cy) { return float(geom::segAngle(x, y, cx, cy)); }

// The open line from P through the foot of the click on e's carrier, kPickOpenLength past it.
LineArc openLine(float px, float py, float X, float Y, const LineArc& e)
{
    float fx = 0, fy = 0;
    if (const auto foot = Point_FootOnElement({X, Y}, LineArc{e.x1, e.y1, 0, e.x2, e.y2})) {
        fx = foot->x;
        fy = foot->y;
    }
    float vx = 0, vy = 0;
    // The vector points from the joint to the foot and is added to the foot. From P (1000, 1000)
    // with the foot at (4000, 1000) the side ends at (104000, 1000), so the click decides which
    // way the side runs.
    const auto v = Unit_Vector({px, py}, {fx, fy}, kPickOpenLength);
    vx = v.x;
    vy = v.y;
    return {px, py, 0, fx + vx, fy + vy};
}

LineArc firstElement(float X, float Y, const LineArc& e)
{
    if (e.R > 0) {
        // Half the sweep is taken off so that the click sits in the middle of the open arc. A
        // click at 200 degrees starts it at 50, one at 90 gives -60 and so 300.
        float start = angleAbout(X, Y, e.x1, e.y1) - kPickOpenSweep / 2;
        if (start <= 0)
            start += 360;
        // A start of exactly 0 was lifted to 360 by the step before; this brings it back to 0.
        if (start == 360)
            start = 0;
        return {e.x1, e.y1, e.R, start, kPickOpenSweep};
    }
    float fx = 0, fy = 0;
    if (const auto foot = Point_FootOnElement({X, Y}, LineArc{e.x1, e.y1, 0, e.x2, e.y2})) {
        fx = foot->x;
        fy = foot->y;
    }
    float sx = 0, sy = 0, ex = 0, ey = 0;
    // Each end is pushed outwards, away from the foot. A line from x = 1000 to 5000 clicked at
    // 3000 becomes -99000 to 105000, so a joint beyond either end can still be met.
    const auto v2 = Unit_Vector({fx, fy}, {e.x1, e.y1}, kPickOpenLength);
    sx = v2.x;
    sy = v2.y;
    const auto v3 = Unit_Vector({fx, fy}, {e.x2, e.y2}, kPickOpenLength);
    ex = v3.x;
    ey = v3.y;
    return {e.x1 + sx, e.y1 + sy, 0, e.x2 + ex, e.y2 + ey};
}

// The last side cut back so that it ends at the joint P.
LineArc trimmed(const PickList& list, int N, float px, float py)
{
    LineArc cur = list.get(N);
    // The first side is open both ways, so the end farther from the joint is kept and the joint
    // becomes the second end. With ends at x = -99000 and 105000 and the joint at 5000, the
    // distances are 104000 and 100000, which leaves -99000 to 5000.
    if (N == 1 && cur.R == 0) {
        float d1 = 0, d2 = 0;
        d1 = Dist({cur.x1, cur.y1}, {px, py});
        d2 = Dist({cur.x2, cur.y2}, {px, py});
        if (d1 > d2)
            return {cur.x1, cur.y1, 0, px, py};
        if (d1 < d2)
            return {cur.x2, cur.y2, 0, px, py};
        return {cur.x1, cur.y1, 0, cur.x2, cur.y2};
    }
    if (N == 1) {
        const float A = cur.x2;
        float B = cur.x2 + cur.y2;
        // Start 300 with sweep 300 gives 600, brought back to 240.
        if (B >= 360)
            B -= 360;
        float toStart = 0, toEnd = 0;
        const auto sweep2 = Arc_Sweep_Find(A, angleAbout(px, py, cur.x1, cur.y1), B);
        toStart = sweep2.P;
        toEnd = sweep2.Q;
        // The longer part of the arc survives, as for a line. With A = 300, B = 240 and the joint
        // at 180, the part from A spans 240 degrees and the part to B 60, so the side becomes
        // start 300, sweep 240. In the opposite case the arc is turned round to run from B, so
        // that it still ends at the joint.
        if (std::fabs(toEnd) < std::fabs(toStart))
            return {cur.x1, cur.y1, cur.R, A, -toStart};
        if (std::fabs(toEnd) > std::fabs(toStart))
            return {cur.x1, cur.y1, cur.R, B, -toEnd};
        return cur;
    }
    if (cur.R == 0) {
        // A later straight side begins where the side before it ends, which is their shared joint;
        // its own start is rebuilt from there.
        const LineArc prev = list.get(N - 1);
        float ex = 0, ey = 0;
        const qrt95::PlanEnds ends = ArcEnds_FromCentre(prev);
        ex = ends.end.x;
        ey = ends.end.y;
        return {ex, ey, 0, px, py};
    }
    // A later arc keeps its start, and only the sweep is worked out anew to reach the joint.
    float sx = 0, sy = 0;
    const qrt95::PlanEnds ends2 = ArcEnds_FromCentre(cur);
    sx = ends2.start.x;
    sy = ends2.start.y;
    float start = 0, sweep = 0;
    const auto angles = Arc_FromCentre2Points(cur, {sx, sy}, {px, py});
    start = angles.start;
    sweep = angles.sweep;
    return {cur.x1, cur.y1, cur.R, start, sweep};
}

// The new open side starting at the joint P.
LineArc nextElement(float px, float py, float X, float Y, const LineArc& e)
{
    if (e.R == 0)
        return openLine(px, py, X, Y, e);
    const float tp = angleAbout(px, py, e.x1, e.y1);
    float s = angleAbout(X, Y, e.x1, e.y1) - tp;
    // Brings the difference to the shorter way round. A joint at 350 and a click at 10 give -340,
    // then 20, so the new arc sweeps forwards. A click at exactly the joint's angle gives a sweep
    // of 0.
    if (s > 180)
        s -= 360;
    if (s < -180)
        s += 360;
    return {e.x1, e.y1, e.R, tp, s > 0 ? kPickOpenSweep : (s < 0 ? -kPickOpenSweep : 0.0f)};
}

// Two sides that already cross twice close an outline.
bool crossTwice(const LineArc& a, const LineArc& b)
{
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    const auto crossings = Element_Intersect_D(1, a, b);
    X1 = crossings.first.x;
    Y1 = crossings.first.y;
    X2 = crossings.second.x;
    Y2 = crossings.second.y;
    // A coordinate of exactly 0 stands for a crossing that was not found, so all four must differ
    // from 0.
    return X1 != 0 && Y1 != 0 && X2 != 0 && Y2 != 0;
}

} // namespace

QString LinePick_Prompt(const QString& name, int k)
{
    return QStringLiteral(" ") + name + QStringLiteral("の第") + vb::Str(k) + QStringLiteral(" 線を指示。");
}

LinePickOutcome LinePick_Apply(const QString& name, float X, float Y, const LineArc& e, int16_t& N,
                               vb::Array1<float>& X1, vb::Array1<float>& Y1, vb::Array1<float>& R,
                               vb::Array1<float>& X2, vb::Array1<float>& Y2, int32_t colour)
{
    LinePickOutcome out;
    PickList list{X1, Y1, R, X2, Y2};
    auto draw = [&](const LineArc& el, int32_t c) { out.draws.push_back({kindOf(el), el, c}); };

    // Runs before anything is written, so a repeated element leaves N and the arrays as they were,
    // with accepted still false.
    for (int k = 1; k <= N; ++k)
        if (sameElement(list.get(k), e))
            return out;

    if (N <= 0) {
        const LineArc first = firstElement(X, Y, e);
        list.set(1, first);
        N = 1;
        draw(first, colour);
    } else {
        const LineArc last = list.get(N);
        const auto at = Element_Crossing(X, Y, 0, last, e);   // none for a side without length
        if (!at)
            return out;
        const float px = at->x, py = at->y;
        const LineArc next = nextElement(px, py, X, Y, e);
        list.set(N + 1, next);   // the window's arrays must hold it before anything changes
        // Here last still holds the open form drawn by the click before, so this operation erases
        // it; the cut form then takes its place.
        draw(last, colour);
        const LineArc cut = trimmed(list, N, px, py);
        list.set(N, cut);
        draw(cut, colour);
        N = int16_t(N + 1);
        // Two straight lines meet at most once, so two sides can close an outline only when at
        // least one is an arc. From the third side on the button is offered without this test.
        if (N == 2 && (list.get(1).R > 0 || next.R > 0) && crossTwice(list.get(1), next))
            out.showEndButton = true;
        draw(next, colour);
        out.draws.push_back({3, {px, py, kPickJointRadius, 0, 360}, kPickJointColour});
        if (N > 2)
            out.showEndButton = true;
    }
    out.accepted = true;
    // N already counts the new side, so after the first click the prompt asks for side 2.
    out.prompt = LinePick_Prompt(name, N + 1);
    return out;
}

} // namespace qrt95
