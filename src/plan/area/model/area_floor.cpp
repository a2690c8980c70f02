/*
 * Loads and saves one floor's boundary lines and regions, and carries the data of a floor being
 * left to the one above. Load notes for both files whether they may be rewritten, and Save acts on
 * those marks. Copying and deleting call Backup before they change the data and Save afterwards.
 */
#include "plan/area/model/area_floor.h"

#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/record_fields.h"

namespace plan::area {

AreaFloor AreaFloor::Load(int floor)
{
    AreaFloor f;
    f.NowKai = floor;
    qrt95::BoundaryLinesRead lines =
        qrt95::KyoKaiSenFile_ReadChecked(qrt95::JobFilePath(qrt95::KyoKaiSenFileName(floor)));
    f.Data.KyoSen = std::move(lines.lines);
    f.KyoSenDamaged = lines.damaged;
    f.KyoSenRewrite = lines.report.mayRewrite();
    qrt95::ReadReport areas;
    f.Data.Areas = qrt95::AllAreaFile_Read(floor, qrt95::kMaxAreas, &areas);
    f.AreasRewrite = areas.mayRewrite();
    f.Backup();
    return f;
}

bool AreaFloor::Save(bool* failed)
{
    if (failed)
        *failed = false;
    // A refusal here leaves *failed false and writes neither list, regions included.
    if (KyoSenRewrite != qrt95::MayRewrite::Yes)
        return false;
    // The data in memory takes its stored form too, so it matches what is handed on for writing.
    for (qrt95::LineArc& e : Data.KyoSen)
        e = qrt95::StoredLineArc(e);
    for (qrt95::AreaRec& a : Data.Areas)
        a = a.stored();
    return qrt95::KyokaiData_Save(NowKai, Data.KyoSen, KyoSenRewrite, Data.Areas, AreasRewrite, failed);
}

void LowerFloor_Take(LowerFloorBuffer& buffer, const AreaFloor& leaving)
{
    buffer.MaeKai = leaving.NowKai;
    buffer.Data = leaving.Data;
}

bool KyokaiCopy_Offer(const LowerFloorBuffer& buffer, const AreaFloor& floor)
{
    // A MaeKai of 0 means no floor is held. With floor 2 held, the offer can be made on floor 3
    // but not on 4.
    if (buffer.MaeKai == 0 || buffer.MaeKai + 1 != floor.NowKai)
        return false;
    return (!buffer.Data.Areas.empty() && floor.Data.Areas.empty())
           || (!buffer.Data.KyoSen.empty() && floor.Data.KyoSen.empty());
}

bool KyokaiCopy_Apply(AreaFloor& floor, const LowerFloorBuffer& buffer)
{
    floor.Backup();
    floor.Data = buffer.Data;
    return floor.Save();
}

DeleteAllResult AreaAll_Delete(AreaFloor& floor)
{
    if (floor.Data.Areas.empty())
        return DeleteAllResult::NoRegions;
    floor.Backup();
    floor.Data.Areas.clear();
    // After NotWritten the regions are gone from memory all the same.
    return floor.Save() ? DeleteAllResult::Deleted : DeleteAllResult::NotWritten;
}

} // namespace plan::area
