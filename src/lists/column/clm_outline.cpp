#include "lists/column/clm_outline.h"

#include <algorithm>

namespace lists {

ClmOutlineArrays::ClmOutlineArrays(const std::vector<qrt95::LineArc>& outline)
    : n(int16_t(outline.size())), x1(1, n), y1(1, n), R(1, n), x2(1, n), y2(1, n)
{
    for (int k = 1; k <= n; ++k) {
        const qrt95::LineArc& e = outline[size_t(k - 1)];
        x1(1, k) = e.x1;
        y1(1, k) = e.y1;
        R(1, k) = e.R;
        x2(1, k) = e.x2;
        y2(1, k) = e.y2;
    }
}

bool ClmOutline_Contains(float x, float y, const std::vector<qrt95::LineArc>& outline)
{
    if (outline.empty())
        return false;
    const ClmOutlineArrays a(outline);
    int16_t flag = 0;
    qrt95::Point_InPolygon(x, y, flag, 1, a.n, a.x1, a.y1, a.R, a.x2, a.y2);
    return flag == 1;
}

ClmBox ClmOutline_StartBox(const std::vector<qrt95::LineArc>& edges)
{
    ClmBox b;
    for (const qrt95::LineArc& e : edges) {
        b.xmin = std::min(b.xmin, e.x1);
        b.xmax = std::max(b.xmax, e.x1);
        b.ymin = std::min(b.ymin, e.y1);
        b.ymax = std::max(b.ymax, e.y1);
    }
    return b;
}

} // namespace lists
