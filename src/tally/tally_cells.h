#pragma once
// Cell writers and measures the rebar tabs share.
#include "platform/core/vb_runtime.h"
#include "platform/ui/controls.h"
#include "platform/ui/flexgrid.h"
#include "shared/model/tally/tally_data.h"
#include "platform/core/palette.h"

#include <QFontMetricsF>
#include <QSet>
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

// The widest figures the grids hold at their fitted font: an amount (weights to 9,999,999.99 kg,
// volumes and areas alike), a sub-base area or volume (to 99,999.99, the width of the item
// names above it), a count, and the comparison's amount and ratio. A wider figure in a
// grid steps its font down further.
inline QString widestAmount() { return QStringLiteral("9999999.99"); }
inline QString widestSubBase() { return QStringLiteral("99999.99"); }
inline QString widestCount() { return QStringLiteral("99999.9"); }
inline QString widestCompareAmount() { return QStringLiteral("9999999.99 "); }
inline QString widestCompareRatio() { return QStringLiteral(" 9999.999 "); }

// Columns first .. last of a grid that hold figures, and the widest figure they can hold.
struct FigureCols {
    vbui::FlexGrid* grid;
    int first, last;
    QString widest;
};

// The grids' font stepped down from the layout's size `fromPt`, one size for all of them, until
// in every column given its widest figure and each text it holds stand whole in the cells.
inline void fitFigures(const std::vector<FigureCols>& cols, double fromPt)
{
    double pt = fromPt;
    for (const FigureCols& f : cols) {
        std::vector<std::pair<int, QString>> texts;
        for (int c = f.first; c <= f.last; ++c) {
            QSet<QString> seen{f.widest};
            for (int r = 0; r < f.grid->Rows(); ++r)
                seen.insert(f.grid->TextMatrix(r, c));
            for (const QString& t : seen)
                texts.emplace_back(c, t);
        }
        pt = std::min(pt, f.grid->FontSizeFitting(texts, pt));
    }
    for (const FigureCols& f : cols)
        if (f.grid->FontSize() != pt)
            f.grid->setFontSize(pt);
}

// The text of a label whole on one line: at least `minW` wide.
inline double labelWidth(vbui::Label* l, double minW, double twipsPerPixel)
{
    return std::max(minW, (QFontMetricsF(l->font()).horizontalAdvance(l->Caption() + QStringLiteral("  ")) * twipsPerPixel));
}

} // namespace tally::cells
