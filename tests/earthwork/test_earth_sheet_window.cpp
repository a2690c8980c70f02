// The earthwork window's sheet mode on a small job, driven with the keys: the sheets built and
// shown, cells edited in both grids, the volume moved, rows opened and deleted, the sheets
// switched and saved by the end button and shown again as saved; an overall excavation changed
// keeps it, a pit region deleted drops it (asked first) and it is built anew.
#include "calc/kisocalc/kiso_calculation.h"
#include "earthwork/frm_dokoji.h"
#include "earthwork/print/earth_print_panel.h"
#include "earthwork/sheet/earth_sheet_edit.h"
#include "earthwork/sheet/earth_sheet_panel.h"
#include "platform/core/vb_error.h"
#include "platform/ui/controls.h"
#include "platform/ui/printer.h"
#include "platform/ui/recording_surface.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/screen.h"
#include "shared/model/jobfiles/earth_files.h"
#include "shared/model/jobfiles/earth_sheet_files.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/jobfiles/negiri_zunb_file.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "shared/ui/forms/form_state.h"
#include "support/box_seen_whole.h"
#include "support/screen_sizes.h"
#include "support/list_page_shots.h"
#include "support/plan_window_test.h"
#include "support/test_support.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <functional>
#include "support/want_texts.h"

namespace {

using earthwork::FrmDokoji;
using namespace qrt95;

const QString kSheetJob = QStringLiteral("\\data\\d8e_001_土工事\\");

std::vector<LineArc> rect(float x1, float y1, float x2, float y2)
{
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

class EarthSheetWindowTest : public winfix::PlanWindowTest<FrmDokoji> {
protected:
    void SetUp() override
    {
        setUpWindowJob(kSheetJob, QStringLiteral("土工事"), 20, {});
        // a footing F1 of 1.2 m on floor 1 with its list, its blinding in the foundation sheet
        KisoRec f;
        f.DksName = QStringLiteral("F1");
        f.DksX = 16000;
        f.DksY = 10000;
        f.DksArea = 1.44f;
        f.DksPerim = 4800;
        f.DksEdge = rect(15400, 9400, 16600, 10600);
        ASSERT_TRUE(KisoFile_Write(1, {f}, qrt95::MayRewrite::Yes));
        DksListRec dk;
        dk.MarkName() = QStringLiteral("01+F1");
        dk.v(DKSnr) = QStringLiteral("0");
        dk.v(DKSbs) = QStringLiteral("600");
        dk.v(DKSsc) = QStringLiteral("50");
        ASSERT_TRUE(DksListFile_Write({dk}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
        // the foundation calculation writes the footing's sheet, its blinding among it
        JobSettings& js = jobSettings();
        js.KaiSu = 1;
        js.KaiName(1) = QStringLiteral("1");
        js.KaiName(2) = QStringLiteral("2");
        js.KaiHeight(1) = js.KaiHeight(2) = QStringLiteral("3000");
        js.TekkinInpSw = QStringLiteral("0");
        js.KisoSyoki(1) = QStringLiteral("300");
        js.KaiL2(1) = QStringLiteral("40");
        const calc::CalcRunResult run = calc::CalcRun(calc::KisoCalculation(), {}, 150);
        ASSERT_TRUE(run.completed) << run.failure.text.toStdString();
        // the earthwork: a region around the footing, another without a member, a fill region
        DokojiRec d;
        d.EarthKai = 1;
        d.GenjyoGL = QStringLiteral("0");
        NGRAreaRec a;
        a.Name = QStringLiteral("独基1K1-F1");
        a.Fukasa = QStringLiteral("1000");
        a.edges = rect(15000, 9000, 17000, 11000);
        NGRAreaRec b = a;
        b.Name = QStringLiteral("P2");
        b.edges = rect(30000, 0, 33000, 3000);
        d.NGRArea = {a, b};
        ASSERT_TRUE(DokojiFile_WritePath(JobFilePath(DokojiFileName()), d, MayRewrite::Yes));
        ASSERT_TRUE(MoridoFile_WritePath(JobFilePath(DoKJmoridoFileName()), {fillRegion()}, MayRewrite::Yes));
    }

    // The job's fill region: 12 m by 8.5 m, 1200 mm of fill.
    static MoridoAreaRec fillRegion()
    {
        MoridoAreaRec m;
        m.Name = QStringLiteral("№1-01+DS1");
        m.Atusa = QStringLiteral("1200");
        m.edges = rect(0, 20000, 12000, 28500);
        return m;
    }

    earthwork::EarthSheetPanel& sheets() const { return *w->Sheets; }
    vbui::FlexGrid& earthGrid() const { return *sheets().GridDokoji.Grid; }
    vbui::FlexGrid& fillGrid() const { return *sheets().GridMorido.Grid; }
    QString earthCell(int row, int col) const { return earthGrid().TextMatrix(row, col); }
    QString earthTotal(int col) const { return sheets().GridDokoji.Totals->TextMatrix(0, col); }

    // Enter on a cell, the text typed into its box, Enter.
    void enter(SheetGrid& g, int row, int col, const QString& text)
    {
        testsupport::clickCell(*g.Grid, row, col);
        testsupport::pressKey(g.Grid, 13);
        ASSERT_TRUE(g.Box->isVisible()) << row << "," << col;
        g.Box->selectAll();
        testsupport::pressKey(g.Box, 46);   // Delete: the cell's text away
        testsupport::typeText(g.Box, text);
        testsupport::pressKey(g.Box, 13);
    }
    static EarthSheet savedEarth() { return DokojiKsansyo_INP().sheet; }
    static FillSheet savedFill() { return MoridoKsansyo_Inp().sheet; }
};

TEST_F(EarthSheetWindowTest, BuiltEditedSwitchedSavedAndShownAgain)
{
    open();
    ASSERT_TRUE(w->MnuDokojiHensyu->Enabled());
    w->MnuDokojiHensyu->click();
    ASSERT_TRUE(sheets().EarthShown());
    EXPECT_FALSE(w->Picture1->Visible());
    EXPECT_FALSE(w->CMDIfmLabel->Visible());
    w->Plan_Redraw();   // a redraw behind the sheet opens no plan menu
    for (vbui::MenuItem* m : {w->MnuFile, w->MnuToUp, w->NGR, w->NGRsakujyo, w->MnuDmSKTR, w->MnuDokojiPrint,
                              w->MnuDokojiHensyu, w->MnuDokojiEND})
        EXPECT_FALSE(m->Enabled()) << m->Caption().toStdString();
    EXPECT_EQ(sheets().ComDKJMorido->Caption(), QStringLiteral("盛土計算書に切替"));
    EXPECT_TRUE(sheets().comDkjEditPrintEND->Visible());
    EXPECT_EQ(earthGrid().Cols(), 12);
    EXPECT_EQ(earthGrid().TextMatrix(0, 2), QStringLiteral(" 根  切  計  算  式 "));
    EXPECT_EQ(earthGrid().TextMatrix(0, 8), QStringLiteral(" 発生土  計  算  式 "));

    // built: the two regions, the footing's surplus row and the blinding below it
    const EarthSheet built = savedEarth();
    ASSERT_EQ(built.GNB, 3);
    EXPECT_EQ(sheets().Sheet.GNB, 3);
    EXPECT_EQ(earthGrid().Rows(), 3 + 40 + 1);
    EXPECT_EQ(earthCell(1, 1), QStringLiteral("[図№=1] 1階F1"));
    EXPECT_EQ(earthCell(1, 2), "2.00*2.00*1.00");
    EXPECT_EQ(earthCell(1, 3), "4");
    EXPECT_EQ(earthCell(1, 6), "4.00");
    EXPECT_EQ(earthCell(1, 7), QStringLiteral("1階F1"));
    EXPECT_EQ(earthCell(2, 6), "9.00");
    EXPECT_EQ(earthCell(3, 7), QStringLiteral("基礎下捨コン"));
    EXPECT_EQ(earthCell(3, 11), "0.10");   // the blinding as the foundation calculation wrote it
    EXPECT_EQ(earthCell(3, 3), "");
    EXPECT_EQ(earthCell(10, 0), "10");
    EXPECT_EQ(earthTotal(0), QStringLiteral("計"));
    EXPECT_EQ(earthTotal(6), "13.00");
    EXPECT_EQ(earthTotal(5), "");
    const QString soil = earthTotal(11);
    EXPECT_TRUE(testsupport::dialogs().records().empty());

    // a new row 4: its name, formula and count; a count beyond 16 bits refused
    enter(sheets().GridDokoji, 4, 1, QStringLiteral("追加"));
    enter(sheets().GridDokoji, 4, 2, QStringLiteral("2.00*3.00*1.00"));
    EXPECT_EQ(earthCell(4, 3), "6");
    EXPECT_EQ(earthCell(4, 6), "");
    testsupport::dialogs().answer(vbui::vbOK);
    enter(sheets().GridDokoji, 4, 4, QStringLiteral("70000"));
    EXPECT_TRUE(sheets().GridDokoji.Box->isVisible());   // refused: the box stays with the text
    EXPECT_EQ(testsupport::dialogs().last().title, want::kDokojiTitle);
    testsupport::pressKey(sheets().GridDokoji.Box, 27);
    EXPECT_FALSE(sheets().GridDokoji.Box->isVisible());
    enter(sheets().GridDokoji, 4, 4, QStringLiteral("2"));
    EXPECT_EQ(earthCell(4, 4), "2");
    EXPECT_EQ(earthCell(4, 6), "12.00");
    EXPECT_EQ(earthTotal(6), "25.00");
    // the refused characters never reach the box
    testsupport::clickCell(earthGrid(), 4, 7);
    testsupport::pressKey(&earthGrid(), 13);
    testsupport::typeText(sheets().GridDokoji.Box, QStringLiteral("残\"土,"));
    EXPECT_EQ(sheets().GridDokoji.Box->Text(), QStringLiteral("残土"));
    testsupport::pressKey(sheets().GridDokoji.Box, 13);
    EXPECT_EQ(earthCell(4, 7), QStringLiteral("残土"));

    // 総/つぼ: Enter on the overall column moves the pit volume there
    testsupport::clickCell(earthGrid(), 4, 5);
    testsupport::pressKey(&earthGrid(), 13);
    EXPECT_FALSE(sheets().GridDokoji.Box->isVisible());
    EXPECT_EQ(earthCell(4, 1), QStringLiteral("追加総"));
    EXPECT_EQ(earthCell(4, 5), "12.00");
    EXPECT_EQ(earthCell(4, 6), "");
    EXPECT_EQ(earthTotal(5), "12.00");
    EXPECT_EQ(earthTotal(6), "13.00");
    EXPECT_EQ(earthTotal(11), soil);

    // a row opened at 2, the blank row deleted again without a question, then a used row kept
    testsupport::clickCell(earthGrid(), 2, 2);
    testsupport::click(sheets().ComDKJGyoAke, QPoint(3, 3));
    EXPECT_EQ(sheets().Sheet.GNB, 5);   // the typed row 4 counted, one row more
    EXPECT_EQ(earthCell(2, 1), "");
    EXPECT_EQ(earthCell(3, 1), QStringLiteral("[図№=2] P2"));
    EXPECT_EQ(earthGrid().Row(), 2);
    testsupport::click(sheets().ComDKJGyoDel, QPoint(3, 3));
    EXPECT_EQ(earthCell(2, 1), QStringLiteral("[図№=2] P2"));
    testsupport::dialogs().answer(vbui::vbCancel);
    testsupport::click(sheets().ComDKJGyoDel, QPoint(3, 3));
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("行№ 2 を削除します。"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("土工事データ　行削除"));
    EXPECT_EQ(earthCell(2, 1), QStringLiteral("[図№=2] P2"));

    // to the fill sheet: the earthwork sheet written, the fill sheet built from the fill region
    testsupport::click(sheets().ComDKJMorido, QPoint(3, 3));
    ASSERT_TRUE(sheets().FillShown());
    EXPECT_FALSE(sheets().EarthShown());
    EXPECT_EQ(sheets().ComDKJMorido->Caption(), QStringLiteral("根切り計算書に切替"));
    EXPECT_EQ(savedEarth().row(4).D_Meis, QStringLiteral("追加総"));
    EXPECT_EQ(fillGrid().Cols(), 6);
    EXPECT_EQ(fillGrid().TextMatrix(1, 1), QStringLiteral("[№1]DS1現GL+1200"));
    EXPECT_EQ(fillGrid().TextMatrix(1, 3), "102");
    EXPECT_EQ(fillGrid().TextMatrix(1, 5), "122.40");
    SheetGrid& fill = sheets().GridMorido;
    enter(fill, 1, 4, QStringLiteral("150"));
    EXPECT_EQ(fillGrid().TextMatrix(1, 4), "0.15");
    EXPECT_EQ(fillGrid().TextMatrix(1, 5), "15.30");
    EXPECT_EQ(fill.Totals->TextMatrix(0, 5), "15.30");
    testsupport::dialogs().answer(vbui::vbOK);
    enter(fill, 1, 4, QStringLiteral("5"));   // metres or millimetres: refused
    EXPECT_TRUE(fill.Box->isVisible());
    testsupport::pressKey(fill.Box, 27);
    EXPECT_EQ(fillGrid().TextMatrix(1, 4), "0.15");
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::clickCell(fillGrid(), 2, 1);
    testsupport::click(sheets().ComDKJGyoDel, QPoint(3, 3));   // asks even for a blank row
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("この行を削除します。"));

    // back, and the end: both sheets saved, the plan again
    testsupport::click(sheets().ComDKJMorido, QPoint(3, 3));
    ASSERT_TRUE(sheets().EarthShown());
    EXPECT_FLOAT_EQ(savedFill().row(1).MD_AT, 0.15f);
    EXPECT_EQ(earthCell(4, 5), "12.00");
    testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));
    EXPECT_FALSE(sheets().Shown());
    EXPECT_TRUE(w->Picture1->Visible());
    for (vbui::MenuItem* m : {w->MnuFile, w->MnuToUp, w->NGR, w->MnuDmSKTR, w->NGRsakujyo, w->MnuDokojiHensyu,
                              w->MnuDokojiEND})
        EXPECT_TRUE(m->Enabled()) << m->Caption().toStdString();
    const EarthSheet saved = savedEarth();
    EXPECT_EQ(saved.GNB, 4);
    EXPECT_EQ(saved.row(4).N_Siki, "2.00*3.00*1.00");
    EXPECT_FLOAT_EQ(saved.row(4).So_ANS, 12);
    EXPECT_FLOAT_EQ(saved.SO_GK, 12);

    // shown again as saved, never built again
    w->MnuDokojiHensyu->click();
    EXPECT_EQ(earthCell(4, 1), QStringLiteral("追加総"));
    EXPECT_EQ(earthCell(4, 5), "12.00");
    EXPECT_EQ(earthTotal(5), "12.00");
    testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));

    // an overall excavation saved and deleted again: the edited sheets and the numbers stay
    testsupport::dialogs().reset();
    SouHoriAreaRec overall;
    overall.Fukasa = QStringLiteral("500");
    for (const LineArc& e : rect(40000, 0, 44000, 4000))
        overall.edges.push_back(EarthDimLine{e});
    w->State.SouHoriArea = {overall};
    ASSERT_TRUE(w->Earth_Data_Save());
    w->DokoKankyo->click();
    w->MnuKiLLSouHori->click();
    click(42000, 2000);
    EXPECT_TRUE(w->State.SouHoriArea.empty());
    EXPECT_TRUE(DokojiFile_Read().rec.SouHoriArea.empty());
    EXPECT_EQ(savedEarth().row(4).D_Meis, QStringLiteral("追加総"));
    EXPECT_EQ(savedEarth().GNB, 4);
    EXPECT_FLOAT_EQ(savedFill().row(1).MD_AT, 0.15f);
    EXPECT_TRUE(JobFileExists(NegiriZuNbFileName()));
    EXPECT_TRUE(testsupport::dialogs().records().empty()) << "nothing to ask: nothing goes";

    // a pit region deleted: the sheet goes with it, asked first; Cancel keeps both
    w->NGRsakujyo->click();
    w->EchNGRkill->click();
    testsupport::dialogs().answer(vbui::vbCancel);
    click(31500, 1500);
    ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("土工事計算書　削除"));
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("保存されている根切り計算書を削除します。")));
    EXPECT_EQ(w->State.NGRArea.size(), 2u);
    EXPECT_EQ(savedEarth().GNB, 4);
    testsupport::dialogs().answer(vbui::vbOK);
    click(31500, 1500);
    EXPECT_EQ(w->State.NGRArea.size(), 1u);
    EXPECT_FALSE(JobFileExists(DoKJKsanSyoFileName()));
    EXPECT_FALSE(JobFileExists(NegiriZuNbFileName())) << "the numbers of the sheet's groups go with it";
    EXPECT_TRUE(JobFileExists(MoridoKsanSyoFileName()));
    testsupport::dialogs().reset();
    click(16000, 10000);   // the last region: no sheet left to ask about
    EXPECT_TRUE(w->State.NGRArea.empty());
    EXPECT_TRUE(testsupport::dialogs().records().empty());
    click(16000, 10000, 2);   // the right button ends the command
    EXPECT_EQ(w->Command_Active(), nullptr);
    // the footing's region back: the sheet built anew from it
    NGRAreaRec a;
    a.Name = QStringLiteral("独基1K1-F1");
    a.Fukasa = QStringLiteral("1000");
    a.edges = rect(15000, 9000, 17000, 11000);
    w->State.NGRArea = {a};
    w->State.DomaHydo.resize(1);
    ASSERT_TRUE(w->Earth_Data_Save());
    w->MnuDokojiHensyu->click();
    EXPECT_EQ(sheets().Sheet.GNB, 2);
    EXPECT_EQ(earthCell(1, 1), QStringLiteral("[図№=1] 1階F1"));
    EXPECT_EQ(earthCell(2, 7), QStringLiteral("基礎下捨コン"));
    EXPECT_EQ(earthTotal(6), "4.00");
    EXPECT_EQ(earthTotal(5), "");
    testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));
}

// A fill region whose stored thickness is below 0, and one whose thickness no entry writes: the
// sheets open with each named once in the window's message, and the fill sheet shows their areas
// with no thickness or volume, its file the same; the other region's volume alone in the total.
TEST_F(EarthSheetWindowTest, AFillThicknessBelowZeroOrUnreadableIsNamedAndGivesNoVolume)
{
    const MoridoAreaRec m = fillRegion();
    MoridoAreaRec below = m;
    below.Name = QStringLiteral("№2-01+DS2");
    below.Atusa = QStringLiteral("-500");
    below.edges = rect(20000, 20000, 30000, 22000);
    MoridoAreaRec unreadable = below;
    unreadable.Name = QStringLiteral("№3-01+DS3");
    unreadable.Atusa = QStringLiteral("1E+15");
    ASSERT_TRUE(MoridoFile_WritePath(JobFilePath(DoKJmoridoFileName()), {m, below, unreadable}, MayRewrite::Yes));
    open();
    testsupport::dialogs().answer(vbui::vbOK);
    w->MnuDokojiHensyu->click();
    ASSERT_TRUE(sheets().EarthShown());
    ASSERT_EQ(testsupport::dialogs().records().size(), 1u);
    EXPECT_EQ(testsupport::dialogs().last().title, want::kDokojiTitle);
    EXPECT_EQ(testsupport::dialogs().last().text.count(QStringLiteral("0未満")), 1);
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(
        QStringLiteral("盛土[№2]DS2の厚さ -500 は0未満のため 0 とします。")));
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(
        QStringLiteral("盛土[№3]DS3の厚さ 1E+15 は入力できない値のため 0 とします。")));

    testsupport::click(sheets().ComDKJMorido, QPoint(3, 3));
    ASSERT_TRUE(sheets().FillShown());
    EXPECT_EQ(fillGrid().TextMatrix(2, 1), QStringLiteral("[№2]DS2現GL+-500"));
    EXPECT_EQ(fillGrid().TextMatrix(2, 3), "20");
    EXPECT_EQ(fillGrid().TextMatrix(2, 4), "");
    EXPECT_EQ(fillGrid().TextMatrix(2, 5), "");
    EXPECT_EQ(fillGrid().TextMatrix(3, 4), "");
    EXPECT_EQ(fillGrid().TextMatrix(3, 5), "");
    EXPECT_EQ(fillGrid().TextMatrix(1, 5), "122.40");
    EXPECT_EQ(sheets().GridMorido.Totals->TextMatrix(0, 5), "122.40");
    const FillSheet saved = savedFill();
    EXPECT_EQ(saved.row(2).MD_AT, 0.f);
    EXPECT_EQ(saved.row(2).MDm3_ANS, 0.f);
    EXPECT_EQ(saved.row(3).MDm3_ANS, 0.f);
    testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));
    EXPECT_FALSE(sheets().Shown());
}

TEST_F(EarthSheetWindowTest, InsertionStopsAtTheRoomAndTheBoxLocksTheButtons)
{
    EarthSheet full;
    for (int i = 1; i <= kEarthSheetRows; ++i)
        full.row(i).D_Meis = QStringLiteral("R%1").arg(i);
    full.GNB = kEarthSheetRows;
    ASSERT_TRUE(DokojiKsansyo_WritePath(JobFilePath(DoKJKsanSyoFileName()), full, MayRewrite::Yes));
    open();
    w->MnuDokojiHensyu->click();
    EXPECT_EQ(earthGrid().Rows(), kEarthSheetRows + 1);
    EXPECT_EQ(earthCell(kEarthSheetRows, 1), QStringLiteral("R2500"));
    testsupport::clickCell(earthGrid(), 5, 2);
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(sheets().ComDKJGyoAke, QPoint(3, 3));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("土工事データ　行開け"));
    EXPECT_EQ(earthCell(5, 1), QStringLiteral("R5"));
    EXPECT_EQ(sheets().Sheet.GNB, kEarthSheetRows);

    // while the box has the focus the sheet buttons are locked
    w->activateWindow();
    testsupport::clickCell(earthGrid(), 5, 1);
    testsupport::pressKey(&earthGrid(), 13);
    QApplication::setActiveWindow(w);
    sheets().GridDokoji.Box->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(sheets().GridDokoji.Box->hasFocus());
    EXPECT_FALSE(sheets().ComDKJGyoAke->Enabled());
    EXPECT_FALSE(sheets().comDkjEditPrint->Enabled());
    EXPECT_FALSE(sheets().comDkjEditPrintEND->Enabled());
    // the left arrow at the start of the text stores it like Enter
    sheets().GridDokoji.Box->setText(QStringLiteral("左"));
    sheets().GridDokoji.Box->setSelStart(0);
    testsupport::pressKey(sheets().GridDokoji.Box, 37);
    EXPECT_FALSE(sheets().GridDokoji.Box->isVisible());
    EXPECT_EQ(earthCell(5, 1), QStringLiteral("左"));
    EXPECT_TRUE(sheets().ComDKJGyoAke->Enabled());
}

// At 1366 by 768 and 1920 by 1080, in the sheets and while a sheet's print waits, the command name
// and the prompt line stand whole in the heading, clear of the sheet buttons shown and of the help
// button; the prompt line also while hidden, so that whatever shows it shows it clear.
class EarthSheetHeadingTest : public EarthSheetWindowTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(EarthSheetHeadingTest, ThePrintsNameAndPromptStandClearOfTheSheetButtons)
{
    vbui::Screen::setPixelSizeOverride(GetParam());
    open();
    earthwork::EarthPrintPanel& panel = *w->PictureDokoINSATU;
    auto standClear = [&](const char* at) {
        SCOPED_TRACE(at);
        const QRect heading = w->MidasiPicture->rect();
        for (vbui::Label* t : {w->CMDdspLabel, w->CMDIfmLabel}) {
            if (t == w->CMDdspLabel && !t->isVisible())
                continue;
            const QRect r = t->geometry();
            if (t->isVisible()) {
                EXPECT_TRUE(heading.contains(r)) << t->Name().toStdString();
                EXPECT_GE(r.width(), t->fontMetrics().horizontalAdvance(t->Caption())) << "whole";
            }
            for (QWidget* b : std::initializer_list<QWidget*>{sheets().ComDKJMorido, sheets().comDkjEditPrint,
                                                              sheets().ComDKJGyoAke, sheets().ComDKJGyoDel,
                                                              sheets().comDkjEditPrintEND, w->ComHelpBotn}) {
                if (b->isVisible()) {
                    EXPECT_FALSE(r.intersects(b->geometry()))
                        << t->Name().toStdString() << " under " << b->objectName().toStdString();
                }
            }
        }
        if (w->CMDdspLabel->isVisible() && w->CMDIfmLabel->isVisible()) {
            EXPECT_FALSE(w->CMDdspLabel->geometry().intersects(w->CMDIfmLabel->geometry()));
        }
    };
    w->MnuDokojiHensyu->click();
    standClear("the sheets opened");
    for (const char* name : {"土工事計算書出力", "盛土計算書出力"}) {
        SCOPED_TRACE(name);
        testsupport::click(sheets().comDkjEditPrint, QPoint(3, 3));
        ASSERT_TRUE(panel.Shown());
        EXPECT_EQ(w->CMDdspLabel->Caption(), QString::fromUtf8(name));
        EXPECT_EQ(w->CMDIfmLabel->Caption(), QStringLiteral("プリンタ接続を確認してください"));
        ASSERT_TRUE(w->CMDdspLabel->isVisible() && w->CMDIfmLabel->isVisible());
        standClear("the print waiting");
        testsupport::click(panel.ComInSatuCanCel, QPoint(3, 3));
        standClear("the print cancelled");
        testsupport::click(sheets().ComDKJMorido, QPoint(3, 3));   // the other sheet
        standClear("the other sheet");
    }
    // back in the plan the command name stands after the heading again
    testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));
    EXPECT_NEAR(w->CMDdspLabel->Left(), w->MidasiLAbel->Left() + w->MidasiLAbel->Width(), 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, EarthSheetHeadingTest, ::testing::Values(QSize(1366, 768), QSize(1920, 1080)),
                         testsupport::screenSizeName);

// An invalid formula's message (a real message box, closed as it stands) leaves the box closed
// and the four sheet buttons usable again.
TEST_F(EarthSheetWindowTest, TheSheetButtonsComeBackOnceTheFormulasErrorIsClosed)
{
    open();
    w->MnuDokojiHensyu->click();
    ASSERT_TRUE(sheets().EarthShown());
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QString title;
    std::function<void()> closeMessage = [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            title = box->windowTitle();
            box->close();
            return;
        }
        QTimer::singleShot(50, closeMessage);
    };
    vbui::setDialogService(nullptr);
    QTimer::singleShot(50, closeMessage);
    testsupport::clickCell(earthGrid(), 5, 2);   // a row not in use
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), sheets().GridDokoji.Box);
    EXPECT_FALSE(sheets().comDkjEditPrint->Enabled()) << "locked while the box has the keys";
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2*(3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    vbui::setDialogService(&testsupport::dialogs());
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(title, QStringLiteral("計算式入力エラー"));
    EXPECT_FALSE(sheets().GridDokoji.Box->isVisible());
    EXPECT_EQ(earthCell(5, 2), QStringLiteral("2*(3"));
    for (vbui::CommandButton* b : {sheets().comDkjEditPrint, sheets().ComDKJGyoAke, sheets().ComDKJGyoDel,
                                   sheets().comDkjEditPrintEND})
        EXPECT_TRUE(b->Enabled()) << b->Caption().toStdString();
}

// A saved sheet cut short opens with the rows read, the file named; it is not built again.
TEST_F(EarthSheetWindowTest, ADamagedSheetOpensWithWhatCouldBeRead)
{
    testsupport::writeCp932File(JobFilePath(DoKJKsanSyoFileName()),
                                QStringList{"141121", "0,0,0", "5", "\"P1\",\"1.00*2.00\",2,1,0,2,\"\",\"\",0,0,0",
                                            "\"P2\",\"3.00\",3,1,0,3,\"\",\"\",0,0,0"});
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    w->MnuDokojiHensyu->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(DoKJKsanSyoFileName()));
    EXPECT_EQ(sheets().Sheet.GNB, 2);
    EXPECT_EQ(earthCell(2, 1), "P2");
    EXPECT_EQ(earthTotal(6), "5.00");
}

// A sheet file not read whole (cut short; its count no number, so that the sheet is built afresh)
// is written over only with the user's word: いいえ leaves it as it was, with the drawing numbers
// of its groups, and the sheets close; はい writes what the window shows, a sheet built afresh
// with the numbers of its build.
TEST_F(EarthSheetWindowTest, ASheetFileNotReadWholeIsWrittenOverOnlyWithTheUsersWord)
{
    const QStringList cut{"141121", "0,0,0", "5", "\"P1\",\"1.00*2.00\",2,1,0,2,\"\",\"\",0,0,0"};
    const QStringList noCount{"141121", "0,0,0", "x"};
    for (const QStringList& damaged : {cut, noCount}) {
        SCOPED_TRACE(damaged.join(' ').toStdString());
        const bool built = damaged == noCount;
        const QString path = JobFilePath(DoKJKsanSyoFileName());
        const QString numbersPath = JobFilePath(NegiriZuNbFileName());
        testsupport::writeCp932File(path, damaged);
        testsupport::writeCp932File(numbersPath, QStringList{"1", "9"});
        const QString before = testsupport::readCp932File(path);
        const QString numbersBefore = testsupport::readCp932File(numbersPath);
        testsupport::dialogs().reset();
        testsupport::dialogs().answer(vbui::vbOK);
        open();
        w->MnuDokojiHensyu->click();
        EXPECT_EQ(testsupport::readCp932File(path), before) << "opening the sheets writes nothing over it";

        testsupport::dialogs().answer(vbui::vbNo);
        testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));
        EXPECT_EQ(testsupport::dialogs().last().text, EarthFiles_ConsentText(DoKJKsanSyoFileName()));
        EXPECT_EQ(testsupport::dialogs().last().style, vbui::vbYesNo | vbui::vbExclamation | vbui::vbDefaultButton2);
        EXPECT_FALSE(sheets().Shown()) << "いいえ closes the sheets";
        EXPECT_EQ(testsupport::readCp932File(path), before) << "いいえ leaves the file as it was";
        EXPECT_EQ(testsupport::readCp932File(numbersPath), numbersBefore) << "and the numbers of its groups";

        testsupport::dialogs().answer(vbui::vbOK);
        w->MnuDokojiHensyu->click();
        enter(sheets().GridDokoji, 1, 1, QStringLiteral("追加"));
        testsupport::dialogs().answer(vbui::vbYes);
        testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));
        EXPECT_FALSE(sheets().Shown());
        const EarthSheetRead back = DokojiKsansyo_INP();
        EXPECT_TRUE(back.status.whole()) << "はい writes the sheet whole";
        EXPECT_EQ(back.sheet.row(1).D_Meis, QStringLiteral("追加"));
        if (built) {
            const int regions = int(DokojiFile_Read().rec.NGRArea.size());
            ASSERT_GT(regions, 0);
            ReadReport numbers;
            const std::vector<int16_t> read = NegiriZuNbFile_ReadPath(numbersPath, regions, &numbers);
            EXPECT_TRUE(numbers.whole()) << "the numbers written with the sheet built";
            EXPECT_TRUE(std::all_of(read.begin(), read.end(), [](int16_t n) { return n > 0; }));
        } else {
            EXPECT_EQ(testsupport::readCp932File(numbersPath), numbersBefore) << "a sheet read is not numbered anew";
        }
        winfix::tearDownWindows();
        w = nullptr;
    }
}

// A drawing numbers file not read whole, under a sheet built afresh (no sheet file): named at the
// opening and written over only with its own word at the end (いいえ the default): いいえ leaves it
// byte for byte and saves the sheet alone; はい writes the numbers of the build with the sheet.
TEST_F(EarthSheetWindowTest, ANumbersFileNotReadWholeIsWrittenOverOnlyWithItsOwnWord)
{
    const QString numbersPath = JobFilePath(NegiriZuNbFileName());
    for (const int answer : {vbui::vbNo, vbui::vbYes}) {
        SCOPED_TRACE(answer);
        JobFile_KillQuietly(DoKJKsanSyoFileName());
        testsupport::writeCp932File(numbersPath, QStringList{"1", "x"});
        const QString numbersBefore = testsupport::readCp932File(numbersPath);
        testsupport::dialogs().reset();
        testsupport::dialogs().answer(vbui::vbOK);
        open();
        w->MnuDokojiHensyu->click();
        EXPECT_TRUE(testsupport::dialogs().last().text.contains(NegiriZuNbFileName()))
            << testsupport::dialogs().last().text.toStdString();
        EXPECT_EQ(testsupport::readCp932File(numbersPath), numbersBefore) << "opening the sheets writes nothing over it";

        enter(sheets().GridDokoji, 1, 1, QStringLiteral("追加"));
        testsupport::dialogs().answer(answer);
        testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));
        EXPECT_EQ(testsupport::dialogs().last().text, EarthFiles_ConsentText(NegiriZuNbFileName()));
        EXPECT_EQ(testsupport::dialogs().last().style, vbui::vbYesNo | vbui::vbExclamation | vbui::vbDefaultButton2);
        EXPECT_EQ(testsupport::dialogs().pending(), 0) << "asked once";
        EXPECT_FALSE(sheets().Shown());
        const EarthSheetRead back = DokojiKsansyo_INP();
        EXPECT_TRUE(back.status.whole()) << "the sheet saved either way";
        EXPECT_EQ(back.sheet.row(1).D_Meis, QStringLiteral("追加"));
        if (answer == vbui::vbNo) {
            EXPECT_EQ(testsupport::readCp932File(numbersPath), numbersBefore) << "いいえ leaves the numbers as they were";
        } else {
            const int regions = int(DokojiFile_Read().rec.NGRArea.size());
            ASSERT_GT(regions, 0);
            ReadReport numbers;
            const std::vector<int16_t> read = NegiriZuNbFile_ReadPath(numbersPath, regions, &numbers);
            EXPECT_TRUE(numbers.whole()) << "はい writes the numbers of the build";
            EXPECT_TRUE(std::all_of(read.begin(), read.end(), [](int16_t n) { return n > 0; }));
        }
        winfix::tearDownWindows();
        w = nullptr;
    }
}

// The question at the save of a sheet built over a sheet file not read whole, as the user sees it
// at the screen's own size: whole, いいえ taken by the Enter key; the sheet file and the drawing
// numbers stay as they were.
TEST_F(EarthSheetWindowTest, TheSheetQuestionReadsWholeOnTheXScreen)
{
    if (!testsupport::xInput())
        GTEST_SKIP() << "needs an X screen and xdotool";
    vbui::Screen::setPixelSizeOverride(QSize());
    const QString path = JobFilePath(DoKJKsanSyoFileName());
    const QString numbersPath = JobFilePath(NegiriZuNbFileName());
    testsupport::writeCp932File(path, QStringList{"141121", "0,0,0", "x"});
    testsupport::writeCp932File(numbersPath, QStringList{"1", "9"});
    const QString before = testsupport::readCp932File(path);
    testsupport::dialogs().answer(vbui::vbOK);
    open();
    testsupport::activate(w);
    w->MnuDokojiHensyu->click();
    const QString shot = qEnvironmentVariable("FRAMEQS_SHOTS");
    testsupport::BoxSeenWhole seen(shot.isEmpty() ? QString() : shot + QStringLiteral("/earth-sheet-question"));
    seen.key = QStringLiteral("Return");
    vbui::DialogService* service = vbui::setDialogService(&seen);
    testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));
    testsupport::xSettle();
    vbui::setDialogService(service);
    EXPECT_EQ(seen.shown, 1);
    EXPECT_EQ(seen.text, EarthFiles_ConsentText(DoKJKsanSyoFileName()));
    EXPECT_EQ(seen.defaultButton, QStringLiteral("いいえ"));
    EXPECT_FALSE(sheets().Shown());
    EXPECT_EQ(testsupport::readCp932File(path), before) << "いいえ by the Enter key";
    EXPECT_EQ(testsupport::readCp932File(numbersPath), QStringLiteral("1\r\n9\r\n"));
}

TEST_F(EarthSheetWindowTest, ThePrintButtonPrintsTheSheetShownThroughThePrintPanel)
{
    open();
    w->MnuDokojiHensyu->click();
    earthwork::EarthPrintPanel& panel = *w->PictureDokoINSATU;
    testsupport::click(sheets().comDkjEditPrint, QPoint(3, 3));
    ASSERT_TRUE(panel.Shown());
    EXPECT_EQ(panel.LabelDokoINSATU->Caption(), QStringLiteral("土工事計算書を印刷します"));
    EXPECT_FALSE(panel.INSATUmaiCOMBO->Visible());
    EXPECT_EQ(w->CMDdspLabel->Caption(), QStringLiteral("土工事計算書出力"));
    EXPECT_FALSE(sheets().ComDKJGyoDel->Visible());
    testsupport::click(panel.ComInSatuCanCel, QPoint(3, 3));
    EXPECT_FALSE(panel.Shown());
    EXPECT_TRUE(sheets().ComDKJGyoDel->Visible());
    EXPECT_TRUE(testsupport::printedPdfs().isEmpty());
    // a copies text is not read for a sheet: one copy
    panel.INSATUmaiCOMBO->setText(QStringLiteral("3"));
    testsupport::click(sheets().comDkjEditPrint, QPoint(3, 3));
    testsupport::click(panel.ComDokoInSatu, QPoint(3, 3));
    EXPECT_FALSE(panel.Shown());
    QStringList pdfs = testsupport::printedPdfs();
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_TRUE(testsupport::pdfText(pdfs[0]).contains(QStringLiteral("[図№=2] P2")));
    testsupport::click(sheets().ComDKJMorido, QPoint(3, 3));
    testsupport::click(sheets().comDkjEditPrint, QPoint(3, 3));
    EXPECT_EQ(panel.LabelDokoINSATU->Caption(), QStringLiteral("盛土計算書を印刷します"));
    testsupport::click(panel.ComDokoInSatu, QPoint(3, 3));
    pdfs = testsupport::printedPdfs();
    ASSERT_EQ(pdfs.size(), 2);
    EXPECT_TRUE(testsupport::pdfText(pdfs[1]).contains(QStringLiteral("[№1]DS1現GL+1200")));
    EXPECT_TRUE(sheets().FillShown());

    // a printer that fails at the end of the page: said, the page abandoned, the sheet usable
    struct FailingPrinter : vbui::RecordingSurface {
        int killed = 0;
        FailingPrinter() : vbui::RecordingSurface(QSize(4961, 7016), 600.0) {}
        void EndDoc() override { throw vb::Error(482, QStringLiteral("プリンタエラー")); }
        void KillDoc() override { ++killed; }
    } failing;
    vbui::setPrinter(&failing);
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(sheets().comDkjEditPrint, QPoint(3, 3));
    testsupport::click(panel.ComDokoInSatu, QPoint(3, 3));
    vbui::setPrinter(nullptr);
    EXPECT_EQ(testsupport::dialogs().last().text,
              QStringLiteral("盛土計算書を印刷できませんでした。\rプリンタエラー"));
    EXPECT_EQ(failing.killed, 1);
    EXPECT_FALSE(panel.Shown());
    EXPECT_TRUE(sheets().FillShown());
    EXPECT_TRUE(sheets().comDkjEditPrint->Enabled());
    EXPECT_EQ(testsupport::printedPdfs().size(), 2);

    // closing the sheets leaves the plan idle: no print's name or printer prompt on it
    testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));
    EXPECT_FALSE(sheets().Shown());
    EXPECT_TRUE(w->CMDdspLabel->Caption().isEmpty());
    EXPECT_EQ(w->CMDIfmLabel->Caption(), QStringLiteral(" メニューの命令をクリックして下さい "));
}

// A sheet printed, the other sheet shown, the sheets closed: the idle prompt comes back at the
// place and size it had before the sheets, whole.
TEST_F(EarthSheetWindowTest, TheIdlePromptKeepsItsSizeAfterAPrintAndTheSwitch)
{
    vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
    open();
    vbui::Label& prompt = *w->CMDIfmLabel;
    ASSERT_EQ(prompt.Caption(), QStringLiteral(" メニューの命令をクリックして下さい "));
    const double size = prompt.FontSize();
    const double left = prompt.Left();
    w->MnuDokojiHensyu->click();
    earthwork::EarthPrintPanel& panel = *w->PictureDokoINSATU;
    testsupport::click(sheets().comDkjEditPrint, QPoint(3, 3));
    ASSERT_TRUE(panel.Shown());
    testsupport::click(panel.ComDokoInSatu, QPoint(3, 3));
    ASSERT_FALSE(panel.Shown());
    testsupport::click(sheets().ComDKJMorido, QPoint(3, 3));
    ASSERT_TRUE(sheets().FillShown());
    testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));
    ASSERT_FALSE(sheets().Shown());
    EXPECT_EQ(prompt.Caption(), QStringLiteral(" メニューの命令をクリックして下さい "));
    EXPECT_DOUBLE_EQ(prompt.FontSize(), size);
    EXPECT_NEAR(prompt.Left(), left, 1);
    EXPECT_GE(prompt.geometry().width(), prompt.fontMetrics().horizontalAdvance(prompt.Caption()));
}

// While the print panel waits, the switch, the end and the other sheet buttons do nothing; once
// the panel is closed they act again.
TEST_F(EarthSheetWindowTest, TheSheetButtonsRefuseWhileThePrintPanelWaits)
{
    open();
    w->MnuDokojiHensyu->click();
    earthwork::EarthPrintPanel& panel = *w->PictureDokoINSATU;
    testsupport::click(sheets().comDkjEditPrint, QPoint(3, 3));
    ASSERT_TRUE(panel.Shown());
    testsupport::click(sheets().ComDKJMorido, QPoint(3, 3));
    EXPECT_TRUE(sheets().EarthShown());
    EXPECT_FALSE(sheets().FillShown());
    testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));
    EXPECT_TRUE(sheets().Shown());
    EXPECT_TRUE(panel.Shown());
    EXPECT_EQ(panel.LabelDokoINSATU->Caption(), QStringLiteral("土工事計算書を印刷します"));
    for (vbui::CommandButton* b : {sheets().ComDKJMorido, sheets().comDkjEditPrint, sheets().comDkjEditPrintEND})
        EXPECT_FALSE(b->Enabled()) << b->Caption().toStdString();

    testsupport::click(panel.ComInSatuCanCel, QPoint(3, 3));
    EXPECT_FALSE(panel.Shown());
    for (vbui::CommandButton* b : {sheets().ComDKJMorido, sheets().comDkjEditPrint, sheets().comDkjEditPrintEND,
                                   sheets().ComDKJGyoDel, sheets().ComDKJGyoAke})
        EXPECT_TRUE(b->Enabled()) << b->Caption().toStdString();
    testsupport::click(sheets().ComDKJMorido, QPoint(3, 3));
    EXPECT_TRUE(sheets().FillShown());
    testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));
    EXPECT_FALSE(sheets().Shown());
    EXPECT_FALSE(panel.Shown());
}

// The grids at the fitted size of factor 0.5, the cell box at factor 0.6.
TEST_F(EarthSheetWindowTest, TheGridsAndTheCellBoxUseTheirFittedFontSizes)
{
    open();
    w->MnuDokojiHensyu->click();
    const float* fit = qrt95::formState().ScrnFit;
    ASSERT_GT(fit[3], fit[2]);
    EXPECT_DOUBLE_EQ(earthGrid().FontSize(), fit[3]);
    testsupport::clickCell(earthGrid(), 2, 2);
    testsupport::pressKey(sheets().GridDokoji.Grid, 13);
    ASSERT_TRUE(sheets().GridDokoji.Box->isVisible());
    EXPECT_DOUBLE_EQ(sheets().GridDokoji.Box->FontSize(), fit[4]);
    testsupport::pressKey(sheets().GridDokoji.Box, 27);
    testsupport::click(sheets().ComDKJMorido, QPoint(3, 3));
    ASSERT_TRUE(sheets().FillShown());
    EXPECT_DOUBLE_EQ(fillGrid().FontSize(), fit[3]);
}

// The end button with a sheet that cannot be written: the file's message, the sheets stay open
// with their edits; the end once the file can be written again saves them.
TEST_F(EarthSheetWindowTest, TheEndKeepsTheSheetsOpenWhenASheetIsNotWritten)
{
    open();
    w->MnuDokojiHensyu->click();
    enter(sheets().GridDokoji, 4, 1, QStringLiteral("追加"));
    const QString file = testsupport::localPath(JobFilePath(DoKJKsanSyoFileName()));
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(QDir().mkdir(file));   // a folder in its place
    testsupport::dialogs().answer(vbui::vbOK);
    testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(DoKJKsanSyoFileName()));
    EXPECT_TRUE(sheets().EarthShown());
    EXPECT_TRUE(sheets().comDkjEditPrintEND->Visible());
    EXPECT_FALSE(w->Picture1->Visible());
    EXPECT_FALSE(w->MnuDokojiHensyu->Enabled());
    EXPECT_EQ(earthCell(4, 1), QStringLiteral("追加"));

    ASSERT_TRUE(QDir().rmdir(file));
    testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));
    EXPECT_FALSE(sheets().Shown());
    EXPECT_TRUE(w->Picture1->Visible());
    EXPECT_EQ(savedEarth().row(4).D_Meis, QStringLiteral("追加"));
}

// A row renamed out of the overall ones keeps its overall volume through the save and the
// reading, switched or ended and opened again: in its column, the total and the file.
TEST_F(EarthSheetWindowTest, ARowRenamedOutOfTheOverallOnesKeepsItsVolume)
{
    EarthSheet s;
    s.row(1).D_Meis = QStringLiteral("総掘");
    s.row(1).N_Siki = QStringLiteral("2.00*3.00*1.00");
    s.row(1).Tb_key = 6;
    s.row(1).Kasyo = 2;
    s.row(1).So_ANS = 12;
    s.row(2).D_Meis = QStringLiteral("P1");
    s.row(2).N_Siki = QStringLiteral("1.00");
    s.row(2).Tb_key = 1;
    s.row(2).Kasyo = 3;
    s.row(2).Tb_ANS = 3;
    s.GNB = 2;
    EarthSheet_SumTotals(s);
    ASSERT_TRUE(DokojiKsansyo_WritePath(JobFilePath(DoKJKsanSyoFileName()), s, MayRewrite::Yes));
    open();
    w->MnuDokojiHensyu->click();
    ASSERT_EQ(earthCell(1, 5), "12.00");
    enter(sheets().GridDokoji, 1, 1, QStringLiteral("掘"));
    EXPECT_EQ(earthCell(1, 5), "12.00");

    auto kept = [&](const char* after) {
        EXPECT_EQ(earthCell(1, 1), QStringLiteral("掘")) << after;
        EXPECT_EQ(earthCell(1, 5), "12.00") << after;
        EXPECT_EQ(earthCell(1, 6), "") << after;
        EXPECT_EQ(earthTotal(5), "12.00") << after;
        EXPECT_EQ(earthTotal(6), "3.00") << after;
        const EarthSheet saved = savedEarth();
        EXPECT_FLOAT_EQ(saved.row(1).So_ANS, 12) << after;
        EXPECT_FLOAT_EQ(saved.SO_GK, 12) << after;
    };
    testsupport::click(sheets().ComDKJMorido, QPoint(3, 3));
    testsupport::click(sheets().ComDKJMorido, QPoint(3, 3));
    ASSERT_TRUE(sheets().EarthShown());
    kept("switched");
    testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));
    w->MnuDokojiHensyu->click();
    kept("ended and opened again");
    testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));
    EXPECT_FLOAT_EQ(savedEarth().SO_GK, 12);
}

// Pictures of both sheets at 1366 by 768 for the eye (FRAMEQS_SHOTS names their folder).
TEST_F(EarthSheetWindowTest, ScreensAt1366)
{
    if (qEnvironmentVariable("FRAMEQS_SHOTS").isEmpty())
        GTEST_SKIP() << "FRAMEQS_SHOTS not set";
    vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
    open();
    w->MnuDokojiHensyu->click();
    testsupport::shot(*w, QStringLiteral("earth-sheet"));
    testsupport::click(sheets().comDkjEditPrint, QPoint(3, 3));
    testsupport::shot(*w, QStringLiteral("earth-sheet-print"));
    testsupport::click(w->PictureDokoINSATU->ComInSatuCanCel, QPoint(3, 3));
    testsupport::clickCell(earthGrid(), 1, 2);
    testsupport::pressKey(&earthGrid(), 13);
    testsupport::shot(*w, QStringLiteral("earth-sheet-box"));
    testsupport::pressKey(sheets().GridDokoji.Box, 27);
    // the real message boxes, grabbed and closed as they stand
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    auto dialogShot = [&](const QString& name) {
        QTimer::singleShot(600, [out, name] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                box->grab().save(QDir(out).filePath(name + QStringLiteral(".png")));
                box->close();
            }
        });
    };
    vbui::setDialogService(nullptr);
    dialogShot(QStringLiteral("earth-delete-question"));
    testsupport::click(sheets().ComDKJGyoDel, QPoint(3, 3));
    dialogShot(QStringLiteral("earth-count-refused"));
    enter(sheets().GridDokoji, 1, 4, QStringLiteral("99999"));
    testsupport::pressKey(sheets().GridDokoji.Box, 27);
    vbui::setDialogService(&testsupport::dialogs());
    testsupport::click(sheets().ComDKJMorido, QPoint(3, 3));
    testsupport::shot(*w, QStringLiteral("fill-sheet"));
    testsupport::click(sheets().comDkjEditPrintEND, QPoint(3, 3));
    testsupport::shot(*w, QStringLiteral("earth-plan-after"));
}

} // namespace
