// The start window driven through its controls and handlers as a user would.
#include "start_window_fixture.h"

#include "start/start_board.h"
#include "start/start_form.h"
#include "start/start_jobs.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/nav/step_dispatch.h"

#include "platform/core/cp932.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_surface.h"
#include "platform/ui/screen.h"
#include "platform/ui/system.h"
#include "shared/ui/forms/form_state.h"
#include "support/test_support.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QDir>
#include <QFile>

using namespace starttest;
using start::QRT95StartFrm;
using testsupport::dialogs;

namespace {

TEST_F(StartWindowTest, LoadsWithHistoryAndAnEmptyJobList)
{
    // Shown without show(), which would run the events at once: the checks before the first paint
    // need the window in its unpainted state.
    vbui::Forms::show(QRT95StartFrm::kName);
    auto* f = dynamic_cast<QRT95StartFrm*>(vbui::Forms::find(QRT95StartFrm::kName));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption(), QStringLiteral("zizeスタート"));
    // The program folder made on first start is the one the search finds.
    EXPECT_EQ(qrt95::runState().PrgDrive, QStringLiteral("C:"));
    // Once the window has shown itself it reads the data folder, then keeps the printer's
    // resolution and page sides.
    const qrt95::FormServicesState& fs = qrt95::formState();
    // Still 0 and no data folder yet: this work waits for the paint, so code that runs during
    // loading cannot count on the printer values or the folder.
    EXPECT_EQ(fs.PrtTwipsX, 0);
    EXPECT_FALSE(vb::DirExists(kBase));
    EXPECT_FALSE(f->GridKojiList->isVisibleTo(f));
    vbui::DoEvents();
    vbui::DoEvents();
    EXPECT_TRUE(vb::DirExists(kBase));
    EXPECT_TRUE(f->GridKojiList->isVisibleTo(f));
    // The expected value is narrowed to float first, because the stored one has been through a
    // float and a double would differ in the last digits.
    EXPECT_DOUBLE_EQ(fs.PrtTwipsX, float(vbui::Printer().TwipsPerPixelX()));
    EXPECT_GT(fs.PrtPageShort, 0);
    EXPECT_GE(fs.PrtPageLong, fs.PrtPageShort);
    // History: built-in entries from row 1, scrolled to entry 85.
    EXPECT_EQ(f->GridKosin->TextMatrix(1, 0), QStringLiteral("17/02/08"));
    EXPECT_EQ(f->GridKosin->TextMatrix(85, 0), QStringLiteral("22/08/25"));
    EXPECT_EQ(f->historyTopRow, 85);
    EXPECT_FALSE(f->GridKosin->isVisibleTo(f));
    f->ComKosinRireki->click();
    EXPECT_TRUE(f->GridKosin->isVisibleTo(f));
    EXPECT_EQ(f->ComKosinRireki->Caption(), QStringLiteral("更新履歴 閉じる"));
    // nothing of the version banner shows around the open history
    for (vbui::Label* v : {f->VerLabel1, f->VerLabel2}) {
        const QRect grid = f->GridKosin->geometry(), banner = v->geometry();
        // A banner may overlap the history only where the grid covers it completely; one sticking
        // out at an edge fails.
        EXPECT_FALSE(v->isVisibleTo(f) && banner.intersects(grid) && !grid.contains(banner));
    }
    f->ComKosinRireki->click();
    EXPECT_FALSE(f->GridKosin->isVisibleTo(f));
    EXPECT_TRUE(f->VerLabel2->isVisibleTo(f));
    // Job list: 513 rows, numbers only, prompt naming the data folder.
    EXPECT_EQ(f->GridKojiList->Rows(), 513);
    EXPECT_EQ(f->GridKojiList->TextMatrix(0, 0), QStringLiteral("工事№"));
    EXPECT_EQ(f->GridKojiList->TextMatrix(7, 0), QStringLiteral(" №007  "));
    EXPECT_TRUE(f->GridKojiList->TextMatrix(7, 1).isEmpty());
    EXPECT_EQ(f->KojiSelectIfmLabel->Caption(), QStringLiteral("工事ファイルを選んで下さい｡(現在C:\\VUZodeデータ)"));
    EXPECT_EQ(f->DataDrvCHNGcom->Caption(), QStringLiteral("ドライブ変更(現在C:\\VUZodeデータ)"));
    // Board labels touch each other, half a label free at each side of the frame.
    const double w = f->WorkLabel(1).Width();
    // From the left edge of label 1 to the right edge of label 27 there must be 27 label widths.
    // The tolerance of 27 allows one unit of rounding for each label.
    EXPECT_NEAR(f->WorkLabel(27).Left() + w - f->WorkLabel(1).Left(), 27 * w, 27.0);
    // No maximise button: the window keeps the size fitted to the screen.
    EXPECT_TRUE(f->windowFlags().testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(f->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(f->minimumSize(), f->maximumSize());
    // The title bar cannot close it.
    f->close();
    vbui::DoEvents();
    EXPECT_TRUE(loaded());
}

TEST_F(StartWindowTest, BoardCaptionsAndTheNameLineShowTheirTextsWhole)
{
    for (const QSize screen : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        // Has to come before show(), as the window takes its size from the screen when it is
        // built. The reset at the end of the pass removes the window so that the next size gets a
        // new one.
        vbui::Screen::setPixelSizeOverride(screen);
        QRT95StartFrm* f = show();
        ASSERT_NE(f, nullptr);
        // The board is laid out once the window has painted.
        vbui::DoEvents();
        vbui::DoEvents();
        for (int k = 1; k <= qrt95::kBoardSteps; ++k) {
            const vbui::Label& l = f->WorkLabel(k);
            // Fractional metrics, so that widths rounded down cannot hide a line that is slightly
            // too wide.
            const QFontMetricsF fm(l.font());
            const QStringList lines = l.Caption().split(QLatin1Char('\n'));
            double widest = 0;
            for (const QString& line : lines)
                widest = std::max(widest, fm.horizontalAdvance(line));
            // Inside the one-pixel border and a pixel clear of it on either side, so no line wraps:
            // "02" whole, not "0" with its "2" on a line below the label.
            EXPECT_LE(widest, l.width() - 4) << screen.width() << " label " << k;
            EXPECT_TRUE(l.CaptionFits(l.Caption())) << screen.width() << " label " << k << " "
                                                    << l.Caption().toStdString();
            EXPECT_LE(lines.size() * fm.lineSpacing(), l.height() - 2) << screen.width() << " label " << k;
            // as painted: the last line (the step number) ends above the bottom border
            const QImage im = const_cast<vbui::Label&>(l).grab().toImage();
            int touching = 0;
            // Scans the pixel row just above the bottom border, leaving out the first and last
            // column where the side borders run. A grey value below 60 counts as ink of the text.
            for (int x = 1; x < im.width() - 1; ++x)
                touching += qGray(im.pixel(x, im.height() - 2)) < 60 ? 1 : 0;
            EXPECT_EQ(touching, 0) << screen.width() << " label " << k;
        }
        // A full name and a stored date inside their boxes' frames.
        const struct {
            vbui::TextBox* box;
            QString text;
        } boxes[] = {{f->KojiMeiText, QString(20, QChar(0x56FD))}, {f->SekiDayText, QStringLiteral("2026_12_16")},
                     {f->SekiDayText, QStringLiteral("２０２５-０４-０９")}};
        for (const auto& b : boxes) {
            const QFontMetrics fm(b.box->font());
            // The size hint is taken as room for 17 letters x and one line of text; subtracting
            // both leaves what the frame and margins add, which the real text needs as well.
            const QSize pad = b.box->sizeHint() - QSize(17 * fm.horizontalAdvance(QLatin1Char('x')), fm.height());
            EXPECT_LE(fm.horizontalAdvance(b.text) + pad.width(), b.box->width()) << screen.width();
            EXPECT_LE(fm.height() + pad.height(), b.box->height()) << screen.width();
        }
        // From left to right the line reads name box, date label, date box; these two checks keep
        // neighbours from overlapping.
        EXPECT_LE(f->SekiDayLabel->Left() + f->SekiDayLabel->Width(), f->SekiDayText->Left()) << screen.width();
        EXPECT_LE(f->KojiMeiText->Left() + f->KojiMeiText->Width(), f->SekiDayLabel->Left()) << screen.width();
        // The board still fits the start picture.
        EXPECT_LE(f->WorkFrame->Left() + f->WorkFrame->Width(), f->QRT95StartPic1->Width()) << screen.width();
        EXPECT_LE(f->WorkFrame->Top() + f->WorkFrame->Height(), f->QRT95StartPic1->Height()) << screen.width();
        vbui::Forms::reset();
    }
}

TEST_F(StartWindowTest, BoardOpenedBeforeTheWindowPaintsIsPlacedAsAfterIt)
{
    // Places of the name line, the six buttons and the board once a new job opens.
    const auto boardPlaces = [this](bool paintFirst, int row) {
        QRT95StartFrm* f = show();
        // show() has already run the events twice. The early case opens the job right then, the
        // late case after two more rounds.
        if (paintFirst) {
            vbui::DoEvents();
            vbui::DoEvents();
        }
        openRow(f, row);
        EXPECT_TRUE(f->WorkFrame->isVisibleTo(f->QRT95StartPic1));
        // The order matters to the checks below: 0 is the name line, 3 the board, 4 the first
        // label, and the six buttons follow the labels, so last() is button 5.
        QList<QRect> places{f->KojiInpPic->geometry(), f->KojiMeiText->geometry(), f->SekiDayText->geometry(),
                            f->WorkFrame->geometry(), f->WorkLabel(1).geometry(), f->WorkLabel(27).geometry()};
        for (int i = 0; i <= 5; ++i)
            places << f->FuncCom(i).geometry();
        // and the same after the paint that follows
        vbui::DoEvents();
        vbui::DoEvents();
        EXPECT_EQ(f->WorkFrame->geometry(), places[3]);
        EXPECT_EQ(f->FuncCom(5).geometry(), places.last());
        vbui::Forms::reset();
        return places;
    };
    // Different rows, so the second run opens a new job whatever the first one left behind for row
    // 1.
    const QList<QRect> early = boardPlaces(false, 1);
    const QList<QRect> late = boardPlaces(true, 2);
    EXPECT_EQ(early, late);
    // Laid out, not left at a new widget's size.
    EXPECT_GT(early[3].width(), 10 * early[4].width());
    EXPECT_EQ(early[0].width(), early[3].width());
}

TEST_F(StartWindowTest, NewJobIsNamedDatedAndWrittenInCp932)
{
    int opened = 0;
    // The opener stands in for the window of step 1 and counts its calls.
    qrt95::registerStepWindow(1, [&] { ++opened; });
    QRT95StartFrm* f = show();
    openRow(f, 1);
    // A new job: empty boxes, progress 0, no earthwork.
    EXPECT_TRUE(f->WorkFrame->isVisibleTo(f->QRT95StartPic1));
    EXPECT_TRUE(f->KojiMeiText->Text().isEmpty());
    EXPECT_FALSE(f->FuncCom(4).isEnabled());
    // The job number is the row number filled up to three digits, as it appears in the folder
    // name.
    EXPECT_EQ(qrt95::jobContext().KojiNo, QStringLiteral("001"));

    f->KojiMeiText->setText(QStringLiteral("テスト 工事"));
    // Leaving the name box tidies the name: the blank becomes an underscore, and the same form is
    // used below for the folder and the title.
    f->KojiMeiText_LostFocus();
    EXPECT_EQ(f->KojiMeiText->Text(), QStringLiteral("テスト_工事"));
    f->SekiDayText->setText(QStringLiteral("2026-12-16"));
    pressEnter(f, &QRT95StartFrm::SekiDayText_KeyPress);
    // Enter in the date box moves on to the board and selects the next step, which is 1 at
    // progress 0.
    EXPECT_EQ(qrt95::runState().BoardWork, 1);
    EXPECT_EQ(f->FuncCom(1).Caption(), QStringLiteral("初期設定 実行"));
    // The colour is stored as blue, green, red from the high byte down, so 0xFFFF00 is blue plus
    // green.
    EXPECT_EQ(f->WorkLabel(1).BackColor(), 0xFFFF00);   // cyan
    // EntryWork names a step that is edited again. Step 1 has not been done yet, so it stays 0.
    EXPECT_EQ(qrt95::jobContext().EntryWork, 0);

    // Enter on the board writes the title, opens the selected step and unloads the start window.
    // The opener has run and the window is gone once the events are through, so f must not be used
    // after this.
    pressEnter(f, &QRT95StartFrm::QRT95StartPic1_KeyPress);
    vbui::DoEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(loaded());
    const QString folder = kBase + QStringLiteral("\\d8e_001_テスト_工事");
    ASSERT_TRUE(vb::DirExists(folder));
    // Compared as bytes: texts in quotes, numbers without, a CRLF at the end, Japanese text in
    // CP932. The date typed with hyphens is stored with underscores.
    EXPECT_EQ(readRaw(folder + QStringLiteral("\\tytle.d8e")),
              vb::toCp932(QStringLiteral("\"テスト_工事\",\"2026_12_16\",0,0\r\n")));
    // The stored folder has no drive letter and ends with a backslash, so a file name can be
    // appended directly.
    EXPECT_EQ(qrt95::jobContext().KojiFolder, QStringLiteral("\\VUZodeデータ\\d8e_001_テスト_工事\\"));

    // Back from the step: the board of the open job; ファイル操作 lists the job.
    f = show();
    EXPECT_TRUE(f->WorkFrame->isVisibleTo(f->QRT95StartPic1));
    EXPECT_FALSE(f->GridKojiList->isVisibleTo(f->QRT95StartPic1));
    f->FuncCom(0).click();
    EXPECT_TRUE(f->GridKojiList->isVisibleTo(f->QRT95StartPic1));
    EXPECT_EQ(f->GridKojiList->TextMatrix(1, 1), QStringLiteral("テスト_工事"));
    EXPECT_EQ(f->GridKojiList->TextMatrix(1, 2), QStringLiteral("2026_12_16"));
}

TEST_F(StartWindowTest, EmptyNameAndDateTakeTheClock)
{
    QRT95StartFrm* f = show();
    openRow(f, 3);
    f->KojiMeiText_LostFocus();
    // The fixture's clock stands at 2026-12-16 09:05:07. The default name is a fixed word, then
    // month_day_year and hour_minute_second with nothing between them: 12_16_2026 and 09_05_07 run
    // together.
    EXPECT_EQ(f->KojiMeiText->Text(), QStringLiteral("新規積算12_16_202609_05_07"));
    f->SekiDayText->setText(QString());
    pressEnter(f, &QRT95StartFrm::SekiDayText_KeyPress);
    // An empty date becomes month-day-year with hyphens, unlike a typed date, whose hyphens turn
    // into underscores.
    EXPECT_EQ(qrt95::jobContext().SekiDay, QStringLiteral("12-16-2026"));
}

TEST_F(StartWindowTest, NameThatWouldLeaveTheDataFolderIsCleaned)
{
    // Without an opener for step 1, Enter on the board would stop at a message instead of opening
    // a step.
    qrt95::registerStepWindow(1, [] {});
    QRT95StartFrm* f = show();
    openRow(f, 2);
    f->KojiMeiText->setText(QStringLiteral("..\\..\\..\\evil/x:y"));
    f->KojiMeiText_LostFocus();
    pressEnter(f, &QRT95StartFrm::SekiDayText_KeyPress);
    pressEnter(f, &QRT95StartFrm::QRT95StartPic1_KeyPress);
    // Backslash, slash and colon each become an underscore while the dots stay. With no separator
    // left, the name is a single folder name and cannot climb out of the data folder.
    EXPECT_EQ(folderNames(kBase), QStringList{QStringLiteral("d8e_002_.._.._.._evil_x_y")});
    // The drive itself still holds just the data folder and the program folder, so nothing was
    // created further up.
    EXPECT_EQ(QDir(root_->path() + QStringLiteral("/C")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("VUZodeデータ"), QStringLiteral("ZURodiDoderuz")}));
}

TEST_F(StartWindowTest, RenamingMovesTheJobFolder)
{
    const QString old = makeJob(2, QStringLiteral("旧名"), QStringLiteral("2025_01_01"), 3);
    // A file besides the title shows that the whole folder moves, not just its title.
    writeRaw(old + QStringLiteral("\\LINE.d8e"), "2,0,0,0,100,0,0\r\n");
    QRT95StartFrm* f = show();
    EXPECT_EQ(f->GridKojiList->TextMatrix(2, 1), QStringLiteral("旧名"));
    openRow(f, 2);
    EXPECT_EQ(f->KojiMeiText->Text(), QStringLiteral("旧名"));
    // Queued beforehand because the click on the name box brings up a message at once.
    dialogs().answer(vbui::vbOK);
    f->KojiMeiText_Click();
    EXPECT_EQ(dialogs().last().title, QStringLiteral("zize 予備ファイル作成"));
    f->KojiMeiText->setText(QStringLiteral("新名"));
    f->KojiMeiText_LostFocus();
    const QString moved = kBase + QStringLiteral("\\d8e_002_新名");
    // The folder is renamed as soon as the name box is left; the title inside it follows when the
    // board is closed below.
    EXPECT_FALSE(vb::DirExists(old));
    EXPECT_EQ(readRaw(moved + QStringLiteral("\\LINE.d8e")), QByteArray("2,0,0,0,100,0,0\r\n"));
    f->FuncCom(0).click();   // writes the title and lists the jobs again
    EXPECT_EQ(folderNames(kBase), QStringList{QStringLiteral("d8e_002_新名")});
    EXPECT_EQ(f->GridKojiList->TextMatrix(2, 1), QStringLiteral("新名"));
    // Date and progress come from the old title and survive the renaming; the name alone changes.
    EXPECT_EQ(readRaw(moved + QStringLiteral("\\tytle.d8e")),
              vb::toCp932(QStringLiteral("\"新名\",\"2025_01_01\",3,0\r\n")));
}

TEST_F(StartWindowTest, DeleteAsksTwiceAndRemovesOnlyOnTwoConfirmations)
{
    const QString job = makeJob(5, QStringLiteral("消す"));
    QRT95StartFrm* f = show();
    f->GridKojiList->setRow(5);

    // Cancel at the first question ends it; no second question follows, which the count of five
    // messages below confirms.
    dialogs().answer(vbui::vbCancel);
    f->DataDELCom_Click();
    EXPECT_TRUE(vb::DirExists(job));

    // Agreeing once is not enough: Cancel at the second question keeps the job too.
    dialogs().answer(vbui::vbOK).answer(vbui::vbCancel);
    f->DataDELCom_Click();
    EXPECT_TRUE(vb::DirExists(job));

    dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
    f->DataDELCom_Click();
    EXPECT_FALSE(vb::DirExists(job));
    EXPECT_TRUE(folderNames(kBase).isEmpty());
    EXPECT_TRUE(f->GridKojiList->TextMatrix(5, 1).isEmpty());
    // The row stays in the list with its number, since a row stands for a job number and not for a
    // folder.
    EXPECT_EQ(f->GridKojiList->TextMatrix(5, 0), QStringLiteral(" №005  "));
    EXPECT_EQ(f->GridKojiList->Row(), 5);

    const auto& r = dialogs().records();
    // One question in the first run and two in each of the others make five, so records 3 and 4
    // belong to the run that deleted the job.
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[3].title, QStringLiteral("zizeデータ削除"));
    EXPECT_EQ(r[3].text, QStringLiteral("№005[d8e_005_消す] のデータを削除します。"));
    EXPECT_EQ(r[3].style, vbui::vbOKCancel + vbui::vbExclamation);
    EXPECT_EQ(r[4].title, QStringLiteral("データ削除確認！！"));
    EXPECT_EQ(r[4].text, QStringLiteral("もう一度確認します。№005[d8e_005_消す] のデータを削除します。"));
    EXPECT_EQ(r[4].style, vbui::vbOKCancel + vbui::vbCritical);

    // An empty row: no question at all.
    f->GridKojiList->setRow(6);
    f->DataDELCom_Click();
    EXPECT_EQ(dialogs().records().size(), 5u);
}

TEST_F(StartWindowTest, DeleteOfARangeAndAFailedDeleteKeepsTheJob)
{
    makeJob(2, QStringLiteral("二"));
    const QString keep = makeJob(4, QStringLiteral("四"));
    QRT95StartFrm* f = show();
    f->GridKojiList->setRow(1);
    f->GridKojiList->setRowSel(2);
    dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
    f->DataDELCom_Click();
    // Row 1 is empty and may be part of the range: its folder name appears as empty brackets, and
    // the job in row 2 is deleted all the same.
    EXPECT_EQ(dialogs().records()[0].text,
              QStringLiteral("№001[]～№002[d8e_002_二]のデータを削除します。"));
    EXPECT_FALSE(vb::DirExists(kBase + QStringLiteral("\\d8e_002_二")));

    f->GridKojiList->setRow(4);
    // Three answers: two for the confirmations and one for the message that the deletion failed.
    dialogs().answer(vbui::vbOK).answer(vbui::vbOK).answer(vbui::vbOK);
    // With 0 the very first file operation fails. The hook is set back to -1 straight after the
    // click, so that later work with files runs normally again.
    start::testhooks::failFileOpsAfter(0);
    f->DataDELCom_Click();
    start::testhooks::failFileOpsAfter(-1);
    // After the failure the title file is still in place and the row still shows the name, so list
    // and disk agree.
    EXPECT_TRUE(vb::FileExists(keep + QStringLiteral("\\tytle.d8e")));
    EXPECT_EQ(f->GridKojiList->TextMatrix(4, 1), QStringLiteral("四"));
    EXPECT_TRUE(dialogs().last().text.contains(QStringLiteral("削除できませんでした")));
}

TEST_F(StartWindowTest, StrayFileInTheDataFolderEndsTheProgram)
{
    vb::MkDir(kBase);
    writeRaw(kBase + QStringLiteral("\\memo.txt"), "x");
    // The message appears while the window is loading, so its answer has to be queued before
    // show().
    dialogs().answer(vbui::vbOK);
    QRT95StartFrm* f = show();
    // The fixture replaces the end of the program with a counter. The window therefore still
    // exists, and the list can be checked to have stayed hidden.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(dialogs().last().text.contains(QStringLiteral("『 \\memo.txt 』")));
    EXPECT_EQ(dialogs().last().style, vbui::vbExclamation);
    EXPECT_FALSE(f->GridKojiList->isVisibleTo(f->QRT95StartPic1));
}

TEST_F(StartWindowTest, OldLayoutFoldersAreMovedAtStartUp)
{
    const QString fx = QStringLiteral(FRAMEQS_FIXTURES "/start/oldlayout");
    vb::MkDir(kBase);
    // The folders are copied into the temporary drive, because the start-up moves them and the
    // stored samples have to stay as they are.
    for (const QString& d : QDir(fx).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        vb::MkDir(kBase + QLatin1Char('\\') + d);
        for (const QString& file : QDir(fx + QLatin1Char('/') + d).entryList(QDir::Files))
            QFile::copy(fx + QLatin1Char('/') + d + QLatin1Char('/') + file,
                        vb::mapPath(kBase + QLatin1Char('\\') + d) + QLatin1Char('/') + file);
    }
    // The conversion runs during start-up, so the first list already shows the jobs under their
    // numbers and new names.
    QRT95StartFrm* f = show();
    EXPECT_EQ(f->GridKojiList->TextMatrix(1, 1), QStringLiteral("旧工事_一"));
    EXPECT_EQ(f->GridKojiList->TextMatrix(2, 1), QStringLiteral("旧工事二"));
    EXPECT_TRUE(vb::FileExists(kBase + QStringLiteral("\\d8e_001_旧工事_一\\LINE.d8e")));
}

TEST_F(StartWindowTest, BoardSelectionAndDispatch)
{
    makeJob(1, QStringLiteral("五"), QStringLiteral("2026_01_01"), 5);
    int walls = 0;
    // Step 3 has an opener and step 4 has none; the test needs both cases further down.
    qrt95::registerStepWindow(3, [&] { ++walls; });
    QRT95StartFrm* f = show();
    openRow(f, 1);
    // At progress 5, step 5 is done and white, and step 6 is grey although it is the next one.
    EXPECT_EQ(f->WorkLabel(5).BackColor(), 0xFFFFFF);
    EXPECT_EQ(f->WorkLabel(6).BackColor(), 0x808080);
    f->WorkLabel_Click(9);   // beyond the progress: the next step
    EXPECT_EQ(qrt95::runState().BoardWork, 6);
    // Step 6 is new work and not a re-edit, so EntryWork stays 0; the click on the finished step 3
    // below sets it to 3.
    EXPECT_EQ(qrt95::jobContext().EntryWork, 0);
    f->WorkLabel_Click(26);
    EXPECT_EQ(qrt95::runState().BoardWork, 26);
    int key = 37;
    f->QRT95StartPic1_KeyDown(key, 0);   // Left at 26 below progress 18: nothing
    EXPECT_EQ(qrt95::runState().BoardWork, 26);
    f->WorkLabel_Click(3);
    EXPECT_EQ(qrt95::jobContext().EntryWork, 3);
    EXPECT_EQ(f->FuncCom(1).Caption(), QStringLiteral("柱伏図 実行"));
    key = 39;
    f->QRT95StartPic1_KeyDown(key, 0);
    EXPECT_EQ(qrt95::runState().BoardWork, 4);

    // A step whose window is not there yet: a message, nothing else.
    dialogs().answer(vbui::vbOK);
    pressEnter(f, &QRT95StartFrm::QRT95StartPic1_KeyPress);
    EXPECT_EQ(dialogs().last().text, QStringLiteral("「壁伏図作成」はこの版ではまだ使えません。"));
    EXPECT_TRUE(loaded());
    // The missing window of step 4 must not lead to another step's opener being run, and the start
    // window stays.
    EXPECT_EQ(walls, 0);

    key = 37;
    f->QRT95StartPic1_KeyDown(key, 0);
    EXPECT_EQ(qrt95::runState().BoardWork, 3);
    // Button 1 runs the selected step just as Enter on the board does. Step 3 is below progress 5,
    // so EntryWork is 3 again.
    f->FuncCom(1).click();
    vbui::DoEvents();
    EXPECT_EQ(walls, 1);
    EXPECT_EQ(qrt95::jobContext().EntryWork, 3);
    EXPECT_FALSE(loaded());
}

TEST_F(StartWindowTest, ClicksAndArrowKeysOnStepsNotYetOpen)
{
    // Progress 7 (the beams done): steps 1 to 8 open, 24 (計算書編集) and 25 (集計表) at any
    // progress; the steps after 8 are not open yet.
    makeJob(1, QStringLiteral("七"), QStringLiteral("2026_01_01"), 7);
    QRT95StartFrm* f = show();
    openRow(f, 1);
    // Reads the selection from the shared state on every call, so it follows each click and key
    // below.
    const auto selected = [] { return int(qrt95::runState().BoardWork); };
    testsupport::click(&f->WorkLabel(12), QPoint(3, 3));   // 柱リスト入力: the next step instead
    EXPECT_EQ(selected(), 8);
    EXPECT_EQ(f->FuncCom(1).Caption(), QStringLiteral("基礎伏図 実行"));
    EXPECT_EQ(f->WorkLabel(8).BackColor(), 0xFFFF00);
    EXPECT_EQ(f->WorkLabel(12).BackColor(), 0x808080);
    // Starting at 8, Right jumps over the closed steps to 25 and stops there. Left returns to 8
    // and then 7, Right goes to 8 again, and Down changes nothing.
    struct Step {
        int key;
        int want;
    } walk[] = {
        {vbui::vbKeyRight, 25}, {vbui::vbKeyRight, 25}, {vbui::vbKeyLeft, 8},
        {vbui::vbKeyLeft, 7},   {vbui::vbKeyRight, 8},  {vbui::vbKeyDown, 8},
    };
    for (const Step& s : walk) {
        testsupport::pressKey(f->QRT95StartPic1, s.key);
        EXPECT_EQ(selected(), s.want) << s.key;
        // No closed step may take the selection colour on the way, even if the selected number
        // itself is right.
        for (int k = 9; k <= 24; ++k)
            EXPECT_NE(f->WorkLabel(k).BackColor(), 0xFFFF00) << "step " << k << " is not open";
    }
    // 27 is out of reach at progress 7 and falls back to 7 + 1 = 8, while 26 is accepted at this
    // progress.
    testsupport::click(&f->WorkLabel(27), QPoint(3, 3));   // 図面出力 below progress 23
    EXPECT_EQ(selected(), 8);
    testsupport::click(&f->WorkLabel(26), QPoint(3, 3));
    EXPECT_EQ(selected(), 26);
}

TEST_F(StartWindowTest, SuspendedJobResumesItsStep)
{
    const QString job = makeJob(7, QStringLiteral("中断"), QStringLiteral("2026_01_01"), 2);
    {
        // The marker file of a suspended job: the resume code, then the two numbers that turn up
        // below as SinkouStep 4 and EntryWork 3.
        vb::OutputFile m(job + QStringLiteral("\\StrStop.d8e"));
        m.write({vb::Field(QStringLiteral("03*02+000")), vb::Field(int16_t(4)), vb::Field(int16_t(3))});
        m.close();
    }
    int columns = 0;
    qrt95::registerStepWindow(3, [&] { ++columns; });
    QRT95StartFrm* f = show();
    // Opening the row is enough: with the marker in the folder the step starts by itself, without
    // a key on the board.
    openRow(f, 7);
    vbui::DoEvents();
    EXPECT_EQ(columns, 1);
    EXPECT_FALSE(loaded());
    const auto& c = qrt95::jobContext();
    EXPECT_EQ(c.ResumeCode, QStringLiteral("03*02+000"));
    EXPECT_EQ(c.SinkouStep, 4);
    EXPECT_EQ(c.EntryWork, 3);
    // Resuming reads the marker but leaves it in the folder.
    EXPECT_TRUE(vb::FileExists(job + QStringLiteral("\\StrStop.d8e")));
}

TEST_F(StartWindowTest, EarthworkFollowsTheProgressAndEndAsks)
{
    // 23 and 22 lie on either side of the limit from which the earthwork button is enabled.
    makeJob(1, QStringLiteral("完"), QStringLiteral("2026_01_01"), 23);
    makeJob(2, QStringLiteral("途中"), QStringLiteral("2026_01_01"), 22);
    QRT95StartFrm* f = show();
    openRow(f, 1);
    EXPECT_TRUE(f->FuncCom(4).isEnabled());
    EXPECT_EQ(f->FuncCom(1).Caption(), QStringLiteral("準躯体壁伏図"));
    f->FuncCom(0).click();
    // The button was enabled for job 1 and has to be switched off again when job 2 is opened in
    // the same window.
    openRow(f, 2);
    EXPECT_FALSE(f->FuncCom(4).isEnabled());

    // The first click is answered with No and must not reach the program end; the second, with
    // Yes, reaches it once.
    dialogs().answer(vbui::vbNo);
    f->FuncCom(5).click();
    EXPECT_EQ(ended, 0);
    dialogs().answer(vbui::vbYes);
    f->FuncCom(5).click();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("zize処理終了"));
}

TEST_F(StartWindowTest, CalcErrorPanelBlocksTheButtonsUntilClosed)
{
    qrt95::registerStepWindow(1, [] {});
    QRT95StartFrm* f = show();
    // A job is opened and a step started first, so that the window comes back with the board,
    // whose buttons the error panel then blocks.
    openRow(f, 1);
    f->KojiMeiText->setText(QStringLiteral("計算"));
    f->KojiMeiText_LostFocus();
    pressEnter(f, &QRT95StartFrm::SekiDayText_KeyPress);
    pressEnter(f, &QRT95StartFrm::QRT95StartPic1_KeyPress);
    // Added while the start window is unloaded; the panel appears when the next window finds the
    // error in the shared list.
    qrt95::calcErrors().add(QStringLiteral("1階･C1･ｺﾝｸﾘｰﾄ"), 7);
    f = show();
    ASSERT_TRUE(f->CalcErrorPicture->isVisibleTo(f));
    // The 12 characters of the text and 18 dashes make 30, and the row number follows with three
    // digits.
    EXPECT_EQ(f->CalcErrorList->List(0),
              QStringLiteral("1階･C1･ｺﾝｸﾘｰﾄ") + QString(18, QLatin1Char('-')) + QStringLiteral("(行№007)"));
    f->FuncCom(0).click();   // ignored while the panel is shown
    EXPECT_TRUE(f->WorkFrame->isVisibleTo(f->QRT95StartPic1));
    // Cancel keeps the error in the list. OK empties the list and hides the panel.
    dialogs().answer(vbui::vbCancel);
    f->ComCalcErrorClose->click();
    EXPECT_EQ(qrt95::calcErrors().SikiErrCount, 1);
    dialogs().answer(vbui::vbOK);
    f->ComCalcErrorClose->click();
    EXPECT_EQ(qrt95::calcErrors().SikiErrCount, 0);
    EXPECT_FALSE(f->CalcErrorPicture->isVisibleTo(f));
}

TEST_F(StartWindowTest, WheelMovesTheListRowAndTheTitleShadowTogglesTheBanner)
{
    QRT95StartFrm* f = show();
    f->activateWindow();
    f->GridKojiList->setFocus();
    vbui::DoEvents();
    // An assertion and not an expectation: the wheel checks below are meant for a list that has
    // the focus, so there is no point in going on without it.
    ASSERT_EQ(QApplication::focusWidget(), f->GridKojiList);
    f->GridKojiList->setRow(4);
    // 120 is one notch of the wheel. A negative value turns towards the user and moves one row
    // down, a positive one moves back up.
    f->WheelCon_Wheel(-120, 0, 0);
    EXPECT_EQ(f->GridKojiList->Row(), 5);
    f->WheelCon_Wheel(120, 0, 0);
    EXPECT_EQ(f->GridKojiList->Row(), 4);

    f->LabelTytle2_Click();
    EXPECT_EQ(qrt95::runState().PrtBannerOff, 1);
    // The tip names what the next click will do: with the banner switched off it offers to show it
    // again.
    EXPECT_EQ(f->LabelTytle2->ToolTipText(), QStringLiteral("ｸﾘｯｸすると、印刷時に「zizeFrameqs」を表示します。"));
    f->LabelTytle2_Click();
    EXPECT_EQ(qrt95::runState().PrtBannerOff, 0);
}

TEST_F(StartWindowTest, VideoLinkOpensOnlyAWebAddressFromTheSetting)
{
    QUrl openedUrl;
    // Takes the place of the desktop's opener, so no browser starts and the address can be looked
    // at.
    vbui::setUrlOpener([&](const QUrl& u) {
        openedUrl = u;
        return true;
    });
    QRT95StartFrm* f = show();
    // The setting is read at the click and not when the window loads, as the same window sees both
    // values. A file address gives a message and opens nothing.
    qputenv("FRAMEQS_VIDEO_URL", "file:///etc/passwd");
    dialogs().answer(vbui::vbOK);
    f->MarloImage_Click();
    EXPECT_TRUE(openedUrl.isEmpty());
    qputenv("FRAMEQS_VIDEO_URL", "https://example.com/douga");
    f->MarloImage_Click();
    EXPECT_EQ(openedUrl, QUrl(QStringLiteral("https://example.com/douga")));
    qunsetenv("FRAMEQS_VIDEO_URL");
}

} // namespace

namespace {

TEST_F(StartWindowTest, DataFolderChangeStoresTheNewRootAndRefusesADriveRoot)
{
    makeJob(1, QStringLiteral("甲"));
    vb::CreateDrive(QLatin1Char('D'));
    QRT95StartFrm* f = show();

    // The folder dialog answers with native paths, so the Windows path is mapped to the temporary
    // drive first.
    dialogs().answerFolder(vb::mapPath(QStringLiteral("D:\\")));
    dialogs().answer(vbui::vbOK);
    f->DataDrvCHNGcom_Click();
    EXPECT_EQ(dialogs().last().title, QStringLiteral("zize フォルダ指定不適"));
    // After the refusal the old drive and the list stay as they were.
    EXPECT_EQ(qrt95::runState().DataDrive, QStringLiteral("C:"));
    EXPECT_TRUE(f->GridKojiList->isVisibleTo(f->QRT95StartPic1));

    vb::MkDir(QStringLiteral("D:\\Data"));
    dialogs().answerFolder(vb::mapPath(QStringLiteral("D:\\Data")));
    f->DataDrvCHNGcom_Click();
    EXPECT_EQ(qrt95::runState().DataDrive, QStringLiteral("D:"));
    EXPECT_EQ(qrt95::jobContext().DataFolder, QStringLiteral("\\Data"));
    // Drive and folder are kept in two files in the program folder, one quoted line each, so the
    // choice is there for the next start.
    EXPECT_EQ(readRaw(QStringLiteral("C:\\ZURodiDoderuz\\VuvFrd.dat")), QByteArray("\"\\Data\"\r\n"));
    EXPECT_EQ(readRaw(QStringLiteral("C:\\ZURodiDoderuz\\VuvDrv.dat")), QByteArray("\"D:\"\r\n"));
    // Row 1 showed the job of the old folder; the new folder is empty, so the list must have been
    // read again.
    EXPECT_TRUE(f->GridKojiList->TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(f->KojiSelectIfmLabel->Caption(), QStringLiteral("工事ファイルを選んで下さい｡(現在D:\\Data)"));
    // The job of the old folder is untouched.
    EXPECT_TRUE(vb::DirExists(kBase + QStringLiteral("\\d8e_001_甲")));
}

} // namespace

namespace {

TEST_F(StartWindowTest, HistoryOpenedBeforeTheWindowPaintsIsFilledAndPlaced)
{
    QRT95StartFrm* f = show();
    // Clicked right after show(), without the further rounds of events in which the history is
    // otherwise filled, so the click itself has to fill and place the grid.
    f->ComKosinRireki->click();
    ASSERT_TRUE(f->GridKosin->isVisibleTo(f));
    EXPECT_EQ(f->GridKosin->TextMatrix(85, 0), QStringLiteral("22/08/25"));
    EXPECT_EQ(f->historyTopRow, 85);
    // Under the button, nearly the window's width.
    const QRect button = f->ComKosinRireki->geometry(), grid = f->GridKosin->geometry();
    // QRect's bottom() is the last pixel inside the button, so the grid belongs one pixel below
    // it.
    EXPECT_NEAR(grid.top(), button.bottom() + 1, 1);
    EXPECT_GT(grid.width(), f->width() * 9 / 10);
    // The paint that follows leaves the open grid as it is.
    vbui::DoEvents();
    vbui::DoEvents();
    // The work after the paint would place the grid too; it must not move or empty one that is
    // already open.
    EXPECT_EQ(f->GridKosin->geometry(), grid);
    EXPECT_EQ(f->GridKosin->TextMatrix(85, 0), QStringLiteral("22/08/25"));
}

TEST_F(StartWindowTest, HistoryFileRecordsComeFirstAndTheErrorListPrints)
{
    // Three records, the middle one without text. That one is dropped, so the file fills rows 1
    // and 2 and the built-in entries start at row 3.
    testsupport::writeCp932File(QStringLiteral("C:\\ZURodiDoderuz\\kousinrireki.d8e"),
                                QStringList{QStringLiteral("\"26/01/01\",\"一\""), QStringLiteral("\"26/01/02\",\"\""),
                                            QStringLiteral("\"26/01/03\",\"三\"")});
    qrt95::calcErrors().add(QStringLiteral("1階･C1･ｺﾝｸﾘｰﾄ"), 7);
    QRT95StartFrm* f = show();
    // The history is filled once the window has painted.
    vbui::DoEvents();
    vbui::DoEvents();
    EXPECT_EQ(f->GridKosin->TextMatrix(1, 1), QStringLiteral("一"));
    EXPECT_EQ(f->GridKosin->TextMatrix(2, 1), QStringLiteral("三"));
    EXPECT_EQ(f->GridKosin->TextMatrix(3, 0), QStringLiteral("17/02/08"));
    // Two records in front move the usual top row from 85 to 87, so the same built-in entry is at
    // the top.
    EXPECT_EQ(f->historyTopRow, 87);

    vbui::RecordingSurface paper;
    // The recording surface keeps the printed texts instead of putting them on paper. The printer
    // is reset before the checks because the surface lives only as long as this test.
    vbui::setPrinter(&paper);
    dialogs().answer(vbui::vbOK);
    f->ComCalcErrorPrint_Click();
    vbui::setPrinter(nullptr);
    EXPECT_EQ(dialogs().last().title, QStringLiteral("エラー情報印刷"));
    const QStringList printed = paper.texts();
    ASSERT_EQ(printed.size(), 7);
    EXPECT_EQ(printed[1], QStringLiteral("開発者のプログラムミスにより以下の無効な計算式が発生しました。"));
    // The same text as in the error panel, indented by 23 blanks.
    EXPECT_EQ(printed[6], QString(23, QLatin1Char(' ')) + QStringLiteral("1階･C1･ｺﾝｸﾘｰﾄ") + QString(18, QLatin1Char('-'))
                              + QStringLiteral("(行№007)"));
    EXPECT_EQ(paper.Orientation(), vbui::vbPRORPortrait);
    // Printing leaves the errors in the list; they go when the panel is closed with OK.
    EXPECT_EQ(qrt95::calcErrors().SikiErrCount, 1);
}

TEST_F(StartWindowTest, NewJobLeftUnnamedIsWrittenUnderTheDefaultName)
{
    QRT95StartFrm* f = show();
    openRow(f, 4);
    // The name box never loses the focus through its handler here, so going back to the list has
    // to supply the default name itself before it writes the title.
    f->FuncCom(0).click();   // back to the list without touching the name box
    EXPECT_EQ(folderNames(kBase), QStringList{QStringLiteral("d8e_004_新規積算12_16_202609_05_07")});
    EXPECT_EQ(f->GridKojiList->TextMatrix(4, 1), QStringLiteral("新規積算12_16_202609_05_07"));
}

} // namespace

namespace {

TEST_F(StartWindowTest, SemiFrameButtonOpensItsWindowWithoutWritingTheTitle)
{
    int semi = 0;
    qrt95::registerStepWindow(qrt95::kStepSemiFrame, [&] { ++semi; });
    QRT95StartFrm* f = show();
    openRow(f, 4);   // a new job at progress 0
    // Button 2 just selects the semi-frame work and changes the caption of button 1; it takes
    // button 1 to open the window. Both work at progress 0.
    f->FuncCom(2).click();
    EXPECT_EQ(f->FuncCom(1).Caption(), QStringLiteral("準躯体壁伏図"));
    f->FuncCom(1).click();
    vbui::DoEvents();
    EXPECT_EQ(semi, 1);
    EXPECT_FALSE(loaded());
    EXPECT_TRUE(folderNames(kBase).isEmpty());   // no title written, no job folder made
}

TEST_F(StartWindowTest, ReturnFromAStepShowsTheBoardAndTheListComesBackAtTheJob)
{
    makeJob(1, QStringLiteral("一"));
    makeJob(40, QStringLiteral("四十"), QStringLiteral("2026_01_01"), 1);
    // The opener brings the start window straight back, as if the user had finished the step at
    // once.
    qrt95::registerStepWindow(2, [] { vbui::Forms::show(QRT95StartFrm::kName); });
    QRT95StartFrm* f = show();
    openRow(f, 40);
    pressEnter(f, &QRT95StartFrm::SekiDayText_KeyPress);
    EXPECT_EQ(qrt95::runState().BoardWork, 2);
    pressEnter(f, &QRT95StartFrm::QRT95StartPic1_KeyPress);
    vbui::DoEvents();
    // The first window was unloaded when the step opened, so the new one is looked up and f is not
    // used again.
    QRT95StartFrm* g = dynamic_cast<QRT95StartFrm*>(vbui::Forms::find(QRT95StartFrm::kName));
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->WorkFrame->isVisibleTo(g->QRT95StartPic1));
    EXPECT_FALSE(g->GridKojiList->isVisibleTo(g->QRT95StartPic1));
    EXPECT_EQ(g->KojiMeiText->Text(), QStringLiteral("四十"));
    // Step 2 is the next step of a job at progress 1, not a re-edit, so nothing is left in
    // EntryWork on the return.
    EXPECT_EQ(qrt95::jobContext().EntryWork, 0);
    // The board asks for the next step; the name box is not asked for.
    EXPECT_EQ(g->KojiSelectIfmLabel->Caption(), QStringLiteral("← →キー＋[Ret]で処理を選んで下さい"));
    EXPECT_TRUE(g->KojiSelectIfmLabel->isVisibleTo(g->QRT95StartPic1));
    EXPECT_NE(g->KojiMeiText->BackColor(), 0xFFFF00) << "the name box is not highlighted";
    // The focus belongs on the picture that takes the board's keys, otherwise the arrow keys and
    // Enter would go to the name box.
    EXPECT_EQ(QApplication::focusWidget(), g->QRT95StartPic1);
    EXPECT_EQ(qrt95::runState().BoardWork, 2);
    g->FuncCom(0).click();
    EXPECT_TRUE(g->GridKojiList->isVisibleTo(g->QRT95StartPic1));
    // The list comes back at the job that was open, not at row 1.
    EXPECT_EQ(g->GridKojiList->Row(), 40);
    EXPECT_EQ(g->GridKojiList->TextMatrix(1, 1), QStringLiteral("一"));
}

TEST_F(StartWindowTest, EarthworkButtonFollowsTheProgressOnOpeningAndOnReturn)
{
    // The button is enabled from 23 on; 22 and 23 test the limit, and 25 that it stays enabled
    // above it.
    const struct {
        int progress;
        bool enabled;
    } cases[] = {{1, false}, {2, false}, {22, false}, {23, true}, {25, true}};
    int row = 0;
    for (const auto& c : cases)
        makeJob(++row, QStringLiteral("工事%1").arg(c.progress), QStringLiteral("2026_01_01"), c.progress);
    // the step opened from the board returns at once
    qrt95::registerStepWindow(2, [] { vbui::Forms::show(QRT95StartFrm::kName); });
    row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.progress);
        QRT95StartFrm* f = show();
        // From the second pass on the job of the pass before is still open and its board is shown,
        // so the list has to be brought back first.
        if (f->WorkFrame->isVisibleTo(f->QRT95StartPic1))
            f->FuncCom(0).click();
        f->GridKojiList->setRow(++row);
        f->GridKojiList_Click();
        testsupport::click(f->KojiOkCom, QPoint(5, 5));
        EXPECT_EQ(f->FuncCom(4).isEnabled(), c.enabled) << "opened";
        // back from a work step: the window is loaded afresh and shows the board
        f->WorkLabel_Click(2);
        testsupport::pressKey(f->QRT95StartPic1, vbui::vbKeyReturn);
        vbui::DoEvents();
        QRT95StartFrm* g = dynamic_cast<QRT95StartFrm*>(vbui::Forms::find(QRT95StartFrm::kName));
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(g->WorkFrame->isVisibleTo(g->QRT95StartPic1));
        // The new window must work out the button's state from the open job, as nothing carries
        // over from the old window's controls.
        EXPECT_EQ(g->FuncCom(4).isEnabled(), c.enabled) << "returned";
    }
}

TEST_F(StartWindowTest, CdRomDataFolderLeavesOnlyCopyEnabled)
{
    vb::CreateDrive(QLatin1Char('D'));
    vb::MkDir(QStringLiteral("D:\\Data"));
    QRT95StartFrm* f = show();
    // Index 3 stands for drive D, counting from A as 0. It is set after the window has loaded and
    // before the folder is chosen, so the change of folder sees a CD-ROM drive.
    f->DriveLetterType[3] = QStringLiteral("CDROM");
    dialogs().answerFolder(vb::mapPath(QStringLiteral("D:\\Data")));
    f->DataDrvCHNGcom_Click();
    EXPECT_EQ(f->ChngDrvKind, QStringLiteral("CDROM"));
    f->GridKojiList->setRow(2);
    f->GridKojiList_Click();
    // Opening and deleting would write to the data folder, which a CD-ROM does not allow; copying
    // stays enabled.
    EXPECT_FALSE(f->KojiOkCom->isEnabled());
    EXPECT_FALSE(f->DataDELCom->isEnabled());
    EXPECT_TRUE(f->copyfilecom->isEnabled());
    // Getting the focus sets the buttons as well and must not enable opening again.
    f->GridKojiList_GotFocus();
    EXPECT_FALSE(f->KojiOkCom->isEnabled());
    EXPECT_TRUE(f->copyfilecom->isEnabled());
}

} // namespace

// The list shows its rows in view at once, also around a row kept from before, and all of
// them once the window has painted itself.
TEST_F(StartWindowTest, JobListRowsInViewFirstAndAllOnceShown)
{
    makeJob(1, QStringLiteral("一"));
    makeJob(30, QStringLiteral("三十"));
    makeJob(300, QStringLiteral("三百"));
    // Set before the window exists, as if left by an earlier one: row 300 is current and the view
    // starts at 295, so 300 is among the rows filled first.
    qrt95::runState().KojiListRow = 300;
    qrt95::runState().KojiListTopRow = 295;
    QRT95StartFrm* f = show();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->GridKojiList->TextMatrix(1, 1), QStringLiteral("一"));
    EXPECT_EQ(f->GridKojiList->TextMatrix(300, 0), QStringLiteral(" №300  "));
    EXPECT_EQ(f->GridKojiList->TextMatrix(300, 1), QStringLiteral("三百"));
    EXPECT_EQ(f->GridKojiList->Row(), 300);
    vbui::DoEvents();
    vbui::DoEvents();
    // Rows away from the kept position have their numbers after the further events: one near the
    // start, one in the middle and the last.
    for (int row : {30, 100, 512})
        EXPECT_EQ(f->GridKojiList->TextMatrix(row, 0), QStringLiteral(" №%1  ").arg(row, 3, 10, QLatin1Char('0')));
    EXPECT_EQ(f->GridKojiList->TextMatrix(30, 1), QStringLiteral("三十"));
}
