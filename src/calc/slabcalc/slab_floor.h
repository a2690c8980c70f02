#pragma once
// The plan records of the floor the slab calculation is working on, and the floor's slabs
// sorted into the slabs (スラブ) and the slabs on grade (土間) by their names.
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/sheets/deduction_files.h"

#include <QVector>

#include <QString>
#include <cstdint>
#include <vector>

namespace calc {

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
    std::vector<int> damagedWalls;   // walls of the wall file (1-based) whose lines make no wall
    std::vector<qrt95::SlabRec> allSlabs;      // as read
    std::vector<SlabEntry> slabs;              // for the slab calculation
    std::vector<SlabEntry> groundSlabs;        // for the slab-on-grade calculation
    qrt95::BemListRead beamList;
};

// What the floor's slabs collect for the sheets of earlier calculations and for the wall
// calculation, in the order met: the slab-joint deduction rows (".ｽﾗﾌﾞ取継差引") against ground
// beams and against the other beams, one a slab and kind (count 1), and the beam-wall pairs.
struct SlabFloorJoints {
    QVector<qrt95::DeductionLine> KbemJointRows;
    QVector<qrt95::DeductionLine> BeamJointRows;
    QVector<qrt95::BemWallPair> BemWallPairs;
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
