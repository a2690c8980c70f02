#pragma once
// What the semi-frame wall window holds of the floor shown: its semi-frame walls, openings and
// estimate sheet with the reading of each file (a file not read whole is never written over), and
// the structural elements it draws and computes the heights from. Every activation empties it and
// reads it again.
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/vez_files.h"
#include "shared/model/jobfiles/wall_file.h"

#include <QStringList>
#include <vector>

namespace semiframe {

struct VezFloorState {
    int floor = 0;   // 1 .. KaiSu + 1 (the roof level)

    std::vector<qrt95::VezWallRec> walls;
    std::vector<qrt95::VezDoorRec> doors;
    qrt95::VezSheetRec sheet;
    qrt95::VezFileRead wallRead, doorRead, sheetRead;
    // Types of the sheet read at the activation: above 0 while the saved sheet stands.
    int VezSheetLoaded = 0;

    std::vector<qrt95::ColumnRec> columns;        // "TogoCLUM" of the floor
    std::vector<qrt95::BeamRec> beams;            // "Beam" of the floor above
    qrt95::BemListRead beamList;                  // "BEMlist" of the floor above; not on the roof
    qrt95::SlbListRead slabList;                  // "SLBlist"; not on the roof
    std::vector<qrt95::WallRec> rcWalls;          // "Wall" of the floor
    std::vector<qrt95::SlabRec> slabs;            // "Slab" of the floor above
    std::vector<qrt95::AreaRec> areas, areasAbove;   // "AllArea" of the floor and of the floor above
    std::vector<qrt95::LineArc> boundary;         // "KyoKaiSen" of the floor
};

// Reads the floor; `top` is the roof level (KaiSu + 1).
VezFloorState VezFloor_Read(int floor, int top);
// The messages of the semi-frame files not read whole (or with walls of no thickness passed over).
QStringList VezFloor_ReadMessages(const VezFloorState& f);

// The one-level undo of the walls: the list before the last change, with the openings it had.
// An undo gives back the openings removed with a wall it brings back, and keeps those that stand
// on a wall it takes away for the next undo.
class VezWallUndo {
public:
    // Nothing held: an undo does nothing (a floor just entered).
    void clear();
    bool held() const { return held_; }
    // VezWall_UndoSnapshot.
    void snapshot(const VezFloorState& f);
    // VezWall_UndoSwap; true when the openings changed with it.
    bool swap(VezFloorState& f);

private:
    bool held_ = false;
    std::vector<qrt95::VezWallRec> walls_;
    std::vector<qrt95::VezDoorRec> doors_;
};

} // namespace semiframe
