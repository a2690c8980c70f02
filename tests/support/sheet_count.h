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

// Stored spacings and the numbers the calculations count them as: texts the sheet would read
// as formulas or not at all, of no number, in a form no entry writes, and plain ones.
struct SpacingCase {
    const char* stored;
    const char* counted;
};
inline constexpr SpacingCase kSpacings[] = {
    {"3*5000", "3"}, {"4+99999", "4"}, {"10-99999+8-13", "10"}, {"\uFF12\uFF10\uFF10", "200"}, {"0200", "200"},
    {"1e3", "0"},    {"&H10", "0"},    {"", "0"},                {"x", "0"},                     {"12345678", "0"},
    {"1D999", "0"},  {"12345678901234567890", "0"}, {"150", "150"},
};

// Whether a count cell holds none of the raw forms above ("*5000", "99999", a full-width digit).
inline bool holdsNoRawSpacing(const QString& cell)
{
    return !cell.contains(QStringLiteral("5000")) && !cell.contains(QStringLiteral("99999")) &&
           !cell.contains(QChar(0xFF12)) && !cell.contains(QStringLiteral("&H")) && !cell.contains(QStringLiteral("1e3"));
}

} // namespace sheetcount
