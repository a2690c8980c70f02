#pragma once
// The sub-base tables as the tally shows them, and the export files of the tally
// ("ConCel.n8s" and the "SK_" … ".n8s" files) written when the window closes.
#include "shared/model/tally/tally_data.h"

#include <QStringList>

namespace qrt95 {

// Rows 0 .. 22 of the foundation and ground-slab sub-base tables: floors 2, 1, 0 from the
// top, kinds 雑３ .. 基礎 within a floor (row 22 - 7 f - p); values rounded to 0.01.
void Tally_SubBaseTable(TallyData& t);
// Row of floor f (0 .. 2) and kind position p (0 基礎 .. 6 雑３); kind of position p.
int Tally_SubBaseRow(int f, int p);
int Tally_SubBaseKind(int p);

// The 31 export files in their writing order.
QStringList Tally_ExportNames();
// Writes the 31 files; returns the names (with reasons) of the files that could not be written.
QStringList Tally_ExportSK(const TallyData& t);

} // namespace qrt95
