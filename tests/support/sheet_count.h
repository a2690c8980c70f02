#pragma once
// The count cells of a calculation's bar rows as a sheet reads them (the formula evaluator the
// sheet writer uses), and whether that is the count the calculation counted: the calculation
// tests and the count fuzz targets share them.
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"

#include <QString>

#include <algorithm>
#include <cmath>

namespace sheetcount {

// What the sheet reads from a count cell: its formula's value, 0 for one it cannot evaluate.
inline double sheetCount(const QString& cell)
{
    const QString v = qrt95::Formula_Eval(cell);
    return v.isEmpty() || v == qrt95::kFormulaError ? 0 : qrt95::LeadNum(v);
}

// Whether a count the sheet reads is the count, to the half-percent or the last of the four
// characters a counted number's cell keeps (its whole digits and sign, then decimals: 1.008 as
// "1.00", 10.99 as "10.9").
inline bool sameCount(double read, double counted)
{
    const double whole = std::fabs(counted) < 1 ? 1 : std::floor(std::log10(std::fabs(counted))) + 1;
    const double cut = std::pow(10.0, whole + (counted < 0 ? 1 : 0) - 3);
    return std::fabs(read - counted) <= std::max(cut, 0.005 * std::max(1.0, std::fabs(counted)));
}

// Whether the cell reads on the sheet as the count.
inline bool readsAsCount(const QString& cell, double counted) { return sameCount(sheetCount(cell), counted); }

// Whether a count formula reads on the sheet as the formula the calculation counted (its own
// numbers in place of the stored texts).
inline bool readsAsFormula(const QString& cell, const QString& counted)
{
    return readsAsCount(cell, sheetCount(counted));
}

} // namespace sheetcount
