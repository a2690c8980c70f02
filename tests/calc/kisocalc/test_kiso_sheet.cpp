/*
 * Turns small tables of foundation rows into sheet rows and checks the names, evaluated formulas,
 * totals, sub-base volumes and reported errors. Row specs become calculation rows, which are
 * grouped into one type standing at several places; KisoSheet_Rows or KisoSheet_Write then
 * evaluates that table in the style of a footing, strip or wall. Values per element and totals
 * over the places are checked apart, since most fields hold one or the other. The floor name and
 * the error list are shared state, so the fixture sets the name before each test and errors are
 * counted from where the list stood.
 */
#include "calc/kisocalc/kiso_sheet.h"

#include "kisocalc_test_data.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/state/run_state.h"

using namespace calc;
using namespace kisotest;

namespace {

// The tags stand in the order concrete, formwork, bar length, bar count, sub-base area. An error
// text is the floor's name followed by the tag of the formula that failed.
const KisoSheetTags kTags{"階･独基礎ｺﾝｸﾘｰﾄ", "階･独基礎型枠", "階･独基礎鉄筋長", "階･独基礎鉄筋本数", "階･独基礎捨砂利面積"};

// The members up to subArea follow table columns 1 to 10, so a row can be given as a plain list;
// the sub-base members default to empty.
struct RowSpec {
    QString name, conc, form, barName, dia, length, joints, count;
    QString subName = {}, subArea = {}, blinding = {}, gravel = {};
};

qrt95::CalcRow calcRow(const RowSpec& s)
{
    qrt95::CalcRow r;
    const QString* v[] = {&s.name, &s.conc, &s.form, &s.barName, &s.dia, &s.length, &s.joints, &s.count,
                          &s.subName, &s.subArea};
    // Columns count from 1. Columns 11 to 13 stay empty, and the two layer thicknesses go to 14
    // and 15 in metres.
    for (int k = 0; k < 10; ++k)
        r.col(k + 1) = *v[k];
    r.col(14) = s.blinding;
    r.col(15) = s.gravel;
    return r;
}

// A table of one type of `places` elements with the rows given.
qrt95::CalcRowGroups table(const std::vector<RowSpec>& rows, int places)
{
    QVector<qrt95::CalcRow> r;
    for (const RowSpec& s : rows)
        r.append(calcRow(s));
    qrt95::CalcRowGroups g(qrt95::kFoundationGroups);
    // The same rows are added once per place under a new element number, 1 m further along, so
    // they collect in one type.
    for (int i = 1; i <= places; ++i) {
        double x = 1000.0 * i, y = 0;
        EXPECT_TRUE(qrt95::BarRows_GroupSame(r, int16_t(i), x, y, g));
    }
    return g;
}

// The trailing B marks curved formwork, 40d is a multiple of the bar diameter, and 12.51 is chosen
// to show rounding in two steps.
const RowSpec kFooting{"独基礎(F1)", "2.00*2.00*0.50", "1.20*0.50B", "ﾍﾞｰｽ筋", "16", "1.2+40d", "1", "12.51",
                       "捨ｺﾝ砂利", "2.00*2.00", "0.05", "0.10"};

class KisoSheet : public ::testing::Test {
protected:
    void SetUp() override { qrt95::jobSettings().KaiName(1) = QStringLiteral("1"); }
};

} // namespace

TEST_F(KisoSheet, FootingRowsCountTheirElementsAndBookCurvedFormwork)
{
    const QVector<qrt95::SheetRow> rows =
        KisoSheet_Rows(1, table({kFooting, {"", "", "", "ﾊｶﾏ筋", "13", "2.00", "0", "13.5"}}, 2),
                       {KisoSheetStyle::Footing, kTags});
    ASSERT_EQ(rows.size(), 2);
    const qrt95::SheetRow& r = rows[0];
    EXPECT_EQ(r.RowNo, 1);
    EXPECT_EQ(r.C_MeiSyo, "図№1】独基礎(F1)");
    EXPECT_DOUBLE_EQ(r.C_ConcTi.toDouble(), 2.00);
    EXPECT_EQ(r.C_ConcKasyo, 2);
    // One footing is 2.00*2.00*0.50 = 2.00 m³, and two places make 4.00.
    EXPECT_DOUBLE_EQ(r.C_ConcVol.toDouble(), 4.00);
    EXPECT_EQ(r.C_KataSiki, "1.20*0.50");   // the marker dropped, the total curved
    EXPECT_DOUBLE_EQ(r.C_KyokumenKata.toDouble(), 1.20);
    EXPECT_DOUBLE_EQ(r.C_HeimenKata.toDouble(), 0);
    EXPECT_EQ(r.T_MeiSyo, "図№1】ﾍﾞｰｽ筋");
    EXPECT_EQ(r.T_Kei, 16);
    EXPECT_DOUBLE_EQ(r.T_TaniNaga.toDouble(), 1.84);   // 1.2 + 40 * .016
    EXPECT_DOUBLE_EQ(r.T_HonSu.toDouble(), 12);        // 12.51 -> 12.5 -> 12
    EXPECT_DOUBLE_EQ(r.T_ZenNaga.toDouble(), 12 * 1.84 * 2);
    // 12 bars with 1 joint each at 2 places.
    EXPECT_DOUBLE_EQ(r.T_TugiteKasyo.toDouble(), 24);
    EXPECT_EQ(r.StGr_MeiSyo, "図№1】   捨ｺﾝ砂利");
    EXPECT_FLOAT_EQ(r.StGr_Menseki, 4.00f);
    EXPECT_DOUBLE_EQ(r.StGr_MensekiKei.toDouble(), 8.00);
    EXPECT_FLOAT_EQ(r.KisoSuteAtu, 0.05f);
    // The volumes use the total area: 8.00 m² * 0.05 = 0.40 and 8.00 * 0.10 = 0.80.
    EXPECT_FLOAT_EQ(r.KisoSuteM3, 0.40f);
    EXPECT_FLOAT_EQ(r.KisoJariM3, 0.80f);
    const qrt95::SheetRow& second = rows[1];
    EXPECT_EQ(second.C_MeiSyo, "");
    EXPECT_EQ(second.C_KataSiki, "");
    EXPECT_EQ(second.StGr_MeiSyo, "     ");
    EXPECT_DOUBLE_EQ(second.T_HonSu.toDouble(), 14);   // 13.5 to the even neighbour
    // A row without a concrete formula gets no place count, although its type stands at two
    // places.
    EXPECT_EQ(second.C_ConcKasyo, 0);
}

TEST_F(KisoSheet, StylesDifferInTheirFieldsAsTheirElementsNeed)
{
    const qrt95::CalcRowGroups g = table({kFooting}, 1);
    struct Case {
        KisoSheetStyle style;
        QString formula;
        double count;
        QString subName;
    };
    // The strip keeps the B in its printed formula where the other two drop it, yet the formwork
    // counts as curved in all three. The wall carries no sub-base, even when the table row has
    // one.
    const Case cases[] = {
        {KisoSheetStyle::Footing, "1.20*0.50", 12, "図№1】   捨ｺﾝ砂利"},
        {KisoSheetStyle::Strip, "1.20*0.50B", 12, "図№1】   捨ｺﾝ砂利"},
        {KisoSheetStyle::Wall, "1.20*0.50", 13, ""},   // counted once: 12.51 -> 13
    };
    for (const Case& c : cases) {
        const QVector<qrt95::SheetRow> rows = KisoSheet_Rows(1, g, {c.style, kTags});
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].C_KataSiki, c.formula) << int(c.style);
        EXPECT_DOUBLE_EQ(rows[0].C_KyokumenKata.toDouble(), 0.60) << int(c.style);
        EXPECT_DOUBLE_EQ(rows[0].T_HonSu.toDouble(), c.count) << int(c.style);
        EXPECT_EQ(rows[0].StGr_MeiSyo, c.subName) << int(c.style);
    }
}

TEST_F(KisoSheet, WallNamesArePaddedToThirtyColumns)
{
    const RowSpec first{"基礎壁t=180 1.50h", "8.40*1.50*0.18", "8.40*1.50*2", "基礎壁t=180           縦筋(S)",
                        "13", "40d+1.50", "0", "8.40@200+1"};
    const RowSpec second{"", "", "", "      (8.40×1.50)      横筋(S)", "13", "8.40", "0", "1.50@200+1"};
    const QVector<qrt95::SheetRow> rows = KisoSheet_Rows(1, table({first, second}, 2), {KisoSheetStyle::Wall, kTags});
    ASSERT_EQ(rows.size(), 2);
    // The number prefix takes 7 columns and the name 17, a full-width character counting as two,
    // so 6 blanks fill up to 30.
    EXPECT_EQ(rows[0].C_MeiSyo, "図№1】" + pad(6, "基礎壁t=180 1.50h"));
    // Behind the number prefix the blanks inside the bar name are dropped; the second row, without
    // a prefix, keeps them.
    EXPECT_EQ(rows[0].T_MeiSyo, "図№1】基礎壁t=180縦筋(S)");
    EXPECT_EQ(rows[1].C_MeiSyo, QString(30, ' '));
    EXPECT_EQ(rows[1].T_MeiSyo, pad(5, "(8.40×1.50)      横筋(S)"));
    // 8.40*1.50*0.18 = 2.268, rounded to 2.27.
    EXPECT_DOUBLE_EQ(rows[0].C_ConcTi.toDouble(), 2.27);
    EXPECT_EQ(rows[0].C_ConcKasyo, 2);
    // 8.40 m at 200 mm is 42 spaces, plus 1 gives 43 bars per wall; the two places are kept in
    // their own field.
    EXPECT_DOUBLE_EQ(rows[0].T_HonSu.toDouble(), 43);
    EXPECT_EQ(rows[0].T_Kasyo, 2);
    EXPECT_EQ(rows[0].StGr_Siki, "");
    EXPECT_FLOAT_EQ(rows[0].KisoSuteM2, 0);
}

TEST_F(KisoSheet, LaterRowsFollowTheSheetAndInvalidFormulasNameTheirRow)
{
    CalcFloorOutput out;
    KisoSheet_Write(out, qrt95::KISO, 1, table({kFooting, kFooting, kFooting}, 1), {KisoSheetStyle::Footing, kTags});
    // Other tests may already have added errors to this list, so the count is taken before the bad
    // row is written.
    const int before = qrt95::calcErrors().SikiErrCount;
    RowSpec bad = kFooting;
    bad.conc = QStringLiteral("2.00*");
    const KisoSheetTags strip{"階･布基礎ｺﾝｸﾘｰﾄ", "階･布基礎型枠", "階･布基礎鉄筋長", "階･布基礎鉄筋本数", "階･布基礎捨砂利面積"};
    KisoSheet_Write(out, qrt95::KISO, 1, table({bad}, 2), {KisoSheetStyle::Strip, strip});
    ASSERT_EQ(out.sheets.size(), 1);
    const QVector<qrt95::SheetRow>& rows = out.sheets[0].rows;
    // Three rows from the first write and one from the second end up in the same sheet, numbered
    // on without a gap.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(out.sheets[0].kaiNo, 0);
    EXPECT_EQ(rows[3].RowNo, 4);
    EXPECT_EQ(rows[3].C_MeiSyo, "図№1】独基礎(F1)");
    // The row with the broken formula stays in the sheet with a volume of 0; it is reported, not
    // left out.
    EXPECT_DOUBLE_EQ(rows[3].C_ConcVol.toDouble(), 0);
    const qrt95::CalcErrorList& e = qrt95::calcErrors();
    ASSERT_EQ(e.SikiErrCount, before + 1);
    EXPECT_EQ(e.SikiErrText[before + 1], "1階･布基礎ｺﾝｸﾘｰﾄ");
    // The error names the row in the whole sheet, 4, not row 1 of the table being written.
    EXPECT_EQ(e.SikiErrRow[before + 1], 4);
    // every element numbered on the plan by its type
    ASSERT_EQ(out.labels.size(), 3);
    // One place from the first write and two from the second give 3 labels. Each write numbers its
    // types from 1, so the last one reads №1 as well.
    EXPECT_EQ(out.labels[2].text, "№1");
}
