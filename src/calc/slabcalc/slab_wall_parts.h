#pragma once
// Wall columns as walls: each rectangular part of a column named "W…" or "w…" becomes a wall
// record (thickness, centre line, two side lines) appended to the floor's walls after those of
// the wall file.
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/wall_file.h"

#include <vector>

namespace calc {

// One wall a part, in column order and within a column in part order. The longer of the part's
// first two edges and the edge opposite it are the sides (the second and fourth edge of a square
// part); the centre line joins the middles of the two others; the thickness is the distance of
// the sides' starts, whole millimetres. A part thinner than half a millimetre, or a part number
// the part file does not hold, gives no wall.
std::vector<qrt95::WallRec> WallClum_ToWalls(const qrt95::ClmFloorData& columns);

} // namespace calc
