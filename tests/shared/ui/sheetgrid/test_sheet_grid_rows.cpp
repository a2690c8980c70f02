// A sheet of plain columns: the rows added later take the tinted columns' back colour, the
// current cell stays where it stood.
#include "shared/ui/sheetgrid/sheet_grid.h"

#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"

#include <QColor>
#include <QTableWidgetItem>

#include <gtest/gtest.h>

namespace {

using namespace qrt95;

// Reads the back colour from the cell's table item. A cell without an item yields an invalid
// colour, which fails the equality checks but passes the inequality ones.
QColor backAt(vbui::FlexGrid& g, int row, int col)
{
    const QTableWidgetItem* it = g.item(row, col);
    return it ? it->background().color() : QColor();
}

TEST(SheetGridRows, RowsAddedAreTintedAndTheCurrentCellStays)
{
    vbui::Form form(QStringLiteral("SheetGridRowsForm"));
    form.resize(800, 600);
    SheetGrid sheet(form, QStringLiteral("GridTest"), QStringLiteral("BoxTest"));
    SheetGridColumns cols;
    // Only the third column sets the second flag, so column index 2 is the tinted one.
    cols.columns = {{QStringLiteral("№"), 3, true}, {QStringLiteral("名称"), 10}, {QStringLiteral("数量"), 6, true, true},
                    {QStringLiteral("計"), 6, true}};
    sheet.Columns_Lay(QStringLiteral("GridTestGK"), cols, 3, 0, 9);
    vbui::FlexGrid& g = *sheet.Grid;
    // The current cell is moved before the grid grows, so the checks at the end can tell whether
    // Rows_Set put it back.
    g.setRow(2);
    g.setCol(3);
    sheet.Rows_Set(6);
    // Six data rows plus the heading row.
    ASSERT_EQ(g.Rows(), 7);
    const QColor tint(192, 255, 255);   // RGB(192, 255, 255)
    for (int r = 1; r <= 6; ++r) {
        EXPECT_EQ(backAt(g, r, 2), tint) << "row " << r;
        EXPECT_NE(backAt(g, r, 1), tint) << "row " << r;
        EXPECT_NE(backAt(g, r, 3), tint) << "row " << r;
    }
    EXPECT_EQ(g.TextMatrix(6, 0), QStringLiteral("6"));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 3);
}

} // namespace
