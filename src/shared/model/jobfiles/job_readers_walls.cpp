#include "shared/model/jobfiles/job_readers_walls.h"

#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/state/job_context.h"

#include <algorithm>

namespace qrt95 {

namespace {

// Clears the array and stores the records from index 1; count is the records stored.
template <class Rec> void store(const std::vector<Rec>& recs, int16_t& count, vb::Array1<WallBeamRec>& out)
{
    out.fill(WallBeamRec{});
    count = 0;
    for (const Rec& r : recs)
        out(++count) = r.toLine();
}

// The floor's file of wall lines (walls or semi-frame walls) through the wall file's reader.
void readWalls(const QString& stem, double floor, int16_t& count, vb::Array1<WallBeamRec>& walls)
{
    const QString nn = FloorSuffix(floor);
    jobContext().FloorNo = nn;
    store(WallFile_ReadPath(JobFilePath(stem + nn + QStringLiteral(".d8e")), WallReadMode::Kept,
                            std::max(walls.UBound(), 0)),
          count, walls);
}

} // namespace

void Wall_Read(double floor, int16_t& count, vb::Array1<WallBeamRec>& walls)
{
    readWalls(QStringLiteral("Wall"), floor, count, walls);
}

void VezWall_Read(double floor, int16_t& count, vb::Array1<WallBeamRec>& walls)
{
    readWalls(QStringLiteral("VezWall"), floor, count, walls);
}

void Beam_Read(double floor, int16_t& count, vb::Array1<WallBeamRec>& beams)
{
    const QString nn = FloorSuffix(floor);
    jobContext().FloorNo = nn;
    store(BeamFile_ReadPath(JobFilePath(QStringLiteral("Beam") + nn + QStringLiteral(".d8e")),
                            std::max(beams.UBound(), 0)),
          count, beams);
}

} // namespace qrt95
