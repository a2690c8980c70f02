/*
 * Moves a clicked point onto the grid and finds the grid line under a click. Both searches walk
 * the records in file order and take the first match, not the nearest one. Ends and points use a
 * square tolerance of scale over zoom, crossings a round one of the scale alone, and both come
 * from the tolerance in force at the time of the call, so the clicked view's tolerance must be set
 * beforehand.
 */
#include "shared/model/grid/grid_snap.h"

#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"

#include <cmath>
#include <optional>

namespace qrt95 {

bool Point_SnapWithin(float x, float y, float tx, float ty)
{
    const PlanTolerance tol = planTolerance();
    // Written as a negated comparison so that a NaN zoom is refused along with zero and negative
    // ones before the division.
    if (!tol.zoomKnown || !(tol.zoom > 0))
        return false;
    const double dx = std::fabs(double(x) - tx), dy = std::fabs(double(y) - ty);
    // Scale 100 at zoom 0.5 gives t = 200: a point 199 away on both axes snaps, one 200 away on
    // either axis does not.
    const float t = float(double(tol.scale) / tol.zoom);
    return dx < t && dy < t;
}

namespace {

// The snap targets of a record: its point, or its two ends.
int snapTargets(const GridLine& r, float (&tx)[2], float (&ty)[2])
{
    const LineArc& e = r.e;
    switch (GridLine_Kind(r)) {
    case 1:
        tx[0] = e.x1;
        ty[0] = e.y1;
        return 1;
    case 2:
        tx[0] = e.x1;
        ty[0] = e.y1;
        tx[1] = e.x2;
        ty[1] = e.y2;
        return 2;
    case 3:
        // An arc holds its centre, radius, start angle and sweep in degrees. Centre (1000, 2000),
        // R = 500, start 0 and sweep 90 give the ends (1500, 2000) and (1000, 2500).
        tx[0] = float(e.x1 + e.R * std::cos(e.x2 * kDegToRad));
        ty[0] = float(e.y1 + e.R * std::sin(e.x2 * kDegToRad));
        tx[1] = float(e.x1 + e.R * std::cos((double(e.x2) + e.y2) * kDegToRad));
        ty[1] = float(e.y1 + e.R * std::sin((double(e.x2) + e.y2) * kDegToRad));
        return 2;
    default:
        return 0;
    }
}

bool isLineOrArc(const GridLine& r)
{
    const int16_t k = GridLine_Kind(r);
    return k == 2 || k == 3;
}

bool nearElement(float x, float y, const LineArc& e)
{
    return Element_Pick_Check({x, y}, e);
}

} // namespace

GridSnapResult GridLines_Snap(const QVector<GridLine>& lines, float x, float y)
{
    // The result starts as the click itself, so running through all records without a snap returns
    // it unmoved with flag 0.
    GridSnapResult out;
    out.x = x;
    out.y = y;
    const double n = planTolerance().scale;
    std::optional<LineArc> first;
    bool pairTried = false;

    for (const GridLine& r : lines) {
        if (!GridLine_Drawable(r))
            continue;
        float tx[2], ty[2];
        const int targets = snapTargets(r, tx, ty);
        // Ends are tried before this record's crossing, but a crossing found at an earlier record
        // has already ended the walk.
        for (int i = 0; i < targets; ++i) {
            if (Point_SnapWithin(out.x, out.y, tx[i], ty[i])) {
                out.x = tx[i];
                out.y = ty[i];
                out.flag = 1;
                out.onTarget = true;
                return out;
            }
        }
        // Once a crossing pair has been tried, later records still offer their points and ends.
        if (pairTried || !isLineOrArc(r) || !nearElement(out.x, out.y, r.e))
            continue;
        if (!first) {
            first = r.e;
            continue;
        }
        int16_t count = 0;
        double X[2] = {0, 0}, Y[2] = {0, 0};
        const auto crossings = Element_Intersect_D(1, LineArc{first->x1, first->y1, first->R, first->x2, first->y2},
                                                   r.e);
        count = crossings.count;
        X[0] = crossings.first.x;
        Y[0] = crossings.first.y;
        X[1] = crossings.second.x;
        Y[1] = crossings.second.y;
        // The first near element is kept and the next near one gets its turn; only a pair that
        // really crosses uses up the single try.
        if (count == 0)
            continue;
        pairTried = true;
        for (int i = 0; i < 2; ++i) {
            const float cx = float(X[i]), cy = float(Y[i]);
            // Both entries are visited whatever count says, so this test is what passes over an
            // empty one.
            if (cx == 0 || cy == 0)
                continue;
            const double d = std::hypot(double(cx) - out.x, double(cy) - out.y);
            if (d < n) {
                out.x = cx;
                out.y = cy;
                out.flag = 1;
                return out;
            }
        }
    }
    return out;
}

int GridLines_PickIndex(const QVector<GridLine>& lines, float x, float y)
{
    for (int i = 0; i < lines.size(); ++i) {
        const GridLine& r = lines[i];
        // Records passed over still count in i, so the index fits the caller's full list.
        if (r.kind > 1 && GridLine_Drawable(r) && nearElement(x, y, r.e))
            return i;
    }
    return -1;
}

} // namespace qrt95
