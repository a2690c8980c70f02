/*
 * Finds the boxes near given points through a grid of cells instead of testing every box. Adding a
 * box only stores it and drops the index; the next search rebuilds the index over all boxes. The
 * index is packed: numbers_ holds the box numbers cell after cell, and start_ tells where each
 * cell's run begins. The cells only preselect, and the box's own test decides.
 */
#include "calc/beamcalc/beam_box_grid.h"

#include <algorithm>
#include <cmath>

using namespace qrt95;

namespace calc {

namespace {

constexpr float kCell = 2000;      // mm
constexpr int kMostCells = 1024;   // along either axis: wider plans take wider cells

} // namespace

void PlanBox::add(const LineArc& l)
{
    // A radius above 0 marks an arc, whose x1 and y1 are its centre; x2 and y2 are not read.
    if (l.R > 0) {
        x1 = std::min(x1, l.x1 - l.R);
        y1 = std::min(y1, l.y1 - l.R);
        x2 = std::max(x2, l.x1 + l.R);
        y2 = std::max(y2, l.y1 + l.R);
        return;
    }
    x1 = std::min({x1, l.x1, l.x2});
    y1 = std::min({y1, l.y1, l.y2});
    x2 = std::max({x2, l.x1, l.x2});
    y2 = std::max({y2, l.y1, l.y2});
}

PlanBox PlanBox_Of(std::initializer_list<LineArc> lines)
{
    PlanBox b;
    for (const LineArc& l : lines)
        b.add(l);
    return b;
}

int PlanBoxGrid::add(const PlanBox& b)
{
    boxes_.push_back(b);
    indexed_ = false;
    // The size after the push is the new box's number, so the first is 1.
    return int(boxes_.size());
}

void PlanBoxGrid::index() const
{
    indexed_ = true;
    // a box of no place (empty, or not of finite numbers) is near no point
    const auto placed = [](const PlanBox& b) {
        return !b.empty() && std::isfinite(b.x1) && std::isfinite(b.y1) && std::isfinite(b.x2) && std::isfinite(b.y2);
    };
    PlanBox all;
    for (const PlanBox& b : boxes_)
        if (placed(b))
            all = {std::min(all.x1, b.x1), std::min(all.y1, b.y1), std::max(all.x2, b.x2), std::max(all.y2, b.y2)};
    columns_ = rows_ = 0;
    start_.assign(1, 0);
    numbers_.clear();
    if (all.empty())
        return;
    x0_ = all.x1;
    y0_ = all.y1;
    // A plan 100000 mm wide keeps cells of 2000 and gets 51 columns; one of 10000000 mm gets cells
    // of about 9775, which keeps the count within kMostCells.
    cellW_ = std::max(kCell, (all.x2 - all.x1) / (kMostCells - 1));
    cellH_ = std::max(kCell, (all.y2 - all.y1) / (kMostCells - 1));
    columns_ = std::min(kMostCells, int((all.x2 - all.x1) / cellW_) + 1);
    rows_ = std::min(kMostCells, int((all.y2 - all.y1) / cellH_) + 1);
    const auto cells = [&](const PlanBox& b, auto&& each) {
        // Clamped because rounding may put a box on the far edge one cell outside.
        const int i1 = std::clamp(int((b.x1 - x0_) / cellW_), 0, columns_ - 1);
        const int i2 = std::clamp(int((b.x2 - x0_) / cellW_), 0, columns_ - 1);
        const int j1 = std::clamp(int((b.y1 - y0_) / cellH_), 0, rows_ - 1);
        const int j2 = std::clamp(int((b.y2 - y0_) / cellH_), 0, rows_ - 1);
        for (int j = j1; j <= j2; ++j)
            for (int i = i1; i <= i2; ++i)
                each(j * columns_ + i);
    };
    // Counting shifted by one turns the sums into starts: cells holding 2, 0 and 3 boxes give 0,
    // 2, 0, 3, then 0, 2, 2, 5. Cell c runs from entry c up to entry c + 1.
    std::vector<int> counts(size_t(columns_) * size_t(rows_) + 1, 0);
    for (const PlanBox& b : boxes_)
        if (placed(b))
            cells(b, [&](int c) { ++counts[size_t(c) + 1]; });
    for (size_t c = 1; c < counts.size(); ++c)
        counts[c] += counts[c - 1];
    // Copied before the filling, which advances counts as write positions.
    start_ = counts;
    numbers_.resize(size_t(start_.back()));
    for (size_t k = 0; k < boxes_.size(); ++k)
        if (placed(boxes_[k]))
            cells(boxes_[k], [&](int c) { numbers_[size_t(counts[size_t(c)]++)] = int(k) + 1; });
}

std::vector<int> PlanBoxGrid::near(std::initializer_list<PlanPoint> points, float margin) const
{
    if (!indexed_)
        index();
    std::vector<int> out;
    if (columns_ == 0)
        return out;
    for (PlanPoint p : points) {
        // the cells the square of the margin about the point touches, within the grid (a
        // little wider: the boxes' own test decides)
        const float m = margin * 1.001f + 1;
        const float lx = (p.x - m - x0_) / cellW_, hx = (p.x + m - x0_) / cellW_;
        const float ly = (p.y - m - y0_) / cellH_, hy = (p.y + m - y0_) / cellH_;
        // Compared as floats before the casts, so a far point cannot overflow an int; the negated
        // form drops NaN points as well.
        if (!(hx >= 0 && hy >= 0 && lx < float(columns_) && ly < float(rows_)))
            continue;
        // A point 3000 from the grid's edge with margin 100 spans 1.45 to 1.55 cells, so only
        // column 1 is searched.
        const int i1 = std::max(0, int(lx)), i2 = std::min(columns_ - 1, int(hx));
        const int j1 = std::max(0, int(ly)), j2 = std::min(rows_ - 1, int(hy));
        for (int j = j1; j <= j2; ++j)
            for (int i = i1; i <= i2; ++i) {
                const size_t c = size_t(j * columns_ + i);
                for (int n = start_[c]; n < start_[c + 1]; ++n) {
                    const int k = numbers_[size_t(n)];
                    if (boxes_[size_t(k - 1)].near(p, margin))
                        out.push_back(k);
                }
            }
    }
    // A box can turn up in several cells and for several points; sorting brings its repeats
    // together so that unique leaves one.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

} // namespace calc
