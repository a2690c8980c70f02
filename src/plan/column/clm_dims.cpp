/*
 * Finds the column or free part whose outline contains a point and works out where the dimension
 * lines of that outline run. Outlines are kept as lists counted from 0, while the polygon routines
 * take arrays counted from 1, so OutlineArrays converts between them. ClmSnpo_Find picks the
 * target, and ClmSnpo_Dims turns it into one entry per straight edge; neither changes the floor.
 */
#include "plan/column/clm_dims.h"

#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon.h"

namespace plan {

namespace {

constexpr float kDimDistance = 1000;
// Polygon_Offset draws nothing for this colour.
constexpr int32_t kNoDrawing = 999;

// Row 1 of each array holds the single outline, and column j holds edges[j - 1]. An empty list
// still gets one column, so that the bounds 1 to n stay valid.
struct OutlineArrays {
    qrt95::OutlineArray x1, y1, R, x2, y2;
    explicit OutlineArrays(const std::vector<qrt95::LineArc>& edges)
    {
        const int n = std::max<int>(1, int(edges.size()));
        for (qrt95::OutlineArray* a : {&x1, &y1, &R, &x2, &y2})
            a->ReDim(1, 1, 1, n);
        for (int j = 1; j <= int(edges.size()); ++j) {
            const qrt95::LineArc& e = edges[size_t(j - 1)];
            x1(1, j) = e.x1;
            y1(1, j) = e.y1;
            R(1, j) = e.R;
            x2(1, j) = e.x2;
            y2(1, j) = e.y2;
        }
    }
};

bool contains(const std::vector<qrt95::LineArc>& edges, float x, float y)
{
    if (edges.empty())
        return false;
    const OutlineArrays a(edges);
    return qrt95::Point_InPolygon({x, y}, 1, int16_t(edges.size()), a.x1, a.y1, a.R, a.x2, a.y2);
}

} // namespace

std::vector<qrt95::LineArc> ClmPart_Outline(const ColumnPartRec& p)
{
    std::vector<qrt95::LineArc> v;
    for (const ClmEdge& e : p.Edges)
        v.push_back(e.e);
    return v;
}

bool ClmColumn_Contains(const ColumnRec& c, float x, float y) { return contains(c.Edges, x, y); }

bool ClmPart_Contains(const ColumnPartRec& p, float x, float y) { return contains(ClmPart_Outline(p), x, y); }

int ClmColumn_At(const ClmFloorData& floor, float x, float y)
{
    for (int m = 1; m <= floor.clmSu(); ++m)
        if (ClmColumn_Contains(floor.column(m), x, y))
            return m;
    return 0;
}

int ClmFreePart_At(const ClmFloorData& floor, float x, float y)
{
    for (int i = 1; i <= floor.partSu(); ++i)
        if (floor.part(i).TogoFlag == 0 && ClmPart_Contains(floor.part(i), x, y))
            return i;
    return 0;
}

ClmDimTarget ClmSnpo_Find(const ClmFloorData& floor, float x, float y)
{
    ClmDimTarget t;
    // Parts are searched only when no column was hit, so at most one of the two numbers is set.
    t.column = ClmColumn_At(floor, x, y);
    if (t.column == 0)
        t.part = ClmFreePart_At(floor, x, y);
    return t;
}

std::vector<ClmEdgeDim> ClmSnpo_Dims(const std::vector<qrt95::LineArc>& outline)
{
    std::vector<ClmEdgeDim> dims;
    const int n = int(outline.size());
    if (n == 0)
        return dims;
    OutlineArrays a(outline);
    std::vector<qrt95::LineArc> o;
    try {
        o = qrt95::Polygon_Offset(1, int16_t(n), -kDimDistance, kNoDrawing, 0, a.x1, a.y1, a.R, a.x2, a.y2);
    } catch (const vb::Error&) {
        // An outline that cannot be offset gives no dimensions instead of passing the error on to
        // the caller.
        return dims;
    }
    for (int j = 1; j <= n; ++j) {
        const qrt95::LineArc& e = outline[size_t(j - 1)];
        // An arc's stored pairs are its centre and angles: no straight length to show.
        if (e.R > 0)
            continue;
        // For an edge from (0, 0) to (600, 0) the middle is (300, 0); if the moved edge lies on y
        // = -1000, the foot is (300, -1000) and the dimension line passes there. Without a foot
        // the middle itself is used.
        const float mx = (e.x1 + e.x2) / 2, my = (e.y1 + e.y2) / 2;
        float fx = mx, fy = my;
        if (const auto foot = qrt95::Point_FootOnElement({mx, my}, qrt95::LineArc{o[size_t(j - 1)].x1, o[size_t(j - 1)].y1, 0, o[size_t(j - 1)].x2, o[size_t(j - 1)].y2})) {
            fx = foot->x;
            fy = foot->y;
        }
        dims.push_back(ClmEdgeDim{qrt95::LineArc{e.x1, e.y1, 0, e.x2, e.y2}, fx, fy});
    }
    return dims;
}

std::vector<ClmEdgeDim> ClmSnpo_Dims(const ClmFloorData& floor, const ClmDimTarget& target)
{
    if (target.column > 0)
        return ClmSnpo_Dims(floor.column(target.column).Edges);
    if (target.part > 0)
        return ClmSnpo_Dims(ClmPart_Outline(floor.part(target.part)));
    return {};
}

} // namespace plan
