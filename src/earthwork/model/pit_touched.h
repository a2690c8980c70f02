#pragma once
// The excavation regions a click pit's grown outline touches: those its new region must respect.
#include "earthwork/model/earthwork_state.h"

#include <span>
#include <vector>

namespace qrt95 {

// The excavation regions (0-based, in order) that a grown outline touches: an end of one of its
// edges inside the region or on any edge of it, a corner of the region inside the outline, or an
// edge of the one crossing an edge of the other.
std::vector<int> Earth_ClickPit_Touched(const EarthworkState& s, std::span<const LineArc> grown);

} // namespace qrt95
