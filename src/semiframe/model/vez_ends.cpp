#include "semiframe/model/vez_ends.h"

#include "semiframe/model/vez_cross.h"
#include "shared/model/grid/nearest_points.h"

#include <cmath>

namespace qrt95 {

std::optional<PlanPoint> VezClmKanWall_EndFind(const VezPlanFloor& f, PlanPoint click)
{
    const PlanColumns::Arrays& c = f.columns.c;
    if (const auto snap = Column_Point_Snap(click.x, click.y, f.columns.count, c.EdgeCount, c.RefX, c.RefY, c.X1,
                                            c.Y1, c.X2, c.Y2))
        // One or two column centres are offered at any distance: here they count within the
        // window as every other candidate, so that the wall corners stay reachable.
        if (std::fabs(snap->x - click.x) < kNearestWindow && std::fabs(snap->y - click.y) < kNearestWindow)
            return snap;
    for (const std::vector<VezFaces>& walls : {VezFaces_Of(f.rcWalls), VezFaces_Of(f.walls)})
        if (const VezCorner corner = VezWall_NearestEnd(click, walls); corner.found)
            return corner.at;
    return std::nullopt;
}

} // namespace qrt95
