#include "shared/model/geom/geom_area_edges.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"

#include <cmath>

namespace qrt95 {

namespace {

// A click this close to an arc's circle leaves the arc running as it was drawn.
constexpr double kArcKeepSense = 0.5;

double angleOf(const LineArc& arc, double px, double py)
{
    double a = geom::vecAtn2(px - arc.x1, py - arc.y1) / kDegToRad;
    if (a < 0)
        a += 360;
    return a;
}

void ends(const LineArc& e, double& sx, double& sy, double& ex, double& ey)
{
    if (e.R == 0) {
        sx = e.x1;
        sy = e.y1;
        ex = e.x2;
        ey = e.y2;
        return;
    }
    sx = e.x1 + e.R * std::cos(double(e.x2) * kDegToRad);
    sy = e.y1 + e.R * std::sin(double(e.x2) * kDegToRad);
    ex = e.x1 + e.R * std::cos((double(e.x2) + e.y2) * kDegToRad);
    ey = e.y1 + e.R * std::sin((double(e.x2) + e.y2) * kDegToRad);
}

bool flat(double a, double b) { return std::trunc(a - b) == 0; }

} // namespace

bool Element_AreaEdges_Collect(const QString& cmdName, float x, float y, const std::vector<LineArc>& edges,
                               std::vector<LineArc>& sides)
{
    sides.clear();
    if (cmdName.contains(QStringLiteral("境界"))) {
        sides = edges;
        return true;
    }
    const size_t n = edges.size();
    if (n < 2)
        return false;
    std::vector<int> turn(n, 1);
    for (size_t k = 0; k < n; ++k)
        if (edges[k].R > 0) {
            const double d = std::hypot(double(x) - edges[k].x1, double(y) - edges[k].y1);
            if (std::fabs(edges[k].R - d) < kArcKeepSense)
                turn[k] = edges[k].y2 < 0 ? -1 : 1;
            else
                turn[k] = d < edges[k].R ? 1 : -1;
        }
    // corner k: edge k meets edge k + 1
    std::vector<double> cx(n), cy(n);
    for (size_t k = 0; k < n; ++k) {
        const LineArc& a = edges[k];
        const LineArc& b = edges[(k + 1) % n];
        int16_t count = 0;
        double px = 0, py = 0;
        try {
            Element_Intersect(x, y, 0, count, px, py, a.x1, a.y1, a.R, a.x2, a.y2, b.x1, b.y1, b.R, b.x2, b.y2);
        } catch (const vb::Error&) {
            count = 0;
        }
        if (count == 0)
            return false;
        cx[k] = px;
        cy[k] = py;
    }
    std::vector<LineArc> out;
    for (size_t k = 0; k < n; ++k) {
        const size_t prev = (k + n - 1) % n;
        const LineArc& e = edges[k];
        LineArc s;
        if (e.R == 0) {
            s = LineArc{float(cx[prev]), float(cy[prev]), 0, float(cx[k]), float(cy[k])};
        } else {
            const double a0 = angleOf(e, cx[prev], cy[prev]);
            const double a1 = angleOf(e, cx[k], cy[k]);
            double sweep = turn[k] > 0 ? a1 - a0 : a0 - a1;
            if (sweep < 0)
                sweep += 360;
            s = LineArc{e.x1, e.y1, e.R, float(a0), float(turn[k] * sweep)};
        }
        out.push_back(s);
    }
    for (size_t k = 0; k < n; ++k) {
        double sx, sy, ex, ey, nx, ny, nex, ney;
        ends(out[k], sx, sy, ex, ey);
        ends(out[(k + 1) % n], nx, ny, nex, ney);
        if (sx == 0 || sy == 0 || ex == 0 || ey == 0)
            return false;
        if (flat(sx, ex) && flat(sy, ey))
            return false;
        if (std::fabs(ex - nx) >= 1 || std::fabs(ey - ny) >= 1)
            return false;
    }
    sides = out;
    return true;
}

} // namespace qrt95
