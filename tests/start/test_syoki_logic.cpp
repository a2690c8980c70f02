// Value rules of the settings window that need no window.
#include <gtest/gtest.h>

#include "start/syoki_logic.h"

using namespace syoki;

TEST(SyokiLogic, LeadingNumber)
{
    // Reading stops at the first character that cannot continue a plain decimal: "1e3" gives 1
    // because exponents are not read, and "1.2.3" gives 1.2. Text without a leading number gives
    // 0.
    struct C { const char* text; double v; } cases[] = {
        {"15d", 15}, {"29φ以上", 29}, {"abc", 0}, {"", 0}, {"  -3.5x", -3.5}, {"1e3", 1},
        {"0.03", 0.03}, {"+7", 7}, {"1 + 1", 1}, {"3.25/2№5(G1", 3.25}, {"-.5", -0.5}, {"5.", 5},
        {"1.2.3", 1.2}, {"0.1234567890123456789", 0.1234567890123456789}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(LeadDecimal(QString::fromUtf8(c.text)), c.v) << c.text;
    EXPECT_EQ(LeadSign("999k"), 1);
    EXPECT_EQ(LeadSign("0"), 0);
    EXPECT_EQ(LeadSign("-5"), -1);
}

TEST(SyokiLogic, FloorNames)
{
    // 2 basement, 3 above ground, 1 penthouse
    const char* want[] = {"", "B2", "B1", "01", "02", "03", "P1", "PR"};
    // Floors count from the bottom. With 2/3/1, n = 4 is the second above ground, "02", and n = 7,
    // one past the last floor, is the roof.
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(FloorName(n, 2, 3, 1), want[n]) << n;
    // The roof is "R" without a penthouse and "PR" with one.
    EXPECT_EQ(FloorName(6, 0, 5, 0), "R");
    EXPECT_EQ(FloorName(1, 0, 0, 0), "1");
    EXPECT_EQ(FloorName(26, 0, 25, 0), "R");
    EXPECT_EQ(FloorName(25, 0, 25, 0), "25");
    EXPECT_EQ(FloorName(1, 3, 10, 2), "B3");
    EXPECT_EQ(FloorName(15, 3, 10, 2), "P2");
    EXPECT_EQ(FloorName(16, 3, 10, 2), "PR");
}

TEST(SyokiLogic, Formulas)
{
    EXPECT_EQ(ExprCalc("3000+500"), "3500");
    EXPECT_EQ(ExprCalc("1200"), "1200");
    EXPECT_EQ(ExprCalc(""), "");
    EXPECT_EQ(ExprCalc("3000*"), "ERROR");
    EXPECT_EQ(ExprCalc("10/0"), "ERROR");
    // Multiplication binds tighter than addition, while equal ranks run from left to right: 10-2+3
    // below is 8+3, not 10-5.
    EXPECT_EQ(ExprCalc("2+3*4"), "14");
    EXPECT_EQ(ExprCalc("7/2"), "3.5");
    // only * / @ D d at the end fail; other characters are ignored, "DPL" ends the formula
    EXPECT_EQ(ExprCalc("3000+"), "3000");
    EXPECT_EQ(ExprCalc("3000-"), "3000");
    EXPECT_EQ(ExprCalc("3000@"), "ERROR");
    EXPECT_EQ(ExprCalc("20d"), "ERROR");
    EXPECT_EQ(ExprCalc("10-2+3"), "11");
    EXPECT_EQ(ExprCalc("3000＋500"), "3500");   // full-width operators read as narrow
    EXPECT_EQ(ExprCalc("3000+500DPL*"), "3500");
    // Only the first run of digits is taken, without its sign and cut to five digits; nothing is
    // calculated.
    EXPECT_EQ(CalcLeadValText("3000+500"), "3000");
    EXPECT_EQ(CalcLeadValText("123456"), "12345");
    EXPECT_EQ(CalcLeadValText("-300"), "300");
}

TEST(SyokiLogic, WebBarAnchorage)
{
    // A whole number is stored with two digits and shown with "d", so "7" gives "07" and "07d". A
    // fraction such as 0.03 is kept as typed, without "d".
    struct C { const char* in; bool ok; const char* spec; const char* shown; } cases[] = {
        {"25d", true, "25", "25d"}, {"7", true, "07", "07d"}, {"0.03", true, "0.03", "0.03"},
        {"60", false, "", ""}, {"abc", false, "", ""}, {"50d", true, "50", "50d"}};
    for (const auto& c : cases) {
        QString spec, shown;
        EXPECT_EQ(BeamHukuAccept(c.in, spec, shown), c.ok) << c.in;
        if (c.ok) {
            EXPECT_EQ(spec, c.spec) << c.in;
            EXPECT_EQ(shown, c.shown) << c.in;
        }
    }
    // The old value is set beforehand so that the check can tell "accepted but unchanged" from
    // "stored".
    QString spec = "15", shown;
    EXPECT_TRUE(BeamHukuAccept("1", spec, shown));
    EXPECT_EQ(spec, "15");   // exactly 1 stores nothing
}

TEST(SyokiLogic, CantileverPairsMatch)
{
    EXPECT_FALSE(CSlabMismatch("2", ""));
    // A pair such as "13+16" needs a pair on the other side, and a single value clashes with it.
    // An empty side is no mismatch.
    EXPECT_TRUE(CSlabMismatch("3", "13+16"));
    EXPECT_TRUE(CSlabMismatch("10+13", "2"));
    EXPECT_FALSE(CSlabMismatch("2+1", "10+13"));
    EXPECT_FALSE(CSlabKeiList().contains("12"));
    EXPECT_FALSE(CSlabHonList().contains("1 + 1"));
}

TEST(SyokiLogic, FinishConfirmationText)
{
    const QString t = FinishConfirmText();
    EXPECT_TRUE(t.startsWith(QStringLiteral("階数（地下、地上、塔屋）の数値はあとで変更できません\r\r")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("このまま初期設定を終了してよろしいですか？")));
    // QString::count also counts overlapping matches, so a third return in a row would raise the
    // number.
    EXPECT_EQ(t.count("\r\r"), 5);
}
