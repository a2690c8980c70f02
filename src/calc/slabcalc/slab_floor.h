#pragma once
// The plan records of the floor the slab calculation is working on, and the floor's slabs
// sorted into the slabs (スラブ) and the slabs on grade (土間) by their names.
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/wall_file.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace calc {

// A formwork deduction handed to the wall calculation: a wall standing in a slab's joint over a
// ground beam ("FG1部埋壁差引", "▲0.85*3.00* 2").
struct BemWallPair {
    QString name;
    QString formula;
    bool operator==(const BemWallPair&) const = default;
};

// A slab of one of the two calculations, with its row in the floor's slab file (1-based).
struct SlabEntry {
    qrt95::SlabRec slab;
    int16_t readNo = 0;
};

struct SlabFloor {
    int16_t floor = 0;   // KaiIdx, 1 .. KaiSu + 1
    std::vector<qrt95::AreaRec> areas;
    std::vector<qrt95::FloorColumn> columns;   // the floor below's, then those starting here
    std::vector<qrt95::BeamRec> beams;
    // The walls of the wall file, then the parts of the wall columns (WallClum_ToWalls).
    std::vector<qrt95::WallRec> walls;
    size_t wallFileCount = 0;   // walls from the wall file
    std::vector<qrt95::SlabRec> allSlabs;      // as read
    std::vector<SlabEntry> slabs;              // for the slab calculation
    std::vector<SlabEntry> groundSlabs;        // for the slab-on-grade calculation
    qrt95::BemListRead beamList;
};

// The name without up to two leading digits ("2SD1" -> "SD1", "12S3" -> "S3").
QString SlabName_SortKey(const QString& name);
// Slab on grade: a key beginning "d", "D" or "SD", but not "DPL".
bool SlabName_IsGroundSlab(const QString& name);
// Slab: a key beginning with one of S s C c V v R r P p, or "FVS", or "DPL". A structural slab
// on grade (SD1) is both; a name that is neither (X1, "") is calculated by neither.
bool SlabName_IsSlab(const QString& name);

// The two lists of a floor's slabs, in file order.
void SlabFloor_Sort(SlabFloor& floor);

// The floor's records through the shared-model readers; a missing file gives none.
SlabFloor SlabFloor_Read(int16_t floor);

} // namespace calc
