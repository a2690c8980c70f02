#pragma once
// Regions made by picking their edges one by one (the 境界 variants): the element a click picks,
// and the closing of the picked chain into the region's outline.
#include "plan/area/model/area_lines.h"
#include "plan/area/model/area_regions.h"

#include <optional>
#include <vector>

namespace plan::area {

// The first element under the click: the wall sides (first, then second, wall by wall), the
// column edges taken as straight lines, the boundary lines, the edges of the regions.
std::optional<LineArc> AreaEdge_Find(const RegionSources& floor, PlanPoint click);

// One edge of the chain as the pick left it (the first starts open, the last ends open), with
// the click that picked it.
struct PickedEdge {
    LineArc e;
    PlanPoint click;
};

// The outline of the picked chain, or none when the first and the last edge do not meet.
// Two edges (crossing twice) give the piece of each between the two crossings (the piece of an
// arc that holds the direction of its click), arcs cut into ten chords; three or more edges are
// joined where the first and the last meet nearest the last click.
std::optional<std::vector<LineArc>> PickedEdges_Close(std::vector<PickedEdge> picked);

} // namespace plan::area
