/*
 * Works out, in metres, how far the bars at each end of a beam reach into a wall column. An end
 * lying on a side line of another beam is left at 0; otherwise the column holding the end is
 * looked up, and a probe along the beam's axis is crossed with its edges. The end's support code
 * then decides how the crossed width is used. Both ends share one flag, cleared at the start and
 * set as soon as either end is found in a wall column, even if its length comes out as 0.
 */
#include "shared/model/rebar/beam_wall_columns.h"

#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/calcgeom/plan_lookups.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom.h"
#include "shared/model/formula/number_reading.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

constexpr float kProbeReach = 10000;   // mm beyond the end
constexpr int kMaxCrossings = 16;

float r2(float v)
{
    Round_ToUnit(0.01f, v);
    return v;
}

// False where p lies farther than reach, along an axis, from the box of the line or arc l (an
// arc's that of its circle), so that Point_OnElement_Check cannot hold it; true otherwise, and
// wherever a number is not finite or lies beyond 10 km, which is left to the check.
bool mayHold(PlanPoint p, const LineArc& l, float reach)
{
    constexpr float kFar = 1e7f;
    // Written as a negated comparison so that NaN, for which every comparison is false, also goes
    // on to the full check.
    for (const float v : {p.x, p.y, l.x1, l.y1, l.R, l.x2, l.y2})
        if (!(std::fabs(v) <= kFar))
            return true;
    float x1 = l.x1, x2 = l.x1, y1 = l.y1, y2 = l.y1;
    if (l.R == 0) {
        x1 = std::min(l.x1, l.x2);
        x2 = std::max(l.x1, l.x2);
        y1 = std::min(l.y1, l.y2);
        y2 = std::max(l.y1, l.y2);
    } else {
        // An arc keeps its centre in x1, y1 and angles in x2, y2, so the box is centre plus and
        // minus radius, and the angles stay out of it.
        const float r = std::fabs(l.R);
        x1 -= r;
        x2 += r;
        y1 -= r;
        y2 += r;
    }
    return p.x >= x1 - reach && p.x <= x2 + reach && p.y >= y1 - reach && p.y <= y2 + reach;
}

// Length inside the wall column at end (px, py); (ox, oy) is the other end. towardsStart
// tells which end an arc beam's probe turns to.
float endLength(int i, const QString& code, float px, float py, float ox, float oy, float mx, float my,
                bool towardsStart, int16_t& flag, const BeamPlan& beams, const ColumnPlan& columns,
                const ColumnsNear& columnsNear)
{
    const ClumOutlines& o = columns.Outlines;
    int16_t c = 0;
    const int16_t count = std::min<int16_t>(columns.Count, int16_t(o.Name.UBound()));
    const std::optional<float> reach = columnsNear ? Elem_AtPoint_Reach() : std::nullopt;
    if (reach)
        Elem_AtPoint_Find(px, py, columnsNear({px, py}, *reach), count, o.EdgeCount, o.X1, o.Y1, o.X2, o.Y2, c);
    else
        Elem_AtPoint_Find(px, py, count, o.EdgeCount, o.X1, o.Y1, o.X2, o.Y2, c);
    // Leaves the flag as it is, so a result from the beam's other end survives.
    if (c == 0)
        return 0;
    const QString& name = o.Name(c);
    if (!name.startsWith(QLatin1Char('W')) && !name.startsWith(QLatin1Char('w')))
        return 0;
    flag = 1;

    const int edges = columns.edges(c);
    float T = 0;
    // With four edges the shortest is taken as the wall's thickness: a 250 by 1500 outline gives T
    // = 0.25. For other shapes the beam's own width stands in for it.
    if (edges == 4) {
        float shortest = 0;
        for (int e = 1; e <= 4; ++e) {
            float d = Dist({o.X1(c, e), o.Y1(c, e)}, {o.X2(c, e), o.Y2(c, e)});
            if (e == 1 || d < shortest)
                shortest = d;
        }
        T = r2(shortest / 1000);
    } else {
        T = beams.Width(i) / 1000;
    }

    const LineArc b = beams.Centre.at(i);
    LineArc probe;
    if (b.R == 0) {
        float d = Dist({mx, my}, {px, py});
        float qx = px, qy = py;
        if (const auto at = Point_AtDist({mx, my}, {px, py}, d + kProbeReach)) {
            qx = at->x;
            qy = at->y;
        }
        probe = {mx, my, 0, qx, qy};
    } else {
        // The arc probe starts at the angle of the beam's middle, brought into 0 to under 360:
        // start 300 and sweep 180 give 390, so 30.
        float mid = b.x2 + b.y2 / 2;
        while (mid >= 360)
            mid -= 360;
        while (mid < 0)
            mid += 360;
        // The reach as an angle on the beam's circle: at a radius of 5000 mm, 10000 mm of arc is
        // about 114.6 degrees.
        const float span = float(kProbeReach / (2 * b.R * kPi) * 360);
        const float sign = float(geom::sgn(b.y2));
        // Following the sweep's sign from the middle leads to the beam's end, so the sign is
        // reversed to reach its start.
        probe = {b.x1, b.y1, b.R, mid, (towardsStart ? -sign : sign) * span};
    }

    vb::Array1<float> X(kMaxCrossings), Y(kMaxCrossings), K(kMaxCrossings);
    int16_t n = 0;
    for (int e = 1; e <= edges && n < kMaxCrossings; ++e) {
        int16_t found = 0;
        float x = 0, y = 0;
        // An error from the intersection counts as no crossing, so one edge that cannot be worked
        // out does not stop the rest.
        try {
            const auto cross = Element_Intersect({px, py}, 1, probe,
                                                 LineArc{o.X1(c, e), o.Y1(c, e), 0, o.X2(c, e), o.Y2(c, e)});
            found = cross.count;
            x = cross.at.x;
            y = cross.at.y;
        } catch (const vb::Error&) {
            found = 0;
        }
        // An edge counts only when it is crossed exactly once; one reported with no point or
        // several adds nothing.
        if (found != 1)
            continue;
        ++n;
        X(n) = x;
        Y(n) = y;
        // The sort key is the distance from the beam's other end, which puts the crossings in
        // order along the beam before the first two are measured.
        K(n) = Dist({x, y}, {ox, oy});
    }
    Points_Order(n, X, Y, K);
    float W = 0;
    if (n >= 2)
        W = Dist({X(1), Y(1)}, {X(2), Y(2)});
    else if (n == 1)
        W = Dist({X(1), Y(1)}, {px, py});   // one face crossed: from the beam's end to that face

    // Anchored: the crossed width less the thickness, not below 0. With W = 800 mm and T = 0.25
    // this is 0.8 - 0.25 = 0.55. W is rounded before T is taken off, and the difference is rounded
    // again.
    if (code == QLatin1String("A"))
        return std::max(0.0f, r2(r2(W / 1000) - T));
    // A code that starts with a number is a pass code and takes half the crossed width: 800 mm
    // gives 0.4. Codes that read as 0, such as "J", fall through to 0.
    if (qrt95::CalcField_Entered(code).orOverflow() != 0)
        return r2(W / 1000 / 2);
    return 0;
}

} // namespace

std::optional<float> Point_OnElement_Reach()
{
    // a line holds a point within 2 n / 1000 of it (n the drawing scale), an arc within 0.1 mm
    // of its circle
    const double reach = 2 * std::fabs(double(planTolerance().scale)) / 1000 + 10;
    // Tested before the cast to float; with no reach, callers skip the box test and the index and
    // check every beam.
    if (!std::isfinite(reach) || reach > 1e30)
        return std::nullopt;
    return float(reach);
}

bool BeamEnd_OnOtherBeam(int i, PlanPoint p, const BeamPlan& beams, const BeamsNear& beamsNear)
{
    const std::optional<float> within = Point_OnElement_Reach();
    const auto onSide = [&](int k) {
        if (k == i)
            return false;
        for (const ElementLines* side : {&beams.Side1, &beams.Side2}) {
            const LineArc l = side->at(k);
            // The box test is only a cheap way to say no; the exact check still decides.
            if ((!within || mayHold(p, l, *within)) && Point_OnElement_Check({p.x, p.y}, l))
                return true;
        }
        return false;
    };
    // the index only where every beam counted has its sides
    const bool indexed = beamsNear && beams.Count <= beams.Side1.size() && beams.Count <= beams.Side2.size();
    if (const std::optional<float> reach = indexed ? within : std::nullopt) {
        // The numbers are used as they come, so the index has to give valid beam numbers of this
        // plan.
        const std::vector<int> near = beamsNear(p, *reach);
        return std::any_of(near.begin(), near.end(), onSide);
    }
    for (int k = 1; k <= beams.Count; ++k)
        if (onSide(k))
            return true;
    return false;
}

void BeamEnds_WallColumnLen(int16_t i, const QString& firstCode, const QString& secondCode, int16_t& flag,
                            float& firstLength, float& secondLength, const BeamPlan& beams,
                            const ColumnPlan& columns, const ColumnsNear& columnsNear, const BeamsNear& beamsNear)
{
    // Cleared before the index is tested, so an invalid beam number leaves three zeros and not old
    // values.
    flag = 0;
    firstLength = 0;
    secondLength = 0;
    if (!beams.valid(i))
        return;
    const LineArc b = beams.Centre.at(i);
    const auto [s, e] = ArcEnds_FromCentre(b);
    // The middle point sets the direction of a straight beam's probe; for an arc, endLength works
    // from the angles instead.
    float mx = 0, my = 0;
    if (b.R == 0) {
        mx = (b.x1 + b.x2) / 2;
        my = (b.y1 + b.y2) / 2;
    } else {
        const auto mid2 = Element_MidPoint(b);
        mx = mid2.x;
        my = mid2.y;
    }
    if (!BeamEnd_OnOtherBeam(i, s, beams, beamsNear))
        firstLength = endLength(i, firstCode, s.x, s.y, e.x, e.y, mx, my, true, flag, beams, columns, columnsNear);
    // The ends swap roles here: the first point is the one measured, the second the far end that
    // crossings are ordered from.
    if (!BeamEnd_OnOtherBeam(i, e, beams, beamsNear))
        secondLength = endLength(i, secondCode, e.x, e.y, s.x, s.y, mx, my, false, flag, beams, columns, columnsNear);
}

} // namespace qrt95
