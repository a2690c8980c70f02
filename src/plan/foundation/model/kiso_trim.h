#pragma once
// Lines and arcs cut at the isolated footings of a floor: the pieces outside every footing.
#include "plan/foundation/model/kiso_floor.h"
#include "shared/model/geom/geom_polygon.h"

#include <vector>

namespace plan {

// One footing's outline, ready for the in-outline test, with its bounds.
struct FootingShape {
    int index = 0;   // 1-based footing number
    mutable qrt95::OutlineRow row;   // the offset test adjusts a start angle in place
    std::vector<LineArc> edges;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
};

// The footings with edges; with skipNoCut, those whose DksNoCut is 1 are left out.
std::vector<FootingShape> Footing_Shapes(const KisoFloor& f, bool skipNoCut);

// Element_TrimByFootings: the pieces of the element outside every footing, in order along it (an
// arc piece keeps the element's centre, radius and turning direction). The element is cut where it
// crosses a footing edge more than 5 mm from the edge's ends; a piece is inside a footing when its
// middle lies in the footing's outline shrunk by 5 mm. An element that crosses no footing outline
// and lies outside them all is one piece, itself; one wholly inside gives none.
std::vector<LineArc> Element_TrimByFootings(const LineArc& e, const std::vector<FootingShape>& feet);

} // namespace plan
