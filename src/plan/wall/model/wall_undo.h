#pragma once
// The wall window's one-level undo: a copy of the floor's walls in memory, taken before every
// change and exchanged with the walls on undo. Every wall is kept, whatever the wall file would
// take.
#include "shared/model/jobfiles/wall_file.h"

#include <optional>
#include <vector>

namespace plan {

// The walls before the last change; empty until the first copy of the floor.
using WallUndoCopy = std::optional<std::vector<qrt95::WallRec>>;

// The undo copy: it becomes the walls given.
void WallRikabari_Keep(const std::vector<qrt95::WallRec>& walls, WallUndoCopy& copy);

// The undo: the walls given and the copy change places (a second call changes them back), both
// held as the wall file reads them back. False, leaving the walls as they were, when there is no
// copy.
bool WallDataRikabari(std::vector<qrt95::WallRec>& walls, WallUndoCopy& copy);

} // namespace plan
