#pragma once
// The file side of the wall window's one-level undo: the walls as they stand go to "WallA.d8e"
// in the program's work folder, the undo copy is "WallB.d8e" ("WallC.d8e" only while an
// exchange runs). Every wall is kept, whatever the wall file would take.
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/plancmd/work_file_undo.h"

#include <vector>

namespace plan {

QString WallWorkPath(QChar letter);   // PrgWorkFolder & "Wall" & letter & ".d8e"

// The working file and its undo copy, for the plan-command framework's undo.
qrt95::WorkFileUndo WallUndo_Files();

// The undo copy: B becomes the walls given. False when the work folder cannot be written.
bool WallRikabari_Keep(const std::vector<qrt95::WallRec>& walls);

// The undo: the walls given and the copy change places (a second call changes them back). False,
// leaving walls and files as they were, when there is no copy or the files cannot be written.
bool WallDataRikabari(std::vector<qrt95::WallRec>& walls);

} // namespace plan
