#include "tally/tally_print.h"

#include "platform/core/vb_runtime.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/surface.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/ui/sheetprint/sheet_page_frame.h"

#include <algorithm>
#include <cmath>

using namespace qrt95;

namespace tally {

namespace {

constexpr double kRowsPerShort = 45;   // row pitch: short side x 85 / 100 / 45

// Lines of the remark, each at most `bytes` byte columns.
QStringList wrap(const QString& text, int bytes)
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

} // namespace

int Tally_PrintRowsPerPage(vbui::Surface& p)
{
    SheetPage page(p, kRowsPerShort);
    // Title band, header, remark band of four rows and the banner.
    const int rows = int(std::floor(page.st.scaleHeight / page.u)) - 10;
    return std::max(1, rows);
}

int Tally_PrintTable(vbui::Surface& p, const TallyPrintTable& t)
{
    const int perPage = Tally_PrintRowsPerPage(p);
    const int total = int(t.rows.size());
    const int pages = std::max(1, (total + perPage - 1) / perPage);
    const int cols = int(t.header.size());
    for (int pg = 1; pg <= pages; ++pg) {
        if (pg > 1)
            p.NewPage();
        SheetPage page(p, kRowsPerShort);
        const QString title = pages > 1 ? QStringLiteral("%1(%2/%3)").arg(t.title).arg(pg).arg(pages) : t.title;
        page.place(-page.st.scaleWidth / 40, -page.u);
        const int n = page.titleBox(title);
        page.jobLine(page.W * (n + 3));
        // Column widths in byte columns of the widest text, the table scaled to the page.
        std::vector<int> width(size_t(cols), 1);
        auto measure = [&](const QStringList& r) {
            for (int c = 0; c < cols && c < r.size(); ++c)
                width[size_t(c)] = std::max(width[size_t(c)], StrByteWidth(r[c]) + 1);
        };
        measure(t.header);
        for (const QStringList& r : t.rows)
            measure(r);
        int sum = 0;
        for (int w : width)
            sum += w;
        // The whole table on the page: a wide one in a smaller font, never a cut figure.
        const double avail = page.st.scaleWidth * 0.95;
        double size = page.FS;
        page.font(size);
        const double need = sum * p.TextWidth(QStringLiteral("8"));
        if (need > avail)
            size = std::floor(size * avail / need * 4) / 4;
        page.font(size);
        while (size > 0.5 && sum * p.TextWidth(QStringLiteral("8")) > avail) {
            size -= 0.25;
            page.font(size);
        }
        // A narrow table is spread over the page, up to twice its width.
        const double cw = p.TextWidth(QStringLiteral("8")) * std::clamp(avail / (sum * p.TextWidth(QStringLiteral("8"))), 1.0, 2.0);
        const double u = page.u;
        double y = page.y0 + u / 2;
        if (!t.note.isEmpty()) {
            Printer_PrintAt(p, 0, y, t.note);
            y += u;
        }
        auto rowAt = [&](const QStringList& r, double top) {
            double x = 0;
            for (int c = 0; c < cols; ++c) {
                const QString s = c < r.size() ? r[c] : QString();
                const double colW = width[size_t(c)] * cw;
                const double tx = c < t.labelCols ? x + cw / 4 : x + colW - cw / 4 - p.TextWidth(s);
                Printer_PrintAt(p, tx, top + u / 10, s);
                x += colW;
            }
        };
        const int first = (pg - 1) * perPage;
        const int last = std::min(total, first + perPage);
        const double tableTop = y;
        page.pen(page.medium);
        rowAt(t.header, y);
        y += u;
        for (int i = first; i < last; ++i) {
            p.Line(0, y, sum * cw, y, 0);
            rowAt(t.rows[size_t(i)], y);
            y += u;
        }
        page.pen(page.strong);
        p.Line(0, tableTop, sum * cw, y, 0, vbui::LineBox::B);
        p.Line(0, tableTop + u, sum * cw, tableTop + u, 0);
        page.pen(page.fine);
        double x = 0;
        for (int c = 0; c + 1 < cols; ++c) {
            x += width[size_t(c)] * cw;
            p.Line(x, tableTop, x, y, 0);
        }
        page.font(page.FS);
        if (pg == 1 && !t.remark.isEmpty()) {
            y += u / 2;
            const int bytes = std::max(10, int(page.st.scaleWidth * 0.9 / p.TextWidth(QStringLiteral("8"))));
            for (const QString& line : wrap(t.remark, bytes)) {
                Printer_PrintAt(p, 0, y, line);
                y += u;
            }
        }
        page.banner(0, page.st.scaleHeight - 2 * u);
    }
    p.EndDoc();
    return pages;
}

TallyPrintTable Tally_GridTable(const vbui::FlexGrid& g, const QString& title, int labelCols, bool keepEmptyRows)
{
    TallyPrintTable t;
    t.title = title;
    t.labelCols = labelCols;
    for (int c = 0; c < g.Cols(); ++c)
        t.header << g.TextMatrix(0, c);
    for (int r = 1; r < g.Rows(); ++r) {
        QStringList row;
        bool any = false;
        for (int c = 0; c < g.Cols(); ++c) {
            row << g.TextMatrix(r, c);
            if (c >= labelCols && !row.last().trimmed().isEmpty())
                any = true;
        }
        if (any || keepEmptyRows)
            t.rows.push_back(row);
    }
    return t;
}

void Tally_AppendGridRows(TallyPrintTable& t, const vbui::FlexGrid& g, int shift)
{
    for (int r = 0; r < g.Rows(); ++r) {
        QStringList row;
        for (int i = 0; i < shift; ++i)
            row << QString();
        for (int c = 0; c < g.Cols(); ++c)
            row << g.TextMatrix(r, c);
        if (shift > 0 && !row[shift].isEmpty()) {
            row[0] = row[shift];   // the label in the first column
            row[shift] = QString();
        }
        t.rows.push_back(row);
    }
}

} // namespace tally
