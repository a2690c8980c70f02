#pragma once
// After the walls of a floor: the wall formwork that walls standing in beam joints take off
// (the slab calculation's beam-wall pairs) as types of the wall sheet, and the wall
// drawing-number file of the types the floor has at that moment.
#include "calc/family/calc_run.h"
#include "shared/model/sheets/deduction_files.h"

#include <optional>

namespace calc {

// The pairs as types appended to the table: identical pairs (same row name and formula) one
// type, in order of first appearance, with one place (element 0, no position) a pair; a type
// holds at most the table's places a type, the rest going to a further type of the same row.
// False, the table unchanged, when the types would pass the table's limit.
bool WallBeamDeduct_Add(const QVector<qrt95::BemWallPair>& pairs, qrt95::CalcRowGroups& groups);

// The pairs of the floor index's "BemWallMyns" appended to the table (a missing file adds
// nothing). The failure names the file when it was not read whole or its pairs do not fit.
std::optional<CalcFailure> WallBeamDeduct_Apply(const qrt95::BemWallPairFileRec& file, bool whole,
                                                qrt95::CalcRowGroups& groups, const QString& title);

// The drawing numbers of the first `types` types of the table: per type its places; a place
// without an element number (a deduction) is written without a position.
CalcDrawingNumbersOut WallDrawingNumbers(int16_t floor, const qrt95::CalcRowGroups& groups, int types);

} // namespace calc
