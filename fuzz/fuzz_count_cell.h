#pragma once
// The count cells of a calculation's bar rows in the fuzz targets: what the sheet reads from one
// (the formula evaluator the sheet writer uses), and whether that is the count the calculation
// counted.
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace fuzzjob {

// What the sheet reads from a count cell: its formula's value, 0 for one it cannot evaluate.
inline double sheetCount(const QString& cell)
{
    const QString v = qrt95::Formula_Eval(cell);
    return v.isEmpty() || v == qrt95::kFormulaError ? 0 : qrt95::LeadNum(v);
}

// Whether the cell reads on the sheet as the count, to the half-percent the written digits keep.
inline bool readsAsCount(const QString& cell, double counted)
{
    return std::fabs(sheetCount(cell) - counted) <= 0.005 * std::max(1.0, std::fabs(counted));
}

} // namespace fuzzjob
