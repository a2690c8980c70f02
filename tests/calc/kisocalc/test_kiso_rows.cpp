// The row table every foundation element fills.
#include "calc/kisocalc/kiso_rows.h"

#include "shared/model/formula/sheet_text.h"

#include <gtest/gtest.h>

#include <utility>

using namespace calc;

// Clearing has to reset two things, the counters and the texts, including texts in rows that no
// counter reached. The table is then used again, because a leftover could otherwise show up only
// in a later element.
TEST(KisoRowsTable, AClearedTableKeepsNothingOfTheElementBefore)
{
    KisoRows rows;
    rows.at(rows.nextConcrete(), kKisoName) = QStringLiteral("A");
    for (int k = 0; k < 3; ++k)
        rows.at(rows.nextBar(), kKisoBarName) = QStringLiteral("B");
    rows.at(6, kKisoSubArea) = QStringLiteral("past every counter");
    // One concrete row and three bar rows are counted, so the longest column group gives 3. The
    // text written straight into row 6 does not lengthen the result.
    ASSERT_EQ(rows.forGrouping().size(), 3);
    rows.clear();
    EXPECT_EQ(rows.count(), 0);
    EXPECT_TRUE(rows.forGrouping().isEmpty());

    // rows counted but not written are empty rows of the element
    rows.nextFormwork();
    // Two formwork rows are counted but only a concrete cell in row 1 is written, so the second
    // row must come out present and blank.
    rows.nextFormwork();
    rows.at(1, kKisoConcrete) = QStringLiteral("1.00*1.00*0.50");
    const QVector<qrt95::CalcRow> g = rows.forGrouping();
    ASSERT_EQ(g.size(), 2);
    // The table counts rows from 1 and the vector from 0, so the text written to row 1 is looked
    // for at r == 0.
    for (int r = 0; r < 2; ++r)
        for (int col = 1; col <= qrt95::kCalcColumns; ++col)
            EXPECT_EQ(g[r].col(col).isEmpty(), !(r == 0 && col == kKisoConcrete)) << r << " " << col;
    EXPECT_TRUE(std::as_const(rows).at(6, kKisoSubArea).isEmpty());
    EXPECT_TRUE(std::as_const(rows).at(kKisoRows, kKisoName).isEmpty());
}

TEST(KisoRowsTable, RowsPastTheTableAreRefused)
{
    KisoRows rows;
    // Rows run from 1 to kKisoRows; these are the nearest numbers outside on both sides, tried
    // through the writing and the reading overload.
    for (int r : {0, kKisoRows + 1}) {
        EXPECT_THROW(rows.at(r, kKisoName), KisoRowsFull) << r;
        EXPECT_THROW(std::as_const(rows).at(r, kKisoName), KisoRowsFull) << r;
    }
    for (int k = 0; k < kKisoRows; ++k)
        rows.at(rows.nextBar(), kKisoBarName) = QString::number(k);
    EXPECT_THROW(rows.nextBar(), KisoRowsFull);
    // The refused call must leave the count at the limit and the last row's text as it was.
    EXPECT_EQ(rows.forGrouping().size(), kKisoRows);
    EXPECT_EQ(rows.forGrouping().back().col(kKisoBarName), QString::number(kKisoRows - 1));
}

// Moving the rows out gives what a copy gives (counted rows past the written ones included) and
// leaves a cleared table that fills again from row 1.
TEST(KisoRowsTable, RowsMovedOutEqualTheCopyAndLeaveTheTableCleared)
{
    KisoRows rows;
    rows.at(rows.nextConcrete(), kKisoConcrete) = QStringLiteral("(2.40*2.40)*0.50");
    rows.at(rows.nextSubBase(), kKisoSubArea) = QStringLiteral("2.60*2.60");
    for (int k = 0; k < 3; ++k)
        rows.at(rows.nextBar(), kKisoLength) = QString::number(k);
    rows.nextFormwork();
    rows.nextFormwork();
    rows.nextFormwork();
    // The counters now stand at concrete 1, sub-base 1, bars 3 and formwork 4, so 4 rows are
    // handed over and the fourth has no text.
    rows.nextFormwork();   // counted beyond every written row
    rows.at(kKisoRows, kKisoName) = QStringLiteral("past every counter");
    const QVector<qrt95::CalcRow> copy = rows.forGrouping();
    const QVector<qrt95::CalcRow> moved = rows.takeForGrouping();
    ASSERT_EQ(moved.size(), 4);
    ASSERT_EQ(moved.size(), copy.size());
    for (qsizetype r = 0; r < copy.size(); ++r) {
        EXPECT_EQ(moved[r].cols, copy[r].cols) << r;
        EXPECT_EQ(moved[r].kiso, copy[r].kiso) << r;
    }
    EXPECT_EQ(rows.count(), 0);
    EXPECT_TRUE(rows.takeForGrouping().isEmpty());
    // The text in the last row was not among the rows moved out, so taking them must clear it
    // separately.
    EXPECT_TRUE(std::as_const(rows).at(kKisoRows, kKisoName).isEmpty());
    rows.at(rows.nextBar(), kKisoLength) = QStringLiteral("again");
    const QVector<qrt95::CalcRow> again = rows.takeForGrouping();
    ASSERT_EQ(again.size(), 1);
    EXPECT_EQ(again[0].col(kKisoLength), QStringLiteral("again"));
    // Row 1 held a concrete formula before the move; a reused row must not bring it back.
    EXPECT_TRUE(again[0].col(kKisoConcrete).isEmpty());
}

// Names asked again, in turns and with texts alike but for width, come out as built the first time.
TEST(KisoRowsNames, RepeatedNamesEqualThoseBuiltAnew)
{
    const QString wide = QString(40, QChar(0x58F0));   // wider than the name columns
    const QString names[] = {QString(), QStringLiteral("独基礎(F1)"), QStringLiteral("独基礎(F1) "),
                             QStringLiteral("布基礎(S1)"), wide};
    const QString labels[] = {QString(), QStringLiteral("ﾍﾞｰｽ"), QStringLiteral("ﾍﾞｰｽ "), QStringLiteral("ﾊｶﾏ"),
                              QStringLiteral("立上り壁"), wide};
    // Later rounds ask for the same texts after many others have come between, and each answer is
    // compared with the joining or padding function called directly.
    for (int round = 0; round < 3; ++round)
        for (const QString& n : names)
            for (const QString& l : labels) {
                EXPECT_EQ(KisoRow_FirstName(n, l), qrt95::Str_JoinAtWidth(n, l)) << n.toStdString() << l.toStdString();
                EXPECT_EQ(KisoRow_Label(l), qrt95::Str_PadLeftBytes(l)) << l.toStdString();
            }
    // Altering a returned label must not alter what the next request for the same text gets.
    QString changed = KisoRow_Label(QStringLiteral("ﾊｶﾏ"));
    changed += QLatin1Char('x');
    EXPECT_EQ(KisoRow_Label(QStringLiteral("ﾊｶﾏ")), qrt95::Str_PadLeftBytes(QStringLiteral("ﾊｶﾏ")));
}
