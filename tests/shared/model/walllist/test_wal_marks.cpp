#include "shared/model/walllist/wal_marks.h"

#include <gtest/gtest.h>

using namespace qrt95;

namespace {

WallFloorPlan floorOf(int floor, std::vector<WallOnPlan> walls) { return {floor, std::move(walls)}; }

WallListRecord rec(const QString& key, const QString& haikin = "", const QString& vKei = "")
{
    WallListRecord r;
    r.Key = key, r.Haikin = haikin, r.VKei = vKei;
    return r;
}

QStringList keysOf(const std::vector<WallListRecord>& marks)
{
    QStringList k;
    for (const WallListRecord& m : marks)
        k << m.Key;
    return k;
}

} // namespace

TEST(WallMarksGather, DistinctMarksOfEveryFloorInKeyOrder)
{
    const std::vector<WallFloorPlan> plans{
        floorOf(1, {{150, "W150"}, {180, ""}, {150, "W150"}, {150, "W150H2400"}, {150, "W150H600"}}),
        floorOf(2, {{150, "W150"}, {180, ""}, {120, "w120"}, {200, "EW200"}, {250, "W999"}}),
        floorOf(3, {}),
    };
    const WallGatherResult g = WallMarks_Gather(plans, {});
    // common first; within a floor by letter code, number, height; the lower-case w after every W;
    // a name of two letters keeps the number 0, its key in the form the list file reads back
    EXPECT_EQ(keysOf(g.marks), (QStringList{"00000180.", "01870150.", "01870150.0600", "01870150.2400",
                                            "02690000.", "02870150.", "02870999.", "021190120."}))
        << keysOf(g.marks).join(' ').toStdString();
    EXPECT_TRUE(g.leftOut.isEmpty());
}

// A stored record is taken over by key 1 or key 2 (three-digit number), the first of a key wins,
// a record of a mark no plan uses is dropped.
TEST(WallMarksGather, StoredEntriesFollowTheirMark)
{
    const std::vector<WallFloorPlan> plans{floorOf(1, {{150, "W150"}, {180, "W180"}, {200, "W200"}})};
    const std::vector<WallListRecord> stored{
        rec("0187150.", "1", "13"), rec("01870180.", "2", "16"), rec("01870180.", "1", "10"),
        rec("01870999.", "2", "22"), rec("01870200", "1", "19"),
    };
    const WallGatherResult g = WallMarks_Gather(plans, stored);
    ASSERT_EQ(g.marks.size(), 3u);
    EXPECT_EQ(g.marks[0], rec("01870150.", "1", "13"));
    EXPECT_EQ(g.marks[1], rec("01870180.", "2", "16"));
    EXPECT_EQ(g.marks[2], rec("01870200."));
}

TEST(WallMarksGather, BeyondTheCapacityTheListNamesTheWallsLeftOut)
{
    std::vector<WallOnPlan> walls;
    for (int i = 1; i <= kWallListMaxMarks + 2; ++i)
        walls.push_back({150, QString("W%1").arg(i)});
    const WallGatherResult g = WallMarks_Gather({floorOf(2, walls)}, {});
    EXPECT_EQ(g.marks.size(), size_t(kWallListMaxMarks));
    EXPECT_EQ(g.leftOut, (QStringList{"2階 W257", "2階 W258"}));
    EXPECT_TRUE(g.leftOutText().contains("W258"));
    EXPECT_TRUE(WallMarks_Gather({}, {}).marks.empty());
}

TEST(WallKeys, PartsAndSortValues)
{
    const struct {
        const char* key;
        const char* floor;
        const char* code;
        const char* number;
        const char* markText;
        bool upstand;
    } cases[] = {
        {"03870150.2400", "03", "87", "0150", "0150W", true},
        {"031190150.", "03", "119", "0150", "0150w", false},
        {"00000180.", "00", "00", "0180", "0180", false},
        {"01870150.0000", "01", "87", "0150", "0150W", false},
        {".", "", "", "", "", false},
        {"01320960150.", "01", "32096", "0150", "0150あ", false},
        {"019999990150.", "01", "999999", "0150", "0150", false},
    };
    for (const auto& c : cases) {
        const WallKeyParts p = WallKey_Parts(c.key);
        EXPECT_EQ(p.floor, c.floor) << c.key;
        EXPECT_EQ(p.code, c.code) << c.key;
        EXPECT_EQ(p.number, c.number) << c.key;
        EXPECT_EQ(p.markText(), QString::fromUtf8(c.markText)) << c.key;
        EXPECT_EQ(p.upstand(), c.upstand) << c.key;
    }
    EXPECT_EQ(WallKey_Parts("01870600.").thickness(), 500);
    EXPECT_LT(WallKey_SortValue("03870150."), WallKey_SortValue("03870150.0600"));
    EXPECT_LT(WallKey_SortValue("031190150."), WallKey_SortValue("04650100."));
    EXPECT_LT(WallKey_SortValue("00009999."), WallKey_SortValue("01650010."));
}

TEST(WallMarkComplete, ByLayoutBarsAndEndBars)
{
    WallListRecord ordinary = rec("01870150.", "1", "13");
    ordinary.VKan = "200", ordinary.HKei = "10", ordinary.HKan = "200";
    WallListRecord upstand = ordinary;
    upstand.Key = "01870150.2400";
    EXPECT_TRUE(WallMark_IsComplete(ordinary, "1"));
    EXPECT_FALSE(WallMark_IsComplete(upstand, "1"));
    upstand.TanHon = "2";
    EXPECT_FALSE(WallMark_IsComplete(upstand, "1"));
    upstand.TanKei = "13";
    EXPECT_TRUE(WallMark_IsComplete(upstand, "1"));
    for (QString WallListRecord::*f : {&WallListRecord::Haikin, &WallListRecord::VKei, &WallListRecord::VKan,
                                        &WallListRecord::HKei, &WallListRecord::HKan}) {
        WallListRecord m = ordinary;
        // no number, one too large to hold, or one no entry writes, which the wall calculation counts as 0
        for (const char* none : {"x", "1e999", "1e3", "2D2", "&H10", "12345678"}) {
            m.*f = none;
            EXPECT_FALSE(WallMark_IsComplete(m, "1")) << none;
            EXPECT_TRUE(WallMark_IsComplete(m, "0")) << none;
        }
    }
    // a diameter by its field's reading: a number that is no whole diameter (a count's form, a
    // pair where the field takes two side by side, three digits) is no bar; two side by side are
    for (QString WallListRecord::*f : {&WallListRecord::VKei, &WallListRecord::HKei, &WallListRecord::TanKei}) {
        for (const char* none : {"4*5000", "13+19", "100", "2＋2"}) {
            WallListRecord m = upstand;
            m.*f = none;
            EXPECT_FALSE(WallMark_IsComplete(m, "1")) << none;
        }
    }
    WallListRecord adjoined = ordinary;
    adjoined.VKei = "1013";
    EXPECT_TRUE(WallMark_IsComplete(adjoined, "1"));
    // an upstand's height that is too large to hold is no height: the wall is no upstand
    EXPECT_FALSE(WallKey_Parts("01870150.1e999").upstand());
}
