#pragma once
#include <QHash>
// Closed outlines of line and arc edges: point in polygon, element at a point,
// offset, measures. An outline is edges 1..n of outline p of five 2-D arrays
// indexed (outline, edge), each edge ending where the next begins.
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/linearc.h"
#include <functional>
#include <span>
#include <vector>

namespace qrt95 {

using OutlineArray = vb::Array2<float>;
using ElementArray = vb::Array1<float>;

// One outline of edges laid into row 1 of the five arrays, maxEdges wide (the edge count when
// not given): its first edges, n of them, then empty ones.
struct OutlineRow {
    int16_t n = 0;
    OutlineArray X1, Y1, R, X2, Y2;
    float left = 0, bottom = 0, right = 0, top = 0;   // the edges' extent (an arc's whole circle)
    explicit OutlineRow(std::span<const LineArc> edges, int maxEdges = -1);
    // False when the point lies so far outside the extent (farther than any pick tolerance)
    // that no point-in-polygon test can find it inside: a cheap test before the exact one.
    bool mayContain(PlanPoint p, float margin) const;
};
// How far outside an outline's extent a point may lie and still be found inside by the
// tolerance in force.
float Outline_Margin();
// Point_InPolygon of the outline, its extent tested first (the margin computed once by a caller
// that tests many points).
bool Point_InOutline(PlanPoint at, const OutlineRow& o);
bool Point_InOutline(PlanPoint at, const OutlineRow& o, float margin);

// Many outlines by where they lie, for finding the first (lowest-numbered) outline that
// contains a point without testing every outline.
class OutlineIndex {
public:
    explicit OutlineIndex(const std::vector<OutlineRow>& outlines);
    // The 0-based number of the first outline containing the point, -1 none.
    int firstContaining(PlanPoint at) const;

private:
    const std::vector<OutlineRow>& outlines_;
    QHash<qint64, std::vector<int>> cells_;
    std::vector<int> large_;   // outlines over too many cells, tested always
    float margin_ = 0;          // how far beyond an outline's extent its cells reach
};

// ---- point in polygon, element at a point ----

// True when the ray from at to rayEnd passes within the pick tolerance of an edge's end.
bool Ray_Vertex_Check(PlanPoint at, PlanPoint rayEnd, int16_t p, int16_t n, const OutlineArray& x1,
                      const OutlineArray& y1, const OutlineArray& R, const OutlineArray& x2, const OutlineArray& y2);
bool Point_InPolygon(PlanPoint at, int16_t p, int16_t n, const OutlineArray& x1, const OutlineArray& y1,
                     const OutlineArray& R, const OutlineArray& x2, const OutlineArray& y2);
// Against the outline offset 5 mm inwards / 10 mm outwards (at most 128 edges).
// An arc start angle between 359 and 361 is set to 0 in the caller's arrays.
bool Point_InOffsetPolygon(PlanPoint at, int16_t p, int16_t n, OutlineArray& x1, OutlineArray& y1, OutlineArray& R,
                           OutlineArray& x2, OutlineArray& y2);
// Point_InOffsetPolygon of the outline, whatever its number of edges up to Polygon_Offset's 256.
bool Point_InOffsetOutline(PlanPoint at, OutlineRow& o);
bool Point_InEnlargedPolygon(PlanPoint at, int16_t p, int16_t n, OutlineArray& x1, OutlineArray& y1, OutlineArray& R,
                             OutlineArray& x2, OutlineArray& y2);
// The first element (1..count, at most 999, skipping `skip`) whose body between its
// side elements A and B contains the point; 0 when none.
int16_t Element_Find_AtPoint(PlanPoint at, int16_t skip, int16_t count, const ElementArray& ax1,
                             const ElementArray& ay1, const ElementArray& aR, const ElementArray& ax2,
                             const ElementArray& ay2, const ElementArray& bx1, const ElementArray& by1,
                             const ElementArray& bR, const ElementArray& bx2, const ElementArray& by2);
// The same over the listed elements only (ascending; the others known to lie more than 30 mm
// clear of the box round their sides).
int16_t Element_Find_AtPoint_Listed(PlanPoint at, int16_t skip, const std::vector<int>& candidates,
                                    int16_t count, const ElementArray& ax1, const ElementArray& ay1,
                                    const ElementArray& aR, const ElementArray& ax2, const ElementArray& ay2,
                                    const ElementArray& bx1, const ElementArray& by1, const ElementArray& bR,
                                    const ElementArray& bx2, const ElementArray& by2);
int16_t Element_Find_AtPoint2(PlanPoint at, int16_t skip, int16_t count, const ElementArray& ax1,
                              const ElementArray& ay1, const ElementArray& aR, const ElementArray& ax2,
                              const ElementArray& ay2, const ElementArray& bx1, const ElementArray& by1,
                              const ElementArray& bR, const ElementArray& bx2, const ElementArray& by2);

// ---- offset ----

// Draws an offset outline in a colour and draw style; installed by the canvas code.
// Polygon_Offset calls it for colours other than 999.
using OffsetDrawHook = std::function<void(std::span<const LineArc> edges, int32_t colour, int16_t drawStyle)>;
OffsetDrawHook& polygonOffsetDrawHook();

// Moves every edge by distance (positive inwards) and joins them again: the n edges of the
// result, in order (none when n < 1). At most 256 edges.
std::vector<LineArc> Polygon_Offset(int16_t p, int16_t n, float distance, int32_t colour, int16_t drawStyle,
                                    OutlineArray& x1, OutlineArray& y1, OutlineArray& R, OutlineArray& x2,
                                    OutlineArray& y2);

// ---- measures ----

PlanPoint Polygon_InnerPoint(int16_t n, const ElementArray& x1, const ElementArray& y1, const ElementArray& x2,
                             const ElementArray& y2);
PlanPoint ArcPolygon_InnerPoint(int p, int16_t n, const OutlineArray& x1, const OutlineArray& y1,
                                const OutlineArray& R, const OutlineArray& x2, const OutlineArray& y2);
// A point inside the outline of edges in order (ArcPolygon_InnerPoint of its single row).
PlanPoint Outline_InnerPoint(std::span<const LineArc> edges);

// The smallest and greatest x and y of a set of points.
struct PlanBounds {
    float minX = 0;
    float minY = 0;
    float maxX = 0;
    float maxY = 0;
};
PlanBounds ArcPolygon_Bounds(int p, int16_t n, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
                             const OutlineArray& x2, const OutlineArray& y2);
float ArcPolygon_Area(int16_t p, int16_t n, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
                      const OutlineArray& x2, const OutlineArray& y2);
// The perimeter in metres to 0.01, its text as Str$ gives it without the sign place.
SheetLength Polygon_Perimeter(int p, int16_t n, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
                              const OutlineArray& x2, const OutlineArray& y2);
PlanBounds Bounds_MinMax(int p, int16_t n, const OutlineArray& x, const OutlineArray& y);

} // namespace qrt95
