#include "shared/model/jobfiles/job_readers_walls.h"

#include "shared/model/state/job_context.h"
#include "shared/model/jobfiles/job_files.h"

namespace qrt95 {

namespace {

void clearAll(vb::Array1<WallBeamRec>& a) { a.fill(WallBeamRec{}); }

// Items 2 to 20 of a line; false when the file had already ended at item 2.
bool readItems2to20(JobFileReader& in, WallBeamRec& r)
{
    in.get(r.Value2);
    if (in.ended())
        return false;
    in.get(r.Name);
    readLineArc(in, r.Line);
    readLineArc(in, r.Line2);
    readLineArc(in, r.Line3);
    in.get(r.Text1);
    in.get(r.Text2);
    return true;
}

// Walls and semi-frame walls: lines whose value 2 is 0 or less are dropped.
void readWalls(const QString& stem, double floor, int16_t& count, vb::Array1<WallBeamRec>& walls)
{
    count = 0;
    clearAll(walls);
    const QString nn = FloorSuffix(floor);
    jobContext().FloorNo = nn;
    JobFileReader in(JobFilePath(stem + nn + QStringLiteral(".d8e")), JobFileReader::SkipFailures);
    while (!in.ended() && !in.atEof()) {
        const long before = in.fieldsRead();
        WallBeamRec r;
        in.get(r.Value1);
        if (in.ended() || !readItems2to20(in, r) || in.fieldsRead() == before)
            break;
        if (r.Value2 <= 0)
            continue;
        if (count >= walls.UBound())
            break;
        ++count;
        walls(count) = r;
    }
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
    count = 0;
    clearAll(beams);
    const QString nn = FloorSuffix(floor);
    jobContext().FloorNo = nn;
    JobFileReader in(JobFilePath(QStringLiteral("Beam") + nn + QStringLiteral(".d8e")),
                     JobFileReader::SkipFailures);
    while (!in.ended() && !in.atEof()) {
        const long before = in.fieldsRead();
        int16_t scratch = 0;
        in.get(scratch);
        if (in.ended())
            break;
        WallBeamRec r;
        if (!readItems2to20(in, r) || in.fieldsRead() == before)
            break;
        if (count >= beams.UBound())
            break;
        ++count;
        beams(count) = r;
    }
}

} // namespace qrt95
