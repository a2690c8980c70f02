#pragma once
// The beams of the floor last left copied onto this floor (前階梁コピー), without the window:
// straight beams re-seated on this floor's columns and beams by their joint codes, arc beams as
// they were, foundation-beam names cleared.
#include "plan/beam/model/beam_floor.h"

#include <QString>
#include <vector>

namespace plan {

// Appends the source beams after the beams of the floor, each straight one re-seated against the
// columns and the beams present so far (those copied before it included); the joint codes stay as
// read, the selection flag is cleared. At most `limit` beams in all: the rest of the source is
// left out. Returns the number appended.
int BeamPrevFloor_Copy(std::vector<BeamRec>& beams, const std::vector<BeamRec>& source, const BeamColumns& columns,
                       int limit = qrt95::kMaxBeams);

// A name that begins with "F" or "f" (a foundation beam) does not come along.
QString BeamPrevFloor_Name(const QString& name);

} // namespace plan
