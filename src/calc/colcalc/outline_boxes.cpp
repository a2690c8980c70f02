#include "calc/colcalc/outline_boxes.h"

#include <algorithm>
#include <cmath>

namespace calc {

void OutlineBox::addPoint(float x, float y)
{
    if (x1 < x0) {
        x0 = x1 = x;
        y0 = y1 = y;
        return;
    }
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
    y0 = std::min(y0, y);
    y1 = std::max(y1, y);
}

void OutlineBox::add(const qrt95::LineArc& e)
{
    if (e.R > 0) {
        addPoint(e.x1 - e.R, e.y1 - e.R);
        addPoint(e.x1 + e.R, e.y1 + e.R);
        return;
    }
    addPoint(e.x1, e.y1);
    addPoint(e.x2, e.y2);
}

OutlineBox Outline_Box(int row, int n, const vb::Array2<float>& X1, const vb::Array2<float>& Y1,
                       const vb::Array2<float>* R, const vb::Array2<float>& X2, const vb::Array2<float>& Y2)
{
    OutlineBox b;
    n = std::clamp(n, 0, X1.UBound(2));
    for (int k = 1; k <= n; ++k)
        b.add({X1(row, k), Y1(row, k), R ? (*R)(row, k) : 0.0f, X2(row, k), Y2(row, k)});
    return b;
}


std::vector<OutlineBox> Outline_Boxes(int count, const vb::Array1<int16_t>& edgeCount, const vb::Array2<float>& X1,
                                      const vb::Array2<float>& Y1, const vb::Array2<float>* R,
                                      const vb::Array2<float>& X2, const vb::Array2<float>& Y2)
{
    std::vector<OutlineBox> boxes(size_t(std::max(count, 0)) + 1);
    for (int i = 1; i <= count; ++i)
        boxes[size_t(i)] = Outline_Box(i, edgeCount(i), X1, Y1, R, X2, Y2);
    return boxes;
}

namespace {

// A box that can hold a point: not empty, no coordinate that is no number.
bool usable(const OutlineBox& b)
{
    return b.x1 >= b.x0 && b.y1 >= b.y0;
}

// The cell of v on an axis of n cells of width w from v0; outside the grid, the nearest cell.
// Never decreasing in v, so that a box's first and last cells bound those of the points it holds.
int cellOn(float v, double v0, double w, int n)
{
    const double t = (double(v) - v0) / w;
    if (!(t >= 0))
        return 0;
    if (t >= n)
        return n - 1;
    return std::min(n - 1, int(t));
}

} // namespace

OutlineBoxes::OutlineBoxes(std::vector<OutlineBox> boxes) : boxes_(std::move(boxes))
{
    // Below this a grid saves nothing.
    constexpr int kFewest = 32;
    int usableCount = 0;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (size_t i = 1; i < boxes_.size(); ++i) {
        const OutlineBox& b = boxes_[i];
        if (!usable(b) || !std::isfinite(b.x0) || !std::isfinite(b.x1) || !std::isfinite(b.y0) ||
            !std::isfinite(b.y1))
            continue;
        if (usableCount++ == 0) {
            minX = b.x0, maxX = b.x1, minY = b.y0, maxY = b.y1;
            continue;
        }
        minX = std::min<double>(minX, b.x0), maxX = std::max<double>(maxX, b.x1);
        minY = std::min<double>(minY, b.y0), maxY = std::max<double>(maxY, b.y1);
    }
    if (usableCount < kFewest)
        return;
    const int side = std::clamp(int(std::ceil(std::sqrt(double(usableCount)))), 1, 256);
    cols_ = rows_ = side;
    x0_ = minX - kGridMargin;
    y0_ = minY - kGridMargin;
    cellW_ = std::max((maxX + kGridMargin - x0_) / cols_, 1.0);
    cellH_ = std::max((maxY + kGridMargin - y0_) / rows_, 1.0);
    // Each box goes to every cell its grown bounds reach, in outline order; the bounds are the
    // very sums holds() compares with.
    const size_t cells = size_t(cols_) * size_t(rows_);
    auto eachCell = [&](auto&& put) {
        for (size_t i = 1; i < boxes_.size(); ++i) {
            const OutlineBox& b = boxes_[i];
            if (!usable(b))
                continue;
            const int c0 = column(b.x0 - kGridMargin), c1 = column(b.x1 + kGridMargin);
            const int r0 = row(b.y0 - kGridMargin), r1 = row(b.y1 + kGridMargin);
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c)
                    put(size_t(r) * size_t(cols_) + size_t(c), int(i));
        }
    };
    // counted first, then placed: each cell's outlines in outline order
    cellStart_.assign(cells + 1, 0);
    eachCell([&](size_t cell, int) { ++cellStart_[cell + 1]; });
    for (size_t c = 0; c < cells; ++c)
        cellStart_[c + 1] += cellStart_[c];
    cellItems_.assign(size_t(cellStart_[cells]), 0);
    std::vector<int> next(cellStart_.begin(), cellStart_.end() - 1);
    eachCell([&](size_t cell, int i) { cellItems_[size_t(next[cell]++)] = i; });
}

int OutlineBoxes::column(float x) const { return cellOn(x, x0_, cellW_, cols_); }
int OutlineBoxes::row(float y) const { return cellOn(y, y0_, cellH_, rows_); }

} // namespace calc
