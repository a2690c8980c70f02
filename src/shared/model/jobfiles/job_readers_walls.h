#pragma once
// Readers of the per-floor files of wall and beam lines: "Wall"NN".d8e", "Beam"NN".d8e" and
// "VezWall"NN".d8e" (no count line, one element per line).
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/wall_file.h"

#include <vector>

namespace qrt95 {

// Each reader sets FloorNo and gives the floor's records in file order, at most `limit` (none
// for a missing file).
std::vector<WallRec> Wall_Read(double floor, int limit = kMaxWalls);
std::vector<WallRec> VezWall_Read(double floor, int limit = kMaxWalls);
// Every line is a beam; its first value is read and dropped (BemSel 0).
std::vector<BeamRec> Beam_Read(double floor, int limit = kMaxBeams);

} // namespace qrt95
