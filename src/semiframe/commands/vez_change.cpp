/*
 * Runs an edit between a copy of the wall and opening lists and a comparison with it, and lets the
 * window's follow-up work happen only if the two differ. The edit works directly on the floor, so
 * an edit that puts the lists back as they were counts as no change.
 */
#include "semiframe/commands/vez_change.h"

#include "semiframe/frm_jnvuv_wall.h"

#include <utility>

namespace semiframe {

namespace {

// Both lists are taken by value, so clearing the marks for the comparison leaves the floor's own
// selection alone.
bool sameWalls(std::vector<qrt95::VezWallRec> a, std::vector<qrt95::VezWallRec> b)
{
    for (auto* list : {&a, &b})
        for (qrt95::VezWallRec& w : *list)
            w.SelMark = 0;
    return a == b;
}

// The model's hooks off for the life of the object (also when the change throws).
class HooksOff {
public:
    // std::exchange takes each hook and leaves an empty one in its place; the destructor puts them
    // back.
    explicit HooksOff(qrt95::VezPlanFloor& f)
        : f_(f), walls_(std::exchange(f.wallAdded, {})), doors_(std::exchange(f.doorAdded, {}))
    {
    }
    ~HooksOff()
    {
        f_.wallAdded = std::move(walls_);
        f_.doorAdded = std::move(doors_);
    }
    HooksOff(const HooksOff&) = delete;
    HooksOff& operator=(const HooksOff&) = delete;

private:
    qrt95::VezPlanFloor& f_;
    std::function<void(int)> walls_, doors_;
};

} // namespace

bool VezFloor_Change(frmJnVuvWall& w, const std::function<void()>& change)
{
    qrt95::VezPlanFloor& f = w.Floor.plan;
    std::vector<qrt95::VezWallRec> walls = f.walls;
    std::vector<qrt95::VezDoorRec> doors = f.doors;
    {
        HooksOff off(f);
        change();
    }
    const bool wallsChanged = !sameWalls(walls, f.walls), doorsChanged = doors != f.doors;
    if (!wallsChanged && !doorsChanged)
        return false;
    // Without this, an undo would bring back old selection marks with the walls.
    for (qrt95::VezWallRec& before : walls)
        before.SelMark = 0;
    // Undo_Backup is given no lists, so the old ones stand in the floor during the call and are
    // swapped out right after it.
    std::swap(walls, f.walls);
    std::swap(doors, f.doors);
    w.Undo_Backup();
    std::swap(walls, f.walls);
    std::swap(doors, f.doors);
    w.VezSheet_Invalidate();
    if (wallsChanged)
        w.VezWall_Write();
    if (doorsChanged)
        w.VezDoor_Write();
    w.Plan_Redraw();
    return true;
}

} // namespace semiframe
