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

} // namespace calc
