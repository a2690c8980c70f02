// The slab list window driven as a user would: slabs on two floors, a sheet filled by the
// calculator and the keyboard, continuous bar entry, the void stirrup's shapes, a data copy, a
// page printed, suspend and resume, the end of the list complete and incomplete.
#include "lists/slab/frm_slb_list.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/system.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"
#include "shared/model/slablist/slb_complete.h"
#include "shared/model/slablist/slb_gather.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/forms/form_state.h"
#include "support/entry_keys_walk.h"
#include "support/list_plan_marks.h"
#include "support/list_window_keys.h"
#include "support/window_job_fixture.h"
#include "../list_unsavable_case.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

namespace {

const QString kJob = QStringLiteral("\\data\\d8e_001_床\\");

qrt95::SlabRec slab(const QString& name, float x0)
{
    qrt95::SlabRec s = listplans::slab(name, x0);
    if (qrt95::SlabName_HasVoid(name))
        s.SlabVoidEdge = {{x0, 0, 0, x0 + 2000, 0}};
    return s;
}

class SlbListWindowTest : public testsupport::UiTest {
protected:
    lists::FrmSLBList* w = nullptr;
    int wallListShown = 0, programEnds = 0;

    void SetUp() override
    {
        winfix::setUpPlanJob(kJob, QStringLiteral("床"), 13);
        if (!qEnvironmentVariable("FRAMEQS_SHOTS").isEmpty())
            vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
        qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
        qrt95::jobContext().EntryWork = 0;
        hooks();
        ASSERT_TRUE(qrt95::SlabFile_Write(1, {slab("S1", 0), slab("D1", 3000)}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::SlabFile_Write(2, {slab("S1", 0), slab("S2", 3000), slab("VS1-150@500", 6000)}, qrt95::MayRewrite::Yes));
    }
    void hooks()
    {
        qrt95::registerStepWindow(qrt95::stepCode(qrt95::WorkStep::WallList), [this] { ++wallListShown; });
        qrt95::setProgramEnd([this] { ++programEnds; });
    }
    void TearDown() override
    {
        winfix::tearDownWindows();
        testsupport::UiTest::TearDown();
    }
    // With FRAMEQS_SHOTS naming a folder, the screen as it stands (for looking at, not checked).
    void shot(const char* name) const
    {
        const QString dir = qEnvironmentVariable("FRAMEQS_SHOTS");
        if (dir.isEmpty())
            return;
        QElapsedTimer t;   // let the window manager map and the window paint
        t.start();
        while (t.elapsed() < 400)
            QApplication::processEvents();
        QGuiApplication::primaryScreen()->grabWindow(0).save(dir + QLatin1Char('/') + QString::fromUtf8(name) +
                                                             QStringLiteral(".png"));
    }
    void open()
    {
        w = listkeys::open<lists::FrmSLBList>();
        ASSERT_NE(w, nullptr);
    }
    int markOf(const char* name) const
    {
        for (size_t i = 0; i < w->Marks.size(); ++i)
            if (qrt95::SlbName_Split(w->Marks[i].SlbName).Base == QString::fromUtf8(name) ||
                w->Marks[i].SlbName == QString::fromUtf8(name))
                return int(i) + 1;
        return 0;
    }
    qrt95::SlbListRec& rec(const char* name) { return w->Marks.at(size_t(markOf(name) - 1)); }
    void clickMark(const char* name)
    {
        const int k = markOf(name);
        ASSERT_GT(k, 0) << name;
        const int page = (k - 1) / 8 + 1;
        while (w->PageNo < page)
            testsupport::click(w->ComNextPage, QPoint(3, 3));
        while (w->PageNo > page)
            testsupport::click(w->ComMaePage, QPoint(3, 3));
        const QPointF p = w->CardCentre(k);
        testsupport::clickAt(*w->Picture1, p.x(), p.y());
    }
    vbui::Label* cell(const QString& label)
    {
        for (vbui::Label* l : w->Cells)
            if (l->Name() == label)
                return l;
        return nullptr;
    }
    void clickLabel(vbui::Label* l) { listkeys::clickLabel(l); }
    void type(const QString& text) { listkeys::type(*w, text); }
    void keys(const QString& text) { listkeys::keys(*w, text); }
    QString jobFile(const char* name) const { return QStringLiteral("D:") + kJob + QString::fromUtf8(name); }
    int16_t progressOnDisk() const { return listkeys::progressOnDisk(jobFile("tytle.d8e")); }
    // S1 entered whole: its thickness by the calculator's keys, 13 at 200 in every bar cell by
    // the keyboard, continuous entry walking the cells.
    void enterS1()
    {
        clickMark("S1");
        ASSERT_TRUE(w->Picture2->Visible());
        EXPECT_EQ(w->ItemName, "ｽﾗﾌﾞ厚さ入力");   // no thickness: its cell opens with the sheet
        shot("slb-2-sheet-thickness");
        keys("15");   // too thin: the thickness emptied, the cell stays open
        EXPECT_EQ(w->ItemName, "ｽﾗﾌﾞ厚さ入力");
        EXPECT_EQ(rec("S1").SlbAtu, "");
        keys("150");
        EXPECT_EQ(rec("S1").SlbAtu, "150");
        EXPECT_EQ(w->ItemName, "");   // the calculator's own key moves nowhere
        clickLabel(cell("LblKei01"));
        EXPECT_EQ(w->CMDIfmLabel->Caption(), "短辺中央部端部上筋径を入力(例→10[Ret] 10+13[Ret] 配筋なし→0[Ret]");
        type("12");   // no bar diameter: refused, the cell stays open
        EXPECT_EQ(w->ItemName, "径01入力");
        EXPECT_EQ(rec("S1").kei(1), "");
        testsupport::pressKey(w->CalcDspCombo, 8);
        type("13");
        // the first diameter of a blank mark hands over to continuous entry at 間01
        EXPECT_EQ(w->ItemName, "連続入力");
        EXPECT_TRUE(w->CalcPicture->Visible());
        shot("slb-3-continuous");
        type("200");
        EXPECT_EQ(rec("S1").kan(1), "200");
        for (int i = 0; i < 22 && w->ItemName == "連続入力"; ++i)
            type("");   // each cell offers the last diameter or spacing
        EXPECT_EQ(w->ItemName, "");
        const qrt95::SlbListRec& s1 = rec("S1");
        for (int n = 1; n <= 12; ++n) {
            EXPECT_EQ(s1.kei(n), "13") << n;
            EXPECT_EQ(s1.kan(n), "200") << n;
        }
        EXPECT_FALSE(s1.SlbType.isEmpty());
        EXPECT_TRUE(qrt95::SlbMark_IsComplete(s1, QStringLiteral("1")));
        shot("slb-4-filled");
        testsupport::dialogs().answer(vbui::vbOK);
        testsupport::click(w->ComHelpBotn, QPoint(3, 3));
        EXPECT_EQ(testsupport::dialogs().last().title, "床版リスト入力");
        EXPECT_EQ(testsupport::dialogs().last().text,
                  "新規にリストデータを入力する場合\r　\rキーボード（テンキー）で必要数値を入力し、\r　\r"
                  "エンターキーを叩いて下さい。\r　\r前と同じ数量を入力する場合、空エンターキーを叩いて下さい。\r　\r"
                  "入力ターゲットが自動的に移動し、入力操作が早くなります。　\r"
                  "データをクリアする場合、短辺端部上筋で０を入力し、配筋なしの状態にし、\rやりなおして下さい。");
    }
};

} // namespace

TEST_F(SlbListWindowTest, TwoFloorsFilledCopiedPrintedSuspendedResumedAndComplete)
{
    open();
    EXPECT_EQ(w->WorkMidasiLAbel->Caption(), "床版リスト入力 ");
    EXPECT_EQ(w->CMDIfmLabel->Caption(), " 入力する床版リストの中央付近をクリックして下さい ");
    EXPECT_EQ(w->CMDIfmLabel->BackColor(), 0xC0C0C0);
    ASSERT_EQ(w->Marks.size(), 4u);   // S1 once for both floors
    EXPECT_GT(markOf("VS1-150@500"), 0);
    shot("slb-1-index");
    // the page-print button at the lower left corner of the page's view, above its bottom edge
    const double viewBottom = w->Picture1->ScaleTop() + w->Picture1->ScaleHeight();
    EXPECT_NEAR(w->ComPrint->Left(), w->Picture1->ScaleLeft(), 30);
    EXPECT_GT(w->ComPrint->Top() - w->ComPrint->Height(), viewBottom);
    EXPECT_LT(w->ComPrint->Top() - w->ComPrint->Height(), viewBottom + 30);

    enterS1();
    testsupport::click(w->ComListClose, QPoint(3, 3));
    EXPECT_FALSE(w->Picture2->Visible());

    // S2 takes S1's values and keeps its own name
    clickMark("S2");
    keys("180");   // its thickness, committed by the calculator: the sheet's buttons come back
    testsupport::click(w->ComListCopy, QPoint(3, 3));
    EXPECT_EQ(w->CMDIfmLabel->Caption(), " コピーするデータ画面をクリックして下さい ");
    clickMark("VS1-150@500");   // a void slab gives nothing to a slab without voids
    EXPECT_FALSE(w->Picture2->Visible());
    EXPECT_EQ(rec("S2").SlbAtu, "180");
    clickMark("S1");
    ASSERT_TRUE(w->Picture2->Visible());
    EXPECT_EQ(w->OpenMark, markOf("S2"));
    EXPECT_EQ(rec("S2").SlbName, "S2");
    EXPECT_EQ(rec("S2").SlbAtu, "150");
    EXPECT_EQ(rec("S2").kan(12), "200");
    EXPECT_EQ(qrt95::formState().CmdIfmSave, " コピーするデータ画面をクリックして下さい ");   // saved while busy copying
    testsupport::click(w->ComListClose, QPoint(3, 3));

    // the void slab: its spacings hold the pitch; C type chosen on the shape panel
    clickMark("VS1-150@500");
    EXPECT_EQ(rec("VS1-150@500").kan(1), "500");
    keys("150");   // not above its voids' diameter
    EXPECT_EQ(rec("VS1-150@500").SlbAtu, "");
    keys("300");
    EXPECT_EQ(rec("VS1-150@500").SlbAtu, "300");
    clickLabel(cell("LblKan01"));   // a short-side spacing stays at the pitch
    EXPECT_FALSE(w->CalcPicture->Visible());
    clickLabel(cell("LblKan07"));   // a long-side one opens
    EXPECT_EQ(w->ItemName, "間07入力");
    keys("450");
    EXPECT_EQ(rec("VS1-150@500").kan(7), "450");
    clickLabel(w->SheetLabel(QStringLiteral("LabelVoidType")));
    ASSERT_TRUE(w->VoidPanelShown());
    EXPECT_EQ(w->CMDIfmLabel->Caption(), "ボイド筋スタラップのタイプを選んで下さい");
    shot("slb-5-void-shapes");
    clickLabel(cell("LblSLBatu"));   // no cell opens while the shapes are offered
    EXPECT_FALSE(w->CalcPicture->Visible());
    clickLabel(w->LabelVoidHuk[0]);   // "なし"
    EXPECT_FALSE(w->VoidPanelShown());
    EXPECT_EQ(rec("VS1-150@500").SlbName, "VS1-150@500T0K0A0");
    EXPECT_EQ(w->SheetLabel(QStringLiteral("LabelVoidType"))->Caption(), "ｽﾀﾗｯﾌﾟなし");
    EXPECT_FALSE(w->SheetLabel(QStringLiteral("LabelVoidKei"))->Visible());
    EXPECT_FALSE(w->SheetLabel(QStringLiteral("LabelVoidKan"))->Visible());
    clickLabel(w->SheetLabel(QStringLiteral("LabelVoidType")));
    clickLabel(w->LabelVoidHuk[3]);   // "Ｃ型": the diameter and spacing come back as 10 and 200
    EXPECT_EQ(rec("VS1-150@500").SlbName, "VS1-150@500T3K10A200");
    // its diameter entered with the calculator: no bar diameter is refused
    clickLabel(cell("LabelVoidKei"));
    EXPECT_EQ(w->ItemName, "ボイドStrpの径入力");
    EXPECT_EQ(w->CalcDspCombo->Text(), "10");
    type("12");
    EXPECT_EQ(w->ItemName, "ボイドStrpの径入力");
    keys("13");
    EXPECT_EQ(rec("VS1-150@500").SlbName, "VS1-150@500T3K13A200");
    // its bars: counts with diameters; the spacings hold the pitch, so Enter walks the diameters
    clickLabel(cell("LblKei01"));
    EXPECT_EQ(w->CMDIfmLabel->Caption(), "ボイド短辺中央端　上筋の本数と径(例 3-10[Ret] 3-10+1-13[Ret] 無 0[Ret]");
    type("3-10");
    EXPECT_EQ(rec("VS1-150@500").kei(1), "3D10");
    EXPECT_EQ(w->ItemName, "径02入力");
    EXPECT_EQ(w->CMDIfmLabel->Caption(), "ボイド短辺中央中 上筋の本数と径(例 3-10[Ret] 3-10+1-13[Ret] 無 0[Ret]");
    EXPECT_EQ(w->CalcDspCombo->Text(), "3-10");   // the last entry offered in its typed form
    for (int i = 0; i < 30 && !w->ItemName.isEmpty(); ++i)
        type("");
    EXPECT_EQ(w->ItemName, "");
    EXPECT_EQ(rec("VS1-150@500").kei(12), "3D10");
    EXPECT_EQ(rec("VS1-150@500").kan(1), "500");
    EXPECT_EQ(rec("VS1-150@500").kan(7), "450");
    shot("slb-6-void-sheet");
    testsupport::click(w->ComListClose, QPoint(3, 3));
    shot("slb-7-index-after");

    // the index page printed
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->ComPrint, QPoint(3, 3));
    EXPECT_EQ(testsupport::dialogs().last().title, "現画面を印刷");
    const QStringList pdfs = testsupport::printedPdfs();
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = testsupport::pdfText(pdfs.front());
    for (const char* t : {"床版リスト", "S1", "S2", "D1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;

    // suspended on page 1
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuFileStop->click();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(testsupport::readCp932File(jobFile("StrStop.d8e")), "\"14*00+001\",13,0\r\n");
    ASSERT_EQ(qrt95::SlbList_Read().marks.size(), 4u);

    // resumed: the marker gone, the list as written
    winfix::tearDownWindows();
    vbui::Forms::registerForm<winfix::StartStub>(qrt95::kStartWindowName);
    hooks();
    qrt95::jobContext().ResumeCode = QStringLiteral("14*00+001");
    open();
    EXPECT_TRUE(qrt95::jobContext().ResumeCode.isEmpty());
    EXPECT_FALSE(QFile::exists(testsupport::localPath(jobFile("StrStop.d8e"))));
    EXPECT_EQ(rec("S2").SlbAtu, "150");
    EXPECT_EQ(rec("VS1-150@500").SlbName, "VS1-150@500T3K13A200");

    // the rest entered so that every mark is complete: the list ends and the wall list follows
    const qrt95::SlbListRec s1 = rec("S1");
    for (qrt95::SlbListRec& m : w->Marks) {
        const QString name = m.SlbName;
        m = s1;
        m.SlbName = name;
    }
    rec("D1").SlbGuri = "100";
    rec("D1").SlbSubBase = "Sc50f0p1s0";
    w->MnuSlabListEnd->click();
    EXPECT_EQ(wallListShown, 1);
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 14);
    EXPECT_EQ(progressOnDisk(), 14);
}

// A slab plan from elsewhere names a slab S"7 on floor 2, which no list file can hold: the list's
// end refuses it and leaves a way on (the file as it was, or the other slabs saved without it).
TEST_F(SlbListWindowTest, AMarkTheListCannotSaveLeavesAWayOn)
{
    ASSERT_TRUE(qrt95::SlabFile_Write(2, {slab("S1", 0), slab("S2", 3000), slab("SQ7", 6000)}, qrt95::MayRewrite::Yes));
    const QString plan = jobFile("Slab02.d8e");
    testsupport::writeCp932File(plan, testsupport::readCp932File(plan).replace("SQ7", "S\"7"));
    qrt95::SlbListRec s2;
    s2.SlbName = QStringLiteral("S2");
    s2.SlbAtu = QStringLiteral("180");
    std::vector<qrt95::SlbListRec> stored{s2};
    ASSERT_TRUE(qrt95::SlbList_Write(stored, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    listtest::UnsavableMark_WayOut({
        QStringLiteral("S\"7"), QStringLiteral("2階のスラブ伏図"),
        [&] {
            open();
            ASSERT_GT(markOf("S\"7"), 0);
            rec("S2").SlbAtu = QStringLiteral("200");
        },
        [&](int answer) {
            testsupport::dialogs().answer(vbui::vbOK).answer(answer);   // the incomplete list's warning first
            w->MnuSlabListEnd->click();
        },
        [&] { return winfix::startShown(); },
        [&] { winfix::tearDownWindows(); hooks(); },
        [&] { return testsupport::readBytes(jobFile("SLBlist.d8e")); },
        [&] {
            const std::vector<qrt95::SlbListRec> back = qrt95::SlbList_Read().marks;
            EXPECT_EQ(back.size(), 3u);   // S1, S2, D1
            for (const qrt95::SlbListRec& m : back) {
                EXPECT_NE(m.SlbName, "S\"7");
                if (m.SlbName == "S2") {
                    EXPECT_EQ(m.SlbAtu, "200");
                }
            }
        },
    });
}

TEST_F(SlbListWindowTest, AnIncompleteEndAsksAndLowersTheProgress)
{
    qrt95::jobContext().EntryWork = qrt95::stepCode(qrt95::WorkStep::SlabList);
    qrt95::jobContext().SinkouStep = 20;
    open();
    enterS1();
    testsupport::click(w->ComListClose, QPoint(3, 3));
    testsupport::dialogs().answer(vbui::vbCancel);
    w->MnuSlabListEnd->click();
    EXPECT_EQ(testsupport::dialogs().last().title, "スラブリスト終了");
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(
        "スラブリストのデータ入力が完了していません｡このまま終了すると\rデータを保存して表紙の画面に戻ります｡"));
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 20);
    EXPECT_EQ(w->CMDIfmLabel->Caption(), "");   // the window stays, its prompt line cleared
    EXPECT_FALSE(QFile::exists(testsupport::localPath(jobFile("SLBlist.d8e"))));
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuSlabListEnd->click();
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 13);
    EXPECT_EQ(progressOnDisk(), 13);
    EXPECT_EQ(wallListShown, 0);
    EXPECT_EQ(qrt95::SlbList_Read().marks.size(), 4u);
}

// The end names the first incomplete mark as its card shows it: a void slab without the stirrup
// suffix its stored name holds.
TEST_F(SlbListWindowTest, AnIncompleteEndNamesAVoidSlabAsItsCardShowsIt)
{
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::SlabFile_Write(2, {slab("VS1-150@500", 0)}, qrt95::MayRewrite::Yes));
    QStringList bars;
    for (int n = 1; n <= 2 * qrt95::kSlbBarCells; ++n)
        bars << "\"\"";
    testsupport::writeCp932File(jobFile("SLBlist.d8e"),
                                QStringList{"1", "\"VS1-150@500T1K10A200\",\"300\",\"\",\"\",\"\"", bars.join(',')});
    open();
    ASSERT_EQ(rec("VS1-150@500").SlbName, "VS1-150@500T1K10A200");
    testsupport::dialogs().answer(vbui::vbCancel);
    w->MnuSlabListEnd->click();
    EXPECT_EQ(testsupport::dialogs().last().title, "スラブリスト終了");
    EXPECT_TRUE(testsupport::dialogs().last().text.endsWith("\r\r未完了の符号：VS1-150@500"))
        << testsupport::dialogs().last().text.toStdString();
}

// A job without slabs: the list ends at once, written empty, and hands over in the first pass.
TEST_F(SlbListWindowTest, AJobWithoutSlabsEndsAtOnce)
{
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::SlabFile_Write(2, {}, qrt95::MayRewrite::Yes));
    lists::FrmSLBList::registerWindow();
    vbui::Forms::show(lists::FrmSLBList::kName);
    EXPECT_EQ(vbui::Forms::find(lists::FrmSLBList::kName), nullptr);   // ended and unloaded
    EXPECT_EQ(wallListShown, 1);
    EXPECT_EQ(testsupport::readCp932File(jobFile("SLBlist.d8e")), "0\r\n");
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 14);
}

// The step the beam list hands over to is this window, no longer the message that it is missing.
TEST_F(SlbListWindowTest, TheSlabListStepOpensTheWindow)
{
    lists::FrmSLBList::registerWindow();
    EXPECT_TRUE(qrt95::handOverToStep(qrt95::WorkStep::SlabList, nullptr));
    EXPECT_TRUE(testsupport::dialogs().records().empty());
    w = dynamic_cast<lists::FrmSLBList*>(vbui::Forms::find(lists::FrmSLBList::kName));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Visible());
    EXPECT_EQ(w->Marks.size(), 4u);
}

// The cells' refusals and offers: 径01 asks for the thickness, the bottom end bars wait for the
// top ones, a void slab's short-side spacings stay at the pitch, a mat slab's reminder, the last
// spacing offered to an empty cell, the sub-base parts offered from the code.
TEST_F(SlbListWindowTest, TheCellsRefuseAndOffer)
{
    ASSERT_TRUE(qrt95::SlabFile_Write(1, {slab("FS1", 0), slab("D1", 3000)}, qrt95::MayRewrite::Yes));
    qrt95::SlbListRec d1;
    d1.SlbName = QStringLiteral("D1");
    d1.SlbAtu = QStringLiteral("0");
    d1.SlbSubBase = QStringLiteral("Sc60f25p1s0");
    for (int n = 1; n <= 12; ++n)
        d1.kei(n) = d1.kan(n) = QStringLiteral("0");
    std::vector<qrt95::SlbListRec> stored{d1};
    ASSERT_TRUE(qrt95::SlbList_Write(stored, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    open();

    clickMark("D1");
    ASSERT_TRUE(w->Picture2->Visible());
    EXPECT_FALSE(w->CalcPicture->Visible());   // a thickness "0" is a thickness
    testsupport::dialogs().answer(vbui::vbOK);
    clickLabel(cell("LblKei01"));
    EXPECT_EQ(testsupport::dialogs().last().title, "スラブリスト入力のご注意");
    EXPECT_EQ(testsupport::dialogs().last().text, "スラブ厚さを入力して下さい。");
    EXPECT_FALSE(w->CalcPicture->Visible());
    for (const char* refused : {"LblKei04", "LblKan04", "LblKei10", "LblKan10"}) {
        clickLabel(cell(QString::fromLatin1(refused)));
        EXPECT_FALSE(w->CalcPicture->Visible()) << refused;
    }
    // the sub-base parts offer their values from the code
    const struct {
        const char* label;
        const char* offer;
    } parts[] = {{"LblSLBstCon", "60"}, {"LBLStylo", "25"}, {"LBLPolyFilm", "1"}, {"LBLsuna", "0"}};
    for (const auto& p : parts) {
        clickLabel(w->SheetLabel(QString::fromLatin1(p.label)));
        EXPECT_EQ(w->CalcDspCombo->Text(), p.offer) << p.label;
        type("");   // taken as offered
        EXPECT_FALSE(w->CalcPicture->Visible()) << p.label;
    }
    EXPECT_EQ(rec("D1").SlbSubBase, "Sc60f25p1s0");
    testsupport::click(w->ComListClose, QPoint(3, 3));

    // FS1: its thickness, then 径01 opens with the reminder about a mat slab's top and bottom bars
    clickMark("FS1");
    ASSERT_EQ(w->ItemName, "ｽﾗﾌﾞ厚さ入力");
    testsupport::dialogs().answer(vbui::vbOK);
    clickLabel(cell("LblKei01"));   // asked for the thickness even with its cell open
    EXPECT_EQ(testsupport::dialogs().last().text, "スラブ厚さを入力して下さい。");
    EXPECT_EQ(w->ItemName, "ｽﾗﾌﾞ厚さ入力");
    keys("500");
    testsupport::dialogs().answer(vbui::vbOK);
    clickLabel(cell("LblKei01"));
    EXPECT_TRUE(w->CalcPicture->Visible());
    EXPECT_EQ(testsupport::dialogs().last().title, "スラブリスト入力のご注意");
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith("耐圧版で、上筋・下筋の径や間隔が違う場合"));
    keys("13");   // continuous entry from 間01
    EXPECT_EQ(w->ItemName, "連続入力");
    keys("250");
    EXPECT_EQ(rec("FS1").kan(1), "250");
    EXPECT_EQ(w->CalcDspCombo->Text(), "13");   // 径02 offers the last diameter
    keys("0");   // no centre top bars: 間02 "0" with it, on to 径03
    EXPECT_EQ(rec("FS1").kei(2), "0");
    EXPECT_EQ(rec("FS1").kan(2), "0");
    keys("16");
    EXPECT_EQ(w->CalcDspCombo->Text(), "250");   // 間03 offers the last spacing
}

// Presses on the index page that hit no card open nothing: between two cards, an empty slot.
TEST_F(SlbListWindowTest, APressBesideTheCardsOpensNothing)
{
    open();
    const QPointF a = w->CardCentre(1), b = w->CardCentre(2);
    testsupport::clickAt(*w->Picture1, (a.x() + b.x()) / 2, a.y());
    EXPECT_FALSE(w->Picture2->Visible());
    const QPointF empty = w->CardCentre(6);   // the page holds four marks
    testsupport::clickAt(*w->Picture1, empty.x(), empty.y());
    EXPECT_FALSE(w->Picture2->Visible());
    testsupport::clickAt(*w->Picture1, b.x(), b.y());
    EXPECT_TRUE(w->Picture2->Visible());
    EXPECT_EQ(w->OpenMark, 2);
}

// The calculator's own Enter on a cell that offers its stored value keeps that value (the bars
// with it); a refused thickness shows on its label as not entered; the calculator's history takes
// only what a cell took.
TEST_F(SlbListWindowTest, PanelEnterKeepsTheOfferAndRefusalsShowWhatIsStored)
{
    qrt95::SlbListRec s2;
    s2.SlbName = QStringLiteral("S2");
    s2.SlbAtu = QStringLiteral("150");
    for (int n = 1; n <= 12; ++n) {
        s2.kei(n) = QStringLiteral("13");
        s2.kan(n) = QStringLiteral("200");
    }
    ASSERT_TRUE(qrt95::SlbListFile_Write({s2}, qrt95::ListKept<qrt95::SlbListRec>::afresh()).ok());
    open();
    clickMark("S2");
    ASSERT_TRUE(w->Picture2->Visible());
    clickLabel(cell("LblSLBatu"));
    EXPECT_EQ(w->CalcDspCombo->Text(), "150");
    testsupport::click(&w->CalcCom(16), QPoint(3, 3));
    EXPECT_EQ(rec("S2").SlbAtu, "150");
    EXPECT_EQ(rec("S2").kei(1), "13");
    EXPECT_EQ(rec("S2").kan(12), "200");

    clickLabel(cell("LblSLBatu"));
    keys("15");
    EXPECT_EQ(w->ItemName, "ｽﾗﾌﾞ厚さ入力");
    EXPECT_EQ(rec("S2").SlbAtu, "");
    EXPECT_EQ(cell("LblSLBatu")->Caption(), "床版");
    keys("180");
    EXPECT_EQ(rec("S2").SlbAtu, "180");
    QStringList history;
    for (int i = 0; i < w->CalcDspCombo->ListCount(); ++i)
        history << w->CalcDspCombo->List(i);
    EXPECT_TRUE(history.contains(QStringLiteral("180")));
    EXPECT_FALSE(history.contains(QStringLiteral("15")));
}

namespace {

// A mark completed by the keyboard: the focus goes to 閉じる, so the next Enter closes the sheet;
// no Enter meant for entry ever reaches the page-print button.
TEST_F(SlbListWindowTest, AfterTheLastCellTheFocusIsOnCloseNeverOnPrint)
{
    open();
    w->window()->activateWindow();
    vbui::DoEvents();
    enterS1();
    vbui::DoEvents();
    ASSERT_TRUE(w->Picture2->Visible());
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(w->ComListClose));
    EXPECT_NE(QApplication::focusWidget(), static_cast<QWidget*>(w->ComPrint));
    const int asked = int(testsupport::dialogs().records().size());
    if (QWidget* f = QApplication::focusWidget())
        testsupport::pressKey(f, 13);
    EXPECT_EQ(int(testsupport::dialogs().records().size()), asked);   // no print question
    EXPECT_FALSE(w->Picture2->Visible());                        // the sheet closed
    for (int i = 0; i < 3; ++i)
        if (QWidget* f = QApplication::focusWidget())
            testsupport::pressKey(f, 13);
    EXPECT_EQ(int(testsupport::dialogs().records().size()), asked);
}

} // namespace

namespace {

// An empty void-stirrup entry takes the value last entered, as every cell of the list does; a
// mark's own suffix does not replace it, only a name without one offers the defaults.
TEST_F(SlbListWindowTest, TheVoidStirrupOffersTheValueLastEntered)
{
    ASSERT_TRUE(qrt95::SlabFile_Write(2, {slab("VS1-150@500", 0), slab("VS2-150@500", 3000)}, qrt95::MayRewrite::Yes));
    open();
    auto enterKei = [&](const char* mark, const QString& text) -> QString {
        clickMark(mark);
        EXPECT_TRUE(w->Picture2->Visible());
        if (w->ItemName == "ｽﾗﾌﾞ厚さ入力")
            keys("300");
        clickLabel(cell("LabelVoidKei"));
        EXPECT_EQ(w->ItemName, "ボイドStrpの径入力");
        const QString offered = w->CalcDspCombo->Text();
        if (!text.isNull())
            type(text);
        testsupport::click(w->ComListClose, QPoint(3, 3));
        EXPECT_FALSE(w->Picture2->Visible());
        return offered;
    };
    EXPECT_EQ(enterKei("VS1-150@500", "16"), "10");   // no suffix yet: the default
    EXPECT_EQ(rec("VS1-150@500").SlbName.right(9), "T1K16A200");
    EXPECT_EQ(enterKei("VS2-150@500", "13"), "10");
    // VS1 holds K16 of its own: the offer is the 13 entered last, and an empty Enter takes it
    EXPECT_EQ(enterKei("VS1-150@500", ""), "13");
    EXPECT_EQ(rec("VS1-150@500").SlbName.right(9), "T1K13A200");
}

// A pipe void with bent distribution bars: the refusal comes with the exclamation icon, when the
// last bar cell is entered and again when the sheet opens.
TEST_F(SlbListWindowTest, APipeVoidRefusalShowsItsExclamationAlsoAtSheetOpening)
{
    open();
    qrt95::SlbListRec& m = rec("VS1-150@500");
    m.SlbAtu = QStringLiteral("200");
    const char* kei[12] = {"3D10", "3D10", "3D10", "2D10", "2D10", "2D10", "13", "13", "10", "13", "13", ""};
    const char* kan[12] = {"500", "500", "500", "500", "500", "500", "100", "200", "200", "200", "100", "200"};
    for (int n = 1; n <= 12; ++n) {
        m.kei(n) = QString::fromLatin1(kei[n - 1]);
        m.kan(n) = QString::fromLatin1(kan[n - 1]);
    }
    clickMark("VS1-150@500");
    ASSERT_TRUE(w->Picture2->Visible());
    if (!w->ItemName.isEmpty())
        testsupport::pressKey(w->CalcDspCombo, 27);
    const size_t before = testsupport::dialogs().records().size();
    clickLabel(cell("LblKei12"));
    testsupport::dialogs().answer(vbui::vbOK);
    type("10");
    ASSERT_EQ(testsupport::dialogs().records().size(), before + 1);
    EXPECT_EQ(testsupport::dialogs().last().title, "配力筋エラー");
    EXPECT_EQ(testsupport::dialogs().last().text, "パイプ型ボイドで配力筋をA/B型にできません");
    EXPECT_EQ(testsupport::dialogs().last().style & 0x70, vbui::vbExclamation);
    EXPECT_TRUE(rec("VS1-150@500").SlbType.isEmpty());
    testsupport::click(w->ComListClose, QPoint(3, 3));
    testsupport::dialogs().answer(vbui::vbOK);
    clickMark("VS1-150@500");
    ASSERT_EQ(testsupport::dialogs().records().size(), before + 2);
    EXPECT_EQ(testsupport::dialogs().last().text, "パイプ型ボイドで配力筋をA/B型にできません");
    EXPECT_EQ(testsupport::dialogs().last().style & 0x70, vbui::vbExclamation);
}

} // namespace

namespace {

class SlbListKeysTest : public SlbListWindowTest {
protected:
    // S1's thickness: a click on the calculator's key 1, 5 typed, the help button and its box, a
    // digit typed; Enter takes what was typed, not the key 1 pressed again.
    void keyClickedThenTyped(const testsupport::UserInput& user)
    {
        testsupport::screenOfTheWalk(user);
        open();
        testsupport::activate(w);
        const QPointF p = w->CardCentre(markOf("S1"));
        user.click(w->Picture1, testsupport::pixelOf(*w->Picture1, p.x(), p.y()));
        ASSERT_TRUE(w->Picture2->Visible());
        ASSERT_EQ(w->ItemName, "ｽﾗﾌﾞ厚さ入力");
        const QString typed = testsupport::walkKeysThenEnter(*w, user, QStringLiteral("slab-list-key-clicked"), {w->ComHelpBotn});
        EXPECT_EQ(rec("S1").SlbAtu, typed);
        EXPECT_NE(w->ItemName, "ｽﾗﾌﾞ厚さ入力") << "the entry taken";
    }
};

} // namespace

TEST_F(SlbListKeysTest, AClickedKeyLeavesTheKeysInTheCalculator) { keyClickedThenTyped({}); }

TEST_F(SlbListKeysTest, AClickedKeyOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    keyClickedThenTyped({true});
}

// Values no entry could have written (an exponent, a hexadecimal form, twenty digits) are named
// with their slab and field when the list opens; the mark keeps them as the file holds them.
TEST_F(SlbListWindowTest, ValuesNoEntryCouldHaveWrittenAreNamedWhenTheListOpens)
{
    QStringList bars;
    for (int n = 1; n <= qrt95::kSlbBarCells; ++n)
        bars << (n == 3 ? "\"13D1e999\"" : "\"13\"");
    for (int n = 1; n <= qrt95::kSlbBarCells; ++n)
        bars << (n == 2 ? "\"&HFFFFFFFF\"" : "\"200\"");
    testsupport::writeCp932File(jobFile("SLBlist.d8e"),
                                QStringList{"1", "\"S1\",\"99999999999999999999\",\"\",\"\",\"Sc50\"", bars.join(',')});
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    const QString told = testsupport::dialogs().last().text;
    EXPECT_TRUE(told.contains("床版リストに入力できない値があります。\r計算ではこの値を 0 とします。\r"
                              "<S1> ｽﾗﾌﾞ厚さ 99999999999999999999\r<S1> 間隔02 &HFFFFFFFF\r<S1> 径03 13D1e999"))
        << told.toStdString();
    ASSERT_GT(markOf("S1"), 0);
    EXPECT_EQ(rec("S1").SlbAtu, "99999999999999999999");
    EXPECT_EQ(rec("S1").kan(2), "&HFFFFFFFF");
    EXPECT_EQ(rec("S1").kei(3), "13D1e999");
}
