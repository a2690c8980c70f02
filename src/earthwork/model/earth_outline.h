#pragma once
// What the outline commands of the earthwork window decide without the window: the dimension
// each edge takes over from the parallel auxiliary lines, the regions removed by a click, and
// the walls and corner points of the floors below that a buried-structure outline is traced on.
#include "earthwork/model/earth_lists.h"
#include "earthwork/model/earthwork_state.h"
#include "shared/model/jobfiles/wall_file.h"

#include <vector>

namespace qrt95 {

inline constexpr int kMaxMysetuWalls = 1200;

// Two plan points are one when x and y each differ by less than 1 mm (truncated toward zero).
bool Earth_PointSame(PlanPoint a, PlanPoint b);

// Each edge with the first dimension record one of whose ends lies on it (zeros where none).
std::vector<EarthDimLine> Earth_EdgeDims(const std::vector<LineArc>& edges, const std::vector<LineArc>& snpo);

// The regions containing the point removed, the others kept in their order; how many went.
int Earth_SouHoriArea_Delete(EarthworkState& s, PlanPoint at);
int Earth_MysetuArea_Delete(EarthworkState& s, PlanPoint at);

// A wall of a floor below already taken for the buried-structure outline.
struct MysetuWallRec {
    LineArc Cen;
    PlanPoint Mid;
};
// The walls of one floor, in file order: on floor 1 each is taken; above, a wall is passed over
// when a taken wall runs parallel to it with its midpoint less than 150 mm away. A taken wall's
// face lines go into MysetuKutaiLine. Full when a list reached its limit (the rest not taken).
EarthListAdd Earth_MysetuWall_Collect(EarthMysetuLists& m, std::vector<MysetuWallRec>& taken, int floor,
                                      const std::vector<WallRec>& walls);
// The corner points: the distinct ends of MysetuKutaiLine, in order.
EarthListAdd Earth_MysetuKutaiTen_Build(EarthMysetuLists& m);

} // namespace qrt95
