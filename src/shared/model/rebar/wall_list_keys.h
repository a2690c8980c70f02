#pragma once
// Wall-list keys: the text by which walls of one wall type find their list entry.
#include "platform/core/vbarray.h"
#include "shared/model/formula/number_reading.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

// Key 1 (four-character number field) and key 2 (three characters) of one wall:
// floor, code of the name's first character, number, "." and the height after "H".
void WallName_SortKeys(int16_t floor, int16_t thickness, const QString& name, QString& key1, QString& key2);

// Replaces the names of walls 1 .. count by their key 2.
void WallNames_ToKeys(int16_t floor, int16_t count, const vb::Array1<int16_t>& thickness, vb::Array1<QString>& names);

// A wall list's bar layout: "1" single layer, "2" double. The kind label by the layout
// ("縦筋(S)", "縦筋(W)"), "" for a layout the list does not know.
QString WallLayout_Label(const QString& stem, const QString& layout);
// A count by the layout: the term alone for a single layer, "(" term ")*2" for a double one, ""
// for a layout the list does not know.
SheetCount WallLayout_Count(const SheetCount& term, const QString& layout);
// A bar count formula's value: its value, one leading blank when above 0; the evaluator's
// result as it is otherwise.
SheetCount WallBarCount_Value(const SheetCount& formula);

} // namespace qrt95
