/*
 * Hands out row numbers from one counter a group and stores rows only as far as one is written to.
 * Writers take a number from a next call and fill its cells through at; the row count is the
 * largest counter, so rows() and takeRows() pad or cut the stored rows to it.
 */
#include "calc/slabcalc/slab_rows.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace calc {

int SlabRows::next(Group g)
{
    int& c = counters_[size_t(g)];
    if (c >= kSlabRowsMax)
        throw SlabRowsFull{};
    return ++c;
}

int SlabRows::nextBelow(Group g, Group below)
{
    int& c = counters_[size_t(g)];
    c = std::max(c, counters_[size_t(below)]);
    return next(g);
}

int SlabRows::nextUnnamed(Group g, Group named)
{
    // Read through the const at, which answers past the stored rows without growing the table.
    const int ahead = count(g) + 1;
    if (ahead <= kSlabRowsMax && !std::as_const(*this).at(ahead, kSlabRowName).isEmpty())
        return nextBelow(g, named);
    return next(g);
}

int SlabRows::nextBelowUnnamed(Group g, Group below, Group named)
{
    int& c = counters_[size_t(g)];
    c = std::max(c, counters_[size_t(below)]);
    return nextUnnamed(g, named);
}

qrt95::CalcRow& SlabRows::grownTo(int row)
{
    if (row > kSlabRowsMax)
        throw SlabRowsFull{};
    if (row < 1)
        throw std::out_of_range("slab row");
    // Growing within the reserved capacity need not move the earlier rows, whose cells a writer
    // may still hold by reference.
    if (rows_.capacity() < kSlabRowsMax)
        rows_.reserve(kSlabRowsMax);
    rows_.resize(row);
    return rows_[row - 1];
}

const QString& SlabRows::at(int row, int column) const
{
    static const qrt95::CalcRow empty;
    if (row > kSlabRowsMax)
        throw SlabRowsFull{};
    if (row < 1)
        throw std::out_of_range("slab row");
    return row <= rows_.size() ? rows_[row - 1].col(column) : empty.col(column);
}

int SlabRows::rowCount() const { return *std::max_element(counters_.begin(), counters_.end()); }

QVector<qrt95::CalcRow> SlabRows::rows() const
{
    QVector<qrt95::CalcRow> out = rows_;
    out.resize(rowCount());
    return out;
}

QVector<qrt95::CalcRow> SlabRows::takeRows()
{
    rows_.resize(rowCount());
    return std::move(rows_);
}
} // namespace calc
