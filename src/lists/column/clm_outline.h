#pragma once
// A card or hoop outline (LineArc edges) laid into the row-1 edge arrays the polygon
// routines take, and the point-inside test on it.
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/linearc.h"

#include <cstdint>
#include <vector>

namespace lists {

struct ClmOutlineArrays {
    int16_t n = 0;
    qrt95::OutlineArray x1, y1, R, x2, y2;
    // The outline must hold at least one edge.
    explicit ClmOutlineArrays(const std::vector<qrt95::LineArc>& outline);
};

// Strictly inside (Point_InPolygon flag 1); an empty outline holds nothing.
bool ClmOutline_Contains(float x, float y, const std::vector<qrt95::LineArc>& outline);

// The box of the edges' start points; no edges give the empty box (min above max).
struct ClmBox {
    float xmin = 1000000, xmax = -1000000, ymin = 1000000, ymax = -1000000;
};
ClmBox ClmOutline_StartBox(const std::vector<qrt95::LineArc>& edges);

} // namespace lists
