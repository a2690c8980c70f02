#pragma once
// Cell writers and measures the rebar tabs share.
#include "platform/core/vb_runtime.h"
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "shared/model/tally/tally_data.h"
#include "platform/core/palette.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QImage>
#include <QObject>
#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace tally::cells {

using qrt95::Cur;

constexpr int kHeadColor = 0xFFFFC0;
constexpr int kJointColor = vb::palette::kCyan;
constexpr int kAnchorColor = 0x80C0FF;

inline QString kg(Cur v) { return vb::Format(v, QStringLiteral("#,###,##0.00 Kg")); }
inline QString amount(Cur v) { return v == Cur{} ? QString() : vb::Format(v, QStringLiteral("######0.00")); }
inline QString joints(Cur v) { return v == Cur{} ? QString() : vb::Format(v, QStringLiteral("####0.0")); }
inline QString anchors(Cur v) { return v == Cur{} ? QString() : vb::Format(v, QStringLiteral("#####")); }

// The structure comparison's texts, on the tab and on paper: the row label of row r (1 .. 11),
// an amount ("######0.00 ", empty for 0) and a ratio (" ###0.000 ", empty where there is none).
inline QString compareLabel(int r)
{
    static const char16_t* const labels[11] = {u"雑３", u"雑２", u"雑１",  u"土間", u"階段", u"壁",
                                               u"スラブ", u"梁", u"柱", u"基礎", u"計"};
    return r >= 1 && r <= 11 ? QString::fromUtf16(labels[r - 1]) : QString();
}
inline QString compareAmount(Cur v) { return v == Cur{} ? QString() : vb::Format(v, QStringLiteral("######0.00 ")); }
inline QString compareRatio(const std::optional<float>& v)
{
    return v ? vb::Format(*v, QStringLiteral(" ###0.000 ")) : QString();
}

inline void put(vbui::FlexGrid* g, int r, int c, const QString& s)
{
    g->setTextArray(r * g->Cols() + c, s);
}

// Label and header cells, and aligned or painted ones, of one grid, as if each were made current
// in turn and then aligned (a label centred, alignment 4, unless told) and written, or painted:
// each is set directly, and done() makes the last of them current, where that sequence leaves
// the grid.
class CellPass {
public:
    explicit CellPass(vbui::FlexGrid* g) : g_(g) {}

    void label(int r, int c, const QString& s, int alignment = 4)
    {
        last(r, c);
        if (alignment >= 0)
            g_->setCellAlignmentAt(r, c, alignment);
        g_->setTextMatrix(r, c, s);
    }
    void align(int r, int c, int alignment)
    {
        last(r, c);
        g_->setCellAlignmentAt(r, c, alignment);
    }
    void paint(int r, int c, int color)
    {
        last(r, c);
        g_->setCellBackColorAt(r, c, color);
    }
    void done()
    {
        if (row_ < 0)
            return;
        g_->setRow(row_);
        g_->setCol(col_);
        row_ = col_ = -1;
    }

private:
    void last(int r, int c)
    {
        row_ = r;
        col_ = c;
    }
    vbui::FlexGrid* g_;
    int row_ = -1, col_ = -1;
};

// Fixed rows and columns and their colour, each set only where it differs: a setting restyles
// every cell of the grid.
inline void fixedCells(vbui::FlexGrid* g, int rows, int cols)
{
    if (g->FixedRows() != rows)
        g->setFixedRows(rows);
    if (g->FixedCols() != cols)
        g->setFixedCols(cols);
}
inline void fixedColor(vbui::FlexGrid* g, int color)
{
    if (g->BackColorFixed() != color)
        g->setBackColorFixed(color);
}

// The cells written through the current cell leave no cell selected.
inline void unselect(std::initializer_list<vbui::FlexGrid*> grids)
{
    for (vbui::FlexGrid* g : grids)
        g->clearSelection();
}

// Whole twips, halves to even.
inline double twips(double v)
{
    return std::nearbyint(v);
}

// Rows at least as high as the grid's text.
inline void fitRows(vbui::FlexGrid* g, double twipsPerPixel)
{
    const double textH = (std::ceil(QFontMetricsF(g->font()).height()) + 3) * twipsPerPixel;
    g->setRowHeight(-1, std::max(240.0, textH));
}

// The widest text of column c in the given grids (their column c + shift), in twips.
inline double widest(const std::vector<std::pair<vbui::FlexGrid*, int>>& grids, int c, double twipsPerPixel)
{
    double w = 0;
    for (const auto& [g, shift] : grids) {
        const int gc = c + shift;
        if (gc < 0 || gc >= g->Cols())
            continue;
        // each text measured once: a column repeats most of its texts
        const QFontMetricsF fm(g->font());
        QSet<QString> texts;
        for (int r = 0; r < g->Rows(); ++r)
            texts.insert(g->TextMatrix(r, gc));
        for (const QString& t : texts)
            w = std::max(w, (std::ceil(fm.horizontalAdvance(t)) + g->CellTextMargins()) * twipsPerPixel);
    }
    return w;
}

// No figure is drawn smaller than kLegibleFigurePx: below it the grids' unsmoothed gothic fills
// the slashed zero's inside, and a 0 reads as an 8 or a 6. A figure too wide for its cell at that
// size may narrow its grid's type (to kNarrowestStretch per cent at most) only as far as the
// type keeps its digits as far apart as full-width type does and its zero open; where no such
// type fits, the figure's column is widened instead (fitFigures).
constexpr int kLegibleFigurePx = 11;
constexpr int kNarrowestStretch = 75;

inline double legibleFigurePt(const QWidget* w)
{
    return std::ceil(kLegibleFigurePx * 72.0 / w->logicalDpiY() * 10) / 10;
}

// `text` drawn in `font` as the grids draw it, black on white, a few pixels clear all round.
inline QImage drawnText(const QFont& font, const QString& text)
{
    const QFontMetrics fm(font);
    QImage img(fm.horizontalAdvance(text) + 8, fm.height() + 4, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(4, 2 + fm.ascent(), text);
    p.end();
    return img;
}

// Whether a zero in `font`, drawn as the grids draw it, keeps its inside open on every line
// between its top and its bottom line (a line inked across is what makes it an 8 or a 6).
inline bool zeroReadsAsZero(const QFont& font)
{
    const QImage img = drawnText(font, QStringLiteral("0"));
    std::vector<bool> open;
    for (int y = 0; y < img.height(); ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                first = first < 0 ? x : first;
                last = x;
            }
        if (first < 0)
            continue;
        bool gap = false;
        for (int x = first; x <= last && !gap; ++x)
            gap = qGray(img.pixel(x, y)) >= 128;
        open.push_back(gap);
    }
    return open.size() >= 3 && std::all_of(open.begin() + 1, open.end() - 1, [](bool o) { return o; });
}

// Each digit beside itself and beside every other digit, on either side: "00102030…9011213…".
inline const QString& digitNeighbours()
{
    static const QString s = [] {
        QString out;
        for (char16_t a = u'0'; a <= u'9'; ++a) {
            out += QChar(a);
            out += QChar(a);
            for (char16_t b = a + 1; b <= u'9'; ++b) {
                out += QChar(b);
                out += QChar(a);
            }
        }
        return out;
    }();
    return s;
}

// The runs of inked pixel columns of `text` drawn in `font`: one a character where the
// characters stand apart, fewer where some touch.
inline int inkedRuns(const QFont& font, const QString& text)
{
    const QImage img = drawnText(font, text);
    int runs = 0;
    bool inked = false;
    for (int x = 0; x < img.width(); ++x) {
        bool ink = false;
        for (int y = 0; y < img.height() && !ink; ++y)
            ink = qGray(img.pixel(x, y)) < 128;
        runs += ink && !inked ? 1 : 0;
        inked = ink;
    }
    return runs;
}

// Whether figures in `font` read as they are: its zero open and, in narrowed type, every two
// digits as far apart as in full-width type of its size (narrowed further, they touch and "00"
// reads as one glyph). Each font is drawn once.
inline bool figuresRead(const QFont& font)
{
    static QHash<QString, bool> known;
    const QString key = font.key();
    if (const auto it = known.constFind(key); it != known.constEnd())
        return *it;
    bool read = zeroReadsAsZero(font);
    if (read && font.stretch() != 100 && font.stretch() != 0) {
        QFont full = font;
        full.setStretch(100);
        read = inkedRuns(font, digitNeighbours()) >= inkedRuns(full, digitNeighbours());
    }
    known.insert(key, read);
    return read;
}

// A font fitted to its figures, and whether they stand whole in it.
struct FigureFont {
    QFont font;
    bool fits = true;
};

// `font` fitted to where its figures stand, `room` telling how much room they have in a font:
// the least of the ratios of a figure's room to its width, 1 or more where all stand whole
// (widths grow with the size and the width of the type). The largest of the sizes from
// `fromPt` (the legible size where that is smaller) down to the legible size in steps of 0.1
// point at which they fit; where none fits, the widest narrowed type at the smallest of those
// sizes at which they fit, where its figures read; where that fails too, full-width type at that
// size with fits false: the figures then need more room than they have. Each size tried is a
// font to load, so the first tried after the largest is the one the ratio there points to, and
// the search halves from it.
template <class Room>
FigureFont legibleFigureFont(QFont font, double fromPt, double legible, Room room)
{
    auto at = [&](double pt, int stretch) {
        QFont f = font;
        f.setPointSizeF(pt);
        f.setStretch(stretch);
        return f;
    };
    // the sizes tried, the largest first
    std::vector<double> sizes{std::max(fromPt, legible)};
    while (sizes.back() - 0.1 >= legible - 1e-6)
        sizes.push_back(sizes.back() - 0.1);
    std::vector<std::optional<double>> ratio(sizes.size());
    auto fits = [&](size_t n) {
        if (!ratio[n])
            ratio[n] = room(at(sizes[n], 100));
        return *ratio[n] >= 1;
    };
    if (fits(0))
        return {at(sizes.front(), 100), true};
    // the first size that fits lies after one that does not (lo) and at one that does (hi)
    const size_t last = sizes.size() - 1;
    size_t guess = std::min<size_t>(1, last);
    while (guess < last && sizes[guess] > sizes.front() * *ratio[0] + 1e-6)
        ++guess;
    size_t lo = 0, hi = last;
    bool any = true;
    if (fits(guess)) {
        hi = guess;
        if (guess > 1 && !fits(guess - 1))
            lo = guess - 1;
    } else {
        lo = guess;
        any = lo < last && fits(last);
    }
    if (any) {
        while (hi - lo > 1) {
            const size_t mid = (lo + hi) / 2;
            (fits(mid) ? hi : lo) = mid;
        }
        return {at(sizes[hi], 100), true};
    }
    // narrowed type at the smallest size, as wide as the ratio there allows: narrower still, its
    // figures read no better
    const double pt = sizes.back();
    int stretch = std::min(99, int(std::floor(100 * *ratio[last])));
    if (stretch >= kNarrowestStretch && figuresRead(at(pt, stretch))) {
        while (stretch >= kNarrowestStretch && room(at(pt, stretch)) < 1)
            --stretch;
        if (stretch >= kNarrowestStretch && figuresRead(at(pt, stretch)))
            return {at(pt, stretch), true};
    }
    return {at(pt, 100), false};
}

// Columns first .. last of a grid that hold figures; where they stand under columns of another
// grid (column c under column c + shift of `under`), those are given the same widths.
struct FigureCols {
    vbui::FlexGrid* grid;
    int first, last;
    vbui::FlexGrid* under = nullptr;
    int shift = 0;
};

// A grid's fit as last made: what it was made from (its font at the layout's size, column
// widths, cell margins and figure texts) and what it gave (the font and the columns widened).
struct FigureFit {
    QString font;
    std::vector<int> widths;
    int margins = 0;
    std::vector<std::pair<int, QString>> texts;
    FigureFont fitted;
    std::vector<std::pair<int, int>> room;   // (column, pixels) its figures need beyond its width
    std::vector<int> widened;                // the column widths the room left, where it widened any
};

// The grid's column widths, in pixels.
inline std::vector<int> columnWidths(const vbui::FlexGrid* g)
{
    std::vector<int> w(size_t(std::max(0, g->Cols())));
    for (int c = 0; c < g->Cols(); ++c)
        w[size_t(c)] = g->columnWidth(c);
    return w;
}

// The fits of the grids, kept while what each was made from stays the same: a fit measures its
// texts in each size it tries, each size a font of its own to load.
inline std::unordered_map<const vbui::FlexGrid*, FigureFit>& figureFits()
{
    static std::unordered_map<const vbui::FlexGrid*, FigureFit> fits;
    return fits;
}

// The grid's font fitted to the texts its figure columns hold (legibleFigureFont), from the
// layout's size `fromPt`; where they do not fit at the legible size, the columns they need.
inline const FigureFit& figureFit(vbui::FlexGrid* g, std::vector<std::pair<int, QString>> texts, double fromPt)
{
    QFont base = g->font();
    base.setStretch(100);
    base.setPointSizeF(fromPt);
    std::vector<int> widths = columnWidths(g);
    // a grid's fit goes with the grid: another made later at its address starts afresh
    if (!figureFits().count(g))
        QObject::connect(g, &QObject::destroyed, [g] { figureFits().erase(g); });
    FigureFit& fit = figureFits()[g];
    if (fit.font == base.key() && fit.widths == widths && fit.margins == g->CellTextMargins() && fit.texts == texts)
        return fit;
    fit = FigureFit{base.key(), std::move(widths), g->CellTextMargins(), std::move(texts), {}, {}, {}};
    // the least ratio of a column's room to a text's width there
    fit.fitted = legibleFigureFont(base, fromPt, legibleFigurePt(g), [&](const QFont& f) {
        const QFontMetricsF fm(f);
        double least = std::numeric_limits<double>::infinity();
        for (const auto& [c, t] : fit.texts)
            if (c >= 0 && c < int(fit.widths.size()) && !t.isEmpty())
                least = std::min(least, (fit.widths[size_t(c)] - fit.margins) / std::max(1e-9, fm.horizontalAdvance(t)));
        return least;
    });
    if (!fit.fitted.fits) {
        const QFontMetricsF fm(fit.fitted.font);
        std::map<int, int> need;
        for (const auto& [c, t] : fit.texts)
            need[c] = std::max(need[c], int(std::ceil(fm.horizontalAdvance(t))) + fit.margins);
        for (const auto& [c, px] : need)
            if (c >= 0 && c < int(fit.widths.size()) && px > fit.widths[size_t(c)])
                fit.room.emplace_back(c, px);
    }
    return fit;
}

// Each grid's font fitted to the texts its figure columns hold (figureFit), from the layout's
// size `fromPt`, the cell margins only as wide as the grid line needs. Empty columns and
// figures a column could hold but does not show take no room. Where the figures do not stand
// whole at the legible size, their columns are widened to hold them (and the columns over or
// under them alike), the grid scrolling where it then is too narrow; returns whether any was.
inline bool fitFigures(const std::vector<FigureCols>& cols, double fromPt)
{
    std::vector<std::pair<vbui::FlexGrid*, std::vector<std::pair<int, QString>>>> grids;
    for (const FigureCols& f : cols) {
        auto it = std::find_if(grids.begin(), grids.end(), [&](const auto& g) { return g.first == f.grid; });
        if (it == grids.end())
            it = grids.insert(grids.end(), {f.grid, {}});
        for (int c = f.first; c <= f.last; ++c) {
            // each text once: a column repeats most of its texts
            QSet<QString> seen;
            for (int r = 0; r < f.grid->Rows(); ++r)
                seen.insert(f.grid->TextMatrix(r, c));
            std::vector<QString> sorted(seen.begin(), seen.end());
            std::sort(sorted.begin(), sorted.end());
            for (const QString& t : sorted)
                it->second.emplace_back(c, t);
        }
    }
    // Columns widened by the last fit and not set since go back to their widths before it.
    for (const auto& [g, texts] : grids) {
        const auto it = figureFits().find(g);
        if (it == figureFits().end() || it->second.widened.empty() || it->second.widened != columnWidths(g))
            continue;
        const std::vector<int>& before = it->second.widths;
        for (int c = 0; c < g->Cols() && c < int(before.size()); ++c)
            if (g->columnWidth(c) != before[size_t(c)])
                g->setColumnWidth(c, before[size_t(c)]);
    }
    // the widths wanted, by grid and column
    std::map<std::pair<vbui::FlexGrid*, int>, int> wanted;
    for (auto& [g, texts] : grids) {
        g->setTightTextMargins(true);
        const FigureFit& fit = figureFit(g, std::move(texts), fromPt);
        const QFont& font = fit.fitted.font;
        if (g->FontStretch() != font.stretch())
            g->setFontStretch(font.stretch());
        if (g->FontSize() != font.pointSizeF())
            g->setFontSize(font.pointSizeF());
        for (const auto& [c, px] : fit.room)
            wanted[{g, c}] = px;
    }
    if (wanted.empty()) {
        for (const auto& [g, texts] : grids)
            figureFits()[g].widened.clear();
        return false;
    }
    // columns standing one under the other alike wide
    for (const FigureCols& f : cols) {
        if (!f.under)
            continue;
        for (int c = f.first; c <= f.last; ++c) {
            const int u = c + f.shift;
            if (u < 0 || u >= f.under->Cols())
                continue;
            const auto mine = wanted.find({f.grid, c});
            const auto theirs = wanted.find({f.under, u});
            const int w = std::max(mine != wanted.end() ? mine->second : f.grid->columnWidth(c),
                                   theirs != wanted.end() ? theirs->second : f.under->columnWidth(u));
            if (w > f.grid->columnWidth(c))
                wanted[{f.grid, c}] = w;
            if (w > f.under->columnWidth(u))
                wanted[{f.under, u}] = w;
        }
    }
    for (const auto& [at, px] : wanted)
        if (at.first->columnWidth(at.second) != px)
            at.first->setColumnWidth(at.second, px);
    for (const auto& [g, texts] : grids)
        if (const auto it = figureFits().find(g); it != figureFits().end())
            it->second.widened = columnWidths(g);
    return true;
}

// The rows of grid g at least as high as a line of its text and a pixel above and below it;
// rows already higher keep their height.
inline void rowsHoldTheirText(vbui::FlexGrid* g, double twipsPerPixelY)
{
    const double textH = (std::ceil(QFontMetricsF(g->font()).height()) + 2) * twipsPerPixelY;
    if (g->RowHeight(0) < textH)
        g->setRowHeight(-1, textH);
}

// The least height of a remark box in its font: three lines of text and its margins, so that a
// remark of two lines, the first wrapped once, stands whole.
inline double remarkMinHeight(const vbui::MultiLineTextBox* box, double twipsPerPixelY)
{
    return 3.5 * (QFontMetricsF(box->font()).height() + 2) * twipsPerPixelY;
}

// A remark box left as the window opens it (empty or "備考:") given the tab's own remark; a
// remark the user wrote stays.
inline void defaultRemark(vbui::MultiLineTextBox* box, const QString& text)
{
    const QString now = box->toPlainText();
    if (now.isEmpty() || now == QStringLiteral("備考:"))
        box->setText(text);
}

// The text of a label whole on one line: at least `minW` wide.
inline double labelWidth(vbui::Label* l, double minW, double twipsPerPixel)
{
    return std::max(minW, (QFontMetricsF(l->font()).horizontalAdvance(l->Caption() + QStringLiteral("  ")) * twipsPerPixel));
}

} // namespace tally::cells
