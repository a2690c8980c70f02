#pragma once
// Copies of a beam mark's values into another mark: from a card of the list (the data copy) and
// from the floor saved last (the previous-floor copy that each save leaves behind).
#include "shared/model/jobfiles/beam_list_file.h"

#include <QString>
#include <vector>

namespace qrt95 {

// The source's values into the target, then BemUnusedFields_Clear. Not copied: name, plan
// width and the spare items of line 4. The widths: when the middle widths differ the target
// keeps its own and each end takes it plus the source's widening at that end; otherwise all
// three are copied.
void BemMark_DataCopy(const BeamMarkRecord& source, BeamMarkRecord& target);

// The marks of the floor saved last: names and the values of lines 1 to 3 but the plan width.
struct BemPrevFloorCopy {
    std::vector<BeamMarkRecord> marks;
};

// The copy replaced by the marks being saved.
void BemPrevFloor_Refresh(BemPrevFloorCopy& copy, const std::vector<BeamMarkRecord>& saved);
// The first mark (1-based) of the copy with the name (exact comparison); 0 when none.
int BemPrevFloor_Find(const BemPrevFloorCopy& copy, const QString& markName);
// The copy's values into the mark (not its name, plan width, middle width or line 4), then
// BemUnusedFields_Clear.
void BemPrevFloor_CopyInto(const BeamMarkRecord& prev, BeamMarkRecord& m);

} // namespace qrt95
