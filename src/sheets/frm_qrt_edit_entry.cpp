// The sheet editor's entry box over the page cells: opening and closing it, its keys, the
// legend lists, number pickers and diameter box, and the keys of the page grids.
#include "sheets/frm_qrt_edit.h"

#include "platform/ui/dialogs.h"
#include "sheets/model/editor_cursor.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/sheet_text.h"

#include <QDateTime>

#include <algorithm>

using namespace qrt95;

namespace sheets {

// Undo puts the opening text back and sends it through the same path as Enter, so Editor_Enter
// gets equal new and old texts and the box closes by the usual route. With only the diameter box
// open it does nothing, since InputText is hidden then.
void frmQRTedit::comF4_Click()
{
    if (!InputText->isVisible())
        return;
    InputText->setText(UndoText);
    int enter = 13;
    InputText_KeyPress(enter);
}

// Opens the box on the cursor's cell. With replace the typed character takes the place of the
// cell's text, otherwise the cell's text is edited. The cell position and UndoText are set before
// any box gets the focus, because the focus handler already works with them.
void frmQRTedit::openEntry(const QString& typed, bool replace)
{
    vbui::FlexGrid* g = pageGrid();
    if (session.copy.pending() && session.page != EditPage::StGr)
        return;
    const int row = g->Row(), col = g->Col();
    // Grid row 0 is the header.
    if (row < 1 || !Page_TakesEntry(session.page, col))
        return;
    // Grid rows count from 1 on each page: if the page starts at sheet row 41, grid row 3 is sheet
    // row 43.
    const int i = SheetPage_FirstRow(session.PageNo) + row - 1;
    // The range test stands first so that no sheet row past kSheetMaxRows is read. A diameter of
    // 16 is turned away, 19 goes on.
    if (session.page == EditPage::Tekn && col == kTeknAncCol && (i > kSheetMaxRows || session.sheet.row(i).T_Kei <= 16))
        return;   // mechanical anchorages from D19 on
    entryRow = row;
    entryCol = col;
    // Stays the cell's old text even when a typed character replaces it, so undo and the
    // comparison on Enter have the true former value.
    UndoText = g->TextMatrix(entryRow, entryCol);
    InputText->setFontSize(g->FontSize());   // the characters of the cell under it
    // The diameter column has its own box and leaves here; InputText stays hidden and
    // KeiCombo_KeyDown finishes the entry.
    if (session.page == EditPage::Tekn && entryCol == 2) {   // KeiCombo_Dsp
        KeiCombo->Move(g->Left() + g->CellLeft(), g->Top() + g->CellTop(), std::max(g->CellWidth(), 900.0));
        KeiCombo->setText(replace ? typed : UndoText);
        KeiCombo->vbui::Control::setVisible(true);
        KeiCombo->SetFocus();
        return;
    }
    // The length limit must be set before the text: a shorter limit left from another column would
    // cut the text as it is put in.
    switch (session.page) {
    case EditPage::Conc:
        ConcInput_MaxLen();
        break;
    case EditPage::Tekn:
        TeknInput_MaxLen();
        break;
    case EditPage::StGr:
        StGrInput_MaxLen();
        break;
    }
    InputText->Move(g->Left() + g->CellLeft(), g->Top() + g->CellTop(), std::max(g->CellWidth(), 1800.0), g->CellHeight());
    // Must be true before SetFocus, because InputText_GotFocus prepares the text only then;
    // InputText_Prepare clears it, so the test below does not prepare twice.
    entryFresh = true;
    InputText->setText(replace ? typed : UndoText);
    InputText->vbui::Control::setVisible(true);
    InputText->SetFocus();
    if (entryFresh)   // the window is not the active one: the focus comes with it later
        InputText_Prepare();
}

// Esc drops the entry. Nothing has to be restored, as the typed text has not been written to the
// grid or the sheet.
void frmQRTedit::InputText_KeyDown(int& keyCode, int shift)
{
    (void)shift;
    if (keyCode == 27) {
        keyCode = 0;
        closeEntry();
        pageGrid()->SetFocus();
    }
}

// Only hides the boxes. entryRow, entryCol and UndoText keep their values, which the Enter
// handlers still use after this call, and giving the focus back to the grid is left to the caller.
void frmQRTedit::closeEntry()
{
    InputText->vbui::Control::setVisible(false);
    KeiCombo->vbui::Control::setVisible(false);
    for (vbui::ComboBox* c : {LegendCombos[0], LegendCombos[1], LegendCombos[2], LegendCombos[3], LegendCombos[4], FrmCombo,
                              TeknLCombo, TeknPCombo})
        c->vbui::Control::setVisible(false);
}

// The Up arrow (38) opens the helper list that suits the cell: in column 1 the legend list for the
// caret's place, in a formula column the number picker.
void frmQRTedit::InputText_KeyUp(int& keyCode, int shift)
{
    (void)shift;
    if (keyCode != 38 || !InputText->isVisible())
        return;
    vbui::FlexGrid* g = pageGrid();
    // Lists are placed in fractions of the grid's width. On the concrete page a width of 14800
    // gives a unit of 100, so legend list 1 opens 1000 from the grid's left edge and is 1100 wide.
    const double unit = g->Width() / (session.page == EditPage::Conc ? 148.0 : 160.0);
    if (entryCol == 1) {
        // Kept in the member because LegendCombo_KeyEnter later overwrites the name at this place,
        // when the focus has long left the box.
        CaretBytePos = StrByteWidth(InputText->Text().left(InputText->SelStart()));   // StrByteWidth_Head
        const int which = Legend_ForCaret(session.page, entryCol, CaretBytePos);
        if (which < 0)
            return;
        // KaiCombo_Dsp, C_MeiSyoCombo_Dsp, KigoCombo_Dsp, SnpoCombo_Dsp, T_MeiSyoCombo_Dsp.
        vbui::ComboBox* c = LegendCombos[which];
        c->Clear();
        for (const QString& item : session.legends[size_t(which)])
            c->AddItem(item);
        static const int offsets[] = {5, 10, 16, 22, 10};
        c->Move(g->Left() + offsets[which] * unit, g->Top(), 11 * unit);
        // Text and ComboIndex both start at the first entry. With an empty list the text is blank,
        // and the range check in LegendCombo_KeyEnter stops a deletion.
        c->setText(c->ListCount() > 0 ? c->List(0) : QString());
        ComboIndex = 0;
        c->vbui::Control::setVisible(true);
        c->SetFocus();
        return;
    }
    // FrmCombo_Dsp, TeknLCombo_Dsp, TeknPCombo_Dsp: the number picker of a formula column.
    vbui::ComboBox* picker = nullptr;
    if (session.page == EditPage::Conc && entryCol == 6)
        picker = FrmCombo;
    else if (session.page == EditPage::Tekn && entryCol == 3)
        picker = TeknLCombo;
    else if (session.page == EditPage::Tekn && entryCol == 6)
        picker = TeknPCombo;
    if (!picker)
        return;
    const int row = SheetPage_FirstRow(session.PageNo) + entryRow - 1;
    QString formula = session.sheet.row(row).C_ConcSiki;
    // The rebar pickers fall back on the nearest concrete formula above: from row 50 the search
    // runs up to row 30, from row 5 to row 1. The formwork picker looks at its own row only.
    if (picker != FrmCombo && Entry_IsEmpty(formula))
        for (int i = row; i >= std::max(1, row - 20); --i)
            if (!session.sheet.row(i).C_ConcSiki.isEmpty()) {
                formula = session.sheet.row(i).C_ConcSiki;
                break;
            }
    picker->Clear();
    for (const QString& item : NumberPicker_Items(formula))
        picker->AddItem(item);
    // The whole formula is the picker's first text, so Enter without a choice takes all of it.
    picker->setText(formula);
    picker->Move(InputText->Left(), g->Top(), 30 * unit);
    ComboIndex = 0;
    picker->vbui::Control::setVisible(true);
    picker->SetFocus();
}

// Enter on a text adds it to the legend list and writes it into the name at the remembered caret;
// Enter on a blank text deletes the chosen legend entry after a question; Esc goes back to the
// box.
void frmQRTedit::LegendCombo_KeyEnter(int& keyCode, int index)
{
    vbui::ComboBox* c = LegendCombos[index];
    QStringList& list = session.legends[size_t(index)];
    // Without a current item ComboIndex keeps the last choice, so a blanked text still tells which
    // entry is meant.
    if (c->currentIndex() >= 0)
        ComboIndex = int16_t(c->currentIndex());
    if (keyCode == 27) {
        keyCode = 0;
        c->vbui::Control::setVisible(false);
        if (InputText->isVisible())
            InputText->SetFocus();
        return;
    }
    if (!vbui::EnterTaken(keyCode))
        return;
    const QString text = c->Text();
    if (text.trimmed().isEmpty()) {
        if (ComboIndex < 0 || ComboIndex >= list.size())
            return;
        // The second button is the default, so a further Enter by habit keeps the entry.
        if (vbui::MsgBox(QStringLiteral("凡例データ[") + list[ComboIndex] + QStringLiteral("]は削除されます。よろしいですか？"),
                         vbui::vbYesNo + vbui::vbCritical + vbui::vbDefaultButton2, QStringLiteral("削除警告")) != vbui::vbYes)
            return;
        // The session's list and the combo are shortened together, as ComboIndex counts in both.
        list.removeAt(ComboIndex);
        c->RemoveItem(ComboIndex);
        c->setText(QStringLiteral("     "));
        ComboIndex = -1;
        return;
    }
    // On a refusal the list stays open and the entry box keeps its text.
    if (!LegendCombo_ItemAdd(list, text, ComboIndex)) {
        vbui::MsgBox(kLegendRefusedText, vbui::vbExclamation, QStringLiteral("凡例"));
        return;
    }
    InputText->setText(Legend_Overwrite(InputText->Text(), text, CaretBytePos));
    c->vbui::Control::setVisible(false);
    InputText->setSelStart(std::max(0, CaretBytePos + int(text.size()) - 1));
    InputText->SetFocus();
    CaretBytePos = 0;
}

// Unlike a legend, the picked text replaces the whole content of the box, fitted by Str_FitWidth
// to 30. An empty choice leaves the box as it was.
void frmQRTedit::NumberPicker_KeyDown(int& keyCode, vbui::ComboBox* combo)
{
    if (keyCode == 27) {
        keyCode = 0;
        combo->vbui::Control::setVisible(false);
        InputText->SetFocus();
        return;
    }
    if (!vbui::EnterTaken(keyCode))
        return;
    if (!combo->Text().isEmpty())
        InputText->setText(Str_FitWidth(30, combo->Text()));
    combo->vbui::Control::setVisible(false);
    InputText->SetFocus();
    InputText->setSelStart(int(InputText->Text().size()));
}

// KeyPress of gridConc, gridTekn and gridStGr.
void frmQRTedit::PageGrid_KeyPress(int& keyAscii)
{
    vbui::FlexGrid* g = pageGrid();
    if (session.copy.pending() && session.page != EditPage::StGr) {   // a copy waits: only its keys act
        keyAscii = 0;
        return;
    }
    const int col = g->Col();
    const int i = SheetPage_FirstRow(session.PageNo) + g->Row() - 1;
    const bool switchColumn = (session.page == EditPage::Conc && col >= 9) ||
                              (session.page == EditPage::Tekn && (col == 9 || col == 12 || col == 13));
    // In these columns Enter changes the row itself instead of opening a box. Other keys fall
    // through to the normal handling below.
    if (switchColumn && vbui::EnterTaken(keyAscii)) {
        if (i < 1 || i > kSheetMaxRows)
            return;
        // From grid row 12 this leads to row 13, column 1; on row 40 only the column changes.
        if (session.page == EditPage::Tekn && col == 9 && session.sheet.row(i).T_ZenNaga == vb::Currency{}) {
            PageGrid_RightMove(g);   // a row without a length: on to the next row
            return;
        }
        const bool changed = session.page == EditPage::Conc ? ConcRow_SwapFormwork(session.sheet.row(i), col)
                                                            : RebarRow_MakeKind(session.sheet.row(i), col);
        if (changed) {
            fillRow(g->Row());
            fillTotals();
        }
        return;
    }
    if (vbui::EnterTaken(keyAscii)) {
        openEntry();
    } else if (EntryBox_Refuses(keyAscii)) {
        keyAscii = 0;   // as in the box: the character neither opens an entry nor reaches one
    } else if (keyAscii >= 32) {
        const QString t{QChar(char16_t(keyAscii))};
        // Cleared before the box opens, since the character already goes in as its first text and
        // must not arrive a second time.
        keyAscii = 0;
        openEntry(t, true);
    }
}

// gridConc_KeyDown, gridTekn_KeyDown and gridStGr_KeyDown.
void frmQRTedit::PageGrid_KeyDown(int& keyCode, int shift)
{
    const bool rangePage = session.page != EditPage::StGr;
    // Insert (45) opens rows only without a modifier, because Ctrl+Insert further down takes a
    // copy.
    if (keyCode == 45 && shift == 0 && rangePage) {
        keyCode = 0;
        comF8_Click();
    } else if (keyCode == 46 && rangePage) {
        keyCode = 0;
        // While a copy waits, Delete is swallowed and removes nothing.
        if (!session.copy.pending())
            rangeDelete();
    } else if (keyCode == 113) {   // F2
        keyCode = 0;
        openEntry();
    } else if (shift == 2 && (keyCode == 67 || keyCode == 45) && rangePage) {   // a new copy replaces a pending one
        keyCode = 0;
        Range_CopyTake();
    } else if (shift == 2 && keyCode == 86 && session.copy.pending()) {
        keyCode = 0;
        Range_PasteAt();
    } else if (keyCode == 27 && session.copy.pending()) {
        keyCode = 0;
        session.copy.clear();
        CopyData_Delete();
        CopyState_Show();
    } else if (keyCode == 39 && (!rangePage || !session.copy.pending())) {
        // The key is cleared only when the move was made here; otherwise the grid does its
        // ordinary step to the right.
        if (PageGrid_RightMove(pageGrid()))
            keyCode = 0;
    } else if (keyCode == 37 && !rangePage && pageGrid()->FixedCols() == 5 && pageGrid()->Col() == 5) {
        pageGrid()->setFixedCols(1);   // back to the count: the first columns scroll again
    }
}

// Enter hands the text to Editor_Enter. A refusal keeps the box open on its cell; any other result
// closes it, redraws the cells and totals and moves the cursor on.
void frmQRTedit::InputText_KeyPress(int& keyAscii)
{
    if (EntryBox_Refuses(keyAscii)) {
        keyAscii = 0;
        return;
    }
    if (!vbui::EnterTaken(keyAscii))
        return;
    EntryOutcome o = Editor_Enter(session, entryRow, entryCol, InputText->Text(), UndoText, QDateTime::currentDateTime());
    // A yes repeats the call with the question marked as answered. A no asks for the box to be
    // emptied, which the refusal branch below does.
    if (o.askSlash) {
        if (vbui::MsgBox(kSlashQuestionText, vbui::vbYesNo + vbui::vbDefaultButton2 + vbui::vbCritical, kSlashQuestionTitle) ==
            vbui::vbYes)
            o = Editor_Enter(session, entryRow, entryCol, InputText->Text(), UndoText, QDateTime::currentDateTime(), true);
        else
            o.emptyBox = true;
    }
    if (o.result == EntryResult::Refused) {
        if (o.emptyBox)
            InputText->setText(QString());
        if (!o.message.isEmpty())
            vbui::MsgBox(o.message, vbui::vbExclamation, QStringLiteral("計算書編集"));
        InputText->SetFocus();
        return;
    }
    closeEntry();
    vbui::FlexGrid* g = pageGrid();
    if (session.page == EditPage::Conc) {   // the entry writes its own cells; the others stay as shown
        const int i = SheetPage_FirstRow(session.PageNo) + entryRow - 1;
        if (i >= 1 && i <= kSheetMaxRows)
            for (int c : ConcEntry_Cells(entryCol, o.result, session.sheet.row(i)))
                g->setTextMatrix(entryRow, c, Page_CellText(session, entryRow, c));
    } else {
        // On the rebar and sub-base pages all 40 rows are filled again, not just the edited one.
        for (int r = 1; r <= kSheetRowsPerPage; ++r)
            fillRow(r);
    }
    fillTotals();
    if (Picture2->isVisible())
        KosinGrid_Fill();
    if (session.page == EditPage::Tekn && entryCol == kTeknAncCol)   // the anchorage counts go down the column
        g->setRow(std::min(entryRow + 1, kSheetRowsPerPage));
    else if ((o.result == EntryResult::Stored || o.result == EntryResult::Unchanged) && g->Col() + 1 < g->Cols())
        g->setCol(g->Col() + 1);   // the cursor rules carry it past the computed columns
    // The concrete history stands in for the sub-base page here, but the page test keeps the
    // button off there.
    const KosinData& d = session.page == EditPage::Tekn ? session.TeknKosinData : session.ConcKosinData;
    ComKosin->vbui::Control::setEnabled(session.page != EditPage::StGr && !d.empty());
    // Focus on the grid also runs PageGrid_GotFocus, which turns the paging and page buttons on
    // again that the box had disabled.
    g->SetFocus();
}

// The diameter does not pass through Editor_Enter, so this handler applies it, records the history
// and redraws by itself.
void frmQRTedit::KeiCombo_KeyDown(int& keyCode, int shift)
{
    (void)shift;
    if (keyCode == 27) {
        keyCode = 0;
        closeEntry();
        pageGrid()->SetFocus();
        return;
    }
    if (!vbui::EnterTaken(keyCode))
        return;
    const int i = SheetPage_FirstRow(session.PageNo) + entryRow - 1;
    const EntryOutcome o = RebarDiameter_Apply(session.sheet, i, KeiCombo->Text());
    if (o.result == EntryResult::Refused) {
        if (!o.message.isEmpty())
            vbui::MsgBox(o.message, vbui::vbExclamation, QStringLiteral("計算書編集"));
        return;
    }
    // Only a real change enters the history; texts that differ just in outer spaces count as
    // equal.
    if (o.result == EntryResult::Stored && KeiCombo->Text().trimmed() != UndoText.trimmed())
        Kosin_Record(session.TeknKosinData, KosinPage::Tekn, i, 2, session.sheet.row(i), QDateTime::currentDateTime());
    closeEntry();
    fillRow(entryRow);
    fillTotals();
    // On to the bar-length formula, the next entry of the row.
    pageGrid()->setCol(3);
    pageGrid()->SetFocus();
}

} // namespace sheets
