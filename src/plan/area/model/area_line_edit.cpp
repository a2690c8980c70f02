/*
 * Changes the floor's boundary lines by deletion or copying, with the line work itself left to the
 * shared boundary-line functions. The deletions take the undo copy, change the lines in place and
 * save. The copies work on a separate list and put it into the floor only when the result is
 * accepted, leaving the saving to the caller.
 */
#include "plan/area/model/area_line_edit.h"

namespace plan::area {

int KyoSen_DeleteInRect(AreaFloor& floor, PlanPoint c1, PlanPoint c2)
{
    floor.Backup();
    const int removed = qrt95::KyoSen_RemoveInRect(floor.Data.KyoSen, c1, c2);
    floor.Save();
    return removed;
}

int KyoSen_DeleteAtClick(AreaFloor& floor, PlanPoint click)
{
    floor.Backup();
    const int removed = qrt95::KyoSen_RemoveAtClick(floor.Data.KyoSen, click);
    floor.Save();
    return removed;
}

CopyResult KyoSen_TaisyoCopy(AreaFloor& floor, const std::vector<char>& marks, const LineArc& axis)
{
    std::vector<LineArc> lines = floor.Data.KyoSen;
    const CopyResult r = qrt95::KyoSen_MirrorAppend(lines, marks, axis, qrt95::kMaxBoundaryLines);
    // The lines tried so far are dropped with the local list, so the floor and its undo copy stay
    // as they were.
    if (r == CopyResult::Full)
        return r;
    floor.Backup();
    floor.Data.KyoSen = std::move(lines);
    return r;
}

CopyResult KyoSen_HeikoCopy(AreaFloor& floor, const std::vector<char>& marks, PlanPoint from, PlanPoint to)
{
    std::vector<LineArc> lines = floor.Data.KyoSen;
    const CopyResult r = qrt95::KyoSen_MoveAppend(lines, marks, from, to, true, qrt95::kMaxBoundaryLines);
    if (r == CopyResult::NoMove || r == CopyResult::Full)
        return r;
    // Taken while the floor still holds the old lines; after the move below, an undo would have
    // nothing to bring back.
    floor.Backup();
    floor.Data.KyoSen = std::move(lines);
    return r;
}

} // namespace plan::area
