#pragma once
// One damaged list file and what reading it should give, for the list-file readers' tables.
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

} // namespace testsupport
