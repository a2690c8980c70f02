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

// A spacing as the calculation counts it: the field's number (CalcField_Entered), 0 where it holds
// none or more whole digits than an entry writes.
inline double spacingCounted(const QString& field)
{
    const double v = qrt95::CalcField_Entered(field).orZero();
    return std::fabs(v) < std::pow(10.0, qrt95::kEntryWholeDigits) ? v : 0;
}

// Stops the run: a row's count cell reads on the sheet otherwise than the calculation counted.
[[noreturn]] inline void countFails(const char* row, const QString& field, const QString& cell, const QString& counted)
{
    std::fprintf(stderr, "%s: field \"%s\" written \"%s\", counted \"%s\"\n", row, field.toUtf8().constData(),
                 cell.toUtf8().constData(), counted.toUtf8().constData());
    std::abort();
}

} // namespace fuzzjob
