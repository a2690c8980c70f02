// The sheet editor's row commands: opening and deleting rows, range copy and paste.
#include "platform/core/palette.h"
#include "sheets/frm_qrt_edit.h"

#include "platform/ui/dialogs.h"
#include "shared/model/formula/number_text.h"

#include <algorithm>

using namespace qrt95;

namespace sheets {

void frmQRTedit::comF8_Click()
{
    vbui::FlexGrid* g = pageGrid();
    if (session.copy.pending()) {   // the copy is pasted or dropped first
        g->SetFocus();
        return;
    }
    // Grid row 1 is the page's first sheet row: with a first row of 41, grid row 3 gives 41 + 3 -
    // 1 = 43. A cursor on the captions counts as row 1.
    const int at = SheetPage_FirstRow(session.PageNo) + std::max(1, g->Row()) - 1;
    // On refusal the page is left as it stands, without a redraw.
    if (!OpenSheet_InsertRows(session.sheet, at, 1)) {
        vbui::MsgBox(QStringLiteral("最終行(5000行)にデータがあるため、行を開けられません。"), vbui::vbExclamation,
                     QStringLiteral("行開け"));
        return;
    }
    Page_Dsp();
}

// On the sub-base page whole sheet rows go at once; the concrete and rebar pages go through
// rangeDelete, which looks at the selected columns too.
void frmQRTedit::comF9_Click()
{
    vbui::FlexGrid* g = pageGrid();
    if (session.copy.pending()) {
        g->SetFocus();
        return;
    }
    if (session.page != EditPage::StGr) {
        rangeDelete();
        return;
    }
    const int row = std::max(1, g->Row());
    // One less than the page's first sheet row, so that adding a grid row counted from 1 gives the
    // sheet row.
    const int first = SheetPage_FirstRow(session.PageNo) - 1;
    // The selection may run upwards: Row 5 with RowSel 2 deletes first + 2 to first + 5.
    deleteRows(first + std::min(row, std::max(1, g->RowSel())), first + std::max(row, g->RowSel()));
    Page_Dsp();
    g->setRow(row);
}

// Takes sheet rows, not grid rows. A sheet row is shared by the pages, so data on the pages not
// shown would go with it and is asked about first. A refusal returns silently, and the callers
// redraw in either case.
void frmQRTedit::deleteRows(int a, int e)
{
    const QString pages = SheetRows_OtherPagesWithData(session, a, e);
    if (!pages.isEmpty() &&
        vbui::MsgBox(QStringLiteral("この範囲の") + pages + QStringLiteral("にデータがあります") + QChar(13) +
                         QStringLiteral("削除してよろしいですか？"),
                     vbui::vbOKCancel + vbui::vbExclamation, QStringLiteral("行削除")) != vbui::vbOK)
        return;
    SheetRows_Delete(session, a, e);
}

// If Range_HasOtherContent finds something, the range can only be cleared in place. Otherwise the
// user chooses between deleting the rows and closing up, clearing alone, or cancelling. No path
// returns early, so the selection colour is always put back.
void frmQRTedit::rangeDelete()
{
    vbui::FlexGrid* g = pageGrid();
    const int r1 = std::max(1, std::min(g->Row(), g->RowSel())), r2 = std::max(g->Row(), g->RowSel());
    const int c1 = std::max(1, std::min(g->Col(), g->ColSel())), c2 = std::max(g->Col(), g->ColSel());
    const int selColour = g->BackColorSel();
    g->setBackColorSel(0x0080FF);   // orange while asked
    const QString title = QStringLiteral("範囲削除");
    if (Range_HasOtherContent(session, r1, r2, c1, c2)) {
        if (vbui::MsgBox(QStringLiteral("行詰めをせず、指示範囲の削除だけを行います。よろしいですか？"),
                         vbui::vbOKCancel + vbui::vbExclamation, title) == vbui::vbOK)
            Range_Clear(session, r1, r2, c1, c2);
    } else {
        const int answer = vbui::MsgBox(QStringLiteral("指示範囲の削除を行い、行詰めを行います。よろしいですか？") + QChar(13) +
                                            QChar(13) + QStringLiteral("「はい」→削除後行詰め。「いいえ」→削除だけ。「ｷｬﾝｾﾙ」→中止"),
                                        vbui::vbYesNoCancel + vbui::vbExclamation, title);
        // deleteRows needs sheet rows, hence the offset; Range_Clear is given the grid rows as
        // they are. A yes here can still be followed by the question in deleteRows.
        const int first = SheetPage_FirstRow(session.PageNo) - 1;
        if (answer == vbui::vbYes)
            deleteRows(first + r1, first + r2);
        else if (answer == vbui::vbNo)
            Range_Clear(session, r1, r2, c1, c2);
    }
    g->setBackColorSel(selColour);
    Page_Dsp();
    // Set after the redraw, so the cursor ends at the top left of the range whatever was answered.
    g->setRow(std::min(r1, kSheetRowsPerPage));
    g->setCol(c1);
}

// One key both takes and pastes, the pending copy deciding which. It does nothing while an entry
// is open or on the sub-base page.
void frmQRTedit::comF10_Click()
{
    if (InputText->isVisible() || session.page == EditPage::StGr)
        return;
    if (session.copy.pending())
        Range_PasteAt();
    else
        Range_CopyTake();
    pageGrid()->SetFocus();
}

void frmQRTedit::Range_CopyTake()
{
    vbui::FlexGrid* g = pageGrid();
    Range_Copy(session, g->Row(), g->RowSel(), g->Col(), g->ColSel());
    CopyState_Show();
}

void frmQRTedit::Range_PasteAt()
{
    vbui::FlexGrid* g = pageGrid();
    const int top = std::max(1, std::min(g->Row(), g->RowSel()));
    const int col = g->Col();
    // The row count less one. This and single are read before Range_Paste, so placing the cursor
    // does not depend on what the paste leaves in session.copy.
    const int height = session.copy.lastRow - session.copy.firstRow;
    const bool single = session.copy.firstCol == session.copy.lastCol;
    const QString refused = Range_Paste(session, top, col);
    if (!refused.isEmpty()) {
        vbui::MsgBox(refused, vbui::vbExclamation, QStringLiteral("貼付"));
        return;
    }
    CopyState_Show();
    Page_Dsp();
    // The cursor stands below the pasted block: in the paste column after one column, else in column 1.
    const MoveHold hold(moveFlag(g));
    // A copy of rows 2 to 4 pasted at row 5 has height 2 and fills rows 5 to 7, so the cursor goes
    // to 8, or to the page's last row if that comes first.
    const int row = std::min(top + height + 1, kSheetRowsPerPage);
    g->setRow(row);
    g->setRowSel(row);
    g->setCol(single ? col : 1);
    g->setColSel(single ? col : 1);
}

// Brings the button and both grids in line with session.copy, so it is called after each take or
// paste. Both grids are coloured, not just the one shown.
void frmQRTedit::CopyState_Show()
{
    const bool pending = session.copy.pending();
    if (pending) {
        comF[10]->setBackColor(vb::palette::kYellow);
        // The caption doubles as the memory that a copy was pending: the button is reset only if
        // it still reads as paste, so its first caption stays until a copy has been taken.
        comF[10]->setCaption(kPasteCaption);
    } else if (comF[10]->Caption() == kPasteCaption) {
        comF[10]->setBackColor(vb::palette::kLightGrey);
        comF[10]->setCaption(kCopyCaptionAgain);
    }
    for (vbui::FlexGrid* g : {gridConc, gridTekn}) {
        g->setBackColorSel(pending ? vb::palette::kYellow : vb::palette::kBlue);
        g->setForeColorSel(pending ? 0 : vb::palette::kWhite);   // black on the yellow, white on the blue
    }
    if (pending)
        PasteTarget_Shape(pageGrid());
}

// Stretches the selection over the block a paste would cover. It gives way while moveFlag is 1,
// and holds that same flag while it moves the selection itself.
void frmQRTedit::PasteTarget_Shape(vbui::FlexGrid* g)
{
    const CopyBuffer& c = session.copy;
    if (moveFlag(g) == 1 || !c.pending() || g != pageGrid() || g->Row() < 1 || g->Col() < 1)
        return;
    const MoveHold hold(moveFlag(g));
    if (c.firstCol != c.lastCol) {   // a wider copy keeps its columns
        if (g->Col() != c.firstCol)
            g->setCol(c.firstCol);
        g->setColSel(std::min<int>(c.lastCol, g->Cols() - 1));
    } else {
        g->setColSel(g->Col());
    }
    // With the cursor on row 10 and a copy of rows 3 to 5, the selection ends at 12, cut off at
    // the page's last row.
    g->setRowSel(std::min(kSheetRowsPerPage, g->Row() + (c.lastRow - c.firstRow)));
}

} // namespace sheets
