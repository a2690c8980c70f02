/*
 * Prints tally tables page by page, and supplies the frame and the measuring that such pages
 * share. Tally_PrintTable splits the rows into pages and hands Tally_FramePrint two callbacks: one
 * measures the columns at a trial font size, the other draws a page's table and returns how far
 * down it reached. The frame shrinks the font until the columns fit, moves the page origin, draws
 * the title, then calls the table and last places the banner by the returned depth. PrintColumns
 * holds the room that wide figures need beyond their columns, and the TallyPage drawing methods
 * place through it, so measuring must come before drawing.
 */
#include "tally/tally_print.h"

#include "platform/core/vb_runtime.h"
#include "platform/ui/printer.h"
#include "platform/ui/surface.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/state/job_context.h"
#include "shared/ui/forms/form_system.h"
#include "shared/ui/sheetprint/sheet_page_frame.h"

#include <algorithm>
#include <cmath>

using namespace qrt95;

namespace tally {

// Breaks text by display width, not by words: with bytes at 10, twelve characters of width 1
// become a line of ten and a line of two. Existing line breaks are kept, so blank lines stay, and
// an empty text still gives one empty line.
QStringList Remark_Wrap(const QString& text, int bytes)
{
    QStringList out;
    for (const QString& para : QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'))) {
        QString line;
        for (const QChar c : para) {
            // The width is taken with the next character included, so a double-width character
            // that would straddle the limit moves whole to the next line.
            if (StrByteWidth(line + c) > bytes) {
                out << line;
                line.clear();
            }
            line += c;
        }
        out << line;
    }
    return out;
}

TallyPrintFrame TallyPrintFrame::table()
{
    TallyPrintFrame f;
    f.rowsPerShort = 45;
    f.pitchFactor = 1.0;
    f.centring = BandOrTable;
    f.jobPlace = JobBesideTitleFoot;
    f.bannerPlace = BannerUnderTable;
    return f;
}

namespace {

constexpr double kTextInset = 0.5;   // labels into, figures short of their column (C), where not given
constexpr double kRemarkGap = 0.5;   // the remark box under the table (P)

double labelOf(const TallyTableLayout& L, int col)
{
    return col < int(L.labelAt.size()) ? L.labelAt[size_t(col)] : kTextInset;
}

double figureOf(const TallyTableLayout& L, int col)
{
    return col < int(L.figureAt.size()) ? L.figureAt[size_t(col)] : kTextInset;
}

// Rows of a table on one page of row pitch h: the title band, the header, a note, the remark box
// and the banner take the rest.
int rowsPerPage(vbui::Surface& p, const TallyPrintFrame& f)
{
    // The page object is made only to read the row unit and the page height. With 45.6 pitches in
    // the height, 45 whole rows less 10 leave 35; a very short page still gets one row, which
    // keeps the page count's division in Tally_PrintTable valid.
    SheetPage page(p, f.rowsPerShort);
    const double h = f.pitchFactor * page.u;
    return std::max(1, int(std::floor(page.st.scaleHeight / h)) - 10);
}

// Column edges from the widest texts, in c: a narrow table spread up to twice its width.
std::vector<double> naturalEdges(const TallyPrintTable& t, double avail)
{
    const int cols = int(t.header.size());
    std::vector<int> width(size_t(cols), 1);
    auto measure = [&](const QStringList& r) {
        // Rows may be shorter or longer than the header: missing cells are not measured and cells
        // past the header's columns are ignored.
        for (int c = 0; c < cols && c < r.size(); ++c)
            width[size_t(c)] = std::max(width[size_t(c)], StrByteWidth(r[c]) + 1);
    };
    measure(t.header);
    for (const QStringList& r : t.rows)
        measure(r);
    double sum = 0;
    for (int w : width)
        sum += w;
    // Widths 10 and 20 with 45 available give a spread of 1.5 and edges 0, 15, 45; with 90
    // available the spread stops at 2 and the edges are 0, 20, 60. It never goes below 1, so a
    // table too wide for the page stays too wide here and the frame's smaller font has to make it
    // fit.
    const double spread = std::clamp(avail / sum, 1.0, 2.0);
    std::vector<double> edges{0};
    for (int w : width)
        edges.push_back(edges.back() + w * spread);
    return edges;
}

} // namespace

// Counts with the standard table frame, so the result matches the paging of Tally_PrintTable only
// for tables whose frame keeps that rowsPerShort and pitchFactor.
int Tally_PrintRowsPerPage(vbui::Surface& p)
{
    return rowsPerPage(p, TallyPrintFrame::table());
}

// Returns the edges moved right where texts need it; no column gets narrower. Edges are in units
// of charWidth while texts are measured in the surface's current font, so the caller must set the
// printing size first.
std::vector<double> Tally_PrintEdges(vbui::Surface& p, const TallyPrintTable& t, const std::vector<double>& edges,
                                     double charWidth)
{
    const TallyTableLayout& L = t.layout;
    std::vector<double> e = edges;
    const int cols = int(e.size()) - 1;
    auto widen = [&](int col, double need, double have) {
        if (need <= have)
            return;
        // Every edge right of the column moves by the same amount, so later columns keep their
        // widths. With edges 0, 5, 10 and a need of 6.5 in the first column, the result is 0, 6.5,
        // 11.5.
        for (size_t j = size_t(col) + 1; j < e.size(); ++j)
            e[j] += need - have;
    };
    auto fit = [&](const QStringList& r) {
        for (int c = 0; c < cols && c < r.size(); ++c) {
            if (r[c].isEmpty())
                continue;
            const double textW = p.TextWidth(r[c]) / charWidth;
            if (c < t.labelCols) {
                // A label runs on over the empty cells right of it.
                int last = c;
                // Only label columns may be run over, and a cell missing at the row's end counts
                // as empty. If the label is still too long, the last column it covers is the one
                // widened.
                while (last + 1 < cols && (last + 1 >= r.size() || r[last + 1].isEmpty()) && last + 1 < t.labelCols)
                    ++last;
                widen(last, textW + labelOf(L, c), e[size_t(last) + 1] - e[size_t(c)]);
            } else {
                widen(c, textW + figureOf(L, c) + 0.25, e[size_t(c) + 1] - e[size_t(c)]);
            }
        }
    };
    // With headX given, the headings stand at set places and do not widen the columns.
    if (L.headX.empty())
        fit(t.header);
    for (const QStringList& r : t.rows)
        fit(r);
    return e;
}

namespace {

// One page of a printed table in the frame, as its steps draw it: the rows first .. last - 1 of
// the table, its layout edges and the edges e widened for the fitted size.
struct TablePage {
    const TallyPage& r;
    const TallyPrintTable& t;
    const TallyTableLayout& L;
    const std::vector<double>& edges;
    const std::vector<double>& e;
    int first = 0, last = 0, n = 0, cols = 0;
    double h = 0, c = 0, E = 0;
    bool totalsHere = false, remarkHere = false;
    double tableTop = 0, bodyTop = 0, bodyBottom = 0, bottom = 0, totalsTop = 0, gap = 0;
    int nBody = 0;

    TablePage(const TallyPage& page, const TallyPrintTable& table, const std::vector<double>& layoutEdges,
              const std::vector<double>& widened, int perPage)
        : r(page), t(table), L(table.layout), edges(layoutEdges), e(widened)
    {
        const int total = int(t.rows.size());
        // Pages count from 1. With 35 rows a page and 80 in all, page 3 takes rows 70 to 79, and
        // because last equals the total there, the totals box is drawn on that page alone.
        first = (r.page - 1) * perPage;
        last = std::min(total, first + perPage);
        n = last - first;
        cols = int(t.header.size());
        totalsHere = last == total && L.totalRows > 0;
        remarkHere = r.page == 1 && !t.remark.isEmpty();
        h = r.P;
        c = r.C;
        E = e.back() * c;
    }

    // The second title in its own box over the second table, at the title size.
    void title2()
    {
        const TallyTableTitle2& t2 = t.title2;
        if (t2.text.isEmpty())
            return;
        r.font(3);
        const double cT = r.p.TextWidth(QStringLiteral("8"));
        // The difference between widened and layout edge is how far the column moved: x 62 over a
        // column whose edge went from 60 to 63 prints at 65. This reads layout.edges, so a table
        // with a second title has to give them.
        const double x2 = (t2.x + e[size_t(t2.col)] - L.edges[size_t(t2.col)]) * c;
        r.pen(r.w16);
        r.p.Line(x2, 0, x2 + cT * (StrByteWidth(t2.text) + 1), r.T, 0, vbui::LineBox::B);
        Printer_PrintAt(r.p, x2, r.T / 10, t2.text);
        r.font(0);
    }

    // The heading box under the title; returns the table's top.
    double heading(double y)
    {
        const TallyTableHeading& hd = t.heading;
        if (hd.items.empty())
            return y;
        r.pen(r.w16);
        r.p.Line(0, y, E, y + hd.rows * h, 0, vbui::LineBox::B);
        r.font(hd.step);
        for (const TallyTableHeading::Item& it : hd.items)
            Printer_PrintAt(r.p, it.x * c, y + it.y * h, it.text);
        r.font(0);
        return y + hd.rows * h;
    }

    // The header row in its box; a heading keeps its place in its column when columns left of
    // it were widened.
    void header()
    {
        r.pen(r.w16);
        r.p.Line(0, tableTop, E, tableTop + h, 0, vbui::LineBox::B);
        for (int col = 0; col < cols; ++col) {
            const QString& s = t.header[col];
            const double x = col < int(L.headX.size())
                ? (L.headX[size_t(col)] + e[size_t(col)] - L.edges[size_t(col)]) * c
                : (e[size_t(col)] + e[size_t(col) + 1]) * c / 2 - r.p.TextWidth(s) / 2;
            Printer_PrintAt(r.p, x, tableTop + L.textY * h, s);
        }
    }

    // The body's box and rules, the column rules, the totals rows apart in their own box a gap
    // under the body.
    void rules()
    {
        bodyTop = tableTop + h;
        gap = totalsHere ? L.totalsGap * h : 0;
        // With a gap the totals rows leave the body box. For 12 rows, 2 of them totals, and a gap
        // of half a row, the body has 10 rows, the totals box starts 10.5 rows under bodyTop and
        // ends at 12.5. Method texts adds the same gap from row nBody on, so the two must change
        // together.
        nBody = gap > 0 ? n - L.totalRows : n;
        bodyBottom = bodyTop + nBody * h;
        bottom = bodyTop + n * h + gap;
        r.pen(r.w8);
        r.p.Line(0, bodyTop, E, bodyBottom, 0, vbui::LineBox::B);
        r.pen(1);
        for (int i = 1; i < nBody && L.rowRules; ++i)
            r.p.Line(0, bodyTop + i * h, E, bodyTop + i * h, 0);
        totalsTop = totalsHere ? bottom - L.totalRows * h : bottom;
        for (int col = 1; col < cols; ++col) {
            const double x = e[size_t(col)] * c;
            // Split and low rules are named by their layout position, so the comparison uses the
            // layout edges; a widened edge would no longer match. Without layout edges, -1 stands
            // in and no split rule is found.
            const double given = L.edges.empty() ? -1 : L.edges[size_t(col)];
            const bool split = L.splitEdge >= 0 && std::fabs(given - L.splitEdge) < 1e-6;
            const bool low = std::any_of(L.lowRules.begin(), L.lowRules.end(),
                                         [given](double x) { return std::fabs(given - x) < 1e-6; });
            // A split rule stops above the totals rows, and a low rule starts under the header
            // row, so the cells on both sides read as one there.
            r.pen(split || low ? 1 : r.w8);
            const double lowTop = bodyTop;
            if (gap > 0) {
                r.p.Line(x, low ? lowTop : tableTop, x, bodyBottom, 0);
                if (!split)
                    r.p.Line(x, totalsTop, x, bottom, 0);
            } else {
                r.p.Line(x, low ? lowTop : tableTop, x, split ? totalsTop : bottom, 0);
            }
        }
        // The totals box comes after the column rules so that its heavier frame lies over their
        // ends.
        if (totalsHere) {
            r.pen(r.w16);
            r.p.Line(0, totalsTop, E, bottom, 0, vbui::LineBox::B);
            if (L.grandTotalCell) {
                r.p.Line(e[size_t(cols) - 1] * c, tableTop, e[size_t(cols) - 1] * c, bottom, 0);
                r.pen(r.w24);
                r.p.Line(e[size_t(cols) - 1] * c, totalsTop, E, bottom, 0, vbui::LineBox::B);
            }
        }
    }

    // Labels from the left of their column (or centred), figures right-aligned in theirs (the
    // amount cells, Tally_PrintAmountCell and Tally_CellPrint).
    void texts()
    {
        for (int i = first; i < last; ++i) {
            const QStringList& row = t.rows[size_t(i)];
            const double top = bodyTop + (i - first) * h + (i - first >= nBody ? gap : 0);
            for (int col = 0; col < cols && col < row.size(); ++col) {
                const QString& s = row[col];
                if (s.isEmpty())
                    continue;
                if (col < t.labelCols && L.centreLabels)
                    Printer_PrintAt(r.p, (e[size_t(col)] + e[size_t(col) + 1]) * c / 2 - r.p.TextWidth(s) / 2,
                                    top + L.textY * h, s);
                else if (col < t.labelCols)
                    Printer_PrintAt(r.p, (e[size_t(col)] + labelOf(L, col)) * c, top + L.textY * h, s);
                else
                    Printer_PrintAt(r.p, (e[size_t(col) + 1] - figureOf(L, col)) * c - r.p.TextWidth(s),
                                    top + L.figureY * h, s);
            }
        }
        r.font(0);
    }

    // The remark in its box under the table on the first page; returns the box's bottom.
    double remark(double y)
    {
        if (!remarkHere)
            return y;
        // The box's width in units less 2 gives the wrap width, leaving a margin of one unit where
        // the lines start. The floor of 10 keeps a very narrow table from wrapping at almost
        // nothing.
        const QStringList lines = Remark_Wrap(t.remark, std::max(10, int(E / c) - 2));
        const double boxTop = y + kRemarkGap * h;
        // The text starts half a row down, so six lines take 6.5 rows; up to three lines get the
        // least height of 4.
        const double boxH = std::max(4.0, double(lines.size()) + 0.5) * h;
        r.pen(1);
        r.p.Line(0, boxTop, E, boxTop + boxH, 0, vbui::LineBox::B);
        double ly = boxTop + h / 2;
        for (const QString& line : lines) {
            Printer_PrintAt(r.p, c, ly, line);
            ly += h;
        }
        return boxTop + boxH;
    }
};

} // namespace

int Tally_PrintTable(vbui::Surface& p, const TallyPrintTable& t)
{
    const int total = int(t.rows.size());
    const int perPage = rowsPerPage(p, t.frame);
    // The frame is copied because pages and tableRows are worked out here, while the caller's
    // table stays as it was.
    TallyPrintFrame f = t.frame;
    // Rounds up: 80 rows at 35 a page give 114 / 35 = 3 pages. A table without rows still prints
    // one page with its title and header.
    f.pages = std::max(1, (total + perPage - 1) / perPage);
    f.tableRows.clear();
    for (int pg = 1; pg <= f.pages; ++pg) {
        const int n = std::min(total, pg * perPage) - (pg - 1) * perPage;
        // The heading counts as one row here, whatever its height.
        f.tableRows.push_back(2 + n + (t.heading.items.empty() ? 0 : 1) + (pg == 1 && !t.remark.isEmpty() ? 4.5 : 0));
    }
    // Both callbacks share these by reference. The frame may call columns several times per page
    // with falling sizes, and table then draws with the edges of the last, accepted size.
    std::vector<double> edges, e;
    auto columns = [&](vbui::Surface& s, double F, double C) {
        // Natural edges depend on C, so they are worked out again for each size tried; given edges
        // are already in units and stay.
        edges = t.layout.edges.empty() ? naturalEdges(t, SheetPrinter_State(s).scaleWidth * 0.98 / C) : t.layout.edges;
        s.setFontSize(F);
        e = Tally_PrintEdges(s, t, edges, C);
        return PrintColumns(e);
    };
    auto table = [&](TallyPage& r) {
        TablePage tp(r, t, edges, e, perPage);
        tp.title2();
        tp.tableTop = tp.heading(r.T);
        tp.header();
        tp.rules();
        tp.texts();
        // The frame expects the depth in rows from the title box's bottom, not in surface units.
        return (tp.remark(tp.bottom) - r.T) / r.P;
    };
    return Tally_FramePrint(p, f, columns, table);
}

} // namespace tally

namespace tally {

namespace {
constexpr double kEdgeEps = 1e-6;
constexpr double kFigurePad = 0.2;   // a widened figure stands this far right of its column's rule
// A figure whose field starts left of its column's rule, or just right of it, still keeps this
// clear of the rule, so that it never runs into the figure of the column before.
constexpr double kFigureClear = 0.1;
} // namespace

PrintColumns::PrintColumns(std::vector<double> edges) : e_(std::move(edges)), extra_(e_.size(), 0.0) {}

// A position on an edge belongs to the column on its right. Positions before the first edge fall
// in the first column, those past the last edge in the last, so the index is valid whenever there
// are at least two edges.
int PrintColumns::colOf(double at) const
{
    int k = 0;
    while (k + 2 < int(e_.size()) && at >= e_[size_t(k) + 1])
        ++k;
    return k;
}

void PrintColumns::fit(double start, double end, double textW)
{
    if (e_.size() < 2)
        return;
    // The field's middle chooses the column, so a field that begins slightly left of its rule is
    // still counted in the right one.
    const int k = colOf((start + end) / 2);
    const double allowed = std::max(std::min(start, e_[size_t(k)] + kFigurePad), e_[size_t(k)] + kFigureClear);
    // With the rule at 10, a field from 10.5 to 14 and a text 4.5 wide, the text would begin at
    // 9.5 but may begin no further left than 10.2, so the column gets 0.7 more. The largest need
    // of all its figures wins.
    extra_[size_t(k)] = std::max(extra_[size_t(k)], allowed - (end - textW));
}

// A position moves by the extra room of the columns that end at or before it, not by that of its
// own column. With edges 0, 10, 15 and 0.7 extra in the second column, 14 stays at 14 and 15
// becomes 15.7. The tolerance keeps a position computed a hair under an edge moving with that
// edge.
double PrintColumns::x(double at) const
{
    double shift = 0;
    for (size_t j = 0; j + 1 < e_.size(); ++j)
        if (e_[j + 1] <= at + kEdgeEps)
            shift += extra_[j];
    return at + shift;
}

double PrintColumns::fieldEnd(double start, double end) const
{
    if (e_.size() < 2)
        return end;
    const int k = colOf((start + end) / 2);
    // The column's own extra room goes wholly to the left of the figure, which keeps its distance
    // from the right rule. For the field ending at 14 with 0.7 extra, the end is 10 + 0.7 + 4 =
    // 14.7, and a text 4.5 wide begins at 10.2, clear of the rule.
    return x(e_[size_t(k)]) + extra_[size_t(k)] + (end - e_[size_t(k)]);
}

void PrintColumns_Fit(PrintColumns& cols, vbui::Surface& p, double F, double C, const std::vector<PrintFigure>& figures)
{
    const bool bold = p.FontBold();
    for (const PrintFigure& f : figures) {
        if (f.text.isEmpty())
            continue;
        p.setFontSize(F + f.step);
        p.setFontBold(f.bold);
        // TallyPage::figure computes the field's end by the same formula in the same font. If the
        // two differed, a figure could be measured for one column and printed in another.
        const double end = f.at + f.chars * p.TextWidth(QStringLiteral("8")) / C;
        cols.fit(f.at, end, p.TextWidth(f.text) / C);
    }
    p.setFontBold(bold);
    // The size goes back to F, not to what it was before the call, while the boldness does return
    // to its earlier state.
    p.setFontSize(F);
}

void TallyPage::font(double step, bool bold) const
{
    p.setFontSize(F + step);
    p.setFontBold(bold);
}

void TallyPage::pen(int pixels) const
{
    p.setDrawWidth(pixels);
}

void TallyPage::text(double at, double rows, const QString& s) const
{
    if (!s.isEmpty())
        Printer_PrintAt(p, x(at), y(rows), s);
}

// Shrinks a label in quarter steps until it ends a tenth of a unit before the right limit, then
// puts the former size back. At size 1 it stops and prints the text even if it is still too long.
void TallyPage::label(double at, double right, double rows, const QString& s) const
{
    const double size = p.FontSize();
    const double room = x(right) - x(at) - 0.1 * C;
    while (p.TextWidth(s) > room && p.FontSize() > 1)
        p.setFontSize(p.FontSize() - 0.25);
    text(at, rows, s);
    p.setFontSize(size);
}

void TallyPage::figure(double at, int chars, double rows, const QString& s) const
{
    if (s.isEmpty())
        return;
    // The field's width follows the current font, so the figure's size and boldness must be set
    // before the call, as figures does.
    const double end = at + chars * p.TextWidth(QStringLiteral("8")) / C;
    Printer_PrintAt(p, cols.fieldEnd(at, end) * C - p.TextWidth(s), y(rows), s);
}

void TallyPage::figures(const std::vector<PrintFigure>& list) const
{
    for (const PrintFigure& f : list) {
        if (f.text.isEmpty())
            continue;
        font(f.step, f.bold);
        figure(f.at, f.chars, f.rows, f.text);
    }
    font(0);
}

void TallyPage::hline(double from, double to, double rows) const
{
    p.Line(x(from), y(rows), x(to), y(rows), 0);
}

void TallyPage::vline(double at, double fromRows, double toRows) const
{
    p.Line(x(at), y(fromRows), x(at), y(toRows), 0);
}

void TallyPage::box(double from, double to, double topRows, double bottomRows) const
{
    p.Line(x(from), y(topRows), x(to), y(bottomRows), 0, vbui::LineBox::B);
}

namespace {

// Where the frame's band stands on the page: the scale's left and top.
std::pair<double, double> bandPlace(const TallyPrintFrame& f, const TallyPage& r, const SheetPage& page)
{
    const double C = r.C, P = r.P;
    const double SW = page.st.scaleWidth;
    const double SH = page.st.scaleHeight;
    const double E = r.cols.width() * C;
    if (f.centring == TallyPrintFrame::BandOrTable) {
        const double rows = r.page <= int(f.tableRows.size()) ? f.tableRows[size_t(r.page) - 1] : 0;
        const double bandW = std::max(f.bandWidth * C, E);
        const double bandH = std::max(f.bandRows, rows) * P;
        const bool inBand = E <= f.bandWidth * C;
        return {inBand ? -(SW - f.bandWidth * C) / 2 : -(SW - bandW) / 2,
                f.bandRows > 0 ? -std::max(P / 2, (SH - bandH) / 2) : -P / 2};
    }
    // The page's right edge lies at left + SW. With SW 100, C 2, left -10 and a table 99 wide, the
    // table would run past it, so left becomes 99 - 100 + 1 = 0 and the table ends half a unit
    // inside the page.
    double left = -((SW - C * f.bandWidth) / 2) + C * f.bandLeft;
    if (E > left + SW - C / 2)
        left = E - SW + C / 2;
    return {left, -((SH - P * f.bandRows) / 2)};
}

// The title box with the page number when there are several, the job line in its place and a
// note above or in the title band; sets T.
void frameHead(const TallyPrintFrame& f, TallyPage& r, SheetPage& page, int pages)
{
    vbui::Surface& p = r.p;
    const QString title = pages > 1 ? QStringLiteral("%1(%2/%3)").arg(f.title).arg(r.page).arg(pages) : f.title;
    const int n = StrByteWidth(title);
    // The title size stays set through the box, the title and a job line beside it; the other job
    // places and the note use the fitted size. cT remains the title's character width, so the job
    // line clears the box in both cases.
    page.font(r.F + 3);
    const double cT = p.TextWidth(QStringLiteral("8"));
    r.T = 1.2 * std::fabs(p.TextHeight(QStringLiteral("国")));
    const bool narrowBox = f.jobPlace == TallyPrintFrame::JobBesideTitle || f.jobPlace == TallyPrintFrame::JobAboveTitle;
    page.pen(r.w16);
    p.Line(0, 0, cT * (n + (narrowBox ? 1 : 2)), r.T, 0, vbui::LineBox::B);
    Printer_PrintAt(p, r.C, r.T / 10, title);
    const QString job = QStringLiteral("工事名：") + jobContext().KojiMei;
    if (f.jobPlace == TallyPrintFrame::JobBesideTitle)
        Printer_PrintAt(p, cT * (n + 5), r.T / 10, job);
    page.font(r.F);
    if (f.jobPlace == TallyPrintFrame::JobAboveTitle)
        Printer_PrintAt(p, 0, -1.5 * std::fabs(p.TextHeight(QStringLiteral("8"))), job);
    else if (f.jobPlace == TallyPrintFrame::JobBesideTitleFoot)
        Printer_PrintAt(p, cT * (n + 5), r.T - std::fabs(p.TextHeight(QStringLiteral("8"))), job);
    if (!f.note.isEmpty() && f.notePlace != TallyPrintFrame::NoteOnSignature)
        Printer_PrintAt(p, r.x(f.noteRight) - p.TextWidth(f.note), f.notePlace == TallyPrintFrame::NoteAbove ? -r.T : r.T / 5,
                        f.note);
}

} // namespace

int Tally_FramePrint(vbui::Surface& p, const TallyPrintFrame& f,
                     const std::function<PrintColumns(vbui::Surface&, double F, double C)>& columns,
                     const std::function<double(TallyPage&)>& table)
{
    const int pages = std::max(1, f.pages);
    for (int pg = 1; pg <= pages; ++pg) {
        if (pg > 1)
            p.NewPage();
        SheetPage page(p, f.rowsPerShort);
        TallyPage r{p, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, PrintColumns{}, 0};
        r.page = pg;
        // The fitted size, smaller while the table, widened for its figures, is wider than the page.
        const double avail = page.st.scaleWidth * 0.98;
        double F = page.FS;
        // C is measured again at each size, so the columns narrow with the font until they take at
        // most 98% of the width. Size 1 ends the search even if they do not fit.
        for (;;) {
            page.font(F + f.unitStep);
            r.C = p.TextWidth(QStringLiteral("8")) * f.unitFactor;
            r.cols = columns(p, F, r.C);
            if (r.cols.width() * r.C <= avail || F <= 1)
                break;
            F -= 0.25;
        }
        r.F = F;
        if (f.pitchIsTitleHeight) {
            page.font(F + 3);
            r.P = std::fabs(p.TextHeight(QStringLiteral("国")));
        } else {
            r.P = page.u * f.pitchFactor;
        }
        // The columns callback may leave another size set, so the fitted size is put back before
        // anything is drawn.
        page.font(F);
        r.w4 = SheetLine_Px(4, page.st.twipsX);
        r.w8 = SheetLine_Px(8, page.st.twipsX);
        r.w16 = SheetLine_Px(16, page.st.twipsX);
        r.w24 = SheetLine_Px(24, page.st.twipsX);
        const auto [left, top] = bandPlace(f, r, page);
        // The origin can be placed only once C, P and the columns are known, and must be placed
        // before the title, as all drawing counts from it.
        page.place(left, top);
        frameHead(f, r, page, pages);
        // The page's bottom edge in rows under the title: with top -5, height 200, T 15 and P 10
        // it is 18. It needs T, which frameHead has just set.
        r.foot = (top + page.st.scaleHeight - r.T) / r.P;

        const double lowest = table(r);
        page.font(F);
        // The table callback may end in bold, which would carry over into the banner and the note.
        p.setFontBold(false);
        const bool under = f.bannerPlace == TallyPrintFrame::BannerUnderTable;
        if (under || pg == 1) {
            // Under a table the banner follows half a row below on every page. Otherwise it prints
            // on the first page only, at its set row, or just below the table where that reaches
            // further down.
            const double ys = under ? r.y(lowest) + r.P / 2 : r.y(std::max(f.signatureRows, lowest + 0.15));
            page.FS = F + 3 + f.signatureStep;   // the banner prints at FS - 3
            page.banner(r.C, ys);
            page.font(F);
            if (!f.note.isEmpty() && f.notePlace == TallyPrintFrame::NoteOnSignature)
                Printer_PrintAt(p, r.x(f.noteRight) - p.TextWidth(f.note), ys, f.note);
        }
    }
    p.EndDoc();
    if (&p == &vbui::Printer())
        Printer_SetLandscape();
    return pages;
}

} // namespace tally
