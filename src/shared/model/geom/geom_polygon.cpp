/*
 * Tests points against outlines of straight and arc edges, moves such outlines sideways and
 * measures them. Point tests load the edges with their ends, choose a ray that clears the corners
 * and count crossings; the element search and the outline index rest on this. Polygon_Offset uses
 * the same test to learn which side of an edge is inside, then shifts the edges and rejoins the
 * corners. An edge with R 0 holds two end points, while an arc holds centre, radius, start angle
 * and sweep. Edge numbers start at 1, and an OutlineArray takes the polygon's row as its first
 * index.
 */
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"

#include "shared/model/geom/geom_tolerance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <vector>
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"

namespace qrt95 {

namespace {

// In plan millimetres this is 200 m; the crossing count needs the ray's far end to lie outside the
// polygon.
constexpr float kRayLength = 200000;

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

} // namespace

// ---------------------------------------------------------------- point in polygon

namespace {

// An edge with its ends, read once for every ray of one test (no initialisers: a stack array
// of them costs nothing to set up).
struct PolyEdge {
    float x1, y1, R, x2, y2;
    // For a straight edge these repeat the stored ends; for an arc they are computed points on the
    // circle, kept so that the corner test need not work them out again for each ray.
    float sx, sy, ex, ey;
    LineArc element() const { return LineArc{x1, y1, R, x2, y2}; }
};

PolyEdge polyEdge(const LineArc& l)
{
    PolyEdge e;
    e.x1 = l.x1;
    e.y1 = l.y1;
    e.R = l.R;
    e.x2 = l.x2;
    e.y2 = l.y2;
    // the ends as edgeEnds gives them, from the values just read
    if (e.R == 0) {
        e.sx = e.x1;
        e.sy = e.y1;
        e.ex = e.x2;
        e.ey = e.y2;
        return e;
    }
    const PlanEnds ends = ArcEnds_FromCentre(e.element());
    e.sx = ends.start.x;
    e.sy = ends.start.y;
    e.ex = ends.end.x;
    e.ey = ends.end.y;
    return e;
}

PolyEdge polyEdge(int p, int i, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
                  const OutlineArray& x2, const OutlineArray& y2)
{
    return polyEdge(LineArc{x1(p, i), y1(p, i), R(p, i), x2(p, i), y2(p, i)});
}

// A ray's line as Element_Pick_Check measures a point against it: a point farther than the
// tolerance fails that check on its first test, which is all most ends need.
struct RayLine {
    // The line is a*x + b*y = c, with the tolerance scaled by |a| + |b|. On a horizontal ray a is
    // 0 and b cancels, leaving a plain distance: scale 20 at a pick zoom of 2 keeps corners less
    // than 10 off the line.
    double a, b, c, tol;
    RayLine(const LineArc& ray, const PlanTolerance& t)
    {
        const double zu = t.scale, z = geom::pickZoom(t);
        a = double(ray.y1) - ray.y2;
        b = double(ray.x2) - ray.x1;
        c = a * ray.x1 + b * ray.y1;
        tol = zu * (std::fabs(a) + std::fabs(b)) / z;
    }
    // The negated comparison makes a NaN coordinate count as off the line.
    bool off(float px, float py) const { return !(std::fabs(a * px + b * py - c) < tol); }
};

bool rayHitsVertex(const LineArc& ray, std::span<const PolyEdge> edges, const PlanTolerance& t)
{
    const RayLine line(ray, t);
    auto picked = [&](float px, float py) { return !line.off(px, py) && Element_Pick_Check({px, py}, ray, t); };
    for (const PolyEdge& e : edges)
        if (picked(e.sx, e.sy) || picked(e.ex, e.ey))
            return true;
    return false;
}

// Farther from an axis ray than this (across it, or behind its start) a straight edge has no
// crossing with it within the crossing test's tolerance of about a unit on either element.
constexpr float kRayMissMargin = 4;

// True when the straight edge lies wholly to one side of the axis ray from (x, y) in direction
// dir (0 +x, 1 +y, 2 -x, 3 -y) or wholly behind its start.
bool edgeMissesRay(const PolyEdge& e, float x, float y, int dir)
{
    if (e.R != 0)
        return false;
    // Rays along x are compared in y, and rays along y in x. From y = 1000, an edge between y 1010
    // and 1500 has distances 10 and 500, both beyond 4, and is dropped; one from 990 to 1500 is
    // kept, as it may cross.
    const bool across = dir % 2 == 0;
    const float v1 = across ? e.y1 - y : e.x1 - x, v2 = across ? e.y2 - y : e.x2 - x;
    if ((v1 > kRayMissMargin && v2 > kRayMissMargin) || (v1 < -kRayMissMargin && v2 < -kRayMissMargin))
        return true;
    // The sign makes positive mean ahead on the ray, so one comparison serves both senses of an
    // axis.
    const float s = dir < 2 ? 1.0f : -1.0f;
    const float u1 = s * (across ? e.x1 - x : e.y1 - y), u2 = s * (across ? e.x2 - x : e.y2 - y);
    return u1 < -kRayMissMargin && u2 < -kRayMissMargin;
}

} // namespace

bool Ray_Vertex_Check(PlanPoint at, PlanPoint rayEnd, int16_t p, int16_t n, const OutlineArray& x1,
                      const OutlineArray& y1, const OutlineArray& R, const OutlineArray& x2, const OutlineArray& y2)
{
    std::vector<PolyEdge> edges;
    edges.reserve(size_t(std::max<int>(n, 0)));
    for (int i = 1; i <= n; ++i)
        edges.push_back(polyEdge(p, i, x1, y1, R, x2, y2));
    return rayHitsVertex(LineArc{at.x, at.y, 0, rayEnd.x, rayEnd.y}, edges, planTolerance());
}

namespace {

// A polygon's edges with their ends, read once for the points tested against it.
class PolyEdges {
public:
    // Edge i goes to slot i - 1. Up to 256 edges use the array inside the object and need no
    // allocation; more go to the heap, which must be resized before data() is asked for its
    // address.
    PolyEdges(int16_t p, int16_t n, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
              const OutlineArray& x2, const OutlineArray& y2)
        : count_(size_t(std::max<int>(n, 0)))
    {
        if (count_ > kOnStack)
            onHeap_.resize(count_);
        PolyEdge* to = data();
        for (int i = 1; i <= n; ++i)
            to[i - 1] = polyEdge(p, i, x1, y1, R, x2, y2);
    }
    // The span points into this object and is valid while it lives. It covers count_ slots, as the
    // rest of the stack array is uninitialised.
    std::span<const PolyEdge> edges() const { return {count_ > kOnStack ? onHeap_.data() : onStack_.data(), count_}; }

private:
    static constexpr size_t kOnStack = 256;
    PolyEdge* data() { return count_ > kOnStack ? onHeap_.data() : onStack_.data(); }
    size_t count_;
    std::array<PolyEdge, kOnStack> onStack_;
    std::vector<PolyEdge> onHeap_;
};

bool pointInEdges(PlanPoint at, std::span<const PolyEdge> edges, const PlanTolerance& t)
{
    const float x = at.x, y = at.y;
    const float rayEnds[4][2] = {{x + kRayLength, y}, {x, y + kRayLength}, {x - kRayLength, y}, {x, y - kRayLength}};
    int ray = 0;
    // Stops at the first of three directions that clears the corners. If none does, ray ends at 3
    // and the -y ray is used without a check. edgeMissesRay takes the index as its direction
    // number, so the order of rayEnds must stay +x, +y, -x, -y.
    for (; ray < 3; ++ray)
        if (!rayHitsVertex(LineArc{x, y, 0, rayEnds[ray][0], rayEnds[ray][1]}, edges, t))
            break;
    const float ex = rayEnds[ray][0], ey = rayEnds[ray][1];
    constexpr int kMaxCrossings = 128;
    std::array<float, kMaxCrossings> cx, cy;
    int cnt = 0;
    // Neighbouring edges may both report a crossing at their common corner, which counted twice
    // would flip the parity. A crossing less than 10 from a recorded one in x and in y is skipped:
    // (5000, 0) and (5004, 0) count once.
    auto record = [&](double X, double Y) {
        for (int j = 0; j < cnt; ++j)
            if (std::fabs(X - cx[size_t(j)]) < 10 && std::fabs(Y - cy[size_t(j)]) < 10)
                return;
        if (cnt == kMaxCrossings)
            throw vb::Error(vb::ErrSubscript);
        cx[size_t(cnt)] = static_cast<float>(X);
        cy[size_t(cnt)] = static_cast<float>(Y);
        ++cnt;
    };
    const LineArc rayLine{x, y, 0, ex, ey};
    for (const PolyEdge& e : edges) {
        if (edgeMissesRay(e, x, y, ray))
            continue;
        const auto crossings = Element_Intersect_D(1, rayLine, e.element());
        if (crossings.count >= 1)
            record(crossings.first.x, crossings.first.y);
        if (crossings.count >= 2)
            record(crossings.second.x, crossings.second.y);
    }
    // Odd means inside. With no edges the count is 0 and the point is outside.
    return cnt % 2 == 1;
}

} // namespace

bool Point_InPolygon(PlanPoint at, int16_t p, int16_t n, const OutlineArray& x1, const OutlineArray& y1,
                     const OutlineArray& R, const OutlineArray& x2, const OutlineArray& y2)
{
    const PolyEdges edges(p, n, x1, y1, R, x2, y2);
    return pointInEdges(at, edges.edges(), planTolerance());
}

namespace {

// Tests the point against a moved copy of the outline: a positive distance moves the edges inward,
// a negative one outward. Colour 999 keeps the draw hook out of it. The arrays are not const
// because Polygon_Offset may set an arc's start angle to 0. room must be at least n.
bool pointInOffset(float dist, PlanPoint at, int16_t p, int16_t n, OutlineArray& x1, OutlineArray& y1,
                   OutlineArray& R, OutlineArray& x2, OutlineArray& y2, int room = 128)
{
    const std::vector<LineArc> o = Polygon_Offset(p, n, dist, 999, 0, x1, y1, R, x2, y2);
    OutlineArray px1(1, room), py1(1, room), pR(1, room), px2(1, room), py2(1, room);
    for (int i = 1; i <= n; ++i) {
        const LineArc& e = o[size_t(i - 1)];
        px1(1, i) = e.x1;
        py1(1, i) = e.y1;
        pR(1, i) = e.R;
        px2(1, i) = e.x2;
        py2(1, i) = e.y2;
    }
    return Point_InPolygon(at, 1, n, px1, py1, pR, px2, py2);
}

} // namespace

// The outline shrinks by 5 first, so a point just inside an edge counts as outside.
bool Point_InOffsetPolygon(PlanPoint at, int16_t p, int16_t n, OutlineArray& x1, OutlineArray& y1, OutlineArray& R,
                           OutlineArray& x2, OutlineArray& y2)
{
    return pointInOffset(5, at, p, n, x1, y1, R, x2, y2);
}

// Sizing the copy by the row's own count lets outlines of more than 128 edges through;
// Polygon_Offset itself stops at 256.
bool Point_InOffsetOutline(PlanPoint at, OutlineRow& o)
{
    return o.n > 0 && pointInOffset(5, at, 1, o.n, o.X1, o.Y1, o.R, o.X2, o.Y2, std::max<int>(1, o.n));
}

// The outline grows by 10 first, so a point just outside an edge still counts as inside.
bool Point_InEnlargedPolygon(PlanPoint at, int16_t p, int16_t n, OutlineArray& x1, OutlineArray& y1, OutlineArray& R,
                             OutlineArray& x2, OutlineArray& y2)
{
    return pointInOffset(-10, at, p, n, x1, y1, R, x2, y2);
}

namespace {

// Edge k of the row becomes e.
void putEdge(OutlineRow& row, int k, const LineArc& e)
{
    row.X1(1, k) = e.x1;
    row.Y1(1, k) = e.y1;
    row.R(1, k) = e.R;
    row.X2(1, k) = e.x2;
    row.Y2(1, k) = e.y2;
}

struct Box {
    float lx = 0, hx = 0, ly = 0, hy = 0;
};

// The box round a side; an arc's is its circle's.
Box sideBox(float x1, float y1, float R, float x2, float y2)
{
    if (R == 0)
        return {std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
    const float r = std::fabs(R);
    return {x1 - r, x1 + r, y1 - r, y1 + r};
}

// Whether (x, y) lies within `margin` of the box round both sides, which holds their outline.
bool nearSides(float x, float y, float margin, const Box& a, const Box& b)
{
    // The two boxes are joined, since a point between the sides may lie in neither box on its own.
    return x >= std::min(a.lx, b.lx) - margin && x <= std::max(a.hx, b.hx) + margin
        && y >= std::min(a.ly, b.ly) - margin && y <= std::max(a.hy, b.hy) + margin;
}

constexpr int kMaxFindElements = 999;

// The elements 1 .. count in order.
struct EveryElement {
    int16_t count;
    template <class Each>
    bool each(const Each& f) const
    {
        // A true result from f ends the search, and counting up from 1 makes the lowest matching
        // element win.
        for (int i = 1; i <= count; ++i)
            if (f(i))
                return true;
        return false;
    }
};

// The listed elements in their (ascending) order, those past `count` left out; the elements
// between them are known to be far from the point.
struct ListedElements {
    const std::vector<int>& numbers;
    int16_t count;
    template <class Each>
    bool each(const Each& f) const
    {
        // Stopping at the first number past count relies on the ascending order; with an unsorted
        // list, later candidates would be missed.
        for (int i : numbers) {
            if (i > count)
                break;
            if (i >= 1 && i <= kMaxFindElements && f(i))
                return true;
        }
        // as the search of every element, refuses the first element past the limit
        for (int i = kMaxFindElements + 1; i <= count; ++i)
            if (f(i))
                return true;
        return false;
    }
};

template <class Elements>
int16_t findAtPoint(bool enlarged, PlanPoint at, int16_t skip, const Elements& elements, const ElementArray& ax1,
                    const ElementArray& ay1, const ElementArray& aR, const ElementArray& ax2, const ElementArray& ay2,
                    const ElementArray& bx1, const ElementArray& by1, const ElementArray& bR, const ElementArray& bx2,
                    const ElementArray& by2)
{
    // The search yields the first element whose two sides enclose the point, or 0. A skip of 0
    // leaves out nothing. The box test comes first to spare far elements the outline and the ray
    // count; its margin is 40 instead of 30 for the enlarged test, whose outline reaches 10
    // farther.
    const float x = at.x, y = at.y;
    // the outline tested, empty edges for the first element near the point; the enlarged test
    // reads it from arrays kept from search to search
    std::array<LineArc, 4> outline{};
    // One row per thread, refilled with four edges before each enlarged test, so an angle changed
    // in it by Polygon_Offset does not carry over.
    thread_local OutlineRow kept(std::array<LineArc, 4>{}, 4);
    int16_t found = 0;
    elements.each([&](int i) {
        if (i == skip)
            return false;
        if (i > kMaxFindElements)
            throw vb::Error(vb::ErrSubscript);
        // A point well clear of the box round the two sides is outside their outline.
        if (!nearSides(x, y, enlarged ? 40.0f : 30.0f, sideBox(ax1(i), ay1(i), aR(i), ax2(i), ay2(i)),
                       sideBox(bx1(i), by1(i), bR(i), bx2(i), by2(i))))
            return false;
        // A side of negative radius leaves the outline of the element before.
        if (const auto sides = Outline_FromSides(LineArc{ax1(i), ay1(i), aR(i), ax2(i), ay2(i)},
                                                 LineArc{bx1(i), by1(i), bR(i), bx2(i), by2(i)}))
            outline = *sides;
        bool in = false;
        if (enlarged) {
            for (int j = 1; j <= 4; ++j)
                putEdge(kept, j, outline[size_t(j - 1)]);
            in = Point_InEnlargedPolygon(at, 1, 4, kept.X1, kept.Y1, kept.R, kept.X2, kept.Y2);
        } else {
            // Point_InPolygon of the four edges, read without the arrays
            const std::array<PolyEdge, 4> edges{polyEdge(outline[0]), polyEdge(outline[1]), polyEdge(outline[2]),
                                                polyEdge(outline[3])};
            in = pointInEdges(at, edges, planTolerance());
        }
        if (in)
            found = static_cast<int16_t>(i);
        return in;
    });
    return found;
}

} // namespace

int16_t Element_Find_AtPoint(PlanPoint at, int16_t skip, int16_t count, const ElementArray& ax1,
                             const ElementArray& ay1, const ElementArray& aR, const ElementArray& ax2,
                             const ElementArray& ay2, const ElementArray& bx1, const ElementArray& by1,
                             const ElementArray& bR, const ElementArray& bx2, const ElementArray& by2)
{
    return findAtPoint(false, at, skip, EveryElement{count}, ax1, ay1, aR, ax2, ay2, bx1, by1, bR, bx2, by2);
}

// Gives the same result as the full search as long as the elements left out of candidates cannot
// contain the point.
int16_t Element_Find_AtPoint_Listed(PlanPoint at, int16_t skip, const std::vector<int>& candidates,
                                    int16_t count, const ElementArray& ax1, const ElementArray& ay1,
                                    const ElementArray& aR, const ElementArray& ax2, const ElementArray& ay2,
                                    const ElementArray& bx1, const ElementArray& by1, const ElementArray& bR,
                                    const ElementArray& bx2, const ElementArray& by2)
{
    return findAtPoint(false, at, skip, ListedElements{candidates, count}, ax1, ay1, aR, ax2, ay2, bx1, by1, bR, bx2,
                       by2);
}

int16_t Element_Find_AtPoint2(PlanPoint at, int16_t skip, int16_t count, const ElementArray& ax1,
                              const ElementArray& ay1, const ElementArray& aR, const ElementArray& ax2,
                              const ElementArray& ay2, const ElementArray& bx1, const ElementArray& by1,
                              const ElementArray& bR, const ElementArray& bx2, const ElementArray& by2)
{
    return findAtPoint(true, at, skip, EveryElement{count}, ax1, ay1, aR, ax2, ay2, bx1, by1, bR, bx2, by2);
}

// ---------------------------------------------------------------- offset

OffsetDrawHook& polygonOffsetDrawHook()
{
    // Built on first use and returned by reference, so assigning to the result installs the hook
    // for later offsets.
    static OffsetDrawHook hook;
    return hook;
}

namespace {

using Edge = LineArc;

// +1 when the outline runs anticlockwise, -1 clockwise, 0 when it encloses nothing;
// from the edges' start points and arc middles.
int outlineOrientation(int p, int n, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
                       const OutlineArray& x2, const OutlineArray& y2)
{
    std::vector<std::pair<double, double>> pts;
    for (int i = 1; i <= n; ++i) {
        float sx, sy, ex, ey;
        edgeEnds(p, i, x1, y1, R, x2, y2, sx, sy, ex, ey);
        pts.emplace_back(sx, sy);
        // Chords alone would lose an arc's bulge: two half circles would collapse to a line and
        // sum to 0. The middle is added as a second point for that reason.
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
        // The modulo closes the ring. s is twice the signed area of the points: a unit square
        // taken anticlockwise from (0, 0) sums 0 + 1 + 1 + 0 = 2.
        const auto& b = pts[(i + 1) % pts.size()];
        s += a.first * b.second - a.second * b.first;
    }
    return geom::sgn(s);
}

// The corner of a moved edge with its neighbour; the edge's own end where the two
// have no crossing (parallel, collinear, concentric, degenerate).
void joint(const Edge& e, const Edge& nb, float refX, float refY, float& px, float& py)
{
    int16_t count = 0;
    float X = 0, Y = 0;
    // A vb::Error from the intersection is treated as no crossing, so one degenerate pair does not
    // end the whole offset.
    try {
        const auto cross = Element_Intersect({refX, refY}, 0, e, nb);
        count = cross.count;
        X = cross.at.x;
        Y = cross.at.y;
    } catch (const vb::Error&) {
        count = 0;
    }
    if (count == 0 || !std::isfinite(X) || !std::isfinite(Y)) {
        px = refX;
        py = refY;
        return;
    }
    px = X;
    py = Y;
}

} // namespace

std::vector<LineArc> Polygon_Offset(int16_t p, int16_t n, float distance, int32_t colour, int16_t drawStyle,
                                    OutlineArray& x1, OutlineArray& y1, OutlineArray& R, OutlineArray& x2,
                                    OutlineArray& y2)
{
    // Works in two passes. The first shifts each edge on its own: probes on either side of its
    // middle find the inside, positive distances go that way and negative ones go out. The second
    // joins neighbouring shifted edges at their crossings. Edge i is returned at index i - 1. Of
    // the caller's arrays only x2 is written to.
    constexpr int kMaxEdges = 256;
    if (n > kMaxEdges)
        throw vb::Error(vb::ErrSubscript);
    if (n < 1)
        return {};
    std::vector<Edge> moved(size_t(n) + 1);
    // 2 lies outside the -1..1 that outlineOrientation returns, so it marks a value not yet worked
    // out; the sum is then run once at most.
    int orientation = 2; // computed when a probe fails
    auto orient = [&] {
        if (orientation == 2)
            orientation = outlineOrientation(p, n, x1, y1, R, x2, y2);
        return orientation;
    };
    // Copied before the loop, so the probes keep seeing the edges as they came in, even after an
    // arc's start has been set to 0.
    const PolyEdges outline(p, n, x1, y1, R, x2, y2);
    const PlanTolerance tolerance = planTolerance();
    auto inside = [&](float px, float py) { return pointInEdges({px, py}, outline.edges(), tolerance); };

    for (int i = 1; i <= n; ++i) {
        if (R(p, i) == 0) {
            const float sx = x1(p, i), sy = y1(p, i), ex = x2(p, i), ey = y2(p, i);
            const float mx = static_cast<float>((double(sx) + ex) / 2);
            const float my = static_cast<float>((double(sy) + ey) / 2);
            float h = Dist({sx, sy}, {mx, my});
            // Gives the point 140 from the middle, a quarter turn anticlockwise from the direction
            // towards (tx, ty). The start and the end therefore yield opposite probes. On an
            // anticlockwise square of 1000 from the origin, the bottom edge probes (500, -140) and
            // (500, 140), and the second is inside.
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
                const int side = orient() * (distance > 0 ? 1 : -1);
                qx = mx + side * nxl;
                qy = my + side * nyl;
            }
            float ovx, ovy;
            // q supplies just the direction, and the length comes from distance: 5 moves the
            // bottom edge of that square to (0, 5)-(1000, 5). An edge of zero length gets a zero
            // step.
            const auto v2 = Unit_Vector({mx, my}, {qx, qy}, std::fabs(distance));
            ovx = v2.x;
            ovy = v2.y;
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
            // The probes lie 50 along the radius through the arc's middle. A is the outer one for
            // a positive distance and the inner one for a negative distance; w below flips in the
            // same way, so +w goes with A in both cases.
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
                ox = towardCentre ? -wx : wx;
                oy = towardCentre ? -wy : wy;
            }
            // The new radius is the distance from the centre to the shifted middle, while centre,
            // start and sweep are kept for now. With the inside towards the centre, radius 1000
            // and distance 5 give 995.
            float nr = Dist({cx, cy}, {mx + ox, my + oy});
            // Written as a negation so that a NaN radius is refused as well.
            if (!(nr > 0))
                throw vb::Error(vb::ErrInvalidCall); // offset by the whole radius: no arc left
            moved[size_t(i)] = Edge{cx, cy, nr, al, be};
        }
    }

    // A corner needs both neighbours already shifted, hence a separate pass that reads moved and
    // writes result. The indices wrap, so edge 1 meets edge n.
    std::vector<Edge> result(size_t(n) + 1);
    for (int i = 1; i <= n; ++i) {
        const Edge& e = moved[size_t(i)];
        const Edge& prev = moved[size_t(i == 1 ? n : i - 1)];
        const Edge& next = moved[size_t(i == n ? 1 : i + 1)];
        if (e.R == 0) {
            float sx, sy, ex, ey;
            // In the square, the left edge has moved to x = 5, and the bottom edge's start becomes
            // the corner (5, 5).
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
            // Two corners on a circle bound two different arcs, so the middle of the shifted arc
            // goes along to settle which one is meant.
            const auto mid3 = Element_MidPoint(e);
            mx = mid3.x;
            my = mid3.y;
            Edge a{};
            a = Arc_FromCentre3Points(e, {psx, psy}, {mx, my}, {pex, pey});
            result[size_t(i)] = a;
        }
    }
    std::vector<LineArc> out;
    out.reserve(size_t(n));
    for (int i = 1; i <= n; ++i) {
        const Edge& r = result[size_t(i)];
        // A value that overflowed single precision raises error 6 here instead of reaching the
        // caller.
        out.push_back(LineArc{geom::finiteF(r.x1), geom::finiteF(r.y1), geom::finiteF(r.R), geom::finiteF(r.x2),
                              geom::finiteF(r.y2)});
    }
    if (colour != 999 && polygonOffsetDrawHook())
        polygonOffsetDrawHook()(out, colour, drawStyle);
    return out;
}

// ---------------------------------------------------------------- measures

PlanPoint Polygon_InnerPoint(int16_t n, const ElementArray& x1, const ElementArray& y1, const ElementArray& x2,
                             const ElementArray& y2)
{
    // Draws a line through the middle of the start points' box and returns the middle of its first
    // two distinct crossings, taken in edge order.
    float minX = 1000000, minY = 1000000, maxX = -1000000, maxY = -1000000;
    for (int i = 1; i <= n; ++i) {
        minX = std::min(minX, x1(i));
        maxX = std::max(maxX, x1(i));
        minY = std::min(minY, y1(i));
        maxY = std::max(maxY, y1(i));
    }
    const float cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    float lx1, ly1, lx2, ly2;
    // The line runs across the shorter extent: a rectangle 1000 wide and 3000 high with a corner
    // at the origin is cut at y = 1500, which gives crossings at x = 0 and 1000 and the result
    // (500, 1500).
    if (maxY - minY > maxX - minX) {
        lx1 = cx - 100000;
        lx2 = cx + 100000;
        ly1 = ly2 = cy;
    } else {
        lx1 = lx2 = cx;
        ly1 = cy - 100000;
        ly2 = cy + 100000;
    }
    // room for every crossing (at most one a side), 192 at least
    vb::Array1<float> kx(std::max<int>(192, n)), ky(std::max<int>(192, n));
    int cnt = 0;
    for (int i = 1; i <= n; ++i) {
        int16_t c = 0;
        float X = 0, Y = 0;
        const auto cross2 = Element_Intersect({0.0, 0.0}, 1, LineArc{lx1, ly1, 0, lx2, ly2},
                                              LineArc{x1(i), y1(i), 0, x2(i), y2(i)});
        c = cross2.count;
        X = cross2.at.x;
        Y = cross2.at.y;
        if (c == 0)
            continue;
        bool repeat = false;
        // A line through a corner can meet both edges there; without this check the two crossings
        // averaged below could be the same point.
        for (int j = 1; j <= cnt && !repeat; ++j)
            repeat = geom::fixZero(double(X) - kx(j)) && geom::fixZero(double(Y) - ky(j));
        if (repeat)
            continue;
        ++cnt;
        kx(cnt) = X;
        ky(cnt) = Y;
    }
    return {(kx(1) + kx(2)) / 2, (ky(1) + ky(2)) / 2};
}

namespace {

void arcPoint(float cx, float cy, float r, double deg, float& x, float& y)
{
    x = static_cast<float>(cx + r * std::cos(deg * kDegToRad));
    y = static_cast<float>(cy + r * std::sin(deg * kDegToRad));
}

} // namespace

PlanPoint ArcPolygon_InnerPoint(int p, int16_t n, const OutlineArray& x1, const OutlineArray& y1,
                                const OutlineArray& R, const OutlineArray& x2, const OutlineArray& y2)
{
    // c is a 24th of the full circumference in metres, so the arc is counted in steps of 15
    // degrees. A quarter circle gives 6, and the loop from 0 to m below makes 7 chords of it.
    auto chords = [&](int i) {
        const float r = R(p, i);
        const float L = Element_Length(LineArc{x1(p, i), y1(p, i), r, x2(p, i), y2(p, i)}).metres;
        const double c = (2.0 * r / 1000) * 180 * kDegToRad / 24;
        return int(vb::CInt(L / c));
    };
    int room = 0;
    // Counted by the same rules as the filling loop below; the two must change together. Edges of
    // negative radius are left out of both.
    for (int i = 1; i <= n; ++i)
        room += R(p, i) == 0 ? 1 : (R(p, i) > 0 ? std::max(0, chords(i) + 1) : 0);
    room = std::max(192, room);
    ElementArray lx1(room), ly1(room), lx2(room), ly2(room);
    int cnt = 0;
    for (int i = 1; i <= n; ++i) {
        const float r = R(p, i);
        if (r == 0) {
            ++cnt;
            lx1(cnt) = x1(p, i);
            ly1(cnt) = y1(p, i);
            lx2(cnt) = x2(p, i);
            ly2(cnt) = y2(p, i);
        } else if (r > 0) {
            const int m = chords(i);
            const float st = x2(p, i), sw = y2(p, i);
            for (int j = 0; j <= m; ++j) {
                ++cnt;
                arcPoint(x1(p, i), y1(p, i), r, st + double(sw) * j / (m + 1), lx1(cnt), ly1(cnt));
                arcPoint(x1(p, i), y1(p, i), r, st + double(sw) * (j + 1) / (m + 1), lx2(cnt), ly2(cnt));
            }
        }
    }
    return Polygon_InnerPoint(static_cast<int16_t>(cnt), lx1, ly1, lx2, ly2);
}

PlanPoint Outline_InnerPoint(std::span<const LineArc> edges)
{
    const OutlineRow row(edges);
    return ArcPolygon_InnerPoint(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
}

PlanBounds ArcPolygon_Bounds(int p, int16_t n, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
                             const OutlineArray& x2, const OutlineArray& y2)
{
    ElementArray sx(std::max(192, 10 * int(n))), sy(std::max(192, 10 * int(n)));
    int cnt = 0;
    for (int i = 1; i <= n; ++i) {
        const float r = R(p, i);
        if (r == 0) {
            ++cnt;
            sx(cnt) = x1(p, i);
            sy(cnt) = y1(p, i);
        } else if (r > 0) {
            // Samples at tenths of the sweep, without the arc's end, which in a closed outline is
            // the next edge's start. The box is that of the samples: a quarter circle is read at
            // steps of 9 degrees.
            for (int j = 0; j <= 9; ++j) {
                ++cnt;
                arcPoint(x1(p, i), y1(p, i), r, x2(p, i) + double(y2(p, i)) * j / 10, sx(cnt), sy(cnt));
            }
        }
    }
    // The limits start reversed so that points can replace them; an outline without points returns
    // them as they are.
    PlanBounds b{1000000, 1000000, -1000000, -1000000};
    for (int i = 1; i <= cnt; ++i) {
        if (sx(i) < b.minX) b.minX = sx(i);
        if (sy(i) < b.minY) b.minY = sy(i);
        if (sx(i) > b.maxX) b.maxX = sx(i);
        if (sy(i) > b.maxY) b.maxY = sy(i);
    }
    return b;
}

float ArcPolygon_Area(int16_t p, int16_t n, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
                      const OutlineArray& x2, const OutlineArray& y2)
{
    // Sweeps of 90 and 180 degrees give 29 chords each, a full turn 35. The count must not reach
    // 0, as the filling loop divides by it; just over 10 degrees still gives 3 - 1 = 2.
    auto chordCount = [&](int i) {
        const double s = std::fabs(double(y2(p, i)));
        if (s <= 10)
            return 1;
        if (s <= 90)
            return int(s / 3) - 1;
        if (s <= 180)
            return int(s / 6) - 1;
        return int(s / 10) - 1; // also for sweeps beyond a full turn
    };
    int room = 0;
    for (int i = 1; i <= n; ++i)
        room += R(p, i) == 0 ? 1 : (R(p, i) > 0 ? chordCount(i) + 1 : 0);
    room = std::max(256, room);
    ElementArray px(room), py(room);
    int cnt = 0;
    for (int i = 1; i <= n; ++i) {
        const float r = R(p, i);
        if (r == 0) {
            ++cnt;
            px(cnt) = x1(p, i);
            py(cnt) = y1(p, i);
        } else if (r > 0) {
            const float sw = y2(p, i);
            const int k = chordCount(i);
            // Both ends are included. Where the arc's end repeats the next edge's start, the
            // repeated point adds nothing to the area sum.
            for (int j = 0; j <= k; ++j) {
                ++cnt;
                arcPoint(x1(p, i), y1(p, i), r, x2(p, i) + double(sw) * j / k, px(cnt), py(cnt));
            }
        }
    }
    float a = Points_Area(static_cast<int16_t>(cnt), px, py);
    Round_ToUnit(0.01f, a);
    return a;
}

SheetLength Polygon_Perimeter(int p, int16_t n, const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
                              const OutlineArray& x2, const OutlineArray& y2)
{
    float sum = 0;
    for (int i = 1; i <= n; ++i)
        sum += Element_Length(LineArc{x1(p, i), y1(p, i), R(p, i), x2(p, i), y2(p, i)}).metres;
    Round_ToUnit(0.01f, sum);
    // Str puts a space before a non-negative number; mid(1, 10) drops it and keeps at most ten
    // characters.
    return {sum, vb::Str(sum).mid(1, 10)};
}

PlanBounds Bounds_MinMax(int p, int16_t n, const OutlineArray& x, const OutlineArray& y)
{
    // The numbers are taken as plain points, so an arc's x1 and y1 would count as its centre. An
    // empty list returns the reversed limits.
    PlanBounds b{1000000, 1000000, -1000000, -1000000};
    for (int i = 1; i <= n; ++i) {
        if (x(p, i) < b.minX) b.minX = x(p, i);
        if (x(p, i) > b.maxX) b.maxX = x(p, i);
        if (y(p, i) < b.minY) b.minY = y(p, i);
        if (y(p, i) > b.maxY) b.maxY = y(p, i);
    }
    return b;
}

OutlineRow::OutlineRow(std::span<const LineArc> edges, int maxEdges)
{
    // A negative maxEdges means room for exactly the edges given. A smaller number than that drops
    // the edges past it, a larger one leaves spare positions, and an empty outline still gets one
    // position.
    if (maxEdges < 0)
        maxEdges = int(edges.size());
    n = int16_t(std::clamp<int>(int(edges.size()), 0, maxEdges));
    for (auto* a : {&X1, &Y1, &R, &X2, &Y2})
        a->ReDim(1, std::max(maxEdges, 1));
    for (int k = 1; k <= n; ++k)
        putEdge(*this, k, edges[size_t(k - 1)]);
    bool first = true;
    auto extend = [&](float x0, float y0, float x1, float y1) {
        // The first box is taken over whole; merging it with the starting values would pull those
        // into the extent.
        if (first) {
            left = x0, bottom = y0, right = x1, top = y1;
            first = false;
            return;
        }
        left = std::min(left, x0), bottom = std::min(bottom, y0);
        right = std::max(right, x1), top = std::max(top, y1);
    };
    for (int k = 0; k < n; ++k) {
        const LineArc& e = edges[size_t(k)];
        if (e.R > 0) {
            extend(e.x1 - e.R, e.y1 - e.R, e.x1 + e.R, e.y1 + e.R);
        } else {
            extend(std::min(e.x1, e.x2), std::min(e.y1, e.y2), std::max(e.x1, e.x2), std::max(e.y1, e.y2));
        }
    }
}

// Farther outside an outline's extent than this no point-in-polygon test finds a point inside:
// four times the pick tolerance in force, and at least half a metre.
float Outline_Margin()
{
    const PlanTolerance t = planTolerance();
    const float zoom = t.zoom > 0 ? t.zoom : 1;
    // A zoom above 1 does not narrow the margin. Scale 100 at zoom 0.5 gives 4 * 100 / 0.5 = 800;
    // at zoom 2 it gives 400, and the floor of 500 applies.
    return std::max(500.0f, 4 * t.scale / std::min(zoom, 1.0f));
}

bool OutlineRow::mayContain(PlanPoint p, float margin) const
{
    return p.x >= left - margin && p.x <= right + margin && p.y >= bottom - margin && p.y <= top + margin;
}

bool Point_InOutline(PlanPoint at, const OutlineRow& o, float margin)
{
    // The order counts: an empty row has no extent to compare, and the box test is much cheaper
    // than the ray count.
    return o.n > 0 && o.mayContain(at, margin) && Point_InPolygon(at, 1, o.n, o.X1, o.Y1, o.R, o.X2, o.Y2);
}

bool Point_InOutline(PlanPoint at, const OutlineRow& o) { return Point_InOutline(at, o, Outline_Margin()); }

namespace {

constexpr float kIndexCell = 4000;    // mm
constexpr int kIndexMostCells = 64;

// cx fills the upper 32 bits. cy goes through uint32_t so that a negative row does not spread its
// sign over them: (0, -1) gives 4294967295.
qint64 cellKey(int cx, int cy) { return (qint64(cx) << 32) ^ qint64(uint32_t(cy)); }
// Floor rather than truncation keeps the cells equal in size across 0: -1 lands in cell -1 and
// 3999 in cell 0.
int cellOf(float v) { return int(std::floor(v / kIndexCell)); }

} // namespace

OutlineIndex::OutlineIndex(const std::vector<OutlineRow>& outlines) : outlines_(outlines)
{
    margin_ = Outline_Margin();
    const float kIndexMargin = margin_;
    for (int k = 0; k < int(outlines.size()); ++k) {
        const OutlineRow& o = outlines[size_t(k)];
        if (o.n <= 0)
            continue;
        const int x0 = cellOf(o.left - kIndexMargin), x1 = cellOf(o.right + kIndexMargin);
        const int y0 = cellOf(o.bottom - kIndexMargin), y1 = cellOf(o.top + kIndexMargin);
        // With a margin of 500, a 20 m square at the origin covers 7 by 7 cells and is filed in
        // them; a 30 m square covers 9 by 9, which is over 64, and goes to large_. The product is
        // in double so that it cannot overflow int.
        if (double(x1 - x0 + 1) * double(y1 - y0 + 1) > kIndexMostCells) {
            large_.push_back(k);
            continue;
        }
        // k grows from outline to outline, so the lists in the cells and large_ are ascending, as
        // the merge in firstContaining needs.
        for (int cx = x0; cx <= x1; ++cx)
            for (int cy = y0; cy <= y1; ++cy)
                cells_[cellKey(cx, cy)].push_back(k);
    }
}

int OutlineIndex::firstContaining(PlanPoint at) const
{
    // a point the cells cannot place, or a tolerance wider than the cells were made for
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || std::fabs(at.x) > 1e9f || std::fabs(at.y) > 1e9f ||
        Outline_Margin() > margin_) {
        // Goes through the outlines in the same order, with the margin in force now. Under a
        // margin wider than margin_, an outline could accept points in cells where it was not
        // entered.
        for (int k = 0; k < int(outlines_.size()); ++k)
            if (Point_InOutline(at, outlines_[size_t(k)]))
                return k;
        return -1;
    }
    static const std::vector<int> none;
    const auto it = cells_.constFind(cellKey(cellOf(at.x), cellOf(at.y)));
    const std::vector<int>& local = it == cells_.cend() ? none : *it;
    // both lists ascend: merge them in order
    size_t a = 0, b = 0;
    while (a < local.size() || b < large_.size()) {
        int k;
        // The smaller head goes first, so the first hit has the lowest number of both lists: {2,
        // 5} in the cell and {3} in large_ are tried as 2, 3, 5.
        if (b >= large_.size() || (a < local.size() && local[a] < large_[b]))
            k = local[a++];
        else
            k = large_[b++];
        if (Point_InOutline(at, outlines_[size_t(k)], margin_))
            return k;
    }
    return -1;
}

} // namespace qrt95
