#pragma once
// The count cells of a calculation's bar rows in the fuzz targets: what the sheet reads from one
// (the formula evaluator the sheet writer uses), and whether that is the count the calculation
// counted.
#include "support/sheet_count.h"

#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace fuzzjob {

using sheetcount::readsAsCount;
using sheetcount::readsAsFormula;
using sheetcount::sameCount;
using sheetcount::sheetCount;

// The fuzz input as stored field texts: its lines as UTF-8, `n` of them, the missing ones empty.
inline std::vector<QString> fieldsOf(const uint8_t* data, size_t size, size_t n)
{
    const QStringList lines = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
    std::vector<QString> out(n);
    for (size_t k = 0; k < n && k < size_t(lines.size()); ++k)
        out[k] = lines[qsizetype(k)];
    return out;
}

// A spacing as the calculation counts it: the field's number (CalcField_Entered) to the 15
// significant digits a sheet's formula reads, 0 where it holds none or more whole digits than an
// entry writes.
inline double spacingCounted(const QString& field)
{
    const double v = qrt95::CalcField_Entered(field).orZero();
    return std::fabs(v) < std::pow(10.0, qrt95::kEntryWholeDigits) ? qrt95::CalcField_Entered(qrt95::PlainText(v)).orZero() : 0;
}

// A count the calculation counted as a plain text that counts the same: its fifteen digits, or
// the seventeen that give it back where fifteen round it across a half (".5000000000000001").
inline QString countText(double n)
{
    const QString plain = qrt95::PlainText(n);
    if (std::nearbyint(qrt95::CalcField_Count(plain)) == std::nearbyint(n))
        return plain;
    QString exact = QString::number(n, 'f', 17);
    while (exact.endsWith(QLatin1Char('0')))
        exact.chop(1);
    return exact;
}

// The count cells of rows 1 .. n of a calculation's row table (its at(row, column)) whose name
// ends with the label, in order.
template <class Rows, class Column>
std::vector<QString> countCells(const Rows& rows, int n, Column name, Column count, const QString& label)
{
    std::vector<QString> out;
    for (int k = 1; k <= n; ++k)
        if (rows.at(k, name).trimmed().endsWith(label))
            out.push_back(rows.at(k, count));
    return out;
}

// Stops the run: a row's count cell reads on the sheet otherwise than the calculation counted.
[[noreturn]] inline void countFails(const char* row, const QString& field, const QString& cell, const QString& counted)
{
    std::fprintf(stderr, "%s: field \"%s\" written \"%s\", counted \"%s\"\n", row, field.toUtf8().constData(),
                 cell.toUtf8().constData(), counted.toUtf8().constData());
    std::abort();
}

} // namespace fuzzjob
