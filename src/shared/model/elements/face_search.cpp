#include "shared/model/elements/face_search.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom.h"

#include <algorithm>
#include <vector>

namespace qrt95 {

void Guide_Element_Make(float X, float Y, const LineArc& element, LineArc& guide)
{
    guide = LineArc{};
    const LineArc& e = element;
    if (e.R == 0) {
        float fx = X, fy = Y;
        int16_t err = 0;
        Point_FootOnElement(X, Y, e.x1, e.y1, 0, e.x2, e.y2, fx, fy, err);
        float v1x = 0, v1y = 0, v2x = 0, v2y = 0;
        Unit_Vector(fx, fy, e.x1, e.y1, 100000, v1x, v1y);
        Unit_Vector(fx, fy, e.x2, e.y2, 100000, v2x, v2y);
        guide = LineArc{e.x1 + v1x, e.y1 + v1y, 0, e.x2 + v2x, e.y2 + v2y};
        return;
    }
    if (e.R < 0)
        return;
    float theta = 0;
    Seg_Angle(X, Y, e.x1, e.y1, theta);
    float s = theta - 150;
    if (s <= 0) {
        s += 360;
        if (s == 360)
            s = 0;
    }
    guide = LineArc{e.x1, e.y1, e.R, s, 300};
}

void TwoLine_Pick(const LineArc& first, const LineArc& second, LineArc& result, int16_t& failed)
{
    failed = 0;
    result = second;
    int16_t parallel = 0;
    Element_Parallel_Check(first.x1, first.y1, first.R, first.x2, first.y2, second.x1, second.y1, second.R,
                           second.x2, second.y2, parallel);
    if (parallel != 1) {
        failed = 1;
        return;
    }
    if (first.R == 0 && second.R == 0) {
        float d1 = 0, d2 = 0;
        Dist(first.x1, first.y1, second.x1, second.y1, d1);
        Dist(first.x1, first.y1, second.x2, second.y2, d2);
        if (d1 > d2) {
            std::swap(result.x1, result.x2);
            std::swap(result.y1, result.y2);
        }
        return;
    }
    if (first.R > 0 && second.R > 0) {
        if (geom::sgn(first.y2) != geom::sgn(second.y2))
            Element_ReverseCopy(second.x1, second.y1, second.R, second.x2, second.y2, result.x1, result.y1, result.R,
                                result.x2, result.y2);
        return;
    }
    failed = 1;
}

} // namespace qrt95
