#pragma once
// The calculations see each wall column as a name of its own per position: the column's name
// with "+" and a key made of its point.
#include "shared/model/jobfiles/column_files.h"

#include <QString>
#include <vector>

namespace qrt95 {

// A name that starts with "W" or "w".
bool Name_IsWallColumn(const QString& name);
// name & "+" & up to four digits of |trunc(x / 100) + trunc(y / 100)| for a wall-column name;
// any other name is returned unchanged.
QString WallColumnKey(const QString& name, float x, float y);
// Applies the key to every column.
void WallColumnKey_Apply(std::vector<ColumnRec>& columns);

} // namespace qrt95
