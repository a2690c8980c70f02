#pragma once
// Deleting and copying boundary lines: by a rectangle or a click, the choice of lines to copy, the
// mirror and the parallel copy.
#include "plan/area/model/area_lines.h"

#include <vector>

namespace plan::area {

// Whether the line lies inside the rectangle of the two corners (either diagonal): a straight line
// with both ends inside, an arc that also crosses no side.
bool KyoSen_InRect(const LineArc& line, PlanPoint c1, PlanPoint c2);

// Each removes the lines it names (the others close up in their order), takes the undo copy first
// (the whole floor, so that an undo brings back only the lines) and writes the floor files; the
// regions stay. Returns how many were removed.
int KyoSen_DeleteInRect(AreaFloor& floor, PlanPoint c1, PlanPoint c2);
int KyoSen_DeleteAtClick(AreaFloor& floor, PlanPoint click);   // every line under the click

// Copy marks, one per boundary line: set from a rectangle, or the first line under a click toggled.
std::vector<char> KyoSenCopy_RectSelect(const std::vector<LineArc>& lines, PlanPoint c1, PlanPoint c2);
void KyoSenCopy_SelToggle(const std::vector<LineArc>& lines, std::vector<char>& marks, PlanPoint click);

// The mirror image of a line about the carrier of the axis (an arc: mirrored centre, start angle
// towards the mirrored start point, sweep reversed).
LineArc KyoSen_Mirror(const LineArc& line, const LineArc& axis);

enum class CopyResult {
    Copied,
    NoMove,    // the base points are less than 1 apart: nothing copied
    Overlap,   // a copy would lie on a boundary line
    Full       // the copies would take the floor beyond its room for boundary lines: nothing copied
};

// Mirror copy of the marked lines: appended in order; on the first copy equal to a boundary line
// (the copies so far included) it stops there, keeping the copies made before it (Overlap).
// Takes the undo copy first; writes no file.
CopyResult KyoSen_TaisyoCopy(AreaFloor& floor, const std::vector<char>& marks, const LineArc& axis);

// Parallel copy of the marked lines by the vector from `from` to `to`; nothing is copied when a
// moved line would lie on a boundary line in either direction. Writes no file.
CopyResult KyoSen_HeikoCopy(AreaFloor& floor, const std::vector<char>& marks, PlanPoint from, PlanPoint to);

} // namespace plan::area
