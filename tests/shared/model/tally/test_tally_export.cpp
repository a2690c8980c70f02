/*
 * Loads a tally from written sheets, exports it to text files in the job folder and compares those
 * files line by line. A quantity matrix is written one cell to a line, with its totals by kind and
 * by floor in files of their own. Bar files have one line per tally entry, so they are empty when
 * no sheet holds bars.
 */
#include "shared/model/tally/tally_engine.h"
#include "shared/model/tally/tally_export.h"

#include "tally_fixture.h"

using namespace qrt95;
using namespace qrt95::testing;

namespace {

class TallyExport : public TallyJobTest {};

TEST_F(TallyExport, EmptyJobWritesZerosAndEmptyRowFiles)
{
    TallyData t;
    Tally_Load(t);
    ASSERT_TRUE(Tally_ExportSK(t).isEmpty());
    const QStringList names = Tally_ExportNames();
    ASSERT_EQ(names.size(), 31);
    // Names come in threes for four quantities: 378 cells, 14 totals by kind, then 27 floors and
    // the grand total in 28 lines.
    for (int i : {0, 3, 6, 9}) {
        EXPECT_EQ(jobFileLines(names[i]), QStringList(378, "0")) << names[i].toStdString();
        EXPECT_EQ(jobFileLines(names[i + 1]), QStringList{QStringList(14, "0").join(',')});
        EXPECT_EQ(jobFileLines(names[i + 2]), QStringList(28, "0"));
    }
    for (int i : {12, 13, 17, 21})
        EXPECT_EQ(readAll(jobDir() + "/" + names[i]).size(), 0) << names[i].toStdString();
    EXPECT_EQ(jobFileLines("SK_NomalTeknSekkySrKg.n8s"), QStringList{QStringList(23, "0").join(',')});
    EXPECT_EQ(jobFileLines("SK_urbTeknSyoYoSrKg.n8s"), QStringList{QStringList(7, "0").join(',')});
    const QStringList heads = jobFileLines("SK_KsDmTigyoBuiMidasi.n8s");
    ASSERT_EQ(heads.size(), 23);
    EXPECT_EQ(heads[0], "\"\"");
    EXPECT_EQ(heads[2], "\"雑３\"");
    EXPECT_EQ(heads[22], "\"基礎\"");
    EXPECT_EQ(jobFileLines("SK_KsTigyoEchCel.n8s")[0], QStringList(9, "0").join(','));
}

TEST_F(TallyExport, FiguresLineByLine)
{
    writeSheet(KBEM, 1, {quantityRow(2.5, 4), rebarRow("主筋", 13, 100.5, 4), rebarRow("SPR", 10, 5)});
    writeSheet(COLM, 26, {quantityRow(1.125), rebarRow("URB", 16, 3, 1)});
    SheetRow sub;
    sub.KisoSuteM2 = 1.005f;   // shown 1.01 (table), kept unrounded in the key
    sub.KisoSuteM3 = 0.1f;
    writeSheet(KISO, 2, {sub});
    TallyData t;
    Tally_Load(t);
    ASSERT_TRUE(Tally_ExportSK(t).isEmpty());

    const QStringList con = jobFileLines("ConCel.n8s");
    // The line index is kind x 27 + floor; KBEM is kind 1, COLM kind 6.
    EXPECT_EQ(con[1 * 27 + 1], "2.5");
    EXPECT_EQ(con[6 * 27 + 26], "1.125");
    EXPECT_EQ(jobFileLines("SK_ConEchSouKey.n8s").last(), "3.625");
    EXPECT_EQ(jobFileLines("SK_StFrmEchBuiKey.n8s"), QStringList{"0,4,0,0,0,0,0,0,0,0,0,0,0,0"});
    EXPECT_EQ(jobFileLines("SK_TeknMidasi.n8s"), (QStringList{"\"01\",\"地中梁\"", "\"26\",\"柱\""}));
    // Laps of 40 d folded into length, as on screen: 100.5 + 4 x 0.52.
    const QStringList normal = jobFileLines("SK_NomalTeknCel.n8s");
    ASSERT_EQ(normal.size(), 2);
    // Each diameter takes two columns, length and joints. D13 has the second pair, and its joints
    // show 0 because the laps are already in the length.
    EXPECT_EQ(normal[0].split(',').mid(0, 4), (QStringList{"0", "0", "102.58", "0"}));
    EXPECT_EQ(jobFileLines("SK_SprTeknCel.n8s")[0], "5,0,0,0,0,0");
    EXPECT_EQ(jobFileLines("SK_UrbonTekn.n8s")[1], "0,0,0,0,3,1");
    // URB keeps its joint in a column of its own: 3 m of D16 at 1.56 kg is 4.68, with no lap
    // added.
    EXPECT_EQ(jobFileLines("SK_urbTeknSekkySrKg.n8s"), QStringList{"0,0,0,0,4.68,1,4.68"});
    EXPECT_EQ(jobFileLines("SK_sprTeknSyoYoSrKg.n8s"), QStringList{"2.91,0,0,0,0,0,2.91"});
    // As a float, 1.005 lies just below its decimal value, so 1.01 needs rounding on the decimal
    // digits; rounding the binary value would give 1.00.
    EXPECT_EQ(jobFileLines("SK_KsTigyoEchCel.n8s")[8].split(',').mid(0, 2), (QStringList{"1.01", ".1"}));
    EXPECT_TRUE(jobFileLines("SK_KsTigyoKey.n8s")[0].startsWith("1.005,"));
}

} // namespace

namespace {

TEST_F(TallyExport, EveryKindAndFloorPairIsAnEntry)
{
    // 378 sheets with rebar: more than the 351 entries of the older tables.
    for (int b = 0; b < kBuiKindCount; ++b)
        for (int k = 0; k < kSheetFloors; ++k)
            writeSheet(b, k, {rebarRow("主筋", 13, 1)});
    TallyData t;
    Tally_Load(t);
    ASSERT_EQ(t.ShtCount(), kTallyPairs);
    EXPECT_EQ(t.Sht.back().ShtKaiNo, "26");
    EXPECT_EQ(t.Sht.back().ShtBuiName, "雑③");
    // One metre from each sheet, so a lost entry would lower this sum.
    EXPECT_EQ(t.NomalSekkyM[2].toDouble(), 378);
    ASSERT_TRUE(Tally_ExportSK(t).isEmpty());
    EXPECT_EQ(jobFileLines("SK_TeknMidasi.n8s").size(), 378);
    EXPECT_EQ(jobFileLines("SK_UrbonTekn.n8s").size(), 378);
}

} // namespace
