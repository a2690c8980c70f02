#pragma once
// A test's own text of a length formula part (a span "6.00", an end term "0.60/2", "40d") as the
// builders take it: the figures and terms a calculation would have formatted itself.
#include "shared/model/formula/number_reading.h"

#include <QString>

#include <ostream>

namespace testsupport {

inline qrt95::SheetFormula FormulaOf(const QString& text) { return qrt95::SheetFormula::Figure(text); }
inline qrt95::SheetFormula FormulaOf(const char* text) { return FormulaOf(QString::fromUtf8(text)); }

} // namespace testsupport

namespace qrt95 {
// gtest's printing of a formula in a failed expectation
inline void PrintTo(const SheetFormula& f, std::ostream* os) { *os << '"' << f.text().toStdString() << '"'; }
} // namespace qrt95
