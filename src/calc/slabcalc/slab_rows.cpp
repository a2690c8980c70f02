#include "calc/slabcalc/slab_rows.h"

#include <algorithm>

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

int SlabRows::rowCount() const { return *std::max_element(counters_.begin(), counters_.end()); }

QVector<qrt95::CalcRow> SlabRows::rows() const
{
    return QVector<qrt95::CalcRow>(rows_.begin(), rows_.begin() + rowCount());
}

} // namespace calc
