/*
 * Turns a floor number into the path of that floor's wall, semi-frame wall or beam file and passes
 * it to the matching record reader, leaving the floor's suffix in the shared job context.
 */
#include "shared/model/jobfiles/job_readers_walls.h"

#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/state/job_context.h"

#include <algorithm>

namespace qrt95 {

namespace {

// The floor's file of wall lines (walls or semi-frame walls) through the wall file's reader.
std::vector<WallRec> readWalls(const QString& fileName, double floor, int limit)
{
    jobContext().FloorNo = FloorSuffix(floor);
    // A negative limit goes on as 0: -1 becomes 0, 200 stays 200.
    return WallFile_ReadPath(JobFilePath(fileName), WallReadMode::Kept, std::max(limit, 0));
}

} // namespace

std::vector<WallRec> Wall_Read(double floor, int limit) { return readWalls(WallFileName(floor), floor, limit); }

std::vector<WallRec> VezWall_Read(double floor, int limit)
{
    // The file name is formed before readWalls sets FloorNo.
    return readWalls(VezWallFileName(floor), floor, limit);
}

std::vector<BeamRec> Beam_Read(double floor, int limit)
{
    jobContext().FloorNo = FloorSuffix(floor);
    return BeamFile_ReadPath(JobFilePath(BeamFileName(floor)), std::max(limit, 0));
}

} // namespace qrt95
