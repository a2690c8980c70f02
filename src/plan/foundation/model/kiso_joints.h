#pragma once
// The joint adjustment of the working strips of a strip command, run when the instruction ends:
// each step fits free ends (code 0) or trims side lines and codes the ends it fits; then the
// strip undo copy is taken and the working strips are committed. A step that cannot fit an end
// (no crossing, a corner it cannot place, a side wholly covered) leaves that end as it was, free.
#include "plan/foundation/model/kiso_floor.h"

#include <vector>

namespace plan {

// The steps, in the drivers' order. "beams": the command "梁下布基礎" (source lines from the beam
// table), else "壁下布基礎" (the working axis, the wall piece the strip was built on).
void StripEnds_JoinExisting(KisoFloor& f);
void BeamStrip_ThroughColumn(KisoFloor& f);
void BeamStrip_JoinAtColumn(KisoFloor& f);
void StripEnds_JoinCorners(KisoFloor& f);
void StripEnds_CutAtFootings(KisoFloor& f);
void StripSides_FitEarlier(KisoFloor& f);
void StripEnds_ToBeamSide(KisoFloor& f, bool beams);
void StripEnds_ToColumn(KisoFloor& f, bool beams);

// The whole adjustment, the undo copy and the commit (the caller writes the strip file). Returns
// the table numbers of the strips committed.
std::vector<int> BeamStrip_AdjustJoints(KisoFloor& f);
std::vector<int> WallStrip_AdjustJoints(KisoFloor& f);

} // namespace plan
