// The openings list's gathering by mark key and its order, the merge of the saved list, the
// completeness by type and switch, and the same-diameter check.
#include "shared/model/doorlist/door_marks.h"

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

// A straight wall along y from x0 to x1, 200 thick.
WallRec wall(const QString& name, float x0, float x1, float y)
{
    WallRec w;
    w.WallAtu = 200;
    w.WallZokusei = name;
    w.Sin = {x0, y, 0, x1, y};
    w.L1 = {x0, y - 100, 0, x1, y - 100};
    w.L2 = {x0, y + 100, 0, x1, y + 100};
    return w;
}

DoorRec door(const QString& symbol, const QString& number, float x, float y)
{
    DoorRec d;
    d.WallX = x;
    d.WallY = y;
    d.Kigo = symbol;
    d.Bango = number;
    return d;
}

QStringList keys(const std::vector<DoorMark>& marks)
{
    QStringList k;
    for (const DoorMark& m : marks)
        k << QStringLiteral("%1%2|%3|%4").arg(m.Symbol, m.Number, m.WallKey).arg(m.Places);
    return k;
}

} // namespace

TEST(DoorMarks, GatheredByMarkKeyAcrossWallsAndFloors)
{
    // W1 walls at y 0 and 1000, a W2 wall at y 2000; nothing at y 5000
    const std::vector<WallRec> walls{wall("W1", 0, 3000, 0), wall("W1", 0, 3000, 1000), wall("W2", 0, 3000, 2000)};
    DoorFloorPlan f1{1, {door("AW", "1", 500, 0), door("AW", "1", 1500, 0), door("AW", "1", 500, 1000),
                         door("AW", "1", 500, 2000), door("AW", "1", 500, 5000)},
                     walls};
    DoorFloorPlan f2{2, {door("AW", "1", 500, 0)}, walls};
    const DoorGatherResult g = DoorMarks_Gather({f1, f2}, {});
    EXPECT_EQ(keys(g.marks), (QStringList{"AW001||1", "AW001|0187001.|3", "AW001|0187002.|1", "AW001|0287001.|1"}));
    EXPECT_EQ(g.marks[1].SymbolKey, "486587");
    EXPECT_EQ(g.marks[1].NumberKey, "484849");
    EXPECT_TRUE(g.leftOutText().isEmpty());
}

TEST(DoorMarks, SortedBySymbolNumberAndWallWithKeysBeyondDoublePrecision)
{
    const std::vector<WallRec> walls{wall("W2", 0, 3000, 0), wall("W1", 0, 3000, 1000)};
    // gathered W2 wall first; SD 1 in W1 and W2 differ only in the 19th digit of the sort number
    DoorFloorPlan f{1, {door("SD", "1", 500, 0), door("AW", "1", 500, 0), door("W", "10", 600, 0),
                        door("W", "2", 700, 0), door("W", "10", 500, 9000), door("SD", "1", 500, 1000)},
                    walls};
    const DoorGatherResult g = DoorMarks_Gather({f}, {});
    EXPECT_EQ(keys(g.marks), (QStringList{"W010||1", "W002|0187002.|1", "W010|0187002.|1", "AW001|0187002.|1",
                                          "SD001|0187001.|1", "SD001|0187002.|1"}));
}

// Marks whose sort numbers are equal ("M" and "ｱ" share their last two code digits, as do "A"
// and "･") or differ only in length stay in the order the exchange sort over
// DoorMark_SortsBefore gives them, from the order they were gathered in.
TEST(DoorMarks, OrderOfEqualSortNumbersIsTheExchangeSorts)
{
    const QStringList symbols{"M", "ｱ", "A", "･", "W", "SD", "ｱA", "MA", "AW"};
    const QStringList numbers{"1", "10", "2", "100", "02"};
    DoorFloorPlan f{1, {}, {}};
    std::vector<DoorMark> expected;
    QStringList seen;
    for (int i = 0; i < 90; ++i) {
        const QString symbol = symbols[(i * 7) % symbols.size()];
        const QString number = numbers[(i * 3 + i / 9) % numbers.size()];
        f.doors.push_back(door(symbol, number, 0, 0));
        const QString digits = (QStringLiteral("000") + number).right(3);
        if (seen.contains(symbol + digits))
            continue;
        seen << symbol + digits;
        DoorMark m;
        m.Symbol = (QStringLiteral("000") + symbol).right(3);
        m.Number = digits;
        m.SymbolKey = DoorChar_Keys(m.Symbol);
        m.NumberKey = DoorChar_Keys(m.Number);
        expected.push_back(m);
    }
    for (size_t i = 0; i + 1 < expected.size(); ++i)
        for (size_t j = i + 1; j < expected.size(); ++j)
            if (DoorMark_SortsBefore(expected[j], expected[i]))
                std::swap(expected[i], expected[j]);
    QStringList want;
    for (DoorMark& m : expected)
        want << m.Symbol.remove(QLatin1Char('0')) + m.Number;
    const DoorGatherResult g = DoorMarks_Gather({f}, {});
    QStringList got;
    for (const DoorMark& m : g.marks)
        got << m.Symbol + m.Number;
    ASSERT_EQ(got.size(), want.size());
    EXPECT_EQ(got, want);
}

TEST(DoorMarks, SavedValuesFollowTheirMarkKey)
{
    DoorFloorPlan f{1, {door("AW", "1", 500, 0), door("SD", "2", 600, 0)}, {wall("W1", 0, 3000, 0)}};
    DoorMark s;
    s.Symbol = "SD";
    s.Number = "002";
    s.WallKey = "0187001.";
    s.OpeningType = "2";
    s.Places = 9;
    s.maxW = "900";
    s.BYLD3kei = "13";
    DoorMark renamed = s;   // the same mark under a wall name that is gone
    renamed.WallKey = "0187005.";
    renamed.maxW = "1";
    const DoorGatherResult g = DoorMarks_Gather({f}, {renamed, s});
    ASSERT_EQ(g.marks.size(), 2u);
    EXPECT_TRUE(g.marks[0].OpeningType.isEmpty());
    const DoorMark& m = g.marks[1];
    EXPECT_EQ(m.OpeningType, "2");
    EXPECT_EQ(m.maxW, "900");
    EXPECT_EQ(m.BYLD3kei, "13");
    EXPECT_EQ(m.Places, 1);
    EXPECT_EQ(m.SymbolKey, "488368");
}

TEST(DoorMarks, MarksBeyondTheCapacityAreNamed)
{
    DoorFloorPlan f{1, {}, {}};
    for (int n = 1; n <= kMaxDoorListMarks + 2; ++n)
        f.doors.push_back(door(n <= 500 ? "W" : "AW", QString::number(n % 500 + 1), 0, 0));
    const DoorGatherResult g = DoorMarks_Gather({f}, {});
    EXPECT_EQ(g.marks.size(), size_t(kMaxDoorListMarks));
    EXPECT_EQ(g.leftOut, (QStringList{"AW014 ()", "AW015 ()"}));
    EXPECT_TRUE(g.leftOutText().contains("AW014 ()、AW015 ()"));
}

TEST(DoorMarks, PastTheCapacityTheSavedMarksAreKeptBeforeNewOnes)
{
    // W001 .. W513: the saved W513 sorts last, the new W512 makes way for it
    DoorFloorPlan f{1, {}, {}};
    for (int n = 1; n <= kMaxDoorListMarks + 1; ++n)
        f.doors.push_back(door("W", QString::number(n), 0, 0));
    DoorMark s;
    s.Symbol = "W";
    s.Number = "513";
    s.OpeningType = "1";
    s.maxW = "900";
    const DoorGatherResult g = DoorMarks_Gather({f}, {s});
    ASSERT_EQ(g.marks.size(), size_t(kMaxDoorListMarks));
    EXPECT_EQ(g.leftOut, QStringList{"W512 ()"});
    EXPECT_EQ(g.marks[510].Number, "511");
    const DoorMark& last = g.marks.back();
    EXPECT_EQ(last.Number, "513");
    EXPECT_EQ(last.OpeningType, "1");
    EXPECT_EQ(last.maxW, "900");
}

TEST(DoorMarks, CompletenessByTypeAndSwitch)
{
    DoorMark t1;
    t1.OpeningType = "1";
    t1.maxW = "2000";
    t1.maxH = "0";
    DoorMark t1bars = t1;
    for (int p : DoorType_Positions("1"))
        t1bars.*kDoorBars[size_t(p - 1)].count = t1bars.*kDoorBars[size_t(p - 1)].dia = "0";
    DoorMark t2 = t1;
    t2.OpeningType = "2";
    DoorMark t2notch = t2;
    t2notch.wR = t2notch.hR = "300";
    DoorMark t3 = t2notch;
    t3.OpeningType = "3";
    t3.wL = "300";
    DoorMark t3notch = t3;
    t3notch.hL = "300";
    DoorMark none = t1;
    none.OpeningType.clear();
    struct Case {
        const DoorMark* m;
        const char* sw;
        bool complete;
    } cases[] = {
        {&t1, "0", true},      {&t1, "1", false},     {&t1bars, "1", true}, {&t2, "0", false},
        {&t2notch, "0", true}, {&t3, "0", false},     {&t3notch, "0", true}, {&none, "0", false},
        {&none, "1", false},   {&none, "", true},     {&t3notch, "1", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DoorMark_IsComplete(*c.m, c.sw), c.complete) << c.m->OpeningType.toStdString() << " sw " << c.sw;
    EXPECT_EQ(DoorList_FirstIncomplete({t1bars, t1, t2}, "1"), 2);
    EXPECT_EQ(DoorList_FirstIncomplete({t1bars}, "1"), 0);
}

TEST(DoorMarks, BarsOfOneKindShareADiameter)
{
    struct Case {
        const char* type;
        std::vector<std::pair<int, const char*>> dias;   // position, diameter
        bool mismatch;
    } cases[] = {
        {"1", {{13, ""}, {14, "13"}, {15, "10"}, {16, "13"}}, false},
        {"1", {{13, "13"}, {14, "13"}, {15, "10"}, {16, "13"}}, true},
        {"1", {{1, "13"}, {3, "13.0"}}, false},   // the verticals by their numbers
        {"1", {{2, "13"}, {4, "10"}}, true},
        {"1", {{13, "13"}, {14, "0"}, {15, "10"}}, false},
        {"2", {{13, "13"}, {19, "10"}}, true},
        {"2", {{13, "13"}, {14, "0"}, {19, "13"}}, false},
        {"2", {{2, "13"}, {11, "10"}}, true},
        {"2", {{1, "13"}, {7, "10"}}, true},
        {"2", {{7, "13"}, {8, "10"}}, true},
        {"2", {{9, "13"}, {8, "10"}}, false},
        {"3", {{5, "13"}, {7, "13"}, {9, "10"}, {10, "10"}, {6, "16"}, {8, "16"}}, false},
        {"3", {{8, "16"}, {6, "13"}}, true},
        {"3", {{20, "13"}, {19, "10"}}, true},
        {"", {{1, "13"}, {3, "10"}}, false},
    };
    for (const Case& c : cases) {
        DoorMark m;
        m.OpeningType = c.type;
        for (auto [p, d] : c.dias)
            m.*kDoorBars[size_t(p - 1)].dia = d;
        EXPECT_EQ(DoorBarKei_Mismatch(m), c.mismatch) << "type " << c.type << " first position " << c.dias[0].first;
    }
}

TEST(DoorMarks, ClosingEmptiesThePositionsTheTypeDoesNotUse)
{
    DoorMark m;
    m.OpeningType = "3";
    m.wL = "300";
    for (const DoorBar& b : kDoorBars)
        m.*b.count = m.*b.dia = "1";
    DoorMark_EmptyUnused(m);
    QList<int> emptied;
    for (int p = 1; p <= kDoorBarPositions; ++p)
        if ((m.*kDoorBars[size_t(p - 1)].count).isEmpty() && (m.*kDoorBars[size_t(p - 1)].dia).isEmpty())
            emptied << p;
    EXPECT_EQ(emptied, (QList<int>{1, 3, 4, 11, 13, 16}));
    EXPECT_EQ(m.wL, "300");
    DoorMark untyped;
    untyped.LVhon = "2";
    DoorMark_EmptyUnused(untyped);
    EXPECT_EQ(untyped.LVhon, "2");
}
