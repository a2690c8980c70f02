#pragma once
// The table tests' check of count cells against the rows of the numbers a calculation counts.
#include "support/sheet_count.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace sheetcount {

// Each written cell holds no raw spacing and reads on the sheet as the cell the rows of the
// counted numbers hold (the same rows, the same count of them).
inline void expectReadsAsCounted(const QStringList& written, const QStringList& counted)
{
    ASSERT_EQ(written.size(), counted.size());
    for (qsizetype k = 0; k < written.size(); ++k) {
        EXPECT_TRUE(holdsNoRawSpacing(written[k])) << written[k].toStdString();
        EXPECT_TRUE(readsAsFormula(written[k], counted[k])) << written[k].toStdString() << " against " << counted[k].toStdString();
    }
}

} // namespace sheetcount
