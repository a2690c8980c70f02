#pragma once
// Deleting and copying boundary lines: by a rectangle or a click, the choice of lines to copy, the
// mirror and the parallel copy.
#include "plan/area/model/area_lines.h"

#include <vector>

namespace plan::area {

using qrt95::KyoSen_InRect;
using qrt95::KyoSen_Mirror;
using qrt95::KyoSenCopy_RectSelect;
using qrt95::KyoSenCopy_SelToggle;

// Each removes the lines it names (the others close up in their order), takes the undo copy first
// (the whole floor, so that an undo brings back only the lines) and writes the floor files; the
// regions stay. Returns how many were removed.
int KyoSen_DeleteInRect(AreaFloor& floor, PlanPoint c1, PlanPoint c2);
int KyoSen_DeleteAtClick(AreaFloor& floor, PlanPoint click);   // every line under the click

using CopyResult = qrt95::BoundaryCopyResult;

// Mirror copy of the marked lines: appended in order; on the first copy equal to a boundary line
// (the copies so far included) it stops there, keeping the copies made before it (Overlap).
// Takes the undo copy first; writes no file.
CopyResult KyoSen_TaisyoCopy(AreaFloor& floor, const std::vector<char>& marks, const LineArc& axis);

// Parallel copy of the marked lines by the vector from `from` to `to`; nothing is copied when a
// moved line would lie on a boundary line in either direction. Writes no file.
CopyResult KyoSen_HeikoCopy(AreaFloor& floor, const std::vector<char>& marks, PlanPoint from, PlanPoint to);

} // namespace plan::area
