#pragma once
// Plan lookups of the calculations: the element of an outline table with an edge at a
// point, the span of a line across one outline, and loose corner points closed into an
// outline. Outline tables are indexed (element, edge); every edge is the straight line
// between its two end points.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace qrt95 {

// The first element (1 .. count), by its first edge within pick tolerance of the point; 0 none.
void Elem_AtPoint_Find(float x, float y, int16_t count, const vb::Array1<int16_t>& edgeCount,
                       const vb::Array2<float>& X1, const vb::Array2<float>& Y1, const vb::Array2<float>& X2,
                       const vb::Array2<float>& Y2, int16_t& found);
// The same over the listed elements only (ascending, the others known to be out of reach).
void Elem_AtPoint_Find(float x, float y, const std::vector<int>& candidates, int16_t count,
                       const vb::Array1<int16_t>& edgeCount, const vb::Array2<float>& X1, const vb::Array2<float>& Y1,
                       const vb::Array2<float>& X2, const vb::Array2<float>& Y2, int16_t& found);
// How far beyond an edge's extent, along either axis, a point the first search finds can lie
// under the tolerance in force; none when no bound holds.
std::optional<float> Elem_AtPoint_Reach();

// Metres (rounded to 0.01) between the first two crossings of the line, lengthened by
// 3000 mm each way, with the edges of element `elem` in edge order. With fewer than two
// crossings span keeps its value. The reference point picks between two crossings of an arc.
void Line_CrossSpan_Len(float refX, float refY, const LineArc& line, int16_t elem, int16_t edgeCount,
                        const vb::Array2<float>& X1, const vb::Array2<float>& Y1, const vb::Array2<float>& X2,
                        const vb::Array2<float>& Y2, float& span);

// Orders points 1 .. n by their angle about the middle of their bounding box (the caller's
// arrays are reordered) and returns edge i from point i to point i + 1, the last back to point 1.
void Outline_FromPointsByAngle(int16_t n, vb::Array1<float>& X, vb::Array1<float>& Y, vb::Array1<float>& X1,
                               vb::Array1<float>& Y1, vb::Array1<float>& X2, vb::Array1<float>& Y2);

} // namespace qrt95
