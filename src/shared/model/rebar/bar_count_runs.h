#pragma once
// Bar counts at the start, centre and end of a beam split into runs, and sums of
// values by name.
#include "platform/core/vbarray.h"
#include "shared/model/formula/number_reading.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace qrt95 {

// Runs of one layer (top or bottom bars).
struct BarRuns {
    int16_t through = 0;
    int16_t startOnly = 0;
    int16_t startToCentre = 0;
    int16_t centreOnly = 0;
    int16_t centreToEnd = 0;
    int16_t endOnly = 0;
};

// Splits the counts of both layers. Runs that no rule sets keep the caller's values.
void BarCounts_RunSplit(int16_t topStart, int16_t topCentre, int16_t topEnd, int16_t botStart, int16_t botCentre,
                        int16_t botEnd, BarRuns& top, BarRuns& bottom);

// The distinct names of row `row` of the name table (items 1 .. itemCount) in order of
// first appearance, each with the sum of the counts beside it (CalcField_Count: a field that is no
// count adds 0 bars) as a short number text, as a count cell takes it.
void Values_SumByName(int row, int itemCount, const vb::Array2<QString>& names, const vb::Array2<QString>& values,
                      int16_t& nameCount, QStringList& nameList, std::vector<SheetCount>& sumList);

} // namespace qrt95
