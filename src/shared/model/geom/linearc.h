#pragma once
// One plan element: a line (R = 0: x1,y1 → x2,y2) or an arc (R > 0: centre x1,y1,
// start angle x2, sweep y2 in degrees). Model millimetres, single precision.
#include <cmath>

namespace qrt95 {

struct LineArc {
    float x1 = 0;
    float y1 = 0;
    float R = 0;
    float x2 = 0;
    float y2 = 0;

    bool operator==(const LineArc&) const = default;
};

// True when every value is a finite number.
inline bool LineArc_IsFinite(const LineArc& e)
{
    return std::isfinite(e.x1) && std::isfinite(e.y1) && std::isfinite(e.R) && std::isfinite(e.x2) &&
           std::isfinite(e.y2);
}

} // namespace qrt95
