/*
 * Gathers one floor's structural elements from the job's files and appends semi-frame walls to it
 * up to the limit. readElements leaves walls and doors empty for the caller to fill.
 */
#include "semiframe/model/vez_floor.h"

#include "shared/model/jobfiles/job_settings.h"

namespace qrt95 {

VezPlanFloor VezPlanFloor::readElements(int floor)
{
    const JobSettings& s = jobSettings();
    VezPlanFloor f;
    f.floor = floor;
    f.kaiSu = s.KaiSu;
    // A floor outside the array's bounds keeps an empty height text instead of indexing past it.
    if (floor >= s.KaiHeight.LBound() && floor <= s.KaiHeight.UBound())
        f.kaiHeight = s.KaiHeight(floor);
    f.columns = PlanColumns::read(floor);
    f.upperBeams = BeamFile_Read(floor + 1);
    // isRoof compares floor with kaiSu, so both must be set before this test.
    if (!f.isRoof()) {
        BemListRead upper = BemList_Read(floor + 1);
        f.upperBeamListDamage = upper.message(BemListFileName(floor + 1));
        f.upperBeamList = std::move(upper.marks);
        f.slabList = SlbList_Read().marks;
    }
    f.rcWalls = WallFile_Read(floor);
    f.upperSlabs = SlabFile_Read(floor + 1);
    f.areas = AllAreaFile_Read(floor);
    f.upperAreas = AllAreaFile_Read(floor + 1);
    f.boundaryLines = KyoKaiSenFile_Read(floor);
    return f;
}

bool VezWall_Add(VezPlanFloor& f, int16_t thick, const QString& kind, const LineArc& cen, const LineArc& face1,
                 const LineArc& face2)
{
    if (f.wallCount() >= kMaxVezWalls)
        return false;
    VezWallRec w;
    w.Thick = thick;
    w.KindText = kind;
    w.Cen = cen;
    w.Face1 = face1;
    w.Face2 = face2;
    f.walls.push_back(w);
    // Runs after the wall is stored, so the count passed is the new wall's 1-based index.
    if (f.wallAdded)
        f.wallAdded(f.wallCount());
    return true;
}

QString VezWall_FullMessage()
{
    return QStringLiteral("この階の準躯体壁は%1本までです。これ以上の壁は作図できません。").arg(kMaxVezWalls);
}

} // namespace qrt95
