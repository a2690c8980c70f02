#pragma once
// The floor's slit calculation sheet and the all-floor slit tally on the printer (A4 landscape).
#include "shared/model/slits/slit_sheet.h"

#include <QString>
#include <vector>

namespace slit {

// Prints the sheet of the slits, 50 rows a page, each page a document of its own, the kind totals
// on the last page; nothing when no row holds a text. Kinds beyond the 15 columns of the paper
// are left out.
void SlitSheet_Print(const QString& floorName, const std::vector<qrt95::SlitRec>& slits,
                     const qrt95::SlitSheetCalc& sheet);

// Prints the tally on one page: the floors from the top floor down, 15 kind columns, the totals.
void SlitTally_Print(const qrt95::SlitTally& tally);

} // namespace slit
