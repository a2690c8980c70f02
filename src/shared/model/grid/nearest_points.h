#pragma once
// Picking among listed points: the nearest to a click, an ordering by distance, the corner,
// edge middle or centre of a column, the polygon under a click, and rounding to 5 mm.
#include "platform/core/vbarray.h"
#include "shared/model/geom/plan_point.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace qrt95 {

inline constexpr float kNearestWindow = 100;    // half side of the square a candidate lies in
inline constexpr int kNearestCandidates = 32;

// Marks a chosen point on the canvas (the marker blink); installed by the canvas code.
using PointMarkHook = std::function<void(float x, float y)>;
PointMarkHook& pointMarkHook();

// k: index of the point of 1..n nearest to the click. One point is chosen whatever its
// distance, of two the nearer (the first on a tie); of more, only points within 100 mm in x
// and in y count (the first 32 of them) and the chosen one is marked; 0 when none counts.
void Point_Nearest(float px, float py, int16_t n, const vb::Array1<float>& X, const vb::Array1<float>& Y,
                   int16_t& k);

// Orders points 1..n by ascending distance from (px, py); m = n.
void Points_SortByDist(float px, float py, int16_t n, vb::Array1<float>& X, vb::Array1<float>& Y, int16_t& m);

// Snaps a click to the columns of a floor: column by column a corner (edge start), then an
// edge middle; failing all, the nearest column centre; none when nothing counts. Edge arrays
// indexed (column, edge).
std::optional<PlanPoint> Column_Point_Snap(float px, float py, int16_t count, const vb::Array1<int16_t>& edges,
                                           const vb::Array1<float>& cX, const vb::Array1<float>& cY,
                                           const vb::Array2<float>& X1, const vb::Array2<float>& Y1,
                                           const vb::Array2<float>& X2, const vb::Array2<float>& Y2);

// The first of polygons 1..count (straight edges, arrays indexed (polygon, edge)) containing the point.
void Polygon_Find_AtPoint(float px, float py, int16_t count, const vb::Array1<int16_t>& edges,
                          const vb::Array2<float>& X1, const vb::Array2<float>& Y1, const vb::Array2<float>& X2,
                          const vb::Array2<float>& Y2, int16_t& found, int16_t& index);

// Rounds to a multiple of 5: remainders 0 to 2 down, 3 and 4 up (towards zero for negatives).
void Round5(int16_t& n);

} // namespace qrt95
