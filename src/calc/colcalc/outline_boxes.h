#pragma once
// Boxes around outlines, so that a point lookup tests the exact outline only of the
// elements whose box holds the point. An arc edge counts with its whole circle.
#include "platform/core/vbarray.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/linearc.h"

#include <algorithm>
#include <vector>

namespace calc {

struct OutlineBox {
    float x0 = 0, y0 = 0, x1 = -1, y1 = -1;   // empty until an edge is added

    void add(const qrt95::LineArc& e);
    void addPoint(float x, float y);
    bool holds(float x, float y, float margin) const
    {
        return x1 >= x0 && x >= x0 - margin && x <= x1 + margin && y >= y0 - margin && y <= y1 + margin;
    }
};

// The box of edges 1 .. n of outline `row` of five tables (R may be null: straight edges).
OutlineBox Outline_Box(int row, int n, const vb::Array2<float>& X1, const vb::Array2<float>& Y1,
                       const vb::Array2<float>* R, const vb::Array2<float>& X2, const vb::Array2<float>& Y2);

using qrt95::OutlineRow;

// The boxes of a set's outlines (index 0 unused) with a grid over them, built once with the
// boxes, so that a lookup at a point visits only the outlines whose box may hold it rather
// than every outline of the floor.
class OutlineBoxes {
public:
    OutlineBoxes() = default;
    // Implicit: a set assigns its boxes and gets the grid with them.
    OutlineBoxes(std::vector<OutlineBox> boxes);

    size_t size() const { return boxes_.size(); }
    const OutlineBox& operator[](size_t i) const { return boxes_[i]; }
    void clear() { *this = OutlineBoxes(); }

    // The first of outlines 1 .. count that may hold the point within `margin` (at most
    // kGridMargin, the margin of the grid) and that `take` takes, in their order; 0 when none.
    // An outline may hold it when its box does, or when it has no box.
    template <class Take>
    int firstNear(int count, float x, float y, float margin, Take take) const
    {
        const size_t boxed = std::min(boxes_.size(), size_t(std::max(count, 0)) + 1);
        if (cols_ > 0) {
            const int cell = cellOf(x, y);
            for (int k = cellStart_[size_t(cell)]; k < cellStart_[size_t(cell) + 1]; ++k) {
                const int i = cellItems_[size_t(k)];
                if (size_t(i) < boxed && boxes_[size_t(i)].holds(x, y, margin) && take(i))
                    return i;
            }
        } else {
            for (size_t i = 1; i < boxed; ++i)
                if (boxes_[i].holds(x, y, margin) && take(int(i)))
                    return int(i);
        }
        for (int i = int(std::max<size_t>(boxed, 1)); i <= count; ++i)
            if (take(i))
                return i;
        return 0;
    }

    static constexpr float kGridMargin = 1;

private:
    int column(float x) const;
    int row(float y) const;
    int cellOf(float x, float y) const { return row(y) * cols_ + column(x); }

    std::vector<OutlineBox> boxes_;
    int cols_ = 0, rows_ = 0;   // no grid: every box is looked at
    double x0_ = 0, y0_ = 0, cellW_ = 1, cellH_ = 1;
    std::vector<int> cellStart_, cellItems_;   // the outlines of cell c: cellItems_[cellStart_[c] ..]
};

// Boxes of outlines 1 .. count (index 0 unused).
std::vector<OutlineBox> Outline_Boxes(int count, const vb::Array1<int16_t>& edgeCount, const vb::Array2<float>& X1,
                                      const vb::Array2<float>& Y1, const vb::Array2<float>* R,
                                      const vb::Array2<float>& X2, const vb::Array2<float>& Y2);

} // namespace calc
