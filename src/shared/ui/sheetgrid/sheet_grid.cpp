/*
 * Runs an editable sheet made of a grid, a text box laid over the cell being edited and, for plain
 * columns, a second grid with the totals. Build and Columns_Lay each set up one of the two sheet
 * forms, and plain_, headRows_ and cursor_ tell the shared methods which one is in force. Enter on
 * a cell records it in boxRow_ and boxCol_ and opens the box; Enter in the box passes the text to
 * the window's callback, which decides whether the box closes. The sheet does not write the
 * entered text into the cell itself, so the callback has to do that.
 */
#include "shared/ui/sheetgrid/sheet_grid.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "shared/ui/forms/form_shell.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

// The controls start hidden until one of the layout methods shows them. Their handlers capture
// this, so the object must stay at its address as long as the controls can raise events.
SheetGrid::SheetGrid(vbui::Form& form, const QString& gridName, const QString& boxName) : form_(form)
{
    Grid = new vbui::FlexGrid(&form, kHeadRows + 1, 3);
    Grid->setName(gridName);
    Box = new vbui::TextBox(&form);
    Box->setName(boxName);
    setShown(*Grid, false);
    setShown(*Box, false);
    // The window's hook sees the key first; if it sets keyCode to 0, Enter no longer opens the
    // box.
    Grid->onKeyDown = [this](int& keyCode, int) {
        if (plain_ && keyDown)
            keyDown(keyCode);
        if (keyCode == 13)
            Grid_Enter();
    };
    // The cell left regains its own back, the new current cell takes the cursor colour.
    Grid->onLeaveCell = [this] {
        // Nothing is painted while Build moves the current cell about, nor in a plain sheet, where
        // cursor_ is -1.
        if (!building_ && cursor_ >= 0)
            cursor_Paint(ownBack(Grid->Row(), Grid->Col()));
    };
    Grid->onRowColChange = [this] {
        if (!building_ && cursor_ >= 0)
            cursor_Paint(cursor_);
    };
    Box->onKeyDown = [this](int& keyCode, int) {
        if (keyCode == 13)
            Box_Enter();
        else if (plain_ && keyCode == 27)
            Box_Escape();
        else if (plain_ && keyCode == 37 && Box->SelStart() == 0 && Box->SelLength() == 0) {
            keyCode = 0;   // the left arrow at the start of the text stores it
            Box_Enter();
        }
    };
    Box->onKeyPress = [this](int& keyAscii) {
        // Setting the code to 0 drops the character before it reaches the text.
        if (plain_ && boxRefuses && keyAscii > 0 && boxRefuses(QChar(char16_t(keyAscii))))
            keyAscii = 0;
    };
    Box->onGotFocus = [this] {
        if (boxFocus)
            boxFocus(true);
    };
    Box->onLostFocus = [this] {
        if (boxFocus)
            boxFocus(false);
    };
}

void SheetGrid::Build(const SheetGridLayout& layout, const std::vector<SheetGridRow>& rows,
                      const std::vector<std::pair<QString, QString>>& totals, double top, double fontSize)
{
    vbui::FlexGrid& g = *Grid;
    plain_ = false;
    // Set before the grid is touched, because the many setRow and setCol calls below would
    // otherwise paint cursor colours over the sheet.
    building_ = true;
    cursor_ = layout.cursorColour;
    tint_ = layout.firstTint;
    headRows_ = kHeadRows;
    if (Totals)
        setShown(*Totals, false);
    types_ = int(layout.typeNames.size());
    rows_ = int(rows.size()) + layout.spareRows;
    g.setRedraw(false);
    g.setFontName(QStringLiteral("ＭＳ ゴシック"));
    g.setFontSize(fontSize);
    const double w = form_.ScaleWidth() / 50 * 49, h = form_.ScaleHeight() / 30 * 24;
    g.setWidth(w);
    g.setHeight(h);
    g.setTop(top);
    g.setLeft((form_.ScaleWidth() - w) / 2);
    g.Clear();
    // Type t owns columns 2t + 1 and 2t + 2 after the three leading ones: 3 types give 9 columns,
    // 0 to 8, with type 3 in columns 7 and 8.
    g.setCols(2 * types_ + 3);
    g.setRows(rows_ + kHeadRows);
    g.setFixedCols(1);
    g.setFixedRows(kHeadRows);
    g.setFillStyle(0);
    g.setScrollBars(3);
    // Column widths are multiples of half a row height, so the sheet scales with the window: a
    // grid 820 high has rows of 20 and columns of 50, 180, 260 and then 80.
    const double rh = std::round(h / 41), h2 = rh / 2;
    g.setRowHeight(-1, rh);
    g.setColWidth(0, std::round(5 * h2));
    g.setColWidth(1, std::round(18 * h2));
    g.setColWidth(2, std::round(26 * h2));
    for (int c = 3; c < g.Cols(); ++c)
        g.setColWidth(c, std::round(8 * h2));

    auto head = [&](int row, int col, const QString& text) {
        g.setTextMatrix(row, col, text);
        g.setRow(row);
        g.setCol(col);
        g.setCellAlignment(vbui::flexAlignCenterCenter);
    };
    for (int r = 0; r < kHeadRows; ++r)
        head(r, 0, layout.numberHead);
    // The same text goes into neighbouring head cells because merging joins cells with equal
    // content.
    for (int r = 0; r < kHeadRows - 1; ++r) {
        head(r, 1, layout.nameHead);
        head(r, 2, layout.formulaHead);
    }
    head(kHeadRows - 1, 1, layout.totalsHead);
    head(kHeadRows - 1, 2, layout.totalsHead);
    for (int t = 1; t <= types_; ++t) {
        for (int c : {2 * t + 1, 2 * t + 2}) {
            head(0, c, QStringLiteral("(%1)").arg(t));
            head(1, c, layout.typeNames[t - 1]);
        }
        head(2, 2 * t + 1, layout.firstHead);
        head(2, 2 * t + 2, layout.secondHead);
    }
    g.setMergeCells(vbui::flexMergeRestrictAll);
    for (int c = 0; c <= 2; ++c)
        g.setMergeCol(c, true);
    g.setMergeRow(0, true);
    g.setMergeRow(1, true);
    // Only the heads merge: rows of equal formulas stay apart.
    g.setMergeColRows(kHeadRows);
    for (int t = 1; t <= types_; ++t)
        for (int r = kHeadRows; r < kHeadRows + rows_; ++r) {
            g.setRow(r);
            g.setCol(2 * t + 1);
            g.setCellBackColor(layout.firstTint);
        }
    for (int i = 1; i <= rows_; ++i) {
        g.setTextMatrix(i + kHeadRows - 1, 0, QString::number(i));
        g.setRow(i + kHeadRows - 1);
        g.setCol(0);
        g.setCellAlignment(vbui::flexAlignCenterCenter);
        if (i <= int(rows.size()))
            Row_Set(i, rows[size_t(i - 1)]);
    }
    Totals_Set(totals);
    Box->setFontSize(fontSize);
    setShown(*Box, false);
    // The first formula row's name cell is chosen while building_ still holds, so the handlers
    // stay quiet and cursor_Paint colours it once afterwards.
    g.setRow(kHeadRows);
    g.setCol(1);
    building_ = false;
    g.setBackColorSel(cursor_);
    g.setForeColorSel(0);
    cursor_Paint(cursor_);
    g.setRedraw(true);
    setShown(g, true);
    g.setFocus();
}

// The colour a cell has without the cursor: the tint for columns 3, 5, 7 and so on in the sheet's
// rows, white elsewhere. It must agree with the tinting in Build, or the cursor would leave a
// trail of wrong colours.
int32_t SheetGrid::ownBack(int row, int col) const
{
    const bool firstOfPair = col >= 3 && (col - 3) % 2 == 0;
    return row >= kHeadRows && row < kHeadRows + rows_ && firstOfPair ? tint_ : 0xFFFFFF;
}

// Works on the grid's current cell and leaves fixed rows and columns alone, as they have their own
// look.
void SheetGrid::cursor_Paint(int32_t colour)
{
    vbui::FlexGrid& g = *Grid;
    if (g.Row() < g.FixedRows() || g.Col() < g.FixedCols())
        return;
    g.setCellBackColor(colour);
}

// sheetRow counts from 1, so sheet row 1 is grid row 4 under the four head rows. Rows past the end
// of the grid are ignored.
void SheetGrid::Row_Set(int sheetRow, const SheetGridRow& row)
{
    vbui::FlexGrid& g = *Grid;
    const int r = sheetRow + kHeadRows - 1;
    if (r >= g.Rows())
        return;
    g.setTextMatrix(r, 1, row.name);
    g.setTextMatrix(r, 2, row.formula);
    // All pairs are emptied first, so a row whose type changed leaves no text in its former pair;
    // type 0 fills none.
    for (int c = 3; c < g.Cols(); ++c)
        g.setTextMatrix(r, c, QString());
    if (row.type >= 1 && row.type <= types_) {
        g.setTextMatrix(r, 2 * row.type + 1, row.first);
        g.setTextMatrix(r, 2 * row.type + 2, row.second);
    }
}

// The shorter of the type list and the totals decides how many pairs are written; later pairs keep
// their text.
void SheetGrid::Totals_Set(const std::vector<std::pair<QString, QString>>& totals)
{
    for (int t = 1; t <= types_ && t <= int(totals.size()); ++t) {
        Grid->setTextMatrix(kHeadRows - 1, 2 * t + 1, totals[size_t(t - 1)].first);
        Grid->setTextMatrix(kHeadRows - 1, 2 * t + 2, totals[size_t(t - 1)].second);
    }
}

void SheetGrid::Hide()
{
    // The box goes first, so that the focus handling in box_Close runs and no cell stays recorded
    // as being edited.
    box_Close();
    setShown(*Grid, false);
    if (Totals)
        setShown(*Totals, false);
}

bool SheetGrid::Shown() const { return Grid->isVisible(); }

// Counts from the first row below the heads in either form: grid row 4 under four head rows and
// grid row 1 under a single one both give 1.
int SheetGrid::SheetRow() const
{
    const int r = Grid->Row() - headRows_ + 1;
    return r >= 1 ? r : 0;
}

void SheetGrid::Grid_Enter()
{
    vbui::FlexGrid& g = *Grid;
    if (SheetRow() == 0 || Box->isVisible())
        return;
    if (plain_) {
        const int col = g.Col();
        // A plain sheet opens the box on columns with an entry limit above 0; column 0 holds the
        // numbers and is left out.
        if (col < 1 || col >= int(columns_.columns.size()) || columns_.columns[size_t(col)].entryLimit <= 0)
            return;
        boxRow_ = SheetRow();
        boxCol_ = col;
        box_OpenOver(columns_.columns[size_t(col)].entryLimit);
        return;
    }
    if (g.Col() != kFormulaCol)
        return;
    // The cell is recorded here because Box_Enter and Box_Escape go by these fields and not by the
    // grid's cursor.
    boxRow_ = SheetRow();
    boxCol_ = kFormulaCol;
    box_OpenOver(0);
}

void SheetGrid::box_OpenOver(int limit)
{
    vbui::FlexGrid& g = *Grid;
    // Scrolling comes first, since the cell's position read below depends on it. That position is
    // relative to the grid, hence the grid's own Left and Top are added.
    g.showCell(g.Row(), g.Col());
    if (plain_)
        Box->setMaxLength(limit);
    Box->setLeft(g.Left() + g.CellLeft());
    Box->setTop(g.Top() + g.CellTop());
    Box->setWidth(g.CellWidth());
    Box->setHeight(g.CellHeight());
    Box->setText(g.Text());
    setShown(*Box, true);
    Box->raise();
    // The caret starts behind the last character, so in a plain sheet the left arrow moves through
    // the text and stores it only once the start is reached.
    Box->setSelStart(int(Box->Text().size()));
    Box->setFocus();
}

// Offers the text to the callback of the current sheet form. An empty answer, or no callback at
// all, counts as taken; any other answer keeps the box open with its text and the focus.
void SheetGrid::Box_Enter()
{
    if (!Box->isVisible() || boxRow_ == 0)
        return;
    QString refused;
    if (plain_)
        refused = cellEntered ? cellEntered(boxRow_, boxCol_, Box->Text()) : QString();
    else
        refused = formulaEntered ? formulaEntered(boxRow_, Box->Text()) : QString();
    if (!refused.isEmpty()) {
        Box->setFocus();
        return;
    }
    // Copied because box_Close resets both fields to 0, and the cursor still has to return to the
    // edited cell.
    const int row = boxRow_, col = boxCol_;
    box_Close();
    Grid->setRow(row + headRows_ - 1);
    Grid->setCol(col);
    Grid->setFocus();
}

// Leaves the box as Box_Enter does after an accepted entry, but without asking a callback, so the
// typed text is lost.
void SheetGrid::Box_Escape()
{
    if (!Box->isVisible())
        return;
    const int row = boxRow_, col = boxCol_;
    box_Close();
    if (row > 0) {
        Grid->setRow(row + headRows_ - 1);
        Grid->setCol(col);
    }
    Grid->setFocus();
}

bool SheetGrid::Box_Open() const { return Box->isVisible(); }

void SheetGrid::box_Close()
{
    // Closed while a message box has the keys, the box gets no focus-out of its own: what its
    // focus locked is given back here.
    const bool away = Box->isVisible() && Box->window()->focusWidget() == Box && !Box->hasFocus();
    // The focus test above has to be made before this line, since a hidden box no longer reports
    // itself as visible.
    setShown(*Box, false);
    boxRow_ = boxCol_ = 0;
    if (away && boxFocus)
        boxFocus(false);
}

// ------------------------------------------------------------------ a sheet of plain columns

void SheetGrid::Columns_Lay(const QString& totalsGridName, const SheetGridColumns& columns, int dataRows,
                            double top, double fontSize)
{
    // These fields switch the shared methods to a plain sheet: one head row, the entry limits of
    // the columns and no cursor painting.
    plain_ = true;
    cursor_ = -1;
    headRows_ = 1;
    columns_ = columns;
    box_Close();
    // The totals grid is created on the first layout and used again later, so a different name in
    // a later call has no effect.
    if (!Totals) {
        Totals = new vbui::FlexGrid(&form_, 1, 2);
        Totals->setName(totalsGridName);
        setShown(*Totals, false);
    }
    vbui::FlexGrid& g = *Grid;
    const int cols = int(columns.columns.size());
    g.setRedraw(false);
    g.setFontName(QStringLiteral("ＭＳ ゴシック"));
    g.setFontSize(fontSize);
    const double w = form_.ScaleWidth() / 50 * 49, h = form_.ScaleHeight() / 30 * 24;
    g.setWidth(w);
    g.setHeight(h);
    g.setTop(top);
    g.setLeft((form_.ScaleWidth() - g.Width()) / 2);
    g.setMergeCells(vbui::flexMergeNever);
    g.Clear();
    g.setCols(cols);
    g.setRows(dataRows + 1);
    g.setFixedCols(1);
    g.setFixedRows(1);
    g.setFillStyle(0);
    g.setScrollBars(3);
    // With 38 rows in the height and 3 units in a row, a grid 760 high gets rows of 20, and a
    // column of width 8 becomes 53 wide.
    rowHeight_ = g.Height() / columns.rowsInHeight;
    const double unit = rowHeight_ / columns.unitsInRow;
    g.setRowHeight(-1, std::round(rowHeight_));
    for (int c = 0; c < cols; ++c) {
        const SheetGridColumn& k = columns.columns[size_t(c)];
        g.setColWidth(c, std::round(unit * k.width));
        g.setColAlignment(c, c == 0 || k.number ? vbui::flexAlignRightCenter : vbui::flexAlignLeftCenter);
        g.setTextMatrix(0, c, k.head);
        g.setRow(0);
        g.setCol(c);
        g.setCellAlignment(vbui::flexAlignCenterCenter);
    }
    // Starting from 0 makes Rows_Set treat each row as new, so the numbers and tints removed by
    // Clear are put back.
    rows_ = 0;
    Rows_Set(dataRows);

    vbui::FlexGrid& t = *Totals;
    t.setRedraw(false);
    t.Clear();
    t.setCols(cols);
    t.setRows(1);
    t.setFixedCols(1);
    t.setFixedRows(0);
    t.setFillStyle(0);
    t.setScrollBars(0);
    t.setFontName(g.FontName());
    t.setFontSize(fontSize);
    t.setWidth(g.Width());
    t.setHeight(1.5 * rowHeight_);
    // Placed from the grid's final top and height, with the column widths copied from it, so the
    // totals stand under their columns.
    t.setTop(g.Top() + g.Height());
    t.setLeft(g.Left());
    t.setRowHeight(0, std::round(columns.totalsRowHeight * rowHeight_));
    for (int c = 0; c < cols; ++c) {
        const SheetGridColumn& k = columns.columns[size_t(c)];
        t.setColWidth(c, g.ColWidth(c));
        t.setColAlignment(c, c == 0 ? vbui::flexAlignCenterCenter
                                    : (k.number ? vbui::flexAlignRightCenter : vbui::flexAlignLeftCenter));
        if (k.tinted) {
            t.setRow(0);
            t.setCol(c);
            t.setCellBackColor(columns.tint);
        }
    }
    t.setRow(0);
    t.setCol(0);   // the totals are not a cell to stand on: the current cell looks fixed
    t.setBackColorSel(t.BackColorFixed());
    t.setForeColorSel(t.ForeColorFixed());
    t.setFocusPolicy(Qt::NoFocus);
    t.alignUnder(&g, 1);
    Box->setFontSize(fontSize);
    // Without data rows the head row is the one row there is to stand on.
    g.setRow(dataRows >= 1 ? 1 : 0);
    g.setCol(1);
    g.setRedraw(true);
    t.setRedraw(true);
    setShown(g, true);
    setShown(t, true);
    Box->raise();
}

// Tints rows from to to, both included, in the tinted columns, then puts the current cell back,
// held within the grid's present size.
void SheetGrid::tintRows(int from, int to)
{
    vbui::FlexGrid& g = *Grid;
    const int row = g.Row(), col = g.Col();
    for (int c = 1; c < int(columns_.columns.size()); ++c) {
        if (!columns_.columns[size_t(c)].tinted)
            continue;
        for (int r = from; r <= to; ++r)
            g.setCellBackColorAt(r, c, columns_.tint);
    }
    g.setRow(std::min(row, g.Rows() - 1));
    g.setCol(std::min(col, g.Cols() - 1));
}

// Numbers and tints just the added rows: going from 5 to 8 treats rows 6, 7 and 8, while a cut to
// 3 merely shortens the grid.
void SheetGrid::Rows_Set(int dataRows)
{
    vbui::FlexGrid& g = *Grid;
    const int before = rows_;
    rows_ = std::max(0, dataRows);
    g.setRows(rows_ + 1);
    // The height is 0 until Columns_Lay has computed it; after that it is applied again so that
    // added rows match.
    if (rowHeight_ > 0)
        g.setRowHeight(-1, std::round(rowHeight_));
    for (int r = before + 1; r <= rows_; ++r)
        g.setTextMatrix(r, 0, QString::number(r));
    if (rows_ > before)
        tintRows(before + 1, rows_);
}

int SheetGrid::DataRows() const { return rows_; }

void SheetGrid::Cells_Set(int row, const QStringList& texts)
{
    vbui::FlexGrid& g = *Grid;
    if (row < 1 || row >= g.Rows())
        return;
    g.setTextMatrix(row, 0, QString::number(row));
    // QStringList::value gives an empty string past the end, so a short list blanks the remaining
    // cells.
    for (int c = 1; c < g.Cols(); ++c)
        g.setTextMatrix(row, c, texts.value(c));
}

void SheetGrid::TotalsLine_Set(const QStringList& texts)
{
    if (!Totals)
        return;
    // Unlike Cells_Set this fills column 0 from the list as well, so texts[0] is the caption of
    // the line.
    for (int c = 0; c < Totals->Cols(); ++c)
        Totals->setTextMatrix(0, c, texts.value(c));
}

void SheetGrid::Cell_Current(int row, int col)
{
    vbui::FlexGrid& g = *Grid;
    // Without a data row the lower bound below would exceed the upper one, which std::clamp does
    // not allow. With one head row and 6 grid rows, a wish for row 9 ends on row 5.
    if (g.Rows() <= headRows_ || g.Cols() <= 1)
        return;
    g.setRow(std::clamp(row, headRows_, g.Rows() - 1));
    g.setCol(std::clamp(col, 1, g.Cols() - 1));
    g.showCell(g.Row(), g.Col());
}

} // namespace qrt95
