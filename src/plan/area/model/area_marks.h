#pragma once
// The marks a real boundary line is drawn between: the crossings of the temporary lines with
// everything on the floor, or the end points of the floor's elements.
#include "plan/area/model/area_lines.h"
#include "plan/area/model/area_regions.h"

#include <vector>

namespace plan::area {

inline constexpr int kMaxMarks = 1500;

// The crossings lying on both elements of every temporary line with the region edges, the
// boundary lines, the later temporary lines, both wall sides and the column edges (in that order).
// A crossing with a coordinate of exactly 0 counts as none; one less than 1 from a mark already
// found in both x and y is the same mark.
std::vector<PlanPoint> KariSen_CrossMarks(const RegionSources& floor, const std::vector<LineArc>& kariSen);

// Both ends of every region edge, boundary line, wall side (first, then second) and column edge;
// an end less than 25 from a mark already found in both x and y is the same mark.
std::vector<PlanPoint> TanTen_Marks(const RegionSources& floor);

} // namespace plan::area
