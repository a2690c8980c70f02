#include "semiframe/vez_floor_state.h"

#include "semiframe/draw/vez_door_draw.h"

#include <algorithm>

namespace semiframe {

VezFloorState VezFloor_Read(int floor)
{
    VezFloorState f;
    f.plan = qrt95::VezPlanFloor::readElements(floor);
    auto walls = qrt95::VezWallFile_Read(floor);
    f.plan.walls = std::move(walls.recs);
    f.wallRead = std::move(walls.report);
    auto doors = qrt95::VezDoorFile_Read(floor);
    f.plan.doors = std::move(doors.recs);
    f.doorRead = std::move(doors.report);
    auto sheet = qrt95::JnVuvKsansyoFile_Read(floor);
    f.sheet = std::move(sheet.recs);
    f.sheetRead = std::move(sheet.report);
    f.VezSheetLoaded = int(f.sheet.types.size());
    return f;
}

QStringList VezFloor_ReadMessages(const VezFloorState& f)
{
    QStringList m;
    for (const qrt95::ReadReport* r : {&f.wallRead, &f.doorRead, &f.sheetRead})
        if (const QString t = r->message(); !t.isEmpty())
            m << t;
    if (!f.plan.upperBeamListDamage.isEmpty())
        m << f.plan.upperBeamListDamage;
    return m;
}

void VezWallUndo::clear()
{
    held_ = false;
    walls_.clear();
    doors_.clear();
}

void VezWallUndo::snapshot(const VezFloorState& f)
{
    held_ = true;
    walls_ = f.plan.walls;
    doors_ = f.plan.doors;
}

bool VezWallUndo::swap(VezFloorState& f)
{
    if (!held_)
        return false;
    if (walls_ == f.plan.walls) {
        // A change of the openings alone (an opening deleted): they are what is exchanged.
        std::swap(f.plan.doors, doors_);
        return f.plan.doors != doors_;
    }
    std::swap(f.plan.walls, walls_);
    // Openings whose wall the exchange took away wait here for the next undo; those held here
    // that stand on a wall it brought back return. An opening that stood on no wall stays.
    std::vector<qrt95::VezDoorRec> kept, away;
    for (const qrt95::VezDoorRec& d : f.plan.doors)
        (VezDoor_Wall(d, f.plan.walls) > 0 || VezDoor_Wall(d, walls_) == 0 ? kept : away).push_back(d);
    bool changed = !away.empty();
    for (const qrt95::VezDoorRec& d : doors_) {
        if (int(kept.size()) >= qrt95::kMaxVezDoors)
            break;
        // Only those whose wall came back: an opening removed by itself stays removed.
        if (VezDoor_Wall(d, f.plan.walls) > 0 && VezDoor_Wall(d, walls_) == 0 &&
            std::find(kept.begin(), kept.end(), d) == kept.end()) {
            kept.push_back(d);
            changed = true;
        }
    }
    f.plan.doors = std::move(kept);
    doors_ = std::move(away);
    return changed;
}

} // namespace semiframe
