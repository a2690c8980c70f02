#pragma once
// The page frame of the tally prints (TallyPrintFrame) and the tables in it: the quantity
// tallies as tables of texts at their layout's units, a column widened where a figure would be
// cut (a table too wide for the page is printed in a smaller font), a remark under the table on
// the first page; the rebar tallies draw their own tables in it (tally_rebar_print.h).
#include "shared/model/tally/tally_data.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace vbui {
class Surface;
}

namespace tally {

// The page frame of every tally print (Tally_FramePrint), in the column unit C and the row
// pitch P of the fitted body size F: the title box with the page number, the job line, a note,
// the table the print draws, the banner; the whole centred on the page as a band.
struct TallyPrintFrame {
    QString title;
    int pages = 1;
    double rowsPerShort = 50;         // row unit u = short side x 85 / 100 / rowsPerShort
    double unitStep = 0;              // C = the width of "8" at F + unitStep, x unitFactor
    double unitFactor = 1;
    double pitchFactor = 1.2;         // P = u x pitchFactor
    bool pitchIsTitleHeight = false;  // P = the height of "国" at F + 3
    // The band bandWidth C wide from bandLeft and bandRows P high, centred on the page.
    double bandWidth = 0;
    double bandLeft = 0;
    double bandRows = 0;
    enum Centring {
        BandKeptOnPage,   // a widened table moves the band left as far as it must to stay on the page
        BandOrTable,      // a table wider or taller than the band is centred itself (tableRows)
    } centring = BandKeptOnPage;
    std::vector<double> tableRows;    // BandOrTable: the table's height on each page (P)
    enum JobPlace {
        JobBesideTitle,       // at the title size, level with the title
        JobBesideTitleFoot,   // at the body size, meeting the title box's foot
        JobAboveTitle,
        JobInTable,           // the table's heading carries the job name
    } jobPlace = JobBesideTitle;
    // A note that ends at noteRight (C).
    QString note;
    double noteRight = 0;
    enum NotePlace { NoteAbove, NoteInTitle, NoteOnSignature } notePlace = NoteAbove;
    // The banner at F + 3 + signatureStep: on page 1 at signatureRows under the title box, lower
    // where the table reaches past it; or on every page half a row under the table.
    enum BannerPlace { BannerAtSignature, BannerUnderTable } bannerPlace = BannerAtSignature;
    double signatureRows = 38.75;
    double signatureStep = -3;

    // The frame of a TallyPrintTable: rows of u at 45 a short side, band and table centred, the
    // job line at the title box's foot, the banner under the table.
    static TallyPrintFrame table();
};

// A printed table's own layout, in C and P from its left rule. Empty edges: the columns as wide
// as their widest text.
struct TallyTableLayout {
    std::vector<double> edges;    // left rule of every column, then the right edge of the table
    std::vector<double> headX;    // x of each heading text (empty: centred in its column)
    std::vector<double> labelAt;  // labels this far into their column; 0.5 where not given
    std::vector<double> figureAt; // figures end this far before their column's right rule; 0.5 likewise
    bool centreLabels = false;    // labels centred in their column
    double textY = 0.2;           // headings and labels this far down their row (P)
    double figureY = 1.0 / 3;     // figures likewise
    double splitEdge = -1;        // a rule that stops above the totals rows, -1 none
    std::vector<double> lowRules; // rules that start under the header row: an item's units
    bool rowRules = true;         // a rule between every two rows
    int totalRows = 0;            // last rows framed as the totals
    bool grandTotalCell = false;  // the last column's totals framed apart
    double totalsGap = 0;         // the totals rows this far under the body (P), in a box of their own
};

// A box over the table, `rows` P high, its texts at F + step, each at (x C, y P) in the box.
struct TallyTableHeading {
    struct Item {
        double x = 0, y = 0;
        QString text;
    };
    double rows = 0;
    double step = 0;
    std::vector<Item> items;
};

// A second title boxed over the second table: at x in the layout, moved with the column col.
struct TallyTableTitle2 {
    QString text;
    double x = 0;
    int col = 0;
};

// A table of texts in the tally page frame; a table of n rows takes exactly as many pages as its
// rows need (frame.pages and frame.tableRows are worked out by Tally_PrintTable).
struct TallyPrintTable {
    TallyPrintFrame frame = TallyPrintFrame::table();
    QStringList header;
    std::vector<QStringList> rows;
    int labelCols = 1;            // left-aligned label columns; the others are right-aligned figures
    TallyTableHeading heading;    // over the table, every page
    QString remark;               // under the table, first page, in a box half a row under it
    TallyTableTitle2 title2;
    TallyTableLayout layout;
};

// A remark's lines: its paragraphs (CR LF or LF) broken so that no line exceeds `bytes` byte
// columns; an empty paragraph stays as an empty line.
QStringList Remark_Wrap(const QString& text, int bytes);

// Rows per page of a table on the printer (at least 1).
int Tally_PrintRowsPerPage(vbui::Surface& p);
// Prints the table as one document; returns the number of pages.
int Tally_PrintTable(vbui::Surface& p, const TallyPrintTable& t);
// The column edges in C of a table after widening every column whose texts (at `charWidth`
// twips a unit) would not fit: a column grows by what its widest text lacks, the columns right
// of it move along.
std::vector<double> Tally_PrintEdges(vbui::Surface& p, const TallyPrintTable& t, const std::vector<double>& edges,
                                     double charWidth);

// The tables of the quantity tallies from the tally, each with its remark from t.Biko:
// concrete, the three formworks and the rebar weight (a TallyTab of those five), the sub-base
// tallies and the structure comparison (its remark from KozoBikoStr).
TallyPrintTable Tally_QuantityTable(const qrt95::TallyData& t, int tab);
TallyPrintTable Tally_SubBaseTable(const qrt95::TallyData& t);
TallyPrintTable Tally_StructureCompareTable(const qrt95::TallyData& t);
// The note on the total floor area, on the comparison tab and over the printed remark.
QString Tally_NobeMensekiNote();

} // namespace tally

namespace tally {

// A figure of a printed table.
struct PrintFigure {
    double at = 0;     // field start (C)
    int chars = 0;
    double rows = 0;   // text top, rows of P under T
    QString text;
    double step = 0;
    bool bold = false;
};

// A printed table's columns in units c, widened so that no figure is cut or runs into its
// neighbour: a figure that would start left of both its field and its column's left rule, or
// within a tenth of a unit of that rule, widens its column by what it lacks, and every x right
// of that column moves along.
class PrintColumns {
public:
    PrintColumns() = default;
    // The rules left to right; the last is the table's right edge.
    explicit PrintColumns(std::vector<double> edges);
    // A figure `textW` wide (c), right-aligned in the field from `start` to `end` (c).
    void fit(double start, double end, double textW);
    // Where an x of the layout prints: moved by the widening of every column wholly left of it.
    double x(double at) const;
    // Where the field from `start` to `end` ends: also moved by its own column's widening.
    double fieldEnd(double start, double end) const;
    double width() const { return x(e_.empty() ? 0 : e_.back()); }

private:
    int colOf(double at) const;
    std::vector<double> e_, extra_;
};

// One page of the frame as its table draws it: C, P, T (the title box's height, where the table
// begins) and the body size F; line widths in pixels for 1, 4, 8, 16 and 24 twips; the columns
// as widened.
struct TallyPage {
    vbui::Surface& p;
    int page = 1;
    double C = 0, P = 0, T = 0, F = 0;
    int w1 = 1, w4 = 1, w8 = 1, w16 = 1, w24 = 1;
    PrintColumns cols;
    double foot = 0;   // the page's foot, rows under T
    double x(double at) const { return cols.x(at) * C; }
    // Rows down from the table's top at T.
    double y(double rows) const { return T + rows * P; }
    void font(double step, bool bold = false) const;
    void pen(int pixels) const;
    void text(double at, double rows, const QString& s) const;
    // A caption from `at` in a cell that ends at `right`: in a smaller size where it would reach
    // the cell's rule.
    void label(double at, double right, double rows, const QString& s) const;
    // A figure right-aligned in its field of `chars` widths of "8" (at the font in force) from `at`.
    void figure(double at, int chars, double rows, const QString& s) const;
    void figures(const std::vector<PrintFigure>& list) const;
    void hline(double from, double to, double rows) const;
    void vline(double at, double fromRows, double toRows) const;
    void box(double from, double to, double topRows, double bottomRows) const;
};

// Prints the pages of a tally, one document: per page the head (title box with the page number
// when there are several pages, job line, note), then `table`, which returns the lowest y it
// drew (in rows from T), then the banner. `columns` gives the table's widened columns at a body
// size F and unit C; the body size steps down while the widened table is wider than the page.
int Tally_FramePrint(vbui::Surface& p, const TallyPrintFrame& f,
                     const std::function<PrintColumns(vbui::Surface&, double F, double C)>& columns,
                     const std::function<double(TallyPage&)>& table);

// Widens `cols` for the figures at the body size F and unit C.
void PrintColumns_Fit(PrintColumns& cols, vbui::Surface& p, double F, double C, const std::vector<PrintFigure>& figures);

} // namespace tally
