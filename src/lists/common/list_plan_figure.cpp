/*
 * Scales and centres all outlines by the extent of the first one, then draws each edge as a
 * straight line between its ends. Later outlines do not widen the extent, so a larger one can
 * reach past the box.
 */
#include "lists/common/list_plan_figure.h"

#include "platform/ui/surface.h"

#include <algorithm>

namespace lists {

void ListPlanFigure_Draw(vbui::Surface& s, const std::vector<ListOutline>& outlines, const QRectF& box)
{
    if (outlines.empty() || outlines.front().edges.empty())
        return;
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const qrt95::LineArc& e : outlines.front().edges)
        for (auto [x, y] : {std::pair{e.x1, e.y1}, std::pair{e.x2, e.y2}}) {
            x0 = std::min(x0, x);
            y0 = std::min(y0, y);
            x1 = std::max(x1, x);
            y1 = std::max(y1, y);
        }
    // The minimum of 1 keeps a figure without extent from dividing by zero. A span of 200 in a box
    // 100 by 80 gives k = 0.7 * 80 / 200 = 0.28.
    const double span = std::max<double>({double(x1) - x0, double(y1) - y0, 1.0});
    const double k = 0.7 * std::min(box.width(), box.height()) / span;
    const QPointF c = box.center();
    auto px = [&](float x) { return c.x() + (x - (double(x0) + x1) / 2) * k; };
    auto py = [&](float y) { return c.y() + (y - (double(y0) + y1) / 2) * k; };
    s.setDrawStyle(0);
    for (const ListOutline& o : outlines)
        for (const qrt95::LineArc& e : o.edges)
            s.Line(px(e.x1), py(e.y1), px(e.x2), py(e.y2), o.colour);
}

} // namespace lists
