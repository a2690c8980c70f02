#pragma once
// Choosing semi-frame walls by a box or a click, and deleting walls and openings: the selection
// of the copies (SelMark), the box delete, the delete of the wall under a click with the openings
// on it, and the delete of the openings near a click.
#include "semiframe/model/vez_floor.h"
#include "shared/model/geom/plan_point.h"

#include <vector>

namespace qrt95 {

// Whether the wall's centre line lies in the box of the two corners: both ends of a line, both
// end points of an arc (an arc bulging out of the box counts).
bool VezWall_InBox(const VezWallRec& w, PlanPoint c1, PlanPoint c2);

// VezWall_BoxSelect: SelMark 1 for the walls in the box, 0 for the others; the count selected.
int VezWall_BoxSelect(VezPlanFloor& f, PlanPoint c1, PlanPoint c2);
// VezWall_SelToggle: the first wall whose centre line is within pick distance of the click changes
// its SelMark (0 to 1, 1 to 0); its index (1-based), 0 when the click is beside every wall.
int VezWall_SelToggle(VezPlanFloor& f, PlanPoint p);
// Every SelMark 0.
void VezWall_SelClear(VezPlanFloor& f);

// What a delete took away, in list order as the list held them before.
struct VezDeleteResult {
    std::vector<VezWallRec> walls;
    std::vector<VezDoorRec> doors;
    bool changed() const { return !walls.empty() || !doors.empty(); }
};

// VezDoor_RemoveOnWall: the openings whose point lies on the centre line of wall `wall`
// (1-based) taken out, the others kept in order; those removed.
std::vector<VezDoorRec> VezDoor_RemoveOnWall(VezPlanFloor& f, int wall);

// VezWall_BoxDelete: every wall in the box with the openings on it; the others kept in order,
// their SelMark 0. A box with no wall changes nothing.
VezDeleteResult VezWall_BoxDelete(VezPlanFloor& f, PlanPoint c1, PlanPoint c2);
// VezWall_PickDelete: the first wall within pick distance of the click, with the openings on it.
VezDeleteResult VezWall_PickDelete(VezPlanFloor& f, PlanPoint p);

// Openings of 建具要素削除 nearer the click than this (mm) go.
inline constexpr float kVezDoorPickReach = 500;
// VezDoor_PickDelete: for every wall within pick distance of the click (`walls`: their indexes,
// 1-based, for the highlight), every opening standing within pick distance of that wall's centre
// line and under kVezDoorPickReach from the click.
struct VezDoorPickResult {
    std::vector<int> walls;
    std::vector<VezDoorRec> doors;
};
VezDoorPickResult VezDoor_PickDelete(VezPlanFloor& f, PlanPoint p);

} // namespace qrt95
