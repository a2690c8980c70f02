#pragma once
// Expected sheet rows of the column calculation, checked text by text, with the values
// their length and count formulas evaluate to.
#include "calc/colcalc/colcalc_bars.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/sheets/calc_row_groups.h"

#include <gtest/gtest.h>

namespace colcalctest {

inline QString pad(int blanks, const QString& label) { return QString(blanks, QLatin1Char(' ')) + label; }

// The bar length of a row: its formula with the diameter put in, evaluated.
inline double lengthValue(const calc::ClmBarRow& r)
{
    return qrt95::LeadNum(qrt95::Formula_Eval(qrt95::Formula_dToDia(r.dia, r.length.text())));
}
inline double countValue(const calc::ClmBarRow& r) { return qrt95::LeadNum(qrt95::Formula_Eval(r.count.text())); }

struct ExpectedRow {
    QString title, dia, length, joint, count;
    double lengthValue;
    double countValue;
};

inline void expectRows(const calc::ClmBarRowList& rows, const std::vector<ExpectedRow>& expected)
{
    ASSERT_EQ(rows.size(), qsizetype(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const calc::ClmBarRow& r = rows.at(qsizetype(i));
        const ExpectedRow& e = expected.at(i);
        SCOPED_TRACE(testing::Message() << "row " << i + 1 << " " << r.length.text().toStdString());
        EXPECT_EQ(r.title, e.title);
        EXPECT_EQ(r.dia, e.dia);
        EXPECT_EQ(r.length, e.length);
        EXPECT_EQ(r.joint, e.joint);
        EXPECT_EQ(r.count.text(), e.count);
        EXPECT_NEAR(lengthValue(r), e.lengthValue, 1e-6);
        EXPECT_NEAR(countValue(r), e.countValue, 1e-6);
    }
}

} // namespace colcalctest
