// The slit sheet's rows and kinds, and the all-floor tally gathered from the floors' kind files.
#include "../test_job_fixture.h"

#include "shared/model/slits/slit_sheet.h"

namespace qrt95 {
namespace {

SlitRec row(const char* kind, const char* formula, const char* door = "")
{
    SlitRec s;
    s.SlitName = QString::fromUtf8(kind);
    s.SlitSki = QString::fromUtf8(formula);
    s.SlitDoorText = QString::fromUtf8(door);
    return s;
}

TEST(SlitSheet, RowsFiledUnderTheirKindsInTheOrderTheyCome)
{
    const SlitSheetCalc c = SlitSheet_Calc(
        {row("縦t=150)", "3.50-0.70"), row("横t=150)", "6.00", "▲AW1(1.50▲AW2(0.80"), row("縦t=150)", "3.50")});
    ASSERT_EQ(c.kinds.size(), 2u);
    EXPECT_EQ(c.kinds[0].SlitKindName, QStringLiteral("縦t=150)"));
    EXPECT_EQ(c.rowKind, (std::vector<int>{1, 2, 1}));
    EXPECT_FLOAT_EQ(c.rowValue[0], 2.8f);
    EXPECT_FLOAT_EQ(c.rowValue[1], 3.7f);
    EXPECT_FLOAT_EQ(c.kinds[0].SlitKindTotal, 6.3f);
    EXPECT_FLOAT_EQ(c.kinds[1].SlitKindTotal, 3.7f);
}

TEST(SlitSheet, OpeningDeductionTexts)
{
    // Height 1200 less a left notch of 0: 1.2 m, written as the runtime writes "#0.#0".
    EXPECT_EQ(SlitDoor_Text(QStringLiteral("▲AW1"), SlitDoor_ValueText(QStringLiteral("1200"), {QStringLiteral("0")})),
              QStringLiteral("▲AW1(1.20"));
    // Width 1800 less notches 100 and 200.
    EXPECT_EQ(SlitDoor_ValueText(QStringLiteral("1800"), {QStringLiteral("100"), QStringLiteral("200")}),
              QStringLiteral("1.50"));
    // A height equal to its notch deducts nothing; a text that is no number counts 0.
    EXPECT_EQ(SlitDoor_Text(QStringLiteral("▲AW1"), SlitDoor_ValueText(QStringLiteral("900"), {QStringLiteral("900")})),
              QString());
    EXPECT_EQ(SlitDoor_ValueText(QStringLiteral("自動"), {}), QStringLiteral("0.00"));
}

TEST(SlitSheet, Deductions)
{
    const std::pair<const char*, float> cases[] = {
        {"▲AW1(1.50▲AW2(0.80", 2.3f}, {"", 0}, {"▲AW1", 0}, {"▲AW1(x", 0}, {"▲AW1(1.205", 1.21f}};
    for (const auto& [text, d] : cases)
        EXPECT_FLOAT_EQ(SlitDeduction_Value(QString::fromUtf8(text)), d) << text;
    EXPECT_FLOAT_EQ(SlitRow_Value(QStringLiteral("5"), QStringLiteral("▲AW1(1.50▲AW2(0.80")), 2.7f);
}

TEST(SlitSheet, ValueTexts)
{
    // Two decimals always, as the runtime writes the format: 1.2 is "1.20".
    EXPECT_EQ(SlitValue_Text(1.2f, false), QStringLiteral("1.20"));
    EXPECT_EQ(SlitValue_Text(0, false), QStringLiteral("0.00"));
    EXPECT_EQ(SlitValue_Text(0, true), QString());
    EXPECT_EQ(SlitValue_Text(0.004f, true), QStringLiteral("0.00"));
}

TEST(SlitSheet, KindsBeyondTheTableAreNotFiled)
{
    std::vector<SlitRec> rows;
    for (int t = 1; t <= kMaxSlitKinds + 1; ++t)
        rows.push_back(row(qPrintable(QStringLiteral("縦t=%1)").arg(100 + t)), "1"));
    const SlitSheetCalc c = SlitSheet_Calc(rows);
    EXPECT_EQ(int(c.kinds.size()), kMaxSlitKinds);
    EXPECT_EQ(c.rowKind.back(), 0);
}

TEST(SlitTallyKeys, ThicknessThenVerticalBeforeHorizontal)
{
    EXPECT_FLOAT_EQ(SlitKind_SortKey(QStringLiteral("縦t=150)")), 160);
    EXPECT_FLOAT_EQ(SlitKind_SortKey(QStringLiteral("横t=150)")), 170);
    EXPECT_FLOAT_EQ(SlitKind_SortKey(QStringLiteral("縦t=200)")), 210);
    EXPECT_FLOAT_EQ(SlitKind_SortKey(QStringLiteral("t=200)")), 0);
}

using SlitTallyTest = testing::JobFolderTest;

TEST_F(SlitTallyTest, GathersEveryFloorsKinds)
{
    ASSERT_TRUE(Slit_Write(1, {}, {{QStringLiteral("横t=150)"), 6}}));
    ASSERT_TRUE(Slit_Write(3, {}, {{QStringLiteral("縦t=180)"), 2.5f}, {QStringLiteral("縦t=150)"), 3}}));
    const SlitTally t = SlitTally_Gather(3);
    EXPECT_EQ(t.floorList, QStringLiteral("01階-03階-"));
    ASSERT_EQ(t.kindNames, (std::vector<QString>{QStringLiteral("縦t=150)"), QStringLiteral("横t=150)"),
                                                 QStringLiteral("縦t=180)")}));
    ASSERT_EQ(t.matrix.size(), 3u);
    EXPECT_FLOAT_EQ(t.matrix[0][1], 6);
    EXPECT_FLOAT_EQ(t.matrix[1][0], 0);   // floor 2 has no file
    EXPECT_FLOAT_EQ(t.matrix[2][0], 3);
    EXPECT_FLOAT_EQ(t.matrix[2][2], 2.5f);
    EXPECT_FLOAT_EQ(t.total(1), 3);
}

} // namespace
} // namespace qrt95
