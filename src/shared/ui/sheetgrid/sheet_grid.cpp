#include "shared/ui/sheetgrid/sheet_grid.h"

#include "platform/ui/controls.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/form.h"
#include "shared/ui/forms/form_shell.h"

#include <cmath>

namespace qrt95 {

namespace {

constexpr int kWhite = 0xFFFFFF;

} // namespace

SheetGrid::SheetGrid(vbui::Form& form, const QString& gridName, const QString& boxName) : form_(form)
{
    Grid = new vbui::FlexGrid(&form, kHeadRows + 1, 3);
    Grid->setName(gridName);
    Box = new vbui::TextBox(&form);
    Box->setName(boxName);
    setShown(*Grid, false);
    setShown(*Box, false);
    Grid->onKeyDown = [this](int& keyCode, int) {
        if (keyCode == 13)
            Grid_Enter();
    };
    Box->onKeyDown = [this](int& keyCode, int) {
        if (keyCode == 13)
            Box_Enter();
    };
}

void SheetGrid::Build(const SheetGridLayout& layout, const std::vector<SheetGridRow>& rows,
                      const std::vector<std::pair<QString, QString>>& totals, double top, double fontSize)
{
    vbui::FlexGrid& g = *Grid;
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
    g.setCols(2 * types_ + 3);
    g.setRows(rows_ + kHeadRows);
    g.setFixedCols(1);
    g.setFixedRows(kHeadRows);
    g.setFillStyle(0);
    g.setScrollBars(3);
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
    g.setRow(kHeadRows);
    g.setCol(1);
    g.setRedraw(true);
    setShown(g, true);
    g.setFocus();
}

void SheetGrid::Row_Set(int sheetRow, const SheetGridRow& row)
{
    vbui::FlexGrid& g = *Grid;
    const int r = sheetRow + kHeadRows - 1;
    if (r >= g.Rows())
        return;
    g.setTextMatrix(r, 1, row.name);
    g.setTextMatrix(r, 2, row.formula);
    for (int c = 3; c < g.Cols(); ++c)
        g.setTextMatrix(r, c, QString());
    if (row.type >= 1 && row.type <= types_) {
        g.setTextMatrix(r, 2 * row.type + 1, row.first);
        g.setTextMatrix(r, 2 * row.type + 2, row.second);
    }
}

void SheetGrid::Totals_Set(const std::vector<std::pair<QString, QString>>& totals)
{
    for (int t = 1; t <= types_ && t <= int(totals.size()); ++t) {
        Grid->setTextMatrix(kHeadRows - 1, 2 * t + 1, totals[size_t(t - 1)].first);
        Grid->setTextMatrix(kHeadRows - 1, 2 * t + 2, totals[size_t(t - 1)].second);
    }
}

void SheetGrid::Hide()
{
    setShown(*Box, false);
    setShown(*Grid, false);
}

bool SheetGrid::Shown() const { return Grid->isVisible(); }

int SheetGrid::SheetRow() const
{
    const int r = Grid->Row() - kHeadRows + 1;
    return r >= 1 ? r : 0;
}

void SheetGrid::Grid_Enter()
{
    vbui::FlexGrid& g = *Grid;
    if (g.Col() != kFormulaCol || SheetRow() == 0 || Box->isVisible())
        return;
    boxRow_ = SheetRow();
    Box->setLeft(g.Left() + g.CellLeft());
    Box->setTop(g.Top() + g.CellTop());
    Box->setWidth(g.CellWidth());
    Box->setHeight(g.CellHeight());
    Box->setText(g.Text());
    setShown(*Box, true);
    Box->raise();
    Box->setSelStart(int(Box->Text().size()));
    Box->setFocus();
}

void SheetGrid::Box_Enter()
{
    if (!Box->isVisible() || boxRow_ == 0)
        return;
    const QString refused = formulaEntered ? formulaEntered(boxRow_, Box->Text()) : QString();
    if (!refused.isEmpty()) {
        Box->setFocus();
        return;
    }
    setShown(*Box, false);
    Grid->setRow(boxRow_ + kHeadRows - 1);
    Grid->setCol(kFormulaCol);
    Grid->setFocus();
    boxRow_ = 0;
}

} // namespace qrt95
