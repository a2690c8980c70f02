/*
 * Runs the tally over job folders with known sheets and compares quantities, bar weights, rates
 * and areas with worked figures. A test writes its files first and then calls Tally_Load, which
 * brings sheets, rates, areas, remark, slabs and beams into one TallyData. Bars are held by class
 * and diameter index, 1 for D10, 2 for D13, 3 for D16 and 5 for D22. Required weights are the bar
 * weight raised by a premium rate and rounded to two decimals.
 */
#include "shared/model/tally/tally_engine.h"
#include "shared/model/tally/tally_job_files.h"
#include "shared/model/tally/tally_view.h"
#include "shared/model/tally/tally_weights.h"

#include "tally_fixture.h"

using namespace qrt95;
using namespace qrt95::testing;

namespace {

using F = SheetField;

class TallyEngine : public TallyJobTest {
protected:
    // Sub-base items set from pairs (field, value).
    static SheetRow subBaseRow(std::initializer_list<std::pair<SheetField, float>> values)
    {
        SheetRow r;
        r.C_MeiSyo = "地業";
        for (const auto& [f, v] : values)
            r.subBase(f) = v;
        return r;
    }
};

TEST_F(TallyEngine, EmptyJobCountsUpAndLeavesZeros)
{
    // The rates stay 0 although the job rate is 4, because the job rate is filled in only where
    // bars exist.
    TallyData t;
    int last = 0, calls = 0;
    Tally_Load(t, [&](int p) { last = p; ++calls; });
    EXPECT_EQ(last, kTallyProgressMax);
    // Twice the 378 pairs of 14 kinds and 27 floors; missing sheets still move the progress on.
    EXPECT_EQ(calls, 756);
    EXPECT_EQ(t.ShtCount(), 0);
    EXPECT_EQ(t.ConSouKei, Cur{});
    EXPECT_EQ(t.KozoBikoStr, "備考：");
    for (size_t g = 1; g <= kRituGroups; ++g)
        for (size_t d = 1; d <= kTeknKei; ++d)
            EXPECT_EQ(t.TknRitu[g][d], 0.0f);
}

TEST_F(TallyEngine, EveryKindAndFloorIntoMatricesEntriesAndTotals)
{
    // Floor 3 gets a typed name and shows as 3階. Floor 7 has none, lies above the job's three
    // storeys and shows as 07層.
    jobSettings().KaiName(3) = "3";
    // Rebar and concrete on kinds 0 .. 13 and floors 0 .. 26.
    for (int b = 0; b < kBuiKindCount; ++b)
        for (int k : {0, 7, 26})
            writeSheet(b, k, {quantityRow(1.25 + b, 2, 0.5, 0.25), rebarRow("主筋", 13, 10 + k)});
    // SPR or URB in the name takes a bar out of the normal class, so HOOP SPR counts as SPR. SPR
    // D22 has no place there: its 9 m are left out and noted as row 4, the concrete row being row
    // 1.
    writeSheet(COLM, 3, {quantityRow(4), rebarRow("HOOP SPR", 10, 5), rebarRow("URB", 13, 2),
                         rebarRow("SPR", 22, 9)});
    writeSheet(BEAM, 5, {quantityRow(3, 6)});                          // no rebar: no entry
    SheetRow places;
    places.T_Kasyo = 4;
    writeSheet(SLAB, 5, {places});                                      // places alone: no entry
    // Blank rows must be passed over, not taken as the end of the sheet.
    writeSheet(WALL, 9, {SheetRow{}, SheetRow{}, rebarRow("縦筋", 10, 1), SheetRow{}});   // used row 3

    TallyData t;
    Tally_Load(t);
    // The loop gives 42 entries; COLM on floor 3 and WALL on floor 9 add two.
    ASSERT_EQ(t.ShtCount(), 14 * 3 + 2);
    EXPECT_EQ(t.Sht[0].ShtBuiName, "基礎");
    EXPECT_EQ(t.Sht[0].ShtKaiNo, "00");
    EXPECT_EQ(t.Sht[0].ShtKaiName, "基礎");
    EXPECT_EQ(t.Sht[1].ShtKaiName, "07層");
    EXPECT_EQ(t.Sht[2].ShtKaiNo, "26");
    // Entries in kind order, floors within a kind.
    const auto colm = std::find_if(t.Sht.begin(), t.Sht.end(), [](const auto& e) { return e.Kind == COLM && e.KaiNo == 3; });
    ASSERT_NE(colm, t.Sht.end());
    EXPECT_EQ(colm->ShtKaiName, "3階");
    EXPECT_EQ((colm - 1)->KaiNo, 0);
    EXPECT_EQ(colm->ShtSprM[1].toDouble(), 5);
    EXPECT_EQ(colm->ShtUrbM[2].toDouble(), 2);
    EXPECT_EQ(t.SprUmu, 1);
    EXPECT_EQ(t.UrbUmu, 1);
    EXPECT_EQ(t.KozoBikoStr, Tally_KozoBikoDefault(true));
    ASSERT_EQ(t.Skipped.size(), 1u);
    EXPECT_EQ(Tally_SkippedNote(t), QStringList{"柱 3階 行4 SPR D22"});

    // Quantities and their totals.
    EXPECT_EQ(t.ConCel[26][ZAT3].toDouble(), 14.25);
    EXPECT_EQ(t.DplFrmCel[7][KISO].toDouble(), 0.25);
    EXPECT_EQ(t.StFrmCel[5][BEAM].toDouble(), 6);
    // COLM is kind 6, so its three loop sheets hold 1.25 + 6 = 7.25 each, and floor 3 adds 4:
    // 25.75. The next line takes floor 7 over the kinds, 14 x 1.25 plus 0 + 1 + ... + 13 = 91,
    // which is 108.5.
    EXPECT_EQ(t.ConBuiKei[COLM].toDouble(), 3 * 7.25 + 4);
    EXPECT_EQ(t.ConKaiKei[7].toDouble(), 14 * 1.25 + 91);
    EXPECT_EQ(t.KozoCon[10], t.ConBuiKei[KISO] + t.ConBuiKei[KBEM] + t.ConBuiKei[KSLB] + t.ConBuiKei[KWAL] + t.ConBuiKei[KCLM]);
    // Summing by floor and by kind must give the same figure; a cell missed or counted twice in
    // one direction shows up here.
    Cur sumKai, sumBui;
    for (int k = 0; k < kSheetFloors; ++k)
        sumKai += t.ConKaiKei[size_t(k)];
    for (int b = 0; b < kBuiKindCount; ++b)
        sumBui += t.ConBuiKei[size_t(b)];
    EXPECT_EQ(sumKai, sumBui);
    EXPECT_EQ(t.KozoConKei, sumBui);
    EXPECT_EQ(t.ConSouKei, sumBui);
    EXPECT_EQ(t.TeknKgCel[5][BEAM], Cur{});

    // Rebar totals: laps of 40 d fold into length, the totals agree with the entries.
    const TallySheetEntry& wall = *std::find_if(t.Sht.begin(), t.Sht.end(), [](const auto& e) { return e.Kind == WALL && e.KaiNo == 9; });
    EXPECT_EQ(wall.ShtNomalM[1].toDouble(), 1);
    Cur d13;
    for (const auto& e : t.Sht)
        d13 += e.ShtNomalM[2];
    EXPECT_EQ(t.NomalSekkyM[2], d13);
    EXPECT_EQ(t.NomalSekkyKg[2], Tally_LengthToWeight(13, d13));
    // 5 m of D10 at 0.56 kg per metre.
    EXPECT_EQ(t.SprSekkyKg[1].toDouble(), 2.8);
    EXPECT_EQ(t.SprSyoyoKg[1].toDouble(), 2.91);   // 2.912
    EXPECT_EQ(t.TeknKgCel[3][COLM], Tally_RebarLenToWeight(*colm));
    // Job rate where bars are, 0 elsewhere.
    EXPECT_EQ(t.TknRitu[9][1], 4.0f);
    // Group 9 is COLM. Its D10 cell has a rate through the HOOP SPR bar alone, so SPR bars count
    // as bars present; index 4 has no bars, and both rate and flag stay 0.
    EXPECT_EQ(t.TknRitu[9][4], 0.0f);
    EXPECT_EQ(t.RituUmu[9][4], 0);

    TallyData again = t;
    // Loads into a tally that is already filled. The figures must come out equal and not doubled,
    // so a load has to clear earlier sums, entries and skipped rows.
    Tally_Load(again);
    EXPECT_EQ(again.ConCel, t.ConCel);
    EXPECT_EQ(again.NomalSekkyM, t.NomalSekkyM);
    EXPECT_EQ(again.ShtCount(), t.ShtCount());
    EXPECT_EQ(again.Skipped.size(), 1u);
    EXPECT_EQ(again.Bui.SouSyoYoKg, t.Bui.SouSyoYoKg);
}

TEST_F(TallyEngine, SubBaseGatedByThickness)
{
    // Blinding with thickness 0 still counts its 10 m2 and 1 m3. Gravel with thickness 0 loses its
    // 20 m2, so only the 5 m2 of the next row remain.
    writeSheet(KISO, 0, {
                            subBaseRow({{F::KisoSuteAtu, 0}, {F::KisoSuteM2, 10}, {F::KisoSuteM3, 1}}),              // 捨ｺﾝ: area alone gates
                            subBaseRow({{F::KisoJariAtu, 0}, {F::KisoJariM2, 20}, {F::KisoJariM3, 2}}),              // 砂利 without thickness: out
                            subBaseRow({{F::KisoJariAtu, 0.1f}, {F::KisoJariM2, 5}, {F::KisoJariM3, 0.5f}}),
                            subBaseRow({{F::KisoBousituM2, 7}, {F::DomaSuteAtu, 0.05f}, {F::DomaSuteM2, 3}, {F::DomaSuteM3, 0.15f}}),
                            subBaseRow({{F::DomaBousituM2, 8}, {F::DomaSunaAtu, 0}, {F::DomaSunaM2, 9}, {F::DomaSunaM3, 0.9f}}),   // 砂敷 without thickness: out
                        });
    writeSheet(COLM, 5, {subBaseRow({{F::KisoSunaAtu, 0.1f}, {F::KisoSunaM2, 4}, {F::KisoSunaM3, 0.4f}})});   // in the totals, in no table row
    TallyData t;
    Tally_Load(t);
    EXPECT_EQ(t.SubBaseCel[KsSuteM2][0][KISO].toDouble(), 10);
    EXPECT_EQ(t.SubBaseCel[KsSuteM3][0][KISO].toDouble(), 1);
    EXPECT_EQ(t.SubBaseCel[KsJariM2][0][KISO].toDouble(), 5);
    EXPECT_EQ(t.SubBaseCel[KsJariM3][0][KISO].toDouble(), 0.5);
    EXPECT_EQ(t.SubBaseCel[KsBosM2][0][KISO].toDouble(), 7);
    EXPECT_EQ(t.SubBaseCel[DmSuteM3][0][KISO].toDouble(), 0.15);
    EXPECT_EQ(t.SubBaseCel[DmBosM2][0][KISO].toDouble(), 8);
    EXPECT_EQ(t.SubBaseCel[DmSunaM2][0][KISO].toDouble(), 0);
    EXPECT_EQ(t.SubBaseKei[KsSunaM2].toDouble(), 4);
    // Row 22 is the last table row and holds the foundation on floor 0, while floor 2 stands
    // higher up in row 8.
    EXPECT_EQ(t.SubBaseRow[KsSuteM2][22].toDouble(), 10);
    EXPECT_EQ(t.TigyoBuiMidasi[16], "雑３");
    EXPECT_EQ(t.TigyoSouMidasi[8], "02層");
    EXPECT_EQ(t.TigyoBuiMidasi[8], "基礎");
    EXPECT_EQ(t.TigyoSouMidasi[1], "");
    // Sub-base rows bring no bars, so they make no entry.
    EXPECT_EQ(t.ShtCount(), 0);
}

TEST_F(TallyEngine, OlderLayoutAndDamagedSheetsCountWhatCouldBeRead)
{
    // The older layout has no deck formwork.
    writeLines("SLAB_CTG_LST02.d8e",
               {"\"S1\",\"m3\",1,1,2.5,\"2*3\",1,2,3,4,\"上端筋\",13,\"5.0\",5,0,\"2\",2,1,10,1,\"\",\"d\",1.5,3,0,0,0,0,0"});
    // A damaged file: the rows before the damage count.
    writeSheet(COLM, 4, {quantityRow(1), rebarRow("主筋", 22, 6), quantityRow(2)});
    // Spoils the last of three rows. The 1 m3 and the 6 m of D22 before it still count, while its
    // own 2 m3 are lost.
    QStringList lines = jobFileLines("COLM_CTG_LST04.d8e");
    lines[2] = "\"壊れ\",\"m3\",1,\"x\"";
    writeLines("COLM_CTG_LST04.d8e", lines);
    // The length is given because the bytes include a zero, where a plain C string would end.
    writeBytes("WALL_CTG_LST01.d8e", QByteArray("\x81\x00\xff\xfe garbage", 12));

    TallyData t;
    Tally_Load(t);
    EXPECT_EQ(t.ConCel[2][SLAB].toDouble(), 2.5);
    EXPECT_EQ(t.StFrmCel[2][SLAB].toDouble(), 3);
    EXPECT_EQ(t.DplFrmCel[2][SLAB].toDouble(), 0);
    EXPECT_EQ(t.ConCel[4][COLM].toDouble(), 1);
    ASSERT_GE(t.ShtCount(), 2);
    EXPECT_EQ(t.Sht[0].Kind, COLM);
    EXPECT_EQ(t.Sht[0].ShtNomalM[5].toDouble(), 6);
    EXPECT_EQ(t.Sht[1].Kind, SLAB);
    EXPECT_EQ(t.Sht[1].ShtNomalM[2].toDouble(), 10.52);   // 10 m + 1 joint x 40 d
    // The damaged sheets are named with the row their reading stopped at.
    EXPECT_TRUE(t.DamagedFiles.contains("COLM_CTG_LST04.d8e 3行目以降")) << t.DamagedFiles.join("|").toStdString();
    EXPECT_FALSE(t.DamagedFiles.filter("SLAB_").size());
}

TEST_F(TallyEngine, RatesAreasAndRemarkFromTheJobFolder)
{
    writeSheet(ZAT3, 1, {rebarRow("a", 10, 1), rebarRow("b", 13, 1), rebarRow("c", 41, 1)});
    writeSheet(KISO, 0, {rebarRow("a", 10, 1)});
    // Blank lines hold no field; an empty field is written "".
    const QString e = "\"\"";
    writeLines("TKNritu.d8e", {"3", "0", e, e, e, e, e, e, e, e, "-2", "x", e, e, e, e, e, e, e, "7"});
    writeLines("YukaMNSK.d8e", {"120.5,80.25"});
    writeLines("KozoBiko.d8e", {"\"備考：全重量です\""});
    TallyData t;
    t.FlrMenseki = cur(1);
    Tally_Load(t);
    EXPECT_EQ(t.TknRitu[1][1], 3.0f);
    EXPECT_EQ(t.TknRitu[1][2], 0.0f);   // a stored 0 stays 0
    EXPECT_EQ(t.TknRitu[1][11], 0.0f);  // -2
    EXPECT_EQ(t.TknRitu[10][1], 4.0f);  // past the file's end: the job rate
    EXPECT_EQ(t.TknRitu[2][1], 0.0f);   // no bars
    EXPECT_EQ(t.FlrMenseki.toDouble(), 120.5);
    EXPECT_EQ(t.KntkMenseki.toDouble(), 80.25);
    EXPECT_EQ(t.KozoBikoStr, "備考：");

    // Missing files leave the areas and the remark as they were.
    QFile::remove(jobDir() + "/YukaMNSK.d8e");
    QFile::remove(jobDir() + "/KozoBiko.d8e");
    t.KozoBikoStr = "私の備考";
    t.FlrMenseki = cur(99);
    Tally_Load(t);
    // Without the area file the 99 set before the load survives, whereas the first load replaced
    // the 1 with 120.5.
    EXPECT_EQ(t.FlrMenseki.toDouble(), 99);
    EXPECT_EQ(t.KozoBikoStr, "私の備考");
}

TEST_F(TallyEngine, RateChangeInRangeOnly)
{
    writeSheet(BEAM, 2, {rebarRow("a", 13, 100)});
    TallyData t;
    Tally_Load(t);
    // 100 m of D13 at 0.995 kg is 99.50, or 103.48 at rate 4. The refused rates must leave this
    // figure as it is.
    const Cur before = t.KozoTekn[8];
    EXPECT_FALSE(Tally_SetRate(t, 8, 2, 20.5));
    EXPECT_FALSE(Tally_SetRate(t, 8, 2, -1));
    EXPECT_FALSE(Tally_SetRate(t, 8, 3, 5));   // no D16 in beams
    EXPECT_EQ(t.KozoTekn[8], before);
    EXPECT_TRUE(Tally_SetRate(t, 8, 2, 12.5));
    EXPECT_EQ(t.KozoTekn[8].toDouble(), 111.94);   // 99.50 x 1.125
}

// A premium rate changed for one group reaches the by-group tally; the bar classes, the weights by
// kind and floor and the table by floor and diameter stay at the job's rate.
TEST_F(TallyEngine, RateChangeReachesTheGroupTallyAlone)
{
    writeSheet(BEAM, 2, {rebarRow("a", 13, 100)});
    writeSheet(COLM, 1, {rebarRow("b", 13, 40), rebarRow("SPR", 10, 10)});
    TallyData t;
    Tally_Load(t);
    // The two sheets hold 140 m of D13 together, 139.30 kg.
    EXPECT_EQ(t.NomalSyoyoKg[2].toDouble(), 144.87);   // 139.30 x 1.04
    EXPECT_EQ(t.KozoTekn[9].toDouble(), 47.21);        // 41.39 + 5.82
    EXPECT_TRUE(Tally_SetRate(t, 9, 2, 6));
    // Only D13 of group 9 moves to 6: 42.19, plus 5.82 for the SPR D10 still at 4.
    EXPECT_EQ(t.KozoTekn[9].toDouble(), 48.01);        // 39.80 x 1.06 + 5.60 x 1.04
    EXPECT_EQ(t.Bui.SyoYoKg[9][2].toDouble(), 42.19);
    EXPECT_EQ(t.KozoTekn[8].toDouble(), 103.48);       // 99.50 x 1.04
    EXPECT_EQ(t.TeknKgCel[1][COLM].toDouble(), 47.21);
    EXPECT_EQ(t.TeknKgCel[2][BEAM].toDouble(), 103.48);
    // 47.21 for COLM and 103.48 for BEAM, although group 9 now shows 48.01 in its own tally.
    EXPECT_EQ(t.TeknKgSouKei.toDouble(), 150.69);
    EXPECT_EQ(t.NomalSyoyoKg[2].toDouble(), 144.87);
    EXPECT_EQ(t.NomalSyoyoKgKei.toDouble(), 144.87);
    EXPECT_EQ(t.SprSyoyoKgKei.toDouble(), 5.82);
    EXPECT_EQ(Tally_FloorDiaTable(t).Jyu[1][2].toDouble(), 41.39);   // 40 x 0.995 x 1.04
    // The classes follow the job's rate.
    jobSettings().TekkinRitu = "10";
    // The changed job rate reaches the class weights through this second load.
    Tally_Load(t);
    EXPECT_EQ(t.NomalSyoyoKg[2].toDouble(), 153.23);   // 139.30 x 1.1
}

TEST_F(TallyEngine, SlabAndBeamAreas)
{
    // 40, 60 (ground slab), 5 (cantilever), 30 (roof) m2 squares; s1 in lower case.
    auto square = [](const char* name, double side) {
        // Sides come in metres and are written in millimetres. Each edge line holds a start and an
        // end point, and an end is the next start, so the outline closes at 0,0.
        const double s = side * 1000;
        return QStringList{QString("\"%1\",150,0,4").arg(name),
                           QString("\"e\",0,0,0,0,0,%1,0").arg(s),
                           QString("\"e\",0,0,%1,0,0,%1,%1").arg(s),
                           QString("\"e\",0,0,%1,%1,0,0,%1").arg(s),
                           QString("\"e\",0,0,0,%1,0,0,0").arg(s)};
    };
    // The first line is the number of slabs; a heading line and four edges follow for each.
    QStringList slab{"5"};
    for (auto [n, a] : {std::pair{"S1", 40.0}, {"DS1", 60.0}, {"CS1", 5.0}, {"RS1", 30.0}, {"s1", 10.0}})
        slab += square(n, std::sqrt(a));
    writeLines("Slab02.d8e", slab);
    writeLines("Slab04.d8e", QStringList{"1"} + square("FVS1-1200@1500", 2));
    writeLines("Slab05.d8e", QStringList{"1"} + square("S9", 3));   // KaiSu 3: floors 1 .. 4 only
    writeLines("Beam01.d8e", {"0,300,\"G1\",0,0,0,6000,0,0,0,0,0,0,0,0,0,0,0,0,\"\",\"\""});
    writeLines("Beam03.d8e", {"0,500,\"G2\",0,0,0,2000,0,0,0,0,0,0,0,0,0,0,0,0,\"\",\"\""});
    TallyData t;
    Tally_Load(t);
    // 40 for S1, 60 for DS1 and 4 for the FVS1 slab; CS1, RS1, s1 and floor 5 add nothing. The
    // tolerance is for the sides, square roots written with six digits: 6324.56 mm squared is
    // slightly over 40 m2.
    EXPECT_NEAR(t.SlabMenseki.toDouble(), 104, 0.011);
    // Width times length in metres: 0.3 x 6 = 1.8 and 0.5 x 2 = 1.0.
    EXPECT_EQ(t.BeamMenseki.toDouble(), 2.8);
    EXPECT_EQ(t.SekoFlrMenseki, t.SlabMenseki + t.BeamMenseki);
}

} // namespace
