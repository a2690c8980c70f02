#pragma once
// The per-diameter total blocks under the rows of a rebar sheet page: normal bars with
// their raw and joint-method rows, spiral and ウルボン bars, mechanical anchorages; the
// page blocks on every page, the sheet blocks on the page that holds the last row.
#include "shared/model/rebar/sheet_print_rebar.h"

#include <QString>

namespace qrt95 {

class SheetPage;

// Lines, heads and labels of the page blocks, and of the sheet blocks when asked.
void RebarTotals_DrawBlocks(SheetPage& pg, bool sheetBlocks);
// The raw row, the spiral and ウルボン row, the anchorage row and the joint row of the page.
void RebarTotals_PrintPage(SheetPage& pg, const RebarDiaTotals& t, const QString& kindName, const QString& L1);
// The joint row, the spiral and ウルボン row and the anchorage row of the whole sheet.
void RebarTotals_PrintSheet(SheetPage& pg, const RebarDiaTotals& t, const QString& kindName, const QString& L1);
// The joint row of the normal bars at height y.
void RebarJointRow_Print(SheetPage& pg, const RebarDiaTotals& t, double y, const QString& kindName,
                         const QString& L1);

} // namespace qrt95
