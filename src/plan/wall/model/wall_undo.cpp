#include "plan/wall/model/wall_undo.h"

#include "platform/core/vb_error.h"
#include "platform/core/vbpath.h"
#include "shared/model/state/run_state.h"
#include "shared/model/jobfiles/job_files.h"

namespace plan {

QString WallWorkPath(QChar letter)
{
    return qrt95::runState().PrgWorkFolder + qrt95::WallWorkFileName(letter);
}

qrt95::WorkFileUndo WallUndo_Files()
{
    return qrt95::WorkFileUndo({{WallWorkPath('A'), WallWorkPath('B'), WallWorkPath('C')}});
}

bool WallRikabari_Keep(const std::vector<qrt95::WallRec>& walls)
{
    if (!qrt95::WallFile_WritePath(WallWorkPath('A'), walls, true))
        return false;
    try {
        WallUndo_Files().backup();
    } catch (const vb::Error&) {
        return false;
    }
    return true;
}

bool WallDataRikabari(std::vector<qrt95::WallRec>& walls)
{
    if (!vb::FileExists(WallWorkPath('B')))
        return false;
    if (!qrt95::WallFile_WritePath(WallWorkPath('A'), walls, true))
        return false;
    try {
        WallUndo_Files().swap();
    } catch (const vb::Error&) {
        return false;
    }
    walls = qrt95::WallFile_ReadPath(WallWorkPath('A'), qrt95::WallReadMode::All);
    return true;
}

} // namespace plan
