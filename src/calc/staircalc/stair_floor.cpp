/*
 * Loads one floor's plan records for the stair calculation; the region tables are filled right
 * after the areas because they are built from them.
 */
#include "calc/staircalc/stair_floor.h"

using namespace qrt95;

namespace calc {

void StairFloor::fillRegions()
{
    regions.ReDim(kMaxAreas, kMaxAreaEdges);
    AllAreaArrays_Put(areas, regions);
}

StairFloor StairFloor_Read(int16_t floor)
{
    StairFloor f;
    f.floor = floor;
    f.walls = WallFile_Read(floor);
    f.areas = AllAreaFile_Read(floor);
    f.fillRegions();
    f.columns = TogoClum_Read(floor);
    return f;
}

} // namespace calc
