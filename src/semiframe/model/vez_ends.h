#pragma once
// The ends a wall between columns is laid between: a column corner or edge middle (failing those
// a column's centre), else a structural wall's corner, else a semi-frame wall's corner.
#include "semiframe/model/vez_floor.h"
#include "shared/model/geom/plan_point.h"

#include <optional>

namespace qrt95 {

// The end of "柱間壁" near a click, first found in that order; every candidate within 100 mm in
// x and in y of the click, also a column centre on a floor of one or two columns.
std::optional<PlanPoint> VezClmKanWall_EndFind(const VezPlanFloor& f, PlanPoint click);

} // namespace qrt95
