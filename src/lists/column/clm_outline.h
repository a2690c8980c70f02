#pragma once
// The point-inside test and the start-point box of a card or hoop outline.
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/linearc.h"

#include <cstdint>
#include <vector>

namespace lists {

// Strictly inside (Point_InPolygon flag 1); an empty outline holds nothing.
bool ClmOutline_Contains(float x, float y, const std::vector<qrt95::LineArc>& outline);

// The box of the edges' start points; no edges give the empty box (min above max).
struct ClmBox {
    float xmin = 1000000, xmax = -1000000, ymin = 1000000, ymax = -1000000;
};
ClmBox ClmOutline_StartBox(const std::vector<qrt95::LineArc>& edges);

} // namespace lists
