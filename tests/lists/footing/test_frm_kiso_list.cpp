// The isolated footing list window driven as a user would: footings on two floors, a sheet filled
// by calculator and keyboard, a data copy, paging, the end of the step and its refusals.
#include "lists/footing/frm_kiso_list.h"
#include "lists/strip/frm_cft_list.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_surface.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/list_files.h"
#include "lists/footing/dks_list_model.h"
#include "shared/model/state/run_state.h"
#include "shared/ui/forms/form_state.h"
#include "support/list_page_shots.h"
#include "support/entry_keys_walk.h"
#include "support/list_window_keys.h"
#include "support/window_job_fixture.h"
#include "../list_unsavable_case.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "support/list_plan_marks.h"

#include <map>
#include <memory>

namespace {

const QString kJob = QStringLiteral("\\data\\d8e_001_基礎\\");

using listplans::footing;

class KisoListWindowTest : public testsupport::UiTest {
protected:
    int stripShown = 0;
    lists::FrmKisoList* w = nullptr;

    void SetUp() override
    {
        winfix::setUpPlanJob(kJob, QStringLiteral("基礎"), 9);
        qrt95::jobSettings().TekkinInpSw = QStringLiteral("0");
        qrt95::registerStepWindow(11, [this] { ++stripShown; });
        winfix::writeCrossingColumns(1);   // C1 .. C4 at x 10000 / 16000, y 10000 / 17000
        ASSERT_TRUE(qrt95::KisoFile_Write(1, {footing("F1", 10000, 10000), footing("F1", 10000, 17000),
                                              footing("F2", 16000, 10000), footing("F3", 16000, 17000),
                                              footing("F9", 30000, 30000)}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::KisoFile_Write(2, {footing("F1", 10000, 10000), footing("F5", 20000, 5000)}, qrt95::MayRewrite::Yes));
    }
    void TearDown() override
    {
        winfix::tearDownWindows();
        testsupport::UiTest::TearDown();
    }

    lists::FrmKisoList& open()
    {
        w = new lists::FrmKisoList;
        w->Load();
        w->Show();
        return *w;
    }
    QPointF cardCentre(int r, int c) const { return w->page().card(r, c).center(); }
    void clickCard(int r, int c)
    {
        const QPointF p = cardCentre(r, c);
        w->Picture1_MouseDown(1, 0, p.x(), p.y());
    }
    void typeKeys(const QString& text)
    {
        for (QChar ch : text)
            w->CalcCom_Click(winfix::calcKeyIndex(ch));
        w->CalcCom_Click(16);
    }
    QString listFile() const { return testsupport::readCp932File(QStringLiteral("D:") + kJob + "DKSlist.d8e"); }
    bool listFileExists() const
    {
        return QFile::exists(testsupport::localPath(QStringLiteral("D:") + kJob + "DKSlist.d8e"));
    }
    void fillSizes(int mark)
    {
        for (int n = lists::DKSkb; n <= lists::DKSgr; ++n)
            w->Marks[size_t(mark - 1)].item(n) = "100";
    }
    // Every mark the plans give, its sizes entered, stored in the list file (and in `kept`).
    static void storeEveryMarkGathered(std::vector<qrt95::DksListRec>* kept = nullptr)
    {
        std::vector<qrt95::DksListRec> stored;
        lists::DksGatherResult g = lists::DksMarks_Gather(lists::DksPlans_Read(qrt95::jobSettings().KaiSu), {});
        for (lists::DksMark& m : g.marks) {
            for (int n = lists::DKSkb; n <= lists::DKSgr; ++n)
                m.item(n) = "100";
            lists::DksMark_PlanValues(m);
            stored.push_back(m);
        }
        ASSERT_TRUE(qrt95::DksListFile_Write(stored, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
        if (kept)
            *kept = std::move(stored);
    }
    // The sizes of all seven marks entered and the list ended.
    void endWithSizes()
    {
        for (int k = 1; k <= 7; ++k) {
            fillSizes(k);
            w->ListMark_Edited(k);   // as entered on its sheet
        }
        w->MnuKisoListEnd->click();
    }
};

} // namespace

TEST_F(KisoListWindowTest, GathersTwoFloorsAndFillsASheetByCalculatorKeyboardAndCopy)
{
    open();
    QStringList names;
    for (const lists::DksMark& m : w->Marks)
        names << m.MarkName();
    // floor 1: F9 has no column; F1 stands over C1 (10000, 10000) and C2 (10000, 17000)
    // equal sort keys (F1 over C1 and C2) stay as the exchanges leave them
    EXPECT_EQ(names, (QStringList{"01+F9", "01+F1*C2", "01+F1*C1", "01+F2*C3", "01+F3*C4", "02+F1", "02+F5"}));
    EXPECT_TRUE(w->WCLabel->Caption().contains("1階から5階"));
    EXPECT_TRUE(w->ComNextPage->Visible());
    EXPECT_FALSE(w->ComMaePage->Visible());
    listkeys::expectPrintLowerLeft(*w, w->ListScale);

    clickCard(1, 2);
    ASSERT_TRUE(w->Picture2->Visible());
    EXPECT_EQ(w->OpenMark, 2);
    w->Cell_Click(0);   // 柱脚長
    EXPECT_EQ(w->ItemName, "柱脚長");
    EXPECT_TRUE(w->CalcPicture->Visible());
    typeKeys("10000");   // refused: the cell stays open
    EXPECT_EQ(w->ItemName, "柱脚長");
    EXPECT_EQ(w->Marks[1].v(lists::DKSkb), "");
    qrt95::formState().CalcText.clear();
    typeKeys("500");
    EXPECT_EQ(w->ItemName, "");
    EXPECT_EQ(w->Marks[1].v(lists::DKSkb), "500");
    EXPECT_TRUE(w->Cells[0]->Caption().contains("500"));

    w->Cell_Click(2);   // ベース高 by the keyboard
    w->CalcDspCombo->setText("450");
    int key = 13;
    w->CalcDspCombo_KeyPress(key);
    EXPECT_EQ(w->Marks[1].v(lists::DKSbs), "450");

    // data copy: mark 3 takes mark 2's values
    w->ComListClose_Click();
    clickCard(1, 3);
    EXPECT_EQ(w->OpenMark, 3);
    w->ComListCopy_Click();
    EXPECT_TRUE(w->ListCopyPending());
    clickCard(1, 2);
    EXPECT_EQ(w->OpenMark, 3);
    EXPECT_EQ(w->Marks[2].v(lists::DKSkb), "500");
    EXPECT_EQ(w->Marks[2].v(lists::DKSbs), "450");
    w->ComListClose_Click();

    // page 2: one mark, its empty slots open nothing
    w->ComNextPage_Click();
    EXPECT_EQ(w->PageNo, 2);
    clickCard(1, 3);
    EXPECT_FALSE(w->Picture2->Visible());
    clickCard(2, 1);
    EXPECT_FALSE(w->Picture2->Visible());
    clickCard(1, 1);
    EXPECT_EQ(w->OpenMark, 7);
}

TEST_F(KisoListWindowTest, EndRefusedWhileBusyThenIncompleteAsksAndLowersTheProgress)
{
    open();
    w->ListBusy_Begin();
    w->MnuKisoListEnd->click();
    w->mnuFileStop->click();
    EXPECT_FALSE(listFileExists());
    w->ListBusy_End();

    testsupport::dialogs().answer(vbui::vbCancel);
    w->MnuKisoListEnd->click();
    EXPECT_EQ(testsupport::dialogs().last().title, "基礎リスト終了");
    EXPECT_TRUE(testsupport::dialogs().last().text.endsWith(QStringLiteral("\r\r未完了の符号：1階 F9")))
        << testsupport::dialogs().last().text.toStdString();
    EXPECT_FALSE(listFileExists());

    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuKisoListEnd->click();
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 9);
    EXPECT_TRUE(listFile().startsWith("7\r\n"));
    EXPECT_TRUE(winfix::startShown());
}

// A foundation plan from elsewhere names a footing F"5 on floor 2, which no list file can hold: the
// list's end refuses its mark and leaves a way on (the file as it was, or the others saved without it).
TEST_F(KisoListWindowTest, AMarkTheListCannotSaveLeavesAWayOn)
{
    ASSERT_TRUE(qrt95::KisoFile_Write(2, {footing("F1", 10000, 10000), footing("FQ5", 20000, 5000)}, qrt95::MayRewrite::Yes));
    const QString plan = QStringLiteral("D:") + kJob + qrt95::KisoFileName(2);
    testsupport::writeCp932File(plan, testsupport::readCp932File(plan).replace("FQ5", "F\"5"));
    std::vector<qrt95::DksListRec> stored(1);
    stored[0].item(1) = "01+F2*C3";
    stored[0].item(lists::DKSkb) = "100";
    ASSERT_TRUE(qrt95::DksListFile_Write(stored, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
    auto named = [&](const QString& key) -> lists::DksMark& {
        return *std::find_if(w->Marks.begin(), w->Marks.end(), [&](const lists::DksMark& m) { return m.item(1) == key; });
    };
    open();
    const auto quoted = std::find_if(w->Marks.begin(), w->Marks.end(), [](const lists::DksMark& m) { return m.item(1).contains('"'); });
    ASSERT_NE(quoted, w->Marks.end());
    const QString mark = quoted->item(1);
    const size_t marks = w->Marks.size();
    EXPECT_TRUE(mark.startsWith(QStringLiteral("02+F\"5"))) << mark.toStdString();
    winfix::tearDownWindows();
    listtest::UnsavableMark_WayOut({
        mark, QStringLiteral("2階の基礎伏図"),
        [&] {
            qrt95::registerStepWindow(11, [this] { ++stripShown; });
            open();
            ASSERT_EQ(named("01+F2*C3").item(lists::DKSkb), "100");
            named("01+F2*C3").item(lists::DKSkb) = "150";
        },
        [&](int answer) {
            testsupport::dialogs().answer(vbui::vbOK).answer(answer);   // the incomplete list's warning first
            w->MnuKisoListEnd->click();
        },
        [&] { return winfix::startShown(); },
        [&] { winfix::tearDownWindows(); },
        [&] { return testsupport::readBytes(QStringLiteral("D:") + kJob + "DKSlist.d8e"); },
        [&] {
            const std::vector<qrt95::DksListRec> back = qrt95::DksList_Read().marks;
            EXPECT_EQ(back.size(), marks - 1);
            for (const qrt95::DksListRec& m : back) {
                EXPECT_NE(m.item(1), mark);
                if (m.item(1) == "01+F2*C3") {
                    EXPECT_EQ(m.item(lists::DKSkb), "150");
                }
            }
        },
    });
}

TEST_F(KisoListWindowTest, CompleteFirstPassHandsOverToTheStripList)
{
    open();
    endWithSizes();
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 10);
    EXPECT_EQ(stripShown, 1);
    EXPECT_TRUE(listFile().contains("\"01+F1*C1\",\"100\""));
}

TEST_F(KisoListWindowTest, UnwritableListKeepsTheOldFileAndTheStep)
{
    open();
    for (int k = 1; k <= 7; ++k)
        fillSizes(k);
    // the list file's place is taken by a folder: it cannot be replaced
    ASSERT_TRUE(QDir().mkpath(testsupport::localPath(QStringLiteral("D:") + kJob + "DKSlist.d8e")));
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuKisoListEnd->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains("DKSlist.d8e"));
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 9);
    EXPECT_EQ(stripShown, 0);
    EXPECT_FALSE(winfix::startShown());
}

// A list file with a line break inside one mark's base height and one line without a name: the
// window says which mark and field when it opens, puts the damaged mark back as the file held it,
// and asks before a save drops the line it could not read.
TEST_F(KisoListWindowTest, DamagedListFileIsToldOnOpeningAndNeverWrittenOverUnasked)
{
    std::vector<qrt95::DksListRec> stored;   // the marks as the window holds them, their sizes entered
    ASSERT_NO_FATAL_FAILURE(storeEveryMarkGathered(&stored));
    ASSERT_GE(stored.size(), 3u);
    const QString path = QStringLiteral("D:") + kJob + "DKSlist.d8e";
    QByteArray bytes = testsupport::readBytes(path);
    const QByteArray second = "\"" + stored[1].MarkName().toLatin1() + "\",\"100\",\"100\",\"100\"";
    ASSERT_TRUE(bytes.contains(second));
    bytes.replace(second, second.chopped(2) + "\r\n0\"");
    const QByteArray damaged = bytes;
    testsupport::writeBytes(path, damaged);

    testsupport::dialogs().answer(vbui::vbOK);
    open();
    const QString told = testsupport::dialogs().last().text;
    EXPECT_TRUE(told.contains(QStringLiteral("符号「%1」のベース高が読めませんでした。").arg(stored[1].MarkName())))
        << told.toStdString();
    EXPECT_TRUE(told.contains("DKSlist.d8e"));
    ASSERT_EQ(w->Marks.size(), stored.size());
    EXPECT_EQ(w->Marks[0].v(lists::DKSbs), "100");
    EXPECT_EQ(w->Marks[1].v(lists::DKSbs), "");
    EXPECT_EQ(w->Marks[1].v(lists::DKSsc), "100");
    EXPECT_EQ(w->Marks[2].v(lists::DKSbs), "100");

    // ended incomplete: the damaged mark goes back as the file held it, nothing asked
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuKisoListEnd->click();
    EXPECT_EQ(testsupport::readBytes(path), damaged);
    winfix::tearDownWindows();

    // a line whose name does not read: left unedited it goes back as the file held it, nothing
    // asked; edited, the save asks first, naming it
    bytes.replace("\"" + stored[2].MarkName().toLatin1() + "\"", "\"" + stored[2].MarkName().toLatin1());
    const QByteArray nameless = bytes;
    testsupport::writeBytes(path, nameless);
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuKisoListEnd->click();
    EXPECT_EQ(testsupport::readBytes(path), nameless);
    winfix::tearDownWindows();
    for (int answer : {vbui::vbCancel, vbui::vbNo, vbui::vbYes}) {
        testsupport::writeBytes(path, nameless);
        testsupport::dialogs().answer(vbui::vbOK);
        open();
        EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral(" 3 番目の符号の符号・")))
            << testsupport::dialogs().last().text.toStdString();
        EXPECT_EQ(w->Marks[2].v(lists::DKSkb), "") << answer;
        w->Marks[2].v(lists::DKSkb) = "100";   // its width entered on its sheet
        w->ListMark_Edited(3);
        testsupport::dialogs().answer(vbui::vbOK).answer(answer);
        w->MnuKisoListEnd->click();
        const QString asked = testsupport::dialogs().last().text;
        EXPECT_TRUE(asked.contains(QStringLiteral("3 番目の符号"))) << asked.toStdString();
        EXPECT_TRUE(asked.contains("DKSlist.d8e")) << asked.toStdString();
        if (answer == vbui::vbYes) {
            EXPECT_NE(testsupport::readBytes(path), nameless);
            EXPECT_TRUE(testsupport::readBytes(path).startsWith(QByteArray::number(qsizetype(stored.size())) + "\r\n"));
        } else {
            EXPECT_EQ(testsupport::readBytes(path), nameless) << answer;
        }
        // Cancel stays in the list; No and Yes go on
        EXPECT_EQ(winfix::startShown(), answer != vbui::vbCancel) << answer;
        winfix::tearDownWindows();
    }
}

// A footing plan cut short: the window says so when it opens, and a save that would drop the
// stored marks of the footings it could not read asks first, naming them.
TEST_F(KisoListWindowTest, APlanCutShortIsToldAndTheSaveAsksBeforeDroppingItsMarks)
{
    ASSERT_NO_FATAL_FAILURE(storeEveryMarkGathered());
    const QString list = QStringLiteral("D:") + kJob + "DKSlist.d8e";
    const QByteArray before = testsupport::readBytes(list);
    const QString plan = QStringLiteral("D:") + kJob + "Kiso02.d8e";
    const QByteArray floor2 = testsupport::readBytes(plan);
    testsupport::writeBytes(plan, floor2.left(floor2.size() / 2));   // 02+F5 past the cut

    testsupport::dialogs().answer(vbui::vbOK);
    open();
    const QString told = testsupport::dialogs().last().text;
    EXPECT_TRUE(told.contains("Kiso02.d8e")) << told.toStdString();
    for (const lists::DksMark& m : w->Marks)
        EXPECT_NE(m.MarkName(), "02+F5");

    testsupport::dialogs().answer(vbui::vbNo);
    w->MnuKisoListEnd->click();
    const QString asked = testsupport::dialogs().last().text;
    EXPECT_TRUE(asked.contains("02+F5")) << asked.toStdString();
    // the list file itself was read whole: the question says only what the save would lose
    EXPECT_TRUE(asked.startsWith(QStringLiteral("独立基礎リスト DKSlist.d8e を書き換えると、次の符号の保存されている値が失われます。\r")))
        << asked.toStdString();
    EXPECT_EQ(testsupport::readBytes(list), before);
}

// A footing's value too large for its field is kept as 0 and the footing read on, which may
// leave its column outside it and give it another mark: the list tells the plan not read whole
// when it opens, and a save that would drop the stored mark asks first.
TEST_F(KisoListWindowTest, APlanValueTooLargeForItsFieldIsToldAndTheSaveAsksBeforeDroppingItsMark)
{
    ASSERT_NO_FATAL_FAILURE(storeEveryMarkGathered());
    const QString list = QStringLiteral("D:") + kJob + "DKSlist.d8e";
    const QByteArray before = testsupport::readBytes(list);
    const QString plan = QStringLiteral("D:") + kJob + "Kiso01.d8e";
    QByteArray floor1 = testsupport::readBytes(plan);
    // F2 round C3: an edge's end too large for a single, so the outline read leaves C3 out
    ASSERT_EQ(floor1.count("17000,9000,17000,11000"), 1);
    floor1.replace("17000,9000,17000,11000", "17000,9000,17000,1E+39");
    testsupport::writeBytes(plan, floor1);

    testsupport::dialogs().answer(vbui::vbOK);
    open();
    const QString told = testsupport::dialogs().last().text;
    EXPECT_TRUE(told.contains(QStringLiteral("Kiso01.d8e の1行が読めません。"))) << told.toStdString();
    const auto f2 = std::find_if(w->Marks.begin(), w->Marks.end(), [](const lists::DksMark& m) { return m.MarkName() == "01+F2"; });
    ASSERT_NE(f2, w->Marks.end());
    const int mark = int(f2 - w->Marks.begin()) + 1;
    fillSizes(mark);
    w->ListMark_Edited(mark);

    testsupport::dialogs().answer(vbui::vbNo);
    w->MnuKisoListEnd->click();
    const QString asked = testsupport::dialogs().last().text;
    EXPECT_TRUE(asked.contains("01+F2*C3")) << asked.toStdString();
    EXPECT_EQ(testsupport::readBytes(list), before);
}

// The end bars' diameter as the footing calculation reads it, on the window's own load: a field
// that gives no bar leaves the skirt bars of the mark's sheet incomplete, as an empty one does.
TEST_F(KisoListWindowTest, AnEndBarDiameterTheCalculationCountsAsNoBarLeavesTheSheetIncomplete)
{
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
    const char* full[] = {"100", "0", "500", "50", "60", "10", "13", "10", "13", "0", "0", "9-10", "9-10", "13", "35"};
    for (const auto& [stored, bar] : {std::pair{"13", true}, {"13+2-10", true}, {"１３", true}, {"13.5", false},
                                      {"1E+308", false}, {"1e3", false}, {"13+1e999", false}, {"10+3D3", false},
                                      {"2＋2", false}, {"22D19", false}, {"x", false}, {"", false}}) {
        SCOPED_TRACE(stored);
        std::vector<qrt95::DksListRec> marks;
        storeEveryMarkGathered(&marks);
        ASSERT_FALSE(HasFatalFailure());
        for (qrt95::DksListRec& m : marks) {
            for (int n = lists::DKSkb; n <= lists::DKSTatiag; ++n)
                m.item(n) = QString::fromUtf8(full[n - lists::DKSkb]);
            m.item(lists::DKSTanKei) = QString::fromUtf8(stored);
        }
        ASSERT_TRUE(qrt95::DksListFile_Write(marks, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
        testsupport::dialogs().reset();
        for (int k = 0; k < 3; ++k)
            testsupport::dialogs().answer(vbui::vbOK);
        open();
        ASSERT_FALSE(w->Marks.empty());
        EXPECT_EQ(w->Marks[0].flag(3), bar ? 1 : 0);
        EXPECT_EQ(w->Marks[0].flag(1), bar ? 1 : 0);
        winfix::tearDownWindows();
        testsupport::dialogs().reset();
    }
}

TEST_F(KisoListWindowTest, NoFootingsEndsTheListAtOnce)
{
    ASSERT_TRUE(qrt95::KisoFile_Write(1, {}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::KisoFile_Write(2, {}, qrt95::MayRewrite::Yes));
    open();
    EXPECT_EQ(listFile(), "0\r\n");
    EXPECT_EQ(stripShown, 1);
}

namespace {

using listplans::strip;

class FootingRoadTest : public KisoListWindowTest {
protected:
    int columnListShown = 0, programEnds = 0;
    void SetUp() override
    {
        KisoListWindowTest::SetUp();
        qrt95::clearStepWindows();
        lists::FrmCFTlist::registerWindow();
        qrt95::registerStepWindow(12, [this] { ++columnListShown; });
        qrt95::setProgramEnd([this] { ++programEnds; });
        ASSERT_TRUE(qrt95::CfKisoFile_Write(1, {strip("f1", 600, 12000), strip("FG1", 900, 14000)}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::CfKisoFile_Write(2, {strip("f1", 600, 12000)}, qrt95::MayRewrite::Yes));
    }
    lists::FrmCFTlist* strips() { return dynamic_cast<lists::FrmCFTlist*>(vbui::Forms::find(lists::FrmCFTlist::kName)); }
    // Every size of every strip mark set to 200 and the strip list ended.
    static void endStripsWithSizes(lists::FrmCFTlist& s)
    {
        for (size_t k = 0; k < s.Marks.size(); ++k) {
            for (int n = lists::CFTHb; n <= lists::CFTgr; ++n)
                s.Marks[k].item(n) = "200";
            s.ListMark_Edited(int(k) + 1);   // as entered on its sheet
        }
        s.MnuCftListEnd->click();
    }
};

} // namespace

// A foundation plan from elsewhere names a strip footing f"2 on floor 2, which no list file can
// hold: the strip list's end refuses its mark and leaves a way on.
TEST_F(FootingRoadTest, StripListMarkItCannotSaveLeavesAWayOn)
{
    ASSERT_TRUE(qrt95::CfKisoFile_Write(2, {strip("f1", 600, 12000), strip("fQ2", 600, 14000)}, qrt95::MayRewrite::Yes));
    const QString plan = QStringLiteral("D:") + kJob + qrt95::CfKisoFileName(2);
    testsupport::writeCp932File(plan, testsupport::readCp932File(plan).replace("fQ2", "f\"2"));
    std::vector<qrt95::CftListRec> stored(1);
    stored[0].item(1) = "01+f1";
    stored[0].item(lists::CFTHb) = "200";
    ASSERT_TRUE(qrt95::CftListFile_Write(stored, qrt95::ListKept<qrt95::CftListRec>::afresh()).ok());
    lists::FrmCFTlist* s = nullptr;
    auto openStrips = [&] {
        s = new lists::FrmCFTlist;
        s->Load();
        s->Show();
    };
    auto named = [&](const QString& key) -> lists::CftMark& {
        return *std::find_if(s->Marks.begin(), s->Marks.end(), [&](const lists::CftMark& m) { return m.item(1) == key; });
    };
    openStrips();
    const auto quoted = std::find_if(s->Marks.begin(), s->Marks.end(), [](const lists::CftMark& m) { return m.item(1).contains('"'); });
    ASSERT_NE(quoted, s->Marks.end());
    const QString mark = quoted->item(1);
    const size_t marks = s->Marks.size();
    EXPECT_TRUE(mark.startsWith(QStringLiteral("02")) && mark.endsWith(QStringLiteral("f\"2"))) << mark.toStdString();
    winfix::tearDownWindows();
    listtest::UnsavableMark_WayOut({
        mark, QStringLiteral("2階の基礎伏図"),
        [&] {
            openStrips();
            ASSERT_EQ(named("01+f1").item(lists::CFTHb), "200");
            named("01+f1").item(lists::CFTHb) = "250";
        },
        [&](int answer) {
            testsupport::dialogs().answer(vbui::vbOK).answer(answer);   // the incomplete list's warning first
            s->MnuCftListEnd->click();
        },
        [&] { return winfix::startShown(); },
        [&] { winfix::tearDownWindows(); },
        [&] { return testsupport::readBytes(QStringLiteral("D:") + kJob + "CFTlist.d8e"); },
        [&] {
            const std::vector<qrt95::CftListRec> back = qrt95::CftList_Read().marks;
            EXPECT_EQ(back.size(), marks - 1);
            for (const qrt95::CftListRec& m : back) {
                EXPECT_NE(m.item(1), mark);
                if (m.item(1) == "01+f1") {
                    EXPECT_EQ(m.item(lists::CFTHb), "250");
                }
            }
        },
    });
}

// The strip list opened over a list file whose 01+f1 holds a line break in its base height: the
// window says so naming the mark and field, and an end that leaves 01+f1 as it was read puts its
// lines back as the file held them.
TEST_F(FootingRoadTest, StripListTellsADamagedMarkAndPutsItsLinesBack)
{
    std::vector<qrt95::CftListRec> stored(3);
    const char* names[] = {"01+f1", "01*FG1", "02+f1"};
    for (size_t i = 0; i < stored.size(); ++i) {
        stored[i].item(1) = QString::fromLatin1(names[i]);
        for (int n = lists::CFTHb; n <= lists::CFTgr; ++n)
            stored[i].item(n) = "200";
    }
    stored[1].item(lists::CFTHb) = "150";   // a beam strip's wall from its plan
    ASSERT_TRUE(qrt95::CftListFile_Write(stored, qrt95::ListKept<qrt95::CftListRec>::afresh()).ok());
    const QString path = QStringLiteral("D:") + kJob + "CFTlist.d8e";
    QByteArray bytes = testsupport::readBytes(path);
    const QByteArray first = "\"01+f1\",\"200\",\"200\",\"200\",\"2";
    ASSERT_TRUE(bytes.contains(first));
    bytes.replace(first, first + "\r\n");
    testsupport::writeBytes(path, bytes);

    open();
    testsupport::dialogs().answer(vbui::vbOK);   // the strip list's word on its file
    endWithSizes();
    lists::FrmCFTlist* s = strips();
    ASSERT_NE(s, nullptr);
    const QString told = testsupport::dialogs().last().text;
    EXPECT_TRUE(told.contains(QStringLiteral("符号「01+f1」のベース高が読めませんでした。"))) << told.toStdString();
    EXPECT_TRUE(told.startsWith(QStringLiteral("布基礎リスト CFTlist.d8e"))) << told.toStdString();
    ASSERT_EQ(s->Marks.size(), 3u);
    EXPECT_EQ(s->Marks[0].v(lists::CFTbs), "");
    EXPECT_EQ(s->Marks[0].v(lists::CFTsc), "200");
    EXPECT_EQ(s->Marks[2].v(lists::CFTbs), "200");

    testsupport::dialogs().answer(vbui::vbOK);   // ended incomplete
    s->MnuCftListEnd->click();
    const QByteArray written = testsupport::readBytes(path);
    EXPECT_TRUE(written.contains(first + "\r\n00\",\"200\",\"200\"")) << written.constData();
}

// The strip list over a list file whose last line has lost its name's closing quote: the end of
// the list asks before the save drops that line, naming it; キャンセル stays in the list and いいえ
// goes on, both leaving the file as it was.
TEST_F(FootingRoadTest, StripListAsksBeforeASaveDropsALineItCouldNotRead)
{
    std::vector<qrt95::CftListRec> stored(3);
    const char* names[] = {"01+f1", "01*FG1", "02+f1"};
    for (size_t i = 0; i < stored.size(); ++i) {
        stored[i].item(1) = QString::fromLatin1(names[i]);
        for (int n = lists::CFTHb; n <= lists::CFTgr; ++n)
            stored[i].item(n) = "200";
    }
    ASSERT_TRUE(qrt95::CftListFile_Write(stored, qrt95::ListKept<qrt95::CftListRec>::afresh()).ok());
    const QString path = QStringLiteral("D:") + kJob + "CFTlist.d8e";
    QByteArray bytes = testsupport::readBytes(path);
    ASSERT_TRUE(bytes.contains("\"02+f1\""));
    bytes.replace("\"02+f1\"", "\"02+f1");
    testsupport::writeBytes(path, bytes);

    open();
    testsupport::dialogs().answer(vbui::vbOK);   // the strip list's word on its file
    endWithSizes();
    lists::FrmCFTlist* s = strips();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("3 番目の符号")))
        << testsupport::dialogs().last().text.toStdString();

    for (int answer : {vbui::vbCancel, vbui::vbNo}) {
        testsupport::dialogs().answer(answer);
        endStripsWithSizes(*s);
        const QString asked = testsupport::dialogs().last().text;
        EXPECT_TRUE(asked.startsWith(QStringLiteral("布基礎リスト CFTlist.d8e を書き換えると"))) << asked.toStdString();
        EXPECT_TRUE(asked.contains(QStringLiteral("3 番目の符号"))) << asked.toStdString();
        EXPECT_EQ(testsupport::readBytes(path), bytes) << answer;
        EXPECT_EQ(columnListShown, answer == vbui::vbCancel ? 0 : 1) << answer;
    }
}

TEST_F(FootingRoadTest, FootingListThenStripListThenColumnList)
{
    open();
    endWithSizes();
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 10);
    lists::FrmCFTlist* s = strips();
    ASSERT_NE(s, nullptr);
    QStringList names;
    for (const lists::CftMark& m : s->Marks)
        names << m.CftName();
    EXPECT_EQ(names, (QStringList{"01+f1", "01*FG1", "02+f1"}));
    EXPECT_TRUE(s->WCLabel->Caption().contains("1階から5階"));
    EXPECT_EQ(s->Marks[1].v(lists::CFTHb), "150");   // a beam strip's wall from its plan

    // the keyboard's Enter goes on to the next empty cell
    const QPointF p = s->page().card(1, 1).center();
    s->Picture1_MouseDown(1, 0, p.x(), p.y());
    ASSERT_EQ(s->OpenMark, 1);
    EXPECT_EQ(s->ItemName, "立上壁厚さ");   // a wall strip without its thickness opens that cell
    s->CalcDspCombo->setText("200");
    int key = 13;
    s->CalcDspCombo_KeyPress(key);
    EXPECT_EQ(s->Marks[0].v(lists::CFTHb), "200");
    EXPECT_EQ(s->ItemName, "立上壁高さ");
    s->ComListClose_Click();

    endStripsWithSizes(*s);
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 11);
    EXPECT_EQ(columnListShown, 1);
    const auto back = qrt95::CftListFile_Read();
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].item(lists::CFTkb), "200");
}

TEST_F(FootingRoadTest, StripListTellsADamagedBeamListAndKeepsWhatWasRead)
{
    // Floor 1's beam list gives two marks and holds FG1 alone.
    auto line = [](const QString& prefix, int n, const QStringList& first = {}) {
        QStringList items;
        for (int i = 1; i <= n; ++i)
            items << (i <= first.size() ? first[i - 1] : prefix + QString::number(i));
        return QStringLiteral("\"") + items.join(QStringLiteral("\",\"")) + QStringLiteral("\"");
    };
    const QString name = QStringLiteral("D:") + kJob + qrt95::BemListFileName(1);
    testsupport::writeCp932File(name, QStringList{"2", line("a", 15, {"FG1"}), line("b", 13),
                                       line("c", 11, {"150", "c2", "c3", "c4", "c5", "c6", "c7", "1100"}),
                                       "\"12\",7,\"d3\",\"d4\",\"4\",\"d6\",\"1000\",\"d8\",\"d9\""});
    const QString before = testsupport::readCp932File(name);
    qrt95::jobContext().SinkouStep = 10;
    testsupport::dialogs().answer(vbui::vbOK);
    vbui::Forms::show(lists::FrmCFTlist::kName);
    lists::FrmCFTlist* s = strips();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(qrt95::BemListFileName(1)));
    ASSERT_EQ(s->FndBeams.size(), 1u);
    EXPECT_EQ(s->FndBeams[0].key, QStringLiteral("01*FG1"));
    EXPECT_EQ(testsupport::readCp932File(name), before);
}

TEST_F(FootingRoadTest, StripListSuspendsOnItsMarkAndResumesOnPageOne)
{
    qrt95::jobContext().SinkouStep = 10;
    vbui::Forms::show(lists::FrmCFTlist::kName);
    lists::FrmCFTlist* s = strips();
    ASSERT_NE(s, nullptr);
    const QPointF p = s->page().card(1, 3).center();
    s->Picture1_MouseDown(1, 0, p.x(), p.y());
    ASSERT_EQ(s->OpenMark, 3);
    testsupport::dialogs().answer(vbui::vbOK);
    s->mnuFileStop->click();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(testsupport::readCp932File(QStringLiteral("D:") + kJob + "StrStop.d8e"), "\"11*00+003\",10,0\r\n");
    EXPECT_EQ(qrt95::CftListFile_Read().size(), 3u);

    winfix::tearDownWindows();
    vbui::Forms::registerForm<winfix::StartStub>(qrt95::kStartWindowName);
    lists::FrmCFTlist::registerWindow();
    qrt95::jobContext().ResumeCode = "11*00+003";
    vbui::Forms::show(lists::FrmCFTlist::kName);
    s = strips();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->PageNo, 1);
    EXPECT_TRUE(qrt95::jobContext().ResumeCode.isEmpty());
    EXPECT_FALSE(QFile::exists(testsupport::localPath(QStringLiteral("D:") + kJob + "StrStop.d8e")));
}

// Keys build the entry (a letter stays out, Backspace empties it), Enter asks about a decimal point
// and goes on to the next empty cell; a rise in two layers needs mixed counts before the sheet closes.
TEST_F(KisoListWindowTest, KeyboardEntryAndTheCloseChecks)
{
    open();
    clickCard(1, 2);
    ASSERT_EQ(w->ItemName, "柱脚長");   // a mark without its pedestal opens that cell with the sheet
    auto press = [&](const QString& keys) {
        for (QChar ch : keys) {
            int k = ch == QLatin1Char('\r') ? 13 : ch == QLatin1Char('\b') ? 8 : ch.unicode();
            w->CalcDspCombo_KeyPress(k);
        }
    };
    QString& entry = qrt95::formState().CalcText;
    press("1x2");
    EXPECT_EQ(entry, "12");
    press("\b");
    EXPECT_EQ(entry, "");
    EXPECT_EQ(w->CalcDspCombo->Text(), "");
    testsupport::dialogs().answer(vbui::vbCancel);
    press("12.5\r");
    EXPECT_EQ(testsupport::dialogs().last().title, "数値ﾁｪｯｸ");
    EXPECT_EQ(w->Marks[1].v(lists::DKSkb), "");
    EXPECT_EQ(w->ItemName, "柱脚長");
    EXPECT_EQ(entry, "");
    press("500\r");
    EXPECT_EQ(w->Marks[1].v(lists::DKSkb), "500");
    EXPECT_EQ(w->ItemName, "法面高");   // the next empty cell
    for (const char* v : {"250\r", "300\r", "50\r", "100\r"})
        press(QString::fromLatin1(v));
    EXPECT_EQ(w->Marks[1].v(lists::DKSgr), "100");
    EXPECT_EQ(w->ItemName, "");   // without bar entry nothing is left

    lists::DksMark& m = w->Marks[1];
    m.v(lists::DKSTatiag) = "600+35";
    m.v(lists::DKSVhon) = "10";
    testsupport::dialogs().answer(vbui::vbOK);
    w->ComListClose_Click();
    EXPECT_EQ(testsupport::dialogs().last().title, "基礎リストエラー");
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith("独立基礎ベース縦筋"));
    EXPECT_TRUE(w->Picture2->Visible());
    EXPECT_EQ(w->ItemName, "縦筋本数");
    testsupport::dialogs().answer(vbui::vbOK);
    w->ComListClose_Click();   // refused again: the open cell stays as it is
    EXPECT_EQ(w->ItemName, "縦筋本数");
    m.v(lists::DKSVhon) = "10+8";
    m.v(lists::DKSHhon) = "12";
    testsupport::dialogs().answer(vbui::vbOK);
    w->ComListClose_Click();
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith("独立基礎ベース横筋"));
    EXPECT_TRUE(w->Picture2->Visible());
    m.v(lists::DKSHhon) = "12+8";
    w->ComListClose_Click();
    EXPECT_FALSE(w->Picture2->Visible());
}

// The help button stands while a sheet is open and tells about the open cell; the calculator is
// dragged over the sheet with the grabbed point landing on the drop point.
TEST_F(KisoListWindowTest, HelpForTheOpenCellAndTheCalculatorDragged)
{
    open();
    EXPECT_FALSE(w->ComHelpBotn->Visible());
    fillSizes(2);   // no cell opens with the sheet
    clickCard(1, 2);
    ASSERT_EQ(w->ItemName, "");
    EXPECT_TRUE(w->ComHelpBotn->Visible());
    testsupport::dialogs().answer(vbui::vbOK);
    w->ComHelpBotn->click();
    EXPECT_EQ(testsupport::dialogs().last().title, "基礎リスト入力");
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith("新規にリストデータを入力する場合\r　\rキーボード"));
    w->Cell_Click(5);   // 縦筋本数
    ASSERT_TRUE(w->CalcPicture->Visible());
    testsupport::dialogs().answer(vbui::vbOK);
    w->ComHelpBotn->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith("独基礎ベース筋が混合配筋の場合"));

    vbui::PictureBox& calc = *w->CalcPicture;
    w->CalcPicture_MouseDown(1, 0, calc.ScaleWidth() / 2, calc.ScaleHeight() / 2);
    w->Picture2_DragDrop(&calc, 30, 60);
    EXPECT_NEAR(calc.Left() + calc.Width() / 2, 30, 0.5);
    EXPECT_NEAR(calc.Top() - calc.Height() / 2, 60, 0.5);   // the sheet's y axis points up
    w->Picture2_DragDrop(w->ComListCopy, 80, 80);   // only the calculator is dropped here
    EXPECT_NEAR(calc.Left() + calc.Width() / 2, 30, 0.5);

    w->ComListCopy_Click();   // the help stays while a copy is pending
    EXPECT_TRUE(w->ComHelpBotn->Visible());
    clickCard(1, 3);
    w->ComListClose_Click();
    EXPECT_FALSE(w->ComHelpBotn->Visible());
}

// On the common screens the calculator opens beside the sheet's close button and figure, never
// over them nor over the open cell, and a drag still moves it onto the sheet.
TEST_F(KisoListWindowTest, CalculatorStandsClearOfTheCloseButtonAndTheFigure)
{
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
        vbui::Screen::setPixelSizeOverride(screen);
        open();
        auto onWindow = [this](const QWidget* c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
        clickCard(1, 2);
        ASSERT_TRUE(w->Picture2->Visible());
        const QRect figure = [this] {
            const QRect r = QRect(w->Picture2->toPixel(2, 4), w->Picture2->toPixel(78, 84)).normalized();
            return QRect(w->Picture2->mapTo(w, r.topLeft()), r.size());
        }();
        for (int c : {0, 5, int(w->Cells.size()) - 1}) {
            SCOPED_TRACE(w->Cells[size_t(c)]->Name().toStdString());
            qrt95::setShown(*w->CalcPicture, false);
            w->Cell_Click(c);
            ASSERT_TRUE(w->CalcPicture->isVisible());
            const QRect calc = onWindow(w->CalcPicture);
            EXPECT_FALSE(calc.intersects(onWindow(w->ComListClose)));
            EXPECT_FALSE(calc.intersects(figure));
            EXPECT_FALSE(calc.intersects(onWindow(w->Cells[size_t(c)])));
            EXPECT_TRUE(onWindow(w->Picture1).contains(calc));
        }
        testsupport::shot(*w, QStringLiteral("kiso-calc-%1").arg(screen.width()));
        vbui::PictureBox& calc = *w->CalcPicture;
        w->CalcPicture_MouseDown(1, 0, calc.ScaleWidth() / 2, calc.ScaleHeight() / 2);
        w->Picture2_DragDrop(&calc, 30, 60);
        EXPECT_EQ(calc.parentWidget(), w->Picture2);
        EXPECT_LE((onWindow(&calc).center() - onWindow(w->Picture2).topLeft() - w->Picture2->toPixel(30, 60))
                      .manhattanLength(),
                  2);
        winfix::tearDownWindows();
        w = nullptr;
    }
}

// The help tells about the cell that is open, found by its id: each group of cells has its text.
TEST_F(KisoListWindowTest, HelpFollowsTheOpenCell)
{
    open();
    fillSizes(2);   // no cell opens with the sheet
    const struct {
        int field;
        const char* start;
    } cases[] = {
        {lists::DKSHkei, "独基礎ベース筋が混合配筋の場合"},
        {lists::DKSTanKei, "独立基礎ベース立上りを水平に巻くﾊｶﾏ筋"},
        {lists::DKSHakKan, "ハカマ筋 縦方向が、10本"},
        {lists::DKSTatiag, "ベース筋立上を、15dとか35dなど"},
        {lists::DKSsc, "新規にリストデータを入力する場合"},
    };
    for (const auto& c : cases) {
        const lists::ListCellTable& cells = lists::DksCells_All();
        int index = -1;
        for (size_t i = 0; i < cells.size(); ++i)
            if (cells[i].field == c.field)
                index = int(i);
        ASSERT_GE(index, 0) << c.field;
        clickCard(1, 2);
        ASSERT_TRUE(w->ItemName.isEmpty()) << c.field;
        w->Cell_Click(index);
        ASSERT_TRUE(w->CalcPicture->Visible()) << c.field;
        testsupport::dialogs().answer(vbui::vbOK);
        w->ComHelpBotn->click();
        EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QString::fromUtf8(c.start))) << c.field;
        w->ComListClose_Click();
        ASSERT_FALSE(w->Picture2->Visible()) << c.field;
    }
}

// The printed footing page carries the section and bar texts of its cards; with FRAMEQS_SHOTS
// set, the screens of both lists (index page, a sheet with a cell open) are saved there as well.
TEST_F(FootingRoadTest, PrintedFootingPageCarriesTheFigureTexts)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    auto shot = [&](QWidget* form, const QString& name) {
        if (out.isEmpty())
            return;
        for (int i = 0; i < 10; ++i)
            QCoreApplication::processEvents();
        form->grab().save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
    };
    open();
    w->Marks[0].v(lists::DKSHakKei) = QStringLiteral("9-10");
    w->Marks[0].v(lists::DKSTatiag) = QStringLiteral("15");
    shot(w, "kiso-index");
    testsupport::dialogs().answer(vbui::vbOK);
    w->ComPrint_Click();
    const QStringList pdfs = testsupport::printedPdfs();
    ASSERT_EQ(pdfs.size(), 1);
    if (!out.isEmpty())
        QFile::copy(pdfs.front(), out + QStringLiteral("/kiso-print.pdf"));
    const QString text = testsupport::pdfText(pdfs.front());
    for (const char* t : {"1GL", "2GL", "根伐深さ", "柱脚", "砂利", "ﾊｶﾏ縦9-D10", "15d", "端筋径", "基礎立上?d", "独立基礎リスト",
                          "1/2", "工事名称", "縮尺=1／", "独立基礎<1階>", "F1", "(1個所)", "2000", "×→斜筋本数"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    clickCard(1, 2);
    w->Cell_Click(0);
    shot(w, "kiso-sheet");
    w->ComListClose_Click();
    if (out.isEmpty())
        return;
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("0");
    endWithSizes();
    lists::FrmCFTlist* s = strips();
    ASSERT_NE(s, nullptr);
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
    s->ComListClose_Click();   // the page drawn again with the bars
    shot(s, "cft-index");
    const QPointF p = s->page().card(1, 1).center();
    s->Picture1_MouseDown(1, 0, p.x(), p.y());
    s->Cell_Click(0);
    shot(s, "cft-sheet");
}

// The printed strip page carries the reinforcement texts of its cards: the hakama pair always,
// the wall-bar pairs of a wall strip only when their values are entered; with FRAMEQS_SHOTS set
// the PDF is saved there.
TEST_F(FootingRoadTest, PrintedStripPageCarriesTheRebarTexts)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
    qrt95::jobContext().SinkouStep = 10;
    vbui::Forms::show(lists::FrmCFTlist::kName);
    lists::FrmCFTlist* s = strips();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->Marks.size(), 3u);
    lists::CftMark& f1 = s->Marks[0];
    f1.v(lists::CFTHakKei) = "13";
    f1.v(lists::CFTHakKan) = "200";
    f1.v(lists::CFTtopHon) = "2";
    f1.v(lists::CFTtopKei) = "16";
    f1.v(lists::CFTVkei) = "10";
    f1.v(lists::CFTVkan) = "250";
    s->Marks[1].v(lists::CFTHakKei) = "0";   // a beam strip without hakama
    testsupport::dialogs().answer(vbui::vbOK);
    s->ComPrint_Click();
    const QStringList pdfs = testsupport::printedPdfs();
    ASSERT_EQ(pdfs.size(), 1);
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    if (!out.isEmpty())
        QFile::copy(pdfs.front(), out + QStringLiteral("/cft-print.pdf"));
    const QString text = testsupport::pdfText(pdfs.front()).remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
    for (const char* t : {"布基礎リスト", "1/1", "工事名称", "布基礎<1階>", "布基礎<2階>", "D13-@200", "2-D16", "D-10@250", "ﾊｶﾏ筋-:なし", "ﾊｶﾏ径:ﾊｶﾏ間隔", "立上壁横筋本数立上壁横筋径"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
    // pairs whose guarding value is not entered stay off the paper
    for (const char* t : {"上端筋本数", "ﾊｶﾏ長辺端筋本数", "ﾊｶﾏ長辺残り筋径"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(t))) << t;
}

TEST_F(KisoListWindowTest, ReEditChainsFromTheColumnAndFoundationPlans)
{
    struct Case {
        int entryWork, progress;
        int strip, start;
    } cases[] = {{3, 11, 1, 0}, {3, 10, 0, 1}, {8, 12, 1, 0}, {8, 9, 0, 1}, {10, 20, 0, 1}};
    for (const Case& c : cases) {
        stripShown = 0;
        qrt95::jobContext().EntryWork = int16_t(c.entryWork);
        qrt95::jobContext().SinkouStep = int16_t(c.progress);
        open();
        endWithSizes();
        EXPECT_EQ(stripShown, c.strip) << c.entryWork << " " << c.progress;
        EXPECT_EQ(winfix::startShown() ? 1 : 0, c.start) << c.entryWork << " " << c.progress;
        EXPECT_EQ(qrt95::jobContext().SinkouStep, c.progress);   // re-edits leave the progress
        winfix::tearDownWindows();
        vbui::Forms::registerForm<winfix::StartStub>(qrt95::kStartWindowName);
        qrt95::registerStepWindow(11, [this] { ++stripShown; });
    }
}

// The recorded prints: the footing page in black with its red dotted slot crosses; the strip page
// with its bars blue, the end bars' leaders cyan, the bar leaders dark grey and three size ticks olive.
TEST_F(FootingRoadTest, PrintedPagesInTheirColours)
{
    qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
    auto rec = std::make_unique<vbui::RecordingSurface>(QSize(7016, 4961), 600.0);
    vbui::setPrinter(rec.get());
    struct Restore {
        ~Restore() { vbui::setPrinter(nullptr); }
    } restore;
    // how many lines were printed in each colour; red lines must be dotted
    auto colours = [&] {
        std::map<int, int> n;
        for (const vbui::Primitive& p : rec->ofKind(vbui::Primitive::Line)) {
            ++n[p.color];
            if (p.color == 0x0000FF) {
                EXPECT_EQ(p.drawStyle, 2);
            }
        }
        rec->clear();
        return n;
    };
    open();
    testsupport::dialogs().answer(vbui::vbOK);
    w->ComPrint_Click();
    // page 1 holds six marks; page 2 one mark and five empty slots with their crosses
    EXPECT_TRUE(rec->ofKind(vbui::Primitive::Circle).size() > 0);
    for (const vbui::Primitive& p : rec->ofKind(vbui::Primitive::Circle))
        EXPECT_EQ(p.color, 0);
    std::map<int, int> footing = colours();
    EXPECT_GT(footing[0], 100);
    EXPECT_EQ(footing.size(), 1u);
    w->ComNextPage_Click();
    testsupport::dialogs().answer(vbui::vbOK);
    w->ComPrint_Click();
    footing = colours();
    EXPECT_EQ(footing[0x0000FF], 5 * 2);
    EXPECT_EQ(footing.size(), 2u);

    w->close();
    qrt95::jobContext().SinkouStep = 10;
    vbui::Forms::show(lists::FrmCFTlist::kName);
    lists::FrmCFTlist* s = strips();
    ASSERT_NE(s, nullptr);
    s->Marks[0].v(lists::CFTtyoHon) = "3";
    testsupport::dialogs().answer(vbui::vbOK);
    s->ComPrint_Click();
    const std::map<int, int> strip = colours();
    EXPECT_EQ(strip.size(), 6u);
    for (int c : {0, 0x0000FF, 0xFF0000, 0xFFFF00, 0x808080})
        EXPECT_GT(strip.count(c) ? strip.at(c) : 0, 0) << std::hex << c;
    EXPECT_EQ(strip.count(0x008080) ? strip.at(0x008080) : 0, 3 * 3);   // three ticks on each of the 3 cards
}

// The road in one go: footings and strips on two floors; the footing list filled by calculator and
// keyboard with a data copy and a page print, suspended and resumed with its values, ended into the
// strip list and on into the column list; then the strip list opened again and ended incomplete
// lowers the progress.
TEST_F(FootingRoadTest, FromTwoFloorsThroughBothListsToTheColumnList)
{
    auto rec = std::make_unique<vbui::RecordingSurface>(QSize(7016, 4961), 600.0);
    vbui::setPrinter(rec.get());
    struct Restore {
        ~Restore() { vbui::setPrinter(nullptr); }
    } restore;
    lists::FrmKisoList::registerWindow();
    open();
    ASSERT_EQ(w->Marks.size(), 7u);
    clickCard(1, 2);
    ASSERT_EQ(w->ItemName, "柱脚長");
    typeKeys("500");   // by the calculator, which closes the cell
    EXPECT_EQ(w->ItemName, "");
    w->Cell_Click(1);
    w->CalcDspCombo->setText("250");   // by the keyboard, whose Enter opens the next empty cell
    int enter = 13;
    w->CalcDspCombo_KeyPress(enter);
    EXPECT_EQ(w->Marks[1].v(lists::DKSnr), "250");
    EXPECT_EQ(w->ItemName, "ベース高");
    w->ComListClose_Click();
    clickCard(1, 3);
    w->ComListCopy_Click();
    clickCard(1, 2);
    EXPECT_EQ(w->Marks[2].v(lists::DKSnr), "250");
    w->ComListClose_Click();
    testsupport::dialogs().answer(vbui::vbOK);
    w->ComPrint_Click();
    EXPECT_TRUE(rec->texts().contains("独立基礎リスト"));
    EXPECT_EQ(rec->ofKind(vbui::Primitive::EndDoc).size(), 1);

    // suspended and resumed: the entered values come back from the list file
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuFileStop->click();
    EXPECT_EQ(programEnds, 1);
    const QString stop = testsupport::readCp932File(QStringLiteral("D:") + kJob + "StrStop.d8e");
    EXPECT_TRUE(stop.startsWith("\"10")) << stop.toStdString();
    winfix::tearDownWindows();
    vbui::Forms::registerForm<winfix::StartStub>(qrt95::kStartWindowName);
    lists::FrmKisoList::registerWindow();
    lists::FrmCFTlist::registerWindow();
    qrt95::registerStepWindow(12, [this] { ++columnListShown; });
    qrt95::jobContext().ResumeCode = stop.section(QLatin1Char('"'), 1, 1);
    vbui::Forms::show(lists::FrmKisoList::kName);
    w = dynamic_cast<lists::FrmKisoList*>(vbui::Forms::find(lists::FrmKisoList::kName));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(qrt95::jobContext().ResumeCode.isEmpty());
    ASSERT_EQ(w->Marks.size(), 7u);
    EXPECT_EQ(w->Marks[1].v(lists::DKSkb), "500");
    EXPECT_EQ(w->Marks[2].v(lists::DKSnr), "250");

    endWithSizes();
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 10);
    lists::FrmCFTlist* s = strips();
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->Marks.size(), 3u);
    endStripsWithSizes(*s);
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 11);
    EXPECT_EQ(columnListShown, 1);

    // opened again later and left incomplete: the progress goes back below the strip list
    winfix::tearDownWindows();
    vbui::Forms::registerForm<winfix::StartStub>(qrt95::kStartWindowName);
    lists::FrmCFTlist::registerWindow();
    vbui::Forms::show(lists::FrmCFTlist::kName);
    s = strips();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Marks[2].v(lists::CFTkb), "200");
    s->Marks[2].v(lists::CFTkb).clear();
    testsupport::dialogs().answer(vbui::vbOK);
    s->MnuCftListEnd->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.endsWith(QStringLiteral("\r\r未完了の符号：2階 f1")));
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 10);
    EXPECT_TRUE(winfix::startShown());
    EXPECT_EQ(qrt95::CftListFile_Read().at(2).item(lists::CFTkb), "");
}

namespace {

class KisoListKeysTest : public KisoListWindowTest {
protected:
    // The column foot's length of the second footing: a click on the calculator's key 1, 5
    // typed, the help button and its box, a digit typed; Enter takes what was typed, not the key
    // 1 pressed again.
    void keyClickedThenTyped(const testsupport::UserInput& user)
    {
        testsupport::screenOfTheWalk(user);
        open();
        testsupport::activate(w);
        const QPointF p = cardCentre(1, 2);
        user.click(w->Picture1, testsupport::pixelOf(*w->Picture1, p.x(), p.y()));
        ASSERT_TRUE(w->Picture2->Visible());
        user.click(w->Cells[0], w->Cells[0]->rect().center());   // 柱脚長
        ASSERT_EQ(w->ItemName, "柱脚長");
        const QString typed = testsupport::walkKeysThenEnter(*w, user, QStringLiteral("footing-list-key-clicked"), {w->ComHelpBotn});
        EXPECT_EQ(w->Marks[1].v(lists::DKSkb), typed);
        EXPECT_NE(w->ItemName, "柱脚長") << "the entry taken";
    }
};

} // namespace

TEST_F(KisoListKeysTest, AClickedKeyLeavesTheKeysInTheCalculator) { keyClickedThenTyped({}); }

TEST_F(KisoListKeysTest, AClickedKeyOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    keyClickedThenTyped({true});
}

namespace {

class CftListKeysTest : public FootingRoadTest {
protected:
    // The strip list reached from the footing list, the first strip's upstand thickness: a click
    // on the calculator's key 1, 5 typed, the help button and its box, a digit typed; Enter takes
    // what was typed, not the key 1 pressed again.
    void keyClickedThenTyped(const testsupport::UserInput& user)
    {
        testsupport::screenOfTheWalk(user);
        open();
        endWithSizes();
        lists::FrmCFTlist* s = strips();
        ASSERT_NE(s, nullptr);
        testsupport::activate(s);
        const QPointF p = s->page().card(1, 1).center();
        user.click(s->Picture1, testsupport::pixelOf(*s->Picture1, p.x(), p.y()));
        ASSERT_EQ(s->ItemName, "立上壁厚さ");
        const QString typed = testsupport::walkKeysThenEnter(*s, user, QStringLiteral("strip-list-key-clicked"), {s->ComHelpBotn});
        EXPECT_EQ(s->Marks[0].v(lists::CFTHb), typed);
        EXPECT_EQ(s->ItemName, "立上壁高さ") << "the entry taken, the next cell open";
    }
};

} // namespace

TEST_F(CftListKeysTest, AClickedKeyLeavesTheKeysInTheCalculator) { keyClickedThenTyped({}); }

TEST_F(CftListKeysTest, AClickedKeyOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    keyClickedThenTyped({true});
}

// Values no entry could have written (an exponent, a hexadecimal form, twenty digits) are named
// with their footing and field when the list opens; the mark keeps them as the file holds them.
TEST_F(KisoListWindowTest, ValuesNoEntryCouldHaveWrittenAreNamedWhenTheListOpens)
{
    qrt95::DksListRec f9;
    f9.MarkName() = QStringLiteral("01+F9");
    f9.v(qrt95::DKSbs) = QStringLiteral("1e999");
    f9.v(qrt95::DKSVhon) = QStringLiteral("&HFFFFFFFF");
    f9.v(qrt95::DKSHhon) = QStringLiteral("10＋8");   // a mixed count as entered
    f9.v(qrt95::DKSHakKei) = QStringLiteral("9-10+9-99999999999999999999");
    ASSERT_TRUE(qrt95::DksListFile_Write({f9}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    const QString told = testsupport::dialogs().last().text;
    EXPECT_TRUE(told.contains("独立基礎リストに入力できない値があります。\r計算ではこの値を 0 とします。\r<1階 F9> ベース高 1e999\r"
                              "<1階 F9> 縦筋本数 &HFFFFFFFF\r<1階 F9> ﾊｶﾏ筋縦 9-10+9-99999999999999999999"))
        << told.toStdString();
    ASSERT_FALSE(w->Marks.empty());
    EXPECT_EQ(w->Marks[0].MarkName(), "01+F9");
    EXPECT_EQ(w->Marks[0].v(qrt95::DKSbs), "1e999");
    EXPECT_EQ(w->Marks[0].v(qrt95::DKSVhon), "&HFFFFFFFF");
    EXPECT_EQ(w->Marks[0].v(qrt95::DKSHakKei), "9-10+9-99999999999999999999");
}

// On the real screen the message naming a damaged value and a count not read as written, under
// the longest list name, breaks none of its lines: each sentence stands on a line of its own.
TEST_F(KisoListWindowTest, DamagedAndCountedValuesMessageBreaksNoLineOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    vbui::Screen::setPixelSizeOverride(QSize());
    qrt95::DksListRec f9;
    f9.MarkName() = QStringLiteral("01+F9");
    f9.v(qrt95::DKSbs) = QStringLiteral("1e999");
    f9.v(qrt95::DKSHhon) = QStringLiteral("10＋8");
    ASSERT_TRUE(qrt95::DksListFile_Write({f9}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
    testsupport::BoxesClosedByPointer real;
    vbui::DialogService* before = vbui::setDialogService(&real);
    open();
    vbui::setDialogService(before);
    testsupport::activate(w);
    testsupport::xSettle();
    EXPECT_EQ(real.shown, 1) << "the values named";
    EXPECT_TRUE(real.wrapped().isEmpty())
        << "the message breaks no line of its own: " << real.wrapped().join("|").toStdString();
}

// A base's rise is named when the list opens only where its calculation reads it: for a mark
// whose base bars give a bar, not for one of no base-bar diameter.
TEST_F(KisoListWindowTest, ARiseIsNamedWhenTheListOpensOnlyWhereTheBaseBarsReadIt)
{
    qrt95::DksListRec f9, f5;
    f9.MarkName() = QStringLiteral("01+F9");
    f5.MarkName() = QStringLiteral("02+F5");
    for (qrt95::DksListRec* m : {&f9, &f5}) {
        m->v(qrt95::DKSVhon) = m->v(qrt95::DKSHhon) = QStringLiteral("10");
        m->v(qrt95::DKSTatiag) = QStringLiteral("3+1e99");
    }
    f9.v(qrt95::DKSVkei) = f9.v(qrt95::DKSHkei) = QStringLiteral("13");
    ASSERT_TRUE(qrt95::DksListFile_Write({f9, f5}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    const QString told = testsupport::dialogs().last().text;
    EXPECT_TRUE(told.contains("<1階 F9> ﾍﾞｰｽ立上 3+1e99")) << told.toStdString();
    EXPECT_FALSE(told.contains("F5")) << told.toStdString();
}

// The same in the strip-footing list.
TEST_F(FootingRoadTest, StripValuesNoEntryCouldHaveWrittenAreNamedWhenTheListOpens)
{
    qrt95::CftListRec f1;
    f1.item(1) = QStringLiteral("01+f1");
    f1.item(qrt95::CFTkb) = QStringLiteral("99999999999999999999");
    f1.item(qrt95::CFTtanKan) = QStringLiteral("1e999");
    f1.item(qrt95::CFTtankei) = QStringLiteral("10+13");
    f1.item(qrt95::CFTHhon) = QStringLiteral("&HFFFFFFFF");
    ASSERT_TRUE(qrt95::CftListFile_Write({f1}, qrt95::ListKept<qrt95::CftListRec>::afresh()).ok());
    testsupport::dialogs().answer(vbui::vbOK);
    auto* s = new lists::FrmCFTlist;
    s->Load();
    s->Show();
    const QString told = testsupport::dialogs().last().text;
    EXPECT_TRUE(told.contains("布基礎リストに入力できない値があります。\r計算ではこの値を 0 とします。\r"
                              "<1階 f1> 立上壁高さ 99999999999999999999\r<1階 f1> 基礎短辺主筋間隔 1e999\r"
                              "<1階 f1> 布基礎壁横筋本数 &HFFFFFFFF"))
        << told.toStdString();
    const auto m = std::find_if(s->Marks.begin(), s->Marks.end(),
                                [](const lists::CftMark& r) { return r.CftName() == "01+f1"; });
    ASSERT_NE(m, s->Marks.end());
    EXPECT_EQ(m->v(qrt95::CFTkb), "99999999999999999999");
    EXPECT_EQ(m->v(qrt95::CFTtanKan), "1e999");
    EXPECT_EQ(m->v(qrt95::CFTHhon), "&HFFFFFFFF");
}
