#pragma once
// The openings plan on the canvas: walls by their names' colours, and the mark of each opening
// (symbol circle and line, symbol below and number above it, the leader to its wall point).
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/wall_file.h"

#include <QString>
#include <vector>

namespace plan {

// The walls: white without a name, yellow with one, cyan for a ground-beam name; names in yellow.
void DoorWalls_Draw(const std::vector<qrt95::WallRec>& walls);

// One opening's mark with the given texts in place of its symbol and number.
void DoorMark_Draw(const qrt95::DoorRec& d, const QString& kigo, const QString& bango);
// Every opening, but the one at position `held` (1-based; 0 none), which its command shows.
void Doors_Draw(const std::vector<qrt95::DoorRec>& doors, int held = 0);

} // namespace plan
