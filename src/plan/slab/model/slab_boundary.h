#pragma once
// The slab window's rules for its boundary lines: the temporary lines held lengthened, the snap
// points of the real lines, the element line a side click lays a temporary line along, and the
// eight preset lines over a rectangular bay for void boundaries.
#include "plan/slab/model/slab_region.h"
#include "shared/model/geom/plan_point.h"

#include <optional>
#include <vector>

namespace plan::slab {

inline constexpr int kMaxKariSen = 256;    // temporary lines
inline constexpr int kMaxKariTen = 1024;   // snap points
inline constexpr float kKariTenRadius = 25;

// A temporary line as it is held: a line lengthened by 100000 beyond each end, an arc the
// 350-degree arc of its circle.
qrt95::LineArc KariSen_Extend(const qrt95::LineArc& line);

// The snap points of the real lines: both ends of every temporary line; the crossings of every
// temporary line with every other (both orders), then with the boundary lines, both sides of every
// wall, every column edge and both faces of every beam. A crossing with a coordinate of exactly 0
// counts as none; a point whose differences from a listed one truncate to 0 is that one.
std::vector<qrt95::PlanPoint> KariTen_Make(const std::vector<qrt95::LineArc>& kariSen, const SlabScene& scene);

// The element line under a point, in this order: column edges (straight), boundary lines, the four
// outline lines of every beam (faces and ends), wall sides; nullopt when none.
std::optional<qrt95::LineArc> Get_Wall_Kyokai_Line_On_SijiTen(const SlabScene& scene, float x, float y);

// The temporary line a side click gives without a distance: the element line under the click when
// it is parallel to the grid line (lines of equal or opposite direction, arcs of one centre);
// nullopt otherwise. It is held lengthened, as every temporary line.
std::optional<qrt95::LineArc> KariLine_Along(const SlabScene& scene, float x, float y, const qrt95::LineArc& gridLine);

// The eight preset lines of a bay: its two centre lines, its two diagonals and its four sides
// moved inward by a quarter of the shorter of its first two sides, each lengthened by that quarter
// at both ends. Only for four straight sides whose diagonals differ by less than 1; nullopt
// otherwise.
std::optional<std::vector<qrt95::LineArc>> PriSetLine_Make(const std::vector<qrt95::LineArc>& bay);

} // namespace plan::slab
