#pragma once
// Boxes around outlines, so that a point lookup tests the exact outline only of the
// elements whose box holds the point. An arc edge counts with its whole circle.
#include "platform/core/vbarray.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/linearc.h"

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

// Boxes of outlines 1 .. count (index 0 unused).
std::vector<OutlineBox> Outline_Boxes(int count, const vb::Array1<int16_t>& edgeCount, const vb::Array2<float>& X1,
                                      const vb::Array2<float>& Y1, const vb::Array2<float>* R,
                                      const vb::Array2<float>& X2, const vb::Array2<float>& Y2);

} // namespace calc
