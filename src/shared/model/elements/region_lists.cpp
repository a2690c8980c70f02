/*
 * Reads the region arrays with bounds checks and clips a segment to one region.
 * Region_SegmentPieces collects the crossings with the region's edges, orders them from the
 * segment's start and pairs them into pieces. The checks build on each other: edge relies on
 * edges, and edges on has, so an index outside the arrays gives an empty result instead of an
 * array access.
 */
#include "shared/model/elements/region_lists.h"

#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_sort.h"
#include "shared/model/jobfiles/job_readers_plan.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

// The result holds references, so the arrays of a must outlive it.
RegionArraysRef RegionArraysRef::of(const AllAreaArrays& a)
{
    return {a.EdgeCount, a.AreaX, a.AreaY, a.X1, a.Y1, a.R, a.X2, a.Y2};
}

bool RegionArraysRef::has(int p) const
{
    if (!edgeCount.inRange(p) || !labelX.inRange(p) || !labelY.inRange(p))
        return false;
    for (const vb::Array2<float>* a : {&x1, &y1, &R, &x2, &y2})
        if (p < a->LBound(1) || p > a->UBound(1))
            return false;
    return true;
}

int16_t RegionArraysRef::edges(int p) const
{
    if (!has(p))
        return 0;
    // The count is cut to the shortest edge array: a count of 12 with arrays up to 10 gives 10,
    // and a negative count gives 0.
    int top = x1.UBound(2);
    for (const vb::Array2<float>* a : {&y1, &R, &x2, &y2})
        top = std::min(top, a->UBound(2));
    return int16_t(std::clamp(int(edgeCount(p)), 0, std::max(top, 0)));
}

LineArc RegionArraysRef::edge(int p, int e) const
{
    if (e < 1 || e > edges(p))
        return {};
    return {x1(p, e), y1(p, e), R(p, e), x2(p, e), y2(p, e)};
}

PlanPoint RegionArraysRef::label(int p) const
{
    if (!has(p))
        return {};
    return {labelX(p), labelY(p)};
}

void Region_SegmentCrossings(const RegionArraysRef& regions, int p, float x1, float y1, float x2, float y2,
                             QVector<PlanPoint>& list, bool singleOnly, int most, bool keepAxisPoints)
{
    const int n = regions.edges(p);
    // The limit and the duplicate check also cover points the caller put in the list beforehand. A
    // negative most means no limit.
    auto add = [&list, most, keepAxisPoints](double x, double y) {
        const bool taken = keepAxisPoints ? std::isfinite(x) && std::isfinite(y) : Point_IsSet(x, y);
        if (!taken || (most >= 0 && list.size() >= most))
            return;
        // A segment through a corner meets both edges that join there; without this check the
        // corner would count twice and upset the pairing of crossings.
        for (const PlanPoint& q : list)
            if (geom::fixZero(q.x - x) && geom::fixZero(q.y - y))
                return;
        list.push_back({float(x), float(y)});
    };
    for (int e = 1; e <= n; ++e) {
        const LineArc g = regions.edge(p, e);
        if (!LineArc_IsFinite(g))
            continue;
        int16_t count = 0;
        double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        const auto crossings = Element_Intersect_D(1, LineArc{x1, y1, 0, x2, y2}, g);
        count = crossings.count;
        X1 = crossings.first.x;
        Y1 = crossings.first.y;
        X2 = crossings.second.x;
        Y2 = crossings.second.y;
        if (singleOnly && count != 1)
            continue;
        if (count >= 1)
            add(X1, Y1);
        if (count >= 2)
            add(X2, Y2);
    }
}

void Points_OrderFrom(float fx, float fy, QVector<PlanPoint>& points)
{
    const int n = int(points.size());
    if (n < 2)
        return;
    vb::Array1<float> xs(n), ys(n), keys(n);
    for (int i = 1; i <= n; ++i) {
        xs(i) = points[i - 1].x;
        ys(i) = points[i - 1].y;
        keys(i) = float(std::hypot(double(xs(i)) - fx, double(ys(i)) - fy));
    }
    // The sort takes a 16-bit count, so points after the first 32767 keep their places.
    Points_Order(int16_t(std::min(n, 32767)), xs, ys, keys);
    for (int i = 1; i <= n; ++i)
        points[i - 1] = {xs(i), ys(i)};
}

QVector<PlanSegment> Region_SegmentPieces(const RegionArraysRef& regions, int p, float x1, float y1, float x2,
                                          float y2)
{
    QVector<PlanSegment> pieces;
    for (float v : {x1, y1, x2, y2})
        if (!std::isfinite(v))
            return pieces;
    // The segment's own ends are not added, only crossings. Crossings at distances 500, 2000, 3000
    // and 4500 give the pieces 500 to 2000 and 3000 to 4500; a segment with one end inside a
    // simple outline has an odd count and gives none.
    QVector<PlanPoint> list;
    Region_SegmentCrossings(regions, p, x1, y1, x2, y2, list);
    if (list.size() % 2 != 0)
        return pieces;
    Points_OrderFrom(x1, y1, list);
    for (int i = 0; i + 1 < list.size(); i += 2)
        pieces.push_back({{list[i].x, list[i].y}, {list[i + 1].x, list[i + 1].y}});
    return pieces;
}

} // namespace qrt95
