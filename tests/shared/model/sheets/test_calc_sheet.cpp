// Sheet rows from a table of element types, and sheet files written and read back.
#include "shared/model/sheets/calc_sheet.h"
#include "support/disk_full.h"

#include "platform/core/cp932.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/sheets/sheet_scan_rows.h"
#include "shared/model/state/run_state.h"

#include "test_job_fixture.h"

#include <limits>
#include <random>


using namespace qrt95;

namespace {

// The job settings, the calculation error list and the formula message hook are global, so each
// test starts from a reset state and leaves one behind. The base class supplies the job folder
// whose path jobDir() gives, and the files written here are read back from it.
class CalcSheetTest : public qrt95::testing::JobFolderTest {
protected:
    // Message texts caught by the hook, in order of arrival. Tests on invalid formulas expect this
    // to stay empty, because row building records such formulas in calcErrors() and shows no
    // message.
    QStringList shown;

    void SetUp() override
    {
        JobFolderTest::SetUp();
        resetJobSettings();
        // Set after the reset, which would otherwise overwrite it. Tests that build sheet 2 expect
        // error tags beginning with "2階".
        jobSettings().KaiName(2) = "2";
        calcErrors().clear();
        setFormulaMessageHook([this](const QString& text, const QString&) { shown << text; });
    }
    void TearDown() override
    {
        // The hook's lambda holds this fixture's address. It has to go before the fixture is
        // destroyed, or a later formula message would append to a list that no longer exists.
        setFormulaMessageHook({});
        calcErrors().clear();
        resetJobSettings();
        JobFolderTest::TearDown();
    }
};

// Arguments follow the column order 1 to 8. Columns from 9 on and the kiso cells stay empty, so a
// test that needs sub-base data sets them on the returned row.
CalcRow row(const QString& name, const QString& conc, const QString& form, const QString& barName,
            const QString& dia, const QString& length, const QString& joints, const QString& count)
{
    CalcRow r;
    r.col(1) = name;
    r.col(2) = conc;
    r.col(3) = form;
    r.col(4) = barName;
    r.col(5) = dia;
    r.col(6) = length;
    r.col(7) = joints;
    r.col(8) = count;
    return r;
}

// One column type of two rows at three places: element numbers 7, 0 and 9.
CalcRowGroups columnType()
{
    CalcRowGroups g(kColumnGroups);
    CalcRowType t;
    // The first row holds concrete, formwork and a bar; the second holds a bar alone, which shows
    // how empty formulas behave beside filled ones.
    t.rows << row("C1・600×600", "0.6*0.6*3.5", "0.6*4*3.5", "主筋・D22", "22", "3.5+40d", "1", "12")
           << row("HOOP", "", "", "帯筋", "13", "(0.55+0.55)*2+10d", "0", "3.5@100+1");
    // The place with element number 0 still counts, so quantities are multiplied by 3. It gets no
    // label on the drawing, so a written type of these places makes two label calls, for 7 and 9.
    t.places << CalcPlace{7, 1000, 2000} << CalcPlace{0, 0, 0} << CalcPlace{9, 5000, 2000};
    g.types << t;
    return g;
}

} // namespace

TEST_F(CalcSheetTest, RowsOfATypeCarryItsLabelNamesAndPlaces)
{
    const QVector<SheetRow> rows = CalcSheet_Rows(2, columnType());
    // One sheet row comes from each row of the type, not from each place; the places enter only as
    // a multiplier.
    ASSERT_EQ(rows.size(), 2);
    const SheetRow& a = rows[0];
    const SheetRow& b = rows[1];
    EXPECT_EQ(a.RowNo, 1);
    EXPECT_EQ(b.RowNo, 2);
    // Names fill 30 byte columns, a full-width character counting 2. The "・" is replaced by blanks
    // that push the second part to the right edge: label 7 + "C1" 2 + 13 blanks + "600×600" 8 =
    // 30. A name without "・" is wholly right-aligned, as "HOOP" after 26 blanks.
    EXPECT_EQ(a.C_MeiSyo, "図001】C1" + QString(13, ' ') + "600×600");
    EXPECT_EQ(b.C_MeiSyo, QString(26, ' ') + "HOOP");
    EXPECT_EQ(a.StGr_MeiSyo, a.C_MeiSyo);
    EXPECT_EQ(b.StGr_MeiSyo, "");
    EXPECT_EQ(a.T_MeiSyo, "図001】主筋" + QString(16, ' ') + "D22");
    EXPECT_EQ(b.T_MeiSyo, QString(26, ' ') + "帯筋");

    EXPECT_EQ(a.C_ConcSiki, "0.6*0.6*3.5");
    EXPECT_EQ(a.C_ConcTi.toDouble(), 1.26);
    EXPECT_EQ(a.C_ConcKasyo, 3);
    // The unit value times the places: 0.6*0.6*3.5 = 1.26, and 1.26 * 3 = 3.78. Formwork goes the
    // same way, 8.4 * 3 = 25.2, and lands in the plane column because its formula has no kind
    // suffix.
    EXPECT_EQ(a.C_ConcVol.toDouble(), 3.78);
    EXPECT_EQ(a.C_KataSiki, "0.6*4*3.5");   // the mark goes back on in the file
    EXPECT_EQ(a.C_KataTi.toDouble(), 8.4);
    EXPECT_EQ(a.C_KataKasyo, 3);
    EXPECT_EQ(a.C_HeimenKata.toDouble(), 25.2);
    EXPECT_EQ(b.C_ConcKasyo, 0);              // no concrete formula: no places
    EXPECT_EQ(b.C_KataKasyo, 0);

    EXPECT_EQ(a.T_Kei, 22);
    EXPECT_EQ(a.T_NagaSiki, "3.5+40d");
    EXPECT_EQ(a.T_TaniNaga.toDouble(), 4.38);   // 3.5+40*.022
    EXPECT_EQ(a.T_TugiteSu, 1.0f);
    EXPECT_EQ(a.T_HonSu.toDouble(), 12);
    EXPECT_EQ(a.T_Kasyo, 3);
    EXPECT_EQ(a.T_ZenNaga.toDouble(), 4.38 * 12 * 3);
    // Joints per bar times bars times places: 1 * 12 * 3 = 36. The second row has 0 joints per bar
    // and so gives 0, although it has 36 bars.
    EXPECT_EQ(a.T_TugiteKasyo.toDouble(), 36);
    EXPECT_EQ(b.T_TaniNaga.toDouble(), 2.33);   // 1.1*2+10*.013
    // In "3.5@100+1" the part before "@" is a length in metres and the part after it a pitch in
    // millimetres: 3.5 / 0.1 = 35 spaces, plus 1 gives 36 bars.
    EXPECT_EQ(b.T_HonSu.toDouble(), 36);     // 35+1
    EXPECT_EQ(b.T_TugiteKasyo.toDouble(), 0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(calcErrors().SikiErrCount, 0);
}

TEST_F(CalcSheetTest, FormworkKindConcreteRoundingAndEmptyBarCount)
{
    CalcRowGroups g;
    CalcRowType t;
    // The end of the formwork formula picks its column. With two places, "1.2*3B" gives 3.6 * 2 =
    // 7.2 curved, "12.5*2 DPL-150" gives 25 * 2 = 50 deck, and the plain "2*3" gives 6 * 2 = 12
    // plane. The suffix must not disturb the value.
    t.rows << row("S1", "0.001*2", "1.2*3B", "", "", "", "", "")
           << row("", "1", "12.5*2 DPL-150", "", "10", "1.5", "", "")
           << row("", "1", "2*3", "", "", "", "", "");
    t.places << CalcPlace{0, 0, 0} << CalcPlace{0, 0, 0};
    g.types << t;
    const QVector<SheetRow> rows = CalcSheet_Rows(1, g);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].C_MeiSyo, QString(28, ' ') + "S1");   // no label without an element number
    EXPECT_EQ(rows[0].C_ConcTi.toDouble(), 0);               // .002 rounds to 0
    // A value that rounds to 0 also clears the place count, just as an empty formula does, so the
    // row does not show places for a quantity of nothing.
    EXPECT_EQ(rows[0].C_ConcKasyo, 0);
    EXPECT_EQ(rows[0].C_ConcVol.toDouble(), 0);
    const double kinds[3][3] = {{0, 7.2, 0}, {0, 0, 50}, {12, 0, 0}};   // plane, curved, deck
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].C_HeimenKata.toDouble(), kinds[i][0]) << i;
        EXPECT_EQ(rows[i].C_KyokumenKata.toDouble(), kinds[i][1]) << i;
        EXPECT_EQ(rows[i].C_DeckKata.toDouble(), kinds[i][2]) << i;
    }
    // an empty bar count: no bars, no places
    EXPECT_EQ(rows[1].T_TaniNaga.toDouble(), 1.5);
    EXPECT_EQ(rows[1].T_HonSu.toDouble(), 0);
    EXPECT_EQ(rows[1].T_Kasyo, 0);
    EXPECT_EQ(rows[1].T_ZenNaga.toDouble(), 0);
    EXPECT_EQ(rows[1].T_TugiteKasyo.toDouble(), 0);
}

TEST_F(CalcSheetTest, SubBaseAreasThicknessesAndMoistureSheet)
{
    CalcRowGroups g;
    CalcRowType t;
    CalcRow r = row("土間", "", "", "", "", "", "", "");
    // The area formula all layers of this row share: 1.2*1.2 = 1.44, and with two places 2.88. The
    // columns after it hold only a thickness or, for the moisture-proof sheet, a sign.
    r.col(10) = "1.2*1.2";
    r.col(11) = "0";       // insulation: none
    r.col(12) = "-1";      // moisture-proof sheet by its sign
    r.col(13) = "0.03";    // sand
    r.col(14) = "0.05";    // blinding concrete
    r.col(15) = "0.1";     // gravel
    r.kiso[3] = "0.05";    // foundation blinding concrete
    t.rows << r;
    t.places << CalcPlace{} << CalcPlace{};
    g.types << t;
    const SheetRow s = CalcSheet_Rows(0, g).front();
    EXPECT_FLOAT_EQ(s.StGr_Menseki, 1.44f);
    EXPECT_EQ(s.StGr_Kasyo, 2);
    EXPECT_EQ(s.StGr_MensekiKei.toDouble(), 2.88);
    const struct {
        SubBaseLayer layer;
        float thickness;
    } items[] = {{kKisoSute, 0.05f}, {kKisoJari, 0},    {kKisoDannetu, 0}, {kKisoSuna, 0},
                 {kDomaSute, 0.05f}, {kDomaJari, 0.1f}, {kDomaDannetu, 0}, {kDomaSuna, 0.03f}};
    // Each layer names three fields: thickness, area and volume. The area is filled only where the
    // layer has a thickness, so an absent layer reads 0 and not 2.88. For the gravel under the
    // floor the volume is 2.88 * 0.1 = 0.288.
    for (const auto& it : items) {
        const char* name = SheetField_Def(it.layer.thickness).name;
        EXPECT_FLOAT_EQ(s.subBase(it.layer.thickness), it.thickness) << name;
        EXPECT_FLOAT_EQ(s.subBase(it.layer.area), it.thickness > 0 ? 2.88f : 0) << name;
        EXPECT_FLOAT_EQ(s.subBase(it.layer.volume), 2.88f * it.thickness) << name;
    }
    EXPECT_FLOAT_EQ(s.KisoBousituM2, 0);
    // The "-1" puts the whole area under the floor item with its sign kept, and the foundation
    // item stays 0. Code that adds up these areas has to expect negative values.
    EXPECT_FLOAT_EQ(s.DomaBousituM2, -2.88f);
    EXPECT_EQ(s.StGr_MeiSyo, QString(26, ' ') + "土間");
}

TEST_F(CalcSheetTest, InvalidFormulasAreRecordedInOrderUnderTheirTags)
{
    CalcRowGroups g = columnType();
    // Three ways to be invalid are covered: an operator without its right side here, a division by
    // zero in the bar count, and an unclosed bracket in the formwork of the second row.
    g.types[0].rows[0].col(2) = "0.6*0.6*";     // concrete
    g.types[0].rows[0].col(8) = "12/0";         // bar count
    g.types[0].rows[1].col(6) = "1.1*2+10e";    // the length is fine: "e" is skipped
    g.types[0].rows[1].col(3) = "(0.5";         // formwork of the second row
    const QVector<SheetRow> rows = CalcSheet_Rows(2, g);
    const CalcErrorList& e = calcErrors();
    ASSERT_EQ(e.SikiErrCount, 3);
    // A tag is floor, the name part after "・", and the kind of formula, joined by "･". Entries
    // count from 1 and follow the sheet row by row, so the bar count of row 1 comes before the
    // formwork of row 2.
    EXPECT_EQ(e.SikiErrText[1], "2階･600×600･ｺﾝｸﾘｰﾄ");
    EXPECT_EQ(e.SikiErrRow[1], 1);
    EXPECT_EQ(e.SikiErrText[2], "2階･600×600･鉄筋本数");
    EXPECT_EQ(e.SikiErrRow[2], 1);
    // "HOOP" has no "・", so the middle part of the tag is empty and two separators stand together.
    EXPECT_EQ(e.SikiErrText[3], "2階･･型枠");
    EXPECT_EQ(e.SikiErrRow[3], 2);
    // Once the rows are built, the current tag and row are blank and 0, so nothing of the last row
    // is left there for an error recorded afterwards.
    EXPECT_EQ(e.SikiErrBasyo, "");
    EXPECT_EQ(e.SikiErrBasyoRow, 0);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(rows[0].C_ConcTi.toDouble(), 0);   // "ERROR" reads as 0
    EXPECT_EQ(rows[0].T_HonSu.toDouble(), 0);
}

// A formula repeated in many rows gives every row the same values, and a repeated
// invalid one is recorded for each row it stands in.
TEST_F(CalcSheetTest, RepeatedFormulasGiveEqualRowsAndEachInvalidOneIsRecorded)
{
    CalcRowGroups g = columnType();
    g.types << g.types[0] << g.types[0];
    g.types[1].rows[0].col(8) = "12/0";
    g.types[2].rows[0].col(8) = "12/0";
    const QVector<SheetRow> rows = CalcSheet_Rows(2, g);
    ASSERT_EQ(rows.size(), 6);
    // Type t fills indexes 2t and 2t+1, so 2 and 4 are the first rows of the two changed types.
    // Only their bar count differs from row 0; everything else must be equal to it.
    for (int r : {2, 4}) {
        EXPECT_EQ(rows[r].C_ConcTi, rows[0].C_ConcTi);
        EXPECT_EQ(rows[r].C_KataSiki, rows[0].C_KataSiki);
        EXPECT_EQ(rows[r].C_KataTi, rows[0].C_KataTi);
        EXPECT_EQ(rows[r].T_TaniNaga, rows[0].T_TaniNaga);
        EXPECT_EQ(rows[r].T_HonSu.toDouble(), 0);
    }
    EXPECT_EQ(rows[0].C_KataSiki, "0.6*4*3.5");   // the mark is taken off as in every row
    EXPECT_EQ(rows[0].T_HonSu.toDouble(), 12);
    EXPECT_EQ(rows[5].T_ZenNaga, rows[1].T_ZenNaga);
    const CalcErrorList& e = calcErrors();
    ASSERT_EQ(e.SikiErrCount, 2);
    EXPECT_EQ(e.SikiErrText[1], "2階･600×600･鉄筋本数");
    // Rows are numbered from 1 through the whole sheet, not within a type: index 2 is row 3 and
    // index 4 is row 5. The second "12/0" must be recorded again, even if its result is already
    // known.
    EXPECT_EQ(e.SikiErrRow[1], 3);
    EXPECT_EQ(e.SikiErrText[2], "2階･600×600･鉄筋本数");
    EXPECT_EQ(e.SikiErrRow[2], 5);
}

// A sheet of many types whose formulas, lengths (one formula at several diameters) and names
// come back now and then: every row is the row its type gives on a sheet of its own.
TEST_F(CalcSheetTest, RowsOfAManyTypedSheetAreTheRowsEachTypeGivesAlone)
{
    CalcRowGroups g(kColumnGroups);
    // The remainders run at different cycles, so texts come back in new combinations. Types 0 and
    // 37 both have the length "3.0+40d", but at diameters 10 and 13: 3.40 against 3.52. A result
    // remembered by the formula text alone, without the diameter, would fail here.
    for (int t = 0; t < 160; ++t) {
        CalcRowType type;
        const QString a = QString::number(t % 37), b = QString::number(t % 23);
        type.rows << row(QStringLiteral("C%1・%2×%2").arg(t % 11).arg(b), "0." + a + "*0.5*3", "(0." + b + "+0.4)*2*3",
                         QStringLiteral("主筋%1").arg(t % 5), QString::number(10 + t % 4 * 3), "3." + a + "+40d", "1",
                         b + "+2")
                  << row(t % 3 ? "" : "HOOP" + b, "", "", QStringLiteral("帯筋%1").arg(t % 7), "13",
                         "(0." + a + "+0.5)*2+10d", "0", "3." + b + "@100+1");
        type.places << CalcPlace{int16_t(t + 1), 1000.0 * t, 0};
        // Every fourth type gets a second place, so equal formulas also meet different
        // multipliers.
        if (t % 4 == 0)
            type.places << CalcPlace{0, 0, 0};
        g.types << type;
    }
    const QVector<SheetRow> rows = CalcSheet_Rows(2, g);
    ASSERT_EQ(rows.size(), 320);
    for (int t = 0; t < 160; ++t) {
        // The other types lose their places and are not removed. A type without places makes no
        // rows, which leaves two, while type t keeps its index in the table. The lines can be
        // compared because they do not contain RowNo, which depends on the position in the sheet.
        CalcRowGroups alone = g;
        for (int o = 0; o < alone.types.size(); ++o)
            if (o != t)
                alone.types[o].places.clear();
        const QVector<SheetRow> own = CalcSheet_Rows(2, alone);
        ASSERT_EQ(own.size(), 2);
        for (int k = 0; k < 2; ++k)
            ASSERT_EQ(SheetRow_Line(rows[2 * t + k]), SheetRow_Line(own[k])) << "type " << t << " row " << k;
    }
    EXPECT_EQ(calcErrors().SikiErrCount, 0);
}

TEST_F(CalcSheetTest, LongBarNamesAreSqueezedOrCut)
{
    // The width is 30 bytes. Blanks are taken out only as far as needed: 32 columns with 20 blanks
    // keep 18 of them. The second name has a single blank to give and stays at 31. Names without
    // blanks are cut at the end, by bytes and not characters: 16 full-width characters become 15.
    const struct {
        QString name;
        QString field;
    } cases[] = {
        {"ABCDEFGHIJ KLMNOPQRST UVWXYZ0123", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ 12345", "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345"},
        {"AB" + QString(20, ' ') + "CDEFGHIJKL", "AB" + QString(18, ' ') + "CDEFGHIJKL"},
        {QString(35, 'X'), QString(30, 'X')},
        {"上端筋ＡＢＣＤＥＦＧＨＩＪＫＬＭ", "上端筋ＡＢＣＤＥＦＧＨＩＪＫＬ"},
    };
    for (const auto& c : cases) {
        CalcRowGroups g;
        CalcRowType t;
        t.rows << row("G1", "", "", "", "", "", "", "") << row("", "", "", c.name, "", "", "", "");
        t.places << CalcPlace{};
        g.types << t;
        EXPECT_EQ(CalcSheet_Rows(1, g)[1].T_MeiSyo, c.field) << c.name.toStdString();
    }
}

TEST_F(CalcSheetTest, WrittenSheetReadsBackToTheSameRowsInCp932)
{
    CalcRowGroups g = columnType();
    CalcRowType second = g.types[0];
    // The added symbols take two bytes each in the written file, so they test both the encoding
    // and the padding, which counts bytes.
    second.rows[0].col(1) = "C2・▲√№×";
    second.rows[0].col(3) = "";
    second.rows[0].col(10) = "0.9*0.9";
    second.rows[0].kiso[0] = "0.025";
    second.rows[0].col(16 - 1) = "0.1";
    g.types << second;
    const QVector<SheetRow> rows = CalcSheet_Rows(2, g);
    QList<QPair<double, double>> labelled;
    QStringList labels;
    // The last argument picks the file: true gives COLM_CTG_LST02.d8e, false COLM_CT02.d8e. Both
    // are written from the same table and must match byte for byte.
    const QString work = JobFilePath(SheetFile_Name(COLM, 2, true));
    const QString automatic = JobFilePath(SheetFile_Name(COLM, 2, false));
    const SheetWriteResult w = CalcSheet_Write(automatic, g, [&](double x, double y, const QString& t) {
        labelled << qMakePair(x, y);
        labels << t;
    });
    EXPECT_TRUE(w.written);
    EXPECT_EQ(w.rows, 4);
    EXPECT_EQ(CalcSheet_Write(work, g).rows, 4);
    // The number in the label is that of the type, counted from 1, not of the element. Each type
    // has two numbered places, hence two equal labels per type.
    EXPECT_EQ(labels, QStringList({"【1】", "【1】", "【2】", "【2】"}));
    EXPECT_EQ(labelled.front(), qMakePair(1000.0, 2000.0));

    const QByteArray bytes = readAll(jobDir() + "/COLM_CTG_LST02.d8e");
    EXPECT_EQ(bytes, readAll(jobDir() + "/COLM_CT02.d8e"));
    EXPECT_TRUE(bytes.contains(vb::toCp932("図001】C1")));
    EXPECT_TRUE(bytes.contains("\"0.6*4*3.5***\""));
    EXPECT_TRUE(bytes.contains("\"***\""));   // an empty formwork formula still carries the mark
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Decoding and encoding again must give the same bytes, which shows that the file holds only
    // characters that survive the code page.
    EXPECT_EQ(vb::toCp932(vb::fromCp932(bytes)), bytes);

    vb::Array1<SheetRow> back(10);
    int16_t count = 0;
    SheetCategory_Read(COLM, 2, count, back);
    // The loop below reads back(1) to back(4), so the test stops here if the count is wrong. The
    // array counts from 1, while the vector of rows counts from 0.
    ASSERT_EQ(count, 4);
    for (int i = 0; i < 4; ++i) {
        const SheetRow& a = rows[i];
        const SheetRow& b = back(i + 1);
        EXPECT_EQ(b.RowNo, a.RowNo);
        EXPECT_EQ(b.C_MeiSyo, a.C_MeiSyo);
        EXPECT_EQ(b.C_ConcSiki, a.C_ConcSiki);
        EXPECT_EQ(b.C_ConcTi, a.C_ConcTi);
        EXPECT_EQ(b.C_ConcKasyo, a.C_ConcKasyo);
        EXPECT_EQ(b.C_ConcVol, a.C_ConcVol);
        // The rows never hold the "***" mark: the writer adds it and the reader takes it off. If
        // either side stopped doing so, this line or the byte comparison further down would fail.
        EXPECT_EQ(b.C_KataSiki, a.C_KataSiki);
        EXPECT_EQ(b.C_KataTi, a.C_KataTi);
        EXPECT_EQ(b.C_KataKasyo, a.C_KataKasyo);
        EXPECT_EQ(b.C_HeimenKata, a.C_HeimenKata);
        EXPECT_EQ(b.C_KyokumenKata, a.C_KyokumenKata);
        EXPECT_EQ(b.C_DeckKata, a.C_DeckKata);
        EXPECT_EQ(b.T_MeiSyo, a.T_MeiSyo);
        EXPECT_EQ(b.T_Kei, a.T_Kei);
        EXPECT_EQ(b.T_NagaSiki, a.T_NagaSiki);
        EXPECT_EQ(b.T_TaniNaga, a.T_TaniNaga);
        EXPECT_EQ(PlainText(b.T_TugiteSu), PlainText(a.T_TugiteSu));
        EXPECT_EQ(b.T_HonSiki, a.T_HonSiki);
        EXPECT_EQ(b.T_HonSu, a.T_HonSu);
        EXPECT_EQ(b.T_Kasyo, a.T_Kasyo);
        EXPECT_EQ(b.T_ZenNaga, a.T_ZenNaga);
        EXPECT_EQ(b.T_TugiteKasyo, a.T_TugiteKasyo);
        EXPECT_EQ(b.StGr_MeiSyo, a.StGr_MeiSyo);
        EXPECT_EQ(b.StGr_Siki, a.StGr_Siki);
        EXPECT_EQ(PlainText(b.StGr_Menseki), PlainText(a.StGr_Menseki));
        EXPECT_EQ(b.StGr_Kasyo, a.StGr_Kasyo);
        EXPECT_EQ(b.StGr_MensekiKei, a.StGr_MensekiKei);
        // single values are kept to the seven digits the file holds
        for (int f = int(kSubBaseFirst); f <= int(kSubBaseLast); ++f)
            EXPECT_EQ(PlainText(b.subBase(SheetField(f))), PlainText(a.subBase(SheetField(f))))
                << "row " << i + 1 << " field " << SheetField_Def(SheetField(f)).name;
    }
    // and the reader's rows written again give the same file
    QVector<SheetRow> again;
    for (int i = 1; i <= count; ++i)
        again << back(i);
    ASSERT_TRUE(SheetFile_Write(work, again));
    EXPECT_EQ(readAll(jobDir() + "/COLM_CTG_LST02.d8e"), bytes);
    EXPECT_TRUE(SheetCategory_Write(COLM, 2, count, back, true));
    EXPECT_EQ(readAll(jobDir() + "/COLM_CTG_LST02.d8e"), bytes);
}

TEST_F(CalcSheetTest, ASheetThatCannotBeWrittenKeepsThePreviousFile)
{
    const QString name = "COLM_CT02.d8e";
    writeLines(name, {"\"previous\""});
    const QByteArray before = readAll(jobDir() + "/" + name);
    SheetWriteResult r;
    {
        // Writes fail for want of space while this object lives. The braces end it before the file
        // is read back, so the comparison sees a working disk.
        testsupport::DiskFull full;   // the new sheet does not fit
        r = CalcSheet_Write(JobFilePath(name), columnType());
    }
    EXPECT_FALSE(r.written);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_EQ(readAll(jobDir() + "/" + name), before);

    QString error;
    EXPECT_FALSE(SheetFile_Write("D:\\no such folder\\COLM_CT02.d8e", {}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(SheetCategory_Write(COLM, 27, 0, vb::Array1<SheetRow>(), true, &error));
}

TEST_F(CalcSheetTest, RowsBeyondTheSheetLimitAreLeftOutAndCounted)
{
    CalcRowGroups g;
    CalcRowType t;
    // Two rows more than a sheet takes. The sheet is still written and reported as such, so a
    // caller learns of the loss only from droppedRows.
    for (int k = 0; k < kSheetMaxRows + 2; ++k)
        t.rows << row(QString::number(k), "", "", "", "", "", "", "");
    t.places << CalcPlace{};
    g.types << t;
    const SheetWriteResult r = CalcSheet_Write(JobFilePath("BEAM_CT01.d8e"), g);
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.rows, kSheetMaxRows);
    EXPECT_EQ(r.droppedRows, 2);
}

// A diameter or joint cell holding a list field as entered that no number can hold ("1e999") is
// no number, as an empty cell: not the 1 before its exponent.
TEST_F(CalcSheetTest, ACellTooLargeToHoldReadsAsNoNumber)
{
    CalcRowGroups g(kColumnGroups);
    CalcRowType t;
    t.rows << row("C1・600×600", "0.6*0.6*3.5", "0.6*4*3.5", "主筋・D22", "1e999", "3.5+40d", "1e999", "12")
           << row("", "", "", "帯筋", "13", "3.5", "0.5", "2");
    t.places << CalcPlace{7, 1000, 2000};
    g.types << t;
    const QVector<SheetRow> rows = CalcSheet_Rows(2, g);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].T_Kei, 0);
    EXPECT_EQ(rows[0].T_TugiteSu, 0.0f);
    EXPECT_EQ(rows[1].T_Kei, 13);
    EXPECT_EQ(rows[1].T_TugiteSu, 0.5f);
}

// A joint cell of digits alone is the number they write up to an entry's whole digits, leading
// zeros not counted; more digits, or a form no entry writes, is no number.
TEST_F(CalcSheetTest, ACellOfDigitsAloneReadsAsTheNumberUpToAnEntrysDigits)
{
    // Seven digits are the most an entry holds: "1234567" is read, "12345678" is 0, and "00000012"
    // is 12 because only two digits count. "13a" gives its leading number, whereas the exponent in
    // "1e3" makes the whole cell no number. A float holds 1234567 exactly, so plain equality
    // works.
    const struct {
        const char* cell;
        float joints;
    } cases[] = {
        {"", 0},          {"0", 0},           {"7", 7},          {"0013", 13},    {"1234567", 1234567},
        {"12345678", 0},  {"00000012", 12},   {"3.5", 3.5f},     {"1e3", 0},      {"13a", 13},
    };
    CalcRowGroups g(kColumnGroups);
    CalcRowType t;
    for (const auto& c : cases)
        t.rows << row("", "", "", "帯筋", "13", "3.5", QString::fromLatin1(c.cell), "2");
    t.places << CalcPlace{7, 1000, 2000};
    g.types << t;
    const QVector<SheetRow> rows = CalcSheet_Rows(2, g);
    ASSERT_EQ(rows.size(), qsizetype(std::size(cases)));
    for (size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].cell);
        EXPECT_EQ(rows[qsizetype(k)].T_TugiteSu, cases[k].joints);
        EXPECT_EQ(rows[qsizetype(k)].T_Kei, 13);
    }
}

TEST(SheetLastRow3, HighestRowWithARebarQuantity)
{
    vb::Array1<SheetRow> rows(20);
    // Rows count from 1, so 0 is free to mean that no row has a rebar quantity.
    EXPECT_EQ(Sheet_LastRow3(rows), 0);
    rows(3).T_NagaSiki = "3.5";
    EXPECT_EQ(Sheet_LastRow3(rows), 3);
    rows(9).T_MeiSyo = "name only";
    rows(10).T_Kei = 13;   // name and diameter do not count
    EXPECT_EQ(Sheet_LastRow3(rows), 3);
    // Each entry sets one field alone, to show that any one of them is enough. The bar count is -1
    // because a value counts when it is not 0, whatever its sign.
    const std::function<void(SheetRow&)> marks[] = {
        [](SheetRow& r) { r.T_HonSiki = "2"; },
        [](SheetRow& r) { r.T_TaniNaga = vb::Currency::fromDouble(1); },
        [](SheetRow& r) { r.T_TugiteSu = 1; },
        [](SheetRow& r) { r.T_HonSu = vb::Currency::fromDouble(-1); },
        [](SheetRow& r) { r.T_ZenNaga = vb::Currency::fromDouble(0.01); },
        [](SheetRow& r) { r.T_TugiteKasyo = vb::Currency::fromDouble(1); },
    };
    // Starts below the rows used so far. Earlier marks stay in place, so each new one must stand a
    // row lower to be seen as the new highest.
    int at = 11;
    for (const auto& mark : marks) {
        mark(rows(at));
        EXPECT_EQ(Sheet_LastRow3(rows), at);
        ++at;
    }
}

// The exact bytes of a written sheet: any change to number texts, quoting, the mark,
// the name padding or the encoding shows here.
TEST_F(CalcSheetTest, WrittenSheetBytesStayTheSame)
{
    CalcRowGroups g = columnType();
    g.types[0].rows[0].col(1) = "C2・▲√№×";
    g.types[0].rows[0].col(3) = "";
    g.types[0].rows[0].col(10) = "0.9*0.9";
    g.types[0].rows[0].kiso[0] = "0.025";
    g.types[0].rows[0].col(15) = "0.1";
    const QString path = JobFilePath(SheetFile_Name(COLM, 2, true));
    ASSERT_TRUE(SheetFile_Write(path, CalcSheet_Rows(2, g)));
    // Fractions have no leading zero, and the mark also ends the sub-base name. The filled layers
    // follow from the area .81 * 3 = 2.43: .025 * 2.43 = .06075 and .1 * 2.43 = .243. When
    // editing, mind that a \x escape swallows all hex digits after it, so text starting with one
    // needs a new literal.
    const QByteArray expected =
        "\"\x90}001\x81zC2             \x81\xa3\x81\xe3\x87\x82\x81~\",\"0.6*0.6*3.5\",1.26,3,3.78,\"***\",0,0,0,0,0,"
        "\"\x90}001\x81z\x8e\xe5\x8b\xd8                D22\",22,\"3.5+40d\",4.38,1,\"12\",12,3,157.68,36,"
        "\"\x90}001\x81zC2             \x81\xa3\x81\xe3\x87\x82\x81~***\",\"0.9*0.9\",.81,3,2.43,"
        "0,0,0,0,0,0,.025,2.43,.06075,0,0,0,0,0,0,0,.1,2.43,.243,0,0,0,0,0,0,0\r\n"
        "\"                          HOOP\",\"\",0,0,0,\"***\",0,0,0,0,0,"
        "\"                          \x91\xd1\x8b\xd8\",13,\"(0.55+0.55)*2+10d\",2.33,0,\"3.5@100+1\",36,3,251.64,0,"
        "\"***\",\"\",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    EXPECT_EQ(readAll(jobDir() + "/COLM_CTG_LST02.d8e"), expected);
}

// Rows of every kind of value, texts far longer than a line usually is: the bytes are the text's.
TEST_F(CalcSheetTest, RandomSheetBytesAreTheTextsWindows31J)
{
    // Besides letters the pool has the quote, comma and asterisk, which touch quoting and the
    // mark, and surrogate halves that may fall as a pair or alone.
    const char16_t pool[] = {u'a', u'"', u',', u'*', u'柱', u'ｱ', u'€', 0x3000, 0xD83D, 0xDE00, 0xD800, 0xDFFF, 0xFFFF};
    const float singles[] = {0.f, -0.f, 1e-7f, -3.4e38f, 12345678.f, 0.1f, std::numeric_limits<float>::infinity(),
                             std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::denorm_min()};
    std::mt19937 gen(11);
    for (int iter = 0; iter < 30; ++iter) {
        QVector<SheetRow> rows(int(gen() % 20));
        for (SheetRow& r : rows)
            for (const SheetFieldDef& d : kSheetFields) {
                switch (d.type) {
                case SheetFieldType::Text: {
                    QString t;
                    const int len = gen() % 5 == 0 ? int(gen() % 3000) : int(gen() % 12);
                    for (int i = 0; i < len; ++i)
                        t += QChar(gen() % 2 ? pool[gen() % std::size(pool)] : char16_t(u'A' + gen() % 26));
                    if (gen() % 4 == 0)
                        t += QStringLiteral("***");
                    // The table entry holds one member pointer per value type, and d.type tells
                    // which one applies. A new field type needs its own case here.
                    r.*d.text = t;
                    break;
                }
                case SheetFieldType::Int16: r.*d.int16 = int16_t(gen()); break;
                case SheetFieldType::Currency:
                    // About a third of the amounts span the full 64 bits, a third are the lowest
                    // value, whose sign cannot simply be flipped, and the rest are small, -50000
                    // to 49999 in raw units.
                    r.*d.currency = vb::Currency::fromRaw(gen() % 3 == 0 ? int64_t(gen()) << 32 | gen()
                                                          : gen() % 2 ? INT64_MIN : int64_t(gen() % 100000) - 50000);
                    break;
                case SheetFieldType::Single: r.*d.single = singles[gen() % std::size(singles)]; break;
                }
            }
        // The direct byte builder is checked against the slower way through text and conversion.
        // Comparing bytes also covers NaN, which is not equal to itself as a number.
        ASSERT_EQ(SheetFile_Bytes(rows), vb::toCp932(SheetFile_Text(rows))) << iter;
    }
}

// Rows as the calculations leave them: the same few strings shared by many rows and fields (a
// marked field and an unmarked one holding one string), most sub-base items 0, now and then one not.
TEST_F(CalcSheetTest, SheetBytesOfRowsSharingTextsAreTheTextsWindows31J)
{
    // Copies of a QString share their data, so many fields really do point at one string. A result
    // kept per string must still tell a marked field from an unmarked one. The null string and the
    // empty one must be written alike.
    const QVector<QString> texts = {QString(), QStringLiteral(""), QStringLiteral("***"), QStringLiteral("柱・C1"),
                                    QStringLiteral("                              "), QStringLiteral("(0.40+0.65)*2"),
                                    QStringLiteral("2*3B***"), QStringLiteral("ｽﾀﾗｯﾌﾟ(中央)"), QString(70, u'梁')};
    std::mt19937 gen(5);
    for (int iter = 0; iter < 40; ++iter) {
        QVector<SheetRow> rows(int(gen() % 40));
        for (SheetRow& r : rows) {
            for (const SheetFieldDef& d : kSheetFields) {
                // Odd rounds draw only from the first three texts, null, empty and the bare mark,
                // so nearly every text field is a special case there.
                if (d.type == SheetFieldType::Text)
                    r.*d.text = texts[gen() % (iter % 2 ? 3 : texts.size())];
                else if (d.type == SheetFieldType::Currency && gen() % 3 == 0)
                    r.*d.currency = vb::Currency::fromRaw(int64_t(gen() % 200000) - 100000);
                else if (d.type == SheetFieldType::Single && gen() % 60 == 0)
                    r.*d.single = gen() % 2 ? -0.f : float(gen() % 1000) / 8;
            }
        }
        ASSERT_EQ(SheetFile_Bytes(rows), vb::toCp932(SheetFile_Text(rows))) << iter;
    }
}

// Bytes handed out stay as they were while later sheets are built, whether they are still held
// or were let go in between.
TEST_F(CalcSheetTest, SheetBytesStayAsTheyWereWhileLaterSheetsAreBuilt)
{
    QVector<QVector<SheetRow>> sheets(5);
    for (int i = 0; i < sheets.size(); ++i) {
        // Sizes run from 40 to 200 rows, so a buffer used again has to grow within a round and
        // serve a smaller sheet when the next round starts.
        sheets[i].resize(40 * (i + 1));
        for (SheetRow& r : sheets[i])
            r.C_MeiSyo = QStringLiteral("梁%1").arg(i);
    }
    std::vector<std::pair<QByteArray, QByteArray>> held;   // bytes handed out, what they hold
    for (int round = 0; round < 3; ++round)
        for (const QVector<SheetRow>& rows : sheets) {
            held.emplace_back(SheetFile_Bytes(rows), vb::toCp932(SheetFile_Text(rows)));
            // The list reaches three, drops its oldest and goes on with two, so buffers are
            // released while others are still held. All that remain are compared after every
            // build, which would reveal a buffer overwritten while someone still has it.
            if (held.size() % 3 == 0)
                held.erase(held.begin());   // one let go now and then
            for (const auto& [bytes, expected] : held)
                ASSERT_EQ(bytes, expected) << round;
        }
}

// The bytes written straight are the text's Windows-31J form, whatever the row holds: characters
// without a code, a pair of surrogates and a lone one, signs, exponents and the smallest amounts.
TEST_F(CalcSheetTest, SheetBytesAreTheTextsWindows31J)
{
    QVector<SheetRow> rows(3);
    rows[0].C_MeiSyo = QString::fromUtf16(u"柱C1・\U0001F600\xD800x€ü");
    rows[0].C_KataSiki = QStringLiteral("2*3B***");
    // This and 32767 below are the two ends of a 16-bit count. The raw amounts are -1, which is
    // -0.0001, and the highest 64-bit value, 922337203685477.5807.
    rows[0].C_ConcKasyo = -32768;
    rows[0].C_ConcVol = vb::Currency::fromRaw(-1);
    rows[0].StGr_MeiSyo = QStringLiteral("砂利");
    rows[1].C_KataKasyo = 32767;
    rows[1].C_HeimenKata = vb::Currency::fromRaw(9223372036854775807LL);
    rows[1].subBase(kSubBaseFirst) = 1e-7f;
    rows[1].subBase(SheetField(int(kSubBaseFirst) + 1)) = -3.4e38f;
    rows[1].subBase(SheetField(int(kSubBaseFirst) + 2)) = 12345678.f;
    const QByteArray bytes = SheetFile_Bytes(rows);
    EXPECT_EQ(bytes, vb::toCp932(SheetFile_Text(rows)));
    const QString path = JobFilePath(SheetFile_Name(COLM, 4, true));
    ASSERT_TRUE(SheetFile_Write(path, rows));
    // The file on disk must hold just these bytes, so writing adds and converts nothing after
    // SheetFile_Bytes.
    EXPECT_EQ(readAll(jobDir() + "/COLM_CTG_LST04.d8e"), bytes);
}
