#pragma once
// One damaged list file and what reading it should give, for the list-file readers' tables.
#include "shared/model/jobfiles/read_report.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstddef>

namespace testsupport {

struct ListReadCase {
    const char* label;
    QStringList lines;
    size_t marks;
    bool cut, countDamaged, extra;
    QList<int> damaged;
};

// The read's marks, flags and damaged lines as the case has them; a damaged read is not whole.
template <class Read> void expectListRead(const Read& r, const ListReadCase& c)
{
    EXPECT_EQ(r.marks.size(), c.marks);
    EXPECT_EQ(r.cut, c.cut);
    EXPECT_EQ(r.countDamaged, c.countDamaged);
    EXPECT_EQ(r.extra, c.extra);
    EXPECT_EQ(r.damagedLineNumbers, c.damaged);
    EXPECT_FALSE(r.whole());
}

// The read's damaged and left-out marks counted in its job-file report, which is then not whole.
template <class Read> void expectCountedInReport(const Read& r, int damaged, int leftOut)
{
    const qrt95::ReadReport& report = r;
    EXPECT_EQ(report.damagedLines, damaged);
    EXPECT_EQ(report.leftOut, leftOut);
    EXPECT_FALSE(report.whole());
}

// The read's own damaged and left-out marks and the counts of its job-file report, in step.
template <class Read> void expectCountsInStep(const Read& r)
{
    const qrt95::ReadReport& report = r;
    if constexpr (requires { r.damagedLineNumbers; }) {
        EXPECT_EQ(report.damagedLines, r.damagedLineNumbers.size());
    } else {
        EXPECT_EQ(report.damagedLines, r.damagedMarks.size());
    }
    if constexpr (requires { r.leftOutNames; }) {
        EXPECT_EQ(report.leftOut, r.leftOutNames.size());
    }
}

} // namespace testsupport
