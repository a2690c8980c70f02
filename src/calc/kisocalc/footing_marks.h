#pragma once
// How an isolated footing of the foundation plan finds its mark in the isolated-footing list:
// its key (floor, "+", footing name and "*" & the name of every column standing in it), the
// mark it matches, the element name the mark gives and the column section under the haunch.
#include "shared/model/elements/footing_list_keys.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/list_files.h"

#include <QString>
#include <vector>

namespace calc {

struct FootingKey {
    QString key;                // 01+F1*C1*C2, the columns under the names the floor holds
    QString listKey;            // 01+F1*C1: what the list gathers the footing under (its first
                                // column only, a wall column without its wall-column key)
    std::vector<int> columns;   // the columns standing in the footing, 1-based
};

// The key of a footing of the floor; wall columns on a ground beam do not count
// (FootingKey_Columns). The column names are taken as the floor holds them: wall columns with
// their wall-column key ("W1+163").
FootingKey Footing_CalcKey(int floor, const qrt95::KisoRec& footing, const qrt95::ClmFloorData& columns,
                           const std::vector<qrt95::BeamRec>& beams,
                           const qrt95::ColumnPointIndex* index = nullptr);

// The mark of a footing (1-based in the list), 0 when none: the first mark named as the key,
// else the first named as the list key, else the first whose name stands in the key and ends
// there at a column boundary ("*", "+" or the end of the key). Comparisons are case-sensitive.
int FootingMark_Find(const FootingKey& key, const std::vector<qrt95::DksListRec>& marks);

// "独基礎(" & the footing part & ")", or "独基礎(" & footing part & "+" & column part & ")"
// for a mark with a column part: 01+F1*C3 gives 独基礎(F1+C3).
QString FootingMark_ElementName(const QString& markName);

// The section area (m2, to 0.01) of the column the mark names, for the haunch: the first of
// the footing's standing columns named so (a wall column by its name without the wall-column
// key), else the first column of the floor named so, else 0. A mark without a column part
// names no column: 0.
float FootingMark_ColumnArea(const QString& markName, const std::vector<int>& standing,
                             const qrt95::ClmFloorData& columns);

} // namespace calc
