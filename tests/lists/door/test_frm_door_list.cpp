// The openings list window driven as a user would: openings on two floors gathered, a sheet filled
// by the calculator and the keyboard, a data copy, the close check, a page printed, suspend and
// resume, the end of the step complete and incomplete, a damaged list file.
#include "lists/door/door_list_cells.h"
#include "lists/door/frm_door_list.h"

#include "platform/ui/dialogs.h"
#include "shared/model/doorlist/door_marks.h"
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/door_list_file.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/state/job_context.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_state.h"
#include "platform/ui/color.h"
#include "platform/ui/screen.h"
#include "support/screen_sizes.h"
#include "support/list_page_shots.h"
#include "support/entry_keys_walk.h"
#include "support/list_window_keys.h"
#include "support/window_job_fixture.h"
#include "../list_unsavable_case.h"

#include <algorithm>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QCoreApplication>
#include <QPointer>
#include <QFile>
#include <QStandardPaths>

namespace {

const QString kJob = QStringLiteral("\\data\\d8e_001_建具\\");

qrt95::DoorRec opening(const QString& symbol, const QString& number, float x, float y)
{
    qrt95::DoorRec d;
    d.WallX = x, d.WallY = y, d.KigoX = x, d.KigoY = y + 500;
    d.Kigo = symbol, d.Bango = number;
    return d;
}

class DoorListWindowTest : public testsupport::UiTest {
protected:
    lists::FrmDoorList* w = nullptr;
    int calcShown = 0, programEnds = 0;

    void SetUp() override
    {
        winfix::setUpPlanJob(kJob, QStringLiteral("建具"), 16);
        qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
        qrt95::jobContext().EntryWork = 0;
        qrt95::registerStepWindow(qrt95::stepCode(qrt95::WorkStep::AllCalc), [this] { ++calcShown; });
        qrt95::setProgramEnd([this] { ++programEnds; });
        // the wall file takes no line end at 0
        const std::vector<qrt95::WallRec> walls{winfix::straightWall("W1", 1000, 5000, 7000, 5000),
                                                winfix::straightWall("W2", 1000, 8000, 7000, 8000)};
        ASSERT_TRUE(qrt95::WallFile_Write(1, walls, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::WallFile_Write(2, walls, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::DoorFile_Write(1, {opening("AW", "1", 2000, 5000), opening("SD", "2", 2000, 8000),
                                              opening("AW", "1", 5000, 5000)}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::DoorFile_Write(2, {opening("AW", "1", 2000, 5000)}, qrt95::MayRewrite::Yes));
    }
    void TearDown() override
    {
        winfix::tearDownWindows();
        testsupport::UiTest::TearDown();
    }
    void open()
    {
        w = listkeys::open<lists::FrmDoorList>();
        ASSERT_NE(w, nullptr);
    }
    void clickMark(int k)
    {
        const QPointF p = lists::DoorCard_Centre(w->PageGeom(), k);
        testsupport::clickAt(*w->Picture1, p.x(), p.y());
    }
    // A press on the type picker at (x, y) of its scale.
    void pickType(double x, double y)
    {
        ASSERT_TRUE(w->Picture3->Visible());
        testsupport::clickAt(*w->Picture3, x, y);
    }
    void clickLabel(vbui::Label* l) { listkeys::clickLabel(l); }
    void type(const QString& text) { listkeys::type(*w, text); }
    void keys(const QString& text) { listkeys::keys(*w, text); }
    QString jobFile(const char* name) const { return QStringLiteral("D:") + kJob + QString::fromUtf8(name); }
    bool jobFileExists(const char* name) const { return QFile::exists(testsupport::localPath(jobFile(name))); }
    int16_t progressOnDisk() const { return listkeys::progressOnDisk(jobFile("tytle.d8e")); }
    // Every mark given type 1 with its sizes and bars.
    void fillAll()
    {
        for (qrt95::DoorMark& m : w->Marks) {
            m.OpeningType = "1";
            m.maxW = m.maxH = "1800";
            for (const qrt95::DoorBar& b : qrt95::kDoorBars)
                m.*b.count = "1", m.*b.dia = "13";
        }
    }
};

} // namespace

TEST_F(DoorListWindowTest, TwoFloorsFilledByCalculatorKeyboardAndCopy)
{
    open();
    QStringList gathered;
    for (const qrt95::DoorMark& m : w->Marks)
        gathered << QStringLiteral("%1%2|%3|%4").arg(m.Symbol, m.Number, m.WallKey).arg(m.Places);
    EXPECT_EQ(gathered, (QStringList{"AW001|0187001.|2", "AW001|0287001.|1", "SD002|0187002.|1"}));
    EXPECT_FALSE(w->ComNextPage->Visible());
    EXPECT_EQ(w->CMDIfmLabel->Caption(), " 入力する建具リストの中央付近をクリックして下さい ");

    // exactly half a card's height from its centre is no hit
    const QPointF c = lists::DoorCard_Centre(w->PageGeom(), 1);
    w->Picture1_MouseDown(1, 0, c.x(), c.y() + w->PageGeom().cardH / 2);
    EXPECT_FALSE(w->Picture2->Visible());

    // a mark without a type asks for it; the type picked, its largest width opens
    clickMark(1);
    ASSERT_TRUE(w->Picture2->Visible());
    EXPECT_EQ(w->ItemName, "開口部タイプ");
    EXPECT_EQ(w->CMDIfmLabel->Caption(), " 建具開口部のタイプを指示して下さい");
    pickType(-60, 0);   // on a region's edge: no type, the picker stays
    EXPECT_TRUE(w->Picture3->Visible());
    EXPECT_TRUE(w->Marks[0].OpeningType.isEmpty());
    pickType(-90, 0);
    EXPECT_FALSE(w->Picture3->Visible());
    EXPECT_EQ(w->Marks[0].OpeningType, "1");
    EXPECT_EQ(w->ItemName, "最大横幅");
    keys("100");   // refused: not above 100
    EXPECT_EQ(w->ItemName, "最大横幅");
    qrt95::formState().CalcText.clear();
    keys("900");
    EXPECT_EQ(w->Marks[0].maxW, "900");
    EXPECT_EQ(w->ItemName, "");

    // the keyboard: each Enter goes on to the next empty cell the type shows
    w->Cell_Open("LblmaxH");
    type("2000");
    EXPECT_EQ(w->Marks[0].maxH, "2000");
    EXPECT_EQ(w->ItemName, "左縦筋本");
    type("2");   // the mark's first count goes to all its positions
    EXPECT_EQ(w->Marks[0].BYRDhon, "2");
    EXPECT_EQ(w->ItemName, "左縦筋径");
    type("38");   // no bar diameter: the cell stays open
    EXPECT_EQ(w->ItemName, "左縦筋径");
    EXPECT_EQ(w->Marks[0].LVkei, "38");
    testsupport::pressKey(w->CalcDspCombo, 8);
    type("13");   // the stopped 38 was a diameter: this one fills no other position
    EXPECT_EQ(w->Marks[0].LVkei, "13");
    EXPECT_TRUE(w->Marks[0].BYRDkei.isEmpty());
    EXPECT_EQ(w->ItemName, "上横筋径");
    for (int n = 0; n < 7 && !w->ItemName.isEmpty(); ++n)
        type("13");
    EXPECT_EQ(w->Marks[0].BYRDkei, "13");
    EXPECT_EQ(w->ItemName, "");
    EXPECT_TRUE(qrt95::DoorMark_IsComplete(w->Marks[0], "1"));
    w->ComListClose_Click();
    EXPECT_FALSE(w->Picture2->Visible());
    EXPECT_TRUE(w->Marks[0].LV1hon.isEmpty());   // positions type 1 does not use emptied
    EXPECT_EQ(w->CMDIfmLabel->Caption(), " リスト入力する建具の中央付近をクリックして下さい ");

    // the data copy: mark 3 takes mark 1's type and values, keeps its identity
    clickMark(3);
    ASSERT_EQ(w->OpenMark, 3);
    w->ComListCopy_Click();
    clickMark(1);
    EXPECT_EQ(w->OpenMark, 3);
    EXPECT_EQ(w->Marks[2].OpeningType, "1");
    EXPECT_EQ(w->Marks[2].maxW, "900");
    EXPECT_EQ(w->Marks[2].Symbol, "SD");
    EXPECT_EQ(w->Marks[2].Places, 1);

    // a diameter of another size at the right vertical keeps the sheet open
    w->Marks[2].RVkei = "16";
    testsupport::dialogs().answer(vbui::vbOK);
    w->ComListClose_Click();
    EXPECT_EQ(testsupport::dialogs().last().title, "開口補強筋入力エラー");
    EXPECT_TRUE(w->Picture2->Visible());
    w->Marks[2].RVkei = "13";
    w->ComListClose_Click();
    EXPECT_FALSE(w->Picture2->Visible());
}

TEST_F(DoorListWindowTest, IndexPagePromptsOnGreyAndOnlyAcceptedEntriesEnterTheHistory)
{
    open();
    EXPECT_EQ(w->CMDIfmLabel->BackColor(), 0xC0C0C0);
    clickMark(1);
    pickType(-90, 0);
    ASSERT_EQ(w->ItemName, "最大横幅");
    keys("100");   // refused
    qrt95::formState().CalcText.clear();
    keys("900");
    QStringList history;
    for (int i = 0; i < w->CalcDspCombo->ListCount(); ++i)
        history << w->CalcDspCombo->List(i);
    EXPECT_EQ(history, QStringList{"900"});
    EXPECT_EQ(w->CMDIfmLabel->BackColor(), 0x80FF);
    w->ComListClose_Click();
    EXPECT_EQ(w->CMDIfmLabel->Caption(), " リスト入力する建具の中央付近をクリックして下さい ");
    EXPECT_EQ(w->CMDIfmLabel->BackColor(), 0xC0C0C0);
}

TEST_F(DoorListWindowTest, CopyFromAnotherPageBringsTheTargetsPageBack)
{
    std::vector<qrt95::DoorRec> doors;
    for (int n = 1; n <= 10; ++n)
        doors.push_back(opening("W", QString::number(n), 2000, 5000));
    ASSERT_TRUE(qrt95::DoorFile_Write(1, doors, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::DoorFile_Write(2, {}, qrt95::MayRewrite::Yes));
    open();
    ASSERT_EQ(w->Marks.size(), 10u);
    EXPECT_TRUE(w->ComNextPage->Visible());
    w->Marks[9].OpeningType = "2";
    w->Marks[9].maxW = "1200";
    clickMark(1);
    w->ComListClose_Click();
    clickMark(1);
    ASSERT_EQ(w->OpenMark, 1);
    w->ComListCopy_Click();
    w->ComNextPage_Click();
    EXPECT_EQ(w->PageNo, 2);
    clickMark(10);
    EXPECT_EQ(w->OpenMark, 1);
    EXPECT_EQ(w->PageNo, 1);
    // the copy prompt kept while "しばらくお待ち下さい。" stood
    EXPECT_EQ(qrt95::formState().CmdIfmSave, " コピーするデータ画面をクリックして下さい ");
    EXPECT_EQ(w->Marks[0].OpeningType, "2");
    EXPECT_EQ(w->Marks[0].maxW, "1200");
    EXPECT_EQ(w->Marks[0].Number, "001");
    w->ComListClose_Click();
    EXPECT_TRUE(w->ComNextPage->Visible());
    EXPECT_FALSE(w->ComMaePage->Visible());
}

TEST_F(DoorListWindowTest, PagePrintedSuspendedAndResumedOnPageOne)
{
    open();
    listkeys::expectPrintLowerLeft(*w, lists::kDoorListScale);
    fillAll();
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        testsupport::dialogs().answer(vbui::vbOK);
        testsupport::click(w->ComPrint, QPoint(3, 3));
        EXPECT_EQ(testsupport::dialogs().last().title, "現画面を印刷");
        const QStringList pdfs = testsupport::printedPdfs();
        ASSERT_EQ(pdfs.size(), 1);
        const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
        if (!out.isEmpty())
            QFile::copy(pdfs.front(), out + QStringLiteral("/door-print.pdf"));
        const QString text = testsupport::pdfText(pdfs.front()).remove(QLatin1Char(' '));
        for (const char* t : {"建具リスト", "AW001", "SD002", "工事名称"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    }

    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuFileStop->click();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(testsupport::readCp932File(jobFile("StrStop.d8e")), "\"17*00+001\",16,0\r\n");
    EXPECT_EQ(qrt95::DoorList_Read().marks, w->Marks);

    winfix::tearDownWindows();
    vbui::Forms::registerForm<winfix::StartStub>(qrt95::kStartWindowName);
    qrt95::jobContext().ResumeCode = "17*00+002";
    open();
    EXPECT_EQ(w->PageNo, 1);
    EXPECT_TRUE(qrt95::jobContext().ResumeCode.isEmpty());
    EXPECT_FALSE(jobFileExists("StrStop.d8e"));
    EXPECT_EQ(w->Marks[1].maxW, "1800");   // the saved values back on their marks
}

TEST_F(DoorListWindowTest, CompleteFirstPassReturnsToTheStartWindow)
{
    open();
    fillAll();
    QPointer<lists::FrmDoorList> list = w;
    w->MnuDoorListEnd->click();
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 17);
    EXPECT_EQ(progressOnDisk(), 17);
    EXPECT_TRUE(winfix::startShown());
    EXPECT_EQ(calcShown, 0);
    EXPECT_EQ(qrt95::DoorList_Read().marks.size(), 3u);
    // The closed window ends with the event loop's next turn; no top-level window of it is left.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(list.isNull());
    for (QWidget* t : QApplication::topLevelWidgets())
        EXPECT_EQ(dynamic_cast<lists::FrmDoorList*>(t), nullptr);
}

TEST_F(DoorListWindowTest, IncompleteEndInAReEditLowersTheProgress)
{
    qrt95::jobContext().SinkouStep = 21;
    qrt95::jobContext().EntryWork = 17;
    open();
    testsupport::dialogs().answer(vbui::vbCancel);
    w->MnuDoorListEnd->click();
    EXPECT_EQ(testsupport::dialogs().last().title, "建具リスト終了");
    EXPECT_TRUE(w->CMDIfmLabel->Caption().isEmpty());   // the window stays with an empty prompt line
    EXPECT_FALSE(jobFileExists("Doorlist.d8e"));
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 21);

    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuDoorListEnd->click();
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 16);
    EXPECT_EQ(progressOnDisk(), 16);
    EXPECT_TRUE(winfix::startShown());
    EXPECT_EQ(calcShown, 0);
    EXPECT_EQ(qrt95::DoorList_Read().marks.size(), 3u);
}

TEST_F(DoorListWindowTest, NoOpeningsEndsTheStepAtOnce)
{
    ASSERT_TRUE(qrt95::DoorFile_Write(1, {}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::DoorFile_Write(2, {}, qrt95::MayRewrite::Yes));
    lists::FrmDoorList::registerWindow();
    vbui::Forms::show(lists::FrmDoorList::kName);
    EXPECT_EQ(vbui::Forms::find(lists::FrmDoorList::kName), nullptr);   // ended and unloaded
    EXPECT_EQ(testsupport::readCp932File(jobFile("Doorlist.d8e")), "0\r\n");
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 17);
    EXPECT_TRUE(winfix::startShown());
    EXPECT_EQ(calcShown, 0);
}

// An openings plan from elsewhere names an opening W"D 3 on floor 2, which no list file can hold:
// the list's end refuses it and leaves a way on (the file as it was, or the others saved without it).
TEST_F(DoorListWindowTest, AMarkTheListCannotSaveLeavesAWayOn)
{
    ASSERT_TRUE(qrt95::DoorFile_Write(2, {opening("AW", "1", 2000, 5000), opening("WQD", "3", 2000, 8000)}, qrt95::MayRewrite::Yes));
    const QString plan = jobFile("Door02.d8e");
    testsupport::writeCp932File(plan, testsupport::readCp932File(plan).replace("WQD", "W\"D"));
    qrt95::DoorMark saved;
    saved.Symbol = "AW", saved.Number = "001", saved.WallKey = "0187001.";
    saved.OpeningType = "2", saved.maxW = "1500";
    ASSERT_TRUE(qrt95::DoorList_Write({saved}, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
    listtest::UnsavableMark_WayOut({
        QStringLiteral("W\"D003"), QStringLiteral("2階の建具伏図"),
        [&] {
            open();
            ASSERT_EQ(w->Marks.size(), 4u);
            ASSERT_EQ(w->Marks[0].maxW, "1500");
            w->Marks[0].maxW = "1600";
        },
        [&](int answer) {
            testsupport::dialogs().answer(vbui::vbOK).answer(answer);   // the incomplete list's warning first
            w->MnuDoorListEnd->click();
        },
        [&] { return winfix::startShown(); },
        [&] { winfix::tearDownWindows(); },
        [&] { return testsupport::readBytes(jobFile("Doorlist.d8e")); },
        [&] {
            const std::vector<qrt95::DoorMark> back = qrt95::DoorList_Read().marks;
            ASSERT_EQ(back.size(), 3u);
            EXPECT_EQ(back[0].maxW, "1600");
            for (const qrt95::DoorMark& m : back)
                EXPECT_NE(m.Symbol, "W\"D");
        },
    });
}

TEST_F(DoorListWindowTest, DamagedListFileOpensWithWhatCouldBeRead)
{
    qrt95::DoorMark saved;
    saved.Symbol = "AW", saved.Number = "001", saved.WallKey = "0187001.";
    saved.OpeningType = "2", saved.maxW = "1500";
    ASSERT_TRUE(qrt95::DoorList_Write({saved, saved}, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
    QString text = testsupport::readCp932File(jobFile("Doorlist.d8e"));
    text = text.left(text.lastIndexOf(QStringLiteral("\r\n\"AW\"")) + 2);   // the second entry missing
    testsupport::writeCp932File(jobFile("Doorlist.d8e"), text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains("符号数 2 は、ファイルにある1符号より多くなっています。"))
        << testsupport::dialogs().last().text.toStdString();
    EXPECT_EQ(testsupport::dialogs().last().title, "建具リスト");
    ASSERT_EQ(w->Marks.size(), 3u);
    EXPECT_EQ(w->Marks[0].maxW, "1500");
    EXPECT_EQ(w->Marks[0].OpeningType, "2");
}

// An openings plan whose point of an opening its file cannot read (kept as 0, so the opening lies
// on no wall) is told when the list opens, with the file, and the opening is gathered without its
// wall.
TEST_F(DoorListWindowTest, AnOpeningsPlanNotReadWholeIsToldWhenTheListOpens)
{
    const QString plan = jobFile("Door02.d8e");
    QByteArray floor2 = testsupport::readBytes(plan);
    ASSERT_EQ(floor2.count("2000,5000,"), 1);
    floor2.replace("2000,5000,", "2000,1E+39,");
    testsupport::writeBytes(plan, floor2);
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    const QString told = testsupport::dialogs().last().text;
    EXPECT_EQ(testsupport::dialogs().last().title, "建具リスト");
    EXPECT_TRUE(told.contains(QStringLiteral("Door02.d8e の一部を読めませんでした。"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("読めなかった部分の符号はリストにありません。保存の前に確かめます。")));
    EXPECT_EQ(testsupport::dialogs().pending(), 0);
    EXPECT_TRUE(std::any_of(w->Marks.begin(), w->Marks.end(),
                            [](const qrt95::DoorMark& m) { return m.Symbol == "AW" && m.WallKey.isEmpty(); }));
}

// With FRAMEQS_SHOTS set, the window at 1366 × 768: the index page, the type picker, a sheet with
// a cell open and a type-3 sheet, saved there.
TEST_F(DoorListWindowTest, ScreensAt1366)
{
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    if (out.isEmpty())
        GTEST_SKIP() << "FRAMEQS_SHOTS not set";
    vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
    qrt95::DoorMark sd;
    sd.Symbol = "SD", sd.Number = "002", sd.WallKey = "0187002.";
    sd.OpeningType = "3";
    sd.maxW = "3000", sd.maxH = "2100";
    sd.wR = sd.wL = "800", sd.hR = sd.hL = "900";
    ASSERT_TRUE(qrt95::DoorList_Write({sd}, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
    open();
    auto shot = [&](const char* name) {
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        w->grab().save(out + QLatin1Char('/') + QString::fromUtf8(name) + QStringLiteral(".png"));
    };
    shot("door-index");
    clickMark(1);
    shot("door-type");
    pickType(0, 0);
    shot("door-sheet-cell");
    w->ComListClose_Click();
    clickMark(3);
    shot("door-sheet-type3");
}

namespace {

class DoorSheetHeadingTest : public DoorListWindowTest, public testing::WithParamInterface<QSize> {};

} // namespace

// The sheets of the cards of the lowest row (the first, the middle and the last column) show the
// mark's heading ("AW001[1階]...(→2)") standing over the title band, a clear pixel row between
// its glyphs and the band's upper rule, and the band's texts inside the band.
TEST_P(DoorSheetHeadingTest, TheHeadingStandsClearOfTheBand)
{
    vbui::Screen::setPixelSizeOverride(GetParam());
    open();
    fillAll();
    for (int k : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "card " << k);
        if (w->Picture2->Visible())
            w->ComListClose_Click();
        clickMark(k);
        ASSERT_TRUE(w->Picture2->Visible());
        QCoreApplication::processEvents();
        const QImage& img = w->Picture2->picture();
        EXPECT_TRUE(testsupport::headingClearOfBand(img, *w->Picture2, vbui::pixelOf(lists::kDoorYellow)));
        EXPECT_TRUE(testsupport::bandRowsClear(img, *w->Picture2, w->PageGeom().bandH, vbui::pixelOf(lists::kDoorOlive)));
        testsupport::shot(*w, QStringLiteral("door-sheet-heading-%1x%2-card%3").arg(GetParam().width()).arg(GetParam().height()).arg(k));
    }
    vbui::Screen::setPixelSizeOverride(QSize());
}

INSTANTIATE_TEST_SUITE_P(Screens, DoorSheetHeadingTest, testing::Values(QSize(1366, 768), QSize(1920, 1080)),
                         testsupport::screenSizeName);

// On an X screen under its window manager (FRAMEQS_SHOTS names the pictures' folder), at the
// screen's own size: the cards of the lowest row clicked with the pointer open sheets whose
// heading stands over the title band, clear of its upper rule; pictures of the window.
TEST_F(DoorListWindowTest, SheetHeadingOfClickedCardsOnTheXScreen)
{
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    if (out.isEmpty() || !testsupport::xInput())
        GTEST_SKIP() << "needs FRAMEQS_SHOTS, an X screen and xdotool";
    const QSize screen = QGuiApplication::primaryScreen()->size();
    vbui::Screen::setPixelSizeOverride(screen);
    open();
    fillAll();
    w->activateWindow();
    testsupport::xSettle();
    for (int k : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "card " << k);
        if (w->Picture2->Visible())   // 閉じる
            testsupport::xClick(w->ComListClose, w->ComListClose->rect().center());
        const QPointF c = lists::DoorCard_Centre(w->PageGeom(), k);
        testsupport::xClick(w->Picture1, testsupport::pixelOf(*w->Picture1, c.x(), c.y()));
        ASSERT_TRUE(w->Picture2->Visible());
        EXPECT_TRUE(testsupport::headingClearOfBand(w->Picture2->picture(), *w->Picture2, vbui::pixelOf(lists::kDoorYellow)));
        EXPECT_TRUE(testsupport::bandRowsClear(w->Picture2->picture(), *w->Picture2, w->PageGeom().bandH,
                                               vbui::pixelOf(lists::kDoorOlive)));
        w->grab().save(out + QStringLiteral("/door_heading_x_%1x%2_card%3.png").arg(screen.width()).arg(screen.height()).arg(k));
    }
    vbui::Screen::setPixelSizeOverride(QSize());
}

namespace {

class DoorListKeysTest : public DoorListWindowTest {
protected:
    // The first opening's largest width, its type picked: a click on the calculator's key 1, 5
    // typed, the help button and its box, a digit typed; Enter takes what was typed, not the key
    // 1 pressed again.
    void keyClickedThenTyped(const testsupport::UserInput& user)
    {
        testsupport::screenOfTheWalk(user);
        open();
        testsupport::activate(w);
        const QPointF c = lists::DoorCard_Centre(w->PageGeom(), 1);
        user.click(w->Picture1, testsupport::pixelOf(*w->Picture1, c.x(), c.y()));
        ASSERT_TRUE(w->Picture3->Visible());
        user.click(w->Picture3, testsupport::pixelOf(*w->Picture3, -90, 0));
        ASSERT_EQ(w->ItemName, "最大横幅");
        const QString typed = testsupport::walkKeysThenEnter(*w, user, QStringLiteral("door-list-key-clicked"), {w->ComHelpBotn});
        EXPECT_EQ(w->Marks[0].maxW, typed);
        EXPECT_NE(w->ItemName, "最大横幅") << "the entry taken, the next cell open";
    }
};

} // namespace

TEST_F(DoorListKeysTest, AClickedKeyLeavesTheKeysInTheCalculator) { keyClickedThenTyped({}); }

TEST_F(DoorListKeysTest, AClickedKeyOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    keyClickedThenTyped({true});
}

// A value holding a quote, put into the entry box past the calculator's keys and taken by a click
// on the box (or a paste), is no value a list file holds: the entry refuses it with its message and
// the mark keeps what it held, so the list's end saves it as ever.
TEST_F(DoorListWindowTest, AnEntryHoldingAQuoteIsRefusedAndTheMarkKeepsItsValue)
{
    qrt95::DoorMark saved;
    saved.Symbol = "SD", saved.Number = "002", saved.WallKey = "0187002.";
    saved.OpeningType = "2", saved.maxW = "1500";
    ASSERT_TRUE(qrt95::DoorList_Write({saved}, qrt95::ListKept<qrt95::DoorMark>::afresh()).ok());
    open();
    ASSERT_EQ(w->Marks.size(), 3u);
    ASSERT_EQ(w->Marks[2].maxW, "1500");
    clickMark(3);
    ASSERT_TRUE(w->Picture2->Visible());
    for (bool panelEnter : {false, true}) {
        SCOPED_TRACE(panelEnter ? "the calculator's Enter" : "the keyboard's Enter");
        w->Cell_Open("LblmaxW");
        testsupport::typeText(w->CalcDspCombo, QStringLiteral("1600\""));
        w->CalcDspCombo_Click();
        testsupport::dialogs().answer(vbui::vbOK);
        if (panelEnter)
            testsupport::click(&w->CalcCom(16), QPoint(3, 3));
        else
            testsupport::pressKey(w->CalcDspCombo, 13);
        EXPECT_EQ(testsupport::dialogs().last().title, "入力ﾁｪｯｸ");
        EXPECT_EQ(testsupport::dialogs().last().text, "入力「1600\"」には、リストファイルに保存できない文字（\" など）があります。");
        EXPECT_EQ(w->Marks[2].maxW, "1500");
        EXPECT_EQ(w->ItemName, "最大横幅") << "the cell stays open";
        EXPECT_TRUE(w->CalcDspCombo->Text().isEmpty());
    }
    keys("1600");
    EXPECT_EQ(w->Marks[2].maxW, "1600");
    w->ComListClose_Click();
    testsupport::dialogs().answer(vbui::vbOK);   // the incomplete list's warning
    w->MnuDoorListEnd->click();
    EXPECT_TRUE(winfix::startShown());
    const std::vector<qrt95::DoorMark> back = qrt95::DoorList_Read().marks;
    const auto sd = std::find_if(back.begin(), back.end(), [](const qrt95::DoorMark& m) { return m.Symbol == "SD"; });
    ASSERT_NE(sd, back.end());
    EXPECT_EQ(sd->maxW, "1600");
}

// A list complete on the screen whose end the user lets go without a mark it cannot save, or with
// the file as it was, is not done on disk: the step ends as an incomplete list's, the progress at
// the step before and the start window shown, never the openings list marked done.
TEST_F(DoorListWindowTest, ACompleteEndPastAMarkItCannotSaveIsNoStepDone)
{
    ASSERT_TRUE(qrt95::DoorFile_Write(2, {opening("AW", "1", 2000, 5000), opening("WQD", "3", 2000, 8000)}, qrt95::MayRewrite::Yes));
    const QString plan = jobFile("Door02.d8e");
    testsupport::writeCp932File(plan, testsupport::readCp932File(plan).replace("WQD", "W\"D"));
    for (const int answer : {vbui::vbNo, vbui::vbYes}) {
        SCOPED_TRACE(answer == vbui::vbNo ? "いいえ" : "はい");
        qrt95::jobContext().SinkouStep = 16;
        open();
        fillAll();
        testsupport::dialogs().answer(answer);
        w->MnuDoorListEnd->click();
        EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("「W\"D003」の名称は2階の建具伏図で直して下さい。")));
        EXPECT_EQ(qrt95::jobContext().SinkouStep, 16);
        EXPECT_EQ(progressOnDisk(), 16);
        EXPECT_TRUE(winfix::startShown());
        EXPECT_EQ(calcShown, 0);
        EXPECT_EQ(qrt95::DoorList_Read().marks.size(), answer == vbui::vbNo ? 0u : 3u);
        winfix::tearDownWindows();
    }
}
