// The wall list window driven as a user would: walls on two floors, the layout chosen, a sheet
// filled by the calculator and the keyboard, a data copy, a page printed, suspend and resume,
// the end of the list complete and incomplete.
#include "lists/wall/frm_wall_list.h"

#include "platform/ui/color.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/jobfiles/wall_list_file.h"
#include "shared/model/state/job_context.h"
#include "support/screen_sizes.h"
#include "support/entry_keys_walk.h"
#include "support/list_page_shots.h"
#include "support/list_window_keys.h"
#include "support/window_job_fixture.h"
#include "../list_unsavable_case.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>

namespace {

const QString kJob = QStringLiteral("\\data\\d8e_001_壁\\");

// A wall along y = 1000 + y from x 1000 to 7000 (side lines off the axes, as the wall file takes them).
qrt95::WallRec wall(const QString& name, float y)
{
    return winfix::straightWall(name, 1000, 1000 + y, 7000, 1000 + y);
}

class WallListWindowTest : public testsupport::UiTest {
protected:
    lists::FrmWAllList* w = nullptr;
    int stairListShown = 0, openingListShown = 0, programEnds = 0;

    void SetUp() override
    {
        winfix::setUpPlanJob(kJob, QStringLiteral("壁"), 14);   // floors 1, 2, 3 and R
        qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
        qrt95::jobContext().EntryWork = 0;
        qrt95::jobContext().SinkouStep = 14;
        qrt95::registerStepWindow(qrt95::stepCode(qrt95::WorkStep::StairList), [this] { ++stairListShown; });
        qrt95::registerStepWindow(qrt95::stepCode(qrt95::WorkStep::OpeningList), [this] { ++openingListShown; });
        qrt95::setProgramEnd([this] { ++programEnds; });
        ASSERT_TRUE(qrt95::WallFile_Write(1, {wall("W150", 0),
                                              wall("W180H1200", 3000),
                                              wall("W150", 6000)}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::WallFile_Write(2, {wall("W150", 0),
                                              wall("", 3000)}, qrt95::MayRewrite::Yes));
    }
    void TearDown() override
    {
        winfix::tearDownWindows();
        testsupport::UiTest::TearDown();
    }
    void open()
    {
        w = listkeys::open<lists::FrmWAllList>();
    }
    // The list ended while not complete (its box answered OK): the list file's bytes then.
    QByteArray endedIncompleteFile()
    {
        testsupport::dialogs().answer(vbui::vbOK);   // the list is not complete
        w->mnuWallListEnd->click();
        return testsupport::readBytes(jobFile("Walllist.d8e"));
    }
    void clickMark(int k)
    {
        const QPointF p = lists::WalCard_Centre(w->PageGeom(), k);
        testsupport::clickAt(*w->Picture1, p.x(), p.y());
    }
    vbui::Label* label(const char* name) { return listkeys::label(*w, QString::fromLatin1(name)); }
    void clickLabel(const char* name) { listkeys::clickLabel(label(name)); }
    void type(const QString& text) { listkeys::type(*w, text); }
    void keys(const QString& text) { listkeys::keys(*w, text); }
    // With FRAMEQS_SHOTS set, the window saved there as a picture.
    void shot(const char* name)
    {
        const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
        if (out.isEmpty())
            return;
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        w->grab().save(out + QStringLiteral("/wall-") + QString::fromLatin1(name) + QStringLiteral(".png"));
    }
    void close() { testsupport::click(w->ComListClose, QPoint(3, 3)); }
    QString jobFile(const char* name) const { return QStringLiteral("D:") + kJob + QString::fromUtf8(name); }
    int16_t progressOnDisk() const { return listkeys::progressOnDisk(jobFile("tytle.d8e")); }
    // Mark 1 of the paging test given its stored entries back.
    void mark1Restore()
    {
        w->Marks[0].Haikin = QStringLiteral("2");
        w->Marks[0].VKei = QStringLiteral("13");
    }
    const qrt95::WallListRecord& mark(int k) const { return w->Marks.at(size_t(k - 1)); }
    // An ordinary wall entered whole: single layout and the four bar values.
    void enterOrdinary(int k)
    {
        clickMark(k);
        clickLabel("LblSGLIFM");
        type("13");
        type("200");
        type("10+13");
        type("250");
    }
};

} // namespace

// The wall list's keys are digits made from the plans' names, so no plan gives it a mark it cannot
// save; one set in its model (a key holding a quote) meets the family's way out all the same.
TEST_F(WallListWindowTest, AMarkTheListCannotSaveLeavesAWayOn)
{
    open();
    endedIncompleteFile();   // the list file as a first end left it
    winfix::tearDownWindows();
    const QString mark = QStringLiteral("02\"70150.");
    size_t marks = 0;
    listtest::UnsavableMark_WayOut({
        mark, QStringLiteral("2階の壁伏図"),
        [&] {
            open();
            ASSERT_GE(w->Marks.size(), 2u);
            w->Marks[0].VKan = "250";
            qrt95::WallListRecord odd = w->Marks[1];
            odd.Key = mark;
            w->Marks.push_back(odd);
            marks = w->Marks.size();
        },
        [&](int answer) {
            testsupport::dialogs().answer(vbui::vbOK).answer(answer);   // the incomplete list's warning first
            w->mnuWallListEnd->click();
        },
        [&] { return winfix::startShown(); },
        [&] { winfix::tearDownWindows(); },
        [&] { return testsupport::readBytes(jobFile("Walllist.d8e")); },
        [&] {
            const std::vector<qrt95::WallListRecord> back = qrt95::WallList_Read().marks;
            ASSERT_EQ(back.size(), marks - 1);
            EXPECT_EQ(back[0].VKan, "250");
            for (const qrt95::WallListRecord& m : back)
                EXPECT_NE(m.Key, mark);
        },
    });
}

TEST_F(WallListWindowTest, TwoFloorsFilledCopiedPrintedSuspendedResumedAndComplete)
{
    open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->WorkMidasiLAbel->Caption(), "壁リスト入力 ");
    EXPECT_EQ(w->CMDIfmLabel->Caption(), " 入力する壁リストの中央付近をクリックして下さい ");
    EXPECT_EQ(w->CMDIfmLabel->BackColor(), 0xC0C0C0);
    ASSERT_EQ(w->Marks.size(), 4u);
    EXPECT_EQ(mark(1).Key, "00000200.");   // the unnamed wall, common to all floors
    EXPECT_EQ(mark(2).Key, "01870150.");
    EXPECT_EQ(mark(3).Key, "01870180.1200");
    EXPECT_EQ(mark(4).Key, "02870150.");

    // a mark without layout asks for it first; key 2 on the panel chooses double
    clickMark(3);
    ASSERT_TRUE(w->Picture2->Visible());
    EXPECT_EQ(w->ItemName, "シングルorダブル");
    EXPECT_EQ(w->CMDIfmLabel->Caption(), " シングル配筋かダブル配筋か選んで下さい");
    EXPECT_FALSE(label("LblVKei")->Visible());
    // the choices on a panel over the wall, plain black on grey, whole
    ASSERT_NE(w->PickerPanel, nullptr);
    EXPECT_TRUE(w->PickerPanel->Visible());
    for (const char* name : {"LblSGLIFM", "LblDBLIFM"}) {
        const vbui::Label* l = label(name);
        ASSERT_NE(l, nullptr) << name;
        EXPECT_EQ(l->ForeColor(), 0) << name;
        EXPECT_GE(l->Left(), w->PickerPanel->Left()) << name;
        EXPECT_LE(l->Left() + l->Width(), w->PickerPanel->Left() + w->PickerPanel->Width()) << name;
    }
    EXPECT_EQ(label("LblSGLIFM")->Caption(), "シングル配筋[1]");
    shot("layout");
    testsupport::typeText(w->Picture2, "2");
    EXPECT_EQ(mark(3).Haikin, "2");
    EXPECT_FALSE(w->PickerPanel->Visible());
    EXPECT_EQ(w->ItemName, "縦筋径入力");   // the entry goes on at the vertical diameter
    // a refused diameter keeps the cell open with its prompt; the keyboard walks the empty cells
    type("11");
    EXPECT_EQ(w->ItemName, "縦筋径入力");
    EXPECT_EQ(w->CMDIfmLabel->Caption(), "壁縦筋径を入力(混合配筋の場合 例→10+13[Ret])");
    testsupport::pressKey(w->CalcDspCombo, 8);
    type("10+13");
    EXPECT_EQ(mark(3).VKei, "1013");
    EXPECT_EQ(label("LblVKei")->Caption(), "D1013");
    EXPECT_EQ(w->ItemName, "縦筋間隔入力");
    type("500");   // a spacing out of range is emptied, the cell stays open
    EXPECT_EQ(w->ItemName, "縦筋間隔入力");
    EXPECT_EQ(mark(3).VKan, "");
    type("200");
    type("13");
    type("-200");   // the sign is dropped
    EXPECT_EQ(mark(3).HKan, "200");
    EXPECT_EQ(w->ItemName, "端部筋本数入力");   // an upstand wall has end bars
    keys("2");     // the calculator's own commit does not move on
    EXPECT_EQ(w->ItemName, "");
    clickLabel("LblTanKei");
    type("16");
    EXPECT_EQ(mark(3).TanHon, "2");
    EXPECT_EQ(mark(3).TanKei, "16");
    EXPECT_EQ(label("LblTanHon")->Caption(), "2-");
    EXPECT_EQ(w->ItemName, "");
    clickLabel("LblHKan");
    shot("sheet");
    keys("200");
    close();
    EXPECT_FALSE(w->Picture2->Visible());
    EXPECT_EQ(w->CMDIfmLabel->Caption(), " 入力する壁ﾘｽﾄの中央付近をクリックして下さい ");

    // mark 2 entered with the last values offered by an empty Enter
    clickMark(2);
    clickLabel("LblSGLIFM");
    EXPECT_EQ(w->ItemName, "縦筋径入力");
    EXPECT_EQ(w->CalcDspCombo->Text(), "1013");
    type("13");
    type("");   // the last spacing, 200
    type("");   // the last horizontal diameter, 13
    type("");   // the last horizontal spacing, 200
    EXPECT_EQ(mark(2).VKan, "200");
    EXPECT_EQ(mark(2).HKei, "13");
    EXPECT_EQ(mark(2).HKan, "200");
    EXPECT_EQ(w->ItemName, "");
    close();

    // mark 4 takes mark 2's entries by a data copy; the key stays its own
    clickMark(4);
    testsupport::click(w->ComListCopy, QPoint(3, 3));
    EXPECT_EQ(w->CMDIfmLabel->Caption(), " コピーするデータ画面をクリックして下さい ");
    clickMark(2);
    ASSERT_TRUE(w->Picture2->Visible());
    EXPECT_EQ(w->OpenMark, 4);
    EXPECT_EQ(mark(4).Key, "02870150.");
    EXPECT_EQ(mark(4).VKei, "13");
    EXPECT_EQ(mark(4).Haikin, "1");
    close();

    // the index page printed
    shot("index");
    listkeys::expectPrintLowerLeft(*w, w->ListScale);
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->ComPrint, QPoint(3, 3));
    EXPECT_EQ(testsupport::dialogs().last().title, "現画面を印刷");
    const QStringList pdfs = testsupport::printedPdfs();
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = testsupport::pdfText(pdfs.front());
    for (const char* t : {"壁リスト", "1/1", "[1階]0150W", "[共通]0200", "D1013", "@200", "2-", "1200"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();

    // suspended: the list written, the resume code of page 1
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuFileStop->click();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(testsupport::readCp932File(jobFile("StrStop.d8e")), "\"15*00+001\",14,0\r\n");
    const qrt95::WallListRead saved = qrt95::WallList_Read();
    ASSERT_EQ(saved.marks.size(), 4u);
    EXPECT_EQ(saved.marks[2].VKei, "1013");

    // resumed on page 1 with the entries written; mark 1 entered, the list ends complete
    winfix::tearDownWindows();
    vbui::Forms::registerForm<winfix::StartStub>(qrt95::kStartWindowName);
    qrt95::registerStepWindow(qrt95::stepCode(qrt95::WorkStep::StairList), [this] { ++stairListShown; });
    qrt95::jobContext().ResumeCode = QStringLiteral("15*00+001");
    open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(qrt95::jobContext().ResumeCode.isEmpty());
    EXPECT_FALSE(QFile::exists(testsupport::localPath(jobFile("StrStop.d8e"))));
    EXPECT_EQ(mark(3).TanKei, "16");
    enterOrdinary(1);
    EXPECT_EQ(mark(1).HKei, "1013");
    close();
    w->mnuWallListEnd->click();
    EXPECT_EQ(stairListShown, 1);
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 15);
    EXPECT_EQ(progressOnDisk(), 15);
    EXPECT_TRUE(qrt95::WallList_Read().whole());
}

TEST_F(WallListWindowTest, AnIncompleteEndLowersTheProgressAfterItsWarning)
{
    qrt95::jobContext().EntryWork = qrt95::stepCode(qrt95::WorkStep::WallPlan);
    qrt95::jobContext().SinkouStep = 20;
    open();
    enterOrdinary(2);
    close();
    testsupport::dialogs().answer(vbui::vbCancel);
    w->mnuWallListEnd->click();
    EXPECT_EQ(testsupport::dialogs().last().title, "壁リスト終了");
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith("壁リストのデータ入力が完了していません｡このまま終了すると\r"
                                                              "データを保存して表紙の画面に戻ります｡"));
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 20);
    ASSERT_NE(vbui::Forms::find(lists::FrmWAllList::kName), nullptr);
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuWallListEnd->click();
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 14);
    EXPECT_EQ(progressOnDisk(), 14);
    EXPECT_EQ(qrt95::WallList_Read().marks.at(1).HKei, "1013");
    EXPECT_EQ(openingListShown, 0);
    EXPECT_TRUE(winfix::startShown());
}

// A re-edit from the wall plan with the progress past the stair list goes on to the openings list.
TEST_F(WallListWindowTest, AReEditFromTheWallPlanPassesToTheOpeningsList)
{
    qrt95::jobContext().EntryWork = qrt95::stepCode(qrt95::WorkStep::WallPlan);
    qrt95::jobContext().SinkouStep = 20;
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("0");   // every mark complete: the list ends at once
    open();
    EXPECT_EQ(vbui::Forms::find(lists::FrmWAllList::kName), nullptr);
    EXPECT_EQ(openingListShown, 1);
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 20);
    EXPECT_EQ(qrt95::WallList_Read().marks.size(), 4u);
}

TEST_F(WallListWindowTest, AJobWithoutWallsWritesAnEmptyListAndGoesOn)
{
    for (const char* f : {"Wall01.d8e", "Wall02.d8e"})
        QFile::remove(testsupport::localPath(jobFile(f)));
    open();
    EXPECT_EQ(vbui::Forms::find(lists::FrmWAllList::kName), nullptr);
    EXPECT_EQ(stairListShown, 1);
    EXPECT_EQ(testsupport::readCp932File(jobFile("Walllist.d8e")), "0\r\n");
}

// A cut list file opens with what could be read and says so; a press on the wall asks for the
// layout again; more marks than a page shows get the page buttons.
TEST_F(WallListWindowTest, ACutFileOpensWithWhatWasReadAndPagesTurn)
{
    std::vector<qrt95::WallRec> walls;
    for (int i = 1; i <= 19; ++i)
        walls.push_back(wall(QStringLiteral("W%1").arg(100 + i), float(i) * 1000));
    ASSERT_TRUE(qrt95::WallFile_Write(2, walls, qrt95::MayRewrite::Yes));
    // the file's bytes end within its second mark
    testsupport::writeBytes(jobFile("Walllist.d8e"), "3\r\n\"01870150.\",\"2\",\"13\"");
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(testsupport::dialogs().last().text.contains("Walllist.d8e"));
    EXPECT_EQ(mark(1).Haikin, "2");
    EXPECT_EQ(mark(1).VKei, "13");
    ASSERT_EQ(w->Marks.size(), 21u);
    EXPECT_TRUE(w->ComNextPage->Visible());
    EXPECT_FALSE(w->ComMaePage->Visible());
    testsupport::click(w->ComNextPage, QPoint(3, 3));
    EXPECT_EQ(w->PageNo, 2);
    EXPECT_FALSE(w->ComNextPage->Visible());
    shot("page2");
    testsupport::click(w->ComMaePage, QPoint(3, 3));

    // a copy across pages: mark 1 takes mark 19's entries and its sheet opens over page 1
    w->Marks[18].Haikin = QStringLiteral("1");
    w->Marks[18].VKei = QStringLiteral("22");
    clickMark(1);
    testsupport::click(w->ComListCopy, QPoint(3, 3));
    testsupport::click(w->ComNextPage, QPoint(3, 3));
    EXPECT_EQ(w->CMDIfmLabel->Caption(), " コピーするデータ画面をクリックして下さい ");
    clickMark(19);
    EXPECT_EQ(w->PageNo, 1);
    EXPECT_EQ(w->OpenMark, 1);
    EXPECT_EQ(mark(1).VKei, "22");
    EXPECT_EQ(mark(1).Key, "01870150.");
    mark1Restore();
    close();

    clickMark(1);
    ASSERT_FALSE(w->PickerShown());
    const QPointF c = lists::WalCard_Centre(w->PageGeom(), 1);
    testsupport::clickAt(*w->Picture2, c.x() + 150, c.y());   // beside the wall: nothing
    EXPECT_FALSE(w->PickerShown());
    testsupport::clickAt(*w->Picture2, c.x() - 50, c.y() + 100);
    EXPECT_TRUE(w->PickerShown());
    EXPECT_EQ(mark(1).Haikin, "");
    clickLabel("LblSGLIFM");
    EXPECT_EQ(mark(1).Haikin, "1");
    EXPECT_EQ(w->ItemName, "");   // its vertical diameter stands already
    EXPECT_EQ(w->CMDIfmLabel->Caption(), " 入力する壁リストの中央付近をクリックして下さい ");
    EXPECT_EQ(w->CMDIfmLabel->BackColor(), 0xC0C0C0);
}

// On an X screen under its window manager (FRAMEQS_SHOTS names the pictures' folder), at the
// screen's own size: the first, a middle and the last card of the lowest row clicked with xdotool
// open sheets whose band texts stand inside the band, a clear pixel row under its upper rule and
// over its lower one; pictures of the window.
TEST_F(WallListWindowTest, SheetBandOfClickedCardsOnTheXScreen)
{
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    if (out.isEmpty() || !testsupport::xInput())
        GTEST_SKIP() << "needs FRAMEQS_SHOTS, an X screen and xdotool";
    vbui::Screen::setPixelSizeOverride(QGuiApplication::primaryScreen()->size());
    ASSERT_TRUE(qrt95::WallFile_Write(1, {wall("W150", 0), wall("W180H1200", 1000), wall("W120", 2000),
                                          wall("W200", 3000), wall("W250", 4000), wall("W300", 5000)}, qrt95::MayRewrite::Yes));
    open();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    testsupport::xSettle();
    const QSize screen = QGuiApplication::primaryScreen()->size();
    for (int k : {1, 3, 6}) {
        SCOPED_TRACE(testing::Message() << "card " << k);
        if (w->Picture2->Visible())   // 閉じる
            testsupport::xClick(w->ComListClose, w->ComListClose->rect().center());
        const QPointF c = lists::WalCard_Centre(w->PageGeom(), k);
        testsupport::xClick(w->Picture1, testsupport::pixelOf(*w->Picture1, c.x(), c.y()));
        ASSERT_TRUE(w->Picture2->Visible());
        EXPECT_TRUE(testsupport::bandRowsClear(w->Picture2->picture(), *w->Picture2, w->PageGeom().bandHeight,
                                               vbui::pixelOf(lists::kWalOlive)));
        w->grab().save(out + QStringLiteral("/wall_band_x_%1x%2_card%3.png").arg(screen.width()).arg(screen.height()).arg(k));
    }
}

namespace {

class WallSheetHeadingTest : public WallListWindowTest, public testing::WithParamInterface<QSize> {};

} // namespace

// The sheets of the first, a middle and the last card of the lowest row show the wall's heading
// standing on the card's foot over the title band, a clear pixel row between its glyphs and the
// band's upper rule.
TEST_P(WallSheetHeadingTest, TheHeadingStandsClearOfTheBand)
{
    vbui::Screen::setPixelSizeOverride(GetParam());
    ASSERT_TRUE(qrt95::WallFile_Write(1, {wall("W150", 0), wall("W180H1200", 1000), wall("W120", 2000),
                                          wall("W200", 3000), wall("W250", 4000), wall("W300", 5000)}, qrt95::MayRewrite::Yes));
    open();
    ASSERT_NE(w, nullptr);
    for (int k : {1, 3, 6}) {
        SCOPED_TRACE(testing::Message() << "card " << k);
        if (w->Picture2->Visible())
            close();
        clickMark(k);
        ASSERT_TRUE(w->Picture2->Visible());
        EXPECT_TRUE(testsupport::headingClearOfBand(w->Picture2->picture(), *w->Picture2, vbui::pixelOf(lists::kWalYellow)));
        testsupport::shot(*w, QStringLiteral("wall-sheet-heading-%1x%2-card%3").arg(GetParam().width()).arg(GetParam().height()).arg(k));
    }
    vbui::Screen::setPixelSizeOverride(QSize());
}

INSTANTIATE_TEST_SUITE_P(Screens, WallSheetHeadingTest, testing::Values(QSize(1366, 768), QSize(1920, 1080)),
                         testsupport::screenSizeName);

namespace {

class WallListKeysTest : public WallListWindowTest {
protected:
    // The list open and active, the second wall's card clicked and its single layout (シングル配筋)
    // chosen: the vertical diameter's calculator open.
    void singleBarsOfCard2(const testsupport::UserInput& user)
    {
        open();
        ASSERT_NE(w, nullptr);
        testsupport::activate(w);
        const QPointF centre = lists::WalCard_Centre(w->PageGeom(), 2);
        user.click(w->Picture1, testsupport::pixelOf(*w->Picture1, centre.x(), centre.y()));
        vbui::Label* single = label("LblSGLIFM");
        ASSERT_NE(single, nullptr);
        user.click(single, single->rect().center());
    }
    // Presses on the sheet while the vertical diameter's calculator is open: its own cell and
    // another cell, each once and as a double-click (0.2 s). The cell labels take no focus, the
    // sheet under them would. The diameter typed on the keyboard after them reaches the
    // calculator's entry box, and Enter takes it.
    void openCellClickedAgain(const testsupport::UserInput& user)
    {
        ASSERT_NO_FATAL_FAILURE(singleBarsOfCard2(user));
        ASSERT_EQ(w->ItemName, "縦筋径入力");
        const struct {
            const char* what;
            const char* cell;
            bool twice;
        } presses[] = {
            {"the open cell", "LblVKei", false},
            {"the open cell, double", "LblVKei", true},
            {"another cell", "LblHKei", false},
            {"another cell, double", "LblHKei", true},
        };
        for (const auto& p : presses) {
            SCOPED_TRACE(p.what);
            vbui::Label* cell = label(p.cell);
            ASSERT_NE(cell, nullptr);
            ASSERT_TRUE(cell->isVisible());
            if (p.twice)
                user.doubleClick(cell, cell->rect().center());
            else
                user.click(cell, cell->rect().center());
            EXPECT_EQ(w->ItemName, "縦筋径入力");
            EXPECT_EQ(w->focusWidget(), static_cast<QWidget*>(w->CalcDspCombo));
        }
        user.type(w, QStringLiteral("13"));
        testsupport::xShot(w, QStringLiteral("wall-list-cell-clicked-again"));
        EXPECT_EQ(w->CalcDspCombo->Text(), QStringLiteral("13"));
        user.type(w, QStringLiteral("\r"));
        EXPECT_EQ(mark(2).VKei, "13");
    }
    // The vertical spacing after the diameter: a click on the calculator's key 2, 50 typed (the
    // sheet shows no help button); Enter takes 250, not the key 2 pressed again.
    void keyClickedThenTyped(const testsupport::UserInput& user)
    {
        testsupport::screenOfTheWalk(user);
        ASSERT_NO_FATAL_FAILURE(singleBarsOfCard2(user));
        user.type(w, QStringLiteral("13\r"));
        ASSERT_EQ(w->ItemName, "縦筋間隔入力");
        ASSERT_FALSE(w->ComHelpBotn->isVisible());
        const QString typed = testsupport::walkKeysThenEnter(*w, user, QStringLiteral("wall-list-key-clicked"), {}, QStringLiteral("250"));
        EXPECT_EQ(typed, QStringLiteral("250"));
        EXPECT_EQ(mark(2).VKan, typed);
        EXPECT_NE(w->ItemName, "縦筋間隔入力") << "the entry taken, the next cell open";
    }
};

} // namespace

TEST_F(WallListKeysTest, ClicksOnTheOpenCellLeaveTheKeysInTheCalculator) { openCellClickedAgain({}); }

TEST_F(WallListKeysTest, ClicksOnTheOpenCellOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    openCellClickedAgain({true});
}

TEST_F(WallListKeysTest, AClickedKeyLeavesTheKeysInTheCalculator) { keyClickedThenTyped({}); }

TEST_F(WallListKeysTest, AClickedKeyOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    keyClickedThenTyped({true});
}

// A list file whose first mark holds a line break inside a text: the window names that mark (the
// file is not called cut), the other mark comes up filled, and the end of the list puts the
// damaged mark back as the file held it.
TEST_F(WallListWindowTest, ALineBreakInOneMarkDamagesThatMarkOnly)
{
    const QByteArray damaged = testsupport::readBytes(QStringLiteral(FRAMEQS_FIXTURES "/jobs/damaged/Walllist-break-in-text.d8e"));
    const QByteArray damagedLine = "\"01870150.\",\"2\r\n\",\"13\",\"200\",\"13\",\"200\",\"\",\"\"\r\n";
    ASSERT_TRUE(damaged.contains(damagedLine));
    testsupport::writeBytes(jobFile("Walllist.d8e"), damaged);

    testsupport::dialogs().answer(vbui::vbOK);
    open();
    ASSERT_NE(w, nullptr);
    const QString told = testsupport::dialogs().last().text;
    EXPECT_TRUE(told.contains("壁リスト Walllist.d8e の符号「01870150.」の配筋が読めませんでした。")) << told.toStdString();
    EXPECT_FALSE(told.contains("途中で切れています")) << told.toStdString();
    ASSERT_EQ(w->Marks.size(), 4u);
    EXPECT_EQ(mark(2).Key, "01870150.");
    EXPECT_EQ(mark(2).Haikin, "");
    EXPECT_EQ(mark(2).VKei, "13");
    EXPECT_EQ(mark(4).Key, "02870150.");
    EXPECT_EQ(mark(4).Haikin, "1");
    EXPECT_EQ(mark(4).VKei, "10");
    EXPECT_EQ(mark(4).HKan, "250");
    clickMark(4);
    ASSERT_TRUE(w->Picture2->Visible());
    EXPECT_EQ(label("LblVKei")->Caption(), "D10");
    shot("damaged-second");
    close();

    const QByteArray bytes = endedIncompleteFile();
    ASSERT_FALSE(bytes.isEmpty()) << "the list file written";
    EXPECT_TRUE(bytes.contains(damagedLine)) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains("\"02870150.\",\"1\",\"10\",\"250\",\"10\",\"250\",\"\",\"\"\r\n")) << bytes.toStdString();
}

// A list file whose count line is no number: the window opens with every mark of it, telling
// that the count could not be read, and the end of the list writes the marks with their count,
// the marks not entered anew as the file held them.
TEST_F(WallListWindowTest, ACountThatIsNoNumberStillReadsTheMarks)
{
    const QByteArray second = "\"02870150.\",\"1\",\"10\",\"250\",\"10\",\"250\",\"\",\"\"\r\n";
    const QByteArray unread = "x\r\n\"01870150.\",\"2\",\"13\",\"200\",\"13\",\"200\",\"\",\"\"\r\n" + second;
    testsupport::writeBytes(jobFile("Walllist.d8e"), unread);

    testsupport::dialogs().answer(vbui::vbOK);
    open();
    ASSERT_NE(w, nullptr);
    const QString told = testsupport::dialogs().last().text;
    EXPECT_TRUE(told.contains("壁リスト Walllist.d8e の符号数が読めません。ファイルにある2符号を読みました。")) << told.toStdString();
    EXPECT_FALSE(told.contains("このファイルは書き換えません。")) << told.toStdString();
    shot("count-unread");
    enterOrdinary(1);
    close();

    testsupport::dialogs().answer(vbui::vbOK);   // the list is not complete
    w->mnuWallListEnd->click();
    QFile written(testsupport::localPath(jobFile("Walllist.d8e")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    int count = 0;
    EXPECT_TRUE(qrt95::ListLine_Count(QString::fromLatin1(bytes.left(bytes.indexOf('\r'))), count)) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(second)) << bytes.toStdString();
    EXPECT_TRUE(winfix::startShown());
}

// A list file with a quote left open at the end of its first mark's line: the window names that
// mark and the value, the next mark comes up as it stands, and the end of the list puts the
// damaged mark's line back as the file held it.
TEST_F(WallListWindowTest, AQuoteLeftOpenAtALineEndDamagesThatMarkOnly)
{
    const QByteArray damagedLine = "\"01870150.\",\"2\",\"13\",\"200\",\"13\",\"200\",\"\",\"\r\n";
    const QByteArray secondLine = "\"02870150.\",\"1\",\"10\",\"250\",\"10\",\"250\",\"\",\"\"\r\n";
    testsupport::writeBytes(jobFile("Walllist.d8e"), "2\r\n" + damagedLine + secondLine);

    testsupport::dialogs().answer(vbui::vbOK);
    open();
    ASSERT_NE(w, nullptr);
    const QString told = testsupport::dialogs().last().text;
    EXPECT_TRUE(told.contains("壁リスト Walllist.d8e の符号「01870150.」の端部筋径が読めませんでした。")) << told.toStdString();
    EXPECT_FALSE(told.contains("書き換えません")) << told.toStdString();
    EXPECT_EQ(mark(2).Key, "01870150.");
    EXPECT_EQ(mark(2).Haikin, "2");
    EXPECT_EQ(mark(2).TanKei, "");
    EXPECT_EQ(mark(4).Key, "02870150.");
    EXPECT_EQ(mark(4).HKan, "250");
    close();

    const QByteArray bytes = endedIncompleteFile();
    ASSERT_FALSE(bytes.isEmpty()) << "the list file written";
    EXPECT_TRUE(bytes.contains(damagedLine)) << bytes.toStdString();
    EXPECT_TRUE(bytes.contains(secondLine)) << bytes.toStdString();
    EXPECT_TRUE(winfix::startShown());
}

// A list file whose first line is cut within its key, then a whole wall's line, the count one too
// small: that whole line is its own wall (never the cut key's rest), shown with its values and
// written back as the file held it. The cut line, which no wall of the window stands for, is named
// by its place before a write drops it: いいえ leaves the file as it was, はい writes the walls.
TEST_F(WallListWindowTest, AWholeLineAfterACutKeyIsAWallOfItsOwn)
{
    const QByteArray secondLine = "\"02870150.\",\"1\",\"10\",\"250\",\"10\",\"250\",\"\",\"\"\r\n";
    const QByteArray stored = "1\r\n\"0187\r\n" + secondLine;
    for (const int answer : {vbui::vbNo, vbui::vbYes}) {
        testsupport::writeBytes(jobFile("Walllist.d8e"), stored);
        testsupport::dialogs().reset();
        testsupport::dialogs().answer(vbui::vbOK);
        open();
        ASSERT_NE(w, nullptr);
        const QString told = testsupport::dialogs().last().text;
        EXPECT_TRUE(told.contains("ファイルにある2符号より少なく")) << told.toStdString();
        EXPECT_EQ(mark(4).Key, "02870150.");
        EXPECT_EQ(mark(4).Haikin, "1");
        EXPECT_EQ(mark(4).HKan, "250");
        close();

        testsupport::dialogs().answer(vbui::vbOK);   // the list is not complete
        testsupport::dialogs().answer(answer);
        w->mnuWallListEnd->click();
        const QByteArray bytes = testsupport::readBytes(jobFile("Walllist.d8e"));
        EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(
            "壁リスト Walllist.d8e を書き換えると、次の符号の保存されている値が失われます。\r1 番目の符号\r"))
            << testsupport::dialogs().last().text.toStdString();
        if (answer == vbui::vbNo) {
            EXPECT_EQ(bytes, stored);
        } else {
            EXPECT_TRUE(bytes.contains(secondLine)) << bytes.toStdString();
            EXPECT_FALSE(bytes.contains("\"0187\r\n")) << bytes.toStdString();
        }
        winfix::tearDownWindows();
    }
}

// Values no entry could have written (an exponent, a hexadecimal form, twenty digits) are named
// with their wall and field when the list opens; the mark keeps them as the file holds them.
TEST_F(WallListWindowTest, ValuesNoEntryCouldHaveWrittenAreNamedWhenTheListOpens)
{
    testsupport::writeCp932File(jobFile("Walllist.d8e"),
                                QStringList{"1", "\"01870150.\",\"2\",\"13\",\"1e999\",\"10+13\",\"&HFFFFFFFF\",\"\",\"\""});
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    ASSERT_NE(w, nullptr);
    const QString told = testsupport::dialogs().last().text;
    // a mixed diameter is stored side by side ("1013"): "10+13" is no bar to the calculations
    EXPECT_TRUE(told.contains("壁リストに入力できない値があります。\r計算ではこの値を 0 とします。\r<01870150.> 縦筋間隔 1e999\r"
                              "<01870150.> 横筋径 10+13\r<01870150.> 横筋間隔 &HFFFFFFFF"))
        << told.toStdString();
    const auto m = std::find_if(w->Marks.begin(), w->Marks.end(),
                                [](const qrt95::WallListRecord& r) { return r.Key == "01870150."; });
    ASSERT_NE(m, w->Marks.end());
    EXPECT_EQ(m->VKan, "1e999");
    EXPECT_EQ(m->HKan, "&HFFFFFFFF");
    EXPECT_EQ(m->HKei, "10+13");
}
