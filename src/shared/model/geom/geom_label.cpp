#include "shared/model/geom/geom_label.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qrt95 {

namespace {

constexpr double kDegToRadian = 3.14159265358979323846 / 180;

bool overlaps(PlanPointD c, double w, double h, const LabelBox& b)
{
    return std::fabs(c.x - b.x) < (w + b.w) / 2 && std::fabs(c.y - b.y) < (h + b.h) / 2;
}

// The offset along one axis at which the moving centre leaves the box's reach on that axis;
// infinite when it never moves on it.
double exitOn(double at, double n, double centre, double reach)
{
    if (n == 0)
        return std::numeric_limits<double>::infinity();
    return (centre + std::copysign(reach, n) - at) / n;
}

} // namespace

PlanPointD Element_LabelNormal(const LineArc& e)
{
    if (e.R > 0) {
        const double m = (double(e.x2) + double(e.y2) / 2) * kDegToRadian;
        return {std::cos(m), std::sin(m)};
    }
    const double dx = double(e.x2) - e.x1, dy = double(e.y2) - e.y1;
    const double len = std::hypot(dx, dy);
    // A point mark, or a line held as a point (no second point), as the name's anchor takes it.
    if (e.R < 0 || (e.x2 == 0 && e.y2 == 0) || !(len > 0) || !std::isfinite(len))
        return {0, 1};
    PlanPointD n{-dy / len, dx / len};
    if (n.y < 0 || (n.y == 0 && n.x < 0))
        n = {-n.x, -n.y};
    return n;
}

double LabelBox_Reach(PlanPointD n, double w, double h) { return std::fabs(n.x) * w / 2 + std::fabs(n.y) * h / 2; }

double Label_ClearOffset(PlanPointD at, PlanPointD n, double w, double h, double from, std::span<const LabelBox> keep)
{
    double t = from;
    // Each box is passed once: the offsets that overlap it are one stretch along n.
    for (size_t round = 0; round <= keep.size(); ++round) {
        const LabelBox* hit = nullptr;
        for (const LabelBox& b : keep)
            if (overlaps({at.x + t * n.x, at.y + t * n.y}, w, h, b)) {
                hit = &b;
                break;
            }
        if (!hit)
            return t;
        const double out = std::min(exitOn(at.x, n.x, hit->x, (w + hit->w) / 2), exitOn(at.y, n.y, hit->y, (h + hit->h) / 2));
        if (!std::isfinite(out))
            return t;
        // Just past the edge, so that rounding leaves no overlap behind.
        t = std::max(t, out) + 1e-6 * (1 + std::fabs(out));
    }
    return t;
}

} // namespace qrt95
