#include "shared/model/jobfiles/job_readers_walls.h"

#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/state/job_context.h"

#include <algorithm>

namespace qrt95 {

namespace {

// The floor's file of wall lines (walls or semi-frame walls) through the wall file's reader.
std::vector<WallRec> readWalls(const QString& stem, double floor, int limit)
{
    const QString nn = FloorSuffix(floor);
    jobContext().FloorNo = nn;
    return WallFile_ReadPath(JobFilePath(stem + nn + QStringLiteral(".d8e")), WallReadMode::Kept, std::max(limit, 0));
}

} // namespace

std::vector<WallRec> Wall_Read(double floor, int limit) { return readWalls(QStringLiteral("Wall"), floor, limit); }

std::vector<WallRec> VezWall_Read(double floor, int limit)
{
    return readWalls(QStringLiteral("VezWall"), floor, limit);
}

std::vector<BeamRec> Beam_Read(double floor, int limit)
{
    const QString nn = FloorSuffix(floor);
    jobContext().FloorNo = nn;
    return BeamFile_ReadPath(JobFilePath(QStringLiteral("Beam") + nn + QStringLiteral(".d8e")), std::max(limit, 0));
}

} // namespace qrt95
