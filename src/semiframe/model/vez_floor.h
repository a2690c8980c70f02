#pragma once
// One floor of the semi-frame wall window as the model holds it: its semi-frame walls and
// openings, and the structural elements read with them for snapping, cutting and quantities
// (columns, structural walls and boundary lines of the floor; beams, slabs and areas of the floor
// above; the beam and slab lists), each through the shared readers.
#include "shared/model/elements/plan_columns.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/vez_files.h"
#include "shared/model/jobfiles/wall_file.h"

#include <QString>
#include <functional>
#include <vector>

namespace qrt95 {

struct VezPlanFloor {
    int floor = 1;              // VezFloor
    int kaiSu = 0;              // KaiSu: floor kaiSu + 1 is the roof level
    QString kaiHeight;          // storey height text of the floor, mm

    PlanColumns columns;                   // "TogoCLUM" of the floor
    std::vector<WallRec> rcWalls;          // "Wall" of the floor
    std::vector<LineArc> boundaryLines;    // "KyoKaiSen" of the floor
    std::vector<AreaRec> areas;            // "AllArea" of the floor
    std::vector<AreaRec> upperAreas;       // "AllArea" of the floor above
    std::vector<BeamRec> upperBeams;       // "Beam" of the floor above
    std::vector<BeamMarkRecord> upperBeamList;   // "BEMlist" of the floor above (below the roof)
    QString upperBeamListDamage;           // what of it was not read, "" none
    std::vector<SlabRec> upperSlabs;       // "Slab" of the floor above
    std::vector<SlbListRec> slabList;      // "SLBlist" (below the roof)

    std::vector<VezWallRec> walls;         // "VezWall": VezWallCount = walls.size()
    std::vector<VezDoorRec> doors;         // "vezDoor": VezDoorCount = doors.size()

    // Called after every wall appended (index 1-based) and every opening appended: the window
    // draws it, writes the file and invalidates a saved sheet. The model works without.
    std::function<void(int wall)> wallAdded;
    std::function<void(int door)> doorAdded;

    bool isRoof() const { return floor == kaiSu + 1; }
    int wallCount() const { return int(walls.size()); }

    // The floor's structural elements through the shared readers (the job settings give KaiSu
    // and the storey height); the semi-frame files are read by the window with their reports.
    static VezPlanFloor readElements(int floor);
};

// Appends one wall (SelMark 0, empty end marks). False, adding nothing, when the floor holds
// kMaxVezWalls walls.
bool VezWall_Add(VezPlanFloor& f, int16_t thick, const QString& kind, const LineArc& cen, const LineArc& face1,
                 const LineArc& face2);

// "この階の準躯体壁は399本までです。…": the message of a wall refused at the limit.
QString VezWall_FullMessage();

} // namespace qrt95
