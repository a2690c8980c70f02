#pragma once
// Outlines of regions closed from picked lines: an arc laid as chords (the point inside:
// Outline_InnerPoint, geom_polygon.h).
#include "shared/model/geom/linearc.h"

#include <vector>

namespace qrt95 {

// An arc as ten chords of equal sweep from its start to its end; a line (R 0 or less) as itself.
std::vector<LineArc> Arc_Chords(const LineArc& e);

} // namespace qrt95
