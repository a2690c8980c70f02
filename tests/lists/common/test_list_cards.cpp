/*
 * Checks the card grid's page arithmetic and the building of a mark list on plain values, with no
 * window. The first test goes from mark counts to pages and slots, and back from a slot or
 * coordinate to a mark. The second is a chain: the sorted occurrences are merged into marks, and
 * those marks take the stored values, so a change in the sort order shifts the later indexes.
 */
#include "lists/common/list_cards.h"
#include "lists/common/list_marks.h"

#include <gtest/gtest.h>

using namespace lists;

TEST(ListCards, PagesSlotsAndHitNeverPassTheLastMark)
{
    // Two rows of three, filled row by row. 128 marks need 22 pages, as 21 pages hold only 126.
    const ListCardGrid six{2, 3};
    EXPECT_EQ(ListPage_Count(six, 0), 0);
    EXPECT_EQ(ListPage_Count(six, 6), 1);
    EXPECT_EQ(ListPage_Count(six, 7), 2);
    EXPECT_EQ(ListPage_Count(six, 128), 22);

    // page 2 of 8 marks: marks 7 and 8 filled, four empty slots
    const auto cards = ListPage_Slots(six, 2, 8, 128);
    ASSERT_EQ(cards.size(), 6u);
    EXPECT_EQ(cards[0].mark, 7);
    EXPECT_TRUE(cards[1].filled);
    EXPECT_FALSE(cards[2].filled);
    EXPECT_EQ(ListPage_FilledSlots(six, 2, 8, 128).size(), 2u);

    // A mark of 0 means no card was hit. With 200 marks and a capacity of 128, page 22 starts at
    // mark 127, so column 2 is 128 and column 3 is empty.
    struct Case {
        int page, marks, capacity, r, c, mark;
    } cases[] = {
        {1, 8, 128, 1, 1, 1}, {1, 8, 128, 2, 3, 6}, {2, 8, 128, 1, 2, 8}, {2, 8, 128, 1, 3, 0},
        {2, 8, 128, 2, 1, 0}, {22, 200, 128, 1, 2, 128}, {22, 200, 128, 1, 3, 0}, {1, 8, 128, 3, 1, 0},
        {1, 8, 128, 0, 1, 0}, {0, 8, 128, 1, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListCard_Hit(six, c.page, c.marks, c.capacity, c.r, c.c), c.mark)
            << c.page << " " << c.r << "," << c.c;

    int r = 0, c = 0;
    // Mark 11 is the fifth card of page 2, hence row 2, column 2.
    ListCard_SlotOf(six, 11, r, c);
    EXPECT_EQ(r, 2);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(ListCard_Cell(-1, 10, 3), 0);
    EXPECT_EQ(ListCard_Cell(29.9f, 10, 3), 3);
    // Cells count from 1, and the far edge belongs to none: 29.9 is still cell 3, 30 is outside.
    EXPECT_EQ(ListCard_Cell(30, 10, 3), 0);
}

TEST(ListMarks, SortMergeStoredAndLeftOut)
{
    struct Occ {
        QString name;
        int key;
    };
    std::vector<Occ> occ{{"b", 2}, {"a", 1}, {"c", 2}, {"a", 1}, {"d", 3}};
    ListMarks_ExchangeSort(occ, [](const Occ& o) { return o.key; });
    EXPECT_EQ(occ[0].name, "a");
    EXPECT_EQ(occ[1].name, "a");
    EXPECT_EQ(occ[2].name, "c");   // equal keys stay in the order the exchanges leave them
    EXPECT_EQ(occ[3].name, "b");

    struct Mark {
        QString name;
        int places = 1;
        QString value;
    };
    QStringList leftOut;
    auto name = [](const auto& x) -> const QString& { return x.name; };
    // With room for three, a, c and b become marks, the second a only raises the places to 2, and
    // d is left out.
    auto marks = ListMarks_Merge<Mark>(occ, 3, name, [](const Occ& o) { return Mark{o.name, 1, QString()}; },
                                       [](Mark& m) { ++m.places; }, leftOut);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].places, 2);
    EXPECT_EQ(leftOut, QStringList{"d"});
    EXPECT_FALSE(ListMarks_LeftOutText("基礎", 3, leftOut).isEmpty());
    EXPECT_TRUE(ListMarks_LeftOutText("基礎", 3, {}).isEmpty());

    struct Stored {
        QString name, value;
    };
    // The first record of a name wins, so b takes 1 and not 2. The record zz has no mark and is
    // passed over.
    ListMarks_TakeStored(marks, std::vector<Stored>{{"zz", "9"}, {"b", "1"}, {"b", "2"}}, name, name,
                         [](Mark& m, const Stored& s) { m.value = s.value; });
    EXPECT_EQ(marks[2].value, "1");
    EXPECT_EQ(marks[0].value, "");
}
