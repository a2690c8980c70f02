/*
 * Hands out sheet rows counted from 1 for each group, throwing WallRowsFull rather than passing
 * kWallRows.
 */
#include "calc/wallcalc/wall_rows.h"

#include <algorithm>

using namespace qrt95;

namespace calc {

namespace {

size_t slot(int row)
{
    if (row < 1 || row > kWallRows)
        throw WallRowsFull{};
    return size_t(row - 1);
}

} // namespace

int16_t WallRows::next(Group g)
{
    int16_t& c = counters_[size_t(g)];
    // Testing before the increment leaves the counter unchanged when this throws.
    if (c >= kWallRows)
        throw WallRowsFull{};
    return ++c;
}

QString& WallRows::at(int row, WallRowCol col) { return rows_[slot(row)].col(col); }
const QString& WallRows::at(int row, WallRowCol col) const { return rows_[slot(row)].col(col); }

// Groups share the same rows, so counters of 3 and 5 give 5 rows.
int16_t WallRows::rowCount() const { return *std::max_element(counters_.begin(), counters_.end()); }

QVector<CalcRow> WallRows::rows() const { return QVector<CalcRow>(rows_.begin(), rows_.begin() + rowCount()); }

} // namespace calc
