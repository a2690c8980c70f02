#pragma once
// The plan records of the floor the foundation calculation is working on, as its driver holds
// them for the element calculations.
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/column_list_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/wall_file.h"

#include <cstdint>
#include <vector>

namespace calc {

struct KisoFloor {
    int16_t floor = 0;                        // 1 .. 5
    qrt95::ClmFloorData columns;              // wall columns named with their wall-column key
    std::vector<qrt95::ColumnRec> columnsBelow;   // the floor below's columns (none on floor 1)
    std::vector<qrt95::BeamRec> beams;
    std::vector<qrt95::WallRec> walls;
    std::vector<qrt95::KisoRec> footings;     // isolated footings, in plan order
    std::vector<qrt95::CfKisoRec> strips;     // strip footings
    std::vector<qrt95::SlabRec> slabs;
    std::vector<qrt95::BetaKisoRec> mats;     // mat foundations
    QString planDamage;                       // what of the footing and strip plans was not read, "" none
    QString planDamageFile;                   // the first plan file not read whole
    std::vector<qrt95::ClmListRec> columnList;      // the floor's "CLMlist"
    QString columnListDamage;                 // what of it was not read, "" none
    qrt95::BemListRead beamList;              // "BEMlist" of the floor
};

} // namespace calc
