// The calculation start panel and the column calculation window, driven by clicks.
#include "calc/calc_window.h"
#include "calc/calc_windows_register.h"
#include "calc/calcstart/calc_start_logic.h"
#include "calc/frm_beam_keisan.h"
#include "calc/frm_clm_keisan.h"
#include "calc/frm_kaidan_keisan.h"
#include "calc/frm_kiso_keisan.h"
#include "calc/frm_slab_keisan.h"
#include "calc/frm_keisan_ifm.h"
#include "calc/frm_wall_keisan.h"

#include "colcalc/colcalc_fixture.h"
#include "support/calc_chain.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/stair_list_file.h"
#include "staircalc/staircalc_fixture.h"
#include "platform/core/replace_file.h"
#include "platform/core/vbpath.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/jobfiles/wall_file.h"
#include "shared/model/jobfiles/wall_list_file.h"
#include "shared/model/rebar/wall_list_keys.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/model/tally/tally_engine.h"
#include "shared/model/state/run_state.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/nav/calc_windows.h"
#include "shared/ui/nav/step_dispatch.h"
#include "shared/ui/nav/step_handover.h"

#include <QCloseEvent>
#include <QTimer>

using namespace calc;
using namespace colcalctest;

namespace {

class CalcWindows : public ColumnJob {
protected:
    void SetUp() override
    {
        testsupport::useChainScreen();
        ColumnJob::SetUp();
        testsupport::openCalcChain();
        // The other calculation windows only note that they were shown.
        for (int step : {19, 21})
            qrt95::registerCalcWindow(step, [this, step] { shown << step; });
        qrt95::setProgramEnd([this] { ++ended; });
    }
    void TearDown() override
    {
        testsupport::closeCalcChain();
        qrt95::setProgramEnd({});
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
        ColumnJob::TearDown();
    }

    FrmKeisanIFM& openPanel(int16_t board, int16_t entry)
    {
        qrt95::runState().BoardWork = board;
        qrt95::jobContext().EntryWork = entry;
        qrt95::openStepWindow(board);
        auto* p = dynamic_cast<FrmKeisanIFM*>(vbui::Forms::find(FrmKeisanIFM::kName));
        EXPECT_TRUE(p && p->Visible());
        return *p;
    }

    static void press(QWidget* w) { testsupport::click(w, QPoint(5, 5)); }
    static bool startShown() { return vbui::Forms::find(qrt95::kStartWindowName) != nullptr; }

    // Working copies of floors 00 and 26 of several kinds, and an automatic result.
    static void writeSheets()
    {
        for (const char* key : {"KISO", "KCLM", "COLM", "BEAM", "STEP", "ZAT1"})
            for (int f : {0, 26})
                write(QStringLiteral("%1_CTG_LST%2.d8e").arg(key, nn(f)), {"x"});
        write("COLM_CT01.d8e", {"x"});
    }

    // Two floors whose second holds a column without a list mark: the column calculation stops
    // at floor 2.
    void writeJobStoppingAtFloor2()
    {
        setFloors(2, 3500);
        writeColumns(1, {{"C1", 0, 0}});
        writeList(1, {{"C1"}});
        writeColumns(2, {{"C7", 0, 0}});
        writeSettings();
    }

    QList<int> shown;
    int ended = 0;
};

// A calculation window of no floors at the foundations' step: a calculation of the family plugs
// in by its window and one registration.
class FoundationStandIn : public CalcWindow {
public:
    static inline const QString kName = QStringLiteral("FoundationStandIn");
    FoundationStandIn()
        : CalcWindow(kName, QStringLiteral("基礎 計算"), QStringLiteral("Midasi"),
                     CalcWindowTexts{QStringLiteral("基礎計算"), QStringLiteral("階 基礎 計算 "),
                                     QStringLiteral("階 基礎計算 "), QStringLiteral("基礎を計算しています")})
    {
    }

protected:
    Calculation calculation(qrt95::CalcMarks&) override
    {
        Calculation c;
        c.step = qrt95::WorkStep::FoundationCalc;
        c.title = QStringLiteral("基礎計算");
        c.firstFloor = 1;
        c.lastFloor = 0;
        return c;
    }
    QString writtenText(int) const override { return QStringLiteral("基礎計算が終わりました。"); }
};

} // namespace

TEST(CalcStartLogic, KindsDeletedByEntryMode)
{
    struct Case {
        int16_t entry;
        const char* keys;
    } cases[] = {
        {0, "KISO KBEM KSLB DOMA KWAL KCLM COLM BEAM SLAB WALL STEP"},
        {19, "KISO KBEM KSLB DOMA KWAL KCLM COLM BEAM SLAB WALL STEP"},
        {20, "COLM BEAM SLAB WALL STEP"},
        {23, "WALL STEP"},
        {24, "STEP"},
        {25, ""},
        {26, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CalcStart_KindKeys(c.entry).join(' '), c.keys) << c.entry;
}

TEST_F(CalcWindows, StartDeletesLaterWorkingCopiesAndRunsTheColumnCalculation)
{
    writeSheets();
    writeColumns(1, {{"C1", 0, 0}});
    writeList(1, {{"C1"}});
    writeSettings();
    FrmKeisanIFM& p = openPanel(20, 20);
    EXPECT_EQ(p.Caption(), "zize 計算確認  工事名(テスト)");
    EXPECT_FALSE(p.KosinALPicture->Visible());
    EXPECT_EQ(p.CalcStepLabel->Caption(), "実行する計算：柱計算");
    press(p.comKeisan);

    for (const char* gone : {"COLM_CTG_LST00.d8e", "COLM_CTG_LST26.d8e", "BEAM_CTG_LST26.d8e", "STEP_CTG_LST00.d8e"})
        EXPECT_FALSE(exists(gone)) << gone;
    for (const char* kept : {"KISO_CTG_LST00.d8e", "KCLM_CTG_LST26.d8e", "ZAT1_CTG_LST00.d8e"})
        EXPECT_TRUE(exists(kept)) << kept;
    // The column calculation ran (floors 1 and 2) and handed over to the beam calculation.
    EXPECT_TRUE(exists("COLM_CTG_LST01.d8e"));
    EXPECT_TRUE(exists("ClmZuNb02.d8e"));
    EXPECT_EQ(read("COLM_CT01.d8e"), read("COLM_CTG_LST01.d8e"));
    EXPECT_EQ(shown, QList<int>{21});
    EXPECT_EQ(vbui::Forms::find(FrmKeisanIFM::kName), nullptr);
    EXPECT_EQ(vbui::Forms::find(FrmCLMkeisan::kName), nullptr);
    EXPECT_FALSE(exists("tytle.d8e"));   // a re-run leaves the progress alone
}

// A chain that stops leaves every sheet as it was before 計算スタート: the stopped calculation
// takes back what it wrote, and the working copies the panel deleted for it and for the
// calculations after it come back (those of a calculation that completed are its new ones).
TEST_F(CalcWindows, AStoppedChainPutsBackTheWorkingCopiesThePanelDeleted)
{
    writeJobStoppingAtFloor2();
    const QStringList copies{"COLM_CTG_LST01.d8e", "COLM_CTG_LST02.d8e", "BEAM_CTG_LST01.d8e", "STEP_CTG_LST03.d8e"};
    for (const QString& f : copies)
        write(f, {"\"edited " + f + "\""});
    write("COLM_CT01.d8e", {"\"older\""});
    FrmKeisanIFM& p = openPanel(20, 20);
    testsupport::dialogs().answer(vbui::vbOK);
    press(p.comKeisan);
    EXPECT_EQ(testsupport::dialogs().last().title, "柱名称エラー");
    for (const QString& f : copies)
        EXPECT_EQ(read(f), "\"edited " + f + "\"\r\n") << f.toStdString();
    EXPECT_EQ(read("COLM_CT01.d8e"), "\"older\"\r\n");
    EXPECT_FALSE(exists("ClmZuNb01.d8e"));
    EXPECT_TRUE(qrt95::runState().CalcReport.keptCopies.isEmpty());
}

// A working copy the panel cannot read is not kept, so it is not deleted either: the chain that
// then stops puts back every copy it deleted, and the unread one stands as it stood.
TEST_F(CalcWindows, AWorkingCopyThatCannotBeReadIsLeftAndTheStoppedChainPutsTheOthersBack)
{
    writeJobStoppingAtFloor2();
    const QStringList copies{"COLM_CTG_LST01.d8e", "COLM_CTG_LST02.d8e", "BEAM_CTG_LST01.d8e", "STEP_CTG_LST26.d8e"};
    for (const QString& unread : {copies.first(), copies[1], copies.last()}) {
        SCOPED_TRACE(unread.toStdString());
        for (const QString& f : copies)
            write(f, {"\"edited " + f + "\""});
        const QString saved = vb::testhooks::setUnreadableFile(vb::mapPath(qrt95::JobFilePath(unread)));
        {
            QMap<QString, QByteArray> kept;
            EXPECT_EQ(CalcStart_DeleteWorkingCopies(20, kept), copies.size() - 1);
            EXPECT_TRUE(exists(unread));
            EXPECT_FALSE(kept.contains(unread));
            for (const QString& f : copies)
                if (f != unread) {
                    EXPECT_FALSE(exists(f)) << f.toStdString();
                    EXPECT_EQ(kept.value(f), "\"edited " + f.toUtf8() + "\"\r\n") << f.toStdString();
                }
            qrt95::CalcChainReport r;
            r.keptCopies = kept;
            EXPECT_TRUE(CalcStart_PutBackCopies(r).isEmpty());
        }
        FrmKeisanIFM& p = openPanel(20, 20);
        testsupport::dialogs().answer(vbui::vbOK);
        press(p.comKeisan);
        vb::testhooks::setUnreadableFile(saved);
        // the run does not write over a sheet it could not read (it could not put it back): it
        // stops there; else at floor 2's column without its mark
        if (unread == copies.first())
            EXPECT_TRUE(testsupport::dialogs().last().text.contains("COLM_CTG_LST01.d8e を読めないため、書き換えませんでした。"))
                << testsupport::dialogs().last().text.toStdString();
        else
            EXPECT_EQ(testsupport::dialogs().last().title, "柱名称エラー");
        for (const QString& f : copies)
            EXPECT_EQ(read(f), "\"edited " + f + "\"\r\n") << f.toStdString();
        EXPECT_TRUE(qrt95::runState().CalcReport.keptCopies.isEmpty());
    }
}

// Names alike but for their case are one name to a deletion: the panel leaves such copies as
// they are, for it keeps the bytes of one file only, and a stopped chain finds them as they stood.
TEST_F(CalcWindows, WorkingCopiesOfNamesAlikeButForTheirCaseAreLeftAsTheyAre)
{
    write("COLM_CTG_LST01.d8e", {"\"upper\""});
    write("colm_ctg_lst01.d8e", {"\"lower\""});
    write("BEAM_CTG_LST01.d8e", {"\"beam\""});
    QMap<QString, QByteArray> kept;
    EXPECT_EQ(CalcStart_DeleteWorkingCopies(20, kept), 1);
    EXPECT_EQ(kept.keys(), QStringList{"BEAM_CTG_LST01.d8e"});
    qrt95::CalcChainReport r;
    r.keptCopies = kept;
    EXPECT_TRUE(CalcStart_PutBackCopies(r).isEmpty());
    EXPECT_EQ(read("COLM_CTG_LST01.d8e"), "\"upper\"\r\n");
    EXPECT_EQ(read("colm_ctg_lst01.d8e"), "\"lower\"\r\n");
    EXPECT_EQ(read("BEAM_CTG_LST01.d8e"), "\"beam\"\r\n");
}

TEST_F(CalcWindows, AllCalculationsDeleteByTheOldEntryModeThenStartASequentialRun)
{
    writeSheets();
    FrmKeisanIFM& p = openPanel(18, 21);
    press(p.comKeisan);
    EXPECT_TRUE(exists("COLM_CTG_LST00.d8e"));   // entry mode 21 spares the columns
    EXPECT_FALSE(exists("BEAM_CTG_LST00.d8e"));
    EXPECT_EQ(qrt95::jobContext().EntryWork, 0);
    EXPECT_EQ(shown, QList<int>{19});
}

TEST_F(CalcWindows, AMissingCalculationWindowDeletesNothing)
{
    // Beams, slabs and (through the foundations) all calculations have no window here.
    qrt95::registerCalcWindow(19, {});
    qrt95::registerCalcWindow(21, {});
    qrt95::registerCalcWindow(22, {});
    for (int16_t board : {int16_t(18), int16_t(21), int16_t(22)}) {
        SCOPED_TRACE(board);
        writeSheets();
        FrmKeisanIFM& p = openPanel(board, board);
        testsupport::dialogs().answer(vbui::vbOK);
        press(p.comKeisan);
        EXPECT_EQ(testsupport::dialogs().last().text, qrt95::stepMissingText(board));
        for (const char* kept : {"KISO_CTG_LST00.d8e", "COLM_CTG_LST26.d8e", "BEAM_CTG_LST00.d8e", "STEP_CTG_LST26.d8e"})
            EXPECT_TRUE(exists(kept)) << kept;
        EXPECT_TRUE(startShown());
        vbui::Forms::reset();
        qrt95::clearStepWindows();
        registerCalcWindows();
        qrt95::registerCalcWindow(21, {});
        qrt95::registerCalcWindow(22, {});
        vbui::Forms::registerFactory(qrt95::kStartWindowName, [] { return new vbui::Form(qrt95::kStartWindowName); });
    }
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(CalcWindows, PanelNamesTheCalculationAboveItsButtons)
{
    struct Case {
        int16_t board;
        const char* line;
    } cases[] = {
        {18, "実行する計算：全計算（基礎～階段）"},
        {19, "実行する計算：基礎計算"},
        {21, "実行する計算：梁計算"},
        {24, "実行する計算：階段計算"},
    };
    for (const Case& c : cases) {
        FrmKeisanIFM& p = openPanel(c.board, c.board);
        EXPECT_EQ(p.CalcStepLabel->Caption(), c.line) << c.board;
        EXPECT_TRUE(p.CalcStepLabel->isVisible()) << c.board;
        // Below the message, above the buttons, within the window.
        EXPECT_GE(p.CalcStepLabel->Top(), p.MessageLabel[2]->Top() + p.MessageLabel[2]->Height()) << c.board;
        EXPECT_LE(p.CalcStepLabel->Top() + p.CalcStepLabel->Height(), p.comKeisan->Top()) << c.board;
        EXPECT_LE(p.CalcStepLabel->Left() + p.CalcStepLabel->Width(), p.ScaleWidth()) << c.board;
        EXPECT_LE(p.comKeisan->Top() + p.comKeisan->Height(), p.ScaleHeight()) << c.board;
        press(p.comPRINTA);
    }
}

TEST_F(CalcWindows, ColumnRunSaysWhatItWroteWhenTheBeamWindowIsMissing)
{
    qrt95::registerCalcWindow(21, {});
    writeColumns(1, {{"C1", 0, 0}});
    writeList(1, {{"C1"}});
    writeSettings();
    FrmKeisanIFM& p = openPanel(20, 20);
    testsupport::dialogs().answer(vbui::vbOK);
    press(p.comKeisan);
    EXPECT_TRUE(exists("COLM_CTG_LST02.d8e"));
    EXPECT_EQ(testsupport::dialogs().last().text,
              "柱計算が終わりました。1階～2階の柱計算書を書き込みました。\n" + qrt95::stepMissingText(21));
    EXPECT_TRUE(startShown());
}

TEST_F(CalcWindows, CancelLeavesEveryFileAndReturnsToTheStartWindow)
{
    writeSheets();
    FrmKeisanIFM& p = openPanel(20, 20);
    press(p.comPRINTA);
    EXPECT_TRUE(exists("COLM_CTG_LST00.d8e"));
    EXPECT_EQ(qrt95::jobContext().EntryWork, 0);
    EXPECT_TRUE(startShown());
    EXPECT_EQ(vbui::Forms::find(FrmKeisanIFM::kName), nullptr);
}

TEST_F(CalcWindows, HistoryPanelKeepsOrDeletesTheKeyboardEditHistory)
{
    write("aKosin_1.d8e", {"x"});
    FrmKeisanIFM& p0 = openPanel(20, 20);
    EXPECT_FALSE(p0.KosinALPicture->Visible());   // "*Kosin" alone does not show the box
    p0.Unload();

    write("Kosin_COLM01.d8e", {"x"});
    write("tytle.d8e", {"\"別名\",\"2026_01_01\",17,100"});
    FrmKeisanIFM& p = openPanel(20, 20);
    ASSERT_TRUE(p.KosinALPicture->Visible());
    EXPECT_GE(p.KosinALPicture->Width(), p.Labelkosin->Left() + p.Labelkosin->Width());

    testsupport::dialogs().answer(vbui::vbCancel);
    press(p.ComKosinDataKill);
    EXPECT_TRUE(exists("Kosin_COLM01.d8e"));
    EXPECT_TRUE(p.KosinALPicture->Visible());
    EXPECT_EQ(testsupport::dialogs().last().text, "№001 [別名] の更新履歴データを削除します。");

    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbCancel);
    press(p.ComKosinDataKill);
    EXPECT_EQ(testsupport::dialogs().last().title, "データ更新履歴　削除確認！！");
    EXPECT_TRUE(exists("Kosin_COLM01.d8e"));

    testsupport::dialogs().answer(vbui::vbOK).answer(vbui::vbOK);
    press(p.ComKosinDataKill);
    EXPECT_FALSE(exists("Kosin_COLM01.d8e"));
    EXPECT_FALSE(exists("aKosin_1.d8e"));
    EXPECT_FALSE(p.KosinALPicture->Visible());

    write("Kosin_COLM01.d8e", {"x"});
    p.Unload();
    FrmKeisanIFM& q = openPanel(20, 20);
    press(q.ComKosinDataKeep);
    EXPECT_FALSE(q.KosinALPicture->Visible());
    EXPECT_TRUE(exists("Kosin_COLM01.d8e"));
}

TEST_F(CalcWindows, ControlMenuCloseIsRefused)
{
    FrmKeisanIFM& p = openPanel(20, 20);
    EXPECT_FALSE(p.close());
    EXPECT_TRUE(p.isLoaded());
}

TEST_F(CalcWindows, ColumnWindowRunsASequentialRunAndReportsAMissingMark)
{
    setFloors(2, 3500);
    writeColumns(1, {{"C1", 0, 0}});
    writeList(1, {{"C1"}});
    writeColumns(2, {{"C7", 0, 0}});
    writeSettings();
    qrt95::jobContext().EntryWork = 0;
    testsupport::dialogs().answer(vbui::vbOK);
    qrt95::openCalcWindow(20);
    const testsupport::DialogRecord& box = testsupport::dialogs().last();
    EXPECT_EQ(box.title, "柱名称エラー");
    EXPECT_TRUE(box.text.startsWith("処理できない柱<C7>があります。"));
    // the run stopped: floor 1's sheet written before the stop is taken back
    EXPECT_FALSE(exists("COLM_CT01.d8e"));
    EXPECT_FALSE(exists("COLM_CT02.d8e"));
    EXPECT_FALSE(exists("tytle.d8e"));
    // The message is kept, but the chain stops at the calculation start panel: the program
    // does not end.
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(startShown());
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_NE(vbui::Forms::find(FrmKeisanIFM::kName), nullptr);
    EXPECT_EQ(vbui::Forms::find(FrmCLMkeisan::kName), nullptr);

    writeList(2, {{"C7"}});
    vbui::Forms::reset();
    qrt95::openCalcWindow(20);
    EXPECT_TRUE(exists("COLM_CT03.d8e"));
    EXPECT_EQ(read("tytle.d8e"), "\"テスト\",\"2026_12_17\",19,150\r\n");
    EXPECT_EQ(shown, QList<int>{21});
}

TEST(CalcStartLogic, ReportSaysWhichCalculationsRanAndWhichDidNot)
{
    qrt95::CalcChainReport r = CalcStart_NewReport(19, 19);
    EXPECT_EQ(r.steps, (QVector<int16_t>{19, 22, 23, 24}));
    EXPECT_TRUE(CalcStart_ReportLines(r).isEmpty());   // nothing stopped
    r.ran = {19};
    r.failed = 22;
    r.failure = QStringLiteral("2階の床<S1>を計算できませんでした。\r型が一致しません。");
    EXPECT_EQ(CalcStart_ReportLines(r), (QStringList{"基礎計算：完了", "床計算：中止（2階の床<S1>を計算できませんでした。）",
                                                     "壁計算：未実行", "階段計算：未実行"}));
    EXPECT_EQ(CalcStart_NewReport(18, 0).steps, (QVector<int16_t>{19, 20, 21, 22, 23, 24}));
}

// A calculation that completes takes over the kept working copies it wrote again, and only those:
// the ground slabs' copies, deleted with the foundations' but written by the slab calculation,
// still come back when the slabs stop after the foundations completed.
TEST_F(CalcWindows, ACompletedCalculationTakesOverTheWorkingCopiesItWroteOnly)
{
    qrt95::CalcChainReport r;
    for (const char* f : {"KISO_CTG_LST00.d8e", "KISO_CTG_LST05.d8e", "DOMA_CTG_LST00.d8e", "SLAB_CTG_LST01.d8e"})
        r.keptCopies.insert(QString::fromLatin1(f), QByteArray("\"kept ") + f + "\"\r\n");
    write("KISO_CTG_LST00.d8e", {"\"the foundations' own\""});   // the foundations completed
    CalcStart_CopiesRewritten(r);
    EXPECT_EQ(r.keptCopies.keys(), (QStringList{"DOMA_CTG_LST00.d8e", "KISO_CTG_LST05.d8e", "SLAB_CTG_LST01.d8e"}));
    EXPECT_TRUE(CalcStart_PutBackCopies(r).isEmpty());   // the slabs stopped
    EXPECT_EQ(read("KISO_CTG_LST00.d8e"), "\"the foundations' own\"\r\n");
    for (const char* f : {"KISO_CTG_LST05.d8e", "DOMA_CTG_LST00.d8e", "SLAB_CTG_LST01.d8e"})
        EXPECT_EQ(read(f), QStringLiteral("\"kept %1\"\r\n").arg(QString::fromLatin1(f))) << f;
}

// The working copies kept for a chain come back where no file stands in their place, each on its
// own: one that cannot be written is named and the others come back all the same.
TEST_F(CalcWindows, KeptWorkingCopiesComeBackEachOnItsOwn)
{
    write("SLAB_CTG_LST01.d8e", {"\"the run's own\""});
    qrt95::CalcChainReport r;
    for (const char* f : {"SLAB_CTG_LST01.d8e", "SLAB_CTG_LST02.d8e", "WALL_CTG_LST01.d8e", "WALL_CTG_LST02.d8e"})
        r.keptCopies.insert(QString::fromLatin1(f), QByteArray("\"kept ") + f + "\"\r\n");
    const QString failing = vb::mapPath(qrt95::JobFilePath(QStringLiteral("SLAB_CTG_LST02.d8e")));
    const QString saved = vb::testhooks::setFailingWrite(failing);
    const QStringList notBack = CalcStart_PutBackCopies(r);
    vb::testhooks::setFailingWrite(saved);
    EXPECT_EQ(notBack, QStringList{"SLAB_CTG_LST02.d8e"});
    EXPECT_EQ(read("SLAB_CTG_LST01.d8e"), "\"the run's own\"\r\n");   // a file stands there: left
    EXPECT_FALSE(exists("SLAB_CTG_LST02.d8e"));
    EXPECT_EQ(read("WALL_CTG_LST01.d8e"), "\"kept WALL_CTG_LST01.d8e\"\r\n");
    EXPECT_EQ(read("WALL_CTG_LST02.d8e"), "\"kept WALL_CTG_LST02.d8e\"\r\n");
    EXPECT_TRUE(r.keptCopies.isEmpty());
}

// A run that fails stops the chain: its message, then the start panel saying what ran and what
// did not; nothing of the failing floor is written and the program goes on.
TEST_F(CalcWindows, FailedRunStopsTheChainAtThePanelThatSaysWhatRan)
{
    const struct {
        const char* what;
        bool blockSheet;       // a folder where floor 2's working copy goes
        const char* title;
        const char* line;      // the column calculation's line on the panel
    } cases[] = {
        {"column without a list mark", false, "柱名称エラー", "柱計算：中止（処理できない柱<C7>があります。）"},
        {"sheet that cannot be written", true, "柱計算", "柱計算：中止（COLM_CTG_LST02.d8e を書き込めませんでした。）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setFloors(2, 3500);
        writeColumns(1, {{"C1", 0, 0}});
        writeList(1, {{"C1"}});
        writeColumns(2, {{"C7", 0, 0}});
        writeList(2, c.blockSheet ? QList<MarkSpec>{{"C7"}} : QList<MarkSpec>{});
        writeSettings();
        if (c.blockSheet) {
            ASSERT_TRUE(QDir().mkpath(jobFile("COLM_CTG_LST02.d8e")));
        }
        FrmKeisanIFM& p = openPanel(20, 20);
        testsupport::dialogs().answer(vbui::vbOK);
        press(p.comKeisan);
        EXPECT_EQ(testsupport::dialogs().last().title, c.title);
        auto* again = dynamic_cast<FrmKeisanIFM*>(vbui::Forms::find(FrmKeisanIFM::kName));
        ASSERT_TRUE(again && again->Visible());
        EXPECT_TRUE(again->CalcReportLabel->isVisible());
        EXPECT_EQ(again->CalcReportLabel->Caption(), QString::fromUtf8(c.line) + "\n梁計算：未実行\n床計算：未実行\n壁計算：未実行\n階段計算：未実行");
        EXPECT_LE(again->CalcReportLabel->Top() + again->CalcReportLabel->Height(), again->comKeisan->Top());
        EXPECT_EQ(vbui::Forms::find(FrmCLMkeisan::kName), nullptr);
        EXPECT_FALSE(exists("COLM_CT01.d8e"));   // taken back with the stop
        EXPECT_FALSE(exists("COLM_CT02.d8e"));
        EXPECT_FALSE(exists("ClmZuNb02.d8e"));
        EXPECT_EQ(ended, 0);
        EXPECT_FALSE(startShown());
        EXPECT_TRUE(shown.isEmpty());
        // Cancel goes back to the start window and forgets the report.
        press(again->comPRINTA);
        EXPECT_TRUE(startShown());
        EXPECT_TRUE(qrt95::runState().CalcReport.empty());
        QDir(jobFile("COLM_CTG_LST02.d8e")).removeRecursively();
        QFile::remove(jobFile("COLM_CT01.d8e"));
        vbui::Forms::reset();
        vbui::Forms::registerFactory(qrt95::kStartWindowName, [] { return new vbui::Form(qrt95::kStartWindowName); });
    }
}

// The chain as the table gives it, with a stand-in at the foundations: all calculations go on
// from the foundations to the columns and the beams; a re-edit entered at the foundations goes
// on to the slabs.
TEST_F(CalcWindows, ChainGoesOnByTheTableAndItsReEditShortcut)
{
    vbui::Forms::registerForm<FoundationStandIn>(FoundationStandIn::kName);
    qrt95::registerCalcWindow(qrt95::WorkStep::FoundationCalc, [] { vbui::Forms::show(FoundationStandIn::kName); });
    qrt95::registerCalcWindow(qrt95::WorkStep::SlabCalc, [this] { shown << 22; });
    writeColumns(1, {{"C1", 0, 0}});
    writeList(1, {{"C1"}});
    writeSettings();

    FrmKeisanIFM& all = openPanel(18, 0);
    press(all.comKeisan);
    EXPECT_EQ(shown, QList<int>{21});
    EXPECT_TRUE(exists("COLM_CT01.d8e"));
    EXPECT_EQ(qrt95::runState().CalcReport.ran, (QVector<int16_t>{19, 20}));

    shown.clear();
    QFile::remove(jobFile("COLM_CT01.d8e"));
    vbui::Forms::reset();
    FrmKeisanIFM& reEdit = openPanel(19, 19);
    press(reEdit.comKeisan);
    EXPECT_EQ(shown, QList<int>{22});
    EXPECT_FALSE(exists("COLM_CT01.d8e"));   // the columns are not calculated again
}

TEST_F(CalcWindows, ColumnThenBeamCalculationWritesBeamSheetsThatTheTallyReads)
{
    // the real beam window at 21; the slab window stands aside here
    qrt95::registerCalcWindow(21, [] { vbui::Forms::show(FrmBEAMkeisan::kName); });
    qrt95::registerCalcWindow(22, {});
    qrt95::jobSettings().KataSasihiki = QStringLiteral("2");
    for (int f : {1, 2}) {
        writeColumns(f, {{"C1", 0, 0}, {"C1", 6000, 0}});
        writeList(f, {{"C1"}});
        qrt95::BeamRec g1;
        g1.BemName = QStringLiteral("G1");
        g1.BemHaba = 300;
        g1.Sin = {300, 0, 0, 5700, 0};
        g1.A = {300, -150, 0, 5700, -150};
        g1.B = {300, 150, 0, 5700, 150};
        ASSERT_TRUE(qrt95::BeamFile_Write(f, {g1}, qrt95::MayRewrite::Yes));
        qrt95::BeamMarkRecord m;
        m.MarkName = QStringLiteral("G1");
        m.PlanWidth = QStringLiteral("300");
        m.DanmenType = QStringLiteral("全断");
        m.Lwide = m.Mwide = m.Rwide = QStringLiteral("300");
        m.Lheigt = m.Mheigt = m.Rheigt = QStringLiteral("600");
        m.UpLhon = m.UpMhon = m.UpRhon = m.DnLhon = m.DnMhon = m.DnRhon = QStringLiteral("2");
        m.UpLkei = m.UpMkei = m.UpRkei = m.DnLkei = m.DnMkei = m.DnRkei = QStringLiteral("22");
        std::vector<qrt95::BeamMarkRecord> marks{m};
        ASSERT_TRUE(qrt95::BemList_Write(f, marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    }
    writeSettings();
    // the floor headings as they show; with FRAMEQS_SHOTS set the window is saved at floor 2
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    QStringList headings;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* w = dynamic_cast<FrmBEAMkeisan*>(vbui::Forms::find(FrmBEAMkeisan::kName));
        if (!w || !w->BEAMKeisanMidasiLAbel || !w->isVisible())
            return;
        const QString now = w->BEAMKeisanMidasiLAbel->Caption();
        if (!headings.isEmpty() && headings.last() == now)
            return;
        headings << now;
        if (!out.isEmpty() && now.startsWith(qrt95::KaiName_At(2)))
            w->grab().save(out + QStringLiteral("/beam-floor.png"));
    });
    poll.start();
    FrmKeisanIFM& p = openPanel(20, 0);
    testsupport::dialogs().answer(vbui::vbOK);
    press(p.comKeisan);
    poll.stop();
    for (int16_t f : {1, 2})
        EXPECT_TRUE(headings.contains(qrt95::KaiName_At(f) + QStringLiteral("階 梁 計算 ")))
            << headings.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(testsupport::dialogs().last().text,
              "梁計算が終わりました。1階～2階の梁計算書を書き込みました。\n" + qrt95::stepMissingText(22));
    EXPECT_EQ(read("tytle.d8e"), "\"テスト\",\"2026_12_17\",20,150\r\n");
    for (int nn : {0, 1}) {
        int16_t count = 0;
        vb::Array1<qrt95::SheetRow> rows(qrt95::kSheetMaxRows);   // what the sheet editor loads
        qrt95::SheetCategory_Read(qrt95::BEAM, int16_t(nn), count, rows);
        ASSERT_GT(count, 0) << nn;
        EXPECT_EQ(rows(1).C_ConcSiki, QStringLiteral("0.30*0.60*5.40"));
    }
    // the column working copy of level 01 carries the beam ends
    EXPECT_TRUE(read("COLM_CTG_LST01.d8e").contains(QStringLiteral("-1*0.30*0.60")));
    qrt95::TallyData t;
    qrt95::Tally_Load(t);
    EXPECT_EQ(t.ConBuiKei[qrt95::BEAM], vb::Currency::fromDouble(1.94));
    EXPECT_EQ(vbui::Forms::find(FrmBEAMkeisan::kName), nullptr);
    EXPECT_TRUE(startShown());
}

TEST_F(CalcWindows, FoundationWindowCalculatesTheFoundationsAndHandsOverToTheColumns)
{
    qrt95::registerCalcWindow(qrt95::WorkStep::FoundationCalc, [] { vbui::Forms::show(FrmKisoKeisan::kName); });
    writeColumns(1, {{"C1", 1000, 1000}});
    writeColumns(2, {{"C1", 1000, 1000}});
    writeList(1, {{"C1"}});
    writeList(2, {{"C1"}});
    qrt95::KisoRec f;
    f.DksName = QStringLiteral("F1");
    f.DksX = f.DksY = 1000;
    f.DksArea = 4;
    f.DksEdge = {{100, 100, 0, 2000, 100}, {2000, 100, 0, 2000, 2000}, {2000, 2000, 0, 100, 2000}, {100, 2000, 0, 100, 100}};
    ASSERT_TRUE(qrt95::KisoFile_Write(1, {f}, qrt95::MayRewrite::Yes));
    qrt95::DksListRec m;
    m.MarkName() = QStringLiteral("01+F1*C1");
    m.v(qrt95::DKSbs) = QStringLiteral("500");
    ASSERT_TRUE(qrt95::DksListFile_Write({m}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
    writeSettings();

    FrmKeisanIFM& p = openPanel(18, 0);
    press(p.comKeisan);
    // the foundations of floors 1 and 2, then the columns, then the beams
    EXPECT_TRUE(read("KISO_CT00.d8e").contains("図№1】"));
    EXPECT_EQ(read("KISO_CT00.d8e"), read("KISO_CTG_LST00.d8e"));
    EXPECT_EQ(read("DokKisoZuNb00.d8e"), "1\r\n1\r\n1,1000,1000\r\n");
    EXPECT_TRUE(exists("KISO_CT01.d8e"));
    EXPECT_TRUE(exists("KWAL_CTG_LST01.d8e"));
    EXPECT_TRUE(exists("COLM_CT01.d8e"));
    EXPECT_EQ(qrt95::runState().CalcReport.ran, (QVector<int16_t>{19, 20}));
    EXPECT_EQ(shown, QList<int>{21});
    EXPECT_EQ(vbui::Forms::find(FrmKisoKeisan::kName), nullptr);
}

// While it runs, the window names the floor's mat-slab and column-base steps in its heading and
// prompt line; with FRAMEQS_SHOTS set the window is saved there as the mat step shows.
TEST_F(CalcWindows, FoundationWindowShowsTheMatAndColumnBaseSteps)
{
    qrt95::registerCalcWindow(qrt95::WorkStep::FoundationCalc, [] { vbui::Forms::show(FrmKisoKeisan::kName); });
    writeColumns(1, {{"C1", 1000, 1000}});
    writeList(1, {{"C1"}});
    writeSettings();
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    QStringList seen;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* w = dynamic_cast<FrmKisoKeisan*>(vbui::Forms::find(FrmKisoKeisan::kName));
        if (!w || !w->KisoKeisanMidasiLAbel)
            return;
        const QString now = w->KisoKeisanMidasiLAbel->Caption() + QLatin1Char('|') + w->CMDIfmLabel->Caption();
        if (!seen.isEmpty() && seen.last() == now)
            return;
        seen << now;
        if (!out.isEmpty() && now.contains(QStringLiteral("耐圧版")))
            w->grab().save(out + QStringLiteral("/kiso-mat-step.png"));
    });
    poll.start();
    FrmKeisanIFM& p = openPanel(18, 0);
    press(p.comKeisan);
    poll.stop();
    const QString floor = qrt95::KaiName_At(1);
    const QString mat = floor + QStringLiteral("階基礎･耐圧版計算 |耐圧版を計算しています");
    const QString base = floor + QStringLiteral("階 基礎 柱脚計算 |柱脚を計算しています");
    ASSERT_TRUE(seen.contains(mat)) << seen.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(seen.contains(base)) << seen.join(QLatin1Char('\n')).toStdString();
    EXPECT_LT(seen.indexOf(mat), seen.indexOf(base));
}

TEST_F(CalcWindows, FoundationWindowAsksOnceYesIsGivenAboutFloorsOfWallColumns)
{
    qrt95::registerCalcWindow(qrt95::WorkStep::FoundationCalc, [] { vbui::Forms::show(FrmKisoKeisan::kName); });
    qrt95::registerCalcWindow(qrt95::WorkStep::ColumnCalc, [this] { shown << 20; });
    setFloors(2, 3500);
    for (int floor : {1, 2, 3})
        writeColumns(floor, {{"W1", 1000, 1000, 600, 200}, {"W2", 5000, 1000, 600, 200}, {"C1", 9000, 1000}});
    qrt95::jobSettings().KataSasihiki = QStringLiteral("0");
    writeSettings();

    FrmKeisanIFM& p = openPanel(18, 0);
    testsupport::dialogs().answer(vbui::vbNo).answer(vbui::vbYes);
    press(p.comKeisan);
    const testsupport::DialogRecord& box = testsupport::dialogs().last();
    EXPECT_EQ(box.title, "型枠取継部差引変更");
    EXPECT_TRUE(box.text.startsWith("現在、型枠取継ぎ部の差引きは「建築数量積算基準による」になっています。\r"));
    EXPECT_TRUE(read("VuvSyoki.d8e").startsWith("\"2\","));
    EXPECT_EQ(qrt95::jobSettings().KataSasihiki, "2");
    EXPECT_TRUE(exists("KISO_CT02.d8e"));
    EXPECT_EQ(shown, QList<int>{20});
}

TEST_F(CalcWindows, FoundationWindowStopsTheChainAtAGroundBeamItCannotCalculate)
{
    qrt95::registerCalcWindow(qrt95::WorkStep::FoundationCalc, [] { vbui::Forms::show(FrmKisoKeisan::kName); });
    writeBeams(1, {{"FG1", 1000, 1000, 9000, 1000}});
    writeSettings();
    FrmKeisanIFM& p = openPanel(18, 0);
    testsupport::dialogs().answer(vbui::vbOK);
    press(p.comKeisan);
    EXPECT_EQ(testsupport::dialogs().last().title, "地中梁名称エラー");
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith("処理できない地中梁<FG1>があります。\r"));
    EXPECT_FALSE(exists("KISO_CT00.d8e"));
    EXPECT_FALSE(exists("COLM_CT01.d8e"));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_NE(vbui::Forms::find(FrmKeisanIFM::kName), nullptr);
}

TEST_F(CalcWindows, WallWindowWritesTheWallSheetsMergesTheDeductionsAndHandsOverToTheStairs)
{
    qrt95::jobSettings().KataSasihiki = QStringLiteral("2");
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("0");
    qrt95::WallRec w;
    w.WallAtu = 150;
    w.Sin = {300, 0, 0, 5700, 0};
    w.L1 = {300, -75, 0, 5700, -75};
    w.L2 = {300, 75, 0, 5700, 75};
    ASSERT_TRUE(qrt95::WallFile_Write(1, {w}, qrt95::MayRewrite::Yes));
    qrt95::WallListRecord m;
    QString key2;
    qrt95::WallName_SortKeys(1, 150, QString(), m.Key, key2);
    m.Haikin = QStringLiteral("1");
    ASSERT_TRUE(qrt95::WallList_Write({m}, qrt95::ListKept<qrt95::WallListRecord>::afresh()).ok());
    qrt95::SlabRec s;
    s.SlabName = QStringLiteral("S1");
    for (const qrt95::LineArc& e : std::vector<qrt95::LineArc>{
             {-1000, -3000, 0, 7000, -3000}, {7000, -3000, 0, 7000, 3000}, {7000, 3000, 0, -1000, 3000}, {-1000, 3000, 0, -1000, -3000}})
        s.SlabEdges.push_back({QStringLiteral("A"), 0, 0, e});
    ASSERT_TRUE(qrt95::SlabFile_Write(2, {s}, qrt95::MayRewrite::Yes));
    qrt95::SlbListRec sm;
    sm.SlbName = QStringLiteral("S1");
    sm.SlbAtu = QStringLiteral("150");
    ASSERT_TRUE(qrt95::SlbListFile_Write({sm}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    // the beam calculation's row of the beam the wall deducts from
    qrt95::SheetRow beam;
    beam.C_KataSiki = QStringLiteral("5.40*(0.30+0.45*2)");
    beam.C_KataTi = vb::Currency::fromDouble(6.48);
    beam.C_KataKasyo = 1;
    beam.C_HeimenKata = beam.C_KataTi;
    write("BEAM_CT01.d8e", {qrt95::SheetRow_Line(beam)});
    writeSettings();
    const QString title = read("tytle.d8e");

    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    QStringList headings;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* win = dynamic_cast<FrmWALLkeisan*>(vbui::Forms::find(FrmWALLkeisan::kName));
        if (!win || !win->WALLKeisanMidasiLAbel || !win->isVisible())
            return;
        const QString now = win->WALLKeisanMidasiLAbel->Caption();
        if (!headings.isEmpty() && headings.last() == now)
            return;
        headings << now;
        if (!out.isEmpty() && now.startsWith(qrt95::KaiName_At(1) + QStringLiteral("階･")))
            win->grab().save(out + QStringLiteral("/wall-floor.png"));
    });
    poll.start();
    FrmKeisanIFM& p = openPanel(23, 23);
    press(p.comKeisan);
    poll.stop();
    EXPECT_TRUE(headings.contains(qrt95::KaiName_At(1) + QStringLiteral("階 壁 計算 ")))
        << headings.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(headings.contains(qrt95::KaiName_At(1) + QStringLiteral("階･壁計算 ")))
        << headings.join(QLatin1Char('|')).toStdString();
    // the stair calculation follows, then the start window
    EXPECT_EQ(qrt95::runState().CalcReport.ran, (QVector<int16_t>{23, 24}));
    EXPECT_TRUE(startShown());
    EXPECT_TRUE(exists("STEP_CT01.d8e"));
    EXPECT_TRUE(exists("WALL_CT01.d8e"));
    EXPECT_TRUE(exists("WALL_CTG_LST02.d8e"));
    // the beam working copy: the beam sheet's row, then the wall top's deduction
    const QVector<qrt95::SheetRow> beams =
        qrt95::SheetFile_ReadPath(qrt95::JobFilePath(QStringLiteral("BEAM_CTG_LST01.d8e")), qrt95::BEAM);
    ASSERT_EQ(beams.size(), 2);
    EXPECT_EQ(beams[1].C_KataSiki, QStringLiteral("-1*(5.40*0.150)"));
    EXPECT_EQ(read("tytle.d8e"), title);   // a re-edit leaves the progress alone
    EXPECT_EQ(vbui::Forms::find(FrmWALLkeisan::kName), nullptr);
}

namespace {

// A job of one storey with a stair K1 and a ground stair KD1 drawn on floor 1 and listed.
void writeStairJob(int floor = 1)
{
    qrt95::jobSettings().KaiL1(1) = QStringLiteral("40");
    qrt95::jobSettings().KaiL2(1) = QStringLiteral("35");
    ASSERT_TRUE(qrt95::KdnList_Write({stairtest::listRow("K1"), stairtest::listRow("KD1")}, qrt95::ListKept<qrt95::KdnListRec>::afresh()).ok());
    ASSERT_TRUE(qrt95::AllAreaFile_Write(floor, {stairtest::straightStair("K1", 6000, 6000),
                                                 stairtest::straightStair("KD1", 12000, 6000)}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::WallFile_Write(floor, {stairtest::wallAlong(6000, 5500, 6000, 9500)}, qrt95::MayRewrite::Yes));
}

} // namespace

TEST_F(CalcWindows, StairWindowStartedFromThePanelHandsBackToTheStartWindow)
{
    writeStairJob();
    write("STEP_CTG_LST01.d8e", {"x"});
    write("DOMA_CT00.d8e", {});
    writeSettings();
    FrmKeisanIFM& p = openPanel(24, 24);
    EXPECT_EQ(p.CalcStepLabel->Caption(), "実行する計算：階段計算");
    press(p.comKeisan);
    // K1 beside a wall: the slab and the steps, no side formwork; five bar rows.
    EXPECT_EQ(qrt95::SheetFile_ReadPath(qrt95::JobFilePath("STEP_CTG_LST01.d8e"), qrt95::STEP).size(), 5);
    EXPECT_EQ(read("STEP_CT01.d8e"), read("STEP_CTG_LST01.d8e"));
    EXPECT_EQ(read("DOMA_CTG_LST00.d8e"), read("STEP_DM00.d8e"));
    EXPECT_EQ(qrt95::runState().CalcReport.ran, (QVector<int16_t>{24}));
    EXPECT_TRUE(startShown());
    EXPECT_EQ(vbui::Forms::find(FrmKaidankeisan::kName), nullptr);
    EXPECT_FALSE(exists("tytle.d8e"));
}

// A damaged stair of the list stops the stair calculation started from the panel with the one
// message of a damaged list, and every sheet as it was before 計算スタート: the stairs' working
// copies the panel deleted come back, the ground slabs' working copy stays.
TEST_F(CalcWindows, ADamagedStairStopsTheStairsWithEverySheetAsItWas)
{
    writeStairJob();
    ASSERT_TRUE(qrt95::KdnList_Write({stairtest::listRow("K1"), stairtest::listRow("KD1"), stairtest::listRow("K2")}, qrt95::ListKept<qrt95::KdnListRec>::afresh()).ok());
    QByteArray list = testsupport::readBytes(jobFile("KDNlist.d8e"));
    const qsizetype k2 = list.indexOf("\"K2\",\"150\"");
    ASSERT_GE(k2, 0);
    list.replace(k2, 10, "\"K2\",\"1\x81\"");   // a byte that is no character
    testsupport::writeBytes(jobFile("KDNlist.d8e"), list);
    const QStringList copies{"STEP_CTG_LST01.d8e", "STEP_CTG_LST02.d8e", "STEP_CTG_LST03.d8e", "DOMA_CTG_LST00.d8e"};
    for (const QString& f : copies)
        write(f, {"\"edited " + f + "\""});
    write("STEP_CT01.d8e", {"\"older\""});
    writeSettings();
    FrmKeisanIFM& p = openPanel(24, 24);
    testsupport::dialogs().answer(vbui::vbOK);
    press(p.comKeisan);
    EXPECT_EQ(testsupport::dialogs().last().title, "階段計算");
    EXPECT_EQ(testsupport::dialogs().last().text,
              qrt95::KaiName_At(1) + "階の階段リスト(KDNlist.d8e)の符号<K2>の値を読めません: 斜版厚さ\r計算を中止しました。計算書は計算前のままです。");
    for (const QString& f : copies)
        EXPECT_EQ(read(f), "\"edited " + f + "\"\r\n") << f.toStdString();
    EXPECT_EQ(read("STEP_CT01.d8e"), "\"older\"\r\n");
    EXPECT_FALSE(exists("STEP_DM00.d8e"));
    EXPECT_TRUE(qrt95::runState().CalcReport.keptCopies.isEmpty());
}

TEST_F(CalcWindows, StairWindowInTheFirstPassRecordsTheProgress)
{
    writeStairJob();
    writeSettings();
    qrt95::jobContext().EntryWork = 0;
    qrt95::openCalcWindow(qrt95::WorkStep::StairCalc);   // as the wall calculation hands over
    EXPECT_EQ(read("tytle.d8e"), "\"テスト\",\"2026_12_17\",23,150\r\n");
    EXPECT_TRUE(exists("STEP_CT02.d8e"));
    EXPECT_TRUE(startShown());
}

// Entered from a board step after the stairs, the window stays shown after its run; with
// FRAMEQS_SHOTS set it is saved there.
TEST_F(CalcWindows, StairWindowEnteredAfterTheStairsStaysShown)
{
    writeStairJob(2);
    writeColumns(2, {{"C1", 6000, 5500}, {"C2", 6000, 9500}});
    writeSettings();
    qrt95::jobContext().EntryWork = 25;
    qrt95::openCalcWindow(qrt95::WorkStep::StairCalc);
    auto* w = dynamic_cast<FrmKaidankeisan*>(vbui::Forms::find(FrmKaidankeisan::kName));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_FALSE(startShown());
    EXPECT_EQ(w->Caption(), "zize 階段計算 工事名(テスト)");
    EXPECT_EQ(w->KaidanKeisanMidasiLAbel->Caption(), qrt95::KaiName_At(2) + "階 階段計算 ");
    EXPECT_EQ(w->CMDIfmLabel->Caption(), "階段を計算しています");
    EXPECT_EQ(qrt95::SheetFile_ReadPath(qrt95::JobFilePath("STEP_CT02.d8e"), qrt95::STEP).size(), 5);
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    if (!out.isEmpty())
        w->grab().save(out + QStringLiteral("/stair-calc.png"));
}

// The slab window entered from the panel at the slabs in re-edit: its floors' slab sheets, the
// heading of each floor's two calculations, the walls after it, and no progress written; a slab
// name the list lacks stops the chain at the panel with the slab-name message. With bars on, a
// mark without bars shows no formula message while the slabs are calculated.
TEST_F(CalcWindows, SlabWindowFromThePanelHandsOverToTheWallsOrStopsAtAnUnknownSlab)
{
    qrt95::registerCalcWindow(qrt95::WorkStep::WallCalc, [this] { shown << 23; });
    qrt95::SlbListRec s1;
    s1.SlbName = QStringLiteral("S1");
    s1.SlbAtu = QStringLiteral("150");
    ASSERT_TRUE(qrt95::SlbListFile_Write({s1}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    qrt95::SlabRec slab;
    slab.SlabName = QStringLiteral("S1");
    slab.SlabPosX = 3000;
    slab.SlabPosY = 2000;
    const std::pair<float, float> p[] = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
    for (int e = 0; e < 4; ++e)
        slab.SlabEdges.push_back({"E", 0, 0, {p[e].first, p[e].second, 0, p[(e + 1) % 4].first, p[(e + 1) % 4].second}});
    ASSERT_TRUE(qrt95::SlabFile_Write(2, {slab}, qrt95::MayRewrite::Yes));
    writeSettings();
    // with FRAMEQS_SHOTS set the window is saved at floor 2
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    QStringList headings;
    QString caption;
    bool closable = true;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* w = dynamic_cast<FrmSLABkeisan*>(vbui::Forms::find(FrmSLABkeisan::kName));
        if (w && w->isVisible() && (headings.isEmpty() || headings.last() != w->SLABKeisanMidasiLAbel->Caption())) {
            headings << w->SLABKeisanMidasiLAbel->Caption();
            caption = w->Caption();
            closable = w->ControlBox() || w->windowFlags().testFlag(Qt::WindowCloseButtonHint) ||
                       !w->windowFlags().testFlag(Qt::CustomizeWindowHint);
            if (!out.isEmpty() && headings.last().startsWith(qrt95::KaiName_At(2)))
                w->grab().save(out + QStringLiteral("/slab-floor.png"));
        }
    });
    poll.start();
    FrmKeisanIFM& p1 = openPanel(22, 22);
    press(p1.comKeisan);
    poll.stop();
    EXPECT_EQ(shown, QList<int>{23});
    EXPECT_EQ(qrt95::runState().CalcReport.ran, QVector<int16_t>{22});
    EXPECT_FALSE(exists("tytle.d8e"));
    EXPECT_FALSE(qrt95::SheetFile_ReadPath(qrt95::JobFilePath("SLAB_CT01.d8e"), qrt95::SLAB).isEmpty());
    for (const char* h : {"1階 スラブ計算 ", "2階 スラブ計算 ", "2階 土間計算 "})
        EXPECT_TRUE(headings.contains(QString::fromUtf8(h))) << headings.join('|').toStdString();
    EXPECT_EQ(caption, "zizeスラブ計算 工事名(テスト)");
    EXPECT_FALSE(closable);
    // a mark without bars: its bar lengths count the anchorage the settings leave empty as the
    // settings window fills it (35d), so no row is listed as one the tally cannot weigh, and no
    // message box comes during the run
    const qrt95::CalcErrorList& errors = qrt95::calcErrors();
    QStringList listed;
    for (int k = 1; k <= errors.SikiErrCount; ++k)
        listed << errors.SikiErrText[k];
    EXPECT_EQ(errors.SikiErrCount, 0) << listed.join('|').toStdString();

    slab.SlabName = QStringLiteral("S9");
    ASSERT_TRUE(qrt95::SlabFile_Write(2, {slab}, qrt95::MayRewrite::Yes));
    shown.clear();
    vbui::Forms::reset();
    testsupport::dialogs().answer(vbui::vbOK);
    FrmKeisanIFM& p2 = openPanel(22, 22);
    press(p2.comKeisan);
    EXPECT_EQ(testsupport::dialogs().last().title, "床名称エラー");
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_NE(vbui::Forms::find(FrmKeisanIFM::kName), nullptr);
    EXPECT_EQ(vbui::Forms::find(FrmSLABkeisan::kName), nullptr);
}

// The settings a foundation run rewrites on its question's Yes: the deduction is the one item
// written anew; every other item goes back byte for byte as the file held it, damaged ones too
// (storey heights, lengths, levels, options in forms no entry writes), and they are named as
// before the run.
TEST_F(CalcWindows, TheFoundationQuestionsRewriteKeepsEveryOtherSettingAsStored)
{
    qrt95::registerCalcWindow(qrt95::WorkStep::FoundationCalc, [] { vbui::Forms::show(FrmKisoKeisan::kName); });
    qrt95::registerCalcWindow(qrt95::WorkStep::ColumnCalc, [this] { shown << 20; });
    setFloors(2, 3500);
    for (int floor : {1, 2, 3})
        writeColumns(floor, {{"W1", 1000, 1000, 600, 200}, {"W2", 5000, 1000, 600, 200}, {"C1", 9000, 1000}});
    const auto quoted = [](const QStringList& items) {
        QStringList q;
        for (const QString& t : items)
            q << '"' + t + '"';
        return q.join(',');
    };
    for (const char* form : {"1e+15", "2,800+", "3500-1", "1D999", "12345678901234567890", "x", "３５００", "\"35"}) {
        SCOPED_TRACE(form);
        const QString f = QString::fromUtf8(form);
        const qrt95::JobSettings& s = qrt95::jobSettings();
        QStringList lines;
        lines << quoted(QStringList{"0"} + QStringList(7, f)) << quoted({f, f, s.TikaSu, s.TijoSu, s.ToyaSu});
        for (int i = 1; i <= qrt95::kMaxFloors; ++i)
            lines << quoted({i <= 3 ? s.KaiName(i) : f, i == 1 ? "3500-40+35" : i == 2 ? f + "-40+35" : i == 3 ? "3500-" + f + "+" + f : f});
        for (int k = 1; k <= qrt95::kLevelCount; ++k)
            lines << quoted({f});
        lines << quoted(QStringList(8, f)) << quoted({f}) << quoted({f});
        testsupport::writeCp932File(jobFile("VuvSyoki.d8e"), lines);
        qrt95::resetJobSettings();
        qrt95::VuvSyoki_Open();
        const QStringList named = qrt95::Settings_DamagedValues(qrt95::jobSettings());

        testsupport::dialogs().reset();
        FrmKeisanIFM& p = openPanel(18, 0);
        testsupport::dialogs().answer(vbui::vbYes);
        for (int k = 0; k < 4; ++k)   // for what the run says at its end
            testsupport::dialogs().answer(vbui::vbOK);
        press(p.comKeisan);
        ASSERT_GE(testsupport::dialogs().records().size(), 1u);
        EXPECT_EQ(testsupport::dialogs().records()[0].title, "型枠取継部差引変更");
        lines[0] = quoted(QStringList{"2"} + QStringList(7, f));
        EXPECT_EQ(read("VuvSyoki.d8e"), lines.join("\r\n") + "\r\n");
        qrt95::resetJobSettings();
        qrt95::VuvSyoki_Open();
        EXPECT_EQ(qrt95::Settings_DamagedValues(qrt95::jobSettings()), named);
        testsupport::dialogs().reset();   // the answers the run's end did not take
    }
}
