#pragma once
// Whether a slab mark holds what its kind needs; never stored, tested afresh.
#include "shared/model/jobfiles/slab_list_file.h"

#include <QString>

namespace qrt95 {

// All 24 bar cells hold a text ("0" counts).
bool SlbBars_AllFilled(const SlbListRec& m);
// All 24 bar cells empty, or all 24 "0".
bool SlbBars_Blank(const SlbListRec& m);
// Bar entry "1": thickness, type and all bar cells; "0": thickness; any other switch neither.
// A mark on the ground also needs its gravel and sub-base code.
bool SlbMark_IsComplete(const SlbListRec& m, const QString& tekkinInpSw);

} // namespace qrt95
