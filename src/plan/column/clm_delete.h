#pragma once
// Deleting columns without the window: what one click or a box takes away, and the floor
// rebuilt without it (kept free parts first, then the member parts column by column).
#include "plan/column/clm_model.h"

#include <vector>

namespace plan {

// Deletion marks, indexed from 1 (entry 0 unused): true = to be removed.
struct ClmDeleteMarks {
    std::vector<bool> parts;
    std::vector<bool> columns;
    ClmDeleteMarks() = default;
    explicit ClmDeleteMarks(const ClmFloorData& floor)
        : parts(size_t(floor.partSu()) + 1, false), columns(size_t(floor.clmSu()) + 1, false)
    {
    }
    // The marked free parts and columns, in ascending order.
    std::vector<int> markedParts(const ClmFloorData& floor) const;
    std::vector<int> markedColumns() const;
};

// One click: the first free part containing the point, and every column containing it.
ClmDeleteMarks ClmKobetu_Marks(const ClmFloorData& floor, float x, float y);
// A box given by two opposite corners in any order: every free part and column whose edges
// all lie inside it (with the pick tolerance of the view).
ClmDeleteMarks ClmWaku_Marks(const ClmFloorData& floor, float x1, float y1, float x2, float y2);

// Rebuilds the floor without the marked free parts and columns: kept free parts first in their
// order, then for each kept column its member parts in its list order, renumbered; member parts
// get straight edges and no round flag. A floor never grows beyond 512 parts: members that
// would go beyond are left out of their column's list.
void ClmFloor_Compact(ClmFloorData& floor, const ClmDeleteMarks& marks);

} // namespace plan
