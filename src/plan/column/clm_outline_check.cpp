/*
 * Holds two independent checks on outlines. One walks a list of points and reports a side that has
 * shrunk to nothing. The other tells whether two closed outlines share an area, by cutting each
 * edge where it meets the other outline and testing the middle of each piece.
 */
#include "plan/column/clm_outline_check.h"

#include "shared/model/geom/geom_point.h"

#include <algorithm>
#include <cmath>

namespace plan {

void PartCLMchk(int16_t ten, const vb::Array1<float>& TenX, const vb::Array1<float>& TenY, int16_t& Er)
{
    // Both ends are narrowed to what the lists hold, so a count larger than the lists cannot index
    // past them.
    const int last = std::min({int(ten), TenX.UBound(), TenY.UBound()});
    const int first = std::max({1, TenX.LBound(), TenY.LBound()});
    for (int i = first; i <= last - 1; ++i) {
        float d = qrt95::Dist({TenX(i), TenY(i)}, {TenX(i + 1), TenY(i + 1)});
        // A distance of 0.9 truncates to 0 and is reported; 1.0 passes.
        if (std::trunc(d) == 0) {
            Er = 1;
            return;
        }
    }
}

} // namespace plan

namespace plan {

namespace {

struct Box {
    double x0, y0, x1, y1;
};

Box boundsOf(const std::vector<qrt95::LineArc>& edges)
{
    // Starts inside out so that the first edge sets all four limits. An empty list would leave it
    // so, which is why the caller turns empty outlines away first.
    Box b{1e300, 1e300, -1e300, -1e300};
    for (const qrt95::LineArc& e : edges) {
        b.x0 = std::min({b.x0, double(e.x1), double(e.x2)});
        b.y0 = std::min({b.y0, double(e.y1), double(e.y2)});
        b.x1 = std::max({b.x1, double(e.x1), double(e.x2)});
        b.y1 = std::max({b.y1, double(e.y1), double(e.y2)});
    }
    return b;
}

double distanceToEdge(double px, double py, const qrt95::LineArc& e)
{
    const double dx = double(e.x2) - e.x1, dy = double(e.y2) - e.y1;
    const double len2 = dx * dx + dy * dy;
    // An edge of no length uses t = 0 and is measured as a point. The clamp below keeps the
    // nearest point on the edge: a foot at t = 1.4 becomes the end point.
    double t = len2 > 0 ? ((px - e.x1) * dx + (py - e.y1) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - (e.x1 + t * dx), py - (e.y1 + t * dy));
}

// Inside by the even-odd rule and away from every edge.
bool strictlyInside(double px, double py, const std::vector<qrt95::LineArc>& edges, double onTolerance)
{
    bool in = false;
    for (const qrt95::LineArc& e : edges) {
        if (distanceToEdge(px, py, e) <= onTolerance)
            return false;
        // The one-sided comparison counts a corner lying exactly at py once when the outline
        // passes through it, and it rules out level edges, so the division below has a non-zero
        // divisor.
        if ((e.y1 > py) != (e.y2 > py)) {
            const double xi = e.x1 + (py - e.y1) * (double(e.x2) - e.x1) / (double(e.y2) - e.y1);
            if (xi > px)
                in = !in;
        }
    }
    return in;
}

// Cuts the edge where the outline's edges meet it and tests the middle of every piece.
bool edgeRunsInside(const qrt95::LineArc& e, const std::vector<qrt95::LineArc>& outline, double onTolerance)
{
    const double ex = double(e.x2) - e.x1, ey = double(e.y2) - e.y1;
    std::vector<double> cuts{0.0, 1.0};
    for (const qrt95::LineArc& f : outline) {
        const double fx = double(f.x2) - f.x1, fy = double(f.y2) - f.y1;
        const double denom = ex * fy - ey * fx;
        // Parallel edges, including those on the same line, add no cut.
        if (std::fabs(denom) < 1e-9)
            continue;
        const double gx = double(f.x1) - e.x1, gy = double(f.y1) - e.y1;
        const double t = (gx * fy - gy * fx) / denom;
        const double u = (gx * ey - gy * ex) / denom;
        // The small margin on u keeps a cut that goes exactly through a corner of the outline; t
        // stays strictly inside because 0 and 1 are already in the list.
        if (t > 0 && t < 1 && u >= -1e-9 && u <= 1 + 1e-9)
            cuts.push_back(t);
    }
    std::sort(cuts.begin(), cuts.end());
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        // Between two cuts the edge does not cross the outline, so one point speaks for the piece:
        // a cut at 0.3 gives tests at 0.15 and 0.65.
        const double m = (cuts[i] + cuts[i + 1]) / 2;
        if (strictlyInside(e.x1 + m * ex, e.y1 + m * ey, outline, onTolerance))
            return true;
    }
    return false;
}

} // namespace

bool ClmOutlines_Overlap(const std::vector<qrt95::LineArc>& a, const std::vector<qrt95::LineArc>& b,
                         double onTolerance)
{
    if (a.empty() || b.empty())
        return false;
    const Box ba = boundsOf(a), bb = boundsOf(b);
    // Boxes that merely touch are settled here as not overlapping.
    if (ba.x1 <= bb.x0 || bb.x1 <= ba.x0 || ba.y1 <= bb.y0 || bb.y1 <= ba.y0)
        return false;
    for (const qrt95::LineArc& e : a)
        if (edgeRunsInside(e, b, onTolerance))
            return true;
    // Both directions are needed: when `a` encloses `b`, no edge of `a` runs inside `b`, but those
    // of `b` run inside `a`.
    for (const qrt95::LineArc& e : b)
        if (edgeRunsInside(e, a, onTolerance))
            return true;
    return false;
}

} // namespace plan
