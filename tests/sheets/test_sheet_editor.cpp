// The sheet editor opened from the chooser: pages, entries through the box, the diameter
// box, rows inserted and deleted, a copy into another sheet, the history panel after a
// recalculation, and the closing.
#include "sheets/frm_ifm_qrt_edit.h"
#include "calc/kisocalc/kiso_calculation.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/list_files.h"
#include "support/disk_full.h"
#include "support/sheet_rows.h"
#include "sheets/frm_qrt_edit.h"

#include "platform/ui/recording_surface.h"
#include "platform/ui/printer.h"
#include "shared/model/jobfiles/job_files.h"
#include "shared/model/sheets/sheet_file.h"
#include "shared/model/sheets/sheet_kinds.h"
#include "support/window_job_fixture.h"
#include "sheets/sheet_editor_fixture.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QMouseEvent>
#include <QScrollBar>
#include <QDir>

#include <algorithm>
#include <cmath>
#include "support/want_texts.h"


using namespace sheets;
using namespace qrt95;

using namespace sheets_test;

TEST_F(EditorTest, TheRoadThroughTheEditorAndBackAfterARecalculation)
{
    calculate();
    const QByteArray automatic = bytesOf(SheetFile_Name(COLM, 1, false));
    frmQRTedit& e = openEditor(COLM, 1);
    EXPECT_EQ(e.gridConc->TextMatrix(1, 5), QStringLiteral("2.30"));
    EXPECT_EQ(e.gridConcPage->TextMatrix(0, 1), QStringLiteral("2.30"));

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
    EXPECT_EQ(testsupport::dialogs().last().text, want::kThicknessRefusedText);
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
    testsupport::dialogs().answer(vbui::vbYes);   // the empty row is packed away
    e.comF[9]->click();
    EXPECT_EQ(e.gridConc->TextMatrix(1, 1), QStringLiteral("C1 600x600"));

    // copy a row, close: the copy waits for the next sheet
    e.gridConc->setRow(1);
    e.gridConc->setCol(1);
    e.gridConc->setColSel(5);
    e.comF[10]->click();
    EXPECT_EQ(e.comF[10]->Caption(), want::kPasteCaption);
    e.comF[1]->click();
    EXPECT_TRUE(vbui::Forms::find(frmIFMqrtEdit::kName));
    EXPECT_EQ(bytesOf(SheetFile_Name(COLM, 1, false)), automatic);   // the automatic result never changes

    frmQRTedit& z = openEditor(ZAT1, 2);
    EXPECT_EQ(z.comF[10]->Caption(), want::kPasteCaption);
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
    EXPECT_EQ(again.gridKosin->TextMatrix(1, 3), QStringLiteral("0.6*0.6*3.5"));
    again.gridKosin->setRow(1);
    again.gridKosin->setCol(3);
    EXPECT_EQ(again.gridKosin->CellForeColor(), 0xFF);
    again.gridKosin->setCol(2);
    EXPECT_NE(again.gridKosin->CellForeColor(), 0xFF);
    // the whole entry dragged from the panel's paste button onto row 1 of the page
    clickCell(again.gridKosin, 1, 2);
    again.gridKosin->setRow(1);
    again.gridKosin->setColSel(12);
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
    EXPECT_EQ(again.gridKosin->TextMatrix(1, 3), QStringLiteral("0.6*0.6*3.5"));
    // let go over the history list itself: nothing is pasted
    const QString row2 = again.gridConc->TextMatrix(2, 2);
    clickCell(again.gridKosin, 1, 3);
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
    again.ComKosinClose->click();   // the rebar page waits while the concrete history is open
    again.comF[6]->click();
    again.ComKosin->click();
    // a click on the button, then the values float with the pointer until a click on the page
    again.Picture2_MouseDown(0);   // the panel back to the lower half, clear of row 1
    again.Picture1->dropFrom(again.Picture2, 0, again.Picture1->Height() / 2);
    clickCell(again.gridKosin, 1, 2);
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
    EXPECT_EQ(testsupport::dialogs().last().text, want::kLegendRefusedText);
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
    EXPECT_EQ(Combo_ListLoad(QStringLiteral("KaiCombo.d8e")), QStringList{QStringLiteral("2F")});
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

// ---- the editor driven by keys and the mouse ----


TEST_F(EditorTest, OpensOnThePageOfTheFirstFreeRow)
{
    const struct {
        int rows, page, firstRowShown;
    } cases[] = {{0, 1, 1}, {39, 1, 1}, {40, 2, 41}, {41, 2, 41}, {kSheetMaxRows, kSheetLastPage, kSheetMaxRows - 39}};
    for (const auto& c : cases) {
        writeSheet(namedRows(c.rows));
        frmQRTedit& e = openEditor(COLM, 1);
        EXPECT_EQ(e.session.PageNo, c.page) << c.rows;
        EXPECT_EQ(e.gridConc->TextMatrix(1, 0), QString::number(c.firstRowShown)) << c.rows;
        // an entry on the first free row lands there, and so does its history record
        const int free = std::min(c.rows + 1, kSheetMaxRows);
        const int gridRow = free - SheetPage_FirstRow(c.page) + 1;
        typeInto(e, e.gridConc, gridRow, 1, QStringLiteral("NEW"));
        pressEnter(e);
        EXPECT_EQ(e.session.sheet.row(free).C_MeiSyo, QStringLiteral("NEW")) << c.rows;
        const auto& entries = e.session.ConcKosinData.KosinEntries;
        EXPECT_TRUE(std::any_of(entries.begin(), entries.end(), [free](const KosinEntry& k) {
            return k.KyuNo == QString::number(free) && k.row.C_MeiSyo == QStringLiteral("NEW");
        })) << c.rows;
        QTest::mouseClick(e.comF[2], Qt::LeftButton);
        EXPECT_EQ(e.session.PageNo, std::max(1, c.page - 1)) << c.rows;
        e.comF[1]->click();
    }
}

// Del over cells of the concrete page: cells of a row that holds more are only cleared (after
// OK); a range that is all its rows hold asks whether to pack, and packing warns of the data of
// the rows on other pages first.
TEST_F(EditorTest, DelOverConcreteCellsClearsOrPacksAsAnswered)
{
    QVector<SheetRow> rows = namedRows(4);
    rows[1].C_MeiSyo.clear();                        // row 2: formula and count only, and bars
    rows[1].T_MeiSyo = QStringLiteral("主筋");
    rows[1].T_Kei = 13;
    rows[2].C_MeiSyo.clear();                        // row 3: formula and count only
    const struct {
        const char* what;
        int row, col1, col2;
        QVector<int> answers;
        QString question;
        const char* name1;                      // grid row 1's name after the delete
        QString formula1, formula2;             // the formulas of grid rows 1 and 2
    } cases[] = {
        {"a cell of a named row: cleared after OK", 1, 2, 2, {vbui::vbOK},
         QStringLiteral("行詰めをせず、指示範囲の削除だけを行います。よろしいですか？"), "R1", "", "1*2"},
        {"a cell of a named row: Cancel", 1, 2, 2, {vbui::vbCancel}, QStringLiteral("行詰めをせず"), "R1", "1*2", "1*2"},
        {"a whole row: packed after Yes and OK", 2, 2, 5, {vbui::vbYes, vbui::vbOK},
         QStringLiteral("この範囲の鉄筋画面・にデータがあります") + QChar(13) + QStringLiteral("削除してよろしいですか？"), "R1",
         "1*2", "1*2"},
        {"a whole row: Yes, then Cancel to the warning", 2, 2, 5, {vbui::vbYes, vbui::vbCancel},
         QStringLiteral("鉄筋画面・"), "R1", "1*2", "1*2"},
        {"a whole row: No clears only", 2, 2, 5, {vbui::vbNo},
         QStringLiteral("指示範囲の削除を行い、行詰めを行います。よろしいですか？") + QChar(13) + QChar(13) +
             QStringLiteral("「はい」→削除後行詰め。「いいえ」→削除だけ。「ｷｬﾝｾﾙ」→中止"),
         "R1", "1*2", ""},
    };
    for (const auto& c : cases) {
        writeSheet(rows);
        frmQRTedit& e = openEditor(COLM, 1);
        e.comF[2]->click();   // the sheet opens on its first free row's page, which is page 1
        clickCell(e.gridConc, c.row, c.col1);
        clickCell(e.gridConc, c.row, c.col2, Qt::ShiftModifier);
        for (int a : c.answers)
            testsupport::dialogs().answer(a);
        QTest::keyClick(e.gridConc, Qt::Key_Delete);
        EXPECT_TRUE(testsupport::dialogs().last().text.contains(c.question)) << c.what << ": " << testsupport::dialogs().last().text.toStdString();
        EXPECT_EQ(e.gridConc->TextMatrix(1, 1), QString::fromUtf8(c.name1)) << c.what;
        EXPECT_EQ(e.gridConc->TextMatrix(1, 2), c.formula1) << c.what;
        const bool packed = c.answers.size() == 2 && c.answers[1] == vbui::vbOK;
        EXPECT_EQ(e.gridConc->TextMatrix(2, 2), c.formula2) << c.what;
        EXPECT_EQ(e.session.sheet.row(2).T_MeiSyo, packed ? QString() : QStringLiteral("主筋")) << c.what;
        EXPECT_EQ(e.gridConc->TextMatrix(3, 1), QString::fromUtf8(packed ? "R4" : "")) << c.what;
        e.comF[1]->click();
    }
}

// 行削除 on the sub-base page deletes the cursor's rows at once unless they hold data on another
// page, which it names; on the concrete page it is the Del key.
TEST_F(EditorTest, TheRowDeleteButtonWarnsOnlyOfDataOnOtherPages)
{
    QVector<SheetRow> rows(4);
    rows[0].StGr_MeiSyo = QStringLiteral("捨1");
    rows[1].StGr_MeiSyo = QStringLiteral("捨2");
    rows[1].C_MeiSyo = QStringLiteral("C1");
    rows[1].T_MeiSyo = QStringLiteral("主筋");
    rows[2].StGr_MeiSyo = QStringLiteral("捨3");
    rows[3].StGr_MeiSyo = QStringLiteral("捨4");
    writeSheet(rows);
    frmQRTedit& e = openEditor(COLM, 1);
    e.comF[2]->click();
    QTest::mouseClick(e.comF[7], Qt::LeftButton);
    ASSERT_TRUE(e.gridStGr->isVisible());
    clickCell(e.gridStGr, 1, 1);
    const size_t before = testsupport::dialogs().records().size();
    QTest::mouseClick(e.comF[9], Qt::LeftButton);   // sub-base data only: no question
    EXPECT_EQ(testsupport::dialogs().records().size(), before);
    EXPECT_EQ(e.gridStGr->TextMatrix(1, 1), QStringLiteral("捨2"));

    clickCell(e.gridStGr, 1, 1);
    clickCell(e.gridStGr, 2, 1, Qt::ShiftModifier);
    testsupport::dialogs().answer(vbui::vbCancel);
    QTest::mouseClick(e.comF[9], Qt::LeftButton);
    EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("この範囲のｺﾝｸﾘｰﾄ型枠画面・鉄筋画面・にデータがあります") + QChar(13) +
                                                      QStringLiteral("削除してよろしいですか？"));
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("行削除"));
    EXPECT_EQ(e.gridStGr->TextMatrix(1, 1), QStringLiteral("捨2"));
    clickCell(e.gridStGr, 1, 1);
    clickCell(e.gridStGr, 2, 1, Qt::ShiftModifier);
    testsupport::dialogs().answer(vbui::vbOK);
    QTest::mouseClick(e.comF[9], Qt::LeftButton);
    EXPECT_EQ(e.gridStGr->TextMatrix(1, 1), QStringLiteral("捨4"));
    EXPECT_TRUE(e.session.sheet.row(1).C_MeiSyo.isEmpty());

    QTest::mouseClick(e.comF[5], Qt::LeftButton);   // the concrete page: the range delete's question
    clickCell(e.gridConc, 1, 1);
    testsupport::dialogs().answer(vbui::vbCancel);
    QTest::mouseClick(e.comF[9], Qt::LeftButton);
    EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("範囲削除"));
    e.comF[1]->click();
}

// A copy of one column goes into the column under the cursor, on either page, each value
// converted to the column's kind; a value the column cannot take leaves its cell alone.
TEST_F(EditorTest, AOneColumnCopyIsPastedUnderTheCursor)
{
    QVector<SheetRow> rows = namedRows(3);
    rows[1].C_MeiSyo = QStringLiteral("3");   // a name that is a number
    rows[0].C_KataKasyo = 7;
    rows[1].C_KataKasyo = 7;
    rows[2].C_KataKasyo = 7;
    writeSheet(rows);
    frmQRTedit& e = openEditor(COLM, 1);
    e.comF[2]->click();
    clickCell(e.gridConc, 1, 1);
    clickCell(e.gridConc, 3, 1, Qt::ShiftModifier);
    QTest::keyClick(e.gridConc, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(e.comF[10]->Caption(), want::kPasteCaption);
    clickCell(e.gridConc, 1, 8);   // the formwork counts
    QTest::keyClick(e.gridConc, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.session.sheet.row(1).C_KataKasyo, 7);   // "R1" is no number
    EXPECT_EQ(e.session.sheet.row(2).C_KataKasyo, 3);
    EXPECT_EQ(e.session.sheet.row(3).C_KataKasyo, 7);
    EXPECT_EQ(e.session.sheet.row(2).C_MeiSyo, QStringLiteral("3"));   // the copied column stays as it was

    // the concrete formulas taken to the rebar page's name column
    clickCell(e.gridConc, 1, 2);
    clickCell(e.gridConc, 2, 2, Qt::ShiftModifier);
    QTest::keyClick(e.gridConc, Qt::Key_C, Qt::ControlModifier);
    QTest::mouseClick(e.comF[6], Qt::LeftButton);
    clickCell(e.gridTekn, 2, 1);
    QTest::keyClick(e.gridTekn, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.gridTekn->TextMatrix(2, 1), QStringLiteral("1*2"));
    EXPECT_EQ(e.gridTekn->TextMatrix(3, 1), QStringLiteral("1*2"));
    EXPECT_TRUE(e.gridTekn->TextMatrix(1, 1).isEmpty());
    EXPECT_EQ(e.comF[10]->Caption(), want::kQrtCopyCaptionAgain);
    e.comF[1]->click();
}

// A block pasted near the page's foot runs on into the next page's rows; nothing is refused or lost.
TEST_F(EditorTest, APasteRunsOnIntoTheNextPage)
{
    writeSheet(namedRows(43));
    frmQRTedit& e = openEditor(COLM, 1);
    QTest::mouseClick(e.comF[2], Qt::LeftButton);
    ASSERT_EQ(e.session.PageNo, 1);
    clickCell(e.gridConc, 38, 1);
    clickCell(e.gridConc, 40, 2, Qt::ShiftModifier);
    QTest::keyClick(e.gridConc, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(e.comF[10]->Caption(), want::kPasteCaption);
    clickCell(e.gridConc, 40, 1);
    QTest::keyClick(e.gridConc, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(testsupport::dialogs().pending(), 0);
    EXPECT_EQ(e.comF[10]->Caption(), want::kQrtCopyCaptionAgain);
    EXPECT_EQ(e.gridConc->TextMatrix(40, 1), QStringLiteral("R38"));
    EXPECT_EQ(e.gridConc->Row(), 40);
    EXPECT_EQ(e.gridConc->RowSel(), 40);
    EXPECT_EQ(e.gridConc->Col(), 1);

    QTest::mouseClick(e.comF[3], Qt::LeftButton);
    ASSERT_EQ(e.session.PageNo, 2);
    EXPECT_EQ(e.gridConc->TextMatrix(1, 1), QStringLiteral("R39"));
    EXPECT_EQ(e.gridConc->TextMatrix(2, 1), QStringLiteral("R40"));
    EXPECT_EQ(e.gridConc->TextMatrix(3, 1), QStringLiteral("R43"));   // below the block: as it was
    EXPECT_EQ(e.session.sheet.row(42).C_ConcVol, cur(2));
    e.comF[1]->click();
}

// A one-column copy goes into the formwork-area column under the cursor as into any other, without
// a word; the page shown again gives each row the area of its own formula.
TEST_F(EditorTest, AOneColumnCopyIsPastedIntoThePlaneFormworkColumn)
{
    QVector<SheetRow> rows = namedRows(3);
    rows[0].C_KataSiki = QStringLiteral("2*3");
    rows[0].C_KataKasyo = 1;
    writeSheet(rows);
    frmQRTedit& e = openEditor(COLM, 1);
    clickCell(e.gridConc, 1, 4);   // the counts
    clickCell(e.gridConc, 3, 4, Qt::ShiftModifier);
    QTest::keyClick(e.gridConc, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(e.comF[10]->Caption(), want::kPasteCaption);
    for (int i = 0; i < 6 && e.gridConc->Col() < 9; ++i)
        QTest::keyClick(e.gridConc, Qt::Key_Right);
    ASSERT_EQ(e.gridConc->Col(), 9);
    ASSERT_EQ(e.gridConc->Row(), 1);
    QTest::keyClick(e.gridConc, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(testsupport::dialogs().pending(), 0);
    EXPECT_EQ(e.comF[10]->Caption(), want::kQrtCopyCaptionAgain);
    EXPECT_EQ(e.gridConc->TextMatrix(1, 9).trimmed(), QStringLiteral("6.00"));
    EXPECT_TRUE(e.gridConc->TextMatrix(2, 9).trimmed().isEmpty());
    EXPECT_EQ(e.session.sheet.row(2).C_HeimenKata, vb::Currency{});
    EXPECT_EQ(e.session.sheet.row(2).C_ConcKasyo, 1);   // the copied column stays as it was
    // the cursor stands below the pasted rows, in the paste column
    EXPECT_EQ(e.gridConc->Row(), 4);
    EXPECT_EQ(e.gridConc->RowSel(), 4);
    EXPECT_EQ(e.gridConc->Col(), 9);

    // a wider copy: below it, in column 1
    clickCell(e.gridConc, 1, 1);
    clickCell(e.gridConc, 2, 2, Qt::ShiftModifier);
    QTest::keyClick(e.gridConc, Qt::Key_C, Qt::ControlModifier);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(e.gridConc, Qt::Key_Down);
    ASSERT_EQ(e.gridConc->Row(), 5);
    QTest::keyClick(e.gridConc, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.session.sheet.row(6).C_MeiSyo, e.session.sheet.row(2).C_MeiSyo);
    EXPECT_FALSE(e.session.sheet.row(6).C_MeiSyo.isEmpty());
    EXPECT_EQ(e.gridConc->Row(), 7);
    EXPECT_EQ(e.gridConc->Col(), 1);
    EXPECT_EQ(e.gridConc->ColSel(), 1);
    e.comF[1]->click();
}

// The volume is the product of value and places taken as a single: 8381.02 x 999 = 8372638.98
// gives 8372639.00.
TEST_F(EditorTest, TheVolumeIsTheSingleOfValueTimesPlaces)
{
    writeSheet(namedRows(1));
    frmQRTedit& e = openEditor(COLM, 1);
    typeInto(e, e.gridConc, 1, 2, QStringLiteral("123.45*67.89"));
    pressEnter(e);
    typeInto(e, e.gridConc, 1, 4, QStringLiteral("999"));
    pressEnter(e);
    EXPECT_EQ(e.gridConc->TextMatrix(1, 3).trimmed(), QStringLiteral("8381.02"));
    EXPECT_EQ(e.gridConc->TextMatrix(1, 5).trimmed(), QStringLiteral("8372639.00"));
    EXPECT_EQ(e.session.sheet.row(1).C_ConcVol, cur(8372639));
    e.comF[1]->click();
}

// On the rebar page: a count formula with "/" asks first; a typed anchorage count is kept as
// typed, without a history record, and the cursor goes down the column.
TEST_F(EditorTest, RebarCountsWithASlashAskAndAnchorageCountsStayAsTyped)
{
    QVector<SheetRow> rows(2);
    rows[0].T_MeiSyo = QStringLiteral("主筋");
    rows[0].T_Kei = 22;
    rows[0].T_NagaSiki = QStringLiteral("3.2+40d");
    rows[0].T_Kasyo = 2;
    writeSheet(rows);
    frmQRTedit& e = openEditor(COLM, 1);
    e.comF[2]->click();
    QTest::mouseClick(e.comF[6], Qt::LeftButton);

    testsupport::dialogs().answer(vbui::vbNo);
    typeInto(e, e.gridTekn, 1, 6, QStringLiteral("10/4"));
    pressEnter(e);
    EXPECT_EQ(testsupport::dialogs().last().text, want::kSlashQuestionText);
    EXPECT_EQ(testsupport::dialogs().last().style, vbui::vbYesNo + vbui::vbDefaultButton2 + vbui::vbCritical);
    EXPECT_TRUE(e.InputText->isVisible());
    EXPECT_TRUE(e.InputText->Text().isEmpty());
    EXPECT_TRUE(e.session.sheet.row(1).T_HonSiki.isEmpty());
    QTest::keyClicks(e.InputText, QStringLiteral("10/4"));
    testsupport::dialogs().answer(vbui::vbYes);
    pressEnter(e);
    EXPECT_EQ(e.session.sheet.row(1).T_HonSiki, QStringLiteral("10/4"));
    EXPECT_EQ(e.gridTekn->TextMatrix(1, 7), QStringLiteral("3"));   // 2.5 rounded half up
    const int records = e.session.TeknKosinData.KosinCells.size();

    typeInto(e, e.gridTekn, 1, 11, QStringLiteral("2.25"));
    pressEnter(e);
    EXPECT_EQ(e.session.sheet.KikaiAnc(1), cur(2.25));
    EXPECT_EQ(e.session.TeknKosinData.KosinCells.size(), records);
    EXPECT_EQ(e.gridTekn->Row(), 2);
    EXPECT_EQ(e.gridTekn->Col(), 11);
    e.comF[1]->click();
    QFile f(vb::localPath(JobFilePath(SheetFile_Name(COLM, 1, true))));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\"3.2+40dk2.25\"")) << "the count as typed";
}

// With welded joints the sheet's joint row shows the weld count also when it is 0, while the
// page's row shows only what is not 0.
TEST_F(EditorTest, TheSheetRowOfWeldedBarsShowsAWeldCountOfZero)
{
    jobSettings().AssetuSpec = QStringLiteral("1");
    jobSettings().Syoki2_2 = QStringLiteral("19");
    QVector<SheetRow> rows(2);
    rows[0].T_MeiSyo = QStringLiteral("主筋");
    rows[0].T_Kei = 22;
    rows[0].T_NagaSiki = QStringLiteral("3.5");
    rows[0].T_HonSiki = QStringLiteral("4");
    rows[0].T_Kasyo = 2;
    writeSheet(rows);
    frmQRTedit& e = openEditor(COLM, 1);
    e.comF[2]->click();
    QTest::mouseClick(e.comF[6], Qt::LeftButton);
    const int d22 = 9;   // D22's length column; its joints in the next
    EXPECT_EQ(e.gridTeknPage->TextMatrix(0, d22), QStringLiteral("D22"));
    EXPECT_EQ(e.gridTeknPage->TextMatrix(2, d22), QStringLiteral("28.00"));
    EXPECT_TRUE(e.gridTeknPage->TextMatrix(2, d22 + 1).isEmpty());
    EXPECT_EQ(e.gridTeknPage->TextMatrix(3, d22), QStringLiteral("28.00"));
    EXPECT_EQ(e.gridTeknPage->TextMatrix(3, d22 + 1), QStringLiteral("0.0"));
    e.comF[1]->click();
}

// The concrete history: the formwork value as its plain number, its own captions; the time and
// the row number alone carry nothing; while it is open 鉄筋画面 waits; the rebar history after it
// lays out its own columns.
TEST_F(EditorTest, TheConcreteHistoryShowsPlainValuesAndHoldsThePage)
{
    writeSheet(namedRows(1));
    frmQRTedit& e = openEditor(COLM, 1);
    e.comF[2]->click();
    typeInto(e, e.gridConc, 1, 6, QStringLiteral("2.2*3"));
    pressEnter(e);
    EXPECT_EQ(e.gridConc->TextMatrix(1, 7), QStringLiteral("6.60"));
    QTest::mouseClick(e.ComKosin, Qt::LeftButton);
    ASSERT_TRUE(e.Picture2->isVisible());
    EXPECT_EQ(e.gridKosin->TextMatrix(1, 8), QStringLiteral("6.6"));
    EXPECT_EQ(e.gridKosin->TextMatrix(1, 7), QStringLiteral("2.2*3"));
    // its own captions, short where the page's are long
    vbui::FlexGrid* g = e.gridKosin;
    const char* captions[] = {"更新年月日時刻", "旧№", "  階  名称  記号  寸法         ", "  コ ン ク リ ー ト 計 算 式   ",
                              "計値", "ｹ所", "ｺﾝｸ", "  型    枠    計    算    式  ", "計値", "ｹ所", "平枠", "曲枠", "ﾃﾞ枠"};
    ASSERT_EQ(g->Cols(), int(std::size(captions)));
    for (int c = 0; c < g->Cols(); ++c)
        EXPECT_EQ(g->TextMatrix(0, c), QString::fromUtf8(captions[c])) << c;
    // the time and the row number alone carry nothing onto the page
    for (int last : {0, 1}) {
        SCOPED_TRACE(last);
        clickCell(g, 1, 0);
        g->setRow(1);
        g->setCol(0);
        g->setColSel(last);
        mouse(e.ComPaste, QEvent::MouseButtonPress, centreOf(e.ComPaste));
        EXPECT_FALSE(e.DragPicture->isVisible());
        EXPECT_TRUE(e.PasteBuffer.values.isEmpty());
        mouse(e.ComPaste, QEvent::MouseButtonRelease, centreOf(e.ComPaste));
    }
    QTest::mouseClick(e.comF[6], Qt::LeftButton);
    EXPECT_TRUE(e.gridConc->isVisible());
    EXPECT_FALSE(e.gridTekn->isVisible());
    EXPECT_EQ(e.ComKosinClose->Caption(), QStringLiteral("履歴閉じる"));
    QTest::mouseClick(e.ComKosinClose, Qt::LeftButton);
    QTest::mouseClick(e.comF[6], Qt::LeftButton);
    EXPECT_TRUE(e.gridTekn->isVisible());
    // the rebar history after it takes its own column widths: the diameter narrow beside the
    // formulas, as the concrete formula before it was not
    typeInto(e, e.gridTekn, 1, 6, QStringLiteral("4"));
    pressEnter(e);
    QTest::mouseClick(e.ComKosin, Qt::LeftButton);
    ASSERT_TRUE(e.Picture2->isVisible());
    EXPECT_LT(g->ColWidth(3) * 3, g->ColWidth(4)) << "径";
    EXPECT_LT(g->ColWidth(9) * 3, g->ColWidth(7)) << "ｹ所";
    QTest::mouseClick(e.ComKosinClose, Qt::LeftButton);
    e.comF[1]->click();
}

// A sub-base item without thickness has neither area nor volume, in the row, its cells and the
// sheet's totals.
TEST_F(EditorTest, ASubBaseItemWithoutThicknessHasNoArea)
{
    QVector<SheetRow> rows(1);
    rows[0].StGr_MeiSyo = QStringLiteral("土間");
    rows[0].StGr_Menseki = 1.5f;
    rows[0].StGr_Kasyo = 2;
    rows[0].StGr_MensekiKei = cur(3);
    rows[0].DomaJariAtu = 0;      // 土砂利 thickness
    rows[0].DomaJariM2 = 3.0f;   // its area and volume as an older sheet may hold them
    rows[0].DomaJariM3 = 0.3f;
    rows[0].DomaSuteAtu = 0.05f;  // 土間捨 with its thickness
    rows[0].DomaSuteM2 = 3.0f;
    rows[0].DomaSuteM3 = 0.15f;
    writeSheet(rows);
    frmQRTedit& e = openEditor(COLM, 1);
    e.comF[2]->click();
    QTest::mouseClick(e.comF[7], Qt::LeftButton);
    for (int c : {21, 22, 23})
        EXPECT_TRUE(e.gridStGr->TextMatrix(1, c).isEmpty()) << c;
    EXPECT_EQ(e.gridStGr->TextMatrix(1, 18), QStringLiteral("3.00"));
    for (int c : {17, 19}) {   // 土砂利 under columns 21 and 23
        EXPECT_TRUE(e.gridStGrPage->TextMatrix(1, c).isEmpty()) << c;
        EXPECT_TRUE(e.gridStGrPage->TextMatrix(2, c).isEmpty()) << c;
    }
    EXPECT_EQ(e.gridStGrPage->TextMatrix(2, 14), QStringLiteral("3.00"));
    EXPECT_EQ(e.session.sheet.row(1).DomaJariM2, 0);
    EXPECT_EQ(e.session.sheet.row(1).DomaJariM3, 0);
    e.comF[1]->click();
}

// The concrete and formwork totals under their columns: page sums on every page, the sheet's
// with their labels only from the page that holds the last row; every sum that is not 0 shows.
TEST_F(EditorTest, ConcreteTotalsAndTheirLabels)
{
    QVector<SheetRow> rows = namedRows(41);
    rows[0].C_ConcSiki = QStringLiteral("1.31*2");   // 2.62 in the first row
    rows[0].C_ConcTi = rows[0].C_ConcVol = cur(2.62);
    rows[0].C_KataSiki = QStringLiteral("2*3");
    rows[0].C_KataTi = rows[0].C_HeimenKata = cur(6);
    rows[0].C_KataKasyo = 1;
    writeSheet(rows);
    frmQRTedit& e = openEditor(COLM, 1);
    ASSERT_EQ(e.session.PageNo, 2);
    EXPECT_EQ(e.gridConcPage->TextMatrix(0, 1), QStringLiteral("2.00"));
    EXPECT_EQ(e.gridConcPage->TextMatrix(1, 0), QStringLiteral("   ｺﾝｸﾘｰﾄ計"));
    EXPECT_EQ(e.gridConcPage->TextMatrix(1, 2), QStringLiteral("     型枠計"));
    EXPECT_EQ(e.gridConcPage->TextMatrix(1, 1), QStringLiteral("82.62"));
    EXPECT_EQ(e.gridConcPage->TextMatrix(1, 5), QStringLiteral("6.00"));
    QTest::mouseClick(e.comF[2], Qt::LeftButton);
    ASSERT_EQ(e.session.PageNo, 1);
    EXPECT_EQ(e.gridConcPage->TextMatrix(0, 0), QStringLiteral("このﾍﾟｰｼﾞ計"));
    EXPECT_EQ(e.gridConcPage->TextMatrix(0, 1), QStringLiteral("80.62"));
    EXPECT_EQ(e.gridConcPage->TextMatrix(0, 5), QStringLiteral("6.00"));
    for (int c : {0, 1, 2, 5})
        EXPECT_TRUE(e.gridConcPage->TextMatrix(1, c).isEmpty()) << c;
    e.comF[1]->click();
}

namespace {

// Whether a cell shows its text on screen: dark pixels in the cell as the grid paints it.
bool showsText(vbui::FlexGrid* g, int row, int col)
{
    const QRect cell = g->visualRect(g->model()->index(row, col));
    const QImage img = g->viewport()->grab(cell).toImage();
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            dark += qGray(img.pixel(x, y)) < 100 ? 1 : 0;
    return dark > 3;
}

// The cells of a grid whose text is wider than their column, as "row,col text; ...".
std::string cutCells(vbui::FlexGrid* g)
{
    QStringList cut;
    const QFontMetrics fm(g->font());
    for (int r = 0; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c) {
            const QString t = g->TextMatrix(r, c);
            if (!t.isEmpty() && fm.horizontalAdvance(t) > g->columnWidth(c))
                cut << QStringLiteral("%1,%2 %3").arg(r).arg(c).arg(t);
        }
    return cut.join(QStringLiteral("; ")).toStdString();
}

// The rows of a grid lower than a line of its characters, as "row; ...".
std::string lowRows(vbui::FlexGrid* g)
{
    QStringList low;
    const QFontMetrics fm(g->font());
    for (int r = 0; r < g->Rows(); ++r)
        if (g->rowHeight(r) < fm.height())
            low << QString::number(r);
    return low.join(QStringLiteral("; ")).toStdString();
}

} // namespace

// At 1366 x 768, in small and in large characters: every figure and caption of the page grids
// and their totals stands whole (the page grids scroll sideways for it), and the totals'
// first cells show what they hold.
TEST_F(EditorTest, NoFigureOrCaptionIsCutInEitherSize)
{
    vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
    QVector<SheetRow> rows(2);
    rows[0].C_MeiSyo = QStringLiteral("2F C12 1200x1200 ｽﾗﾌﾞ付き柱頭");
    rows[0].C_ConcSiki = QStringLiteral("1.2*1.2*3.5+0.45*0.6*12.35");
    rows[0].C_ConcKasyo = 12;
    rows[0].C_KataSiki = QStringLiteral("(1.2+1.2)*2*3.5*12B");
    rows[0].C_KataKasyo = 12;
    rows[0].T_MeiSyo = QStringLiteral("主筋 C12 1200x1200");
    rows[0].T_Kei = 10;
    rows[0].T_NagaSiki = QStringLiteral("3.5+40d");
    rows[0].T_HonSiki = QStringLiteral("24");
    rows[0].T_Kasyo = 12;
    rows[1].T_MeiSyo = QStringLiteral("帯筋");
    rows[1].T_Kei = 22;
    rows[1].T_NagaSiki = QStringLiteral("1.2*4PP");
    rows[1].T_HonSiki = QStringLiteral("3500@100+1");
    rows[1].T_Kasyo = 12;
    writeSheet(rows);
    frmQRTedit& e = openEditor(COLM, 1);
    for (int size = 0; size < 2; ++size) {
        const char* mode = size == 0 ? "small" : "large";
        QTest::mouseClick(e.comF[5], Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(cutCells(e.gridConc), "") << mode;
        EXPECT_EQ(lowRows(e.gridConc), "") << mode;
        EXPECT_EQ(cutCells(e.gridConcPage), "") << mode;
        EXPECT_FALSE(e.gridConc->TextMatrix(1, 5).isEmpty());
        EXPECT_TRUE(showsText(e.gridConcPage, 0, 1)) << mode << ": the page's concrete";
        QTest::mouseClick(e.comF[6], Qt::LeftButton);
        QCoreApplication::processEvents();
        for (vbui::FlexGrid* g : {e.gridTekn, e.gridTeknPage, e.gridKikaiAncPage, e.gridSpirlPage, e.gridUrBonPage})
            EXPECT_EQ(cutCells(g), "") << mode << " " << g->Name().toStdString();
        EXPECT_EQ(lowRows(e.gridTekn), "") << mode;
        EXPECT_FALSE(e.gridTeknPage->TextMatrix(1, 1).isEmpty());
        EXPECT_TRUE(showsText(e.gridTeknPage, 1, 1)) << mode << ": the page's D10";
        QTest::mouseClick(e.comF[7], Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(cutCells(e.gridStGr), "") << mode;
        EXPECT_EQ(lowRows(e.gridStGr), "") << mode;
        EXPECT_EQ(cutCells(e.gridStGrPage), "") << mode;
        for (int b = 1; b <= 12; ++b) {
            const QFontMetrics fm(e.comF[b]->font());
            EXPECT_LE(fm.horizontalAdvance(e.comF[b]->Caption()), e.comF[b]->width()) << mode << " " << b;
        }
        QTest::mouseClick(e.comHyoji, Qt::LeftButton);
    }
    EXPECT_EQ(e.comHyoji->Caption(), QStringLiteral("表示切替→文字大"));
    e.comF[1]->click();
}

// A sheet file damaged in its second row: the editor says so on opening, and its closing asks
// before a save would drop the rows it never read.
TEST_F(EditorTest, ADamagedSheetIsNeverCutShortWithoutAsking)
{
    QVector<SheetRow> rows = namedRows(3);
    QString text = SheetFile_Text(rows);
    const QString row2 = SheetRow_Line(rows[1]);
    QString damaged = row2;
    damaged.replace(QStringLiteral("\"R2\",\"1*2\",2,"), QStringLiteral("\"R2\",\"1*2\",abc,"));
    ASSERT_NE(damaged, row2);
    text.replace(row2, damaged);
    const QString name = SheetFile_Name(COLM, 1, true);
    ASSERT_TRUE(SheetFile_WriteText(JobFilePath(name), text));
    const QByteArray before = bytesOf(name);

    const struct {
        int answer;
        bool written;
    } closings[] = {{vbui::vbNo, false}, {vbui::vbYes, true}};
    for (const auto& c : closings) {
        testsupport::dialogs().answer(vbui::vbOK);
        frmQRTedit& e = openEditor(COLM, 1);
        EXPECT_TRUE(testsupport::dialogs().last().text.contains(QStringLiteral("2行目に読めない値があります"))) << c.answer;
        EXPECT_EQ(e.session.sheet.row(2).C_MeiSyo, QStringLiteral("R2"));
        EXPECT_TRUE(e.session.sheet.row(3).C_MeiSyo.isEmpty());
        testsupport::dialogs().answer(vbui::vbCancel);
        QTest::mouseClick(e.comF[1], Qt::LeftButton);   // back to the editor
        EXPECT_TRUE(e.Visible());
        EXPECT_EQ(bytesOf(name), before);
        testsupport::dialogs().answer(c.answer);
        QTest::mouseClick(e.comF[1], Qt::LeftButton);
        EXPECT_FALSE(vbui::Forms::find(frmQRTedit::kName));
        EXPECT_EQ(bytesOf(name) != before, c.written) << c.answer;
    }
    OpenSheet back;
    OpenSheet_Load(back, COLM, 1);
    EXPECT_EQ(back.readCount, 2);
    EXPECT_EQ(back.damagedRow, 0);
}

// The rebar page under its own captions; spiral and ウルボン rows show their joints beside their
// lengths, a page and the sheet alike.
TEST_F(EditorTest, RebarTotalsStandUnderTheirCaptionsWithSpiralJoints)
{
    QVector<SheetRow> rows(3);
    const struct {
        const char* name;
        int16_t dia;
        double length, joints;
    } bars[] = {{"主筋", 13, 40.6, 4}, {"HOOP SPR", 13, 25.5, 3}, {"URB 帯筋", 10, 12.25, 2}};
    for (int i = 0; i < 3; ++i) {
        rows[i].T_MeiSyo = QString::fromUtf8(bars[i].name);
        rows[i].T_Kei = bars[i].dia;
        rows[i].T_ZenNaga = cur(bars[i].length);
        rows[i].T_TugiteKasyo = cur(bars[i].joints);
    }
    writeSheet(rows);
    frmQRTedit& e = openEditor(COLM, 1);
    e.comF[2]->click();
    QTest::mouseClick(e.comF[6], Qt::LeftButton);
    ASSERT_TRUE(e.gridTekn->isVisible());
    const struct {
        vbui::FlexGrid* g;
        int row, col;
        const char* text;
    } cells[] = {
        {e.gridTekn, 0, 1, "名称 ・ 記号 ・ 寸法 ・       "}, {e.gridTekn, 0, 4, "単位長"}, {e.gridTekn, 0, 5, "単継手"},
        {e.gridTekn, 0, 10, "(継手)"},
        {e.gridTeknPage, 0, 0, "普通鉄筋"}, {e.gridTeknPage, 1, 0, "原始㌻計(M"}, {e.gridTeknPage, 2, 0, "圧接㌻計(M"},
        {e.gridTeknPage, 3, 0, "計(M)"}, {e.gridTeknPage, 0, 4, "(継手)"}, {e.gridTeknPage, 1, 3, "40.60"},
        {e.gridTeknPage, 1, 4, "4.0"},
        {e.gridKikaiAncPage, 1, 0, "機㌻計(ヵ所)"}, {e.gridKikaiAncPage, 2, 0, "計(ヵ所)"},
        {e.gridSpirlPage, 0, 0, "ｽﾊﾟｲﾗﾙ"}, {e.gridSpirlPage, 1, 0, "Spir㌻計(M"}, {e.gridSpirlPage, 2, 0, "ｽﾊﾟｲﾗﾙ計(M"},
        {e.gridSpirlPage, 0, 3, "D13"}, {e.gridSpirlPage, 0, 4, ""}, {e.gridSpirlPage, 1, 3, "25.50"},
        {e.gridSpirlPage, 1, 4, "3.0"}, {e.gridSpirlPage, 2, 4, "3.0"},
        {e.gridUrBonPage, 1, 0, "UrBn㌻計(M"}, {e.gridUrBonPage, 2, 0, "UrBon計(M"}, {e.gridUrBonPage, 1, 1, "12.25"},
        {e.gridUrBonPage, 1, 2, "2.0"}, {e.gridUrBonPage, 2, 2, "2.0"}, {e.gridUrBonPage, 1, 4, ""},
    };
    for (const auto& c : cells)
        EXPECT_EQ(c.g->TextMatrix(c.row, c.col), QString::fromUtf8(c.text))
            << c.g->Name().toStdString() << " " << c.row << "," << c.col;
    EXPECT_EQ(cutCells(e.gridSpirlPage), "");
    e.comF[1]->click();
}

// Page titles name the floor and kind; beams and slabs name the floor they carry.
TEST_F(EditorTest, PageTitlesNameTheFloorAndBeamsTheFloorTheyCarry)
{
    jobSettings().KaiName(3) = QString();
    const struct {
        EditPage page;
        int kind, floor;
        const char* title;
    } cases[] = {
        {EditPage::Conc, COLM, 1, " 01層( 1階 )【柱】ｺﾝｸﾘｰﾄ･型枠計算書 "},
        {EditPage::Tekn, BEAM, 1, " 01層【 2階床梁】鉄筋計算書 "},
        {EditPage::Conc, SLAB, 1, " 01層【 2階床ｽﾗﾌﾞ】ｺﾝｸﾘｰﾄ･型枠計算書 "},
        {EditPage::StGr, BEAM, 1, " 01層( 1階 )【梁】捨ｺﾝ砂利計算書 "},
        {EditPage::Tekn, COLM, 3, " 03層【柱】鉄筋計算書 "},
        {EditPage::StGr, KISO, 0, " 00層【基礎】捨ｺﾝ砂利計算書 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Page_Title(c.page, c.kind, c.floor), QString::fromUtf8(c.title)) << c.title;

    writeSheet(namedRows(1));
    frmQRTedit& e = openEditor(COLM, 1);
    EXPECT_EQ(e.LblTitle->Caption(), QStringLiteral(" 01層( 1階 )【柱】ｺﾝｸﾘｰﾄ･型枠計算書   1ページ"));
    e.comF[1]->click();
}

// While a copy waits for its paste, the grid takes only the copy's keys: Insert and 行開け open
// no row, Enter and typing open no entry box, Ctrl+C takes a new copy in place of the old one;
// without a copy Insert opens a row at the cursor.
TEST_F(EditorTest, AWaitingCopyTakesOnlyItsKeys)
{
    writeSheet(namedRows(3));
    frmQRTedit& e = openEditor(COLM, 1);
    e.comF[2]->click();
    clickCell(e.gridConc, 1, 1);
    QTest::keyClick(e.gridConc, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(e.comF[10]->Caption(), want::kPasteCaption);
    clickCell(e.gridConc, 2, 1);
    QTest::keyClick(e.gridConc, Qt::Key_Insert);
    QTest::mouseClick(e.comF[8], Qt::LeftButton);
    EXPECT_EQ(e.session.sheet.row(2).C_MeiSyo, QStringLiteral("R2"));
    QTest::keyClick(e.gridConc, Qt::Key_Return);
    QTest::keyClick(e.gridConc, Qt::Key_X);
    EXPECT_FALSE(e.InputText->isVisible());
    EXPECT_EQ(e.session.sheet.row(2).C_MeiSyo, QStringLiteral("R2"));

    QTest::keyClick(e.gridConc, Qt::Key_C, Qt::ControlModifier);   // R2 is now the copy
    EXPECT_EQ(e.comF[10]->Caption(), want::kPasteCaption);
    EXPECT_EQ(e.session.sheet.row(2).C_MeiSyo, QStringLiteral("R2"));
    clickCell(e.gridConc, 3, 1);
    QTest::keyClick(e.gridConc, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(e.session.sheet.row(3).C_MeiSyo, QStringLiteral("R2"));
    EXPECT_EQ(e.comF[10]->Caption(), want::kQrtCopyCaptionAgain);

    clickCell(e.gridConc, 2, 1);
    QTest::keyClick(e.gridConc, Qt::Key_Insert);
    EXPECT_TRUE(e.session.sheet.row(2).C_MeiSyo.isEmpty());
    EXPECT_EQ(e.session.sheet.row(3).C_MeiSyo, QStringLiteral("R2"));
    EXPECT_EQ(e.session.sheet.row(4).C_MeiSyo, QStringLiteral("R2"));
    e.comF[1]->click();
}

// While a copy waits, the yellow selection shows where a paste lands: the copy's rows from the
// cursor, a copy of one column in the cursor's column, a wider one in its own columns; Esc
// drops the copy and the selection turns blue again.
TEST_F(EditorTest, TheWaitingCopyShowsItsPasteTarget)
{
    writeSheet(namedRows(4));
    frmQRTedit& e = openEditor(COLM, 1);
    e.comF[2]->click();
    vbui::FlexGrid* g = e.gridConc;
    EXPECT_EQ(g->BackColorSel(), 0xFF0000);
    const struct {
        int r1, c1, r2, c2;   // the range copied
        int row, col;         // the cell clicked afterwards
        int col1, col2, rowSel;
    } cases[] = {
        {1, 1, 1, 1, 3, 6, 6, 6, 3},     // one cell: the cell under the cursor
        {1, 2, 3, 2, 2, 8, 8, 8, 4},     // one column of three rows: three rows from the cursor
        {1, 1, 2, 2, 3, 4, 1, 2, 4},     // two columns: their own columns
        {1, 1, 3, 1, 39, 1, 1, 1, 40},   // cut at the page's last row
    };
    for (const auto& c : cases) {
        clickCell(g, c.r1, c.c1);
        clickCell(g, c.r2, c.c2, Qt::ShiftModifier);
        QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(g->BackColorSel(), 0xFFFF);
        EXPECT_EQ(g->ForeColorSel(), 0);   // readable on the yellow
        clickCell(g, c.row, c.col);
        EXPECT_EQ(g->Row(), c.row) << c.row << "," << c.col;
        EXPECT_EQ(std::min(g->Col(), g->ColSel()), c.col1) << c.row << "," << c.col;
        EXPECT_EQ(std::max(g->Col(), g->ColSel()), c.col2) << c.row << "," << c.col;
        EXPECT_EQ(g->RowSel(), c.rowSel) << c.row << "," << c.col;
        QTest::keyClick(g, Qt::Key_Escape);
        EXPECT_EQ(g->BackColorSel(), 0xFF0000);
        EXPECT_EQ(e.comF[10]->Caption(), want::kQrtCopyCaptionAgain);
    }
    e.comF[1]->click();
}

// The display-size button starts the page again from its first row and column, in either size.
TEST_F(EditorTest, TheDisplaySizeShowsThePageFromItsFirstCell)
{
    vbui::Screen::setPixelSizeOverride(QSize(1366, 768));
    QVector<SheetRow> rows = namedRows(45);
    for (SheetRow& r : rows) {   // texts that make both pages wider than the window
        r.C_MeiSyo = QStringLiteral("2F C12 1200x1200 ｽﾗﾌﾞ付き柱頭");
        r.C_KataSiki = QStringLiteral("(1.2+1.2)*2*3.5*12+0.45*0.6*1");
        r.T_MeiSyo = QStringLiteral("主筋 C12 1200x1200 ｽﾗﾌﾞ付き");
        r.T_NagaSiki = QStringLiteral("3.5+40d+1.2*4+0.45*0.6*12.35");
    }
    writeSheet(rows);
    frmQRTedit& e = openEditor(COLM, 1);
    QTest::mouseClick(e.comHyoji, Qt::LeftButton);   // large characters: the page scrolls both ways
    for (int press = 0; press < 3; ++press) {
        QTest::mouseClick(press == 1 ? e.comF[6] : e.comF[5], Qt::LeftButton);
        vbui::FlexGrid* g = e.pageGrid();
        QCoreApplication::processEvents();
        g->horizontalScrollBar()->setValue(g->horizontalScrollBar()->maximum());
        g->verticalScrollBar()->setValue(g->verticalScrollBar()->maximum());
        if (e.BigFontFlag == 1) {
            ASSERT_GT(g->horizontalScrollBar()->value(), 0) << press;
            ASSERT_GT(g->verticalScrollBar()->value(), 0) << press;
        }
        QTest::mouseClick(e.comHyoji, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(g->horizontalScrollBar()->value(), 0) << press;
        EXPECT_EQ(g->verticalScrollBar()->value(), 0) << press;
    }
    EXPECT_EQ(e.comHyoji->Caption(), QStringLiteral("表示切替→文字大"));
    e.comF[1]->click();
}

namespace {

// The cells of a history grid whose text is wider than their column in the cell's own type, and
// (`columns`) the columns that do not stand whole in the grid's view, as "row,col text; ..." and
// "col ...".
std::string historyCut(vbui::FlexGrid* g, bool columns = true)
{
    QStringList cut;
    for (int r = 0; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c) {
            const QTableWidgetItem* it = g->item(r, c);
            if (!it || it->text().isEmpty())
                continue;
            if (QFontMetricsF(it->font()).horizontalAdvance(it->text()) + g->CellTextMargins() > g->columnWidth(c))
                cut << QStringLiteral("%1,%2 %3").arg(r).arg(c).arg(it->text());
        }
    int right = 0;
    for (int c = 0; c < g->Cols() && columns; ++c) {
        right += g->columnWidth(c);
        if (right > g->viewport()->width())
            cut << QStringLiteral("col %1 ends at %2 of %3").arg(c).arg(right).arg(g->viewport()->width());
    }
    return cut.join(QStringLiteral("; ")).toStdString();
}

// The cells of a history grid set in type whose digits are narrower than 5 pixels or that is
// larger than `largest` points, as "row,col size; ...".
std::string historyTypeOutside(vbui::FlexGrid* g, double largest)
{
    QStringList outside;
    for (int r = 0; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c)
            if (const QTableWidgetItem* it = g->item(r, c); it && !it->text().isEmpty())
                if (QFontMetricsF(it->font()).horizontalAdvance(QLatin1Char('0')) < 5 || it->font().pointSizeF() > largest + 1e-6)
                    outside << QStringLiteral("%1,%2 %3pt").arg(r).arg(c).arg(it->font().pointSizeF());
    return outside.join(QStringLiteral("; ")).toStdString();
}

// The rows of a history grid lower than a line of the type of a cell in them, or higher than
// the larger of `rowPx` (the caption row: `captionPx`) and a line of the tallest type of the
// entry rows (the caption row: its own) and the grid line, as "row height; ...".
std::string historyRowsOff(vbui::FlexGrid* g, double rowPx, double captionPx)
{
    std::vector<int> line(size_t(g->Rows()), 0);
    for (int r = 0; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c)
            if (const QTableWidgetItem* it = g->item(r, c); it && !it->text().isEmpty())
                line[size_t(r)] = std::max(line[size_t(r)], QFontMetrics(it->font()).height());
    const int entryLine = g->Rows() > 1 ? *std::max_element(line.begin() + 1, line.end()) : 0;
    QStringList off;
    for (int r = 0; r < g->Rows(); ++r) {
        const double most = r == 0 ? std::max(captionPx, line[0] + 1.0) : std::max(rowPx, entryLine + 1.0);
        if (g->rowHeight(r) < line[size_t(r)] || g->rowHeight(r) > most + 1)
            off << QStringLiteral("%1 %2px").arg(r).arg(g->rowHeight(r));
    }
    return off.join(QStringLiteral("; ")).toStdString();
}

// The columns of an image holding dark pixels, first and last; {-1, -1} for none.
std::pair<int, int> inkColumns(const QImage& img)
{
    std::pair<int, int> ink{-1, -1};
    for (int x = 0; x < img.width(); ++x)
        for (int y = 0; y < img.height(); ++y)
            if (qGray(img.pixel(x, y)) < 128) {
                if (ink.first < 0)
                    ink.first = x;
                ink.second = x;
                break;
            }
    return ink;
}

// Whether a history cell, as the grid paints it, shows its text as wide as the text painted alone
// in the cell's type: "" when it does, else what it shows.
std::string historyPainted(vbui::FlexGrid* g, int row, int col)
{
    const QRect cell = g->visualRect(g->model()->index(row, col));
    if (!g->viewport()->rect().contains(cell))
        return "outside the view";
    const QImage shown = g->viewport()->grab(cell.adjusted(0, 1, -1, -1)).toImage();   // the grid lines aside
    const QTableWidgetItem* it = g->item(row, col);
    const QFontMetrics fm(it->font());
    QImage alone(fm.horizontalAdvance(it->text()) + 20, fm.height() + 4, QImage::Format_RGB32);
    alone.fill(Qt::white);
    {
        QPainter p(&alone);
        p.setFont(it->font());
        p.setPen(Qt::black);
        p.drawText(10, 2 + fm.ascent(), it->text());
    }
    const auto a = inkColumns(shown), b = inkColumns(alone);
    const int wShown = a.first < 0 ? 0 : a.second - a.first + 1, wAlone = b.first < 0 ? 0 : b.second - b.first + 1;
    if (std::abs(wShown - wAlone) <= 1 && a.first > 0)
        return "";
    return QStringLiteral("ink %1 px wide from %2 in a cell of %3, alone %4 px").arg(wShown).arg(a.first).arg(shown.width()).arg(wAlone).toStdString();
}

} // namespace

namespace {

// A sheet row with every field of both pages filled: figures of `digits` places before the point
// (the counts and places of three), names and formulas as long as a page holds them.
SheetRow historyRow(const QString& name, int digits)
{
    const double v = std::pow(10.0, digits) * 8 / 9;   // 8888.88.. of `digits` places
    SheetRow r;
    r.C_MeiSyo = QStringLiteral("2F C12 1200x1200 ｽﾗﾌﾞ付き柱頭");
    r.C_ConcSiki = QStringLiteral("1.2*1.2*3.5+0.45*0.6*12.35");
    r.C_ConcTi = cur(v / 10);
    r.C_ConcKasyo = 888;
    r.C_ConcVol = cur(v);
    r.C_KataSiki = QStringLiteral("(1.2+1.2)*2*3.5*12B");
    r.C_KataTi = cur(std::round(v) / 10);
    r.C_KataKasyo = 888;
    r.C_HeimenKata = r.C_KyokumenKata = r.C_DeckKata = cur(v);
    r.T_MeiSyo = name;
    r.T_Kei = 38;
    r.T_NagaSiki = QStringLiteral("3.5+40d");
    r.T_TaniNaga = cur(88.88);
    r.T_TugiteSu = 8.5f;
    r.T_HonSiki = QStringLiteral("3500@100+1");
    r.T_HonSu = cur(std::min(99999.0, std::round(v / 10)));
    r.T_Kasyo = 888;
    r.T_ZenNaga = cur(v * 10);
    r.T_TugiteKasyo = cur(std::round(v) / 10);
    return r;
}

} // namespace

// At either screen size each history has its columns in the grid's view, none past its right
// edge; each caption and figure stands whole in its column as the grid paints it, set in type no
// smaller than legible and no larger than four points under the window's; each row as high as
// its characters, no higher than its set height where they fit in it. Figures as wide as a sheet's (the
// rebar lengths to 88888.88) leave no sideways scroll; figures of every place their masks hold
// stand whole all the same, the concrete grid scrolling sideways for them. Pictures of the panels
// where FRAMEQS_SHOTS names a folder.
TEST_F(EditorTest, TheHistoryPanelShowsEveryColumnWholeInItsWidth)
{
    const struct {
        int digits;
        bool sideways;   // the concrete grid may scroll sideways
    } cases[] = {{4, false}, {6, true}};
    for (const auto& k : cases) {
        const QVector<SheetRow> rows{historyRow(QStringLiteral("主筋 C12 1200x1200"), k.digits),
                                     historyRow(QStringLiteral("ｽﾊﾟｲﾗﾙ帯筋"), k.digits),
                                     historyRow(QStringLiteral("ｳﾙﾎﾞﾝ帯筋"), k.digits)};
        KosinData conc, tekn;
        for (int i = 0; i < rows.size(); ++i) {
            const QDateTime at(QDate(2026, 12, 1), QTime(9, i));
            Kosin_Record(conc, KosinPage::Conc, i + 1, 2, rows[i], at);
            Kosin_Record(tekn, KosinPage::Tekn, i + 1, 6, rows[i], at);
        }
        writeSheet(rows);
        ASSERT_TRUE(KosinData_Write(conc, KosinPage::Conc, COLM, 1));
        ASSERT_TRUE(KosinData_Write(tekn, KosinPage::Tekn, COLM, 1));
        for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
            vbui::Screen::setPixelSizeOverride(screen);
            frmQRTedit& e = openEditor(COLM, 1);
            e.show();
            for (const bool ofConc : {true, false}) {
                SCOPED_TRACE(QStringLiteral("%1 places, %2 %3").arg(k.digits).arg(screen.width()).arg(ofConc ? "conc" : "tekn").toStdString());
                QTest::mouseClick(e.comF[ofConc ? 5 : 6], Qt::LeftButton);
                QTest::mouseClick(e.ComKosin, Qt::LeftButton);
                ASSERT_TRUE(e.Picture2->isVisible());
                QCoreApplication::processEvents();
                vbui::FlexGrid* g = e.gridKosin;
                ASSERT_EQ(g->Cols(), ofConc ? 13 : 14);
                EXPECT_EQ(g->TextMatrix(1, ofConc ? 6 : 10).size(), k.digits + (ofConc ? 3 : 4));
                EXPECT_EQ(historyTypeOutside(g, e.FontSize() - 4), "");
                // rows 1.05 h high on the concrete history, h on the rebar history, the captions
                // 1.5 h (h a 49th of the page area's height)
                const double h = e.Picture1->ScaleHeight() / 49 / vbui::Screen::TwipsPerPixelY();
                EXPECT_EQ(historyRowsOff(g, ofConc ? 1.05 * h : h, 1.5 * h), "");
                EXPECT_TRUE(e.Picture2->rect().contains(g->geometry()));
                if (ofConc && k.sideways) {   // whole all the same, scrolled to
                    EXPECT_EQ(historyCut(g, false), "");
                    if (!historyCut(g).empty()) {
                        EXPECT_GT(g->horizontalScrollBar()->maximum(), 0);
                    }
                } else {
                    EXPECT_EQ(historyCut(g), "");
                    EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0) << "no sideways scroll";
                }
                for (int c = 0; c < g->Cols(); ++c) {
                    g->scrollTo(g->model()->index(1, c));
                    QCoreApplication::processEvents();
                    for (int r : {0, 1, 2, 3}) {   // the current cell stands out in the selection's colours
                        if (!g->TextMatrix(r, c).trimmed().isEmpty() && !(r == g->Row() && c == g->Col())) {
                            EXPECT_EQ(historyPainted(g, r, c), "") << r << "," << c << " " << g->TextMatrix(r, c).toStdString();
                        }
                    }
                }
                g->scrollTo(g->model()->index(1, 2));
                const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
                if (!out.isEmpty())
                    e.grab().save(QDir(out).filePath(QStringLiteral("history-columns-%1-%2-%3x%4.png")
                                                         .arg(ofConc ? "conc" : "tekn")
                                                         .arg(k.digits)
                                                         .arg(screen.width())
                                                         .arg(screen.height())));
                QTest::mouseClick(e.ComKosinClose, Qt::LeftButton);
            }
            e.comF[1]->click();
        }
    }
    vbui::Screen::setPixelSizeOverride(QSize());
}

// A rebar history read from its file: each length stands under the mark its name holds, each mark
// tested by itself (a name with both shows the length twice, a mark in other letters is none); a
// mark on the worked-out total length is never red; the captions are the history's own.
TEST_F(EditorTest, TheRebarHistoryTellsEachLengthMarkByItself)
{
    const struct {
        const char* name;
        double length;
        const char* normal;
        const char* spiral;
        const char* urubon;
    } cases[] = {{"SPR", 12, "", "12.00", ""},         {"sPR", 12, "12.00", "", ""},
                 {"ｽﾊﾟｲﾗﾙURB", 12, "", "12.00", "12.00"}, {"ウルボン", 12, "", "", "12.00"},
                 {"URB", 0, "", "", ""}};
    QVector<SheetRow> rows(std::size(cases));
    KosinData history;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        rows[i].T_MeiSyo = QString::fromUtf8(cases[i].name);
        rows[i].T_Kei = 13;
        rows[i].T_ZenNaga = vb::Currency::fromDouble(cases[i].length);
        Kosin_Record(history, KosinPage::Tekn, i + 1, 1, rows[i], QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    }
    history.KosinCells.append({1, 9});   // the total length of row 1, as a file may hold it
    writeSheet(rows);
    ASSERT_TRUE(KosinData_Write(history, KosinPage::Tekn, COLM, 1));
    frmQRTedit& e = openEditor(COLM, 1);
    QTest::mouseClick(e.comF[6], Qt::LeftButton);
    QTest::mouseClick(e.ComKosin, Qt::LeftButton);
    ASSERT_TRUE(e.Picture2->isVisible());
    vbui::FlexGrid* g = e.gridKosin;
    EXPECT_EQ(g->TextMatrix(0, 6), QStringLiteral("継手"));
    EXPECT_EQ(g->TextMatrix(0, 13), QStringLiteral("ｳﾙﾎﾞﾝ"));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(g->TextMatrix(i + 1, 10).trimmed(), QString::fromUtf8(cases[i].normal));
        EXPECT_EQ(g->TextMatrix(i + 1, 12).trimmed(), QString::fromUtf8(cases[i].spiral));
        EXPECT_EQ(g->TextMatrix(i + 1, 13).trimmed(), QString::fromUtf8(cases[i].urubon));
    }
    g->setRow(1);
    g->setCol(2);
    EXPECT_EQ(g->CellForeColor(), 0xFF) << "the typed name";
    g->setCol(10);
    EXPECT_NE(g->CellForeColor(), 0xFF) << "the total length";
    QTest::mouseClick(e.ComKosinClose, Qt::LeftButton);
    e.comF[1]->click();
}

// On an X screen at its own size: a typed concrete formula shows in the history; its formula to
// its count picked there by pointer and Shift, pressed out through 貼付（上書き） and let go over
// row 2 of the page, they land in row 2's own columns; the same for a rebar count formula.
TEST_F(EditorTest, TheHistoryCarriesValuesOntoThePageUnderThePointerOnTheXScreen)
{
    if (!onXScreen())
        GTEST_SKIP() << "needs FRAMEQS_SHOTS, an X screen and xdotool";
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const QString at = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    vbui::Screen::setPixelSizeOverride(screen);
    writeSheet(namedRows(2));
    frmQRTedit& e = openEditor(COLM, 1);
    e.activateWindow();
    settleX();
    const auto carry = [&](vbui::FlexGrid* page, int c1, int c2, int row, const QString& name) {
        vbui::FlexGrid* g = e.gridKosin;
        g->scrollTo(g->model()->index(1, c2));   // as the panel is scrolled sideways to them
        settleX();
        xClick(cellCentre(g, 1, c1));
        xdo({QStringLiteral("keydown"), QStringLiteral("shift")});
        xClick(cellCentre(g, 1, c2));
        xdo({QStringLiteral("keyup"), QStringLiteral("shift")});
        EXPECT_EQ(std::min(g->Col(), g->ColSel()), c1);
        EXPECT_EQ(std::max(g->Col(), g->ColSel()), c2);
        xMoveTo(centreOf(e.ComPaste));
        xdo({QStringLiteral("mousedown"), QStringLiteral("1")});
        EXPECT_TRUE(e.DragPicture->isVisible());
        xMoveTo(cellCentre(page, row, 9));
        xShot(name + QStringLiteral("-carried-") + at);
        xdo({QStringLiteral("mouseup"), QStringLiteral("1")});
        if (e.DragPicture->isVisible())   // the rebar values wait for a click on the page
            xClick(cellCentre(page, row, 9));
        EXPECT_FALSE(e.DragPicture->isVisible());
    };
    xClick(cellCentre(e.gridConc, 1, 2));
    xdo({QStringLiteral("type"), QStringLiteral("2*3")});
    xdo({QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_EQ(e.gridConc->TextMatrix(1, 2), QStringLiteral("2*3"));
    xClick(centreOf(e.ComKosin));
    ASSERT_TRUE(e.Picture2->isVisible());
    xShot(QStringLiteral("history-conc-") + at);
    carry(e.gridConc, 3, 5, 2, QStringLiteral("history-conc"));
    EXPECT_EQ(e.gridConc->TextMatrix(2, 1), QStringLiteral("R2"));
    EXPECT_EQ(e.gridConc->TextMatrix(2, 2), QStringLiteral("2*3"));
    EXPECT_EQ(e.gridConc->TextMatrix(2, 5), QStringLiteral("6.00"));
    xClick(centreOf(e.ComKosinClose));
    // opened from a row below 20 the panel covers the upper rows instead, the cursor's row free
    xClick(cellCentre(e.gridConc, 25, 2));
    xClick(centreOf(e.ComKosin));
    ASSERT_TRUE(e.Picture2->isVisible());
    const QRect panel(e.Picture2->mapToGlobal(QPoint(0, 0)), e.Picture2->size());
    EXPECT_TRUE(panel.contains(cellCentre(e.gridConc, 1, 2)));
    EXPECT_FALSE(panel.contains(cellCentre(e.gridConc, 25, 2)));
    EXPECT_FALSE(panel.intersects(QRect(e.comF[1]->mapToGlobal(QPoint(0, 0)), e.comF[1]->size())));
    xShot(QStringLiteral("history-conc-top-") + at);
    xClick(centreOf(e.ComKosinClose));
    xClick(centreOf(e.comF[6]));
    ASSERT_TRUE(e.gridTekn->isVisible());
    xClick(cellCentre(e.gridTekn, 1, 6));
    xdo({QStringLiteral("type"), QStringLiteral("4")});
    xdo({QStringLiteral("key"), QStringLiteral("Return")});
    xClick(centreOf(e.ComKosin));
    ASSERT_TRUE(e.Picture2->isVisible());
    ASSERT_EQ(e.gridKosin->Cols(), 14);
    xShot(QStringLiteral("history-tekn-") + at);
    carry(e.gridTekn, 7, 9, 2, QStringLiteral("history-tekn"));
    EXPECT_EQ(e.gridTekn->TextMatrix(2, 6), QStringLiteral("4"));
    EXPECT_EQ(e.gridTekn->TextMatrix(2, 7), QStringLiteral("4"));
    xClick(centreOf(e.ComKosinClose));
    e.comF[1]->click();
    vbui::Screen::setPixelSizeOverride(QSize());
}

// The rebar history lays out an entry as the page does: the name and the two formulas left also
// where they read as a number, the diameter centred, the figures right; the time of the change
// and the row number each in a column of its own in front.
TEST_F(EditorTest, TheRebarHistoryAlignsItsColumnsAsThePage)
{
    QVector<SheetRow> rows(1);
    rows[0].T_MeiSyo = QStringLiteral("3");
    rows[0].T_Kei = 13;
    rows[0].T_NagaSiki = QStringLiteral("1");
    rows[0].T_HonSiki = QStringLiteral("1");
    rows[0].T_Kasyo = 1;
    writeSheet(rows);
    frmQRTedit& e = openEditor(COLM, 1);
    e.comF[2]->click();
    QTest::mouseClick(e.comF[6], Qt::LeftButton);
    typeInto(e, e.gridTekn, 1, 3, QStringLiteral("2.5"));
    pressEnter(e);
    typeInto(e, e.gridTekn, 1, 6, QStringLiteral("4"));
    pressEnter(e);
    QTest::mouseClick(e.ComKosin, Qt::LeftButton);
    ASSERT_TRUE(e.Picture2->isVisible());
    vbui::FlexGrid* g = e.gridKosin;
    ASSERT_EQ(g->Cols(), 14);
    ASSERT_EQ(e.session.TeknKosinData.KosinEntries.size(), 1);
    const QString stamp = e.session.TeknKosinData.KosinEntries[0].KosinStamp;
    const struct {
        int col;
        QString caption, text;
        int align;
    } cells[] = {{0, QStringLiteral("更新年月日時刻"), stamp, vbui::flexAlignLeftCenter},
                 {1, QStringLiteral("旧行№"), QStringLiteral("1"), vbui::flexAlignRightCenter},
                 {2, QStringLiteral("名称 ・ 記号 ・ 寸法 ・       "), QStringLiteral("3"), vbui::flexAlignLeftCenter},
                 {3, QStringLiteral("径"), QStringLiteral("D13"), vbui::flexAlignCenterCenter},
                 {4, QStringLiteral(" 鉄 筋 長 計 算 式 "), QStringLiteral("2.5"), vbui::flexAlignLeftCenter},
                 {5, QStringLiteral("単位長"), QStringLiteral("2.50"), vbui::flexAlignRightCenter},
                 {7, QStringLiteral(" 鉄 筋 本数 計 算 式 "), QStringLiteral("4"), vbui::flexAlignLeftCenter},
                 {8, QStringLiteral("本数"), QStringLiteral("4"), vbui::flexAlignRightCenter},
                 {10, QStringLiteral("鉄筋長"), QStringLiteral("10.00"), vbui::flexAlignRightCenter},
                 {12, QStringLiteral("ｽﾊﾟｲﾗﾙ"), QString(), vbui::flexAlignGeneral}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.col);
        EXPECT_EQ(g->TextMatrix(0, c.col), c.caption);
        EXPECT_EQ(g->TextMatrix(1, c.col).trimmed(), c.text);
        g->setRow(0);
        g->setCol(c.col);
        EXPECT_EQ(g->CellAlignment(), vbui::flexAlignCenterCenter);
        if (c.text.isEmpty())
            continue;
        g->setRow(1);
        g->setCol(c.col);
        EXPECT_EQ(g->CellAlignment(), c.align);
    }
    QTest::mouseClick(e.ComKosinClose, Qt::LeftButton);
    e.comF[1]->click();
}

// The history panel as it opens, for each page at both screen sizes: dark blue, a third of the
// page area high, titled with the floor and the kind; over the upper part of the page grid when
// the cursor stands below row 20, else over the lower part of the page area; its rows 1.05 h
// (rebar h) and its captions 1.5 h high for h a 49th of the page area, never lower than their
// text; the worked-out figures on light grey (rebar light cyan).
TEST_F(EditorTest, TheHistoryPanelOpensTitledOverThePartOfThePageAwayFromTheCursor)
{
    writeSheet(namedRows(2));
    constexpr int kLightCyan = 0xFFFF80;
    const struct {
        EditPage page;
        int cursorRow;
        bool overTop;
    } cases[] = {{EditPage::Conc, 20, false}, {EditPage::Conc, 21, true}, {EditPage::Tekn, 20, false}, {EditPage::Tekn, 21, true}};
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        vbui::Screen::setPixelSizeOverride(screen);
        frmQRTedit& e = openEditor(COLM, 1);
        e.comF[2]->click();
        editBothPages(e);
        for (const auto& c : cases) {
            const bool conc = c.page == EditPage::Conc;
            SCOPED_TRACE(QStringLiteral("%1 %2 row %3").arg(screen.width()).arg(conc ? "conc" : "tekn").arg(c.cursorRow).toStdString());
            QTest::mouseClick(e.comF[conc ? 5 : 6], Qt::LeftButton);
            vbui::FlexGrid* page = e.pageGrid();
            page->setRow(c.cursorRow);
            QTest::mouseClick(e.ComKosin, Qt::LeftButton);
            ASSERT_TRUE(e.Picture2->isVisible());
            EXPECT_EQ(e.Picture2->BackColor(), vb::palette::kDarkBlue);
            const double px = vbui::Screen::TwipsPerPixelY();
            EXPECT_NEAR(e.Picture2->Height(), e.Picture1->Height() / 3, px);
            const double top = c.overTop ? e.Picture1->Top() + page->Top()
                               : conc    ? e.Picture1->ScaleHeight() - e.Picture2->Height()
                                         : e.Picture1->Top() + e.Picture1->Height() - e.Picture2->Height();
            EXPECT_NEAR(e.Picture2->Top(), top, px);
            const auto label = [&](bool ofConc) {
                return e.Picture2->findChild<vbui::Label*>(ofConc ? QStringLiteral("LblConcTitleKosin") : QStringLiteral("LblTeknTitleKosin"));
            };
            vbui::Label* title = label(conc);
            EXPECT_TRUE(title && label(!conc)) << "the two titles";
            if (title && label(!conc)) {
            EXPECT_TRUE(title->isVisible());
            EXPECT_FALSE(label(!conc)->isVisible());
            EXPECT_EQ(title->Caption(), conc ? QStringLiteral(" 01層( 1階 )【柱】ｺﾝｸﾘｰﾄ･型枠計算書 更新履歴")
                                             : QStringLiteral(" 01層( 1階 )【柱】鉄筋計算書 更新履歴"));
            EXPECT_TRUE(title->CaptionFits(title->Caption()));
            // the title, the buttons and the grid inside the panel, the buttons clear of the title
            for (const QWidget* w : {static_cast<QWidget*>(title), static_cast<QWidget*>(e.ComPaste),
                                     static_cast<QWidget*>(e.ComKosinKill), static_cast<QWidget*>(e.ComKosinClose),
                                     static_cast<QWidget*>(e.gridKosin)})
                EXPECT_TRUE(e.Picture2->rect().contains(w->geometry())) << w->objectName().toStdString();
            EXPECT_LT(title->geometry().right(), e.ComPaste->geometry().left());
            EXPECT_LT(e.ComPaste->geometry().right(), e.ComKosinKill->geometry().left());
            }
            // 履歴閉じる light green, 履歴削除 grey, both showing their colour
            EXPECT_EQ(e.ComKosinClose->Style(), 1);
            EXPECT_EQ(e.ComKosinClose->BackColor(), 0x80FF80);
            EXPECT_EQ(e.ComKosinKill->Style(), 1);
            EXPECT_EQ(e.ComKosinKill->BackColor(), vb::palette::kLightGrey);
            const double h = e.Picture1->ScaleHeight() / 49;
            // a line of the type the row's cells are set in and the grid line
            const auto line = [&](int r) {
                int l = 0;
                for (int col = 0; col < e.gridKosin->Cols(); ++col)
                    if (const QTableWidgetItem* it = e.gridKosin->item(r, col); it && !it->text().isEmpty())
                        l = std::max(l, QFontMetrics(it->font()).height());
                return (l + 1) * px;
            };
            EXPECT_NEAR(e.gridKosin->RowHeight(0), std::max(1.5 * h, line(0)), px);
            EXPECT_NEAR(e.gridKosin->RowHeight(1), std::max(conc ? 1.05 * h : h, line(1)), px);
            EXPECT_EQ(historyRowsOff(e.gridKosin, (conc ? 1.05 * h : h) / px, 1.5 * h / px), "");
            const std::vector<int> shaded = conc ? std::vector<int>{4, 6, 8, 10, 11, 12} : std::vector<int>{5, 8, 10, 11};
            for (int col = 2; col < e.gridKosin->Cols(); ++col) {
                e.gridKosin->setRow(1);
                e.gridKosin->setCol(col);
                const bool grey = std::find(shaded.begin(), shaded.end(), col) != shaded.end();
                const int back = e.gridKosin->CellBackColor();
                EXPECT_EQ(back == (conc ? vb::palette::kLightGrey : kLightCyan), grey) << col;
                if (!grey) {   // nor the ground of the other page's history
                    EXPECT_TRUE(back != vb::palette::kLightGrey && back != kLightCyan) << col;
                }
            }
            QTest::mouseClick(e.ComKosinClose, Qt::LeftButton);
        }
        e.comF[1]->click();
    }
    vbui::Screen::setPixelSizeOverride(QSize());
}

// 更新履歴 is off while the panel is open and on again as it closes over a history; 貼付（上書き）
// is off as the panel opens, on from a click on the history, off when the history loses the focus.
TEST_F(EditorTest, ThePasteButtonServesAClickedHistoryUntilItLosesTheFocus)
{
    writeSheet(namedRows(2));
    frmQRTedit& e = openEditor(COLM, 1);
    e.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&e));
    e.comF[2]->click();
    typeInto(e, e.gridConc, 1, 2, QStringLiteral("2*3"));
    pressEnter(e);
    ASSERT_TRUE(e.ComKosin->Enabled());
    QTest::mouseClick(e.ComKosin, Qt::LeftButton);
    ASSERT_TRUE(e.Picture2->isVisible());
    EXPECT_FALSE(e.ComKosin->Enabled());
    EXPECT_FALSE(e.ComPaste->Enabled());
    clickCell(e.gridKosin, 1, 3);
    EXPECT_TRUE(e.ComPaste->Enabled());
    QTest::mousePress(e.ComPaste, Qt::LeftButton);   // as the pointer presses it: the history keeps the focus
    EXPECT_TRUE(e.gridKosin->hasFocus());
    EXPECT_TRUE(e.DragPicture->isVisible());
    mouse(e.ComPaste, QEvent::MouseButtonRelease, cellCentre(e.gridKosin, 1, 3));
    EXPECT_TRUE(e.ComPaste->Enabled());
    clickCell(e.gridConc, 3, 2);
    EXPECT_FALSE(e.ComPaste->Enabled());
    QTest::mouseClick(e.comF[3], Qt::LeftButton);   // another page of the sheet: the panel stays, the button off
    EXPECT_TRUE(e.Picture2->isVisible());
    EXPECT_FALSE(e.ComKosin->Enabled());
    QTest::mouseClick(e.ComKosinClose, Qt::LeftButton);
    EXPECT_TRUE(e.ComKosin->Enabled());
    EXPECT_TRUE(e.gridConc->hasFocus());
    e.comF[1]->click();
}

TEST_F(EditorTest, FoundationSheetsOfTheCalculationOpenInTheEditor)
{
    KisoRec f;
    f.DksName = QStringLiteral("F1");
    f.DksX = f.DksY = 2000;
    f.DksArea = 4;
    f.DksEdge = {{1000, 1000, 0, 3000, 1000}, {3000, 1000, 0, 3000, 3000}, {3000, 3000, 0, 1000, 3000}, {1000, 3000, 0, 1000, 1000}};
    ASSERT_TRUE(KisoFile_Write(1, {f, f}, qrt95::MayRewrite::Yes));
    DksListRec m;
    m.MarkName() = QStringLiteral("01+F1");
    m.v(DKSbs) = QStringLiteral("500");
    ASSERT_TRUE(DksListFile_Write({m}, qrt95::ListKept<qrt95::DksListRec>::afresh()).ok());
    jobContext().EntryWork = 19;   // a re-run: the job's title file stays as it is
    const calc::CalcRunResult run = calc::CalcRun(calc::KisoCalculation(), {}, 150);
    ASSERT_TRUE(run.completed) << run.failure.text.toStdString();

    frmQRTedit& e = openEditor(KISO, 0);
    EXPECT_TRUE(e.gridConc->TextMatrix(1, 1).startsWith(QStringLiteral("図№1】"))) << e.gridConc->TextMatrix(1, 1).toStdString();
    EXPECT_EQ(e.gridConc->TextMatrix(1, 2), QStringLiteral("(2.00*2.00)*0.50"));
    EXPECT_EQ(e.gridConc->TextMatrix(1, 3), QStringLiteral("2.00"));
    EXPECT_EQ(e.gridConc->TextMatrix(1, 5), QStringLiteral("4.00"));
}

// A formwork formula as the column calculation writes it, restored from the history after a
// recalculation dropped it: drag from the panel's paste button onto the row with the mouse. A
// formula typed with a character the cell does not take is refused with a word.
TEST_F(EditorTest, AFormworkFormulaOfTheCalculationComesBackFromTheHistory)
{
    const QString perimeter = QStringLiteral("周長= 2.40*(3.50+0.15)");
    auto calculateWith = [&](bool formwork) {
        SheetRow r = testsupport::columnRow(QStringLiteral("C1 600x600"));
        if (formwork) {
            r.C_KataSiki = perimeter;
            r.C_KataTi = cur(8.76);
        }
        for (bool copy : {false, true})
            ASSERT_TRUE(SheetFile_Write(JobFilePath(SheetFile_Name(COLM, 1, copy)), QVector<SheetRow>{r}));
    };
    calculateWith(true);
    frmQRTedit& e = openEditor(COLM, 1);
    e.gridConc->setRow(1);
    e.gridConc->setCol(8);
    QTest::keyClicks(e.gridConc, QStringLiteral("3"));   // the formwork places, recorded in the history
    ASSERT_TRUE(e.InputText->isVisible());
    QTest::keyClick(e.InputText, Qt::Key_Return);
    EXPECT_EQ(e.gridConc->TextMatrix(1, 9), QStringLiteral("26.28"));
    e.gridConc->setRow(2);
    e.gridConc->setCol(6);
    QTest::keyClicks(e.gridConc, QStringLiteral("2"));
    ASSERT_TRUE(e.InputText->isVisible());
    QTest::keyClicks(e.InputText, QStringLiteral(".4x3"));
    testsupport::dialogs().answer(vbui::vbOK);
    QTest::keyClick(e.InputText, Qt::Key_Return);
    EXPECT_EQ(testsupport::dialogs().last().text, want::kAreaFormulaRefusedText);
    EXPECT_TRUE(e.InputText->isVisible());
    QTest::keyClick(e.InputText, Qt::Key_Escape);
    e.comF[1]->click();

    calculateWith(false);
    frmQRTedit& again = openEditor(COLM, 1);
    EXPECT_TRUE(again.gridConc->TextMatrix(1, 6).isEmpty());
    QTest::mouseClick(again.ComKosin, Qt::LeftButton);
    ASSERT_TRUE(again.Picture2->isVisible());
    EXPECT_EQ(again.gridKosin->TextMatrix(1, 7), perimeter);
    clickCell(again.gridKosin, 1, 2);
    again.gridKosin->setRow(1);
    again.gridKosin->setCol(2);
    again.gridKosin->setColSel(12);
    const size_t shown = testsupport::dialogs().records().size();
    mouse(again.ComPaste, QEvent::MouseButtonPress, centreOf(again.ComPaste));
    const QPoint onRow1 = cellCentre(again.gridConc, 1, 3);
    mouse(again.ComPaste, QEvent::MouseMove, onRow1);
    mouse(again.ComPaste, QEvent::MouseButtonRelease, onRow1);
    EXPECT_EQ(testsupport::dialogs().records().size(), shown);   // nothing refused
    EXPECT_EQ(again.gridConc->TextMatrix(1, 6), perimeter);
    EXPECT_EQ(again.gridConc->TextMatrix(1, 7), QStringLiteral("8.76"));
    EXPECT_EQ(again.gridConc->TextMatrix(1, 9), QStringLiteral("26.28"));
    again.comF[1]->click();
    OpenSheet back;
    OpenSheet_Load(back, COLM, 1);
    EXPECT_EQ(back.row(1).C_KataSiki, perimeter);
}

// The history grid holds its 512 entry rows under the captions, the figure columns shaded down
// to the last; past the entries of the page's history the rows stand empty, with nothing left
// of the longer history of the other page.
TEST_F(EditorTest, TheHistoryGridHoldsItsEntryRowsEmptyPastTheHistory)
{
    writeSheet(namedRows(5));
    frmQRTedit& e = openEditor(COLM, 1);
    QTest::mouseClick(e.comF[6], Qt::LeftButton);
    for (int r = 1; r <= 4; ++r) {
        typeInto(e, e.gridTekn, r, 6, QStringLiteral("4"));
        pressEnter(e);
    }
    QTest::mouseClick(e.ComKosin, Qt::LeftButton);
    ASSERT_TRUE(e.Picture2->isVisible());
    EXPECT_EQ(e.gridKosin->Rows(), 513);
    QTest::mouseClick(e.ComKosinClose, Qt::LeftButton);
    QTest::mouseClick(e.comF[5], Qt::LeftButton);
    for (int r = 1; r <= 3; ++r) {
        typeInto(e, e.gridConc, r, 2, QStringLiteral("2*3"));
        pressEnter(e);
    }
    QTest::mouseClick(e.ComKosin, Qt::LeftButton);
    ASSERT_TRUE(e.Picture2->isVisible());
    vbui::FlexGrid* g = e.gridKosin;
    ASSERT_EQ(g->Rows(), 513);
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(g->TextMatrix(r, 1), QString::number(r));
    QStringList left;
    for (int r = 4; r < g->Rows(); ++r)
        for (int c = 0; c < g->Cols(); ++c)
            if (!g->TextMatrix(r, c).isEmpty())
                left << QStringLiteral("%1,%2").arg(r).arg(c);
    EXPECT_EQ(left.join(QLatin1Char(' ')).toStdString(), "");
    for (int c : {4, 5}) {
        g->setRow(512);
        g->setCol(c);
        EXPECT_EQ(g->CellBackColor() == vb::palette::kLightGrey, c == 4) << c;
    }
    QTest::mouseClick(e.ComKosinClose, Qt::LeftButton);
    e.comF[1]->click();
}

// A panel left open over the sub-base page keeps the history it shows and deletes neither
// history there; the open concrete history holds the rebar page back from there too; back on
// the concrete page the concrete history opens again.
TEST_F(EditorTest, AHistoryPanelOverTheSubBasePageKeepsItsHistory)
{
    writeSheet(namedRows(2));
    for (const EditPage opened : {EditPage::Conc, EditPage::Tekn}) {
        const bool conc = opened == EditPage::Conc;
        SCOPED_TRACE(conc ? "conc" : "tekn");
        frmQRTedit& e = openEditor(COLM, 1);
        editBothPages(e);
        QTest::mouseClick(e.comF[conc ? 5 : 6], Qt::LeftButton);
        QTest::mouseClick(e.ComKosin, Qt::LeftButton);
        ASSERT_TRUE(e.Picture2->isVisible());
        vbui::FlexGrid* g = e.gridKosin;
        QStringList shown;
        for (int c = 0; c < g->Cols(); ++c)
            shown << g->TextMatrix(0, c) << g->TextMatrix(1, c);
        QTest::mouseClick(e.comF[7], Qt::LeftButton);
        ASSERT_TRUE(e.gridStGr->isVisible());
        ASSERT_TRUE(e.Picture2->isVisible());
        QStringList after;
        for (int c = 0; c < g->Cols(); ++c)
            after << g->TextMatrix(0, c) << g->TextMatrix(1, c);
        EXPECT_EQ(after, shown);
        testsupport::dialogs().answer(vbui::vbOK);
        QTest::mouseClick(e.ComKosinKill, Qt::LeftButton);
        EXPECT_EQ(e.session.ConcKosinData.KosinEntries.size(), 1);
        EXPECT_EQ(e.session.TeknKosinData.KosinEntries.size(), 1);
        QTest::mouseClick(e.comF[6], Qt::LeftButton);
        EXPECT_EQ(e.gridTekn->isVisible(), !conc);
        QTest::mouseClick(e.comF[5], Qt::LeftButton);
        ASSERT_TRUE(e.gridConc->isVisible());
        EXPECT_TRUE(e.Picture2->isVisible());
        EXPECT_TRUE(e.LblConcTitleKosin->isVisible());
        EXPECT_FALSE(e.LblTeknTitleKosin->isVisible());
        EXPECT_EQ(g->Cols(), 13);
        EXPECT_EQ(g->TextMatrix(1, 3), QStringLiteral("2*3"));
        QTest::mouseClick(e.ComKosinClose, Qt::LeftButton);
        e.comF[1]->click();
    }
}

// 履歴削除 asks with the kind's name; Cancel keeps everything, OK throws away the shown page's
// history, in memory and its file, and closes the panel for good; the other page's history stays.
TEST_F(EditorTest, DeletingThePagesHistoryAsksAndKeepsTheOtherPage)
{
    for (const EditPage shown : {EditPage::Conc, EditPage::Tekn}) {
        const bool conc = shown == EditPage::Conc;
        SCOPED_TRACE(conc ? "conc" : "tekn");
        writeSheet(namedRows(2));
        frmQRTedit& e = openEditor(COLM, 1);
        editBothPages(e);
        for (const KosinPage p : {KosinPage::Conc, KosinPage::Tekn})
            ASSERT_TRUE(KosinData_Write(p == KosinPage::Conc ? e.session.ConcKosinData : e.session.TeknKosinData, p,
                                        COLM, 1));
        const QString shownFile = KosinFile_Name(conc ? KosinPage::Conc : KosinPage::Tekn, COLM, 1);
        const QString otherFile = KosinFile_Name(conc ? KosinPage::Tekn : KosinPage::Conc, COLM, 1);
        QTest::mouseClick(e.comF[conc ? 5 : 6], Qt::LeftButton);
        QTest::mouseClick(e.ComKosin, Qt::LeftButton);
        ASSERT_TRUE(e.Picture2->isVisible());
        KosinData& mine = conc ? e.session.ConcKosinData : e.session.TeknKosinData;
        const KosinData& other = conc ? e.session.TeknKosinData : e.session.ConcKosinData;

        testsupport::dialogs().answer(vbui::vbCancel);
        QTest::mouseClick(e.ComKosinKill, Qt::LeftButton);
        EXPECT_EQ(testsupport::dialogs().last().text, QStringLiteral("柱 更新データを削除します。"));
        EXPECT_EQ(testsupport::dialogs().last().title, QStringLiteral("更新データ削除"));
        EXPECT_FALSE(mine.empty());
        EXPECT_TRUE(QFile::exists(vb::localPath(JobFilePath(shownFile))));
        EXPECT_TRUE(e.Picture2->isVisible());

        testsupport::dialogs().answer(vbui::vbOK);
        QTest::mouseClick(e.ComKosinKill, Qt::LeftButton);
        EXPECT_TRUE(mine.empty());
        EXPECT_FALSE(other.empty());
        EXPECT_FALSE(QFile::exists(vb::localPath(JobFilePath(shownFile))));
        EXPECT_TRUE(QFile::exists(vb::localPath(JobFilePath(otherFile))));
        EXPECT_FALSE(e.Picture2->isVisible());
        EXPECT_FALSE(e.ComKosin->Enabled());
        QTest::mouseClick(e.comF[conc ? 6 : 5], Qt::LeftButton);
        QTest::mouseClick(e.comF[conc ? 5 : 6], Qt::LeftButton);
        EXPECT_FALSE(e.Picture2->isVisible());
        e.comF[1]->click();
        QFile::remove(vb::localPath(JobFilePath(otherFile)));
    }
}

// Another page number or the other display size opens the concrete history again where it
// opens, the paste button off; the rebar history stays where it was moved.
TEST_F(EditorTest, TheConcreteHistoryOpensAgainForAnotherPageOrSize)
{
    writeSheet(namedRows(2));
    frmQRTedit& e = openEditor(COLM, 1);
    editBothPages(e);
    const double px = vbui::Screen::TwipsPerPixelY();
    const struct {
        EditPage page;
        const char* action;
    } cases[] = {{EditPage::Conc, "next"}, {EditPage::Conc, "back"}, {EditPage::Conc, "size"},
                 {EditPage::Tekn, "next"}, {EditPage::Tekn, "size"}};
    for (const auto& c : cases) {
        const bool conc = c.page == EditPage::Conc;
        SCOPED_TRACE(testing::Message() << (conc ? "conc " : "tekn ") << c.action);
        QTest::mouseClick(e.comF[conc ? 5 : 6], Qt::LeftButton);
        e.pageGrid()->setRow(1);
        QTest::mouseClick(e.ComKosin, Qt::LeftButton);
        ASSERT_TRUE(e.Picture2->isVisible());
        const double opensAt = e.Picture2->Top();
        e.Picture2_MouseDown(0);
        e.Picture1->dropFrom(e.Picture2, 0, 1000);
        ASSERT_NEAR(e.Picture2->Top(), e.Picture1->Top() + 1000, px);
        clickCell(e.gridKosin, 1, 3);
        ASSERT_TRUE(e.ComPaste->Enabled());
        const std::string a = c.action;
        if (a == "size") {
            QTest::mouseClick(e.comHyoji, Qt::LeftButton);
        } else {
            QTest::mouseClick(e.comF[3], Qt::LeftButton);
            if (a == "back")
                QTest::mouseClick(e.comF[2], Qt::LeftButton);
        }
        ASSERT_TRUE(e.Picture2->isVisible());
        if (conc) {
            EXPECT_NEAR(e.Picture2->Top(), opensAt, px);
            EXPECT_FALSE(e.ComPaste->Enabled());
        } else {
            EXPECT_NEAR(e.Picture2->Top(), e.Picture1->Top() + 1000, px);
        }
        EXPECT_FALSE(e.ComKosin->Enabled());
        QTest::mouseClick(e.ComKosinClose, Qt::LeftButton);
        if (a == "size")
            QTest::mouseClick(e.comHyoji, Qt::LeftButton);
        if (a == "next")
            QTest::mouseClick(e.comF[2], Qt::LeftButton);
    }
    e.comF[1]->click();
}

// Gripped 300 twips below its top, the panel dropped over its own history grid lands with its
// top 300 twips above the drop point, as dropped over the page area at the same height.
TEST_F(EditorTest, ThePanelDroppedOnItsOwnHistoryLandsAsOnThePage)
{
    writeSheet(namedRows(2));
    frmQRTedit& e = openEditor(COLM, 1);
    typeInto(e, e.gridConc, 1, 2, QStringLiteral("2*3"));
    pressEnter(e);
    QTest::mouseClick(e.ComKosin, Qt::LeftButton);
    ASSERT_TRUE(e.Picture2->isVisible());
    const double px = vbui::Screen::TwipsPerPixelY();
    const auto windowTop = [&](QWidget* w) { return w->mapTo(&e, QPoint(0, 0)).y() * px; };
    const double at = windowTop(e.gridKosin) + 200;   // a height within the history grid
    for (const bool onPage : {false, true}) {
        SCOPED_TRACE(onPage ? "page area" : "history grid");
        e.Picture2_MouseDown(300);
        if (onPage)
            e.Picture1->dropFrom(e.Picture2, 100, at - windowTop(e.Picture1));
        else
            e.gridKosin->dropFrom(e.Picture2, 100, at - windowTop(e.gridKosin));
        EXPECT_NEAR(e.Picture2->Top(), at - 300, 2 * px);
        EXPECT_NEAR(e.Picture2->Left(), e.Picture1->Left(), px);
    }
    QTest::mouseClick(e.ComKosinClose, Qt::LeftButton);
    e.comF[1]->click();
}
