/*
 * Picks out the walls of a floor by their centre line, against a box or a click, and then marks
 * them or takes them out. An opening is matched to a wall by its point lying on that centre line,
 * worked out afresh at each call. Both wall deletes set a flag per wall and hand the flags to one
 * shared removal. The deletes edit the floor's lists in place and return the records taken out.
 */
#include "semiframe/model/vez_select.h"

#include "shared/model/geom/geom.h"
#include "shared/model/geom/geom_tolerance.h"

namespace qrt95 {

bool VezWall_InBox(const VezWallRec& w, PlanPoint c1, PlanPoint c2)
{
    return Element_InWindow_Check(c1, c2, int16_t(w.Cen.R > 0 ? 3 : 2), w.Cen);
}

int VezWall_BoxSelect(VezPlanFloor& f, PlanPoint c1, PlanPoint c2)
{
    int n = 0;
    for (VezWallRec& w : f.walls) {
        w.SelMark = VezWall_InBox(w, c1, c2) ? 1 : 0;
        n += w.SelMark;
    }
    return n;
}

int VezWall_SelToggle(VezPlanFloor& f, PlanPoint p)
{
    const PlanTolerance t = planTolerance();
    for (int i = 0; i < f.wallCount(); ++i) {
        VezWallRec& w = f.walls[size_t(i)];
        if (Element_Pick_Check(p, w.Cen, t)) {
            w.SelMark = w.SelMark == 1 ? 0 : 1;
            // The search ends at the first hit, so where walls overlap one click changes a single
            // wall.
            return i + 1;
        }
    }
    return 0;
}

void VezWall_SelClear(VezPlanFloor& f)
{
    for (VezWallRec& w : f.walls)
        w.SelMark = 0;
}

std::vector<VezDoorRec> VezDoor_RemoveOnWall(VezPlanFloor& f, int wall)
{
    std::vector<VezDoorRec> removed;
    if (wall < 1 || wall > f.wallCount())
        return removed;
    const LineArc& cen = f.walls[size_t(wall - 1)].Cen;
    std::vector<VezDoorRec> kept;
    // An opening on two crossing walls leaves the list with the first of them, so a second call
    // for the other wall can't return it again.
    for (const VezDoorRec& d : f.doors)
        (Point_OnElement_Check({d.Drmx, d.Drmy}, cen) ? removed : kept).push_back(d);
    f.doors = std::move(kept);
    return removed;
}

namespace {

// The walls marked taken out with the openings on them (the openings looked up before any wall
// goes, each wall by the index it has in the list as it stood).
VezDeleteResult VezWall_RemoveMarked(VezPlanFloor& f, const std::vector<bool>& marked)
{
    // The openings go while f.walls is still whole, because i + 1 must name the same wall
    // throughout. The removed openings come grouped by wall.
    VezDeleteResult r;
    for (int i = 0; i < f.wallCount(); ++i)
        if (marked[size_t(i)])
            for (VezDoorRec& d : VezDoor_RemoveOnWall(f, i + 1))
                r.doors.push_back(std::move(d));
    std::vector<VezWallRec> kept;
    for (size_t i = 0; i < f.walls.size(); ++i) {
        VezWallRec w = f.walls[i];
        // The mark is cleared on the removed copies too, so a wall put back from the result isn't
        // selected.
        w.SelMark = 0;
        (marked[i] ? r.walls : kept).push_back(std::move(w));
    }
    f.walls = std::move(kept);
    return r;
}

} // namespace

VezDeleteResult VezWall_BoxDelete(VezPlanFloor& f, PlanPoint c1, PlanPoint c2)
{
    std::vector<bool> marked(f.walls.size(), false);
    bool any = false;
    // The |= has no short circuit: each wall is tested and flagged even after the first hit.
    for (size_t i = 0; i < f.walls.size(); ++i)
        any |= (marked[i] = VezWall_InBox(f.walls[i], c1, c2));
    // A box without a wall still clears the selection, and the empty result reports changed() as
    // false.
    if (!any) {
        VezWall_SelClear(f);
        return {};
    }
    return VezWall_RemoveMarked(f, marked);
}

VezDeleteResult VezWall_PickDelete(VezPlanFloor& f, PlanPoint p)
{
    VezWall_SelClear(f);
    const PlanTolerance t = planTolerance();
    std::vector<bool> marked(f.walls.size(), false);
    for (size_t i = 0; i < f.walls.size(); ++i)
        if (Element_Pick_Check(p, f.walls[i].Cen, t)) {
            marked[i] = true;
            return VezWall_RemoveMarked(f, marked);
        }
    return {};
}

VezDoorPickResult VezDoor_PickDelete(VezPlanFloor& f, PlanPoint p)
{
    VezDoorPickResult r;
    const PlanTolerance t = planTolerance();
    for (int i = 0; i < f.wallCount(); ++i) {
        const LineArc cen = f.walls[size_t(i)].Cen;
        if (!Element_Pick_Check(p, cen, t))
            continue;
        // The wall is listed even when none of its openings is near enough to go.
        r.walls.push_back(i + 1);
        for (size_t k = 0; k < f.doors.size();) {
            const VezDoorRec& d = f.doors[k];
            const PlanPoint at{d.Drmx, d.Drmy};
            // The reach is a strict limit: an opening exactly 500 mm from the click stays.
            if (Element_Pick_Check(at, cen, t) && Dist(p, at) < kVezDoorPickReach) {
                // d refers into f.doors, so it is copied out before the erase. The erase moves the
                // next opening to k, which is why k advances only in the other branch.
                r.doors.push_back(d);
                f.doors.erase(f.doors.begin() + std::ptrdiff_t(k));
            } else {
                ++k;
            }
        }
    }
    return r;
}

} // namespace qrt95
