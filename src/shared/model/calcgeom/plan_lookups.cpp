/*
 * Answers three geometric questions for the calculations: which element has an edge at a point,
 * how long a line is inside an outline, and how loose points close into an outline. Both point
 * searches share one edge test and read the pick tolerance once per call, so a search applies the
 * same tolerance throughout. The reach function gives the bound by which a caller can narrow the
 * elements before using the search over a list.
 */
#include "shared/model/calcgeom/plan_lookups.h"

#include "platform/core/vb_error.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_tolerance.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

bool edgeAtPoint(float x, float y, int c, const vb::Array1<int16_t>& edgeCount, const vb::Array2<float>& X1,
                 const vb::Array2<float>& Y1, const vb::Array2<float>& X2, const vb::Array2<float>& Y2,
                 const PlanTolerance& t)
{
    // The stored edge count is held to the table's width, so a larger count cannot index past the
    // last column.
    const int n = std::min<int>(edgeCount(c), X1.UBound(2));
    for (int e = 1; e <= n; ++e) {
        const bool hit = Element_Pick_Check({x, y}, LineArc{X1(c, e), Y1(c, e), 0, X2(c, e), Y2(c, e)}, t);
        if (hit == 1)
            return true;
    }
    return false;
}

} // namespace

void Elem_AtPoint_Find(float x, float y, int16_t count, const vb::Array1<int16_t>& edgeCount,
                       const vb::Array2<float>& X1, const vb::Array2<float>& Y1, const vb::Array2<float>& X2,
                       const vb::Array2<float>& Y2, int16_t& found)
{
    found = 0;
    const int elems = std::min<int>(count, edgeCount.UBound());
    const PlanTolerance t = planTolerance();
    // The lowest matching index wins where elements share an edge or overlap.
    for (int c = 1; c <= elems; ++c)
        if (edgeAtPoint(x, y, c, edgeCount, X1, Y1, X2, Y2, t)) {
            found = int16_t(c);
            return;
        }
}

void Elem_AtPoint_Find(float x, float y, const std::vector<int>& candidates, int16_t count,
                       const vb::Array1<int16_t>& edgeCount, const vb::Array2<float>& X1, const vb::Array2<float>& Y1,
                       const vb::Array2<float>& X2, const vb::Array2<float>& Y2, int16_t& found)
{
    found = 0;
    const int elems = std::min<int>(count, edgeCount.UBound());
    const PlanTolerance t = planTolerance();
    for (int c : candidates) {
        if (c < 1)
            continue;
        // Stopping here relies on the ascending order: once one candidate exceeds the count, the
        // rest do too. In an unsorted list, valid candidates after it would be missed.
        if (c > elems)
            return;
        if (edgeAtPoint(x, y, c, edgeCount, X1, Y1, X2, Y2, t)) {
            found = int16_t(c);
            return;
        }
    }
}

std::optional<float> Elem_AtPoint_Reach()
{
    const PlanTolerance t = planTolerance();
    if (!t.zoomKnown)
        return std::nullopt;   // the full search reports it
    // a line holds a point within w * sqrt 2 of it and of its ends, w = scale / zoom
    const double w = std::fabs(double(t.scale) / geom::pickZoom(t));
    // The margin is wider than the sqrt 2 bound needs: w = 100 gives 301, against about 141.
    const double reach = 3 * w + 1;
    if (!std::isfinite(reach) || reach > 1e30)
        return std::nullopt;
    return float(reach);
}

void Line_CrossSpan_Len(float refX, float refY, const LineArc& line, int16_t elem, int16_t edgeCount,
                        const vb::Array2<float>& X1, const vb::Array2<float>& Y1, const vb::Array2<float>& X2,
                        const vb::Array2<float>& Y2, float& span)
{
    if (elem < 1 || elem > X1.UBound(1))
        return;
    // If the line cannot be lengthened, it is used as it stands.
    LineArc ext = line;
    if (const auto extended = Element_Extend(line, 3000))
        ext = *extended;
    float px[2] = {0, 0}, py[2] = {0, 0};
    int got = 0;
    const int n = std::min<int>(edgeCount, X1.UBound(2));
    for (int e = 1; e <= n; ++e) {
        int16_t hit = 0;
        float x = 0, y = 0;
        try {
            const auto cross = Element_Intersect({refX, refY}, 1, ext,
                                                 LineArc{X1(elem, e), Y1(elem, e), 0, X2(elem, e), Y2(elem, e)});
            hit = cross.count;
            x = cross.at.x;
            y = cross.at.y;
        } catch (const vb::Error&) {
            hit = 0;   // a zero-length edge against an arc meets nothing
        }
        // Only an edge met exactly once adds a crossing; an edge with no crossing or with two is
        // passed over.
        if (hit != 1)
            continue;
        px[got] = x;
        py[got] = y;
        if (++got == 2) {
            // The search ends at the second crossing, so later edges have no influence. Crossings
            // 4500 mm apart give a span of 4.5.
            float d = Dist({px[0], py[0]}, {px[1], py[1]});
            d /= 1000;
            Round_ToUnit(0.01f, d);
            span = d;
            return;
        }
    }
}

void Outline_FromPointsByAngle(int16_t n, vb::Array1<float>& X, vb::Array1<float>& Y, vb::Array1<float>& X1,
                               vb::Array1<float>& Y1, vb::Array1<float>& X2, vb::Array1<float>& Y2)
{
    if (n < 1)
        return;
    float minX = 1000000, minY = 1000000, maxX = -1000000, maxY = -1000000;
    for (int i = 1; i <= n; ++i) {
        minX = std::min(minX, X(i));
        maxX = std::max(maxX, X(i));
        minY = std::min(minY, Y(i));
        maxY = std::max(maxY, Y(i));
    }
    // The centre is the middle of the bounding box and not the mean of the points, so a cluster of
    // points on one side does not pull it over.
    const float cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    vb::Array1<float> angle(n);
    for (int i = 1; i <= n; ++i) {
        float r = Vec_Atn2(double(X(i)) - cx, double(Y(i)) - cy);
        float a = float(r / kDegToRad);
        // Angles are brought into 0 to 360 before sorting: -90 becomes 270 and sorts after 180.
        if (a < 0)
            a += 360;
        angle(i) = a;
    }
    for (int i = 1; i <= n - 1; ++i)
        for (int j = i + 1; j <= n; ++j)
            if (angle(j) < angle(i)) {
                // Angle and both coordinates must be exchanged together, or a point would be
                // sorted by the angle of another.
                Swap_Sng(angle(i), angle(j));
                Swap_Sng(X(i), X(j));
                Swap_Sng(Y(i), Y(j));
            }
    // Result arrays are only ever lengthened, so a longer one keeps its size and its entries
    // beyond n.
    for (auto* a : {&X1, &Y1, &X2, &Y2})
        if (a->UBound() < n)
            a->ReDimPreserve(n);
    for (int i = 1; i <= n; ++i) {
        // The last edge closes the outline: with n = 4, edge 4 runs from point 4 back to point 1.
        const int k = i < n ? i + 1 : 1;
        X1(i) = X(i);
        Y1(i) = Y(i);
        X2(i) = X(k);
        Y2(i) = Y(k);
    }
}

} // namespace qrt95
