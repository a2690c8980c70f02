#pragma once
// The plan records of the floor the stair calculation is working on: its areas (as records and
// as the region tables the stair geometry walks), its walls and its columns.
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/job_readers_plan.h"
#include "shared/model/jobfiles/wall_file.h"

#include <cstdint>
#include <vector>

namespace calc {

struct StairFloor {
    int16_t floor = 0;   // 1 .. KaiSu + 1
    std::vector<qrt95::AreaRec> areas;
    qrt95::AllAreaArrays regions;   // the same areas, 1-based by area and edge
    std::vector<qrt95::WallRec> walls;
    std::vector<qrt95::ColumnRec> columns;   // "TogoCLUM" of the floor, drawn only

    // Puts the areas into the region tables (after `areas` is set).
    void fillRegions();
};

// The floor's records through the shared-model readers: walls, areas and columns, in this
// order; a missing file gives none.
StairFloor StairFloor_Read(int16_t floor);

} // namespace calc
