/*
 * Moves each edge of an outline sideways and joins the moved edges into a new outline. A first
 * pass tests a point on either side of an edge's middle against the original outline to learn
 * which side is inside, and falls back on the outline's turning sense when the tests do not
 * decide. A second pass needs all the moved edges, because each one is cut or extended to its
 * crossings with both neighbours. The result can then be handed to a drawing hook shared by the
 * whole program.
 */
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon_edges.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace qrt95 {

OffsetDrawHook& polygonOffsetDrawHook()
{
    // Created on the first call, so it exists whenever another unit installs a hook. It starts
    // empty, which means nothing is drawn.
    static OffsetDrawHook hook;
    return hook;
}

namespace {

void edgeEnds(int p, int i, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
              const OutlineArray& x2, const OutlineArray& y2, float& sx, float& sy, float& ex, float& ey)
{
    if (R(p, i) == 0) {
        sx = x1(p, i);
        sy = y1(p, i);
        ex = x2(p, i);
        ey = y2(p, i);
        return;
    }
    sx = sy = ex = ey = 0;
    const qrt95::PlanEnds ends = ArcEnds_FromCentre(LineArc{x1(p, i), y1(p, i), R(p, i), x2(p, i), y2(p, i)});
    sx = ends.start.x;
    sy = ends.start.y;
    ex = ends.end.x;
    ey = ends.end.y;
}

using Edge = LineArc;

// +1 when the outline runs anticlockwise, -1 clockwise, 0 when it encloses nothing;
// from the edges' start points and arc middles.
int outlineOrientation(int p, int n, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
                       const OutlineArray& x2, const OutlineArray& y2)
{
    // Arc middles are needed as well as starts: two half circles have only two start points, which
    // enclose nothing, but with the middles they give four points and a definite sign.
    std::vector<std::pair<double, double>> pts;
    for (int i = 1; i <= n; ++i) {
        float sx, sy, ex, ey;
        edgeEnds(p, i, x1, y1, R, x2, y2, sx, sy, ex, ey);
        pts.emplace_back(sx, sy);
        if (R(p, i) > 0) {
            float mx, my;
            const auto mid2 = Element_MidPoint(LineArc{x1(p, i), y1(p, i), R(p, i), x2(p, i), y2(p, i)});
            mx = mid2.x;
            my = mid2.y;
            pts.emplace_back(mx, my);
        }
    }
    double s = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const auto& a = pts[i];
        const auto& b = pts[(i + 1) % pts.size()];
        // Sums twice the signed area, of which only the sign is used. The modulo closes the ring
        // from the last point to the first.
        s += a.first * b.second - a.second * b.first;
    }
    return geom::sgn(s);
}

// The corner of a moved edge with its neighbour; the edge's own end where the two
// have no crossing (parallel, collinear, concentric, degenerate).
void joint(const Edge& e, const Edge& nb, float refX, float refY, float& px, float& py)
{
    // A crossing that is not finite counts as none, so that it cannot spread into the joined
    // edges.
    const auto at = Element_Crossing(refX, refY, 0, e, nb);
    if (!at || !std::isfinite(at->x) || !std::isfinite(at->y)) {
        px = refX;
        py = refY;
        return;
    }
    px = at->x;
    py = at->y;
}

} // namespace

std::vector<LineArc> Polygon_Offset(int16_t p, int16_t n, float distance, int32_t colour, int16_t drawStyle,
                                    OutlineArray& x1, OutlineArray& y1, OutlineArray& R, OutlineArray& x2,
                                    OutlineArray& y2)
{
    constexpr int kMaxEdges = 256;
    if (n > kMaxEdges)
        throw vb::Error(vb::ErrSubscript);
    if (n < 1)
        return {};
    // One slot more than the edges, so that edge i sits at index i as in the caller's arrays; slot
    // 0 stays unused.
    std::vector<Edge> moved(size_t(n) + 1);
    // 2 means not yet computed, since the real results are -1, 0 and 1. The orientation is worked
    // out at most once a call.
    int orientation = 2; // computed when a probe fails
    auto orient = [&] {
        if (orientation == 2)
            orientation = outlineOrientation(p, n, x1, y1, R, x2, y2);
        return orientation;
    };
    // Copied before the loop, so the start angles set to 0 in the caller's arrays below do not
    // alter the outline the probes are tested against.
    const geom::PolyEdges outline(p, n, x1, y1, R, x2, y2);
    const PlanTolerance tolerance = planTolerance();
    auto inside = [&](float px, float py) { return geom::pointInEdges({px, py}, outline.edges(), tolerance); };

    for (int i = 1; i <= n; ++i) {
        if (R(p, i) == 0) {
            const float sx = x1(p, i), sy = y1(p, i), ex = x2(p, i), ey = y2(p, i);
            const float mx = static_cast<float>((double(sx) + ex) / 2);
            const float my = static_cast<float>((double(sy) + ey) / 2);
            float h = Dist({sx, sy}, {mx, my});
            // Gives a point 140 from the edge's middle, at right angles to the edge. Called with
            // the start and then with the end, it turns from opposite directions, so the two
            // probes lie on opposite sides.
            auto probe = [&](float tx, float ty, float& qx, float& qy) {
                const double a = (geom::segAngle(tx, ty, mx, my) + 90) * kDegToRad;
                float vx, vy;
                const auto v = Unit_Vector(
                    {mx, my}, {static_cast<float>(mx + h * std::cos(a)), static_cast<float>(my + h * std::sin(a))},
                    140);
                vx = v.x;
                vy = v.y;
                qx = mx + vx;
                qy = my + vy;
            };
            float pax, pay, pbx, pby;
            probe(sx, sy, pax, pay);
            probe(ex, ey, pbx, pby);
            const bool inA = inside(pax, pay), inB = inside(pbx, pby);
            bool have = false;
            float qx = 0, qy = 0;
            // Inwards takes a probe that lies inside, outwards one that lies outside. In a strip
            // 100 wide, both probes of a long side fall outside, so an inward move finds none and
            // needs the fallback.
            if (distance > 0) {
                if (inA) { qx = pax; qy = pay; have = true; }
                if (inB) { qx = pbx; qy = pby; have = true; }
            } else {
                if (!inA) { qx = pax; qy = pay; have = true; }
                if (!inB) { qx = pbx; qy = pby; have = true; }
            }
            if (!have) {
                // Neither probe tells the side: the inside lies left of an anticlockwise outline.
                const float nxl = -(ey - sy), nyl = ex - sx;
                // For the edge (0, 0) to (1000, 0) of an anticlockwise outline and an inward move,
                // side is 1 and the target is (500, 1000), above the edge. Only its direction
                // matters, as the length is set next.
                const int side = orient() * (distance > 0 ? 1 : -1);
                qx = mx + side * nxl;
                qy = my + side * nyl;
            }
            float ovx, ovy;
            const auto v2 = Unit_Vector({mx, my}, {qx, qy}, std::fabs(distance));
            ovx = v2.x;
            ovy = v2.y;
            // The edge moves parallel to itself and keeps its length; its corners are found in the
            // second pass.
            moved[size_t(i)] = Edge{sx + ovx, sy + ovy, 0, ex + ovx, ey + ovy};
        } else {
            // A start within a degree of 360 becomes 0, in the caller's outline too.
            if (geom::fixZero(double(x2(p, i)) - 360))
                x2(p, i) = 0;
            const float cx = x1(p, i), cy = y1(p, i), r = R(p, i), be = y2(p, i);
            const float al = static_cast<float>(Angle_Fold(x2(p, i)));
            const double am = (double(al) + be / 2) * kDegToRad;
            const float mx = static_cast<float>(cx + r * std::cos(am));
            const float my = static_cast<float>(cy + r * std::sin(am));
            float ux, uy;
            // The 50 carries the sign of distance, so probe A always lies on the side to which the
            // move w points, and probe B on the other.
            const auto v3 = Unit_Vector({cx, cy}, {mx, my}, static_cast<float>(geom::sgn(distance) * 50));
            ux = v3.x;
            uy = v3.y;
            const bool inA = inside(mx + ux, my + uy), inB = inside(mx - ux, my - uy);
            float wx, wy;
            const auto v4 = Unit_Vector({cx, cy}, {mx, my}, distance);
            wx = v4.x;
            wy = v4.y;
            float ox = 0, oy = 0;
            bool have = false;
            if (distance > 0) {
                if (inA) { ox = wx; oy = wy; have = true; }
                if (inB) { ox = -wx; oy = -wy; have = true; }
            } else if (distance < 0) {
                if (!inA) { ox = wx; oy = wy; have = true; }
                if (!inB) { ox = -wx; oy = -wy; have = true; }
            } else {
                have = true;
            }
            if (!have) {
                // The inside lies towards the centre when the arc turns with the outline.
                const bool towardCentre = orient() * geom::sgn(be) > 0;
                // One choice serves both directions, because w points away from the centre for an
                // inward move and towards it for an outward one. With the inside towards the
                // centre, radius 1000 becomes 990 for distance 10 and 1010 for -10.
                ox = towardCentre ? -wx : wx;
                oy = towardCentre ? -wy : wy;
            }
            float nr = Dist({cx, cy}, {mx + ox, my + oy});
            // Written as a negation so that a radius that is not a number is refused too.
            if (!(nr > 0))
                throw vb::Error(vb::ErrInvalidCall); // offset by the whole radius: no arc left
            moved[size_t(i)] = Edge{cx, cy, nr, al, be};
        }
    }

    std::vector<Edge> result(size_t(n) + 1);
    for (int i = 1; i <= n; ++i) {
        const Edge& e = moved[size_t(i)];
        // The outline is closed, so edge 1 follows edge n. With a single edge both neighbours are
        // the edge itself.
        const Edge& prev = moved[size_t(i == 1 ? n : i - 1)];
        const Edge& next = moved[size_t(i == n ? 1 : i + 1)];
        if (e.R == 0) {
            float sx, sy, ex, ey;
            // In an anticlockwise square of side 1000 moved 10 inwards, the bottom edge lies at y
            // = 10 and meets its neighbours at (10, 10) and (990, 10). Without a crossing each
            // edge keeps its own end, so the two need not meet there.
            joint(e, prev, e.x1, e.y1, sx, sy);
            joint(e, next, e.x2, e.y2, ex, ey);
            result[size_t(i)] = Edge{sx, sy, 0, ex, ey};
        } else {
            float s1x = 0, s1y = 0, e1x = 0, e1y = 0;
            const qrt95::PlanEnds ends = ArcEnds_FromCentre(e);
            s1x = ends.start.x;
            s1y = ends.start.y;
            e1x = ends.end.x;
            e1y = ends.end.y;
            float psx, psy, pex, pey, mx, my;
            joint(e, prev, s1x, s1y, psx, psy);
            joint(e, next, e1x, e1y, pex, pey);
            const auto mid3 = Element_MidPoint(e);
            mx = mid3.x;
            my = mid3.y;
            Edge a{};
            // The middle goes in with the two corners because the ends alone leave open which way
            // round the arc runs.
            a = Arc_FromCentre3Points(e, {psx, psy}, {mx, my}, {pex, pey});
            result[size_t(i)] = a;
        }
    }
    std::vector<LineArc> out;
    out.reserve(size_t(n));
    for (int i = 1; i <= n; ++i) {
        const Edge& r = result[size_t(i)];
        out.push_back(LineArc{geom::finiteF(r.x1), geom::finiteF(r.y1), geom::finiteF(r.R), geom::finiteF(r.x2),
                              geom::finiteF(r.y2)});
    }
    if (colour != 999 && polygonOffsetDrawHook())
        polygonOffsetDrawHook()(out, colour, drawStyle);
    return out;
}

} // namespace qrt95
