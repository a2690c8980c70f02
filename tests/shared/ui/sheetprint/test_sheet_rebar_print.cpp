// The rebar sheet printed page by page with its diameter marks and total blocks.
#include "sheet_print_support.h"

#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/sheets/sheet_print_pages.h"
#include "shared/ui/sheetprint/sheet_rebar_print.h"

using namespace qrt95;
using namespace sheetprint_test;

namespace {

constexpr double kXK = 112.4;
constexpr double kC = (174.5 - kXK - 10.5) / 8;

double xi(int i)
{
    return 10.5 + 14.9 * i;
}

class RebarPrint : public SheetPrintTest {
protected:
    vb::Array1<SheetRow> rows{kSheetMaxRows};
    vb::Array1<vb::Currency> mech{kSheetMaxRows};

    void SetUp() override
    {
        SheetPrintTest::SetUp();
        JobSettings& s = jobSettings();
        s.KaiName(3) = "2";
        s.KaiSu = 3;
        s.Syoki_L1 = "35";
        s.KaiL1(3) = "40";
        s.AssetuSpec = "1";   // pressure welding from D19 up in every kind
        s.Syoki2_2 = "19";
    }

    void add(int r, const char* name, int dia, double length, double joints = 0, double anchors = 0)
    {
        SheetRow& row = rows(r);
        row.T_MeiSyo = QString::fromUtf8(name);
        row.T_Kei = int16_t(dia);
        row.T_ZenNaga = cur(length);
        row.T_TugiteKasyo = cur(joints);
        mech(r) = cur(anchors);
    }

    // Main bars, hoops, a spiral and a ウルボン row, a diameter outside the table, a D41
    // row and a row holding only a name.
    void columnBars()
    {
        add(1, "C1 主筋", 22, 105.12, 24, 4);
        rows(1).T_NagaSiki = QStringLiteral("3.50+40d");
        rows(1).T_TaniNaga = cur(4.38);
        rows(1).T_TugiteSu = 1;
        rows(1).T_HonSiki = QStringLiteral("12");
        rows(1).T_HonSu = cur(12);
        rows(1).T_Kasyo = 2;
        add(2, "   帯筋", 10, 158.4);
        rows(2).T_HonSiki = QStringLiteral("3.50@100+1");
        add(3, "ｽﾊﾟｲﾗﾙ筋", 13, 30.5);
        add(4, "URB", 16, 12.25);
        add(5, "主筋", 20, 5);
        add(6, "主筋", 41, 2);
        rows(7).T_MeiSyo = QStringLiteral("名前のみ");
    }
};

TEST_F(RebarPrint, PageOnPaperWithRowsAndTotals)
{
    columnBars();
    Sheet_Rebar_Print(COLM, 3, 1, rows, mech);
    const QStringList pages = pdfTexts();
    ASSERT_EQ(pages.size(), 1);
    const QString& t = pages[0];
    for (const char* s : {"03層(", "【柱】鉄", "計算書", "工事名：試験工事", "鉄筋-G(柱)03-01", "zize｢Frameqs｣",
                          "C1", "主筋", "帯筋", "ｽﾊﾟｲﾗﾙ筋", "名前のみ", "D22", "3.50+40d", "3.50@100+1", "4.38",
                          "105.12", "158.40", "30.50", "12.25", "24.0", "普通筋＼径", "継ｶ所", "原始㌻計(M",
                          "圧接㌻計(M", "ｽﾊﾟｲﾗﾙ＼径", "SPR.㌻計(M", "URB.㌻計(M", "機定着/径", "㌻計(ｶ所",
                          "SPR.計(M", "URB.計(M", "計(ｶ所", "○", "・", "×", "ｽﾊﾟｲﾗﾙ長", "ｳﾙボン長"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
}

TEST_F(RebarPrint, CellsMarksAndTotalsInTheirColumns)
{
    columnBars();
    record();
    Sheet_Rebar_Print(COLM, 3, 1, rows, mech);
    const Measures m = measures(46);
    EXPECT_EQ(documents(), 1);
    const double u = m.u, y0 = m.y0;
    const double raw = y0 + 42 * u + u / 4, joint = y0 + 43 * u + u / 4, sheetJoint = y0 + 44 * u + u / 4;
    const struct {
        double x, y;
        const char* text;
    } cells[] = {
        {0.5, m.row(0), "行№"},          {166, m.row(0), "ｳﾙボン長"},     {0.5, m.row(1), "   1"},
        {0.5, m.row(40), "  40"},         {5.5, m.row(1), "C1 主筋"},      {36.5, m.row(1), "D22"},
        {40.5, m.row(1), "3.50+40d"},     {71.5, m.row(1), "     4.38"},  {81.5, m.row(1), "  1.0"},
        {87.5, m.row(1), "12"},           {118.5, m.row(1), "   12"},     {124.5, m.row(1), "  2"},
        {129.5, m.row(1), "   105.12"},   {139.5, m.row(1), "   24.0"},   {149, m.row(1), "    4"},
        {154, m.row(3), "     30.50"},    {164, m.row(4), "     12.25"},
        // marks: D22, D10, D13, D16, a diameter outside the table repeats, D41 has none
        {175, m.row(1), "○"}, {175, m.row(2), "・"}, {175, m.row(3), "×"},
        {175, m.row(4), "￠"}, {175, m.row(5), "￠"}, {175, m.row(6), ""},
        // page totals: the raw row, the spiral and ウルボン row, the anchorages
        {xi(0) + 1, raw, "   158.40"},   {xi(4) + 1, raw, "   105.12"},   {xi(4) + 10, raw, "  24.0"},
        {xi(10) + 1, raw, "     2.00"},  {xi(1) + 1, y0 + 46.2 * u + u / 4, "    30.50"},
        {56.2 + xi(2) + 1, y0 + 46.2 * u + u / 4, "    12.25"},
        {kXK + 12 + 1 * kC, y0 + 46.3 * u, "    4"},
        // joint row: D10 lapped (no joints), D22 and D41 pressure-welded with their joint counts
        {xi(0) + 1, joint, "   158.40"},   {xi(4) + 1, joint, "   105.12"},  {xi(4) + 10, joint, "  24.0"},
        {xi(10) + 1, joint, "     2.00"},
        // the sheet rows: the page holds the last used row
        {2.5, y0 + 44 * u + u / 10, "計(M"}, {xi(4) + 1, sheetJoint, "   105.12"},
        {xi(1) + 0.75, y0 + 47.2 * u + u / 10, "    30.50"},
        {56.2 + xi(2) + 0.75, y0 + 47.2 * u + u / 10, "    12.25"},
        {kXK + 12 + 1 * kC, y0 + 47.3 * u, "    4"},
    };
    for (const auto& c : cells) {
        const auto t = textAt(m.x(c.x), c.y);
        ASSERT_TRUE(t.has_value()) << c.text;
        EXPECT_EQ(t->text, QString::fromUtf8(c.text));
    }
    // Spiral and ウルボン lengths never stand in the 鉄筋長 column; D20 and D41 rows print no 径 mark twice.
    EXPECT_FALSE(textAt(m.x(129.5), m.row(3)));
    EXPECT_FALSE(textAt(m.x(129.5), m.row(4)));
    EXPECT_FALSE(textAt(m.x(175), m.row(7)));
    EXPECT_FALSE(textAt(m.x(xi(5) + 1), raw));    // nothing of D20 in any total
    EXPECT_FALSE(textAt(m.x(xi(1) + 1), raw));    // the spiral D13 is not a normal bar

    // The page label ends at 167·w; the banner stands on its line.
    const QString label = QStringLiteral("鉄筋-G(柱)03-01");
    const QVector<vbui::Primitive> labels = textsEqual(label);
    ASSERT_EQ(labels.size(), 1);
    rec->setFontSize(m.FS);
    EXPECT_NEAR(labels[0].v[0] + rec->TextWidth(label), 167 * m.w, 1e-6);
    EXPECT_NEAR(labels[0].v[1], y0 + 48 * u + u / 5, 1e-9);
    const auto banner = textAt(0, y0 + 48 * u + u / 5);
    ASSERT_TRUE(banner.has_value());
    EXPECT_TRUE(banner->text.startsWith(QStringLiteral("zize")));
}

// A last row of 80: pages 2 and 3 carry the sheet blocks; page 3 numbers rows 81 to 120.
TEST_F(RebarPrint, LastRowOnAPageBoundary)
{
    for (int r = 1; r <= 80; ++r)
        add(r, "主筋", 13, 1);
    add(85, "名前と径のみ", 13, 0);   // a name and diameter decide nothing
    const Measures m = measures(46);
    const QString sheetLabel = QStringLiteral("計(M");
    for (int page = 1; page <= 3; ++page) {
        record();
        Sheet_Rebar_Print(SLAB, 2, int16_t(page), rows, mech);
        EXPECT_EQ(documents(), 1);
        EXPECT_EQ(textsEqual(sheetLabel).size(), page == 1 ? 0 : 1) << page;
        EXPECT_EQ(textAt(m.x(0.5), m.row(1))->text, Str_RightIn(QString::number(40 * (page - 1) + 1), 4));
        EXPECT_EQ(textAt(m.x(0.5), m.row(40))->text, Str_RightIn(QString::number(40 * page), 4));
    }
    // Page 3: no page totals, the sheet totals of the 80 rows.
    EXPECT_FALSE(textAt(m.x(xi(1) + 1), m.y0 + 42 * m.u + m.u / 4));
    EXPECT_EQ(textAt(m.x(xi(1) + 1), m.y0 + 44 * m.u + m.u / 4)->text, "    80.00");
    EXPECT_EQ(textAt(m.x(5.5), m.row(5))->text, QStringLiteral("名前と径のみ"));
}

TEST_F(RebarPrint, NothingPrintedWithoutAUsedRow)
{
    rows(1).T_MeiSyo = QStringLiteral("名前だけ");
    rows(2).T_Kei = 13;
    mech(3) = cur(5);
    record();
    Sheet_Rebar_Print(COLM, 3, 1, rows, mech);
    EXPECT_TRUE(rec->primitives().isEmpty());
}

// Page 100 labels as 00; a page past the arrays prints its frame and row numbers only.
TEST_F(RebarPrint, HighPageNumbers)
{
    add(5000, "主筋", 10, 3);
    record();
    Sheet_Rebar_Print(KISO, 0, 100, rows, mech);
    EXPECT_EQ(textsEqual(QStringLiteral("鉄筋-A(基礎)00-00")).size(), 1);
    record();
    Sheet_Rebar_Print(KISO, 0, 126, rows, mech);
    const Measures m = measures(46);
    EXPECT_EQ(documents(), 1);
    EXPECT_EQ(textAt(m.x(0.5), m.row(40))->text, "5040");
    EXPECT_EQ(textAt(m.x(xi(0) + 1), m.y0 + 44 * m.u + m.u / 4)->text, "     3.00");
}

} // namespace
