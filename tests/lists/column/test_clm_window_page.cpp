// The column list window's index page: pages, card colours, the printed page and the sheet's
// close and previous-floor buttons.
#include "column/clm_window_fixture.h"

#include "lists/column/clm_list_file.h"
#include "platform/ui/printer.h"
#include "support/want_texts.h"

using namespace lists;
using namespace clmlisttest;

namespace {

// Each test puts the floors' marks, and any saved list, in place before open(), then reads results
// off the window's model, its controls or the pixels of the page.
class ClmPageWindowTest : public ClmWindowTest {
protected:
    // The colour on the index page at the middle of a mark's first card edge.
    int edgeColour(int mark) const
    {
        // The middle of an edge is sampled, well away from the corners where other lines meet it.
        // The point is in the page's own units, so the mark's card has to be on the page now
        // shown.
        const qrt95::LineArc& e = w->M.mark(mark).Card.at(0);
        return w->Picture1->Point((e.x1 + e.x2) / 2, (e.y1 + e.y2) / 2);
    }
    // Saves floor `floor` with C1 complete.
    void saveCompleteC1(int floor)
    {
        ClmListModel m;
        m.savedKept = qrt95::ListKept<qrt95::ClmListRec>::afresh();   // a file made afresh
        m.marks.marks.push_back(fullOrdinary("C1"));
        // A failed ASSERT here leaves only this helper. The calling test carries on and would then
        // fail on colours or values further down.
        ASSERT_TRUE(ClmList_Write(m, floor).ok());
    }
};

} // namespace

// Twelve cards fill a page, so 13 marks is the smallest count that needs a second one. Each page
// button shows only where there is a page to turn to.
TEST_F(ClmPageWindowTest, ThirteenMarksMakeTwoPages)
{
    ordinaryFloor(1, 13);
    open();
    EXPECT_EQ(w->M.st.PageSu, 2);
    EXPECT_TRUE(w->ComNextPage->isVisible());
    EXPECT_FALSE(w->ComMaePage->isVisible());
    EXPECT_TRUE(w->ComPrint->isVisible());
    testsupport::click(w->ComNextPage, QPoint(3, 3));
    EXPECT_EQ(w->M.st.CurPage, 2);
    EXPECT_FALSE(w->ComNextPage->isVisible());
    EXPECT_TRUE(w->ComMaePage->isVisible());
    EXPECT_EQ(prompt(), " リスト入力する柱の中央付近をクリックして下さい ");
    EXPECT_EQ(w->CMDIfmLabel->BackColor(), 0xC0C0C0);
    // mark 13 stands in the lower left slot of page 2
    EXPECT_FLOAT_EQ(w->M.mark(13).CardCx, w->M.st.CardW / 2);
    testsupport::click(w->ComMaePage, QPoint(3, 3));
    EXPECT_EQ(w->M.st.CurPage, 1);
}

TEST_F(ClmPageWindowTest, CompleteCardsOliveIncompleteDarkBlue)
{
    // The list must be on disk before open(). Only C1 is in it, so C2 stands for a mark without
    // saved values.
    saveCompleteC1(1);
    ordinaryFloor(1, 2);
    open();
    // The arguments are floor and mark: 2 is a complete mark, 0 one with nothing entered.
    EXPECT_EQ(w->M.comp.get(1, 1), 2);
    EXPECT_EQ(w->M.comp.get(1, 2), 0);
    EXPECT_EQ(edgeColour(1), kCardOlive);
    EXPECT_EQ(edgeColour(2), kCardDarkBlue);
}

TEST_F(ClmPageWindowTest, PrintedPageCarriesTitleJobAndHeadings)
{
    ordinaryFloor(1, 13);
    open();
    // The answer is set before the click because the question is asked and answered within it.
    // Cancel must leave no PDF behind.
    testsupport::dialogs().answer(vbui::vbCancel);
    testsupport::click(w->ComPrint, QPoint(3, 3));
    EXPECT_TRUE(testsupport::printedPdfs().isEmpty());

    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->ComPrint, QPoint(3, 3));
    EXPECT_EQ(testsupport::dialogs().last().title, "現画面を印刷");
    EXPECT_TRUE(w->ComPrint->isVisible());
    const QStringList pdfs = testsupport::printedPdfs();
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = testsupport::pdfText(pdfs[0]);
    for (const char* s : {"1階 柱リスト", "1/2", "工事名称", "柱リスト", "<1階>C1(1ｶ所)", "<1階>C12(1ｶ所)", "縮尺=1／55"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(s))) << s << "\n" << text.toStdString();
    // Only the page on screen is printed: C12 is the last card of page 1, and C13 stands on page
    // 2.
    EXPECT_FALSE(text.contains("C13"));
}

TEST_F(ClmPageWindowTest, PreviousFloorCopyThenCloseTurnsTheCardOlive)
{
    ordinaryFloor(1, 1);
    ordinaryFloor(2, 1);
    // Only floor 1 gets a saved list. C1 on floor 2 starts empty, so the values found there later
    // can only come from the copy.
    saveCompleteC1(1);
    open();
    ASSERT_EQ(w->M.st.CurKai, 1);
    w->ClmSheet_Open(1);
    EXPECT_FALSE(w->ComMaeListCopy->isVisible());   // nothing saved in this window yet
    testsupport::click(w->ComListClose, QPoint(3, 3));
    EXPECT_FALSE(w->mnuToKakai->Enabled());          // floor 1: until the next activation
    w->mnuToJyokai->click();
    ASSERT_EQ(w->M.st.CurKai, 2);
    // Completeness is kept per floor: C1 is complete on floor 1, yet its card here is still dark
    // blue.
    EXPECT_EQ(edgeColour(1), kCardDarkBlue);

    w->ClmSheet_Open(1);
    // While a sheet is open the way up is barred; closing the sheet below opens it again.
    EXPECT_FALSE(w->mnuToJyokai->Enabled());
    ASSERT_TRUE(w->ComMaeListCopy->isVisible());
    // the sheet's buttons stand inside the sheet as it is sized for the mark
    for (QWidget* b : std::initializer_list<QWidget*>{w->ComListClose, w->ComListCopy, w->ComMaeListCopy})
        EXPECT_TRUE(w->Picture2->rect().contains(b->geometry())) << b->geometry().x() << "," << b->geometry().y();
    testsupport::click(w->ComMaeListCopy, QPoint(3, 3));
    // The copy is offered once per opened sheet, and the button goes as soon as it is used.
    EXPECT_FALSE(w->ComMaeListCopy->isVisible());
    EXPECT_EQ(w->M.mark(1).SKhon, "12");
    EXPECT_EQ(w->M.mark(1).TopHPkan, "100普");
    EXPECT_EQ(w->M.mark(1).HPkei, "13");
    EXPECT_EQ(prompt(), want::kListIdleSheetPrompt);

    testsupport::click(w->ComListClose, QPoint(3, 3));
    EXPECT_FALSE(w->Picture2->isVisible());
    // Floor 2, mark 1: once the sheet is closed the copied values count as complete, and the card
    // is redrawn in olive without leaving the floor.
    EXPECT_EQ(w->M.comp.get(2, 1), 2);
    EXPECT_EQ(edgeColour(1), kCardOlive);
    EXPECT_TRUE(w->mnuToJyokai->Enabled());
    EXPECT_TRUE(w->mnuToKakai->Enabled());
    EXPECT_TRUE(w->ComPrint->isVisible());
    EXPECT_EQ(prompt(), " リスト入力する柱の中央付近をクリックして下さい ");
}
