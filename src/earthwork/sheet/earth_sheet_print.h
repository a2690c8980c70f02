#pragma once
// The earthwork sheet and the fill sheet on the printer: ruled landscape A4 pages of 40 rows
// with the page totals and, on the last page, the sheet totals; each page a print document of
// its own (a PDF where there is no printer).
#include "shared/model/jobfiles/earth_sheet_files.h"

#include <QString>

namespace earthwork {

inline const QString kEarthSheetPrintTitle = QStringLiteral(" 総堀、つぼ堀、発生土量計算書 ");
inline const QString kFillSheetPrintTitle = QStringLiteral(" 盛土計算書 ");

// The last row the prints take (0 none): a row with a text or a volume, over the whole sheet.
int EarthSheet_PrintLastRow(const qrt95::EarthSheet& s);
int FillSheet_PrintLastRow(const qrt95::FillSheet& s);

// `DokojiKsansyo_Print` and `MoridoKsansyo_Print`: the pages printed (0 for a sheet without a
// used row: no document started). A failing printer raises its vb::Error with the page left
// unprinted (its document abandoned); the pages before it stay printed.
int DokojiKsansyo_Print(const qrt95::EarthSheet& s);
int MoridoKsansyo_Print(const qrt95::FillSheet& s);

} // namespace earthwork
