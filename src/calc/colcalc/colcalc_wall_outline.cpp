/*
 * Hands one outline at a time to the plan geometry routines, which read edges from 1-based arrays
 * with a leading group index. Each query copies the edge list into such arrays as group 1 and
 * keeps nothing afterwards.
 */
#include "calc/colcalc/colcalc_wall_outline.h"

#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon.h"

namespace calc {

using namespace qrt95;

namespace {

struct Arrays {
    int16_t n;
    OutlineArray x1, y1, R, x2, y2;
    // The arrays keep at least one column so that their bounds stay valid for an empty list; n
    // still says 0.
    explicit Arrays(const WallOutline& edges)
        : n(int16_t(edges.size())), x1(1, std::max(1, int(n))), y1(1, std::max(1, int(n))),
          R(1, std::max(1, int(n))), x2(1, std::max(1, int(n))), y2(1, std::max(1, int(n)))
    {
        for (int k = 1; k <= n; ++k) {
            const LineArc& e = edges.at(k - 1);
            x1(1, k) = e.x1;
            y1(1, k) = e.y1;
            R(1, k) = e.R;
            x2(1, k) = e.x2;
            y2(1, k) = e.y2;
        }
    }
};

} // namespace

void WallOutline_InnerPoint(const WallOutline& edges, float& x, float& y)
{
    // An empty outline gives the point (0, 0).
    x = y = 0;
    if (edges.isEmpty())
        return;
    const Arrays a(edges);
    const auto inner = ArcPolygon_InnerPoint(1, a.n, a.x1, a.y1, a.R, a.x2, a.y2);
    x = inner.x;
    y = inner.y;
}

bool WallOutline_Contains(const WallOutline& edges, float x, float y)
{
    // Fewer than three edges count as enclosing nothing, even when they are arcs; the area below
    // follows the same rule.
    if (edges.size() < 3)
        return false;
    const Arrays a(edges);
    return Point_InPolygon({x, y}, 1, a.n, a.x1, a.y1, a.R, a.x2, a.y2);
}

float WallOutline_Area(const WallOutline& edges)
{
    if (edges.size() < 3)
        return 0;
    const Arrays a(edges);
    return ArcPolygon_Area(1, a.n, a.x1, a.y1, a.R, a.x2, a.y2);
}

bool WallOutline_PointOn(const LineArc& edge, float x, float y)
{
    return Point_OnElement_Check({x, y}, edge);
}

} // namespace calc
