// Bar counts split into through and partial runs, sums by name, and wall-list keys.
#include "shared/model/rebar/bar_count_runs.h"
#include "shared/model/rebar/wall_list_keys.h"

#include <gtest/gtest.h>

using namespace qrt95;

// What all three counts share goes to through; the rest is split by neighbours. For 5, 3, 2
// through is 2, leaving 3, 1, 0: one bar runs from start to centre and two stay at the start.
// After the smallest count is taken off, at least one position is empty, so startToCentre and
// centreToEnd cannot both be above zero.
TEST(BarCountRuns, SplitsStartCentreAndEndCounts)
{
    const struct {
        int16_t a, b, c;
        BarRuns want;   // through, start, start-centre, centre, centre-end, end
    } cases[] = {
        {0, 0, 0, {0, 0, 0, 0, 0, 0}},
        {3, 3, 3, {3, 0, 0, 0, 0, 0}},
        {4, 2, 4, {2, 2, 0, 0, 0, 2}},
        {4, 4, 2, {2, 0, 2, 0, 0, 0}},
        {5, 3, 2, {2, 2, 1, 0, 0, 0}},
        {2, 4, 2, {2, 0, 0, 2, 0, 0}},
        {3, 5, 4, {3, 0, 0, 1, 1, 0}},
        {2, 3, 5, {2, 0, 0, 0, 1, 2}},
        {2, 2, 4, {2, 0, 0, 0, 0, 2}},
        {4, 2, 2, {2, 2, 0, 0, 0, 0}},
        {0, 2, 0, {0, 0, 0, 2, 0, 0}},   // no through bars: the caller's value stays
        {0, 2, 3, {0, 0, 0, 0, 2, 1}},
        {5, 0, 3, {0, 5, 0, 0, 0, 3}},
    };
    for (const auto& c : cases) {
        // New runs for each case: where the counts share no bar, through keeps what it held, and
        // the zeros in the table then come from a new BarRuns.
        BarRuns top, bottom;
        // The bottom counts go in as c, b, a, so its start is the top's end. That is why the
        // checks below compare startOnly with the wanted endOnly.
        BarCounts_RunSplit(c.a, c.b, c.c, c.c, c.b, c.a, top, bottom);
        const auto& w = c.want;
        EXPECT_EQ(top.through, w.through) << c.a << c.b << c.c;
        EXPECT_EQ(top.startOnly, w.startOnly) << c.a << c.b << c.c;
        EXPECT_EQ(top.startToCentre, w.startToCentre) << c.a << c.b << c.c;
        EXPECT_EQ(top.centreOnly, w.centreOnly) << c.a << c.b << c.c;
        EXPECT_EQ(top.centreToEnd, w.centreToEnd) << c.a << c.b << c.c;
        EXPECT_EQ(top.endOnly, w.endOnly) << c.a << c.b << c.c;
        // the bottom layer is the same counts the other way round
        EXPECT_EQ(bottom.through, w.through);
        EXPECT_EQ(bottom.startOnly, w.endOnly);
        EXPECT_EQ(bottom.startToCentre, w.centreToEnd);
        EXPECT_EQ(bottom.centreOnly, w.centreOnly);
        EXPECT_EQ(bottom.endOnly, w.startOnly);
    }
    // With all six counts zero the call leaves endOnly alone as well as through, so a caller's
    // earlier result survives.
    BarRuns kept;
    kept.through = 7;
    kept.endOnly = 9;
    BarRuns unused;
    BarCounts_RunSplit(0, 0, 0, 0, 0, 0, kept, unused);
    EXPECT_EQ(kept.through, 7);
    EXPECT_EQ(kept.endOnly, 9);
}

TEST(BarCountRuns, SumsByNameInOrderOfFirstAppearance)
{
    // Names and values sit in column 2; column 1 stays unfilled for the second call.
    vb::Array2<QString> names(5, 2), values(5, 2);
    const char* n[] = {"A", "B", "A", "", "C"};
    const char* v[] = {"4", "2", "6", "1.5", "x"};
    for (int i = 1; i <= 5; ++i) {
        names(i, 2) = n[i - 1];
        values(i, 2) = v[i - 1];
    }
    // Old contents in all three outputs show that the call replaces them and does not add to them.
    int16_t count = 9;
    QStringList list = {"old"};
    std::vector<SheetCount> sums{SheetCount::Counted(7)};
    const auto sumTexts = [&] {
        QStringList t;
        for (const SheetCount& s : sums)
            t << s.text();
        return t;
    };
    Values_SumByName(2, 5, names, values, count, list, sums);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(list, (QStringList{"A", "B", "", "C"}));
    // A adds up to 4 + 6 = 10, the empty name is a group of its own with 1.5, and the text x
    // counts as 0.
    EXPECT_EQ(sumTexts(), (QStringList{"10", "2", "1.5", "0"}));

    // Five empty names in column 1 fold into one group whose empty values sum to 0; the four
    // groups of the first call are gone.
    Values_SumByName(1, 5, names, values, count, list, sums);   // a row of empty names
    EXPECT_EQ(count, 1);
    EXPECT_EQ(sumTexts(), (QStringList{"0"}));
}

// A150 on floor 3 gives 03, then 65 for the letter's character code, then the number: four digits
// (0150) in key one, three (150) in key two. An empty name takes the wall thickness instead, with
// 0000 in front whatever the floor, and key two keeps its last three digits, so 1200 ends in 200.
// The digits after H follow the point, 900 as 0900. W has three digits in both keys, and a name
// that starts with no letter gives a bare point.
TEST(WallListKeys, KeysByTheFormOfTheName)
{
    const struct {
        int16_t floor;
        int16_t thick;
        const char* name;
        const char* key1;
        const char* key2;
    } cases[] = {
        {3, 150, "", "00000150.", "0000150."},
        {2, 180, "", "00000180.", "0000180."},
        {5, 180, "", "00000180.", "0000180."},
        {3, 150, "150H900", "00000150.0900", "0000150.0900"},
        {3, 150, "A150", "03650150.", "0365150."},
        {2, 150, "A150", "02650150.", "0265150."},
        {3, 150, "A150H1500", "03650150.1500", "0365150.1500"},
        {3, 150, "150", ".", "."},
        {3, 150, "-5", ".", "."},
        {1, 150, "W5", "0187005.", "0187005."},
        {12, 150, "B12", "12660012.", "1266012."},
        {3, 150, "Ａ150", "03321600150.", "0332160150."},
        {3, 1200, "", "00001200.", "0000200."},
    };
    for (const auto& c : cases) {
        QString k1 = "old", k2 = "old";
        WallName_SortKeys(c.floor, c.thick, QString::fromUtf8(c.name), k1, k2);
        EXPECT_EQ(k1, c.key1) << c.name;
        EXPECT_EQ(k2, c.key2) << c.name;
    }
}

TEST(WallListKeys, FloorNamesBecomeKeyTwo)
{
    vb::Array1<int16_t> thick(3);
    vb::Array1<QString> names(3);
    thick(1) = 150;
    thick(2) = 180;
    thick(3) = 200;
    names(1) = "";
    names(2) = "A180";
    names(3) = "untouched";
    // The count of 2 leaves the third name as it was. The keys overwrite the names in place, so a
    // second call would read keys, not names.
    WallNames_ToKeys(4, 2, thick, names);
    EXPECT_EQ(names(1), "0000150.");
    EXPECT_EQ(names(2), "0465180.");
    EXPECT_EQ(names(3), "untouched");
    WallNames_ToKeys(4, 9, thick, names);   // a count beyond the arrays stops at their end
    // The name's first letter u gives 117, and with no digits after it the number is 000; the
    // thickness of 200 is not used, since the name is not empty.
    EXPECT_EQ(names(3), "04117000.");
}

TEST(WallListKeys, LayoutLabelsCountsAndCountValues)
{
    const struct {
        const char* layout;
        const char* label;
        const char* count;
    } cases[] = {{"1", "縦筋(S)", "8.40@200+1"}, {"2", "縦筋(W)", "(8.40@200+1)*2"}, {"3", "", ""}, {"", "", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(WallLayout_Label(QStringLiteral("縦筋"), QString::fromLatin1(c.layout)), QString::fromUtf8(c.label))
            << c.layout;
        const SheetCount run = SheetCount(SheetFormula("8.40")) + QLatin1Char('@') + CalcField_SpacingAsEntered(QStringLiteral("200")) + "+1";
        // Layout 2 puts the whole count in brackets before doubling it, so the +1 is doubled too.
        // An unknown or empty layout gives an empty count as well as an empty label.
        EXPECT_EQ(WallLayout_Count(run, QString::fromLatin1(c.layout)).text(), QString::fromUtf8(c.count))
            << c.layout;
    }
    const SheetCount spacing = CalcField_SpacingAsEntered(QStringLiteral("200"));
    // 8.40 m at 200 mm is 42 spacings, plus 1 makes 43. A computed count has a leading blank,
    // which the plain 0 below has not.
    EXPECT_EQ(WallBarCount_Value(SheetCount(SheetFormula("8.40")) + QLatin1Char('@') + spacing + "+1").text(), " 43");
    // 0.10 m is half a spacing and counts as a whole one: 1 + 1 = 2.
    EXPECT_EQ(WallBarCount_Value(SheetCount(SheetFormula("0.10")) + QLatin1Char('@') + spacing + "+1").text(), " 2");
    EXPECT_EQ(WallBarCount_Value(SheetCount::Counted(0)).text(), "0");
}
