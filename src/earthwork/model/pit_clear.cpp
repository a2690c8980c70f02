/*
 * Empties the earthwork lists in memory and deletes the files that go with them, in two scopes:
 * the excavation regions with what derives from them, or the whole earthwork of the job. Memory
 * and files are handled by separate functions, so a caller needs both for a full clearing.
 */
#include "earthwork/model/pit_clear.h"

#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/earth_sheet_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/negiri_zunb_file.h"

namespace qrt95 {

void Earth_NGRArea_Remove(EarthworkState& s, int k)
{
    // An index out of range changes nothing. DomaHydo may be shorter than NGRArea, hence its own
    // test below.
    if (k < 0 || k >= int(s.NGRArea.size()))
        return;
    s.NGRArea.erase(s.NGRArea.begin() + k);
    if (k < int(s.DomaHydo.size()))
        s.DomaHydo.erase(s.DomaHydo.begin() + k);
}

void Earth_AllNGR_Clear(EarthworkState& s, PitWorkLists& w)
{
    s.EarthKai = 0;
    s.NGRArea.clear();
    s.DomaHydo.clear();
    s.MoridoArea.clear();
    w.clearUsed();
}

namespace {

// A flag that is to be left alone counts as success, so false means a failed write and nothing
// else.
bool flagCleared(MayRewrite rewrite) { return rewrite != MayRewrite::Yes || SkMrFlg_Write(0, rewrite); }

} // namespace

bool Earth_AllNGR_Files(MayRewrite flagRewrite)
{
    // The result is kept and the deletions go on even when the flag could not be written. The main
    // data file is not among them, since it holds the saved, emptied lists.
    const bool flag = flagCleared(flagRewrite);
    Kill_DokojiKsansyo();
    JobFile_KillQuietly(DomaHydoFileName());
    JobFile_KillQuietly(DoKJmoridoFileName());
    Kill_MoridoKsansyo();
    JobFile_KillQuietly(NegiriZuNbFileName());
    return flag;
}

void Earth_Reset_Clear(EarthworkState& s, PitWorkLists& w)
{
    // Covers the region lists, the used regions and EarthKai; the lines below add what that
    // smaller clearing keeps.
    Earth_AllNGR_Clear(s, w);
    s.GenjyoGL.clear();
    w.WorkArea.clear();
    s.HojoTen.clear();
    s.HojoSen.clear();
    s.HojoSenDspFlag = 0;
    s.SekouLine.clear();
    s.SouHoriLine.clear();
    s.SouHoriArea.clear();
    s.MysetuLine.clear();
    s.MysetuArea.clear();
    s.partlyRead.clear();
}

bool Earth_Reset_Files(MayRewrite flagRewrite)
{
    JobFile_KillQuietly(DokojiFileName());
    JobFile_KillQuietly(DomaHydoFileName());
    Kill_DokojiKsansyo();
    JobFile_KillQuietly(DoKJmoridoFileName());
    Kill_MoridoKsansyo();
    JobFile_KillQuietly(NegiriZuNbFileName());
    // Comes after the deletions, so a false result still means that they have been tried.
    return flagCleared(flagRewrite);
}

QString SkMrFlg_FailText() { return QStringLiteral("土工事データ %1 を書き込めませんでした。").arg(SkMrFlgFileName()); }

} // namespace qrt95
