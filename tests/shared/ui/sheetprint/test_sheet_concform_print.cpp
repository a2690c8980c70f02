// The concrete and formwork sheet printed page by page, packed without blank rows, and
// the question asked before.
#include "sheet_print_support.h"

#include "platform/ui/dialogs.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/sheetprint/sheet_concform_print.h"
#include "shared/ui/sheetprint/sheet_print_ask.h"

using namespace qrt95;
using namespace sheetprint_test;

namespace {

// 45 rows: concrete 1.00 and plane formwork 2.00 a row, except row 10 (a name only) and
// row 12 (concrete -0.50); curved formwork on row 3, deck formwork on row 44.
vb::Array1<SheetRow> columnSheet()
{
    vb::Array1<SheetRow> rows(kSheetMaxRows);
    for (int i = 1; i <= 45; ++i) {
        SheetRow& r = rows(i);
        r.RowNo = int16_t(i);
        r.C_MeiSyo = QStringLiteral("C%1").arg(i);
        if (i == 10)
            continue;
        r.C_ConcSiki = QStringLiteral("0.5*0.5*4.00");
        r.C_ConcTi = cur(1);
        r.C_ConcKasyo = 1;
        r.C_ConcVol = cur(i == 12 ? -0.5 : 1);
        r.C_KataSiki = QStringLiteral("0.5*4*1.00");
        r.C_KataTi = cur(2);
        r.C_KataKasyo = 1;
        r.C_HeimenKata = cur(2);
    }
    rows(3).C_KyokumenKata = cur(1.5);
    rows(44).C_DeckKata = cur(2.25);
    return rows;
}

class ConcFormPrint : public SheetPrintTest {};

// Two pages on paper: the page totals on each, the sheet totals only on the second.
TEST_F(ConcFormPrint, TwoPagesOnPaperWithPageAndSheetTotals)
{
    jobSettings().KaiName(3) = "2";
    const vb::Array1<SheetRow> rows = columnSheet();
    for (int16_t p = 1; p <= 2; ++p)
        Sheet_ConcForm_Print(COLM, 3, p, 45, rows);
    const QStringList pages = pdfTexts();
    ASSERT_EQ(pages.size(), 2);

    for (const QString& t : pages) {
        EXPECT_TRUE(t.contains(QStringLiteral("03層( 2階 )【柱】ｺﾝｸﾘｰﾄ･型枠計算書"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("工事名：試験工事")));
        EXPECT_TRUE(t.contains(QStringLiteral("(図№)")));
        EXPECT_TRUE(t.contains(QStringLiteral("このﾍﾟｰｼﾞ計")));
        EXPECT_TRUE(t.contains(QStringLiteral("zize｢Frameqs｣")));
    }
    const QString& p1 = pages[0];
    EXPECT_TRUE(p1.contains(QStringLiteral("ｺﾝ･型枠-G(柱)03-01")));
    EXPECT_TRUE(p1.contains(QStringLiteral("C40")));
    EXPECT_FALSE(p1.contains(QStringLiteral("C41")));
    EXPECT_TRUE(p1.contains(QStringLiteral("0.5*0.5*4.00")));
    EXPECT_TRUE(p1.contains(QStringLiteral("37.50")));   // 38 rows of 1.00 and one of -0.50
    EXPECT_TRUE(p1.contains(QStringLiteral("78.00")));
    EXPECT_TRUE(p1.contains(QStringLiteral("-0.50")));
    EXPECT_FALSE(p1.contains(QStringLiteral("ｺﾝｸﾘｰﾄ計")));
    EXPECT_FALSE(p1.contains(QStringLiteral("42.50")));

    const QString& p2 = pages[1];
    EXPECT_TRUE(p2.contains(QStringLiteral("ｺﾝ･型枠-G(柱)03-02")));
    EXPECT_TRUE(p2.contains(QStringLiteral("C45")));
    EXPECT_FALSE(p2.contains(QStringLiteral("C40")));
    EXPECT_TRUE(p2.contains(QStringLiteral("ｺﾝｸﾘｰﾄ計")));
    EXPECT_TRUE(p2.contains(QStringLiteral("型 枠 計")));
    EXPECT_TRUE(p2.contains(QStringLiteral("42.50")));   // the whole sheet
    EXPECT_TRUE(p2.contains(QStringLiteral("88.00")));
    EXPECT_EQ(p2.count(QStringLiteral("2.25")), 3);     // the row, its page and the sheet
}

// Where the cells of a page stand, and the cells left empty.
TEST_F(ConcFormPrint, CellsAndTotalsInTheirColumns)
{
    vb::Array1<SheetRow> rows = columnSheet();
    rows(11).RowNo = 0;
    record();
    Sheet_ConcForm_Print(COLM, 3, 1, 45, rows);
    const Measures m = measures(45);
    EXPECT_EQ(documents(), 1);

    const struct {
        double x, row;
        const char* text;
    } cells[] = {
        {0.5, 0, "行№"},        {166.5, 0, "ﾃﾞｯｷ型枠"},    {0.5, 1, "   1"},
        {6, 1, "C1"},           {38, 1, "0.5*0.5*4.00"},  {69.5, 1, "     1.00"},
        {79.5, 1, "  1"},       {84, 1, "      1.00"},    {96, 1, "0.5*4*1.00"},
        {126.3, 1, "     2.00"}, {136.3, 1, "  1"},       {141, 1, "      2.00"},
        {153, 3, "      1.50"}, {84, 12, "     -0.50"},   {6, 10, "C10"},
        {71, 41, "このﾍﾟｰｼﾞ計"}, {128, 41, "このﾍﾟｰｼﾞ計"}, {84, 41, "     37.50"},
        {141, 41, "     78.00"}, {153, 41, "      1.50"},
    };
    for (const auto& c : cells) {
        const auto t = textAt(m.x(c.x), m.row(c.row));
        ASSERT_TRUE(t.has_value()) << c.text;
        EXPECT_EQ(t->text, QString::fromUtf8(c.text));
    }
    // Zero values, a row number of 0 and a zero total leave their cells empty.
    EXPECT_FALSE(textAt(m.x(84), m.row(10)));
    EXPECT_FALSE(textAt(m.x(69.5), m.row(10)));
    EXPECT_FALSE(textAt(m.x(0.5), m.row(11)));
    EXPECT_FALSE(textAt(m.x(165), m.row(41)));   // no deck formwork on page 1
    EXPECT_FALSE(textAt(m.x(71), m.row(42)));
    EXPECT_TRUE(textsEqual(QStringLiteral("  ｺﾝｸﾘｰﾄ計")).isEmpty());
    // The page leaves the printer at size FS and line width 1.
    EXPECT_DOUBLE_EQ(rec->FontSize(), m.FS);
    EXPECT_EQ(rec->DrawWidth(), 1);
}

// A last row of 80: pages 2 and 3 both carry the sheet totals; page 3 has no rows and
// no page totals; the deck formwork is summed with the other three columns.
TEST_F(ConcFormPrint, LastRowOnAPageBoundary)
{
    vb::Array1<SheetRow> rows(kSheetMaxRows);
    for (int i = 1; i <= 80; ++i) {
        rows(i).RowNo = int16_t(i);
        rows(i).C_DeckKata = cur(0.5);
    }
    const Measures m = measures(45);
    record();
    Sheet_ConcForm_Print(SLAB, 2, 2, 80, rows);
    EXPECT_EQ(textAt(m.x(165), m.row(41))->text, "     20.00");
    EXPECT_EQ(textAt(m.x(165), m.row(42))->text, "     40.00");
    EXPECT_EQ(textAt(m.x(71), m.row(42))->text, QStringLiteral("  ｺﾝｸﾘｰﾄ計"));

    record();
    Sheet_ConcForm_Print(SLAB, 2, 3, 80, rows);
    EXPECT_EQ(documents(), 1);
    EXPECT_FALSE(textAt(m.x(0.5), m.row(1)));
    EXPECT_FALSE(textAt(m.x(165), m.row(41)));
    EXPECT_EQ(textAt(m.x(165), m.row(42))->text, "     40.00");
    EXPECT_EQ(textAt(m.x(128), m.row(41))->text, QStringLiteral("このﾍﾟｰｼﾞ計"));
}

// Page 126 of a full sheet reads nothing beyond row 5000 and still prints its frame.
TEST_F(ConcFormPrint, PageBeyondTheLastRowOfTheArrays)
{
    vb::Array1<SheetRow> rows(kSheetMaxRows);
    rows(5000).RowNo = 5000;
    rows(5000).C_ConcVol = cur(3);
    const Measures m = measures(45);
    record();
    Sheet_ConcForm_Print(COLM, 1, 126, 5000, rows);
    EXPECT_EQ(documents(), 1);
    EXPECT_FALSE(textAt(m.x(0.5), m.row(1)));
    EXPECT_EQ(textAt(m.x(84), m.row(42))->text, "      3.00");
    EXPECT_EQ(textsEqual(QStringLiteral("ｺﾝ･型枠-G(柱)01-26")).size(), 1);
}

// The title box follows the title's byte width; the banner can be left off.
TEST_F(ConcFormPrint, TitleBoxJobLineAndBanner)
{
    jobSettings().KaiName(4) = "3";
    jobSettings().KaiName(5) = "4";
    runState().PrtBannerOff = 1;
    record();
    Sheet_ConcForm_Print(BEAM, 4, 1, 1, vb::Array1<SheetRow>(kSheetMaxRows));
    const Measures m = measures(45);
    const QString title = QStringLiteral(" 04層【 4階床梁】ｺﾝｸﾘｰﾄ･型枠計算書 ");
    const int n = StrByteWidth(title);
    ASSERT_EQ(textsEqual(title).size(), 1);
    const vbui::Primitive box = rec->ofKind(vbui::Primitive::Box).first();
    EXPECT_NEAR(box.v[2], m.W * (n + 1), 1e-6);
    EXPECT_NEAR(box.v[3], 1.2 * m.H, 1e-6);
    EXPECT_TRUE(textAt(m.W * (n + 5), 0).has_value());
    for (const QString& t : rec->texts())
        EXPECT_FALSE(t.startsWith(QStringLiteral("zize")));

    runState().PrtBannerOff = 0;
    record();
    Sheet_ConcForm_Print(BEAM, 4, 1, 1, vb::Array1<SheetRow>(kSheetMaxRows));
    const auto banner = textAt(0, 45 * m.u + m.u / 10);
    ASSERT_TRUE(banner.has_value());
    EXPECT_TRUE(banner->text.startsWith(QStringLiteral("zize｢Frameqs｣ ")));
    EXPECT_DOUBLE_EQ(banner->fontSize, m.FS - 3);
}

// Packed: the kept rows print with their numbers in the sheet, gaps and all.
TEST_F(ConcFormPrint, PackedPrintingLeavesOutBlankRows)
{
    vb::Array1<SheetRow> rows(kSheetMaxRows);
    for (int i = 1; i <= 12; ++i)
        rows(i).C_MeiSyo = QStringLiteral("R%1").arg(i);   // a name alone leaves a row blank
    for (int i : {1, 2, 5, 9})
        rows(i).C_ConcVol = cur(i);
    rows(7).C_ConcKasyo = 4;   // so does a count alone
    const Measures m = measures(45);
    record();
    Sheet_ConcForm_PrintPacked(COLM, 1, 12, rows);
    EXPECT_EQ(documents(), 1);
    const char* numbers[] = {"   1", "   2", "   5", "   9"};
    const char* names[] = {"R1", "R2", "R5", "R9"};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(textAt(m.x(0.5), m.row(k))->text, numbers[k - 1]);
        EXPECT_EQ(textAt(m.x(6), m.row(k))->text, names[k - 1]);
    }
    EXPECT_FALSE(textAt(m.x(6), m.row(5)));
    EXPECT_TRUE(textsEqual(QStringLiteral("R7")).isEmpty());
    EXPECT_EQ(textAt(m.x(84), m.row(42))->text, "     17.00");   // sheet totals of the kept rows

    // Rows all blank: one page of frame and labels; a row count of 0: nothing at all.
    record();
    Sheet_ConcForm_PrintPacked(COLM, 1, 3, vb::Array1<SheetRow>(kSheetMaxRows));
    EXPECT_EQ(documents(), 1);
    record();
    Sheet_ConcForm_PrintPacked(COLM, 1, 0, rows);
    EXPECT_EQ(documents(), 0);
    EXPECT_TRUE(rec->primitives().isEmpty());
}

// Forty kept rows on paper: the second page has no rows and carries the sheet totals again.
TEST_F(ConcFormPrint, PackedFortyRowsOnPaper)
{
    vb::Array1<SheetRow> rows(kSheetMaxRows);
    for (int i = 1; i <= 80; i += 2) {
        rows(i).C_MeiSyo = QStringLiteral("K%1").arg(i);
        rows(i).C_ConcVol = cur(0.25);
    }
    Sheet_ConcForm_PrintPacked(KISO, 0, 80, rows);
    const QStringList pages = pdfTexts();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("K79")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("10.00")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("ｺﾝｸﾘｰﾄ計")));
    EXPECT_FALSE(pages[1].contains(QStringLiteral("K1")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("10.00")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("ｺﾝ･型枠-A(基礎)00-02")));
}

// A total beyond the fixed-point range stops the page with the overflow error; the
// half-drawn document is abandoned, not left open for the next one.
TEST_F(ConcFormPrint, OverflowInATotalAbandonsThePage)
{
    vb::Array1<SheetRow> rows(kSheetMaxRows);
    rows(1).C_ConcVol = vb::Currency::fromRaw(INT64_MAX - 5);
    rows(2).C_ConcVol = vb::Currency::fromRaw(10);
    record();
    EXPECT_EQ(testsupport::errorOf([&] { Sheet_ConcForm_Print(COLM, 1, 1, 2, rows); }), vb::ErrOverflow);
    EXPECT_EQ(rec->ofKind(vbui::Primitive::KillDoc).size(), 1);
    EXPECT_EQ(documents(), 0);
}

TEST_F(ConcFormPrint, AskFillBlankRows)
{
    const struct {
        int answer;
        int16_t result;
    } cases[] = {{vbui::vbYes, 1}, {vbui::vbNo, 0}, {vbui::vbCancel, 2}};
    for (const auto& c : cases) {
        testsupport::dialogs().answer(c.answer);
        EXPECT_EQ(Ask_FillBlankRows(), c.result);
        const testsupport::DialogRecord& r = testsupport::dialogs().last();
        EXPECT_EQ(r.title, QStringLiteral("計算書空白行の処理"));
        EXPECT_EQ(r.text, QStringLiteral("ｺﾝｸﾘｰﾄ計算書の空白行を埋めて出力しますか？\r"
                                         "空白行を埋めた場合、「この㌻印刷」は「全㌻印刷」になります。"));
        EXPECT_EQ(r.style, vbui::vbYesNoCancel + vbui::vbQuestion);
    }
}

} // namespace
