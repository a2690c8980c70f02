// The slit sheet's rows and kinds, its editing and print texts, and the all-floor tally gathered
// from the floors' kind files.
#include "../test_job_fixture.h"

#include "shared/model/formula/formula_eval.h"
#include "shared/model/slits/slit_sheet.h"
#include "shared/model/slits/slit_sheet_edit.h"

namespace qrt95 {
namespace {

// Fills only the kind, the formula and the opening text; the literals are UTF-8 and are converted
// here.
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
    // The second row is 6.00 less both openings: 6.00 - (1.50 + 0.80) = 3.70.
    const SlitSheetCalc c = SlitSheet_Calc(
        {row("縦t=150)", "3.50-0.70"), row("横t=150)", "6.00", "▲AW1(1.50▲AW2(0.80"), row("縦t=150)", "3.50")});
    ASSERT_EQ(c.kinds.size(), 2u);
    EXPECT_EQ(c.kinds[0].SlitKindName, QStringLiteral("縦t=150)"));
    // Kind numbers count from 1 in the order the kinds first appear, so row 3 goes back to kind 1,
    // whose total becomes 2.80 + 3.50 = 6.30.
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
    // The notch is too large for a number and counts as 0, so the full width of 1800 remains.
    EXPECT_EQ(SlitDoor_ValueText(QStringLiteral("1800"), {QStringLiteral("1e999")}), QStringLiteral("1.80"));
    // a size or notch in a form no entry writes counts as 0, as the openings calculation counts it
    EXPECT_EQ(SlitDoor_ValueText(QStringLiteral("1e3"), {}), QStringLiteral("0.00"));
    // Neither the exponent nor the eight-digit notch is taken, so nothing is deducted from 1800.
    EXPECT_EQ(SlitDoor_ValueText(QStringLiteral("1800"), {QStringLiteral("1e2"), QStringLiteral("12345678")}),
              QStringLiteral("1.80"));
    // Full-width digits are read like ordinary ones.
    EXPECT_EQ(SlitDoor_ValueText(QStringLiteral("１８００"), {}), QStringLiteral("1.80"));
}

TEST(SlitSheet, Deductions)
{
    // The numbers after the opening brackets are added up: 1.50 + 0.80 = 2.30. A text with no
    // bracket, or with no number after it, deducts 0, and 1.205 comes back rounded to two
    // decimals.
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
    // The flag blanks a value of exactly 0. The 0.004 below is not 0, so it still prints, as 0.00.
    EXPECT_EQ(SlitValue_Text(0, true), QString());
    EXPECT_EQ(SlitValue_Text(0.004f, true), QStringLiteral("0.00"));
}

TEST(SlitSheet, KindsBeyondTheTableAreNotFiled)
{
    std::vector<SlitRec> rows;
    // Each row gets a thickness of its own, from 101 up, so there is one kind more than the table
    // holds.
    for (int t = 1; t <= kMaxSlitKinds + 1; ++t)
        rows.push_back(row(qPrintable(QStringLiteral("縦t=%1)").arg(100 + t)), "1"));
    const SlitSheetCalc c = SlitSheet_Calc(rows);
    EXPECT_EQ(int(c.kinds.size()), kMaxSlitKinds);
    // The row that found no place has kind number 0, which no filed row can have because the kinds
    // count from 1.
    EXPECT_EQ(c.rowKind.back(), 0);
}

TEST(SlitTallyKeys, ThicknessThenVerticalBeforeHorizontal)
{
    // The key is the thickness plus 10 for vertical or 20 for horizontal, here 150 + 10 = 160. A
    // name that starts with neither sign has the key 0.
    EXPECT_FLOAT_EQ(SlitKind_SortKey(QStringLiteral("縦t=150)")), 160);
    EXPECT_FLOAT_EQ(SlitKind_SortKey(QStringLiteral("横t=150)")), 170);
    EXPECT_FLOAT_EQ(SlitKind_SortKey(QStringLiteral("縦t=200)")), 210);
    EXPECT_FLOAT_EQ(SlitKind_SortKey(QStringLiteral("t=200)")), 0);
    EXPECT_FLOAT_EQ(SlitKind_SortKey(QStringLiteral("縦t=1e999")), 10);   // a thickness too large is none
}

using SlitTallyTest = testing::JobFolderTest;

TEST_F(SlitTallyTest, GathersEveryFloorsKinds)
{
    // Only the kind totals matter to the tally, so the slit rows are left empty. Floor 2 is never
    // written.
    ASSERT_TRUE(Slit_Write(1, {}, qrt95::MayRewrite::Yes, {{QStringLiteral("横t=150)"), 6}}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(Slit_Write(3, {}, qrt95::MayRewrite::Yes, {{QStringLiteral("縦t=180)"), 2.5f}, {QStringLiteral("縦t=150)"), 3}}, qrt95::MayRewrite::Yes));
    const SlitTally t = SlitTally_Gather(3);
    // Only floors that have a file are listed, each with a dash after it, the last one too.
    EXPECT_EQ(t.floorList, QStringLiteral("01階-03階-"));
    // The order comes from the sort keys 160, 170 and 190, not from the files: floor 3 was written
    // with 180 ahead of 150.
    ASSERT_EQ(t.kindNames, (std::vector<QString>{QStringLiteral("縦t=150)"), QStringLiteral("横t=150)"),
                                                 QStringLiteral("縦t=180)")}));
    // There is one row for each floor up to 3, with or without a file. Rows and columns count from
    // 0, so floor 3 is row 2.
    ASSERT_EQ(t.matrix.size(), 3u);
    EXPECT_FLOAT_EQ(t.matrix[0][1], 6);
    EXPECT_FLOAT_EQ(t.matrix[1][0], 0);   // floor 2 has no file
    EXPECT_FLOAT_EQ(t.matrix[2][0], 3);
    EXPECT_FLOAT_EQ(t.matrix[2][2], 2.5f);
    // Unlike the matrix columns, total counts the kinds from 1: this is 縦t=150), which only floor
    // 3 has, with 3.
    EXPECT_FLOAT_EQ(t.total(1), 3);
}

TEST(SlitSheetValues, KeptValuesGiveTheSheetOfTheSlits)
{
    const std::vector<SlitRec> slits = {row("縦t=150)", "3.50"), row("横t=150)", "5", "▲AW1(1.50▲AW2(0.80"),
                                        row("縦t=150)", "3.50-0.70")};
    SlitSheetValues v;
    // The rows of the kept values count from 1, hence the + 1.
    for (size_t i = 0; i < slits.size(); ++i)
        v.setRow(int(i) + 1, slits[i].SlitSki, slits[i].SlitDoorText);
    const SlitSheetCalc kept = v.calc(slits);
    const SlitSheetCalc fresh = SlitSheet_Calc(slits);
    // The sheet made from kept values must equal one calculated anew, in kinds and totals as well
    // as in the row values.
    EXPECT_EQ(kept.kinds, fresh.kinds);
    EXPECT_EQ(kept.rowValue, fresh.rowValue);
    EXPECT_EQ(kept.rowKind, (std::vector<int>{1, 2, 1}));

    // rows 1 and 2 deleted: the third row's value moves up
    v.removeRows(1, 2);
    EXPECT_FLOAT_EQ(v.row(1), 2.8f);
    // A row past the last one kept reads as 0.
    EXPECT_FLOAT_EQ(v.row(2), 0);
    v.removeRows(5, 9);   // past the rows: nothing
    EXPECT_FLOAT_EQ(v.row(1), 2.8f);
    v.clear();
    EXPECT_FLOAT_EQ(v.row(1), 0);
}

TEST(SlitSheetEntry, StorableTexts)
{
    // A double quote is refused wherever it stands. The four-byte UTF-8 character, which lies
    // outside the basic plane, is refused too, while the full-width dollar and the circled digit
    // pass.
    const std::pair<const char*, bool> cases[] = {{"", true},          {"3.50-0.70", true}, {"▲AW1(1.50", true},
                                                  {"3.50\"", false},   {"a\",b", false},    {"3.5＄", true},
                                                  {"3.5\xF0\x9F\x98\x80", false},           {"①", true}};
    for (const auto& [text, ok] : cases)
        EXPECT_EQ(SlitText_Storable(QString::fromUtf8(text)), ok) << text;
}

TEST(SlitSheetEntry, FormulaChecks)
{
    QStringList shown;
    // Collects the messages a bad formula raises, so the test can count them.
    setFormulaMessageHook([&](const QString& text, const QString&) { shown << text; });
    EXPECT_EQ(SlitFormula_Check(QStringLiteral("3.50-0.70")), SlitEntryFault::None);
    EXPECT_EQ(SlitFormula_Check(QString()), SlitEntryFault::None);
    EXPECT_TRUE(shown.isEmpty());
    // A formula that cannot be evaluated is reported through the hook as well as in the result.
    EXPECT_EQ(SlitFormula_Check(QStringLiteral("3.50+*")), SlitEntryFault::BadFormula);
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(SlitFormula_Check(QStringLiteral("3\"")), SlitEntryFault::NotStorable);
    EXPECT_EQ(shown.size(), 1);   // refused before it is evaluated
    // The hook holds a reference to the local list, so it must be taken out before the test ends;
    // a later message would otherwise write to a list that is gone.
    setFormulaMessageHook({});
}

// A wall along x from 0 to 6000, its midpoint (3000, 0).
WallRec wall(const char* name = "")
{
    WallRec w;
    w.WallAtu = 150;
    w.WallZokusei = QString::fromUtf8(name);
    w.Sin = {0, 0, 0, 6000, 0};
    return w;
}

TEST(SlitDoorCombo, ItemsOfTheOpeningsOnTheSlitsWall)
{
    // AW001 is 1800 wide with notches of 0 and 300, which leaves 1.50. AW002 has empty notches,
    // which deduct nothing from its 800. The openings write the numbers 1 and 2, which match the
    // marks' 001 and 002.
    const std::vector<SlitDoorMark> marks = {
        {QStringLiteral("AW001"), QStringLiteral("1800"), QStringLiteral("0"), QStringLiteral("300")},
        {QStringLiteral("AW002"), QStringLiteral("800"), QString(), QString()}};
    const SlitOpening aw1{QStringLiteral("AW"), QStringLiteral("1"), {1000, 0, 0, 2800, 0}};
    const SlitOpening aw2{QStringLiteral("AW"), QStringLiteral("2"), {3500, 0, 0, 4300, 0}};
    const SlitOpening noMark{QStringLiteral("SD"), QStringLiteral("9"), {4500, 0, 0, 5000, 0}};
    // Has a valid mark but lies 500 off the wall's axis, so it must not give an item.
    const SlitOpening elsewhere{QStringLiteral("AW"), QStringLiteral("2"), {1000, 500, 0, 2800, 500}};

    std::optional<QStringList> one = SlitDoorCombo_Items(3000, 0, {wall()}, {aw1, elsewhere}, marks);
    ASSERT_TRUE(one);
    EXPECT_EQ(*one, QStringList({"▲AW1(1.50"}));

    // The point is a little off the wall's midpoint but within the 50 allowed. Each opening with a
    // mark gives an item, and a last item joins them; SD9 has no mark and gives none.
    std::optional<QStringList> two = SlitDoorCombo_Items(3010, 20, {wall()}, {aw1, noMark, aw2}, marks);
    ASSERT_TRUE(two);
    EXPECT_EQ(*two, QStringList({"▲AW1(1.50", "▲AW2(0.80", "▲AW1(1.50▲AW2(0.80"}));

    // an opening without a mark counts towards the joined item
    EXPECT_EQ(*SlitDoorCombo_Items(3000, 0, {wall()}, {aw1, noMark}, marks),
              QStringList({"▲AW1(1.50", "▲AW1(1.50"}));

    // no wall within 50 of the point, or only a wall with a height of its own
    EXPECT_FALSE(SlitDoorCombo_Items(3000, 60, {wall()}, {aw1}, marks));
    // The H900 in the wall's name is a height of its own. The result is then empty altogether, not
    // a list without items.
    EXPECT_FALSE(SlitDoorCombo_Items(3000, 0, {wall("W15H900")}, {aw1}, marks));
}

TEST(SlitSheetDelete, RangeQuestionAndRowsLeft)
{
    // The ends may come in either order; the smaller becomes first.
    EXPECT_EQ(SlitRows_Range(5, 3).first, 3);
    EXPECT_EQ(SlitRows_Range(5, 3).last, 5);
    // A single row is named without a range, and a range starting at row 0 gives no question.
    const std::pair<SlitRowRange, const char*> questions[] = {
        {{3, 3}, "3行を削除します。"}, {{3, 5}, "3～5行を削除します。"}, {{0, 2}, ""}, {{12, 120}, "12～120行を削除します。"}};
    for (const auto& [r, q] : questions)
        EXPECT_EQ(SlitDelete_Question(r), QString::fromUtf8(q)) << q;

    std::vector<SlitRec> eight;
    // The number's bytes live only until the end of this statement; row copies them into the
    // record before that.
    for (int k = 1; k <= 8; ++k)
        eight.push_back(row("縦t=150)", QByteArray::number(k).constData()));
    // Both ends are included, so rows 3, 4 and 5 go and five remain. A range wholly past the rows,
    // as below, removes nothing.
    const std::vector<SlitRec> left = SlitRows_Delete(eight, {3, 5});
    QStringList f;
    for (const SlitRec& s : left)
        f << s.SlitSki;
    EXPECT_EQ(f, QStringList({"1", "2", "6", "7", "8"}));
    EXPECT_EQ(SlitRows_Delete(eight, {9, 12}).size(), 8u);
}

TEST(SlitSheetPrint, ValueTexts)
{
    // Texts are padded on the left to ten characters, and a longer one is not cut. Exactly 0
    // prints as nothing, while 0.004 prints as 0.00.
    const std::pair<float, const char*> cases[] = {
        {0, ""}, {0.004f, "      0.00"}, {2.7f, "      2.70"}, {-1.5f, "     -1.50"}, {12345670.0f, "12345670.00"}};
    for (const auto& [v, t] : cases)
        EXPECT_EQ(SlitPrint_ValueText(v), QString::fromUtf8(t)) << v;
}

TEST(SlitSheetPrint, PagesAndTitles)
{
    // The first page ends at row 49 and the second at row 99, so row 100 opens a third. With no
    // used row there are no pages.
    const std::pair<int, int> pages[] = {{0, 0}, {1, 1}, {49, 1}, {50, 2}, {99, 2}, {100, 3}, {256, 6}};
    for (const auto& [last, p] : pages)
        EXPECT_EQ(SlitSheet_PrintPages(last), p) << last;
    // The page counter appears only when there is more than one page.
    EXPECT_EQ(SlitSheet_PrintTitle(QStringLiteral("3"), 1, 1), QStringLiteral("3階 壁スリット計算書"));
    EXPECT_EQ(SlitSheet_PrintTitle(QStringLiteral("3"), 2, 2), QStringLiteral("3階 壁スリット計算書(2/2)"));

    // Row 3 has only an opening text and still counts as used. The blank row 2 before it does not
    // end the search, and the blank row 4 after it is left out.
    std::vector<SlitRec> s = {row("縦t=150)", "1"), row("", ""), row("", "", "▲AW1(1.50"), row("", "")};
    EXPECT_EQ(SlitSheet_LastUsedRow(s), 3);
    EXPECT_EQ(SlitSheet_LastUsedRow({row("", "")}), 0);
}

} // namespace
} // namespace qrt95
