#pragma once
// What the semi-frame wall window holds of the floor shown: its semi-frame walls, openings and
// estimate sheet with the reading of each file (a file not read whole is never written over), and
// the structural elements it draws and computes the heights from. Every activation empties it and
// reads it again.
#include "semiframe/model/vez_floor.h"
#include "shared/model/jobfiles/vez_files.h"

#include <QStringList>
#include <vector>

namespace semiframe {

struct VezFloorState {
    // The walls, openings and structural elements as the model holds them.
    qrt95::VezPlanFloor plan;
    qrt95::VezSheetRec sheet;
    qrt95::ReadReport wallRead, doorRead, sheetRead;
    // Types of the sheet read at the activation: above 0 while the saved sheet stands.
    int VezSheetLoaded = 0;
};

// Reads the floor: its structural elements and its three files with their readings.
VezFloorState VezFloor_Read(int floor);
// The messages of the semi-frame files not read whole (or with walls of no thickness passed over).
QStringList VezFloor_ReadMessages(const VezFloorState& f);

// The one-level undo of the walls: the list before the last change, with the openings it had.
// An undo gives back the openings removed with a wall it brings back, and keeps those that stand
// on a wall it takes away for the next undo; after a change of the openings alone it exchanges the
// openings.
class VezWallUndo {
public:
    // Nothing held: an undo does nothing (a floor just entered).
    void clear();
    bool held() const { return held_; }
    // VezWall_UndoSnapshot, VezDoor_UndoSnapshot: the walls and the openings together.
    void snapshot(const VezFloorState& f);
    // VezWall_UndoSwap; true when the openings changed with it.
    bool swap(VezFloorState& f);

private:
    bool held_ = false;
    std::vector<qrt95::VezWallRec> walls_;
    std::vector<qrt95::VezDoorRec> doors_;
};

} // namespace semiframe
