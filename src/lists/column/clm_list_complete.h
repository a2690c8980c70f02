#pragma once
// Completeness of the column list marks, the search of a mark on the floor saved last,
// and the copy of its entries from there.
#include "lists/column/clm_list_model.h"

namespace lists {

// Judges mark k of floor `floor` and stores the flag (0 incomplete, 2 complete). With bar
// entry off (barEntry false) every mark stays incomplete.
void ClmMark_IsComplete(ClmListModel& m, int floor, int k, bool barEntry);
// The rule alone.
bool ClmMark_Complete(const ClmListMark& k);

// Index of mark k in the previous-floor copy, 0 for none: an ordinary column by name and
// round-column flag, a wall column by its corner groups lying within 1 mm (and as many
// edges), whatever its name.
int ClmPrevFloor_Find(const ClmListModel& m, int k, bool barEntry);

// Copies the entries of previous-floor mark `maeIdx` into mark k; the diamond counts kept
// apart stay as they are (they travel inside the diamond type).
void ClmPrevFloor_Copy(ClmListModel& m, int k, int maeIdx);

// A mark of a floor; floor 0 for none.
struct ClmListPlace {
    int floor = 0;
    int mark = 0;
    bool found() const { return floor != 0; }
};
// The first incomplete mark, floor by floor from the lowest, of the floors opened (KaiClmSu);
// none when all are complete or bar entry is off.
ClmListPlace ClmList_FirstIncomplete(const ClmListModel& m, int kaiSu, bool barEntry);
// True when every mark of every floor opened (KaiClmSu) is complete, or bar entry is off.
bool ClmList_AllComplete(const ClmListModel& m, int kaiSu, bool barEntry);

} // namespace lists
