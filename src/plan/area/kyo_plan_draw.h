#pragma once
// The floor's regions and boundary lines on the plan canvas and its magnifier windows.
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/wall_file.h"

#include <cstdint>
#include <vector>

namespace plan {

// The regions drawn by their kinds: level fills with their level texts, sloped slabs, stairs, arches.
void KyoAreas_Draw(const std::vector<qrt95::AreaRec>& areas);
// Lines and arcs in one colour.
void KyoLines_Draw(const std::vector<qrt95::LineArc>& lines, int32_t colour);

// Walls by their side lines, the lines closing their ends and their names; straight walls drawn
// together.
void KyoWalls_Draw(const std::vector<qrt95::WallRec>& walls, int32_t colour);

} // namespace plan
