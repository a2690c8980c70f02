#include "shared/model/tally/tally_view.h"

#include "tally_fixture.h"

using namespace qrt95;
using namespace qrt95::testing;

namespace {

TEST(TallyView, AreaEntriesInRangeOnly)
{
    struct { const char* text; bool floorOk; bool buildingOk; double value; } cases[] = {
        {"12,345.6", true, true, 12345.6}, {"0", false, true, 0},      {"0.5", false, true, 0.5},
        {"100001", false, false, 100001},  {"100000", true, true, 100000}, {"abc", false, true, 0},
        {"-3", false, false, -3},          {"１２，３４５．６", true, true, 12345.6}, {"０．５", false, true, 0.5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tally_FloorAreaEntry(c.text).has_value(), c.floorOk) << c.text;
        EXPECT_EQ(Tally_BuildingAreaEntry(c.text).has_value(), c.buildingOk) << c.text;
        EXPECT_EQ(Tally_AreaValue(c.text).toDouble(), c.value) << c.text;
    }
    EXPECT_EQ(Tally_AreaText(cur(12345.6)), " 12,345.60");
    EXPECT_EQ(Tally_AreaText(cur(0)), "       .00");
    EXPECT_EQ(Tally_AmountText(cur(0.004)), "0.00");
    EXPECT_EQ(Tally_AmountText(cur(0)), "");
    EXPECT_EQ(Tally_AmountText(cur(1234567.891)), "1234567.89");
}

// Rows from the bottom slot up: 27 a page, row 1 in the bottom slot, row 27 at the top, row 28
// in the bottom slot of page 2; a grid of n slots holds rows 1 .. n the same way.
TEST(TallyView, RowsStandFromTheBottomSlotUp)
{
    struct { int row, perPage, page, slot; } cases[] = {
        {1, 27, 1, 27}, {3, 27, 1, 25}, {27, 27, 1, 1}, {28, 27, 2, 27}, {54, 27, 2, 1}, {351, 27, 13, 1},
        {1, 40, 1, 40}, {40, 40, 1, 1},
    };
    for (const auto& c : cases) {
        const TallyRowSlot s = TallyRow_Slot(c.row, c.perPage);
        EXPECT_EQ(s.page, c.page) << c.row;
        EXPECT_EQ(s.slot, c.slot) << c.row;
        EXPECT_EQ(TallyRow_AtSlot(s.page, s.slot, c.perPage), c.row);
    }
    struct { int rows, pages; } pages[] = {{0, 1}, {1, 1}, {27, 1}, {28, 2}, {54, 2}, {55, 3}, {351, 13}, {378, 14}};
    for (const auto& c : pages)
        EXPECT_EQ(TallyRow_Pages(c.rows, 27), c.pages) << c.rows;
}

class TallyRemark : public TallyJobTest {};

TEST_F(TallyRemark, GeneratedRemarksFollowTheTallyAndUsersTextStays)
{
    DiaCur kg{};
    kg[1] = cur(1000);
    kg[2] = cur(234.56);
    const QString now = Tally_RebarRemark(kg, kTeknKei, cur(1234.56));
    EXPECT_EQ(now, "備考: 加工組立数量 細物(D10-D13)設計数量=1,234.56kg  太物(D16以上)設計数量=0.00kg      "
                   "スクラップ控除 = 1,234.56(設計数量)×0.04×0.7=34.57Kg");
    kg[2] = cur(200);
    const QString older = Tally_RebarRemark(kg, kTeknKei, cur(1200));
    EXPECT_EQ(Tally_RebarRemarkAfterFill("", now), now);
    EXPECT_EQ(Tally_RebarRemarkAfterFill("備考:", now), now);
    EXPECT_EQ(Tally_RebarRemarkAfterFill(older, now), now);          // a stale figure is regenerated
    EXPECT_EQ(Tally_RebarRemarkAfterFill(older + "（確認済）", now), older + "（確認済）");   // edited: kept
    EXPECT_EQ(Tally_RebarRemarkAfterFill("備考: 私の備考", now), "備考: 私の備考");
}

TEST_F(TallyRemark, FloorDiameterTableAndStructureComparison)
{
    TallyData t;
    TallySheetEntry a;
    a.KaiNo = 2;
    a.Kind = COLM;
    a.ShtNomalM[1] = cur(10);
    a.ShtSprM[1] = cur(5);
    a.ShtNomalTugite[4] = cur(3);
    t.Sht = {a, a};
    const TallyFloorDia fd = Tally_FloorDiaTable(t);
    EXPECT_EQ(fd.Naga[2][1].toDouble(), 30);
    EXPECT_EQ(fd.Jyu[2][1].toDouble(), 17.47);   // 16.80 x 1.04
    EXPECT_EQ(fd.TugiteDia[4].toDouble(), 6);
    EXPECT_EQ(fd.SoJyuGokei, fd.JyuKei[2]);

    // Length x unit mass x premium rounded once: 40.6 m of D13 at 4 % is 42.0126, not 40.40 x 1.04.
    // The product's two decimals are those of its own value: 3.58 m of D10 at 4 % is 2.084992, never
    // 2.0850 rounded up.
    struct { int d; double normal, spiral; const char* rate; double kg; } weights[] = {
        {2, 40.6, 0, "4", 42.01}, {2, 0, 10, "4", 10.35}, {1, 10, 0, "0", 5.6}, {4, 7.3, 0, "10", 18.07},
        {1, 3.58, 0, "4", 2.08}, {3, 4.33, 0, "4", 7.02},
    };
    for (const auto& c : weights) {
        jobSettings().TekkinRitu = c.rate;
        TallySheetEntry e;
        e.KaiNo = 1;
        e.Kind = SLAB;
        e.ShtNomalM[size_t(c.d)] = cur(c.normal);
        e.ShtSprM[size_t(c.d)] = cur(c.spiral);
        TallyData one;
        one.Sht = {e};
        EXPECT_EQ(Tally_FloorDiaTable(one).Jyu[1][size_t(c.d)].toDouble(), c.kg) << c.normal << " " << c.spiral;
    }
    jobSettings().TekkinRitu = "4";

    t.KozoCon[9] = cur(10);
    t.KozoFrm[9] = cur(80);
    t.KozoTekn[9] = cur(1234.5);
    t.KozoConKei = cur(10);
    t.SekoFlrMenseki = cur(100);
    auto rows = Tally_KozoTable(t);
    EXPECT_EQ(*rows[9].ConPerArea, 0.1f);
    EXPECT_EQ(*rows[9].TeknPerCon, 123.45f);
    EXPECT_FALSE(rows[11].FrmPerCon);   // no formwork total
    EXPECT_FALSE(rows[8].ConPerArea);   // no concrete
    t.FlrMenseki = cur(200);   // a typed floor area takes the place of the slab and beam area
    rows = Tally_KozoTable(t);
    EXPECT_EQ(*rows[9].ConPerArea, 0.05f);
    EXPECT_EQ(*rows[9].TeknPerArea, 6.173f);   // 6.1725, three decimals
    // A ratio that rounds to 0.000 is a ratio all the same.
    t.FlrMenseki = cur(99999);
    EXPECT_EQ(Tally_KozoTable(t)[9].ConPerArea, std::optional<float>(0.0f));
    t.FlrMenseki = cur(-5);
    EXPECT_FALSE(Tally_KozoTable(t)[9].ConPerArea);
}

} // namespace
