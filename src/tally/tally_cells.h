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
#include <QPainter>
#include <QSet>
#include <algorithm>
#include <cmath>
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

// Columns first .. last of a grid that hold figures.
struct FigureCols {
    vbui::FlexGrid* grid;
    int first, last;
};

// No figure is drawn smaller than kLegibleFigurePx: below it the grids' unsmoothed gothic fills
// the slashed zero's inside, and a 0 reads as an 8 or a 6. A figure too wide for its cell at that
// size narrows its grid's type (to kNarrowestStretch per cent at most) at the largest size whose
// zero still stays open; only a figure too wide even then makes the type smaller.
constexpr int kLegibleFigurePx = 11;
constexpr int kNarrowestStretch = 75;

inline double legibleFigurePt(const QWidget* w)
{
    return std::ceil(kLegibleFigurePx * 72.0 / w->logicalDpiY() * 10) / 10;
}

// Whether a zero in `font`, drawn as the grids draw it, keeps its inside open on every line
// between its top and its bottom line (a line inked across is what makes it an 8 or a 6).
inline bool zeroReadsAsZero(const QFont& font)
{
    const QFontMetrics fm(font);
    QImage img(fm.horizontalAdvance(QLatin1Char('0')) + 4, fm.height() + 4, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(2, 2 + fm.ascent(), QStringLiteral("0"));
    p.end();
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

// `font` fitted to where its figures stand, `fits` telling whether they stand whole in a font:
// the largest size from `fromPt` (the legible size where that is smaller) down to the legible
// size in steps of 0.1 point; where none fits, narrower type at the largest size at which it
// fits and its zero stays open; where even that fails, full-width type below the legible size.
template <class Fits>
QFont legibleFigureFont(QFont font, double fromPt, double legible, Fits fits)
{
    auto at = [&](double pt, int stretch) {
        QFont f = font;
        f.setPointSizeF(pt);
        f.setStretch(stretch);
        return f;
    };
    // the largest size from `from` down to `to` in steps of 0.1 at which the figures fit, else `to`
    auto fitting = [&](double from, double to, int stretch) {
        double pt = from;
        while (pt - 0.1 >= to - 1e-6 && !fits(at(pt, stretch)))
            pt -= 0.1;
        return pt;
    };
    const double top = std::max(fromPt, legible);
    const double pt = fitting(top, legible, 100);
    if (fits(at(pt, 100)))
        return at(pt, 100);
    for (int s = 99; s >= kNarrowestStretch; --s) {
        const QFont f = at(fitting(top, legible, s), s);
        if (fits(f) && zeroReadsAsZero(f))
            return f;
    }
    return at(fitting(legible, 5, 100), 100);
}

// Each grid's font fitted to the texts its figure columns hold (legibleFigureFont), from the
// layout's size `fromPt`, the cell margins only as wide as the grid line needs. Empty columns
// and figures a column could hold but does not show take no room.
inline void fitFigures(const std::vector<FigureCols>& cols, double fromPt)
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
            for (const QString& t : seen)
                it->second.emplace_back(c, t);
        }
    }
    for (auto& [g, texts] : grids) {
        g->setTightTextMargins(true);
        const QFont font = legibleFigureFont(g->font(), fromPt, legibleFigurePt(g),
                                             [&](const QFont& f) { return g->TextsFit(texts, f); });
        if (g->FontStretch() != font.stretch())
            g->setFontStretch(font.stretch());
        if (g->FontSize() != font.pointSizeF())
            g->setFontSize(font.pointSizeF());
    }
}

// The rows of grid g at least as high as a line of its text and a pixel above and below it;
// rows already higher keep their height.
inline void rowsHoldTheirText(vbui::FlexGrid* g, double twipsPerPixelY)
{
    const double textH = (std::ceil(QFontMetricsF(g->font()).height()) + 2) * twipsPerPixelY;
    if (g->RowHeight(0) < textH)
        g->setRowHeight(-1, textH);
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
