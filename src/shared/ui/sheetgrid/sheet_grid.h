#pragma once
// A calculation sheet in a grid standing over a window's plan canvas: the row numbers and the
// head rows fixed, a name and a formula column, a column pair for each type (its first column
// tinted) with the type's totals in the last head row, and spare rows after the last. The formula
// column is edited in a box laid over its cell: Enter on the cell opens it, Enter in the box hands
// the text to the window, which takes it (and shows the row and totals again) or refuses it.
// A sheet of plain columns (Columns_Lay) has one head row, columns of given widths, some tinted,
// a totals line in a grid of its own under it, and the box opens on the columns that are edited.
#include <QString>

#include "platform/core/palette.h"
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace vbui {
class FlexGrid;
class Form;
class TextBox;
} // namespace vbui

namespace qrt95 {

struct SheetGridRow {
    QString name, formula;
    int type = 0;              // the row's column pair, 1-based; 0 none
    QString first, second;     // the texts in that pair
};

struct SheetGridLayout {
    QString numberHead;               // over the row numbers, across every head row
    QString nameHead, formulaHead;    // over the name and formula columns
    QString totalsHead;               // beside the totals, in the last head row
    QStringList typeNames;            // one column pair each, numbered "(1)", "(2)" …
    QString firstHead, secondHead;    // the pair's own heads
    int spareRows = 40;
    int32_t firstTint = 0xFFFFC0;     // RGB(192, 255, 255)
    int32_t cursorColour = vb::palette::kCyan;  // RGB(0, 255, 255): the current cell; a cell left gets its own back again
};

// One column of a sheet of plain columns (column 0 holds the row numbers).
struct SheetGridColumn {
    QString head;
    double width = 8;       // in column units
    bool number = false;    // right-aligned
    bool tinted = false;
    int entryLimit = 0;     // Enter opens the box, which takes this many characters; 0 not edited
};

struct SheetGridColumns {
    std::vector<SheetGridColumn> columns;
    double rowsInHeight = 38;     // a row is the grid's height / rowsInHeight high
    double unitsInRow = 3;        // a column unit is the row's height / unitsInRow
    double totalsRowHeight = 1;   // the totals line's row, in rows
    int32_t tint = 0xFFFFC0;      // RGB(192, 255, 255)
};

class SheetGrid {
public:
    static constexpr int kHeadRows = 4;
    static constexpr int kFormulaCol = 2;

    SheetGrid(vbui::Form& form, const QString& gridName, const QString& boxName);

    vbui::FlexGrid* Grid = nullptr;
    vbui::TextBox* Box = nullptr;
    vbui::FlexGrid* Totals = nullptr;   // the totals line of a sheet of plain columns

    // ---- a sheet of plain columns ----
    // Lays both grids out (49/50 of the window's width, 24/30 of its height, centred, the top at
    // `top`; the totals line right under it) with rows 1 .. dataRows, empty, and shows them.
    void Columns_Lay(const QString& totalsGridName, const SheetGridColumns& columns, int dataRows, double top,
                     double fontSize);
    // The number of data rows (tinted where their columns are).
    void Rows_Set(int dataRows);
    int DataRows() const;
    // Row `row`'s cells 1 .. from texts[1 ..] (its number in column 0).
    void Cells_Set(int row, const QStringList& texts);
    void TotalsLine_Set(const QStringList& texts);
    // The current cell (clamped into the data rows and columns), scrolled into view.
    void Cell_Current(int row, int col);
    // A key on the grid, before the box opens on Enter: set keyCode to 0 to keep it.
    std::function<void(int& keyCode)> keyDown;
    // An entry of the box for a cell: "" taken (the box closes, the cell current again), else the
    // refusal (the box stays open with the text).
    std::function<QString(int row, int col, const QString& text)> cellEntered;
    // The characters the box drops as they are typed.
    std::function<bool(QChar)> boxRefuses;
    // The box took (true) or lost the focus.
    std::function<void(bool)> boxFocus;
    // Esc in the box: closed without storing.
    void Box_Escape();
    bool Box_Open() const;
    int BoxRow() const { return boxRow_; }
    int BoxCol() const { return boxCol_; }

    // Lays the grid out (49/50 of the window's width, 24/30 of its height, centred, its top at
    // `top` in the window's units), heads, rows, spare rows and totals; shows it.
    void Build(const SheetGridLayout& layout, const std::vector<SheetGridRow>& rows,
               const std::vector<std::pair<QString, QString>>& totals, double top, double fontSize);
    void Row_Set(int sheetRow, const SheetGridRow& row);
    void Totals_Set(const std::vector<std::pair<QString, QString>>& totals);
    void Hide();
    bool Shown() const;
    // The sheet row of the grid cursor (0 on a head row).
    int SheetRow() const;

    // A formula entered in the box for a sheet row: "" taken (the box closes), else the message
    // of its refusal (the box stays open with the text).
    std::function<QString(int sheetRow, const QString& formula)> formulaEntered;

    // Enter on the grid's current cell (the KeyDown of the formula column).
    void Grid_Enter();
    // Enter in the formula box.
    void Box_Enter();

private:
    vbui::Form& form_;
    int types_ = 0;
    int rows_ = 0;   // rows shown, spare rows included
    int boxRow_ = 0, boxCol_ = 0;
    int headRows_ = kHeadRows;
    bool plain_ = false;   // laid out by Columns_Lay
    SheetGridColumns columns_;
    double rowHeight_ = 0;
    void tintRows(int from, int to);
    void box_OpenOver(int limit);
    void box_Close();
    // The cursor colouring of a sheet laid out by Build (none while the grid itself moves).
    int32_t cursor_ = -1, tint_ = 0;
    bool building_ = false;
    int32_t ownBack(int row, int col) const;
    void cursor_Paint(int32_t colour);
};

} // namespace qrt95
