#pragma once
// The rules the column window applies to a whole floor, without the window: free parts, the
// storey height that the top level's column names must carry, the scale entry, and the undo
// copy of the floor in the work folder.
#include "plan/column/clm_model.h"
#include "shared/model/elements/column_heights.h"

#include <QString>

namespace plan {

// True when some part belongs to no named column.
bool ClmFloor_HasFreePart(const ClmFloorData& floor);

// Drops the parts that the column files would leave out, keeping the order; the member lists
// of the columns follow the parts that stay (a member dropped leaves its list).
void ClmFloor_DropInvalidParts(ClmFloorData& floor);

// The storey height in a column's name, and the first column without one.
using qrt95::ClmColumns_FirstWithoutHeight;
using qrt95::ClmName_StoreyHeight;

// The scale as the entry gives it: the leading number written without its sign position and cut
// to five characters ("150.25" gives "150.2"); "Error" for a scale outside 10 to 600 or below 0.
QString ClmScale_Text(const QString& entry);

// The floor shown as its two-digit suffix ("03").
QString ClmFloor_Suffix(int floor);

// The undo copy in the work folder: "PartCLMB.d8e" and "TogoCLMB.d8e" hold every part and
// column in memory (no filter). CLMdataBackup writes them; CLMdataRikabari exchanges the floor
// in memory with them (the floor in memory becomes the copy). A copy that cannot be written
// or read leaves the memory and the files as they were: both return false then.
bool CLMdataBackup(const ClmFloorData& floor);
bool CLMdataRikabari(ClmFloorData& floor);

} // namespace plan
