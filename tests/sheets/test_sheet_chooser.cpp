// The sheet chooser of work step 25: its grid and marks, opening the editor, printing, and
// block delete and copy, driven through its keys and buttons.
#include "sheets/frm_ifm_qrt_edit.h"
#include "sheets/frm_qrt_edit.h"

#include "platform/ui/recording_surface.h"
#include "platform/ui/printer.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "support/window_job_fixture.h"

#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace sheets;
using namespace qrt95;

namespace {

class ChooserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        winfix::setUpJob(QStringLiteral("\\data\\job1\\"), QStringLiteral("テスト"), 24);
        JobSettings& s = jobSettings();
        s.TijoSu = QStringLiteral("3");
        s.KaiSu = 3;
        s.KaiName(1) = QStringLiteral("1");
        s.KaiName(2) = QStringLiteral("2");
        s.KaiName(3) = QStringLiteral("3");
        s.KaiName(4) = QStringLiteral("R");
        registerWindows();
    }
    void TearDown() override
    {
        vbui::Forms::reset();
        clearStepWindows();
        vbui::setPrinter(nullptr);
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
    }

    static void put(int kind, int floor, const QString& name, bool rebar = false)
    {
        SheetRow r;
        if (rebar) {
            r.T_MeiSyo = name;
            r.T_Kei = 13;
            r.T_NagaSiki = QStringLiteral("6k2");
            r.T_TaniNaga = vb::Currency::fromDouble(6);
            r.T_ZenNaga = vb::Currency::fromDouble(12);
            r.T_HonSu = vb::Currency::fromDouble(2);
            r.T_Kasyo = 1;
        } else {
            r.C_MeiSyo = name;
            r.C_ConcSiki = QStringLiteral("1*1");
            r.C_ConcTi = r.C_ConcVol = vb::Currency::fromDouble(1);
            r.C_ConcKasyo = 1;
        }
        ASSERT_TRUE(SheetFile_Write(JobFilePath(SheetFile_Name(kind, floor, true)), {r}));
    }
    static void registerWindows()
    {
        clearStepWindows();
        vbui::Forms::registerForm<winfix::StartStub>(kStartWindowName);
        registerSheetWindows();
    }
    static bool exists(int kind, int floor) { return JobFileExists(SheetFile_Name(kind, floor, true)); }

    frmIFMqrtEdit& open()
    {
        EXPECT_TRUE(openStepWindow(WorkStep::SheetEdit));
        auto* f = dynamic_cast<frmIFMqrtEdit*>(vbui::Forms::find(frmIFMqrtEdit::kName));
        EXPECT_TRUE(f && f->Visible());
        return *f;
    }
    static void select(frmIFMqrtEdit& f, int kind, int floor, int kind2 = -1, int floor2 = -1)
    {
        const int rows = f.EditIFMgrid->Rows();
        f.EditIFMgrid->setRow(Chooser_Row(rows, floor));
        f.EditIFMgrid->setCol(kind + 2);
        f.EditIFMgrid_RowColChange();
        if (kind2 >= 0) {
            f.EditIFMgrid->setRowSel(Chooser_Row(rows, floor2));
            f.EditIFMgrid->setColSel(kind2 + 2);
        }
    }
    static void key(frmIFMqrtEdit& f, int code, int shift = 0) { f.EditIFMgrid_KeyDown(code, shift); }
    // The lines on a button's face that do not fit it whole.
    static QStringList cutLines(const vbui::CommandButton* b)
    {
        QStyleOptionButton opt;
        opt.initFrom(b);
        const QRect face = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        const QFontMetrics fm(b->font());
        const QStringList lines = b->text().split(QLatin1Char('\n'));
        QStringList cut;
        for (const QString& l : lines)
            if (fm.horizontalAdvance(l) > face.width() || fm.height() * lines.size() > face.height())
                cut << l;
        return cut;
    }
    // The whole screen under the window manager, when FRAMEQS_SHOTS names a folder.
    static void screenShot(const QString& name)
    {
        const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
        if (out.isEmpty())
            return;
        QTest::qWait(500);
        QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                      QDir(out).filePath(name + QStringLiteral(".png"))});
    }
};

} // namespace

TEST_F(ChooserTest, GridOfFloorsByKindsMarksTheSheetsThatHoldRows)
{
    put(COLM, 1, "c1");
    put(BEAM, 3, "b3");
    testsupport::writeCp932File(JobFilePath(SheetFile_Name(SLAB, 2, true)), QStringList{});   // empty: no mark
    frmIFMqrtEdit& f = open();
    EXPECT_EQ(f.Caption(), QStringLiteral("zize 計算書編集  工事名(テスト)"));
    ASSERT_EQ(f.EditIFMgrid->Rows(), 6);   // KaiNo 0 .. 4 and the header
    EXPECT_EQ(f.EditIFMgrid->TextMatrix(5, 0), QStringLiteral("00層"));
    EXPECT_EQ(f.EditIFMgrid->TextMatrix(5, 1), QStringLiteral("基礎"));
    EXPECT_EQ(f.EditIFMgrid->TextMatrix(4, 1), QStringLiteral("1階"));
    EXPECT_EQ(f.EditIFMgrid->TextMatrix(0, COLM + 2), QStringLiteral("柱"));
    EXPECT_EQ(f.EditIFMgrid->TextMatrix(4, COLM + 2), QStringLiteral("◎"));
    EXPECT_EQ(f.EditIFMgrid->TextMatrix(2, BEAM + 2), QStringLiteral("◎"));
    EXPECT_TRUE(f.EditIFMgrid->TextMatrix(3, SLAB + 2).isEmpty());
    // the red cell starts on 雑① of the foundation level
    EXPECT_EQ(runState().EditBuiKind, ZAT1);
    EXPECT_EQ(runState().EditKaiNo, 0);
    EXPECT_EQ(f.comBuiAllFlr->Caption(), QStringLiteral("雑①の全階を印刷"));
    select(f, COLM, 2);
    EXPECT_EQ(f.comBuiAllFlr->Caption(), QStringLiteral("柱の全階を印刷"));
    EXPECT_EQ(runState().EditKaiNo, 2);
}

// The grid's rows as the job's settings file holds its first two lines: a file whose items there
// are all empty (or a file of nothing) is a job without settings and shows every level; one
// holding an item shows the job's floors. The items the reader counts empty as the settings
// window shows them are no settings held, also when the chooser reads the file again.
TEST_F(ChooserTest, AFileWithoutSettingsInItsFirstTwoLinesShowsEveryLevel)
{
    QString emptyFloors;
    for (int n = 3; n <= 35; ++n)
        emptyFloors += n <= 27 ? "\"\",\"\"\r\n" : n <= 32 || n >= 34 ? "\"\"\r\n" : "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    const struct {
        const char* what;
        QString file;
        int rows;
    } cases[] = {
        {"empty items", "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n\"\",\"\",\"\",\"\",\"\"\r\n" + emptyFloors, 27},
        {"a file of nothing", QString(), 27},
        {"a rate alone", "\"\",\"\",\"\",\"4\",\"\",\"\",\"\",\"\"\r\n\"\",\"\",\"\",\"\",\"\"\r\n" + emptyFloors, 3},
        {"two floors", "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n\"\",\"\",\"0\",\"02\",\"0\"\r\n" + emptyFloors, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetJobSettings();
        testsupport::writeCp932File(JobFilePath(QStringLiteral("VuvSyoki.d8e")), c.file);
        for (const char* time : {"opened", "opened again"}) {
            SCOPED_TRACE(time);
            frmIFMqrtEdit& w = open();
            EXPECT_EQ(w.EditIFMgrid->Rows(), c.rows);
            vbui::Forms::reset();
            registerWindows();
        }
    }
}

TEST_F(ChooserTest, AnAutomaticKindWarnsOnceAndTheEndReturnsToTheStart)
{
    frmIFMqrtEdit& f = open();
    select(f, COLM, 1);
    testsupport::dialogs().answer(vbui::vbCancel);
    f.comIFMkettei_Click();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("自動計算領域での雑躯体処理"));
    EXPECT_EQ(runState().ZatuWarnFlag, 0);
    EXPECT_TRUE(f.Visible());
    f.comIFMcansel_Click();
    EXPECT_TRUE(vbui::Forms::find(kStartWindowName));
    EXPECT_FALSE(vbui::Forms::find(frmIFMqrtEdit::kName));
    EXPECT_EQ(runState().EditBuiKind, 0);
}

TEST_F(ChooserTest, TheWarningClosedWithEnterOpensTheEditorAtRest)
{
    QVector<SheetRow> slab(40);
    for (SheetRow& r : slab)
        r.C_MeiSyo = QStringLiteral("S1");
    ASSERT_TRUE(SheetFile_Write(JobFilePath(SheetFile_Name(SLAB, 0, true)), slab));
    const struct {
        int kind, floor;
    } cases[] = {{COLM, 1}, {SLAB, 0}};
    quint64 time = 1000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        runState().ZatuWarnFlag = 0;
        frmIFMqrtEdit& f = open();
        select(f, c.kind, c.floor);
        // the real warning, closed by a press of Enter held a while
        vbui::QtDialogService qt;
        vbui::setDialogService(&qt);
        time += 10000;
        const std::vector<testsupport::WindowKey> enter = testsupport::keystroke(time, true);
        size_t sent = 0;
        QTimer::singleShot(0, [&] {
            sent = testsupport::toOpenBox(Qt::Key_Return, enter);
            testsupport::closeLeftOpenBox();
        });
        QTest::mouseClick(f.comZatuBuiKettei, Qt::LeftButton);
        vbui::setDialogService(&testsupport::dialogs());
        ASSERT_EQ(sent, 1u);   // the press closed it
        auto* e = dynamic_cast<frmQRTedit*>(vbui::Forms::find(frmQRTedit::kName));
        ASSERT_TRUE(e && e->Visible());
        vbui::FlexGrid* g = e->pageGrid();
        const int row = g->Row(), col = g->Col();
        // the rest of it comes after to the editor, which has the keys now
        testsupport::toWindow(e->windowHandle(), Qt::Key_Return, enter, sent);
        EXPECT_FALSE(e->InputText->isVisible());
        EXPECT_EQ(g->Row(), row);
        EXPECT_EQ(g->Col(), col);
        EXPECT_TRUE(e->comF[1]->isEnabled());   // 終了
        // a new Enter opens the entry box
        testsupport::toWindow(e->windowHandle(), Qt::Key_Return, testsupport::keystroke(time + 3000, false));
        EXPECT_TRUE(e->InputText->isVisible());
        vbui::Forms::reset();
        registerWindows();
    }
}

TEST_F(ChooserTest, DeleteAsksTwiceAndIsRefusedWhileACopyWaits)
{
    put(COLM, 1, "c1");
    put(BEAM, 3, "b3");
    put(SLAB, 3, "s3");
    frmIFMqrtEdit& f = open();
    select(f, COLM, 3, BEAM, 1);
    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbCancel);
    key(f, 46);
    EXPECT_EQ(testsupport::dialogs().records().front().text,
              QStringLiteral("1～3階の柱～梁 のデータを削除します。よろしいですか？"));
    EXPECT_TRUE(exists(COLM, 1));
    select(f, COLM, 3, BEAM, 1);
    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
    key(f, 46);
    EXPECT_FALSE(exists(COLM, 1));
    EXPECT_FALSE(exists(BEAM, 3));
    EXPECT_TRUE(exists(SLAB, 3));
    EXPECT_TRUE(f.EditIFMgrid->TextMatrix(2, BEAM + 2).isEmpty());

    select(f, SLAB, 3);
    key(f, 67, 2);
    EXPECT_TRUE(f.copyMode());
    testsupport::dialogs().answer(vbui::vbOK);
    key(f, 46);   // refused: the copy stays pending
    EXPECT_TRUE(exists(SLAB, 3));
    EXPECT_TRUE(f.copyMode());
    key(f, 27);
    EXPECT_FALSE(f.copyMode());
}

TEST_F(ChooserTest, CopyAndPasteABlockThroughTheButton)
{
    put(COLM, 1, "c1");
    put(BEAM, 2, "b2");
    frmIFMqrtEdit& f = open();
    select(f, COLM, 2, BEAM, 1);
    f.comBuiCopy_Click();
    EXPECT_EQ(f.comBuiCopy->Caption(), frmIFMqrtEdit::pasteCaption());
    EXPECT_FALSE(f.comBuiKill->isEnabled());
    select(f, COLM, 3);
    f.comBuiCopy_Click();
    EXPECT_FALSE(f.copyMode());
    EXPECT_EQ(f.EditIFMgrid->TextMatrix(3, COLM + 2), QStringLiteral("◎"));   // c1 on floor 2
    EXPECT_EQ(f.EditIFMgrid->TextMatrix(2, BEAM + 2), QStringLiteral("◎"));   // b2 on floor 3
    EXPECT_TRUE(f.comBuiKill->isEnabled());

    // in paste mode the selection keeps the block's size and is pushed back inside the grid
    select(f, ZAT2, 1, ZAT3, 1);
    key(f, 67, 2);
    select(f, ZAT3, 2);
    EXPECT_EQ(f.EditIFMgrid->Col(), ZAT2 + 2);
    EXPECT_EQ(f.EditIFMgrid->ColSel(), ZAT3 + 2);
    key(f, 27);
    EXPECT_FALSE(f.copyMode());
}

TEST_F(ChooserTest, PrintsEveryMarkedSheetPartByPart)
{
    put(COLM, 1, "c1");
    put(ZAT1, 2, QStringLiteral("主筋"), true);
    vbui::RecordingSurface rec;
    vbui::setPrinter(&rec);
    frmIFMqrtEdit& f = open();
    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbNo);
    f.comAllAllFlr_Click();
    const QString all = rec.texts().join(QLatin1Char('|'));
    EXPECT_TRUE(all.contains(QStringLiteral("c1"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("主筋"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("6k2")));   // the anchorage count is split off
    EXPECT_TRUE(f.EditIFMgrid->isVisible());
    EXPECT_EQ(runState().PrintStopFlag, 0);

    rec.clear();
    testsupport::dialogs().answer(vbui::vbCancel);
    f.comAllAllFlr_Click();
    EXPECT_TRUE(rec.texts().isEmpty());
}

// Whatever a print command ends with, printed, cancelled at its blank-row question or at its
// first, the keys go back to the grid, not to 削除 or another button of the row.
TEST_F(ChooserTest, APrintGivesTheKeysBackToTheGrid)
{
    put(COLM, 1, "c1");
    vbui::RecordingSurface rec;
    vbui::setPrinter(&rec);
    frmIFMqrtEdit& f = open();
    select(f, COLM, 1);
    const struct {
        bool allKinds;
        std::vector<int> answers;
    } cases[] = {{true, {vbui::vbOK, vbui::vbNo}}, {false, {vbui::vbOK, vbui::vbNo}},
                 {false, {vbui::vbOK, vbui::vbCancel}}, {true, {vbui::vbCancel}}};
    for (const auto& c : cases) {
        for (int a : c.answers)
            testsupport::dialogs().answer(a);
        QTest::mouseClick(c.allKinds ? f.comAllAllFlr : f.comBuiAllFlr, Qt::LeftButton);
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus, f.EditIFMgrid) << c.allKinds << c.answers.size() << " "
                                        << (focus ? focus->objectName().toStdString() : "none");
    }
    EXPECT_TRUE(exists(COLM, 1));
}

// At 1366 by 768 the paste caption stands whole on its two lines, and the printer stop that a
// print leaves shown stays inside the window with its caption whole.
TEST_F(ChooserTest, ButtonsStayWholeInsideTheWindowAt1366)
{
    vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
    put(COLM, 1, "c1");
    vbui::RecordingSurface rec;
    vbui::setPrinter(&rec);
    frmIFMqrtEdit& f = open();
    select(f, COLM, 1);
    QTest::mouseClick(f.comBuiCopy, Qt::LeftButton);
    ASSERT_TRUE(f.copyMode());
    screenShot(QStringLiteral("chooser-paste"));
    EXPECT_EQ(cutLines(f.comBuiCopy).join(QLatin1Char('|')).toStdString(), "");
    key(f, 27);
    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbNo);
    QTest::mouseClick(f.comAllAllFlr, Qt::LeftButton);
    ASSERT_TRUE(f.comKillPrintJob->isVisible());
    screenShot(QStringLiteral("chooser-after-print"));
    const QRect stop(f.comKillPrintJob->mapTo(&f, QPoint(0, 0)), f.comKillPrintJob->size());
    EXPECT_TRUE(f.rect().contains(stop)) << stop.right() << " of " << f.width();
    EXPECT_EQ(cutLines(f.comKillPrintJob).join(QLatin1Char('|')).toStdString(), "");
    vbui::Screen::setPixelSizeOverride(QSize());
}

// At either screen size, with the most floors a job holds and with two, every row of the grid
// holds its labels whole and stands in the grid's view with no scroll bar over it, the red start
// cell (雑① of the foundation level) among them; the button row below the grid and inside the
// window, the window on the screen.
TEST_F(ChooserTest, EveryRowStandsWholeWithTheStartCellInSight)
{
    const struct {
        QSize screen;
        int floors;
    } cases[] = {{{1366, 768}, 25}, {{1366, 768}, 2}, {{1920, 1080}, 25}, {{1920, 1080}, 2}};
    for (const auto& c : cases) {
        const std::string at = std::to_string(c.screen.width()) + "x" + std::to_string(c.screen.height()) + ", " +
                               std::to_string(c.floors) + " floors";
        SCOPED_TRACE(at);
        JobSettings& s = jobSettings();
        s.KaiSu = int16_t(c.floors);
        s.TijoSu = QString::number(c.floors);
        for (int k = 1; k < 26; ++k)
            s.KaiName(k) = k > c.floors ? QString() : k == c.floors ? QStringLiteral("PR") : QString::number(k);
        vbui::Screen::setPixelSizeOverride(c.screen);
        frmIFMqrtEdit& f = open();
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        screenShot(QStringLiteral("chooser-%1x%2-%3floors").arg(c.screen.width()).arg(c.screen.height()).arg(c.floors));
        vbui::FlexGrid* g = f.EditIFMgrid;
        ASSERT_EQ(g->Rows(), c.floors + 3);
        EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(g->verticalScrollBar()->isVisible());
        const QFontMetrics fm(g->font());
        const QRect view = g->viewport()->rect();
        for (int r = 0; r < g->Rows(); ++r) {
            // the text's line and the grid line under it
            EXPECT_GE(g->rowHeight(r), fm.height() + 1) << "row " << r << " " << g->TextMatrix(r, 1).toStdString();
            const QRect cell = g->visualRect(g->model()->index(r, 0));
            EXPECT_TRUE(view.contains(cell)) << "row " << r << " at " << cell.bottom() << " of " << view.bottom();
        }
        EXPECT_EQ(g->Row(), g->Rows() - 1);
        EXPECT_EQ(g->Col(), ZAT1 + 2);
        // headers, floor labels and marks all centred
        for (const QPoint cell : {QPoint(0, 0), QPoint(ZAT1 + 2, 0), QPoint(0, 1), QPoint(1, g->Rows() - 1),
                                  QPoint(ZAT1 + 2, g->Rows() - 1)}) {
            g->setRow(cell.y());
            g->setCol(cell.x());
            EXPECT_EQ(g->CellAlignment(), vbui::flexAlignCenterCenter) << cell.y() << ", " << cell.x();
        }
        const QRect start = g->visualRect(g->model()->index(g->Rows() - 1, ZAT1 + 2));
        EXPECT_TRUE(view.contains(start)) << start.bottom() << " of " << view.bottom();
        const QRect grid = g->geometry();
        EXPECT_TRUE(f.rect().contains(grid)) << grid.bottom() << " of " << f.height();
        for (const vbui::CommandButton* b : {f.comZatuBuiKettei, f.comBuiKill, f.comBuiCopy, f.comBuiAllFlr,
                                             f.comAllAllFlr, f.comZatuBuiCanSel}) {
            EXPECT_GT(b->y(), grid.bottom()) << b->objectName().toStdString();
            EXPECT_TRUE(f.rect().contains(b->geometry())) << b->objectName().toStdString();
        }
        EXPECT_LE(f.frameGeometry().bottom(), c.screen.height());
        EXPECT_LE(f.frameGeometry().right(), c.screen.width());
        vbui::Forms::reset();
        registerWindows();
    }
    vbui::Screen::setPixelSizeOverride(QSize());
}

// On an X screen under its window manager (FRAMEQS_SHOTS names the pictures' folder), at the
// screen's own size: with the most floors and with two, the pointer picks a cell of the bottom
// row and the arrow keys move the red cell from there; the clicks and keys from xdotool.
TEST_F(ChooserTest, TheBottomRowTakesThePointerAndKeysOnTheXScreen)
{
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    if (out.isEmpty() || QGuiApplication::platformName() != QLatin1String("xcb") ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "needs FRAMEQS_SHOTS, an X screen and xdotool";
    const auto settle = [] {
        for (int i = 0; i < 20; ++i) {
            QCoreApplication::processEvents();
            QThread::msleep(25);
        }
    };
    const auto xdo = [&](const QStringList& args) {
        QProcess::execute(QStringLiteral("xdotool"), args);
        settle();
    };
    const QSize screen = QGuiApplication::primaryScreen()->size();
    vbui::Screen::setPixelSizeOverride(screen);
    for (int floors : {25, 2}) {
        SCOPED_TRACE(floors);
        JobSettings& s = jobSettings();
        s.KaiSu = int16_t(floors);
        s.TijoSu = QString::number(floors);
        for (int k = 1; k < 26; ++k)
            s.KaiName(k) = k > floors ? QString() : QString::number(k);
        frmIFMqrtEdit& f = open();
        f.activateWindow();
        settle();
        vbui::FlexGrid* g = f.EditIFMgrid;
        const int bottom = g->Rows() - 1;
        const QPoint zat2 = g->viewport()->mapToGlobal(g->visualRect(g->model()->index(bottom, ZAT2 + 2)).center());
        xdo({QStringLiteral("mousemove"), QString::number(zat2.x()), QString::number(zat2.y()), QStringLiteral("click"),
             QStringLiteral("1")});
        EXPECT_EQ(runState().EditBuiKind, ZAT2);
        EXPECT_EQ(runState().EditKaiNo, 0);
        xdo({QStringLiteral("key"), QStringLiteral("Left")});
        EXPECT_EQ(runState().EditBuiKind, ZAT1);
        xdo({QStringLiteral("key"), QStringLiteral("Up")});
        EXPECT_EQ(runState().EditKaiNo, 1);
        xdo({QStringLiteral("key"), QStringLiteral("Down")});
        EXPECT_EQ(runState().EditKaiNo, 0);
        EXPECT_EQ(g->Row(), bottom);
        screenShot(QStringLiteral("chooser-x-%1x%2-%3floors").arg(screen.width()).arg(screen.height()).arg(floors));
        vbui::Forms::reset();
        registerWindows();
    }
    vbui::Screen::setPixelSizeOverride(QSize());
}
