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

namespace {

constexpr double kRowsPerShort = 45;   // row pitch: short side x 85 / 100 / 45

} // namespace

QStringList Remark_Wrap(const QString& text, int bytes)
{
    QStringList out;
    for (const QString& para : QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QLatin1Char('\n'))) {
        QString line;
        for (const QChar c : para) {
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

namespace {

double labelOf(const TallyPrintLayout& L, int col)
{
    return col < int(L.labelAt.size()) ? L.labelAt[size_t(col)] : L.labelX;
}

double figureOf(const TallyPrintLayout& L, int col)
{
    return col < int(L.figureAt.size()) ? L.figureAt[size_t(col)] : L.figureX;
}

// Rows of the table on one page: the title band, the header, a note, the remark box and the
// banner take the rest.
int rowsPerPage(const SheetPage& page, const TallyPrintLayout& L)
{
    const double h = L.rowPitch * page.u;
    return std::max(1, int(std::floor(page.st.scaleHeight / h)) - 10);
}

// Column edges from the widest texts, in c: a narrow table spread up to twice its width.
std::vector<double> naturalEdges(const TallyPrintTable& t, double avail)
{
    const int cols = int(t.header.size());
    std::vector<int> width(size_t(cols), 1);
    auto measure = [&](const QStringList& r) {
        for (int c = 0; c < cols && c < r.size(); ++c)
            width[size_t(c)] = std::max(width[size_t(c)], StrByteWidth(r[c]) + 1);
    };
    measure(t.header);
    for (const QStringList& r : t.rows)
        measure(r);
    double sum = 0;
    for (int w : width)
        sum += w;
    const double spread = std::clamp(avail / sum, 1.0, 2.0);
    std::vector<double> edges{0};
    for (int w : width)
        edges.push_back(edges.back() + w * spread);
    return edges;
}

} // namespace

int Tally_PrintRowsPerPage(vbui::Surface& p)
{
    SheetPage page(p, kRowsPerShort);
    return rowsPerPage(page, TallyPrintLayout{});
}

std::vector<double> Tally_PrintEdges(vbui::Surface& p, const TallyPrintTable& t, double charWidth)
{
    const TallyPrintLayout& L = t.layout;
    std::vector<double> e = L.edges;
    const int cols = int(e.size()) - 1;
    auto widen = [&](int col, double need, double have) {
        if (need <= have)
            return;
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
                while (last + 1 < cols && (last + 1 >= r.size() || r[last + 1].isEmpty()) && last + 1 < t.labelCols)
                    ++last;
                widen(last, textW + labelOf(L, c), e[size_t(last) + 1] - e[size_t(c)]);
            } else {
                widen(c, textW + figureOf(L, c) + 0.25, e[size_t(c) + 1] - e[size_t(c)]);
            }
        }
    };
    if (L.headX.empty())
        fit(t.header);
    for (const QStringList& r : t.rows)
        fit(r);
    return e;
}

namespace {

// One page of a printed table as its steps draw it: the fitted body size fs, unit c, row height
// h and the widened edges e; the rows first .. last - 1 of the table.
struct TablePage {
    vbui::Surface& p;
    const TallyPrintTable& t;
    const TallyPrintLayout& L;
    SheetPage page;
    int pg = 1, pages = 1, first = 0, last = 0, n = 0, cols = 0;
    double h = 0, fs = 0, c = 0, E = 0;
    std::vector<double> e;
    TallyPrintLayout F;
    bool totalsHere = false, remarkHere = false;
    double tband = 0, tableTop = 0, bodyTop = 0, bodyBottom = 0, bottom = 0, totalsTop = 0, gap = 0;
    int nBody = 0;

    TablePage(vbui::Surface& surface, const TallyPrintTable& table, int page_, int pages_, int perPage)
        : p(surface), t(table), L(table.layout), page(surface, table.layout.rowsPerShort), pg(page_), pages(pages_)
    {
        const int total = int(t.rows.size());
        first = (pg - 1) * perPage;
        last = std::min(total, first + perPage);
        n = last - first;
        cols = int(t.header.size());
        totalsHere = last == total && L.totalRows > 0;
        remarkHere = pg == 1 && !t.remark.isEmpty();
        h = L.rowPitch * page.u;
    }

    // The body size as fitted, smaller while the widened table is wider than the page.
    void fit()
    {
        const double avail = page.st.scaleWidth * 0.98;
        fs = page.FS;
        F = L;
        for (;;) {
            page.font(fs + L.unitStep);
            c = p.TextWidth(QStringLiteral("8"));
            if (L.rowIsTitleHeight) {
                page.font(fs + 3);
                h = std::fabs(p.TextHeight(QStringLiteral("国")));
            }
            TallyPrintTable fitted = t;
            if (L.edges.empty())
                fitted.layout.edges = naturalEdges(t, avail / c);
            page.font(fs);
            e = Tally_PrintEdges(p, fitted, c);
            page.font(fs);
            F = fitted.layout;
            if (e.back() * c <= avail || fs <= 1)
                break;
            fs -= 0.25;
        }
        E = e.back() * c;
    }

    // The band centred on the page: the layout's band, or the table where it is larger.
    void place()
    {
        const double bandW = std::max(L.bandWidth * c, E);
        const double bodyRows = 2 + n + (t.note.isEmpty() ? 0 : 1) + (remarkHere ? 4.5 : 0);
        const double bandH = std::max(L.bandRows, bodyRows) * h;
        // The band from bandLeft to bandLeft + bandWidth centred; a table reaching past it centred itself.
        const bool inBand = E <= L.bandWidth * c;
        page.place(inBand ? -(page.st.scaleWidth - L.bandWidth * c) / 2 : -(page.st.scaleWidth - bandW) / 2,
                   L.bandRows > 0 ? -std::max(h / 2, (page.st.scaleHeight - bandH) / 2) : -h / 2);
    }

    // Title box, the title at size fs + 3, the job line beside it meeting the box's bottom.
    void title()
    {
        const QString text = pages > 1 ? QStringLiteral("%1(%2/%3)").arg(t.title).arg(pg).arg(pages) : t.title;
        const int nT = StrByteWidth(text);
        page.font(fs + 3);
        const double cT = p.TextWidth(QStringLiteral("8"));
        tband = 1.2 * std::fabs(p.TextHeight(QStringLiteral("国")));
        page.pen(page.wide);
        p.Line(0, 0, cT * (nT + (L.jobAbove ? 1 : 2)), tband, 0, vbui::LineBox::B);
        Printer_PrintAt(p, c, tband / 10, text);
        if (!t.title2.isEmpty()) {
            // The second table's title in its own box over that table.
            const double x2 = (L.title2X + e[size_t(L.title2Col)] - L.edges[size_t(L.title2Col)]) * c;
            p.Line(x2, 0, x2 + cT * (StrByteWidth(t.title2) + 1), tband, 0, vbui::LineBox::B);
            Printer_PrintAt(p, x2, tband / 10, t.title2);
        }
        if (L.jobAbove) {
            page.font(fs);
            Printer_PrintAt(p, 0, -1.5 * std::fabs(p.TextHeight(QStringLiteral("8"))), QStringLiteral("工事名：") + jobContext().KojiMei);
        } else if (L.noteBoxRows > 0) {
            page.font(fs);   // the heading box carries the job name
        } else {
            page.font(fs);
            Printer_PrintAt(p, cT * (nT + 5), tband - std::fabs(p.TextHeight(QStringLiteral("8"))),
                            QStringLiteral("工事名：") + jobContext().KojiMei);
        }
    }

    // The note under the title: in its heading box, or one line; returns the table's top.
    double note(double y)
    {
        if (!t.note.isEmpty() && L.noteBoxRows > 0) {
            page.pen(page.wide);
            p.Line(0, y, E, y + L.noteBoxRows * h, 0, vbui::LineBox::B);
            page.font(fs + L.noteStep);
            const QStringList lines = t.note.split(QLatin1Char('\n'));
            for (int li = 0; li < lines.size(); ++li) {
                const QStringList items = lines[li].split(QLatin1Char('\t'));
                const double ly = y + (li < int(L.noteLineY.size()) ? L.noteLineY[size_t(li)] : li) * h;
                for (int ii = 0; ii < items.size(); ++ii) {
                    const bool given = li < int(L.noteItemX.size()) && ii < int(L.noteItemX[size_t(li)].size());
                    Printer_PrintAt(p, (given ? L.noteItemX[size_t(li)][size_t(ii)] : 1.0) * c, ly, items[ii]);
                }
            }
            page.font(fs);
            y += L.noteBoxRows * h;
        } else if (!t.note.isEmpty()) {
            Printer_PrintAt(p, c, y + h / 5, t.note);
            y += h;
        }
        return y;
    }

    // The header row in its box; a heading keeps its place in its column when columns left of
    // it were widened.
    void header()
    {
        page.pen(page.wide);
        p.Line(0, tableTop, E, tableTop + h, 0, vbui::LineBox::B);
        for (int col = 0; col < cols; ++col) {
            const QString& s = t.header[col];
            const double x = col < int(L.headX.size())
                ? (L.headX[size_t(col)] + e[size_t(col)] - L.edges[size_t(col)]) * c
                : (e[size_t(col)] + e[size_t(col) + 1]) * c / 2 - p.TextWidth(s) / 2;
            Printer_PrintAt(p, x, tableTop + L.headY * h, s);
        }
    }

    // The body's box and rules, the column rules, the totals rows apart in their own box a gap
    // under the body.
    void rules()
    {
        bodyTop = tableTop + h;
        gap = totalsHere ? L.totalsGap * h : 0;
        nBody = gap > 0 ? n - L.totalRows : n;
        bodyBottom = bodyTop + nBody * h;
        bottom = bodyTop + n * h + gap;
        page.pen(page.medium);
        p.Line(0, bodyTop, E, bodyBottom, 0, vbui::LineBox::B);
        page.pen(1);
        for (int i = 1; i < nBody && L.rowRules; ++i)
            p.Line(0, bodyTop + i * h, E, bodyTop + i * h, 0);
        totalsTop = totalsHere ? bottom - L.totalRows * h : bottom;
        for (int col = 1; col < cols; ++col) {
            const double x = e[size_t(col)] * c;
            const double given = L.edges.empty() ? -1 : L.edges[size_t(col)];
            const bool split = L.splitEdge >= 0 && std::fabs(given - L.splitEdge) < 1e-6;
            const bool low = std::any_of(L.lowRules.begin(), L.lowRules.end(),
                                         [given](double x) { return std::fabs(given - x) < 1e-6; });
            page.pen(split || low ? 1 : page.medium);
            const double lowTop = bodyTop;
            if (gap > 0) {
                p.Line(x, low ? lowTop : tableTop, x, bodyBottom, 0);
                if (!split)
                    p.Line(x, totalsTop, x, bottom, 0);
            } else {
                p.Line(x, low ? lowTop : tableTop, x, split ? totalsTop : bottom, 0);
            }
        }
        if (totalsHere) {
            page.pen(page.wide);
            p.Line(0, totalsTop, E, bottom, 0, vbui::LineBox::B);
            if (L.grandTotalCell) {
                p.Line(e[size_t(cols) - 1] * c, tableTop, e[size_t(cols) - 1] * c, bottom, 0);
                page.pen(SheetLine_Px(24, page.st.twipsX));
                p.Line(e[size_t(cols) - 1] * c, totalsTop, E, bottom, 0, vbui::LineBox::B);
            }
        }
    }

    // Labels from the left of their column (or centred), figures right-aligned in theirs (the
    // amount cells, Tally_PrintAmountCell and Tally_CellPrint).
    void texts()
    {
        for (int i = first; i < last; ++i) {
            const QStringList& r = t.rows[size_t(i)];
            const double top = bodyTop + (i - first) * h + (i - first >= nBody ? gap : 0);
            for (int col = 0; col < cols && col < r.size(); ++col) {
                const QString& s = r[col];
                if (s.isEmpty())
                    continue;
                if (col < t.labelCols && L.centreLabels)
                    Printer_PrintAt(p, (e[size_t(col)] + e[size_t(col) + 1]) * c / 2 - p.TextWidth(s) / 2,
                                    top + L.labelY * h, s);
                else if (col < t.labelCols)
                    Printer_PrintAt(p, (e[size_t(col)] + labelOf(L, col)) * c, top + L.labelY * h, s);
                else
                    Printer_PrintAt(p, (e[size_t(col) + 1] - figureOf(F, col)) * c - p.TextWidth(s), top + L.figureY * h, s);
            }
        }
        page.font(fs);
    }

    // The remark in its box under the table on the first page; returns the box's bottom.
    double remark(double y)
    {
        if (!remarkHere)
            return y;
        const QStringList lines = Remark_Wrap(t.remark, std::max(10, int(E / c) - 2));
        const double boxTop = y + L.remarkGap * h;
        const double boxH = std::max(4.0, double(lines.size()) + 0.5) * h;
        page.pen(1);
        p.Line(0, boxTop, E, boxTop + boxH, 0, vbui::LineBox::B);
        double ly = boxTop + h / 2;
        for (const QString& line : lines) {
            Printer_PrintAt(p, c, ly, line);
            ly += h;
        }
        return boxTop + boxH;
    }

    void banner(double y)
    {
        page.FS = fs;
        page.banner(c, y + h / 2);
        page.font(fs);
    }
};

} // namespace

int Tally_PrintTable(vbui::Surface& p, const TallyPrintTable& t)
{
    const int total = int(t.rows.size());
    int perPage = 1;
    {
        SheetPage page(p, t.layout.rowsPerShort);
        perPage = rowsPerPage(page, t.layout);
    }
    const int pages = std::max(1, (total + perPage - 1) / perPage);
    for (int pg = 1; pg <= pages; ++pg) {
        if (pg > 1)
            p.NewPage();
        TablePage tp(p, t, pg, pages, perPage);
        tp.fit();
        tp.place();
        tp.title();
        tp.tableTop = tp.note(tp.tband);
        tp.header();
        tp.rules();
        tp.texts();
        tp.banner(tp.remark(tp.bottom));
    }
    p.EndDoc();
    return pages;
}

} // namespace tally

namespace tally {

namespace {
constexpr double kEdgeEps = 1e-6;
constexpr double kFigurePad = 0.2;   // a widened figure stands this far right of its column's rule
} // namespace

PrintColumns::PrintColumns(std::vector<double> edges) : e_(std::move(edges)), extra_(e_.size(), 0.0) {}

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
    const int k = colOf((start + end) / 2);
    const double allowed = std::min(start, e_[size_t(k)] + kFigurePad);
    extra_[size_t(k)] = std::max(extra_[size_t(k)], allowed - (end - textW));
}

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
        const double end = f.at + f.chars * p.TextWidth(QStringLiteral("8")) / C;
        cols.fit(f.at, end, p.TextWidth(f.text) / C);
    }
    p.setFontBold(bold);
    p.setFontSize(F);
}

void RebarPage::font(double step, bool bold) const
{
    p.setFontSize(F + step);
    p.setFontBold(bold);
}

void RebarPage::pen(int pixels) const
{
    p.setDrawWidth(pixels);
}

void RebarPage::text(double at, double rows, const QString& s) const
{
    if (!s.isEmpty())
        Printer_PrintAt(p, x(at), y(rows), s);
}

void RebarPage::label(double at, double right, double rows, const QString& s) const
{
    const double size = p.FontSize();
    const double room = x(right) - x(at) - 0.1 * C;
    while (p.TextWidth(s) > room && p.FontSize() > 1)
        p.setFontSize(p.FontSize() - 0.25);
    text(at, rows, s);
    p.setFontSize(size);
}

void RebarPage::figure(double at, int chars, double rows, const QString& s) const
{
    if (s.isEmpty())
        return;
    const double end = at + chars * p.TextWidth(QStringLiteral("8")) / C;
    Printer_PrintAt(p, cols.fieldEnd(at, end) * C - p.TextWidth(s), y(rows), s);
}

void RebarPage::figures(const std::vector<PrintFigure>& list) const
{
    for (const PrintFigure& f : list) {
        if (f.text.isEmpty())
            continue;
        font(f.step, f.bold);
        figure(f.at, f.chars, f.rows, f.text);
    }
    font(0);
}

void RebarPage::hline(double from, double to, double rows) const
{
    p.Line(x(from), y(rows), x(to), y(rows), 0);
}

void RebarPage::vline(double at, double fromRows, double toRows) const
{
    p.Line(x(at), y(fromRows), x(at), y(toRows), 0);
}

void RebarPage::box(double from, double to, double topRows, double bottomRows) const
{
    p.Line(x(from), y(topRows), x(to), y(bottomRows), 0, vbui::LineBox::B);
}

int Tally_RebarFramePrint(vbui::Surface& p, const RebarFrame& f,
                          const std::function<PrintColumns(vbui::Surface&, double F, double C)>& columns,
                          const std::function<double(RebarPage&)>& table)
{
    const int pages = std::max(1, f.pages);
    for (int pg = 1; pg <= pages; ++pg) {
        if (pg > 1)
            p.NewPage();
        SheetPage page(p, f.rowsPerShort);
        RebarPage r{p, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, PrintColumns{}, 0};
        r.page = pg;
        r.P = page.u * f.pitchFactor;
        // The fitted size, smaller while the table, widened for its figures, is wider than the page.
        const double avail = page.st.scaleWidth * 0.98;
        double F = page.FS;
        for (;;) {
            page.font(F);
            r.C = p.TextWidth(QStringLiteral("8")) * f.unitFactor;
            r.cols = columns(p, F, r.C);
            if (r.cols.width() * r.C <= avail || F <= 1)
                break;
            F -= 0.25;
        }
        r.F = F;
        page.font(F);
        r.w4 = SheetLine_Px(4, page.st.twipsX);
        r.w8 = SheetLine_Px(8, page.st.twipsX);
        r.w16 = SheetLine_Px(16, page.st.twipsX);
        r.w24 = SheetLine_Px(24, page.st.twipsX);
        const double C = r.C;
        // The band centred on the page; a widened table kept on it.
        const double SW = page.st.scaleWidth;
        const double SH = page.st.scaleHeight;
        double left = -((SW - C * f.bandWidth) / 2) + C * f.bandLeft;
        const double right = r.cols.width() * C;
        if (right > left + SW - C / 2)
            left = right - SW + C / 2;
        const double top = -((SH - r.P * f.bandRows) / 2);
        page.place(left, top);

        // Title box with the page number, the job line beside it at the title size.
        const QString title = pages > 1 ? QStringLiteral("%1(%2/%3)").arg(f.title).arg(pg).arg(pages) : f.title;
        const int n = StrByteWidth(title);
        page.font(F + 3);
        const double cT = p.TextWidth(QStringLiteral("8"));
        r.T = std::fabs(p.TextHeight(QStringLiteral("国"))) * 1.2;
        r.foot = (top + SH - r.T) / r.P;
        page.pen(r.w16);
        p.Line(0, 0, cT * (n + 1), r.T, 0, vbui::LineBox::B);
        Printer_PrintAt(p, C, r.T / 10, title);
        Printer_PrintAt(p, cT * (n + 5), r.T / 10, QStringLiteral("工事名：") + jobContext().KojiMei);
        page.font(F);
        if (!f.note.isEmpty() && f.notePlace != RebarFrame::NoteOnSignature)
            Printer_PrintAt(p, r.x(f.noteRight) - p.TextWidth(f.note), f.notePlace == RebarFrame::NoteAbove ? -r.T : r.T / 5,
                            f.note);

        const double lowest = table(r);
        page.font(F);
        p.setFontBold(false);
        if (pg == 1) {
            const double ys = r.y(std::max(f.signatureRows, lowest + 0.15));
            page.FS = F + 3 + f.signatureStep;   // the banner prints at FS - 3
            page.banner(C, ys);
            page.font(F);
            if (!f.note.isEmpty() && f.notePlace == RebarFrame::NoteOnSignature)
                Printer_PrintAt(p, r.x(f.noteRight) - p.TextWidth(f.note), ys, f.note);
        }
    }
    p.EndDoc();
    if (&p == &vbui::Printer())
        Printer_SetLandscape();
    return pages;
}

} // namespace tally
