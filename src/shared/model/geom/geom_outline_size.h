#pragma once
// Depth and width of a closed straight outline, measured against its first edge.
#include "platform/core/vbarray.h"

#include <cstdint>

namespace qrt95 {

// depth: the greatest distance of the end points of edges 2..n-1 from the line of edge 1;
// width: the spread of the start points of all edges along edge 1. Metres rounded to 0.01.
// Edges 1..n of one-dimensional arrays; 0 and 0 for fewer than two edges or a zero first edge.
struct OutlineDepthWidth {
    float depth = 0;
    float width = 0;
};
OutlineDepthWidth Outline_DepthWidth(int16_t n, const vb::Array1<float>& x1, const vb::Array1<float>& y1,
                                     const vb::Array1<float>& x2, const vb::Array1<float>& y2);

} // namespace qrt95
