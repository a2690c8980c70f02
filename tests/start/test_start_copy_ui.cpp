// Copying jobs in the job list of the start window, by the mouse as a user does.
#include "start_window_fixture.h"

#include "platform/ui/dialogs.h"

using namespace starttest;
using testsupport::dialogs;

namespace {

// Pixel of the job list's cell (row, col) in the window's coordinates.
QPoint cellPoint(QRT95StartFrm* f, int row, int col)
{
    vbui::FlexGrid* g = f->GridKojiList;
    // visualRect answers in the coordinates of the grid's viewport, so the point is mapped from
    // the viewport and not from the grid, whose frame would shift it.
    const QRect r = g->visualRect(g->model()->index(row, col));
    return g->viewport()->mapTo(f, r.center());
}

QPoint centreOf(QRT95StartFrm* f, QWidget* w) { return w->mapTo(f, w->rect().center()); }

// Picks job row `row` with the mouse and presses コピー.
void startCopy(QRT95StartFrm* f, int row)
{
    // The click on the name column makes the row current first, since the copy button works on the
    // rows selected at that moment.
    testsupport::clickThrough(f, cellPoint(f, row, 1));
    testsupport::clickThrough(f, centreOf(f, f->copyfilecom));
}

// Top pixel of the job list's row in the window's coordinates.
int rowTop(QRT95StartFrm* f, int row)
{
    vbui::FlexGrid* g = f->GridKojiList;
    return g->viewport()->mapTo(f, g->visualRect(g->model()->index(row, 1)).topLeft()).y();
}

TEST_F(StartWindowTest, CopyBoxCoversTheRowThatAClickCopiesTo)
{
    // Set after SetUp has chosen 1280 x 1024 and before show(), so that the window is built for
    // the small screen.
    vbui::Screen::setPixelSizeOverride(QSize(1366, 768));   // rows of a small screen
    makeJob(1, QStringLiteral("甲"));
    QRT95StartFrm* f = show();
    vbui::DoEvents();
    vbui::FlexGrid* g = f->GridKojiList;
    // the pointer anywhere on a row, in any column: the box covers that row and a click copies there
    const struct {
        int row, col;
        const char* where;
    } cases[] = {{5, 0, "top"}, {6, 1, "middle"}, {7, 2, "bottom"}, {8, 1, "bottom"}};
    // A click ends the copy, so every pass starts it again from row 1. The target rows rise from 5
    // to 8, which keeps the row below each target empty for the last check of the pass.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.where);
        startCopy(f, 1);
        ASSERT_TRUE(f->DragPicture->isVisibleTo(f->QRT95StartPic1));
        const QRect cell = g->visualRect(g->model()->index(c.row, c.col));
        // The first letter of the word picks the pixel: 't' the top edge, 'm' the middle, anything
        // else the bottom edge. The edges are where a box placed one row off would show.
        const int y = c.where[0] == 't' ? cell.top() : c.where[0] == 'm' ? cell.center().y() : cell.bottom();
        const QPoint at = g->viewport()->mapTo(f, QPoint(cell.center().x(), y));
        testsupport::moveThrough(f, at);
        EXPECT_EQ(f->DragPicture->mapTo(f, QPoint(0, 0)).y(), rowTop(f, c.row));
        // the pointer now rests on the box; a further move there keeps it on the row
        QWidget* under = testsupport::moveThrough(f, at);
        EXPECT_EQ(f->DragPicture->mapTo(f, QPoint(0, 0)).y(), rowTop(f, c.row));
        // The click goes to whatever lies under the pointer, which may be the box itself; the copy
        // must reach the row beneath it either way.
        testsupport::clickThrough(f, at);
        EXPECT_FALSE(f->DragPicture->isVisibleTo(f->QRT95StartPic1)) << (under == f->DragPicture);
        EXPECT_TRUE(vb::DirExists(kBase + QStringLiteral("\\d8e_00%1_甲").arg(c.row)));
        EXPECT_EQ(g->TextMatrix(c.row, 1), QStringLiteral("甲"));
        // One row was picked, so one row is filled and the next stays empty.
        EXPECT_TRUE(g->TextMatrix(c.row + 1, 1).isEmpty());
    }
    // as the copy box first shows: over the picked row
    startCopy(f, 1);
    EXPECT_EQ(f->DragPicture->mapTo(f, QPoint(0, 0)).y(), rowTop(f, 1));
}

TEST_F(StartWindowTest, CopyGoesToThePickedFreeRowsAndSkipsTakenOnes)
{
    const QString a = makeJob(1, QStringLiteral("甲"));
    // A data file beside the title lets the test compare the copied bytes later.
    writeRaw(a + QStringLiteral("\\PartCLUM01.d8e"), "1\r\n");
    makeJob(2, QStringLiteral("乙"));
    makeJob(3, QStringLiteral("丙"));
    QRT95StartFrm* f = show();
    f->GridKojiList->setRow(1);
    // Row and RowSel span the selection, here rows 1 to 2, and both jobs go into CopyList.
    f->GridKojiList->setRowSel(2);
    f->copyfilecom_Click();
    EXPECT_TRUE(f->DragPicture->isVisibleTo(f->QRT95StartPic1));
    EXPECT_EQ(f->KojiSelectIfmLabel->Caption(), QStringLiteral("コピー先を指示して下さい｡"));
    EXPECT_EQ(f->CopyList.size(), 2);

    // Pressed on row 3: 003 is taken, 004 (the first free number) gets job 2.
    dialogs().answer(vbui::vbOK);
    f->GridKojiList->setRow(3);
    f->GridKojiList_MouseDown(vbui::vbRightButton, 0, 0, 0);
    // One message for two jobs: job 1 is refused at the taken number 003, and job 2 still goes on
    // to 004.
    ASSERT_EQ(dialogs().records().size(), 1u);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("№003行には既にデータがあります。"));
    EXPECT_EQ(dialogs().last().title, QStringLiteral("コピー不可"));
    EXPECT_TRUE(vb::DirExists(kBase + QStringLiteral("\\d8e_004_乙")));
    EXPECT_EQ(f->GridKojiList->TextMatrix(4, 1), QStringLiteral("乙"));
    EXPECT_EQ(f->GridKojiList->Row(), 4);
    EXPECT_FALSE(f->DragPicture->isVisibleTo(f->QRT95StartPic1));

    // Rows 1..2 onto row 10: identical files under 010 and 011, row 11 current.
    f->GridKojiList->setRow(1);
    f->GridKojiList->setRowSel(2);
    f->copyfilecom_Click();
    f->GridKojiList->setRow(10);
    f->GridKojiList_MouseDown(vbui::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(readRaw(kBase + QStringLiteral("\\d8e_010_甲\\PartCLUM01.d8e")), QByteArray("1\r\n"));
    // The title file holds name, date, step and scale but no job number, so the copy under 010 is
    // identical to the source.
    EXPECT_EQ(readRaw(kBase + QStringLiteral("\\d8e_010_甲\\tytle.d8e")), readRaw(a + QStringLiteral("\\tytle.d8e")));
    EXPECT_TRUE(vb::DirExists(kBase + QStringLiteral("\\d8e_011_乙")));
    EXPECT_EQ(f->GridKojiList->Row(), 11);

    // A selection with an empty row prepares nothing.
    f->GridKojiList->setRow(11);
    f->GridKojiList->setRowSel(12);
    f->copyfilecom_Click();
    // Row 11 holds a job and row 12 does not; the empty row is enough to leave the whole list
    // empty, so job 11 is not copied either.
    EXPECT_TRUE(f->CopyList.isEmpty());
    EXPECT_FALSE(f->DragPicture->isVisibleTo(f->QRT95StartPic1));
}

TEST_F(StartWindowTest, CopyPastTheLastJobNumberIsRefused)
{
    makeJob(1, QStringLiteral("甲"));
    makeJob(2, QStringLiteral("乙"));
    QRT95StartFrm* f = show();
    f->GridKojiList->setRow(1);
    f->GridKojiList->setRowSel(2);
    f->copyfilecom_Click();
    dialogs().answer(vbui::vbOK);
    f->GridKojiList->setRow(512);
    // Two jobs onto row 512: the first fills the last number, the second would need 513 and is
    // refused with a message.
    f->GridKojiList_MouseDown(vbui::vbLeftButton, 0, 0, 0);
    EXPECT_TRUE(vb::DirExists(kBase + QStringLiteral("\\d8e_512_甲")));
    ASSERT_EQ(dialogs().records().size(), 1u);
    EXPECT_TRUE(dialogs().last().text.startsWith(QStringLiteral("№513")));
    // 001, 002 and the new 512; nothing was made for the refused job.
    EXPECT_EQ(folderNames(kBase).size(), 3);
}

TEST_F(StartWindowTest, CopyFailingPartWayIsReportedAndTheSourceStays)
{
    const QString a = makeJob(1, QStringLiteral("甲"));
    writeRaw(a + QStringLiteral("\\Beam01.d8e"), "b\r\n");
    QRT95StartFrm* f = show();
    f->GridKojiList->setRow(1);
    f->GridKojiList->setRowSel(1);
    f->copyfilecom_Click();
    dialogs().answer(vbui::vbOK);
    // Armed just before the paste, so that loading the window and preparing the copy do not use up
    // the count, and set back to -1 right after it because the hook is not part of the window.
    start::testhooks::failFileOpsAfter(2);
    f->GridKojiList->setRow(5);
    f->GridKojiList_MouseDown(vbui::vbLeftButton, 0, 0, 0);
    start::testhooks::failFileOpsAfter(-1);
    ASSERT_EQ(dialogs().records().size(), 1u);
    EXPECT_TRUE(dialogs().last().text.contains(QStringLiteral("失敗")));
    // The half-made target folder must be gone again and its row empty, otherwise the list would
    // offer an incomplete job.
    EXPECT_FALSE(vb::DirExists(kBase + QStringLiteral("\\d8e_005_甲")));
    EXPECT_TRUE(f->GridKojiList->TextMatrix(5, 1).isEmpty());
    EXPECT_EQ(readRaw(a + QStringLiteral("\\Beam01.d8e")), QByteArray("b\r\n"));
    EXPECT_EQ(f->GridKojiList->TextMatrix(1, 1), QStringLiteral("甲"));
}

TEST_F(StartWindowTest, PendingCopyKeepsItsPromptAndHistoryReturnsToTheRow)
{
    makeJob(1, QStringLiteral("一"));
    QRT95StartFrm* f = show();
    f->GridKojiList->setRow(1);
    f->copyfilecom_Click();
    // Listing the jobs again normally sets the prompt for choosing a job; while a copy waits for
    // its target the copy prompt has to survive that.
    f->Dsp_KojiDirList();
    EXPECT_EQ(f->KojiSelectIfmLabel->Caption(), QStringLiteral("コピー先を指示して下さい｡"));
    f->GridKojiList->setRow(5);
    f->GridKojiList_MouseDown(vbui::vbRightButton, 0, 0, 0);
    EXPECT_TRUE(vb::DirExists(kBase + QStringLiteral("\\d8e_005_一")));

    f->GridKojiList->setRow(3);
    f->ComKosinRireki_Click();
    // Opening the history stores the current row. Closing it goes back to the stored row 3,
    // although the grid was moved to 9 in between.
    EXPECT_EQ(qrt95::runState().KojiListRow, 3);
    f->GridKojiList->setRow(9);
    f->ComKosinRireki_Click();
    EXPECT_EQ(f->GridKojiList->Row(), 3);
    EXPECT_EQ(f->GridKojiList->ColSel(), 2);
    EXPECT_EQ(f->ComKosinRireki->BackColor(), 0xC0C0C0);
}

} // namespace
