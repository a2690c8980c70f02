#pragma once
// The storey height a column's name carries, which the top level's columns must all have.
#include "shared/model/jobfiles/column_files.h"

#include <QString>

namespace qrt95 {

// The storey height a column name carries: the number of the five characters after the first
// "H" (replaced by the same after the first "h" when there is one); a "0" right after that
// letter counts as 100. 0 when the name carries none, or a number too large to hold.
double ClmName_StoreyHeight(const QString& name);
// The height (mm) a column's name sets for the calculations: the number of the (at most) five
// characters after its first "H"; 0 when it holds no "H" or no number there. A number too large
// to hold stops the run naming the field ("名前の高さ"), as any calculation field does.
double ClmName_Height(const QString& name);
// Number (1-based) of the first column whose name carries no storey height; 0 when all do.
int ClmColumns_FirstWithoutHeight(const ClmFloorData& floor);

} // namespace qrt95
