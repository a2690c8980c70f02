#pragma once
// The outline edges the point-in-polygon and find-at-point code share.
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/geom_tolerance.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace qrt95::geom {

// An edge with its ends, read once for every ray of one test (no initialisers: a stack array
// of them costs nothing to set up).
struct PolyEdge {
    float x1, y1, R, x2, y2;
    float sx, sy, ex, ey;
    LineArc element() const { return LineArc{x1, y1, R, x2, y2}; }
};

inline PolyEdge polyEdge(const LineArc& l)
{
    PolyEdge e;
    e.x1 = l.x1;
    e.y1 = l.y1;
    e.R = l.R;
    e.x2 = l.x2;
    e.y2 = l.y2;
    // the ends as edgeEnds gives them, from the values just read
    if (e.R == 0) {
        e.sx = e.x1;
        e.sy = e.y1;
        e.ex = e.x2;
        e.ey = e.y2;
        return e;
    }
    const PlanEnds ends = ArcEnds_FromCentre(e.element());
    e.sx = ends.start.x;
    e.sy = ends.start.y;
    e.ex = ends.end.x;
    e.ey = ends.end.y;
    return e;
}

inline PolyEdge polyEdge(int p, int i, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
                  const OutlineArray& x2, const OutlineArray& y2)
{
    return polyEdge(LineArc{x1(p, i), y1(p, i), R(p, i), x2(p, i), y2(p, i)});
}

// A polygon's edges with their ends, read once for the points tested against it.
class PolyEdges {
public:
    PolyEdges(int16_t p, int16_t n, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
              const OutlineArray& x2, const OutlineArray& y2)
        : count_(size_t(std::max<int>(n, 0)))
    {
        if (count_ > kOnStack)
            onHeap_.resize(count_);
        PolyEdge* to = data();
        for (int i = 1; i <= n; ++i)
            to[i - 1] = polyEdge(p, i, x1, y1, R, x2, y2);
    }
    std::span<const PolyEdge> edges() const { return {count_ > kOnStack ? onHeap_.data() : onStack_.data(), count_}; }

private:
    static constexpr size_t kOnStack = 256;
    PolyEdge* data() { return count_ > kOnStack ? onHeap_.data() : onStack_.data(); }
    size_t count_;
    std::array<PolyEdge, kOnStack> onStack_;
    std::vector<PolyEdge> onHeap_;
};

// Whether the point lies inside the outline of the edges, by the crossings of an axis ray.
bool pointInEdges(PlanPoint at, std::span<const PolyEdge> edges, const PlanTolerance& t);

// Edge k of the row becomes e.
inline void putEdge(OutlineRow& row, int k, const LineArc& e)
{
    row.X1(1, k) = e.x1;
    row.Y1(1, k) = e.y1;
    row.R(1, k) = e.R;
    row.X2(1, k) = e.x2;
    row.Y2(1, k) = e.y2;
}

} // namespace qrt95::geom
