#include "shared/model/geom/geom_area_edges.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"

#include <algorithm>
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

// Distance of a point from the drawn arc: from its circle where the point's direction lies in
// the sweep, else from the nearer end.
double fromArc(const LineArc& e, double px, double py)
{
    const double d = std::hypot(px - e.x1, py - e.y1);
    if (Arc_HoldsAngle(angleOf(e, px, py), e.x2, e.y2, 0))
        return std::fabs(d - e.R);
    double sx, sy, ex, ey;
    ends(e, sx, sy, ex, ey);
    return std::min(std::hypot(px - sx, py - sy), std::hypot(px - ex, py - ey));
}

// Which way an arc edge runs round the region: anticlockwise when the region lies inside its
// circle. A click inside the circle sees the arc from inside. A click outside sees the near part
// of the circle (within acos(R / d) of its own direction); when no part of the drawn arc lies
// there, the arc was met through the circle, from inside.
int arcTurn(const LineArc& e, double x, double y)
{
    const double d = std::hypot(x - e.x1, y - e.y1);
    if (std::fabs(e.R - d) < kArcKeepSense)
        return e.y2 < 0 ? -1 : 1;
    if (d < e.R)
        return 1;
    if (std::fabs(e.y2) >= 360 || e.y2 == 0)
        return -1;
    const double seen = std::acos(std::min(1.0, double(e.R) / d)) / kDegToRad;
    return Arc_HoldsAngle(angleOf(e, x, y), e.x2, e.y2, seen) ? -1 : 1;
}

// The corner of two edges: their carriers' crossing nearest to the click; where an arc's circle
// gives two, the one nearer the drawn arcs, of equally near ones the one nearer the click.
bool corner(const LineArc& a, const LineArc& b, float x, float y, double& px, double& py)
{
    const bool partA = a.R > 0 && std::fabs(a.y2) < 360, partB = b.R > 0 && std::fabs(b.y2) < 360;
    if (partA || partB) {
        int16_t n = 0;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        const auto crossings = Element_Intersect_D(0, a, b);
        n = crossings.count;
        x1 = crossings.first.x;
        y1 = crossings.first.y;
        x2 = crossings.second.x;
        y2 = crossings.second.y;
        if (n == 2) {
            auto off = [&](double qx, double qy) {
                return (partA ? fromArc(a, qx, qy) : 0) + (partB ? fromArc(b, qx, qy) : 0);
            };
            double o1 = off(x1, y1), o2 = off(x2, y2);
            if (std::fabs(o1 - o2) < 1) {
                o1 = std::hypot(x1 - x, y1 - y);
                o2 = std::hypot(x2 - x, y2 - y);
            }
            const bool first = o1 <= o2;
            px = first ? x1 : x2;
            py = first ? y1 : y2;
            return true;
        }
    }
    int16_t count = 0;
    try {
        const auto cross = Element_Intersect({x, y}, 0, a, b);
        count = cross.count;
        px = cross.at.x;
        py = cross.at.y;
    } catch (const vb::Error&) {
        count = 0;
    }
    return count != 0;
}

} // namespace

std::optional<std::vector<LineArc>> Element_AreaEdges_Collect(const QString& cmdName, PlanPoint at,
                                                              const std::vector<LineArc>& edges)
{
    if (cmdName.contains(QStringLiteral("境界")))
        return edges;
    const float x = at.x, y = at.y;
    const size_t n = edges.size();
    if (n < 2)
        return std::nullopt;
    std::vector<int> turn(n, 1);
    for (size_t k = 0; k < n; ++k)
        if (edges[k].R > 0)
            turn[k] = arcTurn(edges[k], x, y);
    // corner k: edge k meets edge k + 1
    std::vector<double> cx(n), cy(n);
    for (size_t k = 0; k < n; ++k) {
        const LineArc& a = edges[k];
        const LineArc& b = edges[(k + 1) % n];
        double px = 0, py = 0;
        if (!corner(a, b, x, y, px, py))
            return std::nullopt;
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
            const double sweep = Angle_Fold(turn[k] > 0 ? a1 - a0 : a0 - a1);
            s = LineArc{e.x1, e.y1, e.R, float(a0), float(turn[k] * sweep)};
        }
        out.push_back(s);
    }
    for (size_t k = 0; k < n; ++k) {
        double sx, sy, ex, ey, nx, ny, nex, ney;
        ends(out[k], sx, sy, ex, ey);
        ends(out[(k + 1) % n], nx, ny, nex, ney);
        if (sx == 0 || sy == 0 || ex == 0 || ey == 0)
            return std::nullopt;
        if (flat(sx, ex) && flat(sy, ey))
            return std::nullopt;
        if (std::fabs(ex - nx) >= 1 || std::fabs(ey - ny) >= 1)
            return std::nullopt;
    }
    return out;
}

} // namespace qrt95
