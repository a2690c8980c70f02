// The sheet editor's page grids and entry box as the focus and the cursor move: the buttons
// that can be pressed, the cursor rules past the computed columns, the paste target, the
// entry box's length limit, space filter, header hints and pre-filling.
#include "sheets/frm_qrt_edit.h"

#include "sheets/model/editor_cursor.h"

#include <algorithm>

using namespace qrt95;

namespace sheets {

namespace {

// The text without its leading and trailing half-width spaces (full-width ones hold places of
// a name's layout).
QString trimHalfWidth(const QString& t)
{
    qsizetype a = 0, e = t.size();
    while (a < e && t.at(a) == QLatin1Char(' '))
        ++a;
    while (e > a && t.at(e - 1) == QLatin1Char(' '))
        --e;
    return t.mid(a, e - a);
}

} // namespace

int16_t& frmQRTedit::moveFlag(const vbui::FlexGrid* g)
{
    return g == gridConc ? ConcMoveFlag : g == gridTekn ? TeknMoveFlag : StGrMoveFlag;
}

void frmQRTedit::gridConc_GotFocus() { PageGrid_GotFocus(EditPage::Conc); }
void frmQRTedit::gridTekn_GotFocus() { PageGrid_GotFocus(EditPage::Tekn); }
void frmQRTedit::gridStGr_GotFocus() { PageGrid_GotFocus(EditPage::StGr); }

// Paging and the switches to the other pages; the undo only while an entry is open. The copy
// button serves the concrete and rebar pages.
void frmQRTedit::PageGrid_GotFocus(EditPage page)
{
    auto enable = [this](int i, bool on) { comF[i]->vbui::Control::setEnabled(on); };
    enable(1, true);
    enable(2, session.PageNo > 1);
    enable(3, true);
    enable(4, false);
    enable(5, page != EditPage::Conc);
    enable(6, page != EditPage::Tekn);
    enable(7, page != EditPage::StGr && SubBasePage_Offered(session));
    enable(8, true);
    enable(9, true);
    enable(10, page != EditPage::StGr);
}

void frmQRTedit::gridConc_LeaveCell() { PrevCol = int16_t(gridConc->Col()); }
void frmQRTedit::gridTekn_LeaveCell() { PrevCol = int16_t(gridTekn->Col()); }
void frmQRTedit::gridStGr_LeaveCell() { PrevCol = int16_t(gridStGr->Col()); }

void frmQRTedit::gridConc_RowColChange() { PageGrid_RowColChange(gridConc); }
void frmQRTedit::gridTekn_RowColChange() { PageGrid_RowColChange(gridTekn); }
void frmQRTedit::gridStGr_RowColChange() { PageGrid_RowColChange(gridStGr); }

void frmQRTedit::PageGrid_RowColChange(vbui::FlexGrid* g)
{
    if (g != pageGrid() || moveFlag(g) == 1)
        return;
    const int row = g->Row();
    int fixed = g->FixedCols();
    const int col = Cursor_RuleColumn(session.page, g->Col(), PrevCol,
                                      [g, row](int c) { return g->TextMatrix(row, c).isEmpty(); }, fixed);
    {
        const MoveHold hold(moveFlag(g));
        if (fixed != g->FixedCols())
            g->setFixedCols(fixed);
        if (col != g->Col())
            g->setCol(col);
    }
    // the area and total length columns take no entry: an open box closes when the cursor comes
    if (session.page != EditPage::StGr && g->Col() == 9 && PrevCol != 9 && InputText->isVisible()) {
        closeEntry();
        g->SetFocus();
    }
}

void frmQRTedit::gridConc_SelChange() { PasteTarget_Shape(gridConc); }
void frmQRTedit::gridTekn_SelChange() { PasteTarget_Shape(gridTekn); }

// The totals grids follow the page grid sideways by themselves (FlexGrid::alignUnder).
void frmQRTedit::gridConc_Scroll() { InputText_FollowCell(); }
void frmQRTedit::gridStGr_Scroll() { InputText_FollowCell(); }

void frmQRTedit::InputText_FollowCell()
{
    vbui::FlexGrid* g = pageGrid();
    if (!InputText->isVisible() || entryRow < 1 || entryCol < 1)
        return;
    const QRect cell = g->visualRect(g->model()->index(entryRow, entryCol));
    const QPoint at = InputText->parentWidget()->mapFromGlobal(g->viewport()->mapToGlobal(cell.topLeft()));
    InputText->QLineEdit::move(at);
}

// The Right arrow on the columns that end a row's entries: the concrete page's area columns
// lead from plane to curved to deck and on to the next row's plane area, the rebar page's
// total length and the sub-base page's last thickness to the next row's name. On grid row 40
// only the column changes. The move is the key's whole effect.
bool frmQRTedit::PageGrid_RightMove(vbui::FlexGrid* g)
{
    const int row = g->Row(), col = g->Col();
    const int down = std::min(row + 1, kSheetRowsPerPage);
    switch (session.page) {
    case EditPage::Conc:
        if (col == 9)
            PageGrid_CursorTo(g, row, 10);
        else if (col == 10)
            PageGrid_CursorTo(g, down, 11);
        else if (col == 11)
            PageGrid_CursorTo(g, down, 9);
        else
            return false;
        return true;
    case EditPage::Tekn:
        if (col != 9)
            return false;
        PageGrid_CursorTo(g, down, 1);
        return true;
    case EditPage::StGr:
        break;
    }
    if (col != 29)
        return false;
    PageGrid_CursorTo(g, down, 1);
    return true;
}

// An ordinary cursor move (the cursor rules apply), the cell brought into view.
void frmQRTedit::PageGrid_CursorTo(vbui::FlexGrid* g, int row, int col)
{
    if (g->Col() != col)
        g->setCol(col);
    if (g->Row() != row)
        g->setRow(row);
    g->showCell(g->Row(), g->Col());
}

// ConcInput_MaxLen, TeknInput_MaxLen, StGrInput_MaxLen: the limit of the cursor's column; a
// column without one keeps the limit the box has.
void frmQRTedit::ConcInput_MaxLen() { EntryBox_LimitTo(EditPage::Conc, gridConc->Col()); }
void frmQRTedit::TeknInput_MaxLen() { EntryBox_LimitTo(EditPage::Tekn, gridTekn->Col()); }
void frmQRTedit::StGrInput_MaxLen() { EntryBox_LimitTo(EditPage::StGr, gridStGr->Col()); }

void frmQRTedit::EntryBox_LimitTo(EditPage page, int col)
{
    if (const int n = EntryBox_MaxLen(page, col))
        InputText->setMaxLength(n);
}

// The space filter of the formula columns; the caret stays behind the character it followed.
void frmQRTedit::InputText_Change()
{
    const QString text = InputText->Text();
    if (text.isEmpty() || !EntryBox_SpaceFree(session.page, entryCol))
        return;
    const QString filtered = EntryBox_SpacesOut(text);
    if (filtered == text)
        return;
    const int caret = int(EntryBox_SpacesOut(text.left(InputText->SelStart())).size());
    InputText->setText(filtered);
    InputText->setSelStart(std::min(caret, int(filtered.size())));
}

// A click in the box ends the entry while only the rebar names' legend list is open beside it.
void frmQRTedit::InputText_Click()
{
    if (!LegendCombos[4]->isVisible())
        return;
    for (vbui::ComboBox* c : {LegendCombos[0], LegendCombos[1], LegendCombos[2], LegendCombos[3], KeiCombo, TeknLCombo, TeknPCombo})
        if (c->isVisible())
            return;
    int enter = 13;
    InputText_KeyPress(enter);
}

void frmQRTedit::InputText_GotFocus()
{
    for (int i : {1, 6, 5, 2, 3, 7, 8})
        comF[i]->vbui::Control::setEnabled(false);
    comHyoji->vbui::Control::setEnabled(false);
    comF[4]->vbui::Control::setEnabled(true);
    comF[9]->vbui::Control::setEnabled(true);
    if (entryFresh)   // back from a legend list or a number picker the text stays as it was left
        InputText_Prepare();
}

// The box just opened on a cell: its text trimmed, the input method and header hint of the
// column, on the sub-base page an empty cell offered from the row's concrete part.
void frmQRTedit::InputText_Prepare()
{
    entryFresh = false;
    InputText->setText(trimHalfWidth(InputText->Text()));
    vbui::FlexGrid* g = pageGrid();
    const int col = entryCol;
    // the name column takes Japanese; the input method is off on the others of the two pages
    if (col == 1)
        InputText->setIMEMode(vbui::vbIMENoOp);
    else if (session.page != EditPage::StGr)
        InputText->setIMEMode(vbui::vbIMEOff);
    static const struct {
        EditPage page;
        int col;
        const char* hint;
    } hints[] = {{EditPage::Conc, 1, "▲階▲名称▲記号▲寸法      "},
                 {EditPage::Conc, 6, " ▲型  枠  計  算  式 "},
                 {EditPage::Tekn, 1, "▲階▲記号▲名称▲寸法      "},
                 {EditPage::Tekn, 3, "▲鉄 筋 長 計 算 式"},
                 {EditPage::Tekn, 6, "▲鉄 筋 本数 計 算 式"}};
    for (const auto& h : hints)
        if (h.page == session.page && h.col == col)
            g->setTextMatrix(0, col, QString::fromUtf8(h.hint));
    if (session.page != EditPage::StGr || !InputText->Text().isEmpty())
        return;
    // the sub-base row offered what the concrete part of the row holds
    const int i = SheetPage_FirstRow(session.PageNo) + entryRow - 1;
    if (i < 1 || i > kSheetMaxRows)
        return;
    const SheetRow& r = session.sheet.row(i);
    if (col == 1 && r.StGr_MeiSyo.isEmpty())
        InputText->setText(r.C_MeiSyo);
    else if (col == 2 && r.StGr_Siki.isEmpty())
        InputText->setText(r.C_ConcSiki);
    else if (col == 4 && r.StGr_Kasyo == 0)
        InputText->setText(QString::number(r.C_ConcKasyo));
}

void frmQRTedit::InputText_LostFocus()
{
    comHyoji->vbui::Control::setEnabled(true);
    vbui::FlexGrid* g = pageGrid();
    for (int c = 1; c < g->Cols(); ++c)
        g->setTextMatrix(0, c, Page_Header(session.page, c));
}

} // namespace sheets
