#pragma once
// The records the wall calculation reads for one floor index: the plan files of the floor and
// of the floor above, and the section lists, all through the shared-model readers.
#include "calc/family/calc_run.h"
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/slit_file.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/jobfiles/wall_list_file.h"
#include "shared/model/sheets/deduction_files.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace calc {

// What the floor loop keeps of the floor index and the floor above it.
inline constexpr int kWallFloorAreas = 200;
inline constexpr int kWallAboveAreas = 128;
inline constexpr int kWallBeams = 900;
inline constexpr int kWallAboveSlabs = 512;
inline constexpr int kWallSlits = 256;

struct WallFloor {
    int16_t floor = 0;        // KaiIndex, 1 .. KaiSu + 1
    bool hasAbove = false;    // floor <= KaiSu: the floor above is read
    std::vector<qrt95::DoorRec> doors;
    std::vector<qrt95::WallRec> walls;
    std::vector<qrt95::WallRec> unreadWalls;   // left out for a thickness the file's reader could not read
    std::vector<qrt95::SlitRec> slits;
    std::vector<qrt95::WallRec> wallsAbove;
    std::vector<qrt95::AreaRec> areas;
    std::vector<qrt95::AreaRec> areasAbove;
    std::vector<qrt95::BeamRec> beamsAbove;
    std::vector<qrt95::BeamRec> beams;
    std::vector<qrt95::SlabRec> slabsAbove;
    std::vector<qrt95::SlabRec> slabs;
    qrt95::ClmFloorData columns;
    int16_t ordinaryColumns = 0;   // OrdinaryColumnCount
    qrt95::BemWallPairFileRec beamWallPairs;   // the slab calculation's "BemWallMyns" of the floor index
    bool beamWallPairsWhole = true;            // that file read to its end
};

// The named columns whose name holds none of "w", "W", "p", "P" (a frame, not a wall structure).
int16_t OrdinaryColumn_Count(const std::vector<qrt95::ColumnRec>& columns);

// The floor's plan files in the fixed order: openings, walls, slits, the walls above, areas, the
// areas above, the beams above, beams, the slabs above, slabs, columns; then the beam-wall
// pairs. A missing file gives none.
WallFloor WallFloor_Read(int16_t floor, int16_t kaiSu);

// One opening-list mark with the key by which an opening finds it.
struct WallDoorMark {
    qrt95::DoorMark mark;    // its WallKey normalised
    QString listKey;         // DoorListKey: symbol & number & wall key
};

// The section lists of the floor index, read once per floor.
struct WallLists {
    std::vector<qrt95::WallListRecord> walls;
    std::vector<WallDoorMark> doors;
    std::vector<qrt95::BeamMarkRecord> beams;        // the floor's beam list
    std::vector<qrt95::BeamMarkRecord> beamsAbove;   // the floor above's
    std::vector<qrt95::SlbListRec> slabs;            // only below the top floor index
};

// An opening-list wall key with a three-digit number made four digits: seven characters, a
// point and four ("ABCDEFG.1234") or eight without a point get a "0" after the fourth.
QString DoorListWallKey_Normalise(const QString& key);

// The lists of the floor; a list that cannot be read whole stops a floor that uses it (the
// openings list a floor with openings, the others a floor with walls), naming its file.
struct WallListsRead {
    WallLists lists;
    std::optional<CalcFailure> failure;
};
WallListsRead WallLists_Read(const WallFloor& floor);

// "壁計算": the title of the wall calculation's messages.
QString WallCalc_Title();

} // namespace calc
