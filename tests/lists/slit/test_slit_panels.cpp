// The slit calculation sheet on the wall window's canvas, driven by keys and clicks: its kind
// columns and totals, formula and deduction entry, refused entries, row deletion, closing.
#include "slit/slit_panel_fixture.h"

#include "shared/model/formula/formula_eval.h"
#include "shared/ui/forms/form_fit.h"
#include "shared/ui/forms/form_state.h"

#include <QLineEdit>

namespace slittest {
namespace {

using testsupport::dialogs;

// Three slits of two kinds, the second a horizontal slit with two openings deducted.
void threeSlits()
{
    // The deduction text lists each opening after a ▲, with its length behind an opening bracket
    // that is not closed. The second slit therefore comes to 5 − 1.50 − 0.80 = 2.70.
    std::vector<qrt95::SlitRec> s = {slitRow("縦t=150)", "3.50"), slitRow("横t=150)", "5", "▲AW1(1.50▲AW2(0.80", 2),
                                     slitRow("縦t=150)", "3.50-0.70")};
    // The kinds are written empty on purpose: totals seen later must come from filling the sheet,
    // not from the file.
    ASSERT_TRUE(qrt95::Slit_Write(1, s, qrt95::MayRewrite::Yes, {}, qrt95::MayRewrite::Yes));
}


// Columns 0 to 3 are fixed; from column 4 on, each kind gets a column in the order in which it
// first appears. A slit's result stands only in the column of its kind, and the separate totals
// grid uses the same column numbers.
TEST_F(SlitPanelTest, RowsGoIntoTheColumnsOfTheirKindsWithTotalsUnder)
{
    threeSlits();
    open();
    EXPECT_EQ(at(0, 0), QStringLiteral("№"));
    EXPECT_EQ(at(0, 2), QStringLiteral("計    算    式"));
    EXPECT_EQ(at(0, 3), QStringLiteral("建具の差引"));
    EXPECT_EQ(at(0, 4), QStringLiteral("縦t=150)"));
    EXPECT_EQ(at(0, 5), QStringLiteral("横t=150)"));
    EXPECT_EQ(at(0, 6), QString());
    EXPECT_EQ(at(1, 0), QStringLiteral("1"));
    EXPECT_EQ(at(1, 1), QStringLiteral("縦t=150)"));
    EXPECT_EQ(at(1, 4), QStringLiteral("3.50"));
    EXPECT_EQ(at(2, 5), QStringLiteral("2.70"));   // 5 less 1.50 and 0.80
    EXPECT_EQ(at(2, 4), QString());
    // The result of the formula, 3.50 − 0.70. With the 3.50 of row 1 it makes the total of 6.30
    // for this kind.
    EXPECT_EQ(at(3, 4), QStringLiteral("2.80"));
    EXPECT_EQ(total(3), QStringLiteral("計"));
    EXPECT_EQ(total(4), QStringLiteral("6.30"));
    EXPECT_EQ(total(5), QStringLiteral("2.70"));
    EXPECT_EQ(total(6), QString());
    // Filling the sheet also builds the host's list of kinds, although the file held none.
    ASSERT_EQ(w->kinds_.size(), 2u);
    EXPECT_FLOAT_EQ(w->kinds_[0].SlitKindTotal, 6.3f);
    // 257 rows: the 256 slits of a floor all have a row
    EXPECT_EQ(grid().Rows(), qrt95::kMaxSlits + 1);
}

TEST_F(SlitPanelTest, SelectingASlitShowsItsRowInTheDeductionColumn)
{
    threeSlits();
    open();
    // Row 3 is the slit's number; the other two values are the position handed over with the
    // selection.
    w->panels->SlitSheet_Select(3, 20000, 5000);
    EXPECT_TRUE(w->panel().SlitKsanPicture->Visible());
    EXPECT_EQ(w->panel().LabelSlitKsansyo->Caption(), QStringLiteral("1階スリット計算書"));
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_EQ(grid().Col(), 3);
    // Row 3 is already in view, so selecting it must not scroll the grid.
    EXPECT_EQ(grid().TopRow(), 1);
    testsupport::clickWithFocus(w->panel().ComSlitClose, w->panel().ComSlitClose->rect().center());
    EXPECT_FALSE(w->panel().SlitKsanPicture->Visible());
    EXPECT_TRUE(w->commandActive);   // closing leaves the command
}

TEST_F(SlitPanelTest, FormulaTypedIntoACellRecomputesTheSheet)
{
    threeSlits();
    open();
    // Selects the slit so that the sheet is visible, then clicks the cell and presses Enter. The
    // edit box opens with the cell's present text, which the checks below rely on.
    openCell(1, 2);
    vbui::TextBox& box = *w->panel().SlitInputText;
    ASSERT_TRUE(box.Visible());
    EXPECT_EQ(box.Text(), QStringLiteral("3.50"));
    EXPECT_EQ(box.MaxLength(), 30);
    // Selects the old formula so that typing replaces it instead of adding to it.
    box.selectAll();
    testsupport::typeText(&box, QStringLiteral("3.00+0.35"));
    testsupport::pressKey(&box, 13);
    EXPECT_FALSE(box.Visible());
    EXPECT_EQ(at(1, 2), QStringLiteral("3.00+0.35"));
    EXPECT_EQ(at(1, 4), QStringLiteral("3.35"));
    // The new 3.35 and the unchanged 2.80 of row 3.
    EXPECT_EQ(total(4), QStringLiteral("6.15"));
    // Grid rows count from 1 under the heading, the slits from 0, so row 1 is slit 0.
    EXPECT_EQ(w->slits_[0].SlitSki, QStringLiteral("3.00+0.35"));
    EXPECT_EQ(w->changings.size(), 1) << "the window asked before the change";
    ASSERT_EQ(w->kinds_.size(), 2u);
    EXPECT_FLOAT_EQ(w->kinds_[0].SlitKindTotal, 6.15f);
    // in the file only with the next save
    EXPECT_EQ(qrt95::Slit_Read(1)[0].SlitSki, QStringLiteral("3.50"));
    // Until this call the change lives only in the host's list. Writing saves the slits together
    // with the kinds, and the recomputed total is read back below.
    ASSERT_TRUE(w->Slit_Write());
    EXPECT_EQ(qrt95::Slit_Read(1)[0].SlitSki, QStringLiteral("3.00+0.35"));
    EXPECT_FLOAT_EQ(qrt95::SlitKakuKai_Read(1)[0].SlitKindTotal, 6.15f);
}

// A refused entry must leave the cell, the slit and the total as they were and keep the box open.
// Each case has its own reason: an incomplete expression, a quotation mark, which encloses the
// text fields in the slit file, and a letter that code page 932 cannot hold.
TEST_F(SlitPanelTest, RefusedFormulaKeepsWhatWasThere)
{
    threeSlits();
    open();
    w->panels->SlitSheet_Select(1, 20000, 5000);
    vbui::TextBox& box = *w->panel().SlitInputText;
    const struct {
        const char* typed;
        const char* title;
    } cases[] = {{"3.50+*", "計算式入力エラー"}, {"3.50\"", "計算式入力エラー"}, {"3.5ā", "計算式入力エラー"}};
    for (const auto& c : cases) {
        // The refused entry before has left the box open, so from the second round on the cell is
        // entered again with the box still showing.
        enterCell(1, 2);
        box.selectAll();
        testsupport::typeText(&box, QString::fromUtf8(c.typed));
        // The answer has to be ready before Enter is pressed, because the message appears while
        // that key is being handled.
        dialogs().answer(vbui::vbOK);
        testsupport::pressKey(&box, 13);
        EXPECT_EQ(dialogs().last().title, QString::fromUtf8(c.title)) << c.typed;
        EXPECT_TRUE(box.Visible()) << c.typed;   // still open for a correction
        EXPECT_EQ(at(1, 2), QStringLiteral("3.50")) << c.typed;
        EXPECT_EQ(w->slits_[0].SlitSki, QStringLiteral("3.50")) << c.typed;
        EXPECT_EQ(total(4), QStringLiteral("6.30")) << c.typed;
    }
}

TEST_F(SlitPanelTest, FormulaBelowTheLastSlitShowsAndChangesNothing)
{
    threeSlits();
    open();
    // Row 5 lies below the three slits. The typed text stays in the grid, but no slit is created
    // and nothing is added to a total.
    openCell(5, 2);
    testsupport::typeText(w->panel().SlitInputText, QStringLiteral("9.99"));
    testsupport::pressKey(w->panel().SlitInputText, 13);
    EXPECT_EQ(at(5, 2), QStringLiteral("9.99"));
    EXPECT_EQ(total(4), QStringLiteral("6.30"));
    EXPECT_EQ(w->slits_.size(), 3u);
    // nor does its deduction cell open, there being no slit
    enterCell(5, 3);
    EXPECT_FALSE(w->panel().SlitDoorCombo->Visible());
}

// A horizontal slit in the middle of a wall 6000 long that carries two openings with marks and
// one without.
class SlitDoorTest : public SlitPanelTest {
protected:
    void SetUp() override
    {
        // The base class sets up the job first; the slit file written below belongs to that job.
        SlitPanelTest::SetUp();
        qrt95::WallRec wall;
        wall.WallAtu = 150;
        // The wall runs along y = 0 from x = 0 to 6000, so the slit placed at 3000 lies in its
        // middle.
        wall.Sin = {0, 0, 0, 6000, 0};
        w0 = wall;
        // The second slit has no formula and is there for the test of the deduction cell that must
        // not open.
        std::vector<qrt95::SlitRec> s = {slitRow("横t=150)", "6.00", "", 2), slitRow("縦t=150)", "", "", 1)};
        s[0].SlitX = 3000;
        s[0].SlitY = 0;
        ASSERT_TRUE(qrt95::Slit_Write(1, s, qrt95::MayRewrite::Yes, {}, qrt95::MayRewrite::Yes));
    }
    // Call it after open(), which creates the window that is filled here, and before the deduction
    // cell is opened, since the list is made from these openings.
    void setUpWall()
    {
        w->walls = {w0};
        // Type AW with number 1 belongs to the mark AW001 below. SD 9 has no mark and must
        // therefore be missing from the list.
        w->openings = {{QStringLiteral("AW"), QStringLiteral("1"), {1000, 0, 0, 2800, 0}},
                       {QStringLiteral("AW"), QStringLiteral("2"), {3500, 0, 0, 4300, 0}},
                       {QStringLiteral("SD"), QStringLiteral("9"), {4500, 0, 0, 5000, 0}}};
        // The first mark's 1800 less 300 appears in the list as 1.50; the second has nothing to
        // take off, so its 800 appears as 0.80.
        w->marks = {{QStringLiteral("AW001"), QStringLiteral("1800"), QStringLiteral("0"), QStringLiteral("300")},
                    {QStringLiteral("AW002"), QStringLiteral("800"), QString(), QString()}};
    }
    qrt95::WallRec w0;
};

// The list offers each marked opening alone and then both together, and the chosen text is stored
// as it stands. The result is 6.00 − 1.50 − 0.80 = 3.70.
TEST_F(SlitDoorTest, OpeningListOfAHorizontalSlitDeductsTheChosenItem)
{
    open();
    setUpWall();
    w->panels->SlitSheet_Select(1, 20000, 5000);
    testsupport::clickCell(grid(), 1, 3);
    // The double click needs a point in the viewport, so it is taken from the centre of the cell
    // as the grid has laid it out.
    const QPoint px = grid().visualRect(grid().model()->index(1, 3)).center();
    testsupport::doubleClick(grid().viewport(), px);
    vbui::ComboBox& combo = *w->panel().SlitDoorCombo;
    ASSERT_TRUE(combo.Visible());
    ASSERT_EQ(combo.ListCount(), 3);
    EXPECT_EQ(combo.List(0), QStringLiteral("▲AW1(1.50"));
    EXPECT_EQ(combo.List(1), QStringLiteral("▲AW2(0.80"));
    EXPECT_EQ(combo.List(2), QStringLiteral("▲AW1(1.50▲AW2(0.80"));
    combo.lineEdit()->selectAll();
    testsupport::typeText(combo.lineEdit(), QStringLiteral("▲AW1(1.50▲AW2(0.80"));
    testsupport::pressKey(combo.lineEdit(), 13);
    EXPECT_FALSE(combo.Visible());
    EXPECT_EQ(at(1, 3), QStringLiteral("▲AW1(1.50▲AW2(0.80"));
    // In this job the horizontal kind comes first, so its results stand in column 4.
    EXPECT_EQ(at(1, 4), QStringLiteral("3.70"));
    EXPECT_EQ(w->slits_[0].SlitDoorText, QStringLiteral("▲AW1(1.50▲AW2(0.80"));
    EXPECT_EQ(total(4), QStringLiteral("3.70"));
}

TEST_F(SlitDoorTest, ChoosingAnItemOfTheListCommitsIt)
{
    open();
    setUpWall();
    openCell(1, 3);
    vbui::ComboBox& combo = *w->panel().SlitDoorCombo;
    ASSERT_TRUE(combo.Visible());
    // No Enter follows: picking an item closes the list and stores the deduction by itself, giving
    // 6.00 − 1.50 = 4.50.
    testsupport::pressKey(combo.lineEdit(), 40);   // the arrow down picks the first item
    EXPECT_FALSE(combo.Visible());
    EXPECT_EQ(at(1, 3), QStringLiteral("▲AW1(1.50"));
    EXPECT_EQ(at(1, 4), QStringLiteral("4.50"));
    EXPECT_EQ(w->slits_[0].SlitDoorText, QStringLiteral("▲AW1(1.50"));
}

TEST_F(SlitDoorTest, DeductionCellOfASlitWithoutFormulaDoesNotOpen)
{
    open();
    setUpWall();
    // Row 2 is the slit without a formula, so there is no length from which an opening could be
    // deducted.
    openCell(2, 3);
    EXPECT_FALSE(w->panel().SlitDoorCombo->Visible());
}

TEST_F(SlitDoorTest, RefusedDeductionKeepsWhatWasThere)
{
    open();
    setUpWall();
    openCell(1, 3);
    vbui::ComboBox& combo = *w->panel().SlitDoorCombo;
    ASSERT_TRUE(combo.Visible());
    // The text holds a quotation mark and a comma, the characters that enclose and divide the
    // fields of the slit file.
    testsupport::typeText(combo.lineEdit(), QStringLiteral("▲AW1\",(1.50"));
    dialogs().answer(vbui::vbOK);
    testsupport::pressKey(combo.lineEdit(), 13);
    EXPECT_TRUE(combo.Visible());
    EXPECT_EQ(at(1, 3), QString());
    EXPECT_TRUE(w->slits_[0].SlitDoorText.isEmpty());
    EXPECT_EQ(at(1, 4), QStringLiteral("6.00"));
}

// Eight slits numbered by their formulas 1 to 8, vertical and horizontal in turn.
void eightSlits()
{
    std::vector<qrt95::SlitRec> s;
    // The number goes in as a formula, so each slit stays recognisable after rows have moved up.
    // The temporary byte array lives until the call ends, and slitRow copies the text into a
    // QString before that.
    for (int k = 1; k <= 8; ++k)
        s.push_back(slitRow(k % 2 ? "縦t=150)" : "横t=150)", QByteArray::number(k).constData()));
    ASSERT_TRUE(qrt95::Slit_Write(1, s, qrt95::MayRewrite::Yes, {}, qrt95::MayRewrite::Yes));
}

TEST_F(SlitPanelTest, DeletingRowsClosesUpAndSavesAtOnce)
{
    eightSlits();
    open();
    w->panels->SlitSheet_Select(3, 20000, 5000);
    testsupport::clickCell(grid(), 5, 2);
    // The selection now runs upward, with its start below its end. The question must still name
    // the rows in rising order, 3 to 5, and the same three must go.
    grid().setRowSel(3);   // a drag from row 5 up to row 3
    dialogs().answer(vbui::vbOK);
    testsupport::click(w->panel().ComSlitGyoSakujyo, w->panel().ComSlitGyoSakujyo->rect().center());
    EXPECT_EQ(dialogs().last().title, QStringLiteral("スリット削除"));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("3～5行を削除します。"));
    // The recorded count is still 8, which proves that the host was told before the list became
    // shorter.
    EXPECT_EQ(w->changings, QList<size_t>{8}) << "the window asked before the rows went";
    EXPECT_EQ(w->CMDIfmLabel->Caption(), QStringLiteral(" スリット削除。"));
    // The test does not save, so finding five slits in the file shows that deletion writes it at
    // once, unlike a changed formula.
    const std::vector<qrt95::SlitRec> left = qrt95::Slit_Read(1);
    ASSERT_EQ(left.size(), 5u);
    QStringList formulas;
    for (const qrt95::SlitRec& s : left)
        formulas << s.SlitSki;
    EXPECT_EQ(formulas, QStringList({"1", "2", "6", "7", "8"}));
    // The slit with formula 6 has moved up from row 6 to row 3. Row numbers are given out afresh,
    // and the rows behind the last slit are emptied.
    EXPECT_EQ(at(3, 2), QStringLiteral("6"));
    EXPECT_EQ(at(5, 0), QStringLiteral("5"));
    EXPECT_EQ(at(6, 0), QString());
    // After a deletion the heading reads 建具差引 without the の of the first filling, and 計 stands in
    // all four fixed columns of the totals.
    EXPECT_EQ(at(0, 3), QStringLiteral("建具差引"));
    for (int c = 0; c <= 3; ++c)
        EXPECT_EQ(total(c), QStringLiteral("計")) << c;
    EXPECT_EQ(total(4), QStringLiteral("8.00"));    // 1 + 7
    EXPECT_EQ(total(5), QStringLiteral("16.00"));   // 2 + 6 + 8
    // The cursor rests where the deleted block began, now on the slit that moved up.
    EXPECT_EQ(grid().Row(), 3);
    EXPECT_EQ(w->redraws, 1);
    // The file was written without kinds, so two rows here show that deletion saves the kinds
    // along with the slits.
    const std::vector<qrt95::SlitSheetRow> kinds = qrt95::SlitKakuKai_Read(1);
    ASSERT_EQ(kinds.size(), 2u);
}

// Cancel changes nothing in the list or the file, but it does leave the command, which the host
// counts in returns. For a single row the question names one number and no range.
TEST_F(SlitPanelTest, DeletingWithCancelEndsTheCommandAndKeepsEverySlit)
{
    eightSlits();
    open();
    testsupport::clickCell(grid(), 2, 2);
    dialogs().answer(vbui::vbCancel);
    testsupport::click(w->panel().ComSlitGyoSakujyo, w->panel().ComSlitGyoSakujyo->rect().center());
    EXPECT_EQ(dialogs().last().text, QStringLiteral("2行を削除します。"));
    EXPECT_EQ(w->returns, 1);
    EXPECT_EQ(w->slits_.size(), 8u);
    EXPECT_TRUE(w->changings.isEmpty()) << "no change, nothing asked";
    EXPECT_EQ(qrt95::Slit_Read(1).size(), 8u);
}

TEST_F(SlitPanelTest, DeletingTheOnlySlitLeavesNoKind)
{
    // The kind and its total are stored this time, so the test can see them removed and not merely
    // missing from the start.
    ASSERT_TRUE(qrt95::Slit_Write(1, {slitRow("縦t=150)", "3.50")}, qrt95::MayRewrite::Yes, {{QStringLiteral("縦t=150)"), 3.5f}}, qrt95::MayRewrite::Yes));
    open();
    testsupport::clickCell(grid(), 1, 2);
    dialogs().answer(vbui::vbOK);
    testsupport::click(w->panel().ComSlitGyoSakujyo, w->panel().ComSlitGyoSakujyo->rect().center());
    EXPECT_TRUE(w->slits_.empty());
    EXPECT_TRUE(w->kinds_.empty());
    EXPECT_EQ(at(0, 4), QString());
    EXPECT_EQ(total(4), QString());
    // An empty list is still written as a file holding the count 0; the file is not deleted.
    EXPECT_EQ(testsupport::readCp932File(QStringLiteral("D:\\data\\d8e_001_スリット\\Slit01.d8e")), QStringLiteral("0\r\n"));
    EXPECT_EQ(testsupport::readCp932File(QStringLiteral("D:\\data\\d8e_001_スリット\\SlitKakuKai01.d8e")),
              QStringLiteral("0\r\n"));
}

TEST_F(SlitPanelTest, DeletingWaitsWhileTheWindowIsBusy)
{
    eightSlits();
    open();
    // Puts the window into its waiting state. The button must then do nothing, not even ask, which
    // is why no answer is prepared.
    qrt95::CmdIfm_Wait(*w);
    testsupport::clickCell(grid(), 2, 2);
    testsupport::click(w->panel().ComSlitGyoSakujyo, w->panel().ComSlitGyoSakujyo->rect().center());
    EXPECT_TRUE(dialogs().records().empty());
    EXPECT_EQ(w->slits_.size(), 8u);
}

TEST_F(SlitPanelTest, SixteenKindsAndTheLastSlitOfAFloorAllShow)
{
    std::vector<qrt95::SlitRec> s;
    // Sixteen different names, from 縦t=110) to 縦t=260), give sixteen kinds with one slit each.
    for (int k = 1; k <= 16; ++k)
        s.push_back(slitRow(QStringLiteral("縦t=%1)").arg(100 + 10 * k).toUtf8().constData(), "1.00"));
    // Fills the floor up to its limit with more of the first kind: 240 slits besides the one
    // above, hence its total of 241.00.
    while (s.size() < size_t(qrt95::kMaxSlits))
        s.push_back(slitRow("縦t=110)", "1.00"));
    ASSERT_TRUE(qrt95::Slit_Write(1, s, qrt95::MayRewrite::Yes, {}, qrt95::MayRewrite::Yes));
    open();
    // Four fixed columns and one for each kind, so the last kind stands in column 19.
    ASSERT_EQ(grid().Cols(), 4 + 16);
    EXPECT_EQ(at(0, 19), QStringLiteral("縦t=260)"));
    EXPECT_EQ(at(16, 19), QStringLiteral("1.00"));
    EXPECT_EQ(total(19), QStringLiteral("1.00"));
    // Row 0 is the heading, so slit 256 needs row 256 and the grid one row more than the limit.
    EXPECT_EQ(at(256, 0), QStringLiteral("256"));
    EXPECT_EQ(at(256, 4), QStringLiteral("1.00"));
    EXPECT_EQ(total(4), QStringLiteral("241.00"));
    EXPECT_EQ(w->kinds_.size(), 16u);
}

TEST_F(SlitPanelTest, DamagedSlitFileShowsWhatCanBeRead)
{
    // A count of 4 over two whole lines, a thickness that is no number, then a cut-off line.
    testsupport::writeCp932File(
        QStringLiteral("D:\\data\\d8e_001_スリット\\Slit01.d8e"),
        QStringList{"4",
                    "100,200,150,1,0,0,0,1,1,0,0,0,1,1,0,\"縦t=150)\",\"3.50\",\"\"",
                    "300,400,x,2,0,0,0,1,1,0,0,0,1,1,0,\"横t=150)\",\"6.00\",\"▲AW1(1.50\"",
                    "500,600,150,1,0,0"});
    open();
    // The two whole lines must be there. Whether the cut-off line yields a slit is left open, so
    // the count is only a lower bound.
    ASSERT_GE(w->slits_.size(), 2u);
    EXPECT_EQ(at(1, 4), QStringLiteral("3.50"));
    EXPECT_EQ(at(2, 1), QStringLiteral("横t=150)"));
    // The unreadable thickness does not stop the calculation: 6.00 − 1.50 = 4.50, in the column of
    // the second kind.
    EXPECT_EQ(at(2, 5), QStringLiteral("4.50"));
    EXPECT_EQ(total(5), QStringLiteral("4.50"));
}

} // namespace
} // namespace slittest
