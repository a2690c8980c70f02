#pragma once
// A calculation sheet in a grid standing over a window's plan canvas: the row numbers and the
// head rows fixed, a name and a formula column, a column pair for each type (its first column
// tinted) with the type's totals in the last head row, and spare rows after the last. The formula
// column is edited in a box laid over its cell: Enter on the cell opens it, Enter in the box hands
// the text to the window, which takes it (and shows the row and totals again) or refuses it.
#include <QString>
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
};

class SheetGrid {
public:
    static constexpr int kHeadRows = 4;
    static constexpr int kFormulaCol = 2;

    SheetGrid(vbui::Form& form, const QString& gridName, const QString& boxName);

    vbui::FlexGrid* Grid = nullptr;
    vbui::TextBox* Box = nullptr;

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
    int boxRow_ = 0;
};

} // namespace qrt95
