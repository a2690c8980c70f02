#pragma once
// Taking excavation regions away: one region with its stripping outline, all of them with what
// was derived from them (全根切り削除), or the job's whole earthwork (処理全リセット).
#include "earthwork/model/earthwork_state.h"
#include "earthwork/model/pit_work.h"

#include <QString>

namespace qrt95 {

// Region k (0-based) out of NGRArea with its stripping outline; the regions after it move down
// one place with all their fields.
void Earth_NGRArea_Remove(EarthworkState& s, int k);

// The lists 全根切り削除 empties: the excavation regions, their stripping outlines, the fill regions,
// the used regions, EarthKai. The outlines drawn, the auxiliary lists, the current ground level
// and WorkArea stay.
void Earth_AllNGR_Clear(EarthworkState& s, PitWorkLists& w);
// After the save of the emptied lists: "SkMrFlg.d8e" 0, then the files derived from the regions
// deleted (stripping, fill, the two sheets, the drawing numbers; a missing file is passed over).
// `flagRewrite` is the answer for the flag file (SkMrFlg_Write): a flag it leaves stays as it was.
// False when the flag could not be written.
bool Earth_AllNGR_Files(MayRewrite flagRewrite);

// 処理全リセット: every list of the job's earthwork emptied, the current ground level with them.
void Earth_Reset_Clear(EarthworkState& s, PitWorkLists& w);
// Its files deleted ("Dokoji.d8e" and the five others; a missing file is passed over), then
// "SkMrFlg.d8e" 0 as `flagRewrite` answers (Earth_AllNGR_Files). False when the flag could not be
// written.
bool Earth_Reset_Files(MayRewrite flagRewrite);

// The message of a flag file that could not be written.
QString SkMrFlg_FailText();

} // namespace qrt95
