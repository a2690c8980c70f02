// The values of the stair and openings lists stored in a form no entry writes, as the list windows
// name them when they open.
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include <gtest/gtest.h>

#include <cstring>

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
    k3.KdnDanHon = QStringLiteral("3*5000");     // the calculator's keys write it: counted as 3, not as typed
    k3.KdnInaZumaKan = QStringLiteral("200");
    KdnListRec k4 = k3;
    k4.KdnName = QStringLiteral("K4");
    k4.KdnDanHon = QStringLiteral("１２");         // full-width digits count as typed
    k4.KdnInaZumaKan = QStringLiteral("4+99999");
    KdnListRec k5 = k3;
    k5.KdnName = QStringLiteral("K5");
    k5.KdnDanHon = QStringLiteral("3");
    k5.KdnBaseCode = QStringLiteral("Sc50f3e1p1s40");   // its foam no entry writes
    // mixed bars are two diameters joined by "+", as the entry writes them: nothing to name
    k5.KdnInaZumaKei = k5.KdnSyaTyoUpKei = k5.KdnSyaTyoDnKei = QStringLiteral("10+13");
    const std::vector<ListDamagedValue> want{{"K1", "段筋本数", "1e999"},
                                             {"K1", "稲妻筋間隔", "&HFFFFFFFF"},
                                             {"K2", "斜版厚さ", "99999999999999999999"},
                                             {"K2", "段筋本数", "99999"},
                                             {"K3", "段筋本数", "3*5000", "3"},
                                             {"K4", "稲妻筋間隔", "4+99999", "4"},
                                             {"K5", "下地", "Sc50f3e1p1s40"}};
    EXPECT_EQ(KdnList_DamagedValues({k1, k2, k3, k4, k5}), want);
    EXPECT_EQ(ListDamagedValues_Note(QStringLiteral("階段リスト"), {want[0], want[3]}),
              "階段リストに入力できない値があります。\r計算ではこの値を 0 とします。\r<K1> 段筋本数 1e999\r<K2> 段筋本数 99999");
    EXPECT_EQ(ListDamagedValues_Note(QStringLiteral("階段リスト"), {want[0], want[4]}),
              "階段リストに入力できない値があります。\r計算ではこの値を 0 とします。\r<K1> 段筋本数 1e999\r"
              "階段リストに書かれたとおりには数えない値があります。\r計算では ( ) 内の数とします。\r<K3> 段筋本数 3*5000 (3)");
    EXPECT_EQ(ListDamagedValues_Note(QStringLiteral("階段リスト"), {}), QString());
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
    m.RVhon = QStringLiteral("3*5000");   // counted as 3: named with its count
    m.HDhon = QStringLiteral("10000");
    m.HDkei = QStringLiteral("13");
    const std::vector<ListDamagedValue> got = DoorList_DamagedValues({m});
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].mark, "AW001");
    EXPECT_EQ(got[0].value, "2.1e3");
    EXPECT_EQ(got[1].value, "1e3");
    EXPECT_EQ(got[2].value, "&H10");
    EXPECT_EQ(got[3].value, "3*5000");
    EXPECT_EQ(got[3].counted, "3");
    EXPECT_EQ(got[4].value, "10000");
    EXPECT_EQ(got[4].counted, "");
    for (const ListDamagedValue& v : got)
        EXPECT_FALSE(v.field.isEmpty());
}

// Each form of field read as the calculations read it: a bar text's numbers one by one, a mixed
// count's counts one by one, a single count from its start; texts in an entry's form stay undamaged, also where today's entry
// check would refuse them.
TEST(ListDamagedValues, EachFormReadsItsNumbersAsTheCalculationsDo)
{
    using F = ListValueForm;
    const struct {
        F form;
        const char* stored;
        bool damaged;
    } cases[] = {
        {F::Value, "", false},
        {F::Value, "200", false},
        {F::Value, "9999999", false},
        {F::Value, "00000000150", false},   // leading zeros are no digits of the number
        {F::Value, "12345678", true},
        {F::Value, "99999999999999999999", true},
        {F::Value, "1e999", true},
        {F::Value, "1E+308", true},
        {F::Value, "3D3", true},            // a "D" exponent, as Val reads one
        {F::Value, "1D400", true},
        {F::Count, "1D3", true},
        {F::Value, "&HFFFFFFFF", true},
        {F::Value, " &O17", true},
        {F::Value, "15d", false},           // a multiple of d, as the rise of a base is entered
        {F::Count, "4", false},
        {F::Count, "9999", false},
        {F::Count, "10000", true},
        {F::Count, "9999.4", false},
        {F::Count, "9999.6", true},         // rounds to a count beyond a count cell: counted 0
        {F::Count, "-9999.6", true},
        {F::Count, "1e3", true},
        {F::Count, "3*5000", false},        // the calculator's keys write it: counted as 3
        {F::Count, "3+99999", false},       // read whole: counted as 3
        {F::Counts, "4", false},
        {F::Counts, "10000", true},
        {F::Counts, "3+2", false},
        {F::Counts, "10＋8", false},
        {F::Counts, "3+1e999", true},
        {F::Counts, "2＋&H10", true},
        {F::Counts, "3+99999", true},       // split: the second count more than a count cell holds
        {F::Counts, "3+9999.6", true},
        {F::Counts, "1E+308", true},        // damaged as a whole: never split into "1E" and "308"
        {F::Bars, "22D19", true},         // a "D" after a number: an exponent
        {F::Bars, "1D999", true},
        // a bar diameter as the one reading of its field reads it: whole diameters or no bar
        {F::JoinedDias, "22D19", false},   // the beam's mixed diameters are joined by "D"
        {F::JoinedDias, "22", false},
        {F::JoinedDias, "1D999", true},    // no diameter of three digits
        {F::JoinedDias, "22D1e999", true},
        {F::JoinedDias, "1e3D19", true},
        {F::JoinedDias, "22+19", true},    // stored joined by "D" only
        {F::Dias, "13+19", false},
        {F::Dias, "13", false},
        {F::Dias, "", false},
        {F::Dias, "0", false},
        {F::Dias, "1E+308", true},         // never split at its exponent's sign
        {F::Dias, "13+1e999", true},       // a damaged half: the field is no bar
        {F::Dias, "10+3D3", true},
        {F::Dias, "4+99999", true},
        {F::Dias, "2＋2", true},
        {F::Dias, "13+", true},
        {F::Dias, "+13", true},
        {F::Dia, "13", false},
        {F::Dia, "１３", false},           // full-width digits read as narrow ones
        {F::Dia, "0", false},
        {F::Dia, " ", false},
        {F::Dia, "13+19", true},           // a pair where the field takes one diameter
        {F::Dia, "4*5000", true},
        {F::Dia, "+19", true},
        {F::Dia, "13.5", true},
        {F::Dia, "-13", true},
        {F::Dia, "なし", false},           // a word for no bar
        {F::Dia, "x", false},
        {F::Dia, "22D19", true},
        {F::Bars, "10+13", false},
        {F::Bars, "3D10+1D13", true},
        {F::Bars, "9-10+9-13", false},
        {F::Bars, "13+2-10", false},
        {F::Bars, "13T10B10", false},
        {F::Bars, "4-D22", false},
        {F::Bars, "D13@200", false},
        {F::Bars, "１３", false},
        {F::Bars, "22D1e999", true},
        {F::Bars, "13@&HFFFFFFFF", true},
        {F::Bars, "9-10+9-99999999999999999999", true},
        {F::Bars, "1.5e3", true},
        // a count before "-" is read as counts are: at most the digits of a count cell
        {F::Bars, "9999-10", false},
        {F::Bars, "12345-10", true},
        {F::Bars, "9-10+10000-13", true},
        {F::Bars, "13+12345-10", true},
        {F::Bars, "35+1e999", true},        // a base's rise, its value after "+" read too
        // a wall's bars: one diameter, or two side by side in two digits each
        {F::AdjoinedDias, "13", false},
        {F::AdjoinedDias, "1013", false},
        {F::AdjoinedDias, "１０１３", false},
        {F::AdjoinedDias, "", false},
        {F::AdjoinedDias, "0", false},
        {F::AdjoinedDias, "100", true},
        {F::AdjoinedDias, "1000", true},      // its second diameter 0
        {F::AdjoinedDias, "10+13", true},
        {F::AdjoinedDias, "1e13", true},
        {F::AdjoinedDias, "4*5000", true},
        {F::AdjoinedDias, "101316", true},
        // the footing's end bars, with their ties after "+": each diameter as its row takes it
        {F::EndBars, "13", false},
        {F::EndBars, "13+2-10", false},
        {F::EndBars, "", false},
        {F::EndBars, "0", false},
        {F::EndBars, "100", true},         // no whole diameter: no row
        {F::EndBars, "13+2", true},        // no ties without "-": the whole text is no diameter
        {F::EndBars, "13+2-100", true},    // the ties' last two characters "00"
        {F::EndBars, "13+1e999-10", true},
        {F::EndBars, "1E+308", true},
        // a slab's bar text counts its bars before "D": those numbers are counts
        {F::CountedBars, "3D10+1D13", false},
        {F::CountedBars, "D10+D13", false},
        {F::CountedBars, "9999D10", false},
        {F::CountedBars, "12345D10", true},
        {F::CountedBars, "3D10+1e3D13", true},
        // and each diameter in it whole, as the slab calculations read the cell (SlbCell_DiaText)
        {F::CountedBars, "10+13", false},
        {F::CountedBars, "１３", false},
        {F::CountedBars, "0", false},
        {F::CountedBars, "22D19", false},   // 22 bars of D19
        {F::CountedBars, "100", true},
        {F::CountedBars, "4+99999", true},
        {F::CountedBars, "3D100", true},
        {F::CountedBars, "3D10+13", false},  // its second group one bar of D13
        {F::CountedBars, "3D10+130", true},
        {F::CountedBars, "2＋2", true},
        {F::CountedBars, "4*5000", true},
        {F::JoinedDias, "12345D10", true},  // a beam's mixed diameters: the first no count
        // a slab's sub-base code: each part as the slab calculations read it
        {F::SubBase, "Sc50f30p1s40", false},
        {F::SubBase, "Scnlf25pnlsnl", false},
        {F::SubBase, "60", false},          // the older layout: blinding alone
        {F::SubBase, "", false},
        {F::SubBase, "Sc1e3f30p1s40", true},
        {F::SubBase, "Sc50f2D1p1s40", true},
        {F::SubBase, "Sc50f30p&H1s40", true},
        {F::SubBase, "Sc50f30p1s12345678", true},
        {F::SubBase, "1e3", true},
        {F::SubBase, "Sc５０f３０p1s４０", false},
        // without "Sc", parts named by their letters are read from them, as the calculations count them
        {F::SubBase, "f25p1s40", false},
        {F::SubBase, "keis41E+3080f3p1s40", true},
        {F::SubBase, "kf1E+308", true},
        {F::SubBase, "1E+308", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListValue_Damaged(QString::fromUtf8(c.stored), c.form), c.damaged) << c.stored << " form " << int(c.form);
}

// Every list's table names its marks and fields in table order, one line a value; texts no
// calculation reads as a number (names, keys, types) are never named; a slab's sub-base code is
// named by its parts.
TEST(ListDamagedValues, EveryListNamesItsMarksAndFields)
{
    WallListRecord wall;
    wall.Key = QStringLiteral("01870150.1e99");   // a key is read by its parts, never as a value
    wall.Haikin = QStringLiteral("&H2");
    wall.VKei = QStringLiteral("1013");
    wall.VKan = QStringLiteral("1e999");
    wall.TanHon = QStringLiteral("99999");
    EXPECT_EQ(WallList_DamagedValues({wall}),
              (std::vector<ListDamagedValue>{{"01870150.1e99", "縦筋間隔", "1e999"}, {"01870150.1e99", "端部筋本数", "99999"}}));

    SlbListRec slab;
    slab.SlbName = QStringLiteral("S1");
    slab.SlbType = QStringLiteral("1e3");
    slab.SlbSubBase = QStringLiteral("Sc1e9");
    slab.kei(12) = QStringLiteral("&H10");
    slab.kan(1) = QStringLiteral("12345678");
    EXPECT_EQ(SlbList_DamagedValues({slab}),
              (std::vector<ListDamagedValue>{{"S1", "下地", "Sc1e9"}, {"S1", "間隔01", "12345678"}, {"S1", "径12", "&H10"}}));

    BeamMarkRecord beam;
    beam.MarkName = QStringLiteral("G1");
    beam.PlanWidth = QStringLiteral("1e3");
    beam.DanmenType = QStringLiteral("全断");
    beam.RkStrpAnkL = QStringLiteral("35d");
    beam.UpLhon = QStringLiteral("3+2");
    beam.UpLkei = QStringLiteral("22D19");
    beam.RstrpKan = QStringLiteral("1e999");
    beam.GLCL = QStringLiteral("-99999999999999999999");
    EXPECT_EQ(BemList_DamagedValues({beam}), (std::vector<ListDamagedValue>{{"G1", "平面の梁幅", "1e3"},
                                                                            {"G1", "右strp間隔", "1e999"},
                                                                            {"G1", "地中梁天端位置", "-99999999999999999999"}}));

    ClmListRec column;
    column.ClmName = QStringLiteral("C1+1");
    column.SKhon = QStringLiteral("2＋2");
    column.HoopDia = QStringLiteral("13T10B1e9");
    column.DHPtyp = QStringLiteral("2diaVH3");
    column.WcSK.push_back({0, 0, QStringLiteral("&H4"), QStringLiteral("22")});
    // base and head bars the calculation counts as 4 and 3, not as the sheet would read them
    column.KYhon = QStringLiteral("4*5000");
    column.CThon = QStringLiteral("3+99999");
    ClmListHoopRec hoop;
    hoop.WcHPkan = QStringLiteral("1e999");
    column.WcHP.push_back(hoop);
    ClmListCornerRec corner{0, 0, QStringLiteral("2*9+3"), QStringLiteral("22")};
    column.WcSK.push_back(corner);
    EXPECT_EQ(ClmList_DamagedValues(std::vector<ClmListRec>{column}),
              (std::vector<ListDamagedValue>{{"C1+1", "柱脚筋本数", "4*5000", "4"},
                                             {"C1+1", "柱頭筋本数", "3+99999", "3"},
                                             {"C1+1", "帯筋径", "13T10B1e9"},
                                             {"C1+1", "壁柱主筋本数", "&H4"},
                                             {"C1+1", "壁柱主筋本数", "2*9+3", "2+3"},
                                             {"C1+1", "壁柱帯筋間隔", "1e999"}}));

    DksListRec footing;
    footing.MarkName() = QStringLiteral("01+F1*C1");
    footing.v(DKSkb) = QStringLiteral("1e999");
    footing.v(DKSTanKei) = QStringLiteral("13+2-10");
    footing.v(DKSBhon) = QStringLiteral("&H4");
    EXPECT_EQ(DksList_DamagedValues(std::vector<DksListRec>{footing}, [](const DksListRec&) { return QStringLiteral("1階 F1"); }),
              (std::vector<ListDamagedValue>{{"1階 F1", "柱脚長", "1e999"}, {"1階 F1", "斜筋本数", "&H4"}}));

    CftListRec strip;
    strip.item(1) = QStringLiteral("01+f1");
    strip.item(CFTHaktyoKei) = QStringLiteral("10+1e999");
    strip.item(CFTVkan) = QStringLiteral("200");
    strip.item(CFTtanKan) = QStringLiteral("3*5000");
    EXPECT_EQ(CftList_DamagedValues(std::vector<CftListRec>{strip}, [](const CftListRec& m) { return m.item(1); }),
              (std::vector<ListDamagedValue>{{"01+f1", "基礎短辺主筋間隔", "3*5000", "3"},
                                             {"01+f1", "ﾊｶﾏ残り筋径", "10+1e999"}}));
}

TEST(ListDamagedValues, OpeningNotesJoinWithABlankLineBetween)
{
    EXPECT_EQ(ListNotes_Join({}), QString());
    EXPECT_EQ(ListNotes_Join({QString(), QStringLiteral("a"), QString(), QStringLiteral("b")}), "a\r\rb");
}

// A wall mark's bar diameters as its calculations take them: each field by its one reading, a
// whole diameter in the two digits its rows take, "" for no bar; the list names exactly the
// fields so emptied that held more than no bar.
TEST(ListDamagedValues, AWallsDiametersAreTakenAsTheListNamesThem)
{
    const struct {
        const char* stored;
        const char* taken;
        bool named;
    } cases[] = {
        {"13", "13", false},      {"1013", "1013", false}, {"１３", "13", false},   {"9", "09", false},
        {"0913", "0913", false},  {"", "", false},         {"0", "", false},        {"1e13", "", true},
        {"&H10", "", true},       {"13+19", "", true},     {"100", "", true},       {"1300", "", true},
        {"4*5000", "", true},     {"2＋2", "", true},      {"1E+308", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        WallListRecord m;
        m.Key = QStringLiteral("W1");
        m.VKei = m.HKei = QString::fromUtf8(c.stored);
        m.TanKei = QStringLiteral("13");
        const std::vector<ListDamagedValue> named = WallList_DamagedValues({m});
        std::vector<WallListRecord> marks{m};
        WallList_DiametersAsCounted(marks);
        EXPECT_EQ(marks[0].VKei, QString::fromUtf8(c.taken));
        EXPECT_EQ(marks[0].HKei, QString::fromUtf8(c.taken));
        EXPECT_EQ(marks[0].TanKei, QStringLiteral("13"));
        EXPECT_EQ(named.size(), c.named ? 2u : 0u);
    }
    // the end bars one diameter
    for (const auto& [stored, taken] : {std::pair{"13", "13"}, {"1013", ""}, {"1e3", ""}, {"１６", "16"}}) {
        WallListRecord m;
        m.TanKei = QString::fromUtf8(stored);
        std::vector<WallListRecord> marks{m};
        WallList_DiametersAsCounted(marks);
        EXPECT_EQ(marks[0].TanKei, QString::fromUtf8(taken)) << stored;
    }
}

// Plain digits of more than a diameter's two are no bar in every diameter field, and the run and
// the list name them as counted as 0, as they name any other form the reading gives no bar of.
TEST(ListDamagedValues, PlainDigitsBeyondADiameterAreNamedAsCountedAsZero)
{
    using F = ListValueForm;
    for (F form : {F::Dia, F::Dias, F::JoinedDias, F::AdjoinedDias, F::EndBars}) {
        SCOPED_TRACE(int(form));
        EXPECT_TRUE(ListValue_Zeroed(QStringLiteral("100"), form));
        EXPECT_FALSE(ListValue_Zeroed(QStringLiteral("13"), form));
        EXPECT_FALSE(ListValue_Zeroed(QStringLiteral("0"), form));
        ListZeroedMemo memo;
        EXPECT_TRUE(memo.zeroed(QStringLiteral("100"), form));
    }
    ClmListRec c;
    c.ClmName = QStringLiteral("C1");
    c.SKhon = QStringLiteral("12");
    c.SKkei = QStringLiteral("100");
    const std::vector<ListDamagedValue> named = ClmList_ZeroedValues(std::vector<ClmListRec>{c});
    ASSERT_EQ(named.size(), 1u);
    EXPECT_EQ(named[0].field, QStringLiteral("主筋径"));
    EXPECT_EQ(ClmList_DamagedValues(std::vector<ClmListRec>{c}).size(), 1u);
}

// A footing's base-bar count is named as its calculation counts it: split at its "+" only where
// the bars' diameters are a mixed pair; of one diameter it is read whole ("4+99999" is 4 bars,
// the list says so), and nothing of it is named as counted as 0.
TEST(ListDamagedValues, AFootingsBaseBarCountIsNamedAsItsDiametersSplitIt)
{
    const struct {
        const char* count;
        const char* dia;
        bool zeroed;
        const char* counted;   // what the list window says it counts as, "" where it is typed
    } cases[] = {
        {"4+99999", "13", false, "4"},   {"4+99999", "13+19", true, ""}, {"10+8", "13+19", false, ""},
        {"1E+308", "13", true, ""},      {"1E+308", "13+19", true, ""},  {"4", "13", false, ""},
    };
    const auto name = [](const DksListRec&) { return QStringLiteral("F1"); };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " " + c.dia);
        DksListRec m;
        m.v(DKSVhon) = m.v(DKSHhon) = QString::fromUtf8(c.count);
        m.v(DKSVkei) = m.v(DKSHkei) = QString::fromUtf8(c.dia);
        const std::vector<DksListRec> marks{m};
        const std::vector<ListDamagedValue> zeroed = List_ZeroedValues<DksListRec>(marks, DksList_ValueFields(), name);
        EXPECT_EQ(zeroed.size(), c.zeroed ? 2u : 0u);
        const std::vector<ListDamagedValue> named = DksList_DamagedValues(marks, name);
        ASSERT_EQ(named.size(), c.zeroed || *c.counted ? 2u : 0u);
        for (const ListDamagedValue& v : named)
            EXPECT_EQ(v.counted, QString::fromUtf8(c.counted));
    }
}

// Every bar-diameter field of the beam, column and openings lists as the calculations take it
// (the one reading of the kind its table gives) and as the list names it: a field of one
// diameter takes one whole diameter, a pair field ("13+19") one or two; any other text is no bar
// (""), and every such text but no bar written so is named as counted as 0.
TEST(ListDamagedValues, EachDiameterFieldIsTakenAsItsListNamesIt)
{
    const char* const forms[] = {"1E+308", "13+1e999", "10+3D3", "2＋2", "4*5000", "4+99999",
                                 "22D19",  "D13",      "13",     "",     "13+19",  "１３"};
    // what a field of one diameter and a pair field take of each form
    const auto taken = [](const QString& f, bool pair) {
        if (f == QStringLiteral("13") || f == QStringLiteral("１３"))
            return QStringLiteral("13");
        return pair && f == QStringLiteral("13+19") ? f : QString();
    };
    using B = BeamMarkRecord;
    struct Field {
        const char* name;
        QString B::*member;
        bool pair;
    };
    const Field beamFields[] = {
        {"左strp径", &B::LstrpKei, true}, {"中strp径", &B::MstrpKei, true},   {"右strp径", &B::RstrpKei, true},
        {"腹径", &B::BodyKei, false},     {"巾止径", &B::HBtomeKei, false},   {"補強ｽﾀﾗｯﾌﾟ径", &B::RkStrpKei, true},
    };
    for (const char* form : forms) {
        const QString f = QString::fromUtf8(form);
        SCOPED_TRACE(form);
        // whether a field of one diameter, and a pair field, name it
        const size_t one = !f.isEmpty() && taken(f, false).isEmpty() ? 1 : 0;
        const size_t pair = !f.isEmpty() && taken(f, true).isEmpty() ? 1 : 0;
        for (const Field& field : beamFields) {
            SCOPED_TRACE(field.name);
            B m;
            m.MarkName = QStringLiteral("G1");
            m.*field.member = f;
            EXPECT_EQ(ListField_DiaText(BemList_ValueFields(), m, m.*field.member), taken(f, field.pair));
            const std::vector<ListDamagedValue> got = BemList_DamagedValues({m});
            ASSERT_EQ(got.size(), field.pair ? pair : one);
            if (!got.empty()) {
                EXPECT_EQ(got[0], (ListDamagedValue{"G1", field.name, f}));
            }
        }
        // the joint bars' diameter is a pair where their count is mixed
        for (const char* count : {"2", "2+3", "2＋3"}) {
            const bool mixed = std::strcmp(count, "2") != 0;
            B m;
            m.MarkName = QStringLiteral("G1");
            m.RkSkHon = QString::fromUtf8(count);
            m.RkSkKei = f;
            EXPECT_EQ(ListField_DiaText(BemList_ValueFields(), m, m.RkSkKei), taken(f, mixed)) << count;
            EXPECT_EQ(BemList_DamagedValues({m}).size(), mixed ? pair : one) << count;
        }
        // the column's diamond hoops one diameter; the wall column's hoops and sub bars a pair,
        // its main bars a pair where their count is mixed
        ClmListRec c;
        c.ClmName = QStringLiteral("C1");
        c.DHPkei = f;
        EXPECT_EQ(ListField_DiaText(ClmList_ValueFields(), c, c.DHPkei), taken(f, false));
        ClmListHoopRec h;
        h.WcHPkei = h.WcHKkei = f;
        EXPECT_EQ(ListField_DiaText(ClmListHoop_ValueFields(), h, h.WcHPkei), taken(f, true));
        EXPECT_EQ(ListField_DiaText(ClmListHoop_ValueFields(), h, h.WcHKkei), taken(f, true));
        c.WcHP.push_back(h);
        for (const char* count : {"4", "2+2", "2＋2"}) {
            const bool mixed = std::strcmp(count, "4") != 0;
            const ClmListCornerRec k{0, 0, QString::fromUtf8(count), f};
            EXPECT_EQ(ListField_DiaText(ClmListCorner_ValueFields(), k, k.WcSKkei), taken(f, mixed)) << count;
            c.WcSK.push_back(k);
        }
        // the diamond hoops and the corner of a plain count one diameter; the segment's two fields
        // and the corners of a mixed count a pair
        EXPECT_EQ(ClmList_ZeroedValues(std::vector<ClmListRec>{c}).size(), 2 * one + 4 * pair);
        // the openings list's bars one diameter
        DoorMark d;
        d.Symbol = QStringLiteral("AW");
        d.Number = QStringLiteral("001");
        d.LVkei = f;
        EXPECT_EQ(DoorList_DamagedValues({d}).size(), one);
    }
}

// The column list's hoops: the main hoops and the joint hoops at the head and the foot each one
// diameter, as the calculations split them; a part of no whole diameter names the field.
TEST(ListDamagedValues, AColumnsHoopsAreNamedByTheirParts)
{
    const struct {
        const char* stored;
        bool named;
    } cases[] = {
        {"13", false},         {"13T10B10", false}, {"13T10", false},   {"", false},
        {"100", true},         {"13T100B10", true}, {"13T10B1e9", true}, {"13+19", true},
        {"1E+308T10B10", true}, {"4*5000", true},   {"13T10BD13", true},
    };
    for (const auto& c : cases) {
        ClmListRec m;
        m.ClmName = QStringLiteral("C1");
        m.HoopDia = QString::fromUtf8(c.stored);
        EXPECT_EQ(ClmList_ZeroedValues(std::vector<ClmListRec>{m}).size(), c.named ? 1u : 0u) << c.stored;
    }
}

// A footing's haunch bars by counts are named where a group's diameter gives no bar ("9-100"),
// as their rows leave it out; spaced ones are a diameter and a spacing.
TEST(ListDamagedValues, AFootingsHaunchBarsAreNamedAsTheirRowsTakeThem)
{
    const struct {
        const char* across;
        const char* along;
        size_t named;
    } cases[] = {
        {"9-10", "9-13", 0},   {"9-10+8-13", "9-13", 0}, {"9-100", "9-13", 1},  {"9-10", "9-1013", 1},
        {"9-10+8-1e3", "", 1}, {"13", "200", 0},         {"13", "1e3", 1},      {"100", "200", 2},
    };
    const auto name = [](const DksListRec&) { return QStringLiteral("F1"); };
    for (const auto& c : cases) {
        DksListRec m;
        m.v(DKSHakKei) = QString::fromUtf8(c.across);
        m.v(DKSHakKan) = QString::fromUtf8(c.along);
        EXPECT_EQ(List_ZeroedValues<DksListRec>(std::vector<DksListRec>{m}, DksList_ValueFields(), name).size(), c.named)
            << c.across << " " << c.along;
    }
}

// A run's recorder names the field a reading's text lies in, a part of it too, and only that
// field of two holding equal texts (the file reading shares them); a copy cut from a field is told
// as that field only where the reading says so (StoredZero_From); a reading outside a run tells
// no one.
TEST(ZeroedReadings, AReadingNamesTheFieldItsTextLiesInAndNoOtherOfTheSameText)
{
    ZeroedReadings r;
    const int list = r.list(0, QStringLiteral("独立基礎リスト"), QStringLiteral("DKSlist.d8e"));
    QString f1 = QStringLiteral("1e3+2");
    QString f7 = f1;   // equal texts, one text
    r.hold(f1, list, QStringLiteral("F1"), "縦筋本数");
    r.hold(f7, list, QStringLiteral("F7"), "縦筋本数");
    const QString cut = f7.left(3);
    EXPECT_TRUE(CalcField_Entered(QStringView(f1).left(3)).damaged());   // outside the run
    {
        const ZeroedReadingsScope recording(r);
        EXPECT_TRUE(CalcField_Entered(QStringView(f1).left(3)).damaged());
        EXPECT_TRUE(CalcField_Entered(cut).damaged());   // no field's text
        const QVector<ZeroedValue> first = r.take();
        ASSERT_EQ(first.size(), 1);
        EXPECT_EQ(ZeroedValue_Text(first[0]), QStringLiteral("独立基礎リスト(DKSlist.d8e)の符号<F1>の縦筋本数 1e3+2"));
        const StoredZero_From from(f7);
        EXPECT_EQ(CalcField_Count(cut), 0);
        EXPECT_TRUE(CalcField_Entered(QStringView(f1).left(3)).damaged());   // named already
    }
    const QVector<ZeroedValue> named = r.take();
    ASSERT_EQ(named.size(), 1);
    EXPECT_EQ(ZeroedValue_Text(named[0]), QStringLiteral("独立基礎リスト(DKSlist.d8e)の符号<F7>の縦筋本数 1e3+2"));
}

// A count below 0, which the readings count as 0 bars, is held for the run and named by its
// field once, however often it is read; a spacing or size below 0 is no count.
TEST(ZeroedReadings, ACountBelowZeroIsNamedByItsFieldOnce)
{
    for (const char* count : {"-500", "-1", "-0.5"}) {
        SCOPED_TRACE(count);
        EXPECT_TRUE(ListValue_MayCountAsZero(QString::fromLatin1(count), ListValueForm::Count));
        EXPECT_TRUE(ListValue_MayCountAsZero(QString::fromLatin1(count) + QStringLiteral("+2"), ListValueForm::Counts));
        EXPECT_FALSE(ListValue_MayCountAsZero(QString::fromLatin1(count), ListValueForm::Value));
        // the list names it as the calculations count it
        EXPECT_TRUE(ListValue_Zeroed(QString::fromLatin1(count), ListValueForm::Count));
        EXPECT_TRUE(ListValue_Zeroed(QStringLiteral("2+") + QString::fromLatin1(count), ListValueForm::Counts));
        EXPECT_FALSE(ListValue_Zeroed(QString::fromLatin1(count), ListValueForm::Value));
        ZeroedReadings r;
        const int list = r.list(0, QStringLiteral("柱リスト"), QStringLiteral("CLMlist02.d8e"));
        QString field = QString::fromLatin1(count);
        r.hold(field, list, QStringLiteral("C1"), "主筋本数");
        {
            const ZeroedReadingsScope recording(r);
            EXPECT_EQ(CalcField_Count(field), 0);
            EXPECT_EQ(CalcField_CountAsEntered(field).text(), "0");
        }
        const QVector<ZeroedValue> named = r.take();
        ASSERT_EQ(named.size(), 1);
        EXPECT_EQ(ZeroedValue_Text(named[0]), QStringLiteral("柱リスト(CLMlist02.d8e)の符号<C1>の主筋本数 ") + field);
    }
    // a count of 0 or above is counted as it stands and named by no one
    ZeroedReadings r;
    const int list = r.list(0, QStringLiteral("柱リスト"), QStringLiteral("CLMlist02.d8e"));
    QString zero = QStringLiteral("-0"), four = QStringLiteral("4.5");
    r.hold(zero, list, QStringLiteral("C1"), "主筋本数");
    r.hold(four, list, QStringLiteral("C2"), "主筋本数");
    {
        const ZeroedReadingsScope recording(r);
        EXPECT_EQ(CalcField_Count(zero), 0);
        EXPECT_EQ(CalcField_Count(four), 4.5);
    }
    EXPECT_TRUE(r.take().isEmpty());
    EXPECT_FALSE(ListValue_Zeroed(zero, ListValueForm::Count));
    EXPECT_FALSE(ListValue_Zeroed(four, ListValueForm::Count));
}

// However many values a run holds and however long they are, each keeps its characters in a text
// of its own: every reading names the mark it read, and a value changed after the run changes no
// other.
TEST(ZeroedReadings, EveryValueHeldIsNamedByItsOwnMarkHoweverManyAreHeld)
{
    const QString shortText = QStringLiteral("1e3"), longText = QStringLiteral("1e3") + QString(300, QLatin1Char('x'));
    std::vector<QString> values;
    for (int k = 0; k < 3000; ++k)
        values.push_back(k % 100 == 7 ? longText : shortText);   // equal texts, shared
    {
        ZeroedReadings r;
        const int list = r.list(0, QStringLiteral("梁リスト"), QStringLiteral("BEMlist01.d8e"));
        for (size_t k = 0; k < values.size(); ++k)
            r.hold(values[k], list, QStringLiteral("G%1").arg(k), "主筋径");
        {
            const ZeroedReadingsScope recording(r);
            for (const QString& v : values)
                EXPECT_TRUE(CalcField_Entered(v).damaged());
        }
        const QVector<ZeroedValue> named = r.take();
        ASSERT_EQ(named.size(), qsizetype(values.size()));
        for (size_t k = 0; k < values.size(); ++k)
            EXPECT_EQ(ZeroedValue_Text(named[qsizetype(k)]),
                      QStringLiteral("梁リスト(BEMlist01.d8e)の符号<G%1>の主筋径 ").arg(k) + values[k]);
    }
    for (size_t k = 0; k < values.size(); k += 2)
        values[k].append(QStringLiteral("99"));
    for (size_t k = 0; k < values.size(); ++k)
        EXPECT_EQ(values[k], (k % 100 == 7 ? longText : shortText) + (k % 2 == 0 ? QStringLiteral("99") : QString()));
}

// What a run names besides the readings of held values as they happen: a value counted as 0 while
// its list was converted waits until its mark is taken (of its list only); a memo's watch keeps
// which of its inputs the readings counted, and a hit tells those of the element at hand; a plan
// value being read is named by floor, plan and element where no held value holds the text, once.
TEST(ZeroedReadings, KeptBackWatchedAndPlanValuesAreNamedAsTheirReadingsWould)
{
    ZeroedReadings r;
    const int walls = r.list(0, QStringLiteral("壁リスト"), QStringLiteral("Walllist.d8e"));
    const int slabs = r.list(0, QStringLiteral("床版リスト"), QStringLiteral("SLBlist.d8e"));
    QString w1 = QStringLiteral("1e3"), w2 = QStringLiteral("1e3"), s1 = QStringLiteral("1e3");
    r.hold(w1, walls, QStringLiteral("W1"), "縦筋径");
    r.hold(w2, walls, QStringLiteral("W2"), "縦筋径");
    r.hold(s1, slabs, QStringLiteral("W1"), "径01");
    const ZeroedReadingsScope recording(r);
    {
        const ZeroedReadingsKeptBack keptBack;
        for (const QString* v : {&w1, &w2, &s1})
            EXPECT_TRUE(BarDias_Read(*v, BarDiaField::One).none());
    }
    EXPECT_TRUE(r.take().isEmpty());
    r.markTaken(walls, QStringLiteral("W1"));
    r.markTaken(walls, QStringLiteral("W1"));
    QVector<ZeroedValue> named = r.take();
    ASSERT_EQ(named.size(), 1);
    EXPECT_EQ(ZeroedValue_Text(named[0]), QStringLiteral("壁リスト(Walllist.d8e)の符号<W1>の縦筋径 1e3"));

    // an entry made of W1's texts, taken by W2
    std::vector<uint16_t> counted;
    const QString plain = QStringLiteral("13");
    {
        const std::array<const QString*, 2> inputs{&plain, &w1};
        const StoredZero_Watch watch(inputs, counted);
        const StoredZero_From from(w1);
        EXPECT_EQ(CalcField_Entered(w1.left(2)).orZero(), 1);   // "1e", a copy: no form no entry writes
        EXPECT_TRUE(CalcField_Entered(w1.left(3)).damaged());
    }
    EXPECT_EQ(counted, (std::vector<uint16_t>{1}));
    const std::array<const QString*, 2> atHand{&plain, &w2};
    StoredZero_Retell(atHand, counted);
    named = r.take();
    ASSERT_EQ(named.size(), 1);
    EXPECT_EQ(ZeroedValue_Text(named[0]), QStringLiteral("壁リスト(Walllist.d8e)の符号<W2>の縦筋径 1e3"));

    const QString beam = QStringLiteral("G1H1e3");
    for (int k = 0; k < 2; ++k) {   // two beams of the name
        const ZeroedPlanValue reading(2, ZeroedPlan::Beams, &beam, "名前の段差", QStringView(beam).mid(3));
        EXPECT_TRUE(CalcField_Entered(QStringView(beam).mid(3)).damaged());
    }
    const QString level = QStringLiteral("&H10");
    {
        const ZeroedPlanValue reading(1, ZeroedPlan::Areas, nullptr, "水平領域のレベル", level);
        EXPECT_TRUE(CalcField_Entered(level).damaged());
    }
    EXPECT_TRUE(CalcField_Entered(level).damaged());   // read outside the plan value's scope
    EXPECT_EQ(r.take(), (QVector<ZeroedValue>{
                            {2, QStringLiteral("梁伏図(Beam02.d8e)の梁<G1H1e3>"), QStringLiteral("名前の段差"), QStringLiteral("1e3")},
                            {1, QStringLiteral("領域属性(AllArea01.d8e)"), QStringLiteral("水平領域のレベル"), QStringLiteral("&H10")}}));

    // a plan element's values its reader could not read, of the fields a reading takes: each
    // once however often the element is taken, a nameless one by its number; the same outside a run
    PlanFieldsUnread slit;
    slit.add(2, "位置", QStringLiteral("1E+39"));
    slit.add(2, "壁厚", QStringLiteral("40000"));
    for (int k = 0; k < 2; ++k)
        ZeroedReadings_PlanTaken(1, ZeroedPlan::Slits, QString(), slit, {"位置"});
    const QVector<ZeroedValue> point{
        {1, QStringLiteral("耐震スリット(Slit01.d8e)のスリット<2番目>"), QStringLiteral("位置"), QStringLiteral("1E+39")}};
    EXPECT_EQ(r.take(), point);
    QVector<ZeroedValue> outside;
    Zeroed_PlanValues(outside, 1, ZeroedPlan::Slits, QString(), slit, {"位置"});
    EXPECT_EQ(outside, point);
    ZeroedReadings_PlanTaken(3, ZeroedPlan::Openings, QStringLiteral("AW1"), slit);
    EXPECT_EQ(r.take(), (QVector<ZeroedValue>{
                            {3, QStringLiteral("建具伏図(Door03.d8e)の建具<AW1>"), QStringLiteral("位置"), QStringLiteral("1E+39")},
                            {3, QStringLiteral("建具伏図(Door03.d8e)の建具<AW1>"), QStringLiteral("壁厚"), QStringLiteral("40000")}}))
        << "every field where none is given";
}

// The slab cells and the wall diameters are taken as counted when their list is read, each in a
// text of its own: a cell or a diameter that so gives no bar is named as its field holds it, a
// group cut from a void slab's cell too; one that gives bars, or no bar as its entry writes it,
// is not named.
TEST(ZeroedReadings, AListTakenAsCountedNamesEachCellThatGivesNoBar)
{
    const struct {
        const char* stored;
        bool slabNamed;
        bool wallNamed;   // the wall's diameters are one or two side by side ("1013")
    } cases[] = {
        {"3D100", true, true},      {"3D10+1D1e3", true, true}, {"13+1e999", true, true}, {"1E+308", true, true},
        {"3D10+1D13", false, true}, {"10+13", false, true},     {"1013", true, false},    {"0", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ZeroedReadings r;
        const QString stored = QString::fromUtf8(c.stored);
        std::vector<SlbListRec> slabs(1);
        slabs[0].kei(1) = stored;
        r.hold(slabs[0].kei(1), r.list(0, QStringLiteral("床版リスト"), QStringLiteral("SLBlist.d8e")),
               QStringLiteral("S1"), "径01");
        std::vector<WallListRecord> walls(1);
        walls[0].VKei = stored;
        r.hold(walls[0].VKei, r.list(0, QStringLiteral("壁リスト"), QStringLiteral("Walllist.d8e")),
               QStringLiteral("W1"), "縦筋径");
        {
            const ZeroedReadingsScope recording(r);
            SlbList_CellsAsCounted(slabs);
            WallList_DiametersAsCounted(walls);
        }
        QStringList named;
        for (const ZeroedValue& v : r.take())
            named << ZeroedValue_Text(v);
        QStringList expected;
        if (c.slabNamed)
            expected << QStringLiteral("床版リスト(SLBlist.d8e)の符号<S1>の径01 ") + stored;
        if (c.wallNamed)
            expected << QStringLiteral("壁リスト(Walllist.d8e)の符号<W1>の縦筋径 ") + stored;
        EXPECT_EQ(named, expected);
    }
}

// A value of digits alone is told by how many there are, as the reading of its form in full tells
// it: a size up to an entry's whole digits, a count up to a count cell's, a diameter up to two.
TEST(ListDamagedValues, DigitsAloneMayCountAsZeroAsTheirFormTellsInFull)
{
    const struct {
        ListValueForm form;
        int mostDigits;   // the most digits never counted as 0; -1: any
    } forms[] = {
        {ListValueForm::Value, kEntryWholeDigits}, {ListValueForm::SubBase, kEntryWholeDigits},
        {ListValueForm::Count, kCountDigits},      {ListValueForm::Counts, kCountDigits},
        {ListValueForm::Bars, kBarDiaDigits},      {ListValueForm::Dia, kBarDiaDigits},
        {ListValueForm::Dias, kBarDiaDigits},      {ListValueForm::JoinedDias, kBarDiaDigits},
        {ListValueForm::AdjoinedDias, kBarDiaDigits}, {ListValueForm::HoopDias, kBarDiaDigits},
        {ListValueForm::CountedBars, kBarDiaDigits},  {ListValueForm::HaunchBars, kBarDiaDigits},
        {ListValueForm::EndBars, kBarDiaDigits},      {ListValueForm::NotRead, -1},
    };
    for (const auto& f : forms)
        for (const char* v : {"", "0", "7", "13", "100", "0000", "12345", "1234567", "12345678", "999999999999"}) {
            const QString value = QString::fromLatin1(v);
            SCOPED_TRACE(testing::Message() << int(f.form) << " " << v);
            const bool may = f.mostDigits >= 0 && value.size() > f.mostDigits;
            EXPECT_EQ(ListValue_MayCountAsZero(value, f.form), may);
            EXPECT_EQ(ListValue_MayCountAsZeroInForm(value, f.form), may);
        }
}
