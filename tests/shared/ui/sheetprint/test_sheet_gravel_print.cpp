// The sub-base sheet printed page by page, one sheet of paper per value set present,
// and packed without blank rows.
#include "sheet_print_support.h"

#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/ui/sheetprint/sheet_gravel_print.h"

using namespace qrt95;
using namespace sheetprint_test;

namespace {

// Two footing rows (one with a negative volume) and one slab-on-grade row.
vb::Array1<SheetRow> subBaseSheet()
{
    vb::Array1<SheetRow> rows(kSheetMaxRows);
    for (int i = 1; i <= 3; ++i)
        rows(i).RowNo = int16_t(i);
    SheetRow& f1 = rows(1);
    f1.StGr_MeiSyo = QStringLiteral("F1");
    f1.StGr_Siki = QStringLiteral("2.00*2.00");
    f1.StGr_Menseki = 4;
    f1.StGr_Kasyo = 2;
    f1.KisoSuteAtu = 0.05f;
    f1.KisoSuteM2 = 8;
    f1.KisoSuteM3 = 0.4f;
    f1.KisoJariAtu = 0.1f;
    f1.KisoJariM2 = 8;
    f1.KisoJariM3 = 0.8f;
    SheetRow& s = rows(2);
    s.StGr_MeiSyo = QStringLiteral("DS1");
    s.StGr_Siki = QStringLiteral("3.00*5.00");
    s.StGr_Menseki = 15;
    s.StGr_Kasyo = 1;
    s.DomaSuteAtu = 0.05f;
    s.DomaSuteM2 = 15;
    s.DomaSuteM3 = 0.75f;
    s.DomaBousituM2 = 15;
    s.DomaSunaAtu = 0.03f;
    s.DomaSunaM2 = 15;
    s.DomaSunaM3 = 0.45f;
    SheetRow& f2 = rows(3);
    f2.StGr_MeiSyo = QStringLiteral("F2");
    f2.StGr_Siki = QStringLiteral("1.50*1.50");
    f2.StGr_Menseki = 2.25f;
    f2.StGr_Kasyo = 4;
    f2.KisoSuteAtu = 0.05f;
    f2.KisoSuteM2 = 9;
    f2.KisoSuteM3 = -0.45f;
    return rows;
}

class GravelPrint : public SheetPrintTest {};

// Foundation sheet first, then the slab-on-grade sheet; names, formulas, unit areas and
// counts on both, each set's values and totals only on its own.
TEST_F(GravelPrint, BothSetsOnPaperFoundationFirst)
{
    Sheet_Gravel_Print(KISO, 0, 1, 3, subBaseSheet());
    const QStringList pages = pdfTexts();
    ASSERT_EQ(pages.size(), 2);
    const QString& f = pages[0];
    const QString& s = pages[1];
    for (const QString& t : pages) {
        EXPECT_TRUE(t.contains(QStringLiteral("00層【基礎】"))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("捨砂利-A(基礎)00-01")));
        EXPECT_TRUE(t.contains(QStringLiteral("工事名：試験工事")));
        for (const char* cell : {"F1", "DS1", "F2", "2.00*2.00", "3.00*5.00", "15.00", "2.25"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(cell))) << cell;
    }
    EXPECT_TRUE(f.contains(QStringLiteral("基礎")));
    EXPECT_TRUE(f.contains(QStringLiteral("捨ｺﾝ砂利計算書")));
    EXPECT_TRUE(f.contains(QStringLiteral("基礎捨ｺﾝm2")));
    EXPECT_TRUE(f.contains(QStringLiteral("基礎捨砂利㌻計")));
    EXPECT_TRUE(f.contains(QStringLiteral("17.00")));   // blinding area 8 + 9
    EXPECT_TRUE(f.contains(QStringLiteral("-0.05")));   // blinding volume 0.40 − 0.45
    EXPECT_TRUE(f.contains(QStringLiteral("0.100")));   // gravel thickness
    EXPECT_FALSE(f.contains(QStringLiteral("土間捨ｺﾝm2")));
    EXPECT_FALSE(f.contains(QStringLiteral("0.75")));

    EXPECT_TRUE(s.contains(QStringLiteral("土間捨ｺﾝm2")));
    EXPECT_TRUE(s.contains(QStringLiteral("土間防湿m2")));
    EXPECT_TRUE(s.contains(QStringLiteral("土間捨砂利㌻計")));
    EXPECT_TRUE(s.contains(QStringLiteral("0.75")));
    EXPECT_TRUE(s.contains(QStringLiteral("0.030")));
    EXPECT_FALSE(s.contains(QStringLiteral("17.00")));
    EXPECT_FALSE(s.contains(QStringLiteral("基礎捨ｺﾝm2")));
}

TEST_F(GravelPrint, CellsHeadsAndMarksInTheirColumns)
{
    jobSettings().KaiName(1) = "1";
    vb::Array1<SheetRow> rows = subBaseSheet();
    rows(60).DomaSuteM2 = 123456.5f;   // sheet of two pages; page 1 shows no sheet totals
    rows(60).RowNo = 60;
    record();
    Sheet_Gravel_Print(DOMA, 1, 1, 60, rows);
    const Measures m = measures(45);
    EXPECT_EQ(documents(), 2);
    EXPECT_DOUBLE_EQ(rec->ScaleLeft(), -10 * m.w);
    ASSERT_EQ(textsEqual(QStringLiteral(" 01層( 1階 )【土間】土間　捨ｺﾝ砂利計算書 ")).size(), 1);
    ASSERT_EQ(textsEqual(QStringLiteral(" 01層( 1階 )【土間】基礎　捨ｺﾝ砂利計算書 ")).size(), 1);

    const double headY = m.y0 + m.u / 3;
    const struct {
        double x, y;
        const char* text;
        double size;
    } cells[] = {
        {0.5, headY, "行№", m.FS - 2},
        {38.5, headY, "土間捨コン・砂利 面 積 計 算 式", m.FS - 2},
        {81.5, headY, "土間捨ｺﾝm2", m.FS - 2},
        {91.5, headY, "t", m.FS - 2},
        {169.5, headY, "土間砂敷m3", m.FS - 2},
        {0.5, m.row(2), "   2", m.FS},
        {7, m.row(2), "DS1", m.FS},
        {37, m.row(2), "3.00*5.00", m.FS},
        {68, m.row(2), "   15.00", m.FS},
        {77, m.row(2), "  1", m.FS},
        {82, m.row(2), "   15.00", m.FS},
        {90, m.row(2) + m.u / 5, "0.050", m.FS - 2},   // thickness: smaller and lower
        {95, m.row(2), "    0.75", m.FS},
        {148, m.row(2), "   15.00", m.FS},
        {165, m.row(2) + m.u / 5, "0.030", m.FS - 2},
        {170, m.row(2), "    0.45", m.FS},
        {68, m.row(1), "    4.00", m.FS},         // a footing row on the slab page: its head cells only
        {67, m.row(41), "土間捨砂利㌻計", m.FS},
        {82, m.row(41), "   15.00", m.FS},
        {148, m.row(41), "   15.00", m.FS},
        {115, m.y0 + 45 * m.u + m.u / 10, "捨砂利-D(土間)01-01", m.FS},
    };
    // The slab page is the second document: look at the texts printed after the first EndDoc.
    const QVector<vbui::Primitive>& all = rec->primitives();
    int start = 0;
    while (start < all.size() && all[start].kind != vbui::Primitive::EndDoc)
        ++start;
    auto slabText = [&](double x, double y) -> const vbui::Primitive* {
        for (int i = start; i < all.size(); ++i)
            if (all[i].kind == vbui::Primitive::Text && std::fabs(all[i].v[0] - x) < 0.01
                && std::fabs(all[i].v[1] - y) < 0.01)
                return &all[i];
        return nullptr;
    };
    for (const auto& c : cells) {
        const vbui::Primitive* t = slabText(m.x(c.x), c.y);
        ASSERT_NE(t, nullptr) << c.text;
        EXPECT_EQ(t->text, QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(t->fontSize, c.size) << c.text;
    }
    EXPECT_EQ(slabText(m.x(82), m.row(1)), nullptr);        // the footing set's area stays off
    EXPECT_EQ(slabText(m.x(67), m.row(42)), nullptr);       // no sheet total label on page 1
    for (double r : {41.0, 42.0})
        for (double x : {91.5, 113.5, 135.5, 166.5})
            EXPECT_EQ(slabText(m.x(x), m.row(r))->text, "-") << r << " " << x;

    record();
    Sheet_Gravel_Print(DOMA, 1, 2, 60, rows);
    EXPECT_EQ(documents(), 1);   // page 2 holds slab values only
    // a figure longer than its field stands whole, narrowed, ending where the field ends
    const QVector<vbui::Primitive> wide = textsEqual(QStringLiteral("123456.50"));
    ASSERT_FALSE(wide.isEmpty());   // the row, and the page total it makes alone
    EXPECT_LT(wide[0].fontSize, m.FS);
    rec->setFontName(wide[0].fontName);
    rec->setFontSize(wide[0].fontSize);
    EXPECT_NEAR(wide[0].v[0] + rec->TextWidth(wide[0].text), m.x(82) + 8 * m.w, 1);
    EXPECT_EQ(textAt(m.x(67), m.row(42))->text, QStringLiteral("土間捨砂利  計"));
    EXPECT_EQ(textsEqual(QStringLiteral("123471.50")).size(), 1u);   // 15 + 123456.50, whole
}

// Which pages produce a sheet at all.
TEST_F(GravelPrint, SetSelectionByThePagesOwnRows)
{
    vb::Array1<SheetRow> rows(kSheetMaxRows);
    rows(1).StGr_MeiSyo = QStringLiteral("names and formulas only");
    rows(1).StGr_Siki = QStringLiteral("1*1");
    rows(1).StGr_Menseki = 1;
    rows(2).KisoSuteM2 = -3;   // negative values alone make no set present
    rows(50).DomaBousituM2 = 0.3f;
    record();
    Sheet_Gravel_Print(KISO, 0, 1, 50, rows);
    EXPECT_TRUE(rec->primitives().isEmpty());
    Sheet_Gravel_Print(KISO, 0, 2, 50, rows);
    EXPECT_EQ(documents(), 1);   // a moisture-proof area alone makes the slab set present
    EXPECT_EQ(textsEqual(QStringLiteral(" 00層【基礎】土間　捨ｺﾝ砂利計算書 ")).size(), 1);

    rows(50).DomaBousituM2 = 0;
    rows(80).KisoJariM2 = 1;
    record();
    Sheet_Gravel_Print(KISO, 0, 3, 80, rows);   // rows 81 to 120 are empty
    EXPECT_TRUE(rec->primitives().isEmpty());
    rows(5000).KisoJariM2 = 1;
    Sheet_Gravel_Print(KISO, 0, 126, 5000, rows);   // past the last row of the arrays
    EXPECT_TRUE(rec->primitives().isEmpty());
}

TEST_F(GravelPrint, PackedPrintingLeavesOutBlankRows)
{
    vb::Array1<SheetRow> rows = subBaseSheet();
    rows(2) = SheetRow{};   // a gap
    rows(4).StGr_MeiSyo = QStringLiteral("name only");
    rows(5).StGr_MeiSyo = QStringLiteral("area without thickness");
    rows(5).KisoSuteM2 = 50;      // kept: its area belongs to the totals
    rows(7) = subBaseSheet()(3);
    rows(7).StGr_MeiSyo = QStringLiteral("F7");
    const Measures m = measures(45);
    record();
    Sheet_Gravel_PrintPacked(KISO, 0, 9, rows);
    EXPECT_EQ(documents(), 1);
    const char* numbers[] = {"   1", "   3", "   5", "   7"};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(textAt(m.x(0.5), m.row(k))->text, numbers[k - 1]);
    EXPECT_FALSE(textAt(m.x(0.5), m.row(5)));
    EXPECT_TRUE(textsEqual(QStringLiteral("name only")).isEmpty());
    EXPECT_EQ(textAt(m.x(82), m.row(42))->text, "   76.00");   // 8 + 9 + 50 + 9, as unpacked

    // All rows blank: page 1 is asked for and has nothing to print.
    record();
    Sheet_Gravel_PrintPacked(KISO, 0, 9, vb::Array1<SheetRow>(kSheetMaxRows));
    EXPECT_TRUE(rec->primitives().isEmpty());
    Sheet_Gravel_PrintPacked(KISO, 0, 0, rows);
    EXPECT_TRUE(rec->primitives().isEmpty());
}

} // namespace
