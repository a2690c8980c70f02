#pragma once
// Boundary lines: temporary lines laid parallel to a grid line (optionally turned about a grid point
// in 15-degree steps), and real lines drawn from mark to mark that become the floor's boundary lines.
#include "plan/area/model/area_floor.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/plancmd/boundary_lines.h"

#include <QString>
#include <optional>
#include <vector>

namespace plan::area {

inline constexpr int kMaxKariSen = 64;   // temporary lines held

using qrt95::PlanPoint;

// The temporary lines and the real lines are the shared ones of the plan windows.
using qrt95::CornerSources;
using qrt95::KariSen_Offset;
using qrt95::OffsetTurn_Angle;
using qrt95::OffsetTurn_Label;
using qrt95::OffsetTurn_Line;
using qrt95::RealLine_FollowArc;
using qrt95::RealLine_Finish;
using qrt95::RealLine_TakePoint;
using qrt95::RealLineDraft;

// Adds a temporary line unless it equals one already held or the list is full; false when not added.
inline bool KariSen_Add(std::vector<LineArc>& kariSen, const LineArc& line)
{
    return qrt95::KariSen_Add(kariSen, line, kMaxKariSen);
}

// "実線終了": takes the undo copy, appends the real lines to the floor's boundary lines (as far as
// there is room), writes the floor files and returns how many were appended.
int RealLines_Commit(AreaFloor& floor, const std::vector<LineArc>& realLines);

} // namespace plan::area
