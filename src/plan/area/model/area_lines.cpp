/*
 * Appends finished real lines to the floor's boundary lines, between taking the undo copy and
 * writing the files.
 */
#include "plan/area/model/area_lines.h"

namespace plan::area {

int RealLines_Commit(AreaFloor& floor, const std::vector<LineArc>& realLines)
{
    floor.Backup();
    const int added = qrt95::RealLines_Append(floor.Data.KyoSen, realLines, qrt95::kMaxBoundaryLines);
    floor.Save();
    return added;
}

} // namespace plan::area
