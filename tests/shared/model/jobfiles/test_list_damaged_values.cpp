// The values of the stair and openings lists stored in a form no entry writes, as the list windows
// name them when they open.
#include "shared/model/jobfiles/list_damaged_values.h"

#include <gtest/gtest.h>

using namespace qrt95;

TEST(ListDamagedValues, StairValuesNoEntryWritesAreNamedByMarkAndField)
{
    KdnListRec k1;
    k1.KdnName = QStringLiteral("K1");
    k1.KdnSyaAT = QStringLiteral("150");
    k1.KdnDanHon = QStringLiteral("1e999");
    k1.KdnInaZumaKan = QStringLiteral("&HFFFFFFFF");
    k1.KdnBaseCode = QStringLiteral("Sc50f30p1s40");
    KdnListRec k2 = k1;
    k2.KdnName = QStringLiteral("K2");
    k2.KdnDanHon = QStringLiteral("99999");      // more than a count cell holds
    k2.KdnInaZumaKan = QStringLiteral("9999");   // beyond today's check (1 to 1000), in the entry's form
    k2.KdnSyaAT = QStringLiteral("99999999999999999999");
    KdnListRec k3 = k1;
    k3.KdnName = QStringLiteral("K3");
    k3.KdnDanHon = QStringLiteral("3*5000");     // the calculator's keys write it: counted as 3
    k3.KdnInaZumaKan = QStringLiteral("200");
    const std::vector<ListDamagedValue> want{{"K1", "段筋本数", "1e999"},
                                             {"K1", "稲妻筋間隔", "&HFFFFFFFF"},
                                             {"K2", "斜版厚さ", "99999999999999999999"},
                                             {"K2", "段筋本数", "99999"}};
    EXPECT_EQ(KdnList_DamagedValues({k1, k2, k3}), want);
    EXPECT_EQ(ListDamagedValues_Note(QStringLiteral("階段リスト"), {want[0], want[3]}),
              "階段リストに入力できない値があります。計算ではこの値を 0 とします。\r<K1> 段筋本数 1e999\r<K2> 段筋本数 99999");
    EXPECT_EQ(ListDamagedValues_Note(QStringLiteral("階段リスト"), KdnList_DamagedValues({k3})), QString());
}

TEST(ListDamagedValues, OpeningValuesNoEntryWritesAreNamedByMarkAndField)
{
    DoorMark m;
    m.Symbol = QStringLiteral("AW");
    m.Number = QStringLiteral("001");
    m.maxW = QStringLiteral("1800");
    m.maxH = QStringLiteral("2.1e3");
    m.LVhon = QStringLiteral("1e3");
    m.HUhon = QStringLiteral("&H10");
    m.RVhon = QStringLiteral("3*5000");
    m.HDhon = QStringLiteral("10000");
    m.HDkei = QStringLiteral("13");
    const std::vector<ListDamagedValue> got = DoorList_DamagedValues({m});
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].mark, "AW001");
    EXPECT_EQ(got[0].value, "2.1e3");
    EXPECT_EQ(got[1].value, "1e3");
    EXPECT_EQ(got[2].value, "&H10");
    EXPECT_EQ(got[3].value, "10000");
    for (const ListDamagedValue& v : got)
        EXPECT_FALSE(v.field.isEmpty());
}
