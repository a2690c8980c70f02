/*
 * Tests a point against an outline of lines and arcs, and boxes the edges' start points; the two
 * functions share no state.
 */
#include "lists/column/clm_outline.h"

#include <algorithm>

namespace lists {

bool ClmOutline_Contains(float x, float y, const std::vector<qrt95::LineArc>& outline)
{
    if (outline.empty())
        return false;
    const qrt95::OutlineRow a(outline);
    return qrt95::Point_InPolygon({x, y}, 1, a.n, a.X1, a.Y1, a.R, a.X2, a.Y2);
}

ClmBox ClmOutline_StartBox(const std::vector<qrt95::LineArc>& edges)
{
    ClmBox b;
    // Only start points count, so an arc bulging past them reaches outside the box.
    for (const qrt95::LineArc& e : edges) {
        b.xmin = std::min(b.xmin, e.x1);
        b.xmax = std::max(b.xmax, e.x1);
        b.ymin = std::min(b.ymin, e.y1);
        b.ymax = std::max(b.ymax, e.y1);
    }
    return b;
}

} // namespace lists
