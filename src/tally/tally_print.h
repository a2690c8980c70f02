#pragma once
// The page frame all tally prints share: title box with page number, job line, a table of
// columns sized to their widest text (no figure is cut; a table too wide for the page is
// printed in a smaller font), a remark under the table on the first page and the banner.
// A table of n rows takes exactly as many pages as its rows need.
#include <QString>
#include <QStringList>
#include <vector>

namespace vbui {
class FlexGrid;
class Surface;
}

namespace tally {

struct TallyPrintTable {
    QString title;
    QStringList header;
    std::vector<QStringList> rows;
    int labelCols = 1;       // left-aligned label columns; the others are right-aligned figures
    QString note;            // above the table, every page
    QString remark;          // under the table, first page
};

// Rows per page of a table on the printer (at least 1).
int Tally_PrintRowsPerPage(vbui::Surface& p);
// Prints the table as one document; returns the number of pages.
int Tally_PrintTable(vbui::Surface& p, const TallyPrintTable& t);

// A grid's texts: the header from row 0 (or `headerRows` rows joined), then every later row
// that holds a text past its label columns; columns from `firstCol`.
TallyPrintTable Tally_GridTable(const vbui::FlexGrid& g, const QString& title, int labelCols, bool keepEmptyRows = false);
// Appends the rows of a totals grid, shifted right by `shift` columns.
void Tally_AppendGridRows(TallyPrintTable& t, const vbui::FlexGrid& g, int shift);

} // namespace tally
