/*
 * Finds the first outline in a list that contains a point, without running the polygon test on the
 * whole list. An OutlineRow copies the edges and keeps their box; OutlineIndex files row numbers
 * under grid cells by that box plus a margin. A query reads one cell and the list of oversized
 * outlines, and the polygon test decides. The margin in force at construction is stored, because
 * the cells are right for margins up to that value.
 */
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/geom_polygon_edges.h"
#include "shared/model/geom/geom_tolerance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qrt95 {

using geom::putEdge;

OutlineRow::OutlineRow(std::span<const LineArc> edges, int maxEdges)
{
    if (maxEdges < 0)
        maxEdges = int(edges.size());
    n = int16_t(std::clamp<int>(int(edges.size()), 0, maxEdges));
    for (auto* a : {&X1, &Y1, &R, &X2, &Y2})
        a->ReDim(1, std::max(maxEdges, 1));
    for (int k = 1; k <= n; ++k)
        geom::putEdge(*this, k, edges[size_t(k - 1)]);
    bool first = true;
    auto extend = [&](float x0, float y0, float x1, float y1) {
        if (first) {
            left = x0, bottom = y0, right = x1, top = y1;
            first = false;
            return;
        }
        left = std::min(left, x0), bottom = std::min(bottom, y0);
        right = std::max(right, x1), top = std::max(top, y1);
    };
    for (int k = 0; k < n; ++k) {
        const LineArc& e = edges[size_t(k)];
        if (e.R > 0) {
            // An arc is boxed by its whole circle, which may be too large but cannot cut the arc
            // off.
            extend(e.x1 - e.R, e.y1 - e.R, e.x1 + e.R, e.y1 + e.R);
        } else {
            extend(std::min(e.x1, e.x2), std::min(e.y1, e.y2), std::max(e.x1, e.x2), std::max(e.y1, e.y2));
        }
    }
}

// Farther outside an outline's extent than this no point-in-polygon test finds a point inside:
// four times the pick tolerance in force, and at least half a metre.
float Outline_Margin()
{
    const PlanTolerance t = planTolerance();
    const float zoom = t.zoom > 0 ? t.zoom : 1;
    // Zooms above 1 do not narrow the margin: scale 100 gives 800 at zoom 0.5, but 400 at zoom 2,
    // where the floor of 500 takes over.
    return std::max(500.0f, 4 * t.scale / std::min(zoom, 1.0f));
}

bool OutlineRow::mayContain(PlanPoint p, float margin) const
{
    return p.x >= left - margin && p.x <= right + margin && p.y >= bottom - margin && p.y <= top + margin;
}

bool Point_InOutline(PlanPoint at, const OutlineRow& o, float margin)
{
    return o.n > 0 && o.mayContain(at, margin) && Point_InPolygon(at, 1, o.n, o.X1, o.Y1, o.R, o.X2, o.Y2);
}

bool Point_InOutline(PlanPoint at, const OutlineRow& o) { return Point_InOutline(at, o, Outline_Margin()); }

namespace {

constexpr float kIndexCell = 4000;    // mm
constexpr int kIndexMostCells = 64;

// cy passes through uint32_t so that a negative row does not spread its sign bits over cx.
qint64 cellKey(int cx, int cy) { return (qint64(cx) << 32) ^ qint64(uint32_t(cy)); }
int cellOf(float v) { return int(std::floor(v / kIndexCell)); }

} // namespace

OutlineIndex::OutlineIndex(const std::vector<OutlineRow>& outlines) : outlines_(outlines)
{
    margin_ = Outline_Margin();
    const float kIndexMargin = margin_;
    for (int k = 0; k < int(outlines.size()); ++k) {
        const OutlineRow& o = outlines[size_t(k)];
        if (o.n <= 0)
            continue;
        const int x0 = cellOf(o.left - kIndexMargin), x1 = cellOf(o.right + kIndexMargin);
        const int y0 = cellOf(o.bottom - kIndexMargin), y1 = cellOf(o.top + kIndexMargin);
        // An outline over more than 64 cells goes to the list that queries read besides their
        // cell. The product is taken in double so that it cannot overflow int.
        if (double(x1 - x0 + 1) * double(y1 - y0 + 1) > kIndexMostCells) {
            large_.push_back(k);
            continue;
        }
        for (int cx = x0; cx <= x1; ++cx)
            for (int cy = y0; cy <= y1; ++cy)
                cells_[cellKey(cx, cy)].push_back(k);
    }
}

int OutlineIndex::firstContaining(PlanPoint at) const
{
    // a point the cells cannot place, or a tolerance wider than the cells were made for
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || std::fabs(at.x) > 1e9f || std::fabs(at.y) > 1e9f ||
        Outline_Margin() > margin_) {
        // The plain search gives the same lowest number, and uses the margin now in force, under
        // which an outline may reach cells it was not entered in.
        for (int k = 0; k < int(outlines_.size()); ++k)
            if (Point_InOutline(at, outlines_[size_t(k)]))
                return k;
        return -1;
    }
    static const std::vector<int> none;
    const auto it = cells_.constFind(cellKey(cellOf(at.x), cellOf(at.y)));
    const std::vector<int>& local = it == cells_.cend() ? none : *it;
    // both lists ascend: merge them in order
    size_t a = 0, b = 0;
    // The smaller head goes first, so the first hit is the lowest number: {2, 5} and {3} are tried
    // as 2, 3, 5.
    while (a < local.size() || b < large_.size()) {
        int k;
        if (b >= large_.size() || (a < local.size() && local[a] < large_[b]))
            k = local[a++];
        else
            k = large_[b++];
        if (Point_InOutline(at, outlines_[size_t(k)], margin_))
            return k;
    }
    return -1;
}

} // namespace qrt95
