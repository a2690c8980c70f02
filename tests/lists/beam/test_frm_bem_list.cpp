// The beam list window driven as a user would: beams on two floors, a sheet filled by the
// calculator and the keyboard, the section and stirrup types picked, the previous-floor copy, a
// page printed, suspend and resume, the end of the list complete and incomplete.
#include "lists/beam/bem_list_sections.h"
#include "lists/beam/bem_page.h"
#include "lists/beam/frm_bem_list.h"
#include "shared/model/beamlist/bem_entry.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/beam_list_file.h"
#include "shared/model/jobfiles/job_title.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/forms/form_state.h"
#include "support/box_seen_whole.h"
#include "support/entry_keys_walk.h"
#include "support/list_page_shots.h"
#include "support/list_window_keys.h"
#include "support/window_job_fixture.h"
#include "../list_unsavable_case.h"

#include <algorithm>

#include <QColor>
#include <QCoreApplication>
#include <QFile>

namespace {

const QString kJob = QStringLiteral("\\data\\d8e_001_梁\\");

qrt95::BeamRec beam(const QString& name, int16_t width, float y)
{
    return qrt95::BeamRec{0, width, name, {0, y, 0, 6000, y}, {0, y + width / 2.0f, 0, 6000, y + width / 2.0f},
                          {0, y - width / 2.0f, 0, 6000, y - width / 2.0f}, {}, {}};
}

class BemListWindowTest : public testsupport::UiTest {
protected:
    lists::FrmBEMlist* w = nullptr;
    int slabListShown = 0, programEnds = 0;

    void SetUp() override
    {
        winfix::setUpPlanJob(kJob, QStringLiteral("梁"), 12);   // floors 1, 2, 3 and R
        qrt95::jobSettings().TekkinInpSw = QStringLiteral("1");
        qrt95::jobContext().EntryWork = 0;
        qrt95::registerStepWindow(qrt95::stepCode(qrt95::WorkStep::SlabList), [this] { ++slabListShown; });
        qrt95::setProgramEnd([this] { ++programEnds; });
        ASSERT_TRUE(qrt95::BeamFile_Write(1, {beam("G1", 300, 0), beam("FG1", 500, 3000)}, qrt95::MayRewrite::Yes));
        ASSERT_TRUE(qrt95::BeamFile_Write(2, {beam("G1", 300, 0)}, qrt95::MayRewrite::Yes));
    }
    void TearDown() override
    {
        winfix::tearDownWindows();
        testsupport::UiTest::TearDown();
    }
    void open()
    {
        w = listkeys::open<lists::FrmBEMlist>();
        ASSERT_NE(w, nullptr);
    }
    // A press on the card of mark k (numbered on the floor) of the page shown.
    void clickMark(int k)
    {
        const QPointF p = lists::BemCard_Centre(w->PageGeom(), k);
        testsupport::clickAt(*w->Picture1, p.x(), p.y());
    }
    vbui::Label* cell(const char* label)
    {
        for (vbui::Label* l : w->Cells)
            if (l->Name() == QLatin1String(label))
                return l;
        return nullptr;
    }
    vbui::Label* pickerLabel(const char* name)
    {
        for (vbui::Label* l : w->PickerLabels)
            if (l->Name() == QLatin1String(name) && l->Visible())
                return l;
        return nullptr;
    }
    void clickLabel(vbui::Label* l) { listkeys::clickLabel(l); }
    // A press on the open sheet at its section of position `pos` (0 left, 1 middle, 2 right of the
    // sections drawn), moved by (dx, dy) sheet units.
    void pressSection(size_t pos, double dx = 0, double dy = 0)
    {
        const QPointF card = lists::BemCard_Centre(w->PageGeom(), w->OpenMark);
        const std::vector<lists::BemSheetSection> sections =
            lists::BemSheet_Sections(w->Marks[size_t(w->OpenMark - 1)], card.x(), card.y(), w->PageGeom().cardW);
        ASSERT_LT(pos, sections.size());
        const QPointF p = w->SheetFit().surface(sections[pos].centre.x() + dx, sections[pos].centre.y() + dy);
        testsupport::clickAt(*w->Picture2, p.x(), p.y());
    }
    // Typed into the entry box and committed with Enter.
    void type(const QString& text) { listkeys::type(*w, text); }
    // Clicked on the calculator's keys, then its commit key.
    void keys(const QString& text) { listkeys::keys(*w, text); }
    QString jobFile(const char* name) const { return QStringLiteral("D:") + kJob + QString::fromUtf8(name); }
    const qrt95::BeamMarkRecord& markNamed(const char* name)
    {
        for (const qrt95::BeamMarkRecord& m : w->Marks)
            if (m.MarkName == QLatin1String(name))
                return m;
        static const qrt95::BeamMarkRecord none;
        return none;
    }
    int16_t progressOnDisk() const { return listkeys::progressOnDisk(jobFile("tytle.d8e")); }
    // G1 of the floor shown entered whole: 全断, heights, bars, stirrups, web bars.
    void enterG1()
    {
        clickMark(2);   // FG1 sorts first, G1 stands in the second card
        ASSERT_TRUE(w->Picture2->Visible());
        ASSERT_EQ(w->Marks[size_t(w->OpenMark - 1)].MarkName, "G1");
        // no section type yet: the sheet opens on its choice
        EXPECT_EQ(w->CMDIfmLabel->Caption(), " 断面表示のタイプを指示して下さい");
        clickLabel(pickerLabel("LblBvDanmenIFM1"));   // 全断として入力
        EXPECT_EQ(w->ItemName, "梁高入力");
        type("800");
        EXPECT_EQ(w->ItemName, "中上本数入力");   // the keyboard's walk
        keys("4");   // the calculator's own commit key stays on the sheet without moving on
        EXPECT_EQ(w->ItemName, "");
        clickLabel(cell("LblBvUpMkei"));
        type("22");
        // Enter steps on through the filled bottom bars, each offering its value
        EXPECT_EQ(w->ItemName, "中下本数入力");
        EXPECT_EQ(w->CalcDspCombo->Text(), "4");
        type("");
        EXPECT_EQ(w->ItemName, "中下径入力");
        type("");
        EXPECT_EQ(w->ItemName, "中ｽﾀﾗｯﾌﾟ径入力");
        type("10");
        type("200");
        type("0");   // no web bars: no tie bars
    }
};

} // namespace

TEST_F(BemListWindowTest, TwoFloorsFilledCopiedPrintedSuspendedResumedAndComplete)
{
    open();
    EXPECT_EQ(w->floorShown(), 1);
    EXPECT_EQ(w->WorkMidasiLAbel->Caption(), "1階梁リスト入力 ");
    ASSERT_EQ(w->Marks.size(), 2u);
    EXPECT_EQ(w->Marks[0].MarkName, "FG1");
    EXPECT_EQ(w->mnuToKakai->Caption(), "ﾒﾆｭｰ画面へ");

    enterG1();
    const qrt95::BeamMarkRecord& g1 = markNamed("G1");
    EXPECT_EQ(g1.Mheigt, "800");
    EXPECT_EQ(g1.DnMhon, "4");   // the first count fills the bottom one too
    EXPECT_EQ(g1.DnMkei, "22");
    EXPECT_EQ(g1.RstrpKan, "200");
    EXPECT_EQ(g1.HBtomeKan, "0");
    EXPECT_EQ(w->ItemName, "");   // nothing left: Enter would close the sheet

    // a refused entry keeps the cell open and says what it takes
    clickLabel(cell("LblMstrpKan"));
    type("400");
    EXPECT_EQ(w->ItemName, "中ｽﾀﾗｯﾌﾟ間隔入力");
    EXPECT_TRUE(w->CMDIfmLabel->Caption().contains("300")) << w->CMDIfmLabel->Caption().toStdString();
    EXPECT_EQ(g1.MstrpKan, "200");
    testsupport::pressKey(w->CalcDspCombo, 8);   // Backspace empties the entry
    type("150");
    EXPECT_EQ(g1.MstrpKan, "150");

    // the stirrup type picked on the section: Urbo, four legs
    pressSection(0);
    EXPECT_EQ(w->CMDIfmLabel->Caption(), "ｽﾀﾗｯﾌﾟの種類を選んで下さい");
    clickLabel(pickerLabel("LblVhonUrbonStrp"));
    EXPECT_TRUE(w->CalcPicture->Visible());
    EXPECT_FALSE(w->ComListClose->Visible());   // hidden while the count is entered
    EXPECT_FALSE(w->ComListCopy->Visible());
    EXPECT_EQ(w->CMDIfmLabel->Caption(), "Urboｽﾀﾗｯﾌﾟ縦筋全部の本数を入力して下さい(1以上10以内)");
    type("4");
    EXPECT_EQ(g1.MstrpType, "4Urbｽﾀﾗｯﾌﾟ");
    EXPECT_EQ(g1.LstrpType, "4Urbｽﾀﾗｯﾌﾟ");
    ASSERT_TRUE(w->ComListClose->Visible());
    testsupport::click(w->ComListClose, QPoint(3, 3));
    EXPECT_FALSE(w->Picture2->Visible());

    // the index page printed
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->ComPrint, QPoint(3, 3));
    EXPECT_EQ(testsupport::dialogs().last().title, "現画面を印刷");
    const QStringList pdfs = testsupport::printedPdfs();
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = testsupport::pdfText(pdfs.front());
    for (const char* t : {"1階 梁リスト", "G1", "FG1", "4-D22"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;

    // floor 2: G1 takes the values of the floor written last
    w->mnuToJyokai->click();
    EXPECT_EQ(w->floorShown(), 2);
    EXPECT_TRUE(qrt95::BemList_Read(1).marks.size() == 2u);
    clickMark(1);
    ASSERT_TRUE(w->ComMaeListCopy->Visible());
    EXPECT_EQ(w->ComMaeListCopy->Name(), "ComMaeBemListCopy");
    {
        // level with the sheet's other buttons, clear of them, in the sheet, above the table
        const QRect b = w->ComMaeListCopy->geometry();
        EXPECT_TRUE(w->Picture2->rect().contains(b));
        EXPECT_EQ(b.top(), w->ComListCopy->geometry().top());
        EXPECT_FALSE(b.intersects(w->ComListCopy->geometry()));
        EXPECT_FALSE(b.intersects(w->ComListClose->geometry()));
        EXPECT_LT(b.bottom(), w->Picture2->height() / 4);
        EXPECT_NEAR(w->ComMaeListCopy->Width(), 1.4 * w->ComListClose->Width(), 1e-6);
    }
    w->ItemName.clear();   // the section-type choice stays unanswered
    testsupport::click(w->ComMaeListCopy, QPoint(3, 3));
    EXPECT_EQ(w->Marks[0].DanmenType, "全断");
    EXPECT_EQ(w->Marks[0].MstrpKan, "150");
    EXPECT_EQ(w->Marks[0].MstrpType, "4Urbｽﾀﾗｯﾌﾟ");
    testsupport::click(w->ComListClose, QPoint(3, 3));

    // suspended on floor 2, page 1
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuFileStop->click();
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(testsupport::readCp932File(jobFile("StrStop.d8e")), "\"13*02+001\",12,0\r\n");
    EXPECT_EQ(qrt95::BemList_Read(2).marks.at(0).MstrpKan, "150");

    // resumed: floor 2 again, its list as written; above it no beams: the list ends complete
    winfix::tearDownWindows();
    vbui::Forms::registerForm<winfix::StartStub>(qrt95::kStartWindowName);
    qrt95::registerStepWindow(qrt95::stepCode(qrt95::WorkStep::SlabList), [this] { ++slabListShown; });
    qrt95::jobContext().ResumeCode = QStringLiteral("13*02+001");
    open();
    EXPECT_EQ(w->floorShown(), 2);
    EXPECT_TRUE(qrt95::jobContext().ResumeCode.isEmpty());
    EXPECT_FALSE(QFile::exists(testsupport::localPath(jobFile("StrStop.d8e"))));
    EXPECT_EQ(w->Marks.at(0).MstrpType, "4Urbｽﾀﾗｯﾌﾟ");
    w->mnuToJyokai->click();
    EXPECT_EQ(slabListShown, 1);
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 13);
    EXPECT_EQ(progressOnDisk(), 13);
}

TEST_F(BemListWindowTest, AnIncompleteEndNamesTheMarkAndLowersTheProgress)
{
    qrt95::jobContext().EntryWork = qrt95::stepCode(qrt95::WorkStep::BeamList);
    qrt95::jobContext().SinkouStep = 20;
    open();
    enterG1();
    testsupport::click(w->ComListClose, QPoint(3, 3));
    w->mnuToJyokai->click();   // floor 2: G1 left empty
    // floors 3 and R have no beams: passed on upward to the end, which asks first
    testsupport::dialogs().answer(vbui::vbCancel);
    w->mnuToJyokai->click();
    EXPECT_EQ(testsupport::dialogs().last().title, "梁リスト終了");
    EXPECT_TRUE(testsupport::dialogs().last().text.contains("1階 FG1")) << testsupport::dialogs().last().text.toStdString();
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 20);
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuToJyokai->click();
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 12);
    EXPECT_EQ(progressOnDisk(), 12);
    EXPECT_EQ(slabListShown, 0);
}

// Refusals of the sheet's close: a haunch whose section equals its neighbour opens the height; two
// stirrup diameters with a spiral say so.
TEST_F(BemListWindowTest, TheCloseChecksHaunchesAndStirrups)
{
    open();
    clickMark(2);
    clickLabel(pickerLabel("LblBvDanmenIFM2"));   // 両端中央
    EXPECT_EQ(w->ItemName, "梁高入力");
    type("700");
    // no haunch yet: the sheet took "0" and the end followed the middle, the walk goes to the bars
    EXPECT_EQ(w->ItemName, "左上本数入力");
    qrt95::BeamMarkRecord& g1 = w->Marks[1];
    EXPECT_EQ(g1.Lhanti, "0");
    EXPECT_EQ(g1.Lheigt, "700");
    g1.Lhanti = "300";
    g1.Lwide = g1.Mwide = g1.Rwide = "300";
    g1.Lheigt = g1.Rheigt = "700";
    qrt95::setShown(*w->CalcPicture, false);
    w->ItemName.clear();
    testsupport::click(w->ComListClose, QPoint(3, 3));
    EXPECT_TRUE(w->Picture2->Visible());
    EXPECT_EQ(w->ItemName, "左ﾊﾝﾁ梁高入力");
    type("900");
    g1.LstrpKei = "10+13";
    g1.LstrpType = "2ｽﾊﾟｲﾗﾙのみ";
    qrt95::setShown(*w->CalcPicture, false);
    w->ItemName.clear();
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(w->ComListClose, QPoint(3, 3));
    EXPECT_EQ(testsupport::dialogs().last().title, "梁ｽﾀﾗｯﾌﾟ径データ不正");
    EXPECT_TRUE(w->Picture2->Visible());
}

// The sheet's close reads the main-bar diameters as the beam calculation does: full-width digits
// and a diameter the calculation takes as no bar (named when the floor opens) let it close; two
// diameters to one count say so.
TEST_F(BemListWindowTest, TheCloseReadsMainBarDiametersAsTheCalculation)
{
    open();
    clickMark(2);
    clickLabel(pickerLabel("LblBvDanmenIFM2"));   // 両端中央
    type("700");
    qrt95::BeamMarkRecord& g1 = w->Marks[1];
    const struct {
        const char *left, *middle;
        bool refused;
    } cases[] = {{"２２", "22", false}, {"22", "22D1e3", false}, {"22", "25", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.middle);
        if (!w->Picture2->Visible())
            clickMark(2);
        g1.UpLhon = g1.UpMhon = g1.DnLhon = g1.DnMhon = "4";
        g1.UpLkei = g1.DnLkei = g1.DnMkei = QString::fromUtf8(c.left);
        g1.UpMkei = QString::fromUtf8(c.middle);
        qrt95::setShown(*w->CalcPicture, false);
        w->ItemName.clear();
        const size_t said = testsupport::dialogs().records().size();
        if (c.refused)
            testsupport::dialogs().answer(vbui::vbOK);
        testsupport::click(w->ComListClose, QPoint(3, 3));
        EXPECT_EQ(testsupport::dialogs().records().size(), said + (c.refused ? 1 : 0));
        if (c.refused) {
            EXPECT_EQ(testsupport::dialogs().last().title, "梁主筋径データ不正");
        }
        EXPECT_EQ(w->Picture2->Visible(), c.refused);
    }
}

// A data copy from another card of the floor: the target keeps its middle width and takes the
// source's widening at each end.
TEST_F(BemListWindowTest, ADataCopyTakesAnotherCardsValuesByTheWidthRule)
{
    ASSERT_TRUE(qrt95::BeamFile_Write(1, {beam("G1", 300, 0), beam("G2", 400, 3000)}, qrt95::MayRewrite::Yes));
    qrt95::BeamMarkRecord g2;
    g2.MarkName = "G2";
    g2.PlanWidth = "400";
    g2.DanmenType = "始端中央終端";
    g2.Lwide = "500";
    g2.Mwide = "400";
    g2.Rwide = "450";
    g2.Mheigt = "900";
    g2.Lhanti = g2.Rhanti = "600";   // haunched ends keep their own widths
    std::vector<qrt95::BeamMarkRecord> stored{g2};
    ASSERT_TRUE(qrt95::BemList_Write(1, stored, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    open();
    clickMark(1);   // G1, no type yet and so no middle width: its plan width counts
    ASSERT_EQ(w->Marks[0].MarkName, "G1");
    testsupport::click(w->ComListCopy, QPoint(3, 3));
    EXPECT_EQ(w->CMDIfmLabel->Caption(), " コピーするデータ画面をクリックして下さい ");
    EXPECT_FALSE(w->Picture2->Visible());
    clickMark(2);   // the source: G2
    ASSERT_TRUE(w->Picture2->Visible());
    EXPECT_EQ(w->OpenMark, 1);
    const qrt95::BeamMarkRecord& g1 = w->Marks[0];
    EXPECT_EQ(g1.MarkName, "G1");
    EXPECT_EQ(g1.DanmenType, "始端中央終端");
    EXPECT_EQ(g1.Mheigt, "900");
    EXPECT_EQ(g1.Mwide, "300");
    EXPECT_EQ(g1.Lwide, "400");
    EXPECT_EQ(g1.Rwide, "350");
}

// A press near a section of the sheet offers the stirrup types of its position; spiral only is
// stored at once, for 全断 at every position; a press beside the sections does nothing.
TEST_F(BemListWindowTest, APressOnASectionPicksItsStirrupType)
{
    open();
    clickMark(2);
    clickLabel(pickerLabel("LblBvDanmenIFM3"));   // 始端・中央・終端
    type("800");
    qrt95::setShown(*w->CalcPicture, false);
    w->ItemName.clear();
    const QPointF card = lists::BemCard_Centre(w->PageGeom(), 2);
    const std::vector<lists::BemSheetSection> sections =
        lists::BemSheet_Sections(w->Marks[1], card.x(), card.y(), w->PageGeom().cardW);
    ASSERT_EQ(sections.size(), 3u);
    const QPointF beside = w->SheetFit().surface(sections[0].centre.x(), sections[0].centre.y() + 900);
    testsupport::clickAt(*w->Picture2, beside.x(), beside.y());
    EXPECT_FALSE(w->PickerShown());
    // 447 from the end section's centre
    const QPointF right = w->SheetFit().surface(sections[2].centre.x() + 400, sections[2].centre.y() + 200);
    testsupport::clickAt(*w->Picture2, right.x(), right.y());
    ASSERT_TRUE(w->PickerShown());
    EXPECT_EQ(w->CMDIfmLabel->Caption(), "ｽﾀﾗｯﾌﾟの種類を選んで下さい");
    clickLabel(pickerLabel("LblSpiralStrpOnly"));
    EXPECT_EQ(w->Marks[1].RstrpType, "2ｽﾊﾟｲﾗﾙのみ");
    EXPECT_EQ(w->Marks[1].MstrpType, "2");   // only the pressed position
    EXPECT_FALSE(w->CalcPicture->Visible());
}

// A floor beyond its capacity opens with 300 marks and names those left out; a cut list file
// opens with what could be read and says so.
TEST_F(BemListWindowTest, WhatAFloorCannotHoldOrReadIsNamed)
{
    std::vector<qrt95::BeamRec> beams;
    for (int i = 1; i <= qrt95::kBemListMaxMarks + 1; ++i)
        beams.push_back(beam(QStringLiteral("G%1").arg(i, 3, 10, QLatin1Char('0')), 300, float(i) * 1000));
    ASSERT_TRUE(qrt95::BeamFile_Write(1, beams, qrt95::MayRewrite::Yes));
    // floor 2's list file cut within its first mark
    testsupport::writeCp932File(jobFile("BEMlist02.d8e"), QStringLiteral("3\r\n\"G1\",\"300\",\"全断\""));
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    EXPECT_EQ(w->Marks.size(), size_t(qrt95::kBemListMaxMarks));
    // the exchange sort leaves equal keys in its own order: the name left out is the one the list lacks
    const QString said = testsupport::dialogs().last().text;
    const QString left = said.section(QStringLiteral("："), 1);
    ASSERT_TRUE(left.startsWith(QLatin1Char('G'))) << said.toStdString();
    for (const qrt95::BeamMarkRecord& m : w->Marks)
        EXPECT_NE(m.MarkName, left);
    EXPECT_TRUE(w->ComNextPage->Visible());
    testsupport::dialogs().answer(vbui::vbOK);
    w->mnuToJyokai->click();
    EXPECT_EQ(w->floorShown(), 2);
    EXPECT_TRUE(testsupport::dialogs().last().text.contains("BEMlist02.d8e"));
    ASSERT_EQ(w->Marks.size(), 1u);
    EXPECT_EQ(w->Marks[0].DanmenType, "全断");
}

// A beam plan from elsewhere names a beam G"7, which no list file can hold: the floor's save
// refuses it and leaves a way on (the list file as it was, or the other marks saved without it),
// leaving the floor upward, downward and suspending alike.
TEST_F(BemListWindowTest, AMarkTheListCannotSaveLeavesAWayOn)
{
    ASSERT_TRUE(qrt95::BeamFile_Write(2, {beam("G2", 300, 0), beam("GQ7", 300, 3000)}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::BeamFile_Write(3, {beam("G3", 300, 0)}, qrt95::MayRewrite::Yes));
    const QString plan = jobFile("Beam02.d8e");
    testsupport::writeCp932File(plan, testsupport::readCp932File(plan).replace("GQ7", "G\"7"));
    qrt95::BeamMarkRecord g2;
    g2.MarkName = "G2";
    g2.PlanWidth = "300";
    g2.Mheigt = "600";
    std::vector<qrt95::BeamMarkRecord> stored{g2};
    ASSERT_TRUE(qrt95::BemList_Write(2, stored, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    struct Way {
        const char* menu;
        const char* depth;   // G2's edit
    };
    for (const Way way : {Way{"上階へ", "700"}, Way{"中断", "800"}, Way{"下階へ", "900"}}) {
        SCOPED_TRACE(way.menu);
        const bool suspend = QString::fromUtf8(way.menu) == QStringLiteral("中断");
        const bool down = QString::fromUtf8(way.menu) == QStringLiteral("下階へ");
        listtest::UnsavableMark_WayOut({
            QStringLiteral("G\"7"), QStringLiteral("2階の梁伏図"),
            [&] {
                programEnds = 0;
                qrt95::setProgramEnd([this] { ++programEnds; });
                open();
                if (w->floorShown() == 1)   // not resumed on floor 2 after a suspend
                    w->mnuToJyokai->click();   // floor 1 written whole, floor 2 shown
                ASSERT_EQ(w->floorShown(), 2);
                ASSERT_EQ(w->Marks.size(), 2u);
                EXPECT_EQ(w->Marks[1].MarkName, "G\"7");
                ASSERT_EQ(w->Marks[0].MarkName, "G2");
                w->Marks[0].Mheigt = QString::fromLatin1(way.depth);   // the floor's other edit
            },
            [&](int answer) {
                if (suspend) {
                    testsupport::dialogs().answer(vbui::vbOK).answer(answer);   // 中断します first
                    w->mnuFileStop->click();
                } else {
                    testsupport::dialogs().answer(answer);
                    (down ? w->mnuToKakai : w->mnuToJyokai)->click();
                }
            },
            [&] { return suspend ? programEnds > 0 : w->floorShown() == (down ? 1 : 3); },
            [&] { winfix::tearDownWindows(); },
            [&] { return testsupport::readBytes(jobFile("BEMlist02.d8e")); },
            [&] {
                const std::vector<qrt95::BeamMarkRecord> saved = qrt95::BemList_Read(2).marks;
                ASSERT_EQ(saved.size(), 1u);
                EXPECT_EQ(saved[0].MarkName, "G2");
                EXPECT_EQ(saved[0].Mheigt, QString::fromLatin1(way.depth));
            },
        });
        winfix::tearDownWindows();
    }
}

// A job from elsewhere: its beam plan names G"7 and its list file holds G"7's four lines as the
// program that made it wrote them (the quote as it stands). はい on leaving the floor saves G2's
// edit and leaves G"7's lines in the file as they were.
TEST_F(BemListWindowTest, AMarkTheFileHeldWithAQuoteStaysAsTheFileHeldIt)
{
    ASSERT_TRUE(qrt95::BeamFile_Write(2, {beam("G2", 300, 0), beam("GQ7", 300, 3000)}, qrt95::MayRewrite::Yes));
    ASSERT_TRUE(qrt95::BeamFile_Write(3, {beam("G3", 300, 0)}, qrt95::MayRewrite::Yes));
    const QString plan = jobFile("Beam02.d8e");
    testsupport::writeCp932File(plan, testsupport::readCp932File(plan).replace("GQ7", "G\"7"));
    qrt95::BeamMarkRecord g2, g7;
    g2.MarkName = "G2", g2.PlanWidth = "300", g2.Mheigt = "600";
    g7.MarkName = "GQ7", g7.PlanWidth = "300", g7.Mheigt = "750";
    std::vector<qrt95::BeamMarkRecord> stored{g2, g7};
    ASSERT_TRUE(qrt95::BemList_Write(2, stored, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());
    const QString list = jobFile("BEMlist02.d8e");
    const QByteArray written = testsupport::readBytes(list);
    const qsizetype at = written.indexOf("\"GQ7\"");
    ASSERT_GE(at, 0);
    QByteArray held = written.mid(at);   // G7's lines, the last mark's
    held.replace("\"GQ7\"", "\"G\"7\"");
    testsupport::writeBytes(list, written.left(at) + held);
    testsupport::dialogs().answer(vbui::vbOK);   // the mark whose name was not read
    open();
    w->mnuToJyokai->click();
    ASSERT_EQ(w->floorShown(), 2);
    const auto g2At = std::find_if(w->Marks.begin(), w->Marks.end(), [](const qrt95::BeamMarkRecord& m) { return m.MarkName == "G2"; });
    ASSERT_NE(g2At, w->Marks.end());
    g2At->Mheigt = "700";
    testsupport::dialogs().answer(vbui::vbYes);
    w->mnuToJyokai->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("「G\"7」の名称は2階の梁伏図で直して下さい。")));
    EXPECT_EQ(w->floorShown(), 3);
    const QByteArray after = testsupport::readBytes(list);
    EXPECT_TRUE(after.endsWith(held)) << after.constData();
    const std::vector<qrt95::BeamMarkRecord> back = qrt95::BemList_Read(2).marks;
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].MarkName, "G2");
    EXPECT_EQ(back[0].Mheigt, "700");
}

// The question of that save as the user sees it, at the screen's own size: the box stands whole on
// the screen with every line of its text; キャンセル pressed with the pointer stays on the floor.
TEST_F(BemListWindowTest, TheQuestionOfAMarkItCannotSaveReadsWholeOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    vbui::Screen::setPixelSizeOverride(QSize());
    ASSERT_TRUE(qrt95::BeamFile_Write(1, {beam("G1", 300, 0), beam("GQ7", 300, 3000)}, qrt95::MayRewrite::Yes));
    const QString plan = jobFile("Beam01.d8e");
    testsupport::writeCp932File(plan, testsupport::readCp932File(plan).replace("GQ7", "G\"7"));
    open();
    ASSERT_EQ(w->floorShown(), 1);
    const QString shot = qEnvironmentVariable("FRAMEQS_SHOTS");
    testsupport::BoxSeenWhole box(shot.isEmpty() ? QString() : shot + QStringLiteral("/list-unsavable-question"));
    vbui::DialogService* before = vbui::setDialogService(&box);
    w->mnuToJyokai->click();
    vbui::setDialogService(before);
    EXPECT_EQ(box.shown, 1);
    EXPECT_TRUE(box.text.contains(QStringLiteral("「G\"7」の名称は1階の梁伏図で直して下さい。"))) << box.text.toStdString();
    EXPECT_EQ(w->floorShown(), 1) << "キャンセル stays on the floor";
}

// A job's own ground beam mark written without a plan width or section type keeps its values
// through the window; a mark whose plan width changed is named when the floor opens.
TEST_F(BemListWindowTest, MarksThatDoNotFitThePlanAreNamedAndThoseWithoutAWidthKept)
{
    qrt95::BeamMarkRecord fg1;
    fg1.MarkName = QStringLiteral("FG1");
    fg1.Mheigt = QStringLiteral("1500");
    fg1.StCon = QStringLiteral("50");
    fg1.Guri = QStringLiteral("75");
    qrt95::BeamMarkRecord g1;
    g1.MarkName = QStringLiteral("G1");
    g1.PlanWidth = QStringLiteral("250");
    g1.DanmenType = QStringLiteral("全断");
    g1.Mheigt = QStringLiteral("700");
    std::vector<qrt95::BeamMarkRecord> stored{fg1, g1};
    ASSERT_TRUE(qrt95::BemList_Write(1, stored, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).ok());

    testsupport::dialogs().answer(vbui::vbOK);
    open();
    const QString said = testsupport::dialogs().last().text;
    EXPECT_TRUE(said.contains(QStringLiteral("G1（幅 250 → 300）"))) << said.toStdString();
    EXPECT_FALSE(said.contains("FG1")) << said.toStdString();
    EXPECT_EQ(markNamed("FG1").Mheigt, "1500");
    EXPECT_EQ(markNamed("G1").Mheigt, "");

    w->mnuToJyokai->click();   // floor 1's list written as it is left
    EXPECT_EQ(w->floorShown(), 2);
    const std::vector<qrt95::BeamMarkRecord> back = qrt95::BemList_Read(1).marks;
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].MarkName, "FG1");
    EXPECT_EQ(back[0].PlanWidth, "500");
    EXPECT_EQ(back[0].Mheigt, "1500");
    EXPECT_EQ(back[0].StCon, "50");
    EXPECT_EQ(back[0].Guri, "75");
}

// A first pass over a job without beams passes every floor, writes an empty list for each and
// hands over to the slab list.
TEST_F(BemListWindowTest, AJobWithoutBeamsPassesEveryFloorToTheSlabList)
{
    for (int f = 1; f <= 2; ++f)
        QFile::remove(testsupport::localPath(jobFile(f == 1 ? "Beam01.d8e" : "Beam02.d8e")));
    lists::FrmBEMlist::registerWindow();
    vbui::Forms::show(lists::FrmBEMlist::kName);
    EXPECT_EQ(vbui::Forms::find(lists::FrmBEMlist::kName), nullptr);   // left at once
    EXPECT_EQ(slabListShown, 1);
    EXPECT_EQ(qrt95::jobContext().SinkouStep, 13);
    for (const char* f : {"BEMlist01.d8e", "BEMlist02.d8e", "BEMlist03.d8e", "BEMlist04.d8e"})
        EXPECT_EQ(testsupport::readCp932File(jobFile(f)), "0\r\n") << f;
}

// The index page asks for a beam: on opening, after a sheet and on the next floor.
TEST_F(BemListWindowTest, TheIndexPageAsksForABeam)
{
    const QString askBeam = QStringLiteral(" リスト入力する梁の中央付近をクリックして下さい ");
    open();
    EXPECT_EQ(w->CMDIfmLabel->Caption(), askBeam);
    clickMark(1);   // FG1: its type, then its ground-beam level
    clickLabel(pickerLabel("LblBvDanmenIFM1"));
    ASSERT_EQ(w->ItemName, "GLCL入力");
    type("-300");
    EXPECT_EQ(markNamed("FG1").GLCL, "-300");
    testsupport::click(w->ComListClose, QPoint(3, 3));
    ASSERT_FALSE(w->Picture2->Visible());
    EXPECT_EQ(w->CMDIfmLabel->Caption(), askBeam);
    w->mnuToJyokai->click();
    EXPECT_EQ(w->floorShown(), 2);
    EXPECT_EQ(w->CMDIfmLabel->Caption(), askBeam);
}

// The help on an open sheet: the foundation beam's text or the general one, every line ending with
// CR and a blank line between them.
TEST_F(BemListWindowTest, TheHelpSpeaksOfTheOpenMarksKind)
{
    open();
    const struct {
        int card;
        const char* first;
        const char* ending;
    } cases[] = {
        {1, "新規に地中梁リストデータを入力する場合\r　\r断面指示後、「ＣＬＧＬ」",
         "クリックして下さい\r　\r地中梁と土間の接合部で"},
        {2, "新規に梁リストデータを入力する場合\r　\r断面指示後、「梁成（→高さ）」", "クリックして下さい\r　\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        clickMark(c.card);
        ASSERT_TRUE(w->ComHelpBotn->Visible());
        testsupport::dialogs().answer(vbui::vbOK);
        testsupport::click(w->ComHelpBotn, QPoint(3, 3));
        const QString text = testsupport::dialogs().last().text;
        EXPECT_EQ(testsupport::dialogs().last().title, "");
        EXPECT_TRUE(text.startsWith(QString::fromUtf8(c.first))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.ending))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(c.card == 1 ? QStringLiteral("計算されます。\r") : QStringLiteral("クリックして下さい\r　\r")))
            << text.toStdString();
        testsupport::click(w->ComListClose, QPoint(3, 3));   // the section type still unanswered
        ASSERT_FALSE(w->Picture2->Visible());
    }
}

// The detail sheet is the mark's card enlarged with its row's heads, over the half of the index
// page away from the card; its labels stand in the sheet's rows and columns where the drawing puts
// them, the name and position above the bars, the bars above the web and tie bars.
TEST_F(BemListWindowTest, TheSheetsLabelsStandOnTheirPlacesInTheFigure)
{
    open();
    enterG1();
    const double pageMiddle = w->Picture1->ScaleLeft() + w->Picture1->ScaleWidth() / 2;
    const QPointF card = lists::BemCard_Centre(w->PageGeom(), 2);
    ASSERT_GT(card.x(), pageMiddle);   // card 2 stands right of the middle: the sheet on the left half
    EXPECT_LT(w->Picture2->Left() + w->Picture2->Width(), pageMiddle + w->Picture1->ScaleWidth() / 10);
    EXPECT_LT(w->Picture2->Left(), w->Picture1->ScaleLeft() + w->Picture1->ScaleWidth() / 20);
    const double cardW = w->PageGeom().cardW;
    const char* column[] = {"LblBvMidTan", "LblBvUpMhon", "LblBvDnMhon", "LblMstrpKei", "LblBodyhon", "LblHBtomeKei"};
    double above = 1e18;
    for (const char* name : column) {
        vbui::Label* l = w->SheetLabel(QString::fromLatin1(name));
        ASSERT_NE(l, nullptr) << name;
        EXPECT_TRUE(l->Visible()) << name;
        EXPECT_LT(l->Top(), above) << name;
        above = l->Top();
        // within the card, at or around its middle
        EXPECT_GT(l->Left() + l->Width(), card.x() - cardW / 2) << name;
        EXPECT_LT(l->Left(), card.x() + cardW / 2) << name;
    }
    EXPECT_EQ(w->SheetLabel("LblBvMidTan")->Caption(), "全断");
    EXPECT_EQ(w->SheetLabel("LblBvUpMhon")->Caption(), "4-");
    // cells of positions the type lacks are not on the sheet
    for (const char* name : {"LblBvUpLhon", "LblBvUpRhon", "LblBvLftTan", "LblBvRitTan", "LblGLCL"})
        EXPECT_FALSE(w->SheetLabel(QString::fromLatin1(name)) && w->SheetLabel(QString::fromLatin1(name))->Visible())
            << name;
    // the buttons in the sheet's corners: close and copy at the top, neither over the other
    EXPECT_TRUE(w->ComListClose->Visible());
    EXPECT_LT(w->ComListClose->Left() + w->ComListClose->Width(), w->ComListCopy->Left());
}

// A position label empties the section type and offers the choice again, also while a cell is
// open; the choice sets the type anew.
TEST_F(BemListWindowTest, APositionLabelResetsTheSectionType)
{
    open();
    clickMark(2);
    clickLabel(pickerLabel("LblBvDanmenIFM3"));   // 始端・中央・終端
    ASSERT_TRUE(w->CalcPicture->Visible());        // the middle height is open
    EXPECT_EQ(w->SheetLabel("LblBvRitTan")->Caption(), "終端");
    clickLabel(w->SheetLabel("LblBvRitTan"));
    EXPECT_EQ(w->Marks[1].DanmenType, "");
    EXPECT_FALSE(w->CalcPicture->Visible());
    EXPECT_EQ(w->CMDIfmLabel->Caption(), " 断面表示のタイプを指示して下さい");
    EXPECT_EQ(pickerLabel("LblBvDanmenIFM4"), nullptr);   // no cantilever
    clickLabel(pickerLabel("LblBvDanmenIFM2"));
    EXPECT_EQ(w->Marks[1].DanmenType, "両端中央");
    EXPECT_EQ(w->SheetLabel("LblBvLftTan")->Caption(), "両端");
}

// On the common screens the calculator opens beside the sheet's close button and the beam's
// sections, never over them nor over the open cell, for the first cell and for later ones.
TEST_F(BemListWindowTest, CalculatorStandsClearOfTheCloseButtonAndTheSections)
{
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        SCOPED_TRACE(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()).toStdString());
        vbui::Screen::setPixelSizeOverride(screen);
        open();
        auto onWindow = [this](const QWidget* c) { return QRect(c->mapTo(w, QPoint(0, 0)), c->size()); };
        clickMark(2);
        clickLabel(pickerLabel("LblBvDanmenIFM3"));   // 始端・中央・終端: three sections
        const QPointF card = lists::BemCard_Centre(w->PageGeom(), w->OpenMark);
        const std::vector<lists::BemSheetSection> sections =
            lists::BemSheet_Sections(w->Marks[size_t(w->OpenMark - 1)], card.x(), card.y(), w->PageGeom().cardW);
        ASSERT_EQ(sections.size(), 3u);
        auto expectClear = [&](const char* when) {
            SCOPED_TRACE(when);
            ASSERT_TRUE(w->CalcPicture->isVisible());
            const QRect calc = onWindow(w->CalcPicture);
            EXPECT_FALSE(calc.intersects(onWindow(w->ComListClose)));
            for (const lists::BemSheetSection& sec : sections) {
                const QPointF a = w->SheetFit().surface(sec.centre.x() - sec.w / 2, sec.centre.y() - sec.h / 2);
                const QPointF b = w->SheetFit().surface(sec.centre.x() + sec.w / 2, sec.centre.y() + sec.h / 2);
                const QRect r = QRect(w->Picture2->toPixel(a.x(), a.y()), w->Picture2->toPixel(b.x(), b.y())).normalized();
                EXPECT_FALSE(calc.intersects(QRect(w->Picture2->mapTo(w, r.topLeft()), r.size())));
            }
            EXPECT_TRUE(onWindow(w->Picture1).contains(calc));
        };
        expectClear("the middle height, opened with the sheet");
        type("800");
        expectClear("the next cell on Enter");
        qrt95::setShown(*w->CalcPicture, false);
        clickLabel(cell("LblBvUpMkei"));
        expectClear("a cell clicked");
        testsupport::shot(*w, QStringLiteral("bem-calc-%1").arg(screen.width()));
        EXPECT_FALSE(onWindow(w->CalcPicture).intersects(onWindow(cell("LblBvUpMkei"))));
        winfix::tearDownWindows();
        w = nullptr;
    }
}

// The left width opens unmarked, without the sheet's buttons, the plan width offered; the next
// cell brings the buttons back.
TEST_F(BemListWindowTest, TheLeftWidthOpensOnItsOwn)
{
    open();
    clickMark(2);
    clickLabel(pickerLabel("LblBvDanmenIFM3"));
    type("800");
    qrt95::setShown(*w->CalcPicture, false);
    w->ItemName.clear();
    w->Marks[1].Lhanti = "600";   // a haunch: the end width stands on the sheet
    w->Marks[1].Lwide.clear();
    clickLabel(w->SheetLabel("LblBvMidTan"));
    clickLabel(pickerLabel("LblBvDanmenIFM3"));
    qrt95::setShown(*w->CalcPicture, false);
    w->ItemName.clear();
    vbui::Label* wide = cell("LblBvLwide");
    clickLabel(wide);
    EXPECT_EQ(w->ItemName, "左梁巾入力");
    EXPECT_EQ(wide->BackStyle(), 0);
    EXPECT_FALSE(w->ComListClose->Visible());
    EXPECT_FALSE(w->ComListCopy->Visible());
    EXPECT_EQ(w->CalcDspCombo->Text(), "300");
    EXPECT_EQ(w->CMDIfmLabel->Caption(), "水平ハンチを含めた梁巾を入力して下さい(300以上)");
    type("450");
    EXPECT_EQ(w->Marks[1].Lwide, "450");
    EXPECT_TRUE(w->ComListClose->Visible());
    EXPECT_TRUE(w->ComListCopy->Visible());
}

// The stirrup-type picker stands flush with the card's left edge for a press well left of the
// card's centre, centred on it for a press near it, flush with its right edge for one well right,
// each centred on the card's height.
TEST_F(BemListWindowTest, TheStirrupPickerStandsByThePress)
{
    open();
    clickMark(2);
    clickLabel(pickerLabel("LblBvDanmenIFM3"));
    type("800");
    qrt95::setShown(*w->CalcPicture, false);
    w->ItemName.clear();
    const QPointF card = lists::BemCard_Centre(w->PageGeom(), 2);
    const double half = w->PageGeom().cardW / 2;
    const struct {
        size_t section;
        int align;   // 0 left edge, 1 centre, 2 right edge
    } rows[] = {{0, 0}, {1, 1}, {2, 2}};
    for (const auto& r : rows) {
        pressSection(r.section);
        ASSERT_TRUE(w->PickerShown()) << r.section;
        double left = 1e18, right = -1e18, top = -1e18, bottom = 1e18;
        for (vbui::Label* l : w->PickerLabels)
            if (l->Visible()) {
                left = std::min(left, l->Left()), right = std::max(right, l->Left() + l->Width());
                top = std::max(top, l->Top()), bottom = std::min(bottom, l->Top() - l->Height());
            }
        const double at = r.align == 0 ? left : r.align == 1 ? (left + right) / 2 : right;
        const double want = r.align == 0 ? card.x() - half : r.align == 1 ? card.x() : card.x() + half;
        EXPECT_NEAR(at, want, half / 20) << r.section;
        EXPECT_NEAR((top + bottom) / 2, card.y(), half / 4) << r.section;
    }
}

// A press on a section marks it: its stirrup drawn again over the sheet (in yellow, exclusive-or
// as the stirrups are), the sheet elsewhere unchanged; a section without a stirrup type takes two
// ordinary legs at once.
TEST_F(BemListWindowTest, APressedSectionIsMarked)
{
    open();
    clickMark(2);
    clickLabel(pickerLabel("LblBvDanmenIFM2"));   // 両端中央
    type("800");
    qrt95::setShown(*w->CalcPicture, false);
    w->ItemName.clear();
    w->Marks[1].LstrpType.clear();
    const QImage before = w->Picture2->picture().copy();
    pressSection(0);
    ASSERT_TRUE(w->PickerShown());
    EXPECT_EQ(w->Marks[1].LstrpType, "2");
    const QImage after = w->Picture2->picture();
    ASSERT_EQ(after.size(), before.size());
    // the changed pixels lie around the pressed section, left of the card's centre
    const QPoint centre = testsupport::pixelOf(*w->Picture2, lists::BemCard_Centre(w->PageGeom(), 2).x(), 0);
    int changed = 0, right = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y)) {
                ++changed;
                right += x > centre.x() ? 1 : 0;
            }
    EXPECT_GT(changed, 20);
    EXPECT_EQ(right, 0);
}

// After a type is picked the pressed section keeps its mark: the chosen type's word stands in
// yellow under its stirrup, whether the leg count is asked for or the sheet is drawn again.
TEST_F(BemListWindowTest, APickedStirrupTypeStandsInYellow)
{
    open();
    clickMark(2);
    clickLabel(pickerLabel("LblBvDanmenIFM2"));   // 両端中央
    type("800");
    qrt95::setShown(*w->CalcPicture, false);
    w->ItemName.clear();
    const QPointF card = lists::BemCard_Centre(w->PageGeom(), 2);
    const std::vector<lists::BemSheetSection> sections =
        lists::BemSheet_Sections(w->Marks[1], card.x(), card.y(), w->PageGeom().cardW);
    ASSERT_EQ(sections.size(), 2u);
    // pure yellow pixels where the section's type word stands
    const auto yellowAtWord = [&](const lists::BemSheetSection& s) {
        const QImage img = w->Picture2->picture();
        const double wordY = s.centre.y() - s.h / 4;
        const QPoint a = testsupport::pixelOf(*w->Picture2, s.centre.x() - s.w, wordY + s.h / 8);
        const QPoint b = testsupport::pixelOf(*w->Picture2, s.centre.x() + s.w, wordY - s.h / 8);
        int n = 0;
        for (int y = std::max(0, std::min(a.y(), b.y())); y <= std::min(img.height() - 1, std::max(a.y(), b.y())); ++y)
            for (int x = std::max(0, std::min(a.x(), b.x())); x <= std::min(img.width() - 1, std::max(a.x(), b.x())); ++x)
                n += QColor(img.pixel(x, y)) == QColor(255, 255, 0) ? 1 : 0;
        return n;
    };
    pressSection(0);
    ASSERT_TRUE(w->PickerShown());
    const int before = yellowAtWord(sections[0]);
    clickLabel(pickerLabel("LblVhonUrbonStrp"));
    ASSERT_TRUE(w->CalcPicture->Visible());
    EXPECT_GT(yellowAtWord(sections[0]), before + 10);
    keys("4");
    EXPECT_EQ(w->Marks[1].LstrpType, "4Urbｽﾀﾗｯﾌﾟ");
    pressSection(1);
    ASSERT_TRUE(w->PickerShown());
    clickLabel(pickerLabel("LblSpiralStrpOnly"));
    EXPECT_EQ(w->Marks[1].MstrpType, "2ｽﾊﾟｲﾗﾙのみ");
    EXPECT_GT(yellowAtWord(sections[1]), 10);   // on the sheet drawn again
}

// The pressed section's stirrup is effaced before it is drawn in yellow: its legs show yellow on
// the sheet's navy, no longer mixed with the grey they were drawn in.
TEST_F(BemListWindowTest, APressedStirrupIsYellowOnTheSheet)
{
    open();
    clickMark(2);
    clickLabel(pickerLabel("LblBvDanmenIFM1"));   // 全断
    type("800");
    qrt95::setShown(*w->CalcPicture, false);
    w->ItemName.clear();
    w->Marks[1].MstrpType = QStringLiteral("4");
    w->ComListClose->click();
    clickMark(2);
    qrt95::setShown(*w->CalcPicture, false);
    w->ItemName.clear();
    const QPointF card = lists::BemCard_Centre(w->PageGeom(), 2);
    const std::vector<lists::BemSheetSection> sections =
        lists::BemSheet_Sections(w->Marks[1], card.x(), card.y(), w->PageGeom().cardW);
    ASSERT_EQ(sections.size(), 1u);
    const auto count = [&](QRgb want) {
        const QImage img = w->Picture2->picture();
        const lists::BemSheetSection& s = sections[0];
        const QPoint a = testsupport::pixelOf(*w->Picture2, s.centre.x() - s.w, s.centre.y() + s.h);
        const QPoint b = testsupport::pixelOf(*w->Picture2, s.centre.x() + s.w, s.centre.y() - s.h);
        int n = 0;
        for (int y = std::max(0, std::min(a.y(), b.y())); y <= std::min(img.height() - 1, std::max(a.y(), b.y())); ++y)
            for (int x = std::max(0, std::min(a.x(), b.x())); x <= std::min(img.width() - 1, std::max(a.x(), b.x())); ++x)
                n += (img.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF) ? 1 : 0;
        return n;
    };
    const QRgb navy = qRgb(0, 0, 128), grey = qRgb(192, 192, 192), yellow = qRgb(255, 255, 0);
    const QRgb drawn = navy ^ grey, marked = navy ^ yellow;
    ASSERT_GT(count(drawn), 20);
    EXPECT_EQ(count(marked), 0);
    pressSection(0);
    ASSERT_TRUE(w->PickerShown());
    EXPECT_GT(count(marked), 20);
    EXPECT_EQ(count(drawn), 0);
}

// The page-print button stands at the lower left of the page's view on every page, clear of
// the page buttons.
TEST_F(BemListWindowTest, ThePrintButtonStandsAtThePagesLowerLeft)
{
    std::vector<qrt95::BeamRec> beams;
    for (int i = 1; i <= 7; ++i)
        beams.push_back(beam(QStringLiteral("G%1").arg(i), 300, float(i) * 1000));
    ASSERT_TRUE(qrt95::BeamFile_Write(1, beams, qrt95::MayRewrite::Yes));
    open();
    listkeys::expectPrintLowerLeft(*w, lists::kBemZuScale);
    testsupport::click(w->ComNextPage, QPoint(3, 3));
    ASSERT_TRUE(w->ComMaePage->Visible());
    listkeys::expectPrintLowerLeft(*w, lists::kBemZuScale);
    EXPECT_FALSE(w->ComPrint->geometry().intersects(w->ComMaePage->geometry()));
}

namespace {

class BemListKeysTest : public BemListWindowTest {
protected:
    // G1's height on its sheet: a click on the calculator's key 1, 5 typed, the help button and
    // its box, a digit typed; Enter takes what was typed, not the key 1 pressed again.
    void keyClickedThenTyped(const testsupport::UserInput& user)
    {
        testsupport::screenOfTheWalk(user);
        open();
        testsupport::activate(w);
        const QPointF p = lists::BemCard_Centre(w->PageGeom(), 2);
        user.click(w->Picture1, testsupport::pixelOf(*w->Picture1, p.x(), p.y()));
        vbui::Label* whole = pickerLabel("LblBvDanmenIFM1");   // 全断として入力
        ASSERT_NE(whole, nullptr);
        user.click(whole, whole->rect().center());
        ASSERT_EQ(w->ItemName, "梁高入力");
        const QString typed = testsupport::walkKeysThenEnter(*w, user, QStringLiteral("beam-list-key-clicked"), {w->ComHelpBotn});
        EXPECT_EQ(markNamed("G1").Mheigt, typed);
        EXPECT_EQ(w->ItemName, "中上本数入力") << "the entry taken, the next cell open";
    }
};

} // namespace

TEST_F(BemListKeysTest, AClickedKeyLeavesTheKeysInTheCalculator) { keyClickedThenTyped({}); }

TEST_F(BemListKeysTest, AClickedKeyOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    keyClickedThenTyped({true});
}

// A value the beam calculation refuses (a mixed main-bar diameter with a single count, which
// stops it at the beam; one diameter with a count joined by a full-width plus, a mixed count as
// "2+2" is) is named when the floor opens, as the calculation names it; a mixed diameter with a
// mixed count is not, nor a foundation beam's mark, which the beam calculation does not take.
TEST_F(BemListWindowTest, AValueTheBeamCalculationRefusesIsNamedWhenTheFloorOpens)
{
    qrt95::BeamMarkRecord g1;
    g1.MarkName = QStringLiteral("G1");
    g1.PlanWidth = QStringLiteral("300");
    g1.DanmenType = QStringLiteral("全断");
    g1.UpMkei = QStringLiteral("22D19");
    g1.UpMhon = QStringLiteral("4");
    qrt95::BeamMarkRecord g2 = g1;
    g2.MarkName = QStringLiteral("G2");
    g2.UpMhon = QStringLiteral("2+2");
    qrt95::BeamMarkRecord g3 = g1;   // one diameter, a mixed count of the full-width plus
    g3.MarkName = QStringLiteral("G3");
    g3.UpMkei = QStringLiteral("22");
    g3.UpMhon = QStringLiteral("2＋2");
    qrt95::BeamMarkRecord g4 = g2;   // a mixed diameter, a mixed count of the full-width plus
    g4.MarkName = QStringLiteral("G4");
    g4.UpMhon = QStringLiteral("2＋2");
    qrt95::BeamMarkRecord fg1 = g1;   // the plan's foundation beam, of the same bars as G1
    fg1.MarkName = QStringLiteral("FG1");
    fg1.PlanWidth = QStringLiteral("500");
    std::vector<qrt95::BeamMarkRecord> marks{g1, fg1};
    ASSERT_EQ(qrt95::BemList_WriteFile(jobFile("BEMlist01.d8e"), marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).status, qrt95::ListFileWriteStatus::Written);
    EXPECT_EQ(qrt95::BemMark_RefusedField(g1), QStringLiteral("主筋径 22D19"));
    EXPECT_EQ(qrt95::BemMark_RefusedField(g2), QString());
    EXPECT_EQ(qrt95::BemMark_RefusedField(g3), QStringLiteral("主筋径 22"));
    EXPECT_EQ(qrt95::BemMark_RefusedField(g4), QString());
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    const QString told = testsupport::dialogs().last().text;
    EXPECT_TRUE(told.contains("梁リストに梁計算が読めない値があります。梁計算はこの符号の梁で止まります。\r<G1> 主筋径 22D19"))
        << told.toStdString();
    EXPECT_FALSE(told.contains("<FG1>")) << told.toStdString();
    EXPECT_EQ(testsupport::dialogs().pending(), 0);
}

// Values no entry could have written (an exponent, a hexadecimal form, twenty digits) are named
// with their beam and field when the floor opens; the mark keeps them as the file holds them.
TEST_F(BemListWindowTest, ValuesNoEntryCouldHaveWrittenAreNamedWhenTheFloorOpens)
{
    qrt95::BeamMarkRecord g1;
    g1.MarkName = QStringLiteral("G1");
    g1.PlanWidth = QStringLiteral("300");
    g1.DanmenType = QStringLiteral("全断");
    g1.UpMhon = QStringLiteral("1e999");
    g1.UpMkei = QStringLiteral("22D19");   // a mixed diameter, as the list stores one
    g1.DnMhon = QStringLiteral("3+2");
    g1.MstrpKan = QStringLiteral("&HFFFFFFFF");
    g1.Mheigt = QStringLiteral("99999999999999999999");
    std::vector<qrt95::BeamMarkRecord> marks{g1};
    ASSERT_EQ(qrt95::BemList_WriteFile(jobFile("BEMlist01.d8e"), marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).status, qrt95::ListFileWriteStatus::Written);
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    const QString told = testsupport::dialogs().last().text;
    // a full section's stirrups are written at all three positions
    EXPECT_TRUE(told.contains("梁リストに入力できない値があります。\r計算ではこの値を 0 とします。\r<G1> 上中本 1e999\r"
                              "<G1> 左strp間隔 &HFFFFFFFF\r<G1> 中strp間隔 &HFFFFFFFF\r<G1> 右strp間隔 &HFFFFFFFF\r"
                              "<G1> 中梁高 99999999999999999999"))
        << told.toStdString();
    const auto m = std::find_if(w->Marks.begin(), w->Marks.end(),
                                [](const qrt95::BeamMarkRecord& r) { return r.MarkName == "G1"; });
    ASSERT_NE(m, w->Marks.end());
    EXPECT_EQ(m->UpMhon, "1e999");
    EXPECT_EQ(m->MstrpKan, "&HFFFFFFFF");
    EXPECT_EQ(m->Mheigt, "99999999999999999999");
}

// The stirrup, web, width-keeping and joint bars' diameters are named when the floor opens where
// the calculation's one reading gives no bar of them (a damaged half, a count's form, a pair where
// the field takes one diameter); a pair the field takes is no value to name.
TEST_F(BemListWindowTest, DiametersOfNoWholeDiametersAreNamedWhenTheFloorOpens)
{
    qrt95::BeamMarkRecord g1;
    g1.MarkName = QStringLiteral("G1");
    g1.PlanWidth = QStringLiteral("300");
    g1.DanmenType = QStringLiteral("全断");
    g1.LstrpKei = g1.MstrpKei = g1.RstrpKei = QStringLiteral("13+1e999");
    g1.BodyHon = QStringLiteral("2");
    g1.BodyKei = QStringLiteral("4+99999");
    g1.HBtomeKei = QStringLiteral("10+13");
    g1.RkSkHon = QStringLiteral("2");
    g1.RkSkKei = QStringLiteral("22+25");    // a pair of a single count
    g1.RkStrpKei = QStringLiteral("10+13");  // the joint stirrups take a pair
    std::vector<qrt95::BeamMarkRecord> marks{g1};
    ASSERT_EQ(qrt95::BemList_WriteFile(jobFile("BEMlist01.d8e"), marks, qrt95::ListKept<qrt95::BeamMarkRecord>::afresh()).status,
              qrt95::ListFileWriteStatus::Written);
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    const QString told = testsupport::dialogs().last().text;
    EXPECT_TRUE(told.contains("梁リストに入力できない値があります。\r計算ではこの値を 0 とします。\r"
                              "<G1> 左strp径 13+1e999\r<G1> 中strp径 13+1e999\r<G1> 右strp径 13+1e999\r"
                              "<G1> 腹径 4+99999\r<G1> 巾止径 10+13\r<G1> 補強受筋径 22+25"))
        << told.toStdString();
    EXPECT_FALSE(told.contains("補強ｽﾀﾗｯﾌﾟ径")) << told.toStdString();
    const auto m = std::find_if(w->Marks.begin(), w->Marks.end(),
                                [](const qrt95::BeamMarkRecord& r) { return r.MarkName == "G1"; });
    ASSERT_NE(m, w->Marks.end());
    EXPECT_EQ(m->MstrpKei, "13+1e999");
    EXPECT_EQ(m->BodyKei, "4+99999");
}
