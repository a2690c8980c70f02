/*
 * Decides whether a point lies in a polygon of straight and arc edges by counting how often a ray
 * from the point crosses them. A ray that passes near a corner is given up for the next axis
 * direction, since a crossing there is hard to count. Straight edges clear of the ray are dropped
 * before the full intersection. The offset tests build a moved copy of the outline with
 * Polygon_Offset and run the same count on it.
 */
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon_edges.h"
#include "shared/model/geom/geom_tolerance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>
#include "platform/core/vb_error.h"

namespace qrt95 {

using geom::PolyEdge;
using geom::PolyEdges;
using geom::polyEdge;

namespace {

constexpr float kRayLength = 200000;

// A ray's line as Element_Pick_Check measures a point against it: a point farther than the
// tolerance fails that check on its first test, which is all most ends need.
struct RayLine {
    // The line is a*x + b*y = c. On an axis ray one factor is 0 and the other cancels out, so tol
    // amounts to a distance of scale over pick zoom.
    double a, b, c, tol;
    RayLine(const LineArc& ray, const PlanTolerance& t)
    {
        const double zu = t.scale, z = geom::pickZoom(t);
        a = double(ray.y1) - ray.y2;
        b = double(ray.x2) - ray.x1;
        c = a * ray.x1 + b * ray.y1;
        tol = zu * (std::fabs(a) + std::fabs(b)) / z;
    }
    bool off(float px, float py) const { return !(std::fabs(a * px + b * py - c) < tol); }
};

bool rayHitsVertex(const LineArc& ray, std::span<const PolyEdge> edges, const PlanTolerance& t)
{
    const RayLine line(ray, t);
    auto picked = [&](float px, float py) { return !line.off(px, py) && Element_Pick_Check({px, py}, ray, t); };
    for (const PolyEdge& e : edges)
        if (picked(e.sx, e.sy) || picked(e.ex, e.ey))
            return true;
    return false;
}

// Farther from an axis ray than this (across it, or behind its start) a straight edge has no
// crossing with it within the crossing test's tolerance of about a unit on either element.
constexpr float kRayMissMargin = 4;

// True when the straight edge lies wholly to one side of the axis ray from (x, y) in direction
// dir (0 +x, 1 +y, 2 -x, 3 -y) or wholly behind its start.
bool edgeMissesRay(const PolyEdge& e, float x, float y, int dir)
{
    if (e.R != 0)
        return false;
    // A ray along x is compared in y, one along y in x. Both ends must be beyond the margin on the
    // same side; ends on opposite sides may mean a crossing.
    const bool across = dir % 2 == 0;
    const float v1 = across ? e.y1 - y : e.x1 - x, v2 = across ? e.y2 - y : e.x2 - x;
    if ((v1 > kRayMissMargin && v2 > kRayMissMargin) || (v1 < -kRayMissMargin && v2 < -kRayMissMargin))
        return true;
    const float s = dir < 2 ? 1.0f : -1.0f;
    const float u1 = s * (across ? e.x1 - x : e.y1 - y), u2 = s * (across ? e.x2 - x : e.y2 - y);
    return u1 < -kRayMissMargin && u2 < -kRayMissMargin;
}

} // namespace

bool Ray_Vertex_Check(PlanPoint at, PlanPoint rayEnd, int16_t p, int16_t n, const OutlineArray& x1,
                      const OutlineArray& y1, const OutlineArray& R, const OutlineArray& x2, const OutlineArray& y2)
{
    std::vector<PolyEdge> edges;
    edges.reserve(size_t(std::max<int>(n, 0)));
    for (int i = 1; i <= n; ++i)
        edges.push_back(polyEdge(p, i, x1, y1, R, x2, y2));
    return rayHitsVertex(LineArc{at.x, at.y, 0, rayEnd.x, rayEnd.y}, edges, planTolerance());
}

namespace geom {

bool pointInEdges(PlanPoint at, std::span<const PolyEdge> edges, const PlanTolerance& t)
{
    const float x = at.x, y = at.y;
    const float rayEnds[4][2] = {{x + kRayLength, y}, {x, y + kRayLength}, {x - kRayLength, y}, {x, y - kRayLength}};
    int ray = 0;
    // If the first three directions all pass near a corner, ray ends at 3 and the -y ray is used
    // unchecked. The index doubles as the direction number for edgeMissesRay, so rayEnds must keep
    // its order.
    for (; ray < 3; ++ray)
        if (!rayHitsVertex(LineArc{x, y, 0, rayEnds[ray][0], rayEnds[ray][1]}, edges, t))
            break;
    const float ex = rayEnds[ray][0], ey = rayEnds[ray][1];
    constexpr int kMaxCrossings = 128;
    std::array<float, kMaxCrossings> cx, cy;
    int cnt = 0;
    // Two edges may both report a crossing at their common corner, and counting it twice would
    // flip the parity. Crossings less than 10 apart in x and in y therefore count once.
    auto record = [&](double X, double Y) {
        for (int j = 0; j < cnt; ++j)
            if (std::fabs(X - cx[size_t(j)]) < 10 && std::fabs(Y - cy[size_t(j)]) < 10)
                return;
        if (cnt == kMaxCrossings)
            throw vb::Error(vb::ErrSubscript);
        cx[size_t(cnt)] = static_cast<float>(X);
        cy[size_t(cnt)] = static_cast<float>(Y);
        ++cnt;
    };
    const LineArc rayLine{x, y, 0, ex, ey};
    for (const PolyEdge& e : edges) {
        if (edgeMissesRay(e, x, y, ray))
            continue;
        const auto crossings = Element_Intersect_D(1, rayLine, e.element());
        if (crossings.count >= 1)
            record(crossings.first.x, crossings.first.y);
        if (crossings.count >= 2)
            record(crossings.second.x, crossings.second.y);
    }
    // An odd count means inside; a polygon without edges gives 0 and so false.
    return cnt % 2 == 1;
}

} // namespace geom

bool Point_InPolygon(PlanPoint at, int16_t p, int16_t n, const OutlineArray& x1, const OutlineArray& y1,
                     const OutlineArray& R, const OutlineArray& x2, const OutlineArray& y2)
{
    const PolyEdges edges(p, n, x1, y1, R, x2, y2);
    return pointInEdges(at, edges.edges(), planTolerance());
}

namespace {

bool pointInOffset(float dist, PlanPoint at, int16_t p, int16_t n, OutlineArray& x1, OutlineArray& y1,
                   OutlineArray& R, OutlineArray& x2, OutlineArray& y2, int room = 128)
{
    // Colour 999 keeps the offset from being drawn. The arrays are not const because
    // Polygon_Offset may reset an arc's start angle in them. room has to be at least n for the
    // copy below.
    const std::vector<LineArc> o = Polygon_Offset(p, n, dist, 999, 0, x1, y1, R, x2, y2);
    OutlineArray px1(1, room), py1(1, room), pR(1, room), px2(1, room), py2(1, room);
    for (int i = 1; i <= n; ++i) {
        const LineArc& e = o[size_t(i - 1)];
        px1(1, i) = e.x1;
        py1(1, i) = e.y1;
        pR(1, i) = e.R;
        px2(1, i) = e.x2;
        py2(1, i) = e.y2;
    }
    return Point_InPolygon(at, 1, n, px1, py1, pR, px2, py2);
}

} // namespace

bool Point_InOffsetPolygon(PlanPoint at, int16_t p, int16_t n, OutlineArray& x1, OutlineArray& y1, OutlineArray& R,
                           OutlineArray& x2, OutlineArray& y2)
{
    // A positive distance moves the edges inward, so a point less than 5 inside an edge counts as
    // outside.
    return pointInOffset(5, at, p, n, x1, y1, R, x2, y2);
}

bool Point_InOffsetOutline(PlanPoint at, OutlineRow& o)
{
    // Room follows the row's own edge count, so it is not bound to the default of 128.
    return o.n > 0 && pointInOffset(5, at, 1, o.n, o.X1, o.Y1, o.R, o.X2, o.Y2, std::max<int>(1, o.n));
}

bool Point_InEnlargedPolygon(PlanPoint at, int16_t p, int16_t n, OutlineArray& x1, OutlineArray& y1, OutlineArray& R,
                             OutlineArray& x2, OutlineArray& y2)
{
    // A negative distance moves the edges outward, which accepts points up to about 10 outside.
    return pointInOffset(-10, at, p, n, x1, y1, R, x2, y2);
}

} // namespace qrt95
