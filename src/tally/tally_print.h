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

// A tally's own layout on the page, in the character unit c (the width of "8" at the body
// size) and the row height h = rowPitch x p, p = short side x 85 / 100 / 45. Empty edges: the
// columns as wide as their widest text.
struct TallyPrintLayout {
    std::vector<double> edges;    // left rule of every column, then the right edge of the table
    std::vector<double> headX;    // x of each heading text (empty: half a unit into its column)
    double labelX = 0.5;          // label texts this far into their column
    double figureX = 0.5;         // figures end this far before their column's right rule
    std::vector<double> labelAt;  // per column, in place of labelX where given
    std::vector<double> figureAt; // per column, in place of figureX where given
    double bandWidth = 0;         // the band centred across the page (c); 0: the table's width
    double bandRows = 0;          // the band centred down the page (h); 0: from the page's top
    double rowPitch = 1.0;
    double rowsPerShort = 45;     // p = short side x 85 / 100 / rowsPerShort
    double unitStep = 0;          // the unit c measured at the body size + unitStep
    double unitFactor = 1;        // c = that width x unitFactor
    double bandLeft = 0;          // the band starts this far right of the table's left (c)
    int pageRows = 0;             // table rows a page, 0: as many as the page holds
    bool rowIsTitleHeight = false;// h = the height of "国" at the body size + 3, not rowPitch x p
    bool centreLabels = false;    // labels centred in their column
    double headY = 0.2;           // heading texts, label texts and figures this far down a row (h)
    double labelY = 0.2;
    double figureY = 1.0 / 3;
    double splitEdge = -1;        // a rule that stops above the totals rows (c), -1 none
    std::vector<double> lowRules; // rules that start under the header row (c): an item's units
    bool rowRules = true;         // a rule between every two rows
    int totalRows = 0;            // last rows framed as the totals
    bool grandTotalCell = false;  // the last column's totals framed apart
    double remarkGap = 0.5;       // remark box this far under the table (h), four rows high
    // Rebar frame: a title box of n + 1 title units with the job line at its top, the note
    // ending at noteRight (c) above the title box (noteAbove) or in the title band.
    bool rebarFrame = false;
    double noteRight = 0;
    bool noteAbove = false;
    bool noteOnBanner = false;       // the note on the banner's line, ending at noteRight
    double bodyStep = 0;             // texts right of the first column at the body size + bodyStep
    std::vector<double> fieldLeft;   // per column: a figure field starting here (c) ...
    std::vector<int> fieldChars;     // ... of this many characters of the body font, figures right-aligned in it
    std::vector<int> smallHeads;     // headings at the body size - 2, half a row down
    double lowRuleTop = -1;          // lowRules start this far below the table's top (h); -1: under the header
    std::vector<std::pair<double, double>> headSplits;   // rules across the header at lowRuleTop (c)
    // The note in a heading box of noteBoxRows rows (h) over the table, at the body size +
    // noteStep: its lines ('\n') at noteLineY (h into the box), their items ('\t') at noteItemX (c).
    double noteBoxRows = 0;
    double noteStep = 0;
    std::vector<double> noteLineY;
    std::vector<std::vector<double>> noteItemX;
    double totalsGap = 0;            // the totals rows this far under the body (h), in a box of their own
    bool jobAbove = false;           // the job line above the title box
    double title2X = 0;              // the second title's box at this x (c), in the column title2Col
    int title2Col = 0;
    double totalsLabelX = -1;        // the totals rows' labels this far into their column, at the body font; -1: as others
};

struct TallyPrintTable {
    QString title;
    QStringList header;
    std::vector<QStringList> rows;
    int labelCols = 1;       // left-aligned label columns; the others are right-aligned figures
    QString note;            // above the table, every page
    QString remark;          // under the table, first page
    QString title2;          // a second title, boxed over the second table
    QString totalsLeft;      // boxed under the table on its last page, at the left and right
    QString totalsRight;
    TallyPrintLayout layout;
};

// Rows per page of a table on the printer (at least 1).
int Tally_PrintRowsPerPage(vbui::Surface& p);
// Prints the table as one document; returns the number of pages.
int Tally_PrintTable(vbui::Surface& p, const TallyPrintTable& t);
// The column edges in c of a layout after widening every column whose texts (at `charWidth`
// twips a unit) would not fit: a column grows by what its widest text lacks, the columns right
// of it move along.
std::vector<double> Tally_PrintEdges(vbui::Surface& p, const TallyPrintTable& t, double charWidth);

// A grid's texts: the header from row 0 (or `headerRows` rows joined), then every later row
// that holds a text past its label columns; columns from `firstCol`.
TallyPrintTable Tally_GridTable(const vbui::FlexGrid& g, const QString& title, int labelCols, bool keepEmptyRows = false);
// Appends the rows of a totals grid, shifted right by `shift` columns.
void Tally_AppendGridRows(TallyPrintTable& t, const vbui::FlexGrid& g, int shift);

} // namespace tally
