// The earthwork and fill sheets as their grids show and edit them: what a fill leaves in the
// sheet, the cell texts, cell entries with the values and totals that follow, the volume moved
// between the overall and pit columns.
#include "earthwork/sheet/earth_sheet_edit.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

namespace {

using namespace qrt95;

class SheetEdit : public testsupport::UiTest {};

EarthSheetRow pitRow(const char* name, float value, int16_t count)
{
    EarthSheetRow r;
    r.D_Meis = QString::fromUtf8(name);
    r.N_Siki = QStringLiteral("1.00");
    r.Tb_key = value;
    r.Kasyo = count;
    r.Tb_ANS = value * count;
    EarthSheetRow_SetReadTexts(r);
    return r;
}

TEST_F(SheetEdit, FillRoundsTheValueAndPutsEachVolumeInTheColumnItsNameSays)
{
    EarthSheet s;
    s.GNB = 3;
    s.row(1) = pitRow("総堀", 12.345f, 3);
    s.row(1).Tb_ANS = 0;
    s.row(2) = pitRow("[図№=1] 1階F1", 6.25f, 2);
    // renamed to an overall row with its pit volume still beside it: counted once
    s.row(3) = pitRow("P2総", 9, 1);
    s.row(3).H_key = 3;
    EarthSheet_FillValues(s);
    EXPECT_FLOAT_EQ(s.row(1).Tb_key, 12.35f);
    EXPECT_EQ(s.row(1).So_ANS_Text, "37.05");
    EXPECT_EQ(s.row(2).Tb_ANS_Text, "12.50");
    EXPECT_EQ(s.row(3).So_ANS_Text, "9.00");
    EXPECT_EQ(s.row(3).Tb_ANS, 0);
    EXPECT_FLOAT_EQ(s.SO_GK, 46.05f);
    EXPECT_FLOAT_EQ(s.NG_GK, 12.5f);

    const QStringList r1 = EarthSheet_RowTexts(s.row(1));
    EXPECT_EQ(r1[kEsValue], "12.35");
    EXPECT_EQ(r1[kEsCount], "3");
    EXPECT_EQ(r1[kEsOverall], "37.05");
    EXPECT_EQ(r1[kEsPit], "");
    const QStringList r3 = EarthSheet_RowTexts(s.row(3));
    EXPECT_EQ(r3[kEsValue], "9");          // a value as a plain number
    EXPECT_EQ(r3[kEsSoilValue], "3.00");   // the surplus value with two decimals
    EXPECT_EQ(r3[kEsSoilCount], "");       // no surplus volume: neither count nor volume
    EXPECT_EQ(r3[kEsSoilVolume], "");
    EXPECT_EQ(EarthSheet_TotalsTexts(s), (QStringList{"計", "", "", "", "", "46.05", "12.50", "", "", "", "", ""}));
    EXPECT_EQ(EarthSheet_TotalsTexts(EarthSheet{})[0], "計");
    EXPECT_EQ(EarthSheet_TotalsTexts(EarthSheet{})[kEsOverall], "");
}

// Read back after a rename out of "総": the overall volume the row holds is shown and counted.
TEST_F(SheetEdit, FillShowsTheOverallVolumeOfARowRenamedWithoutTheMark)
{
    EarthSheet s;
    s.GNB = 2;
    s.row(1) = pitRow("掘", 6, 2);
    s.row(1).Tb_ANS = 0;
    s.row(1).So_ANS = 12;
    EarthSheetRow_SetReadTexts(s.row(1));
    s.row(2) = pitRow("P1", 1.5f, 2);
    EarthSheet_FillValues(s);
    EXPECT_EQ(s.row(1).So_ANS_Text, "12.00");
    EXPECT_EQ(EarthSheet_RowTexts(s.row(1))[kEsOverall], "12.00");
    EXPECT_EQ(EarthSheet_RowTexts(s.row(1))[kEsPit], "");
    EXPECT_TRUE(s.row(2).So_ANS_Text.isEmpty());
    EXPECT_FLOAT_EQ(s.SO_GK, 12);
    EXPECT_FLOAT_EQ(s.NG_GK, 3);
}

TEST_F(SheetEdit, VolumeMovesBetweenTheOverallAndPitColumns)
{
    EarthSheet s;
    s.GNB = 2;
    s.row(1) = pitRow("P1", 12.5f, 1);
    s.row(2) = pitRow("総掘り", 0, 0);
    s.row(2).So_ANS = 30;
    s.row(2).So_ANS_Text = "30.00";
    s.row(2).H_ANS = 2;
    s.row(2).H_ANS_Text = "2.00";
    EarthSheet_SumTotals(s);
    s.H_GK = 7;   // the surplus total is not the moves' business

    ASSERT_TRUE(EarthSheet_MoveToOverall(s, 1));
    EXPECT_EQ(s.row(1).D_Meis, "P1総");
    EXPECT_EQ(s.row(1).So_ANS_Text, "12.50");
    EXPECT_TRUE(s.row(1).Tb_ANS_Text.isEmpty());
    EXPECT_FLOAT_EQ(s.SO_GK, 42.5f);
    EXPECT_FLOAT_EQ(s.NG_GK, 0);
    EXPECT_FLOAT_EQ(s.H_GK, 7);
    EXPECT_FALSE(EarthSheet_MoveToOverall(s, 1));   // nothing left in the pit column

    ASSERT_TRUE(EarthSheet_MoveToPit(s, 2));
    EXPECT_EQ(s.row(2).D_Meis, "掘り");
    EXPECT_EQ(s.row(2).Tb_ANS_Text, "30.00");
    EXPECT_FLOAT_EQ(s.SO_GK, 12.5f);
    EXPECT_FLOAT_EQ(s.NG_GK, 30);
    EXPECT_FLOAT_EQ(s.H_GK, 7);
    EXPECT_FALSE(EarthSheet_MoveToPit(s, 3));   // a blank row
}

TEST_F(SheetEdit, EarthworkEntriesAndWhatFollowsFromThem)
{
    struct Step {
        int col;
        const char* text;
        float Tb_key, So_ANS, Tb_ANS;
        int Kasyo, H_Kso;
        float H_key, H_ANS;
        const char* refusal;   // "" stored
    };
    // one row, entry after entry
    const Step steps[] = {
        {kEsFormula, "2.50*2.00*1.00", 5, 0, 0, 0, 0, 0, 0, ""},           // count 0: the value alone
        {kEsCount, "2.5", 5, 0, 10, 2, 2, 0, 0, ""},                        // halves to even; copied to the surplus
        {kEsCount, "3.5", 5, 0, 20, 4, 2, 0, 0, ""},                        // a later count leaves it
        {kEsSoilFormula, "1.50*1.50*0.30", 5, 0, 20, 4, 2, 0.68f, 1.36f, ""},
        {kEsSoilCount, "0", 5, 0, 20, 4, 0, 0.68f, 0, ""},
        {kEsCount, "40000", 5, 0, 20, 4, 0, 0.68f, 0, "ヵ所は -32768 から 32767 までの数で入力して下さい。"},
        {kEsCount, "-2", 5, 0, -10, -2, 0, 0.68f, 0, ""},                   // not copied to the surplus
        {kEsName, "総掘", 5, 0, -10, -2, 0, 0.68f, 0, ""},                  // the volume waits for the next entry
        {kEsFormula, "10*2", 20, -40, 0, -2, 0, 0.68f, 0, ""},              // now an overall row
        {kEsSoilCount, "3", 20, -40, 0, -2, 3, 0.68f, 2.04f, ""},
        {kEsSoilFormula, "1.5*", 20, -40, 0, -2, 3, 0, 0, ""},              // no value: no surplus volume
        {kEsFormula, "2.5*", 0, 0, 0, -2, 3, 0, 0, ""},
    };
    EarthSheet s;
    s.GNB = 1;
    for (const Step& st : steps) {
        SCOPED_TRACE(st.text);
        const bool invalid = QString::fromUtf8(st.text).endsWith(QLatin1Char('*'));
        if (invalid)
            testsupport::dialogs().answer(vbui::vbOK);   // the evaluator's message
        const SheetEntry e = EarthSheet_CellEntry(s, 1, st.col, QString::fromUtf8(st.text));
        EXPECT_EQ(e.refusal, QString::fromUtf8(st.refusal));
        EXPECT_EQ(e.stored, e.refusal.isEmpty());
        const EarthSheetRow& r = s.row(1);
        EXPECT_FLOAT_EQ(r.Tb_key, st.Tb_key);
        EXPECT_FLOAT_EQ(r.So_ANS, st.So_ANS);
        EXPECT_FLOAT_EQ(r.Tb_ANS, st.Tb_ANS);
        EXPECT_EQ(r.Kasyo, st.Kasyo);
        EXPECT_EQ(r.H_Kso, st.H_Kso);
        EXPECT_FLOAT_EQ(r.H_key, st.H_key);
        EXPECT_FLOAT_EQ(r.H_ANS, st.H_ANS);
        EXPECT_FLOAT_EQ(s.SO_GK, st.So_ANS);
        EXPECT_FLOAT_EQ(s.NG_GK, st.Tb_ANS);
        EXPECT_FLOAT_EQ(s.H_GK, st.H_ANS);
        if (invalid) {
            EXPECT_EQ(testsupport::dialogs().last().title, "計算式入力エラー");
        }
    }
    EXPECT_EQ(s.row(1).N_Siki, "2.5*");   // kept as typed
    // entries outside the sheet or in computed columns are not stored
    EXPECT_FALSE(EarthSheet_CellEntry(s, kEarthSheetRows + 1, kEsName, "x").stored);
    EXPECT_FALSE(EarthSheet_CellEntry(s, 1, kEsOverall, "5").stored);
    EXPECT_FALSE(EarthSheet_CellEntry(s, 1, kEsValue, "5").stored);
}

TEST_F(SheetEdit, TextsAreCutToTheirWidthWithoutTheFileBreakingCharacters)
{
    EarthSheet s;
    const QString wide11 = QStringLiteral("あいうえおかきくけこさ");
    EarthSheet_CellEntry(s, 1, kEsName, wide11);
    EXPECT_EQ(s.row(1).D_Meis, wide11.left(10));
    const QString kana20 = QStringLiteral("ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀﾁﾂﾃﾄ");
    EarthSheet_CellEntry(s, 1, kEsSoilName, kana20);
    EXPECT_EQ(s.row(1).H_Meis, kana20);
    // seventeen full-width characters: the first sixteen are stored and evaluated
    EarthSheet_CellEntry(s, 1, kEsFormula, QStringLiteral("１２＋３＋４＋５＋６＋７＋８＋９＋"));
    EXPECT_EQ(s.row(1).N_Siki, QStringLiteral("１２＋３＋４＋５＋６＋７＋８＋９"));
    EXPECT_FLOAT_EQ(s.row(1).Tb_key, 54);
    EarthSheet_CellEntry(s, 1, kEsName, QStringLiteral("A\"B'C:D;E,F"));
    EXPECT_EQ(s.row(1).D_Meis, "ABCDEF");
    for (QChar c : QStringLiteral("\"':;,"))
        EXPECT_TRUE(SheetEntry_Refused(c));
    EXPECT_FALSE(SheetEntry_Refused(QLatin1Char('*')));
}

TEST_F(SheetEdit, FillEntriesTakeTheThicknessByOneRule)
{
    FillSheet s;
    s.MoridoGyoNb = 1;
    struct Step {
        int col;
        const char* text;
        float area, thickness, volume;
        bool stored;
    };
    const Step steps[] = {
        {kFsFormula, "12.00*8.50", 102, 0, 0, true},
        {kFsThickness, "150", 102, 0.15f, 15.3f, true},
        {kFsThickness, "9.5", 102, 0.01f, 1.02f, true},
        {kFsThickness, "5", 102, 0.01f, 1.02f, false},     // metres or millimetres: unclear
        {kFsThickness, "-0.2", 102, 0.01f, 1.02f, false},
        {kFsThickness, "0.2", 102, 0.2f, 20.4f, true},
        {kFsFormula, "33.33", 33.33f, 0.2f, 6.67f, true},
        {kFsFormula, "3*", 0, 0.2f, 0, true},              // no value: no area, no volume
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.text);
        if (QString::fromUtf8(st.text).endsWith(QLatin1Char('*')))
            testsupport::dialogs().answer(vbui::vbOK);
        const SheetEntry e = FillSheet_CellEntry(s, 1, st.col, QString::fromUtf8(st.text));
        EXPECT_EQ(e.stored, st.stored);
        EXPECT_EQ(e.refusal.isEmpty(), st.stored);
        EXPECT_FLOAT_EQ(s.row(1).MDm2_ANS, st.area);
        EXPECT_FLOAT_EQ(s.row(1).MD_AT, st.thickness);
        EXPECT_FLOAT_EQ(s.row(1).MDm3_ANS, st.volume);
        const QStringList totals = FillSheet_TotalsTexts(s);
        EXPECT_EQ(totals[kFsVolume], st.volume != 0 ? QString::number(double(st.volume), 'f', 2) : QString());
    }
    s.row(2).MDm2_ANS = 12.5f;
    EXPECT_EQ(FillSheet_RowTexts(s.row(2))[kFsArea], "12.5");
    EXPECT_FALSE(FillSheet_CellEntry(s, 1, kFsArea, "5").stored);
    EXPECT_FALSE(FillSheet_CellEntry(s, kFillSheetRows + 1, kFsName, "x").stored);
}

} // namespace
