// The slit sheet and the all-floor slit tally: gathered, shown and printed through their buttons;
// the prints read back from the PDF files of the test's printer.
#include "slit/slit_panel_fixture.h"

#include "shared/model/state/run_state.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_surface.h"
#include "support/print_cells.h"


namespace slittest {
namespace {

using testsupport::dialogs;

// The control that has the focus in the window (the window need not be the active one).
QString focusName(QWidget* window)
{
    // QWidget::focusWidget gives the child that last took the focus in this window, so the answer
    // does not depend on which window is active.
    QWidget* f = window->focusWidget();
    vbui::Control* c = f ? vbui::Control::from(f) : nullptr;
    // A focused widget that is no vbui control is reported by its Qt class name, and "none" means
    // that nothing in the window holds the focus, so a failed comparison tells the two apart.
    return c ? c->Name() : f ? QString::fromLatin1(f->metaObject()->className()) : QStringLiteral("none");
}

void press(vbui::CommandButton* b) { testsupport::click(b, b->rect().center()); }

// One string for each PDF file of the printer. A sheet of two pages comes back as two strings, so
// the tests use the size of this list as their page count.
QStringList pdfTexts()
{
    QStringList r;
    for (const QString& f : testsupport::printedPdfs())
        r << testsupport::pdfText(f);
    return r;
}

// Writes n rows with one formula: row 2 is horizontal and carries a deduction of 0.25, the others
// are vertical. The kind totals are written empty. With n = 3 and "3.50-0.70" each row is 2.80, so
// the vertical total is 2 x 2.80 = 5.60 and the horizontal one 2.80 - 0.25 = 2.55. With n = 1
// there is no horizontal row.
void writeSlits(int floor, int n, const char* formula = "1.00")
{
    std::vector<qrt95::SlitRec> s;
    for (int k = 1; k <= n; ++k)
        s.push_back(slitRow(k == 2 ? "横t=150)" : "縦t=150)", formula, k == 2 ? "▲AW1(0.25" : ""));
    // The ASSERT macros of GoogleTest return from the function they stand in, which is why this
    // helper and threeFloors return void.
    ASSERT_TRUE(qrt95::Slit_Write(floor, s, qrt95::MayRewrite::Yes, {}, qrt95::MayRewrite::Yes));
}

using SlitPrintTest = SlitPanelTest;

TEST_F(SlitPrintTest, SheetOfTheFloorPrintsOnOnePage)
{
    writeSlits(1, 3, "3.50-0.70");
    open();
    w->panels->SlitSheet_Select(1, 20000, 5000);
    // The answer is queued before the click, because the box opens and is answered while the click
    // is still being handled.
    dialogs().answer(vbui::vbOK);
    press(w->panel().ComSlitKsansyoInsatu);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("スリット計算書印刷"));
    EXPECT_EQ(dialogs().last().text, QStringLiteral("1階 壁スリット計算書を印刷します。"));
    EXPECT_EQ(dialogs().last().style, vbui::vbExclamation + vbui::vbOKCancel);
    const QStringList pages = pdfTexts();
    ASSERT_EQ(pages.size(), 1);
    const QString& t = pages[0];
    // The pieces cover heading, column titles, row texts, the totals 5.60 and 2.55, the last place
    // number 50 and the footer.
    for (const char* piece : {"1階 壁スリット計算書", "工事名：スリット工事", "ｽﾘｯﾄ種類", "建具の差引き", "縦t=150)",
                              "横t=150)", "3.50-0.70", "▲AW1(0.25", "5.60", "2.55", "50", "zize｢Frameqs｣"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(piece))) << piece;
    EXPECT_FALSE(t.contains(QStringLiteral("(1/"))) << "one page has no page numbers";
}

TEST_F(SlitPrintTest, FiftyRowsPrintTwoPagesWithTheTotalsOnTheLast)
{
    // Fifty rows fill the places 1 to 50 of the first page exactly, and a second page still
    // follows to carry the totals.
    writeSlits(2, 50);
    open(2);
    w->panels->SlitSheet_Select(1, 20000, 5000);
    dialogs().answer(vbui::vbOK);
    press(w->panel().ComSlitKsansyoInsatu);
    const QStringList pages = pdfTexts();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("2階 壁スリット計算書(1/2)")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("2階 壁スリット計算書(2/2)")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("100")));   // places 51 to 100, empty
    // 49 vertical slits of 1.00 and one horizontal 1.00 less 0.25: totals only on the last page
    EXPECT_FALSE(pages[0].contains(QStringLiteral("49.00")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("49.00")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("0.75")));
}

// Lengths that fill the ten places of their field on the sheet, and of eight digits on the tally:
// each stands whole inside its cell.
TEST_F(SlitPrintTest, EightDigitLengthsStandWholeInTheirCells)
{
    writeSlits(1, 3, "4000000.00");
    open();
    w->panels->SlitSheet_Select(1, 20000, 5000);
    vbui::RecordingSurface rec(QSize(7016, 4961), 600.0);
    // From here on prints are drawn into rec instead of PDF files, so the position of each figure
    // can be compared with its cell.
    vbui::setPrinter(&rec);
    // Both checks are needed: the first finds figures that reach out of their cells but would pass
    // if a figure were not drawn, the second requires the named figures to be there whole.
    auto expectWhole = [&](const char* what, const QStringList& figures) {
        const QStringList faults = testsupport::figuresOutsideTheirCells(rec, rec.primitives(), 0);
        EXPECT_TRUE(faults.isEmpty()) << what << ":\n" << faults.join("\n").toStdString();
        const QStringList missing = testsupport::figuresNotShownWhole(rec, figures);
        EXPECT_TRUE(missing.isEmpty()) << what << ": " << missing.join("\n").toStdString();
    };
    dialogs().answer(vbui::vbOK);
    press(w->panel().ComSlitKsansyoInsatu);
    // 4000000.00 is the formula of each row, 8000000.00 the sum of the two vertical ones.
    expectWhole("sheet", {"4000000.00", "8000000.00"});
    // 4000000.00 is expected on the tally too, so the sheet's drawing has to go first or it could
    // satisfy that check.
    rec.clear();
    // Kind totals without rows are enough for the tally. Floor 1 adds nothing, as writeSlits left
    // its totals empty, so the sum is 12345678 + 4000000 = 16345678, shown as 16345680.00.
    ASSERT_TRUE(qrt95::Slit_Write(2, {}, qrt95::MayRewrite::Yes, {{QStringLiteral("縦t=150)"), 12345678.f}}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::Slit_Write(3, {}, qrt95::MayRewrite::Yes, {{QStringLiteral("縦t=150)"), 4000000.f}}, qrt95::MayRewrite::Yes));
    dialogs().answer(vbui::vbOK);
    press(w->panel().ComSlitAllFlrInsatu);
    dialogs().answer(vbui::vbOK);
    // This button prints the tally that the click before it gathered, and each of the two clicks
    // asks with its own box.
    press(w->panel().ComSyukeiSlitInsatu);
    // a single holds seven significant digits
    expectWhole("tally", {"12345680.00", "4000000.00", "16345680.00"});
    vbui::setPrinter(nullptr);
}

TEST_F(SlitPrintTest, NothingIsPrintedOnCancelOrForAnEmptySheet)
{
    writeSlits(1, 2);
    open();
    w->panels->SlitSheet_Select(1, 20000, 5000);
    // The focus starts on the totals grid, so finding it on GridKsanSlit afterwards shows that the
    // cancelled print moved it.
    w->panel().GridKsanSlitKei->SetFocus();
    dialogs().answer(vbui::vbCancel);
    press(w->panel().ComSlitKsansyoInsatu);
    EXPECT_TRUE(testsupport::printedPdfs().isEmpty());
    EXPECT_EQ(focusName(w), QStringLiteral("GridKsanSlit"));

    // The rows are emptied in the window only; the floor's file still holds two.
    w->slits_.clear();
    // With OK queued, a missing print comes from the empty sheet and not from a cancel.
    dialogs().answer(vbui::vbOK);
    press(w->panel().ComSlitKsansyoInsatu);
    EXPECT_TRUE(testsupport::printedPdfs().isEmpty());
}

TEST_F(SlitPrintTest, BannerOffLeavesTheFooterOut)
{
    writeSlits(1, 1);
    qrt95::runState().PrtBannerOff = 1;
    open();
    w->panels->SlitSheet_Select(1, 20000, 5000);
    dialogs().answer(vbui::vbOK);
    press(w->panel().ComSlitKsansyoInsatu);
    const QStringList pages = pdfTexts();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_FALSE(pages[0].contains(QStringLiteral("zize")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("1階 壁スリット計算書")));
}

// Floor 1: 横t=150) 4.50; floor 2: none; floor 3: 縦t=180) 3.00 and 縦t=150) 2.00.
void threeFloors()
{
    ASSERT_TRUE(qrt95::Slit_Write(1, {}, qrt95::MayRewrite::Yes, {{QStringLiteral("横t=150)"), 4.5f}}, qrt95::MayRewrite::Yes));
    // 180 is written before 150 on purpose of order: the tally's columns must not simply follow
    // the file.
    ASSERT_TRUE(qrt95::Slit_Write(3, {}, qrt95::MayRewrite::Yes, {{QStringLiteral("縦t=180)"), 3.0f}, {QStringLiteral("縦t=150)"), 2.0f}}, qrt95::MayRewrite::Yes));
}

TEST_F(SlitPrintTest, TallyOfAllFloorsIsShownAndPrinted)
{
    threeFloors();
    open();
    w->panels->SlitSheet_Select(1, 20000, 5000);
    dialogs().answer(vbui::vbOK);
    press(w->panel().ComSlitAllFlrInsatu);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("スリット計算書集計"));
    // The box lists the floors that have slits, so floor 2 is left out here although the tally
    // gives it a row.
    EXPECT_EQ(dialogs().last().text, QStringLiteral("全階の壁スリット計算書を集計します。\r　\r01階-03階-の壁ｽﾘｯﾄ計算書が\r　\r"
                                                    "作成されています。"));
    vbui::FlexGrid& g = *w->panel().GridSyukeiSlit;
    vbui::FlexGrid& t = *w->panel().GridSyukeiSlitKei;
    ASSERT_TRUE(w->panel().SlitSyukeiPicture->Visible());
    // The heading row and one row for each of the floors 3, 2 and 1.
    EXPECT_EQ(g.Rows(), 4);
    // Kinds stand by thickness, vertical before horizontal at the same thickness, whatever floor
    // or file order they came in. The column after the last kind has an empty heading.
    const QStringList heads = {"階", "縦t=150)", "横t=150)", "縦t=180)", ""};
    for (int c = 0; c < heads.size(); ++c)
        EXPECT_EQ(g.TextMatrix(0, c), heads[c]) << c;
    const QStringList floor3 = {"3", "2.00", "", "3.00"}, floor2 = {"2", "", "", ""}, floor1 = {"1", "", "4.50", ""};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(g.TextMatrix(1, c), floor3[c]) << c;
        EXPECT_EQ(g.TextMatrix(2, c), floor2[c]) << c;
        EXPECT_EQ(g.TextMatrix(3, c), floor1[c]) << c;
    }
    EXPECT_EQ(t.TextMatrix(0, 0), QStringLiteral("計"));
    EXPECT_EQ(t.TextMatrix(0, 2), QStringLiteral("4.50"));
    // A column without a kind gets an empty total, not 0.00.
    EXPECT_EQ(t.TextMatrix(0, 4), QString());

    dialogs().answer(vbui::vbOK);
    press(w->panel().ComSyukeiSlitInsatu);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("スリット計算書印刷"));
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("全階の壁スリット計算書を印刷します。")));
    const QStringList pages = pdfTexts();
    ASSERT_EQ(pages.size(), 1);
    for (const char* piece : {"スリット集計表", "工事名：スリット工事", "縦t=150)", "横t=150)", "縦t=180)", "2.00", "3.00",
                              "4.50", "計"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(piece))) << piece;
    // floors from the top down
    EXPECT_LT(pages[0].indexOf(QStringLiteral("2.00")), pages[0].indexOf(QStringLiteral("4.50")));

    press(w->panel().ComSyukeiSlitClose);
    EXPECT_FALSE(w->panel().SlitSyukeiPicture->Visible());
    EXPECT_TRUE(w->panel().SlitKsanPicture->Visible());
}

// A floor's kind total its file cannot read counts as 0 in the tally, which names it once it is
// shown: by floor, file and kind.
TEST_F(SlitPrintTest, TallyNamesATotalItsFileCannotReadAndCountsItAsZero)
{
    threeFloors();
    // The file is written as raw text because Slit_Write takes the total as a number. 1E+39 is
    // beyond the largest single, about 3.4E+38.
    testsupport::writeCp932File(qrt95::JobFilePath(qrt95::SlitKakuKaiFileName(2)),
                                {QStringLiteral("1"), QStringLiteral("\"縦t=150)\",1E+39")});
    open();
    w->panels->SlitSheet_Select(1, 20000, 5000);
    // One answer is for the question before the tally, the other for the message that names the
    // value; no answer left pending shows that both boxes came.
    dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
    press(w->panel().ComSlitAllFlrInsatu);
    EXPECT_EQ(dialogs().pending(), 0);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("スリット計算書集計"));
    EXPECT_EQ(dialogs().last().text,
              QStringLiteral("入力できない値を 0 として計算しました。\r2階の耐震スリット(SlitKakuKai02.d8e)の種類<縦t=150)>の合計 1E+39"));
    vbui::FlexGrid& g = *w->panel().GridSyukeiSlit;
    ASSERT_EQ(g.Rows(), 4);
    ASSERT_EQ(g.TextMatrix(0, 1), QStringLiteral("縦t=150)"));
    EXPECT_EQ(g.TextMatrix(2, 1), QString()) << "floor 2 counted as 0";
    // Floor 3 alone makes up this total, as floor 2 counted as 0.
    EXPECT_EQ(w->panel().GridSyukeiSlitKei->TextMatrix(0, 1), QStringLiteral("2.00"));
}

TEST_F(SlitPrintTest, TallyCancelledLeavesThePanelAndItsTally)
{
    threeFloors();
    open();
    w->panels->SlitSheet_Select(1, 20000, 5000);
    dialogs().answer(vbui::vbOK);
    press(w->panel().ComSlitAllFlrInsatu);
    ASSERT_EQ(w->panel().tally().kindNames.size(), 3u);

    // floor 3 loses its slits; a cancelled second tally changes neither the panel nor its print
    ASSERT_TRUE(qrt95::Slit_Write(3, {}, qrt95::MayRewrite::Yes, {}, qrt95::MayRewrite::Yes));
    dialogs().answer(vbui::vbCancel);
    press(w->panel().ComSlitAllFlrInsatu);
    // The floor list in the question is read afresh, so floor 3 is already gone from it, while the
    // tally on the panel still shows the 2.00 gathered before.
    EXPECT_TRUE(dialogs().last().text.contains(QStringLiteral("01階-の壁")));
    EXPECT_EQ(w->panel().tally().kindNames.size(), 3u);
    EXPECT_EQ(w->panel().GridSyukeiSlit->TextMatrix(1, 1), QStringLiteral("2.00"));
    EXPECT_EQ(focusName(w), QStringLiteral("GridKsanSlit"));

    // a tally after the slits were deleted shows the floor empty
    dialogs().answer(vbui::vbOK);
    press(w->panel().ComSlitAllFlrInsatu);
    // The horizontal kind of floor 1 is the one kind left and moves up to the first kind column;
    // floor 3 keeps its row, now blank.
    EXPECT_EQ(w->panel().GridSyukeiSlit->TextMatrix(0, 1), QStringLiteral("横t=150)"));
    EXPECT_EQ(w->panel().GridSyukeiSlit->TextMatrix(1, 1), QString());
}

TEST_F(SlitPrintTest, TallyWithoutKindsStillPrintsItsFrame)
{
    open();
    w->panels->SlitSheet_Select(1, 20000, 5000);
    dialogs().answer(vbui::vbOK);
    press(w->panel().ComSlitAllFlrInsatu);
    // With no slits on any floor the list in the question is empty, and its closing words follow
    // the separator directly.
    EXPECT_TRUE(dialogs().last().text.contains(QStringLiteral("　\rの壁ｽﾘｯﾄ計算書が")));
    dialogs().answer(vbui::vbOK);
    press(w->panel().ComSyukeiSlitInsatu);
    const QStringList pages = pdfTexts();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("スリット集計表")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("計")));
}

} // namespace
} // namespace slittest
