// The sheet editor opened from the chooser: pages, entries through the box, the diameter
// box, rows inserted and deleted, a copy into another sheet, the history panel after a
// recalculation, and the closing.
#include "sheets/frm_ifm_qrt_edit.h"
#include "support/disk_full.h"
#include "support/sheet_rows.h"
#include "sheets/frm_qrt_edit.h"

#include "platform/ui/recording_surface.h"
#include "platform/ui/printer.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "support/window_job_fixture.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QDir>


using namespace sheets;
using namespace qrt95;

namespace {

vb::Currency cur(double v) { return vb::Currency::fromDouble(v); }

// A mouse event of the given type sent to w, at a point of the screen.
void mouse(QWidget* w, QEvent::Type type, QPoint global, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress || (type == QEvent::MouseMove && button != Qt::NoButton)
                                      ? Qt::MouseButtons(Qt::LeftButton)
                                      : Qt::MouseButtons(Qt::NoButton);
    QMouseEvent e(type, QPointF(w->mapFromGlobal(global)), QPointF(global), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

QPoint centreOf(QWidget* w) { return w->mapToGlobal(w->rect().center()); }

QPoint cellCentre(vbui::FlexGrid* g, int row, int col)
{
    return g->viewport()->mapToGlobal(g->visualRect(g->model()->index(row, col)).center());
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        winfix::setUpJob(QStringLiteral("\\data\\job1\\"), QStringLiteral("テスト"), 24);
        JobSettings& s = jobSettings();
        s.TijoSu = QStringLiteral("2");
        s.KaiSu = 2;
        s.KaiName(1) = QStringLiteral("1");
        s.KaiName(2) = QStringLiteral("2");
        clearStepWindows();
        vbui::Forms::registerForm<winfix::StartStub>(kStartWindowName);
        registerSheetWindows();
        runState().ZatuWarnFlag = 1;
    }
    void TearDown() override
    {
        vbui::Forms::reset();
        clearStepWindows();
        vbui::setPrinter(nullptr);
        EXPECT_EQ(testsupport::dialogs().pending(), 0);
    }

    // The column sheet of floor 1 as the calculation writes it: the result and its working copy.
    static void calculate()
    {
        QVector<SheetRow> rows;
        SheetRow r = testsupport::columnRow(QStringLiteral("C1 600x600"));
        testsupport::addColumnFormwork(r);
        rows << r;
        r = SheetRow{};
        r.StGr_MeiSyo = QStringLiteral("C1");
        r.StGr_Siki = QStringLiteral("1.2*1.2");
        r.StGr_Menseki = 1.44f;
        r.StGr_Kasyo = 2;
        r.StGr_MensekiKei = cur(2.88);
        rows << r;
        ASSERT_TRUE(SheetFile_Write(JobFilePath(SheetFile_Name(COLM, 1, false)), rows));
        ASSERT_TRUE(SheetFile_Write(JobFilePath(SheetFile_Name(COLM, 1, true)), rows));
    }
    static QByteArray bytesOf(const QString& name)
    {
        QFile f(vb::localPath(JobFilePath(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    frmQRTedit& openEditor(int kind, int floor)
    {
        EXPECT_TRUE(openStepWindow(WorkStep::SheetEdit));
        auto* c = dynamic_cast<frmIFMqrtEdit*>(vbui::Forms::find(frmIFMqrtEdit::kName));
        const int rows = c->EditIFMgrid->Rows();
        c->EditIFMgrid->setRow(Chooser_Row(rows, floor));
        c->EditIFMgrid->setCol(kind + 2);
        c->EditIFMgrid_RowColChange();
        int enter = 13;
        c->EditIFMgrid_KeyPress(enter);
        auto* e = dynamic_cast<frmQRTedit*>(vbui::Forms::find(frmQRTedit::kName));
        EXPECT_TRUE(e && e->Visible());
        EXPECT_FALSE(vbui::Forms::find(frmIFMqrtEdit::kName));
        return *e;
    }
    // Types into a cell through the entry box and Enter.
    static void type(frmQRTedit& e, int row, int col, const QString& text)
    {
        vbui::FlexGrid* g = e.pageGrid();
        g->setRow(row);
        g->setCol(col);
        int f2 = 113;
        e.PageGrid_KeyDown(f2, 0);
        if (e.KeiCombo->isVisible()) {
            e.KeiCombo->setText(text);
            int enter = 13;
            e.KeiCombo_KeyDown(enter, 0);
            return;
        }
        ASSERT_TRUE(e.InputText->isVisible());
        e.InputText->setText(text);
        int enter = 13;
        e.InputText_KeyPress(enter);
    }
};

} // namespace

TEST_F(EditorTest, TheRoadThroughTheEditorAndBackAfterARecalculation)
{
    calculate();
    const QByteArray automatic = bytesOf(SheetFile_Name(COLM, 1, false));
    frmQRTedit& e = openEditor(COLM, 1);
    EXPECT_EQ(e.gridConc->TextMatrix(1, 5), QStringLiteral("2.30"));
    EXPECT_EQ(e.gridConcPage->TextMatrix(1, 1), QStringLiteral("2.30"));

    type(e, 1, 2, QStringLiteral("0.6*0.6*3.5"));   // a formula
    EXPECT_EQ(e.gridConc->TextMatrix(1, 3), QStringLiteral("1.26"));
    EXPECT_EQ(e.gridConc->TextMatrix(1, 5), QStringLiteral("2.52"));
    type(e, 1, 8, QStringLiteral("3"));             // a count
    EXPECT_EQ(e.gridConc->TextMatrix(1, 9), QStringLiteral("23.04"));
    testsupport::dialogs().answer(vbui::vbOK);
    type(e, 2, 2, QStringLiteral("1.2**"));         // refused: the box stays open
    EXPECT_TRUE(e.InputText->isVisible());
    int esc = 27;
    e.InputText->onKeyDown(esc, 0);

    e.gridConc->setRow(1);                          // the formwork area to curved and back
    e.gridConc->setCol(10);
    int enterKey = 13;
    e.PageGrid_KeyPress(enterKey);
    EXPECT_EQ(e.gridConc->TextMatrix(1, 10), QStringLiteral("23.04"));
    EXPECT_EQ(e.gridConc->TextMatrix(1, 6), QStringLiteral("2.4*3.2B"));
    e.gridConc->setCol(9);
    enterKey = 13;
    e.PageGrid_KeyPress(enterKey);
    EXPECT_EQ(e.gridConc->TextMatrix(1, 9), QStringLiteral("23.04"));

    e.comF[6]->click();                             // rebar page
    EXPECT_EQ(e.gridTekn->TextMatrix(1, 9), QStringLiteral("97.92"));
    type(e, 1, 3, QStringLiteral("3.5+40d"));       // a bar length
    EXPECT_EQ(e.gridTekn->TextMatrix(1, 4), QStringLiteral("4.38"));
    type(e, 1, 2, QStringLiteral("D25"));           // and the diameter
    EXPECT_EQ(e.gridTekn->TextMatrix(1, 2), QStringLiteral("D25"));
    EXPECT_EQ(e.gridTekn->TextMatrix(1, 4), QStringLiteral("4.50"));
    EXPECT_EQ(e.gridTekn->TextMatrix(1, 9), QStringLiteral("108.00"));
    EXPECT_EQ(e.gridTeknPage->TextMatrix(0, 11), QStringLiteral("D25"));
    EXPECT_EQ(e.gridTeknPage->TextMatrix(1, 11), QStringLiteral("108.00"));
    EXPECT_EQ(e.gridTeknPage->TextMatrix(3, 11), QStringLiteral("108.00"));   // laps of 0 d: no added length

    e.comF[7]->click();                             // sub-base page
    testsupport::dialogs().answer(vbui::vbOK);
    type(e, 2, 6, QStringLiteral("5"));             // refused: 1 to 9
    EXPECT_EQ(testsupport::dialogs().last().text, kThicknessRefusedText);
    int esc2 = 27;
    e.InputText->onKeyDown(esc2, 0);
    type(e, 2, 6, QStringLiteral("50"));
    EXPECT_EQ(e.gridStGr->TextMatrix(2, 7), QStringLiteral("0.14"));   // 2.88 × 0.05
    // the totals stay under their item columns as the page scrolls sideways
    auto leftOf = [](vbui::FlexGrid* g, int col) {
        return g->viewport()->mapToGlobal(g->visualRect(g->model()->index(1, col)).topLeft()).x();
    };
    for (int left : {1, 12, 30}) {
        e.gridStGr->setLeftCol(left);
        QCoreApplication::processEvents();
        for (int c : {5, 20, 30})
            EXPECT_EQ(leftOf(e.gridStGrPage, c - 4), leftOf(e.gridStGr, c)) << "left column " << left << ", column " << c;
    }
    EXPECT_GT(e.gridStGr->horizontalScrollBar()->value(), 0);
    e.gridStGr->setLeftCol(1);

    // a row opened and removed again
    e.comF[5]->click();
    e.gridConc->setRow(1);
    e.comF[8]->click();
    EXPECT_TRUE(e.gridConc->TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(e.gridConc->TextMatrix(2, 1), QStringLiteral("C1 600x600"));
    e.gridConc->setRow(1);
    testsupport::dialogs().answer(vbui::vbOK);
    e.comF[9]->click();
    EXPECT_EQ(e.gridConc->TextMatrix(1, 1), QStringLiteral("C1 600x600"));

    // copy a row, close: the copy waits for the next sheet
    e.gridConc->setRow(1);
    e.gridConc->setCol(1);
    e.gridConc->setColSel(5);
    e.comF[10]->click();
    EXPECT_EQ(e.comF[10]->Caption(), frmQRTedit::kPasteCaption);
    e.comF[1]->click();
    EXPECT_TRUE(vbui::Forms::find(frmIFMqrtEdit::kName));
    EXPECT_EQ(bytesOf(SheetFile_Name(COLM, 1, false)), automatic);   // the automatic result never changes

    frmQRTedit& z = openEditor(ZAT1, 2);
    EXPECT_EQ(z.comF[10]->Caption(), frmQRTedit::kPasteCaption);
    z.gridConc->setRow(3);
    z.comF[10]->click();
    EXPECT_EQ(z.gridConc->TextMatrix(3, 1), QStringLiteral("C1 600x600"));
    EXPECT_EQ(z.gridConc->TextMatrix(3, 5), QStringLiteral("2.52"));
    z.comF[1]->click();

    // recalculated keeping the history: the panel shows the edits in red and pastes them back
    calculate();
    frmQRTedit& again = openEditor(COLM, 1);
    EXPECT_EQ(again.gridConc->TextMatrix(1, 5), QStringLiteral("2.30"));
    again.ComKosin->click();
    ASSERT_TRUE(again.Picture2->isVisible());
    EXPECT_EQ(again.gridKosin->TextMatrix(1, 2), QStringLiteral("0.6*0.6*3.5"));
    again.gridKosin->setRow(1);
    again.gridKosin->setCol(2);
    EXPECT_EQ(again.gridKosin->CellForeColor(), 0xFF);
    again.gridKosin->setCol(1);
    EXPECT_NE(again.gridKosin->CellForeColor(), 0xFF);
    // the whole entry dragged from the panel's paste button onto row 1 of the page
    again.gridKosin->setRow(1);
    again.gridKosin->setColSel(11);
    const int marks = again.session.ConcKosinData.KosinCells.size();
    mouse(again.ComPaste, QEvent::MouseButtonPress, centreOf(again.ComPaste));
    ASSERT_TRUE(again.DragPicture->isVisible());
    EXPECT_TRUE(again.ComPaste->isDown());
    const QPoint onRow1 = cellCentre(again.gridConc, 1, 3);
    mouse(again.ComPaste, QEvent::MouseMove, onRow1);
    EXPECT_EQ(again.DragPicture->mapToGlobal(QPoint(0, 0)), onRow1);   // its corner follows the pointer
    mouse(again.ComPaste, QEvent::MouseButtonRelease, onRow1);
    EXPECT_FALSE(again.DragPicture->isVisible());
    EXPECT_FALSE(again.ComPaste->isDown());
    EXPECT_EQ(again.gridConc->TextMatrix(1, 5), QStringLiteral("2.52"));
    EXPECT_EQ(again.session.ConcKosinData.KosinCells.size(), marks);   // not an edit of its own
    EXPECT_EQ(again.gridKosin->TextMatrix(1, 2), QStringLiteral("0.6*0.6*3.5"));
    // let go over the history list itself: nothing is pasted
    const QString row2 = again.gridConc->TextMatrix(2, 2);
    mouse(again.ComPaste, QEvent::MouseButtonPress, centreOf(again.ComPaste));
    mouse(again.ComPaste, QEvent::MouseMove, cellCentre(again.gridKosin, 1, 3));
    mouse(again.ComPaste, QEvent::MouseButtonRelease, cellCentre(again.gridKosin, 1, 3));
    EXPECT_FALSE(again.DragPicture->isVisible());
    EXPECT_EQ(again.gridConc->TextMatrix(2, 2), row2);
    // the panel moves up and down by the point where it was gripped, never sideways
    again.Picture2_MouseDown(300);
    again.Picture1->dropFrom(again.Picture2, 5000, 1000);
    EXPECT_NEAR(again.Picture2->Top(), again.Picture1->Top() + 700, 20);
    EXPECT_NEAR(again.Picture2->Left(), again.Picture1->Left(), 20);
    again.comF[6]->click();
    again.ComKosin->click();
    // a click on the button, then the values float with the pointer until a click on the page
    again.Picture2_MouseDown(0);   // the panel back to the lower half, clear of row 1
    again.Picture1->dropFrom(again.Picture2, 0, again.Picture1->Height() / 2);
    again.gridKosin->setRow(1);
    again.gridKosin->setColSel(11);
    mouse(again.ComPaste, QEvent::MouseButtonPress, centreOf(again.ComPaste));
    mouse(again.ComPaste, QEvent::MouseButtonRelease, centreOf(again.ComPaste));
    ASSERT_TRUE(again.DragPicture->isVisible());
    const QPoint onTekn1 = cellCentre(again.gridTekn, 1, 4);
    mouse(again.gridTekn->viewport(), QEvent::MouseMove, onTekn1, Qt::NoButton);
    EXPECT_EQ(again.DragPicture->mapToGlobal(QPoint(0, 0)), onTekn1);
    mouse(again.gridTekn->viewport(), QEvent::MouseButtonPress, onTekn1);
    EXPECT_FALSE(again.DragPicture->isVisible());
    EXPECT_EQ(again.gridTekn->TextMatrix(1, 9), QStringLiteral("108.00"));
    again.comF[1]->click();
    EXPECT_EQ(bytesOf(SheetFile_Name(COLM, 1, false)), automatic);
    OpenSheet back;
    OpenSheet_Load(back, COLM, 1);
    EXPECT_EQ(back.row(1).C_ConcVol, cur(2.52));
    EXPECT_EQ(back.row(1).T_Kei, 25);
}

TEST_F(EditorTest, AClosingThatCannotWriteKeepsTheEditorOpen)
{
    calculate();
    const QByteArray before = bytesOf(SheetFile_Name(COLM, 1, true));
    frmQRTedit& e = openEditor(COLM, 1);
    type(e, 1, 1, QStringLiteral("C9"));
    testsupport::dialogs().answer(vbui::vbOK);
    {
        testsupport::DiskFull full;
        e.comF[1]->click();
    }
    EXPECT_TRUE(e.Visible());
    EXPECT_TRUE(testsupport::dialogs().last().text.contains(SheetFile_Name(COLM, 1, true)));
    EXPECT_EQ(bytesOf(SheetFile_Name(COLM, 1, true)), before);
    e.comF[1]->click();   // the disk has room again
    EXPECT_FALSE(vbui::Forms::find(frmQRTedit::kName));
}

TEST_F(EditorTest, LegendListsAndNumberPickersFillTheEntryBox)
{
    calculate();
    frmQRTedit& e = openEditor(COLM, 1);
    e.gridConc->setRow(3);
    e.gridConc->setCol(1);
    int f2 = 113;
    e.PageGrid_KeyDown(f2, 0);
    ASSERT_TRUE(e.InputText->isVisible());
    int up = 38;
    e.InputText_KeyUp(up, 0);
    vbui::ComboBox* kai = e.LegendCombos[0];
    ASSERT_TRUE(kai->isVisible());
    kai->setText(QStringLiteral("2F"));
    int enter = 13;
    e.LegendCombo_KeyEnter(enter, 0);
    EXPECT_FALSE(kai->isVisible());
    EXPECT_EQ(e.InputText->Text(), QStringLiteral("2F"));
    EXPECT_EQ(e.session.legends[0], QStringList{QStringLiteral("2F")});

    up = 38;
    e.InputText_KeyUp(up, 0);
    kai->setText(QStringLiteral("a\"b"));
    testsupport::dialogs().answer(vbui::vbOK);
    enter = 13;
    e.LegendCombo_KeyEnter(enter, 0);
    EXPECT_EQ(testsupport::dialogs().last().text, kLegendRefusedText);
    EXPECT_EQ(e.session.legends[0].size(), 1);
    int esc = 27;
    e.LegendCombo_KeyEnter(esc, 0);
    enter = 13;
    e.InputText_KeyPress(enter);
    EXPECT_EQ(e.gridConc->TextMatrix(3, 1), QStringLiteral("2F"));

    // the formwork formula's picker offers the concrete formula and its numbers
    e.gridConc->setRow(1);
    e.gridConc->setCol(6);
    f2 = 113;
    e.PageGrid_KeyDown(f2, 0);
    up = 38;
    e.InputText_KeyUp(up, 0);
    ASSERT_TRUE(e.FrmCombo->isVisible());
    EXPECT_EQ(e.FrmCombo->List(0), QStringLiteral("0.6*0.6*3.2"));
    e.FrmCombo->setText(QStringLiteral("3.2"));
    enter = 13;
    e.NumberPicker_KeyDown(enter, e.FrmCombo);
    EXPECT_EQ(e.InputText->Text(), QStringLiteral("3.2"));
    esc = 27;
    e.InputText->onKeyDown(esc, 0);

    e.comF[1]->click();
    EXPECT_EQ(Legend_Load(QStringLiteral("KaiCombo.d8e")), QStringList{QStringLiteral("2F")});
}

TEST_F(EditorTest, PagesStopAtTheSheetsLastPageAndRowsStayInside)
{
    calculate();
    frmQRTedit& e = openEditor(COLM, 1);
    e.session.PageNo = kSheetLastPage;
    e.Page_Dsp();
    EXPECT_EQ(e.gridConc->TextMatrix(40, 0), QStringLiteral("5000"));
    testsupport::dialogs().answer(vbui::vbOK);
    e.comF[3]->click();
    EXPECT_EQ(e.session.PageNo, kSheetLastPage);
    type(e, 40, 1, QStringLiteral("last"));
    e.session.PageNo = 1;
    e.Page_Dsp();
    e.gridConc->setRow(1);
    testsupport::dialogs().answer(vbui::vbOK);
    e.comF[8]->click();   // row 5000 holds something: no row can be opened
    EXPECT_EQ(e.session.sheet.row(kSheetMaxRows).C_MeiSyo, QStringLiteral("last"));
    EXPECT_EQ(e.gridConc->TextMatrix(1, 1), QStringLiteral("C1 600x600"));
    e.comF[1]->click();
}

TEST_F(EditorTest, TheHelpButtonExplainsWhatIsInUse)
{
    calculate();
    frmQRTedit& e = openEditor(COLM, 1);
    testsupport::dialogs().answer(vbui::vbOK);
    e.ComHelpBotn->click();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("計算書編集　概要説明"));
    EXPECT_TRUE(testsupport::dialogs().last().text.endsWith(
        QStringLiteral("＊複数列を指定した場合、コンクリートはコンクリート画面にのみのコピーできます")));
    e.comF[6]->click();
    testsupport::dialogs().answer(vbui::vbOK);
    e.ComHelpBotn->click();
    EXPECT_EQ(testsupport::dialogs().last().text.split(QChar(13)).size(), 18);
    e.comF[7]->click();
    const size_t before = testsupport::dialogs().records().size();
    e.ComHelpBotn->click();   // the sub-base grid has no help
    EXPECT_EQ(testsupport::dialogs().records().size(), before);
    e.gridStGr->setRow(1);
    e.gridStGr->setCol(1);
    e.openEntry();
    testsupport::dialogs().answer(vbui::vbOK);
    e.ComHelpBotn->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("画面にﾃｷｽﾄBoxが表示されています。")));
    int up = 38;
    e.InputText_KeyUp(up, 0);
    testsupport::dialogs().answer(vbui::vbOK);
    e.ComHelpBotn->click();
    EXPECT_TRUE(testsupport::dialogs().last().text.startsWith(QStringLiteral("表示されているのはコンボBoxです。")));
    int esc = 27;
    e.LegendCombo_KeyEnter(esc, 0);
    e.InputText->onKeyDown(esc, 0);
    e.ComKosin->vbui::Control::setEnabled(true);
    e.comF[5]->click();
    e.Picture2->vbui::Control::setVisible(true);
    testsupport::dialogs().answer(vbui::vbOK);
    e.ComHelpBotn->click();
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("計算書編集　更新履歴"));
    e.comF[1]->click();
}

TEST_F(EditorTest, PrintsTheShownPage)
{
    calculate();
    vbui::RecordingSurface rec;
    vbui::setPrinter(&rec);
    frmQRTedit& e = openEditor(COLM, 1);
    testsupport::dialogs().answer(vbui::vbNo);
    e.comF[11]->click();
    EXPECT_TRUE(rec.texts().join(QString()).contains(QStringLiteral("C1 600x600")));
    const double small = e.gridConc->font().pointSizeF();
    e.comHyoji->click();
    EXPECT_EQ(e.comHyoji->Caption(), QStringLiteral("表示切替→文字小"));
    EXPECT_GT(e.gridConc->font().pointSizeF(), small);
    EXPECT_EQ(e.gridConc->TextMatrix(1, 1), QStringLiteral("C1 600x600"));
    rec.clear();
    e.comF[6]->click();
    testsupport::dialogs().answer(vbui::vbOK);
    e.comF[11]->click();
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("鉄筋計算書｢現㌻だけ｣印刷します。"));
    EXPECT_TRUE(rec.texts().join(QString()).contains(QStringLiteral("主筋")));
    rec.clear();
    testsupport::dialogs().answer(vbui::vbCancel);
    e.comF[12]->click();
    EXPECT_TRUE(rec.texts().isEmpty());
    e.comF[1]->click();
}
