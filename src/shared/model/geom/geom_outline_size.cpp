/*
 * Measures an outline by projecting its points on the direction of edge 1 for the width and across
 * it for the depth.
 */
#include "shared/model/geom/geom_outline_size.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

OutlineDepthWidth Outline_DepthWidth(int16_t n, const vb::Array1<float>& x1, const vb::Array1<float>& y1,
                                     const vb::Array1<float>& x2, const vb::Array1<float>& y2)
{
    if (n < 2)
        return {};
    const double ax = x1(1), ay = y1(1);
    const double dx = x2(1) - ax, dy = y2(1) - ay;
    const double len = std::hypot(dx, dy);
    if (len <= 0)
        return {};
    const double ux = dx / len, uy = dy / len;
    double d = 0;
    for (int e = 2; e <= n - 1; ++e)
        d = std::max(d, std::fabs((x2(e) - ax) * uy - (y2(e) - ay) * ux));
    // Starting at 0 is exact, as the start of edge 1 projects to 0.
    double lo = 0, hi = 0;
    for (int e = 1; e <= n; ++e) {
        const double t = (x1(e) - ax) * ux + (y1(e) - ay) * uy;
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    // Rounds to whole centimetres, then gives metres: 2346 mm becomes 235 and 2.35.
    return {float(std::round(d / 10.0) / 100.0), float(std::round((hi - lo) / 10.0) / 100.0)};
}

} // namespace qrt95
