#include "calc/slabcalc/slab_rows.h"

#include <algorithm>
#include <stdexcept>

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
    const int ahead = count(g) + 1;
    if (ahead <= kSlabRowsMax && !at(ahead, kSlabRowName).isEmpty())
        return nextBelow(g, named);
    return next(g);
}

int SlabRows::nextBelowUnnamed(Group g, Group below, Group named)
{
    int& c = counters_[size_t(g)];
    c = std::max(c, counters_[size_t(below)]);
    return nextUnnamed(g, named);
}

QString& SlabRows::at(int row, int column)
{
    if (row > kSlabRowsMax)
        throw SlabRowsFull{};
    if (row < 1)
        throw std::out_of_range("slab row");
    if (size_t(row) > rows_.size())
        rows_.resize(size_t(row));
    return rows_[size_t(row - 1)].col(column);
}

const QString& SlabRows::at(int row, int column) const
{
    static const qrt95::CalcRow empty;
    if (row > kSlabRowsMax)
        throw SlabRowsFull{};
    if (row < 1)
        throw std::out_of_range("slab row");
    return size_t(row) <= rows_.size() ? rows_[size_t(row - 1)].col(column) : empty.col(column);
}

int SlabRows::rowCount() const { return *std::max_element(counters_.begin(), counters_.end()); }

QVector<qrt95::CalcRow> SlabRows::rows() const
{
    const size_t n = size_t(rowCount()), stored = std::min(n, rows_.size());
    QVector<qrt95::CalcRow> out(rows_.begin(), rows_.begin() + qsizetype(stored));
    out.resize(qsizetype(n));
    return out;
}

QVector<qrt95::CalcRow> SlabRows::takeRows()
{
    const size_t n = size_t(rowCount()), stored = std::min(n, rows_.size());
    QVector<qrt95::CalcRow> out;
    out.reserve(qsizetype(n));
    for (size_t k = 0; k < stored; ++k)
        out.append(std::move(rows_[k]));
    out.resize(qsizetype(n));
    rows_.clear();
    return out;
}

} // namespace calc
