#pragma once
// One damaged list file and what reading it should give, for the list-file readers' tables.
#include "shared/model/jobfiles/list_read.h"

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
    EXPECT_EQ(r.damaged, c.damaged);
    EXPECT_FALSE(r.whole());
}

// The read's damaged and left-out marks as counted, the reading then not whole and saying so.
template <class Read> void expectCountedInReport(const Read& r, int damaged, int leftOut)
{
    EXPECT_EQ(r.damaged.size(), damaged);
    EXPECT_EQ(r.leftOut(), leftOut);
    EXPECT_FALSE(r.whole());
    if constexpr (requires { r.message(); }) {
        EXPECT_FALSE(r.message().isEmpty());
    }
}

// Every view of the reading in step: whole exactly when nothing is told.
template <class Read> void expectCountsInStep(const Read& r)
{
    if constexpr (requires { r.message(); }) {
        EXPECT_EQ(r.whole(), r.message().isEmpty());
    }
    EXPECT_EQ(r.whole(), !r.countDamaged && !r.cut && !r.extra && !r.fewer && r.damaged.isEmpty() && r.leftOut() == 0 &&
                           r.ranOnAt == 0);
}

} // namespace testsupport
