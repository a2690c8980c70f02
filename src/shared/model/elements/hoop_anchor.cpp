/*
 * Works out how a hoop line ends inside the neighbouring part polygons and draws the anchored
 * two-leg hoop. Column_HoopAnchor_Shape moves each end onto a polygon face and returns the anchor
 * and hook vectors there; NormalHoopAnchor_Strokes takes ends and vectors of that form, finds the
 * two outline sides along the hoop line and cuts them at the same kind of neighbour. Both walk the
 * neighbours through forOtherPolygons, where a polygon number or edge that the arrays do not hold
 * is skipped instead of read. Nothing is kept between calls.
 */
#include "shared/model/elements/hoop_anchor.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom.h"

#include <algorithm>

namespace qrt95 {

namespace {

constexpr float kHookLength = 300;
constexpr float kSingleExtra = 20;
constexpr float kLegDifference = 20;

PlanPoint operator+(PlanPoint p, HoopVector v) { return {p.x + v.x, p.y + v.y}; }
HoopVector operator+(HoopVector a, HoopVector b) { return {a.x + b.x, a.y + b.y}; }
HoopVector operator-(HoopVector a, HoopVector b) { return {a.x - b.x, a.y - b.y}; }

// A part polygon that the arrays hold, with the number of its edges they hold.
struct Poly {
    int w = 0;
    int edges = 0;
};

// The number is handed back as stored and may be 0 or stale in range terms; polygonOf decides
// whether it names a polygon. On false, w is left as it was.
bool segmentPolygon(const HoopParts& p, int segment, int mark, int& w)
{
    const auto& t = p.segmentPolygon;
    if (segment < t.LBound(1) || segment > t.UBound(1) || mark < t.LBound(2) || mark > t.UBound(2))
        return false;
    w = t(segment, mark);
    return true;
}

// Once this returns true, edges 1 to out.edges can be read from all five arrays without another
// check. A count of 6 where the shortest array holds 4 edges gives 4, and a negative count gives
// 0.
bool polygonOf(const HoopParts& p, int w, Poly& out)
{
    if (w < 1 || w > p.edgeCount.UBound())
        return false;
    for (const auto* a : {&p.x1, &p.y1, &p.R, &p.x2, &p.y2})
        if (w > a->UBound(1) || a->LBound(1) > w || a->LBound(2) > 1)
            return false;
    int bound = p.x1.UBound(2);
    for (const auto* a : {&p.y1, &p.R, &p.x2, &p.y2})
        bound = std::min(bound, a->UBound(2));
    out.w = w;
    out.edges = std::clamp(int(p.edgeCount(w)), 0, bound);
    return true;
}

LineArc edgeOf(const HoopParts& p, const Poly& poly, int j)
{
    return LineArc{p.x1(poly.w, j), p.y1(poly.w, j), p.R(poly.w, j), p.x2(poly.w, j), p.y2(poly.w, j)};
}

bool inside(const HoopParts& p, const Poly& poly, PlanPoint pt)
{
    return Point_InPolygon(pt, int16_t(poly.w), int16_t(poly.edges), p.x1, p.y1, p.R, p.x2, p.y2);
}

// Without a crossing `at` keeps its old value, so callers must test the result before using it.
bool cross(int16_t mode, PlanPoint ref, const LineArc& a, const LineArc& b, PlanPoint& at)
{
    const auto cross = Element_Crossing(ref.x, ref.y, mode, a, b);
    if (cross)
        at = *cross;
    return cross.has_value();
}

LineArc line(PlanPoint a, PlanPoint b) { return LineArc{a.x, a.y, 0, b.x, b.y}; }

HoopVector towards(PlanPoint from, PlanPoint to, float length)
{
    const PlanPoint v = Unit_Vector(from, to, length);
    return {v.x, v.y};
}

float dist(PlanPoint a, PlanPoint b)
{
    return Dist(a, b);
}

// The other segments' part polygons, in segment order.
template <typename Fn>
void forOtherPolygons(const HoopParts& p, int q, int r, int n, Fn fn)
{
    // The callback returns true to go on and false to stop. Segments that share segment r's own
    // polygon are passed over too, and when r has no entry for mark q nothing is visited.
    int own = 0;
    if (!segmentPolygon(p, r, q, own))
        return;
    for (int i = 1; i <= n; ++i) {
        int w = 0;
        Poly poly;
        if (!segmentPolygon(p, i, q, w) || w == own || !polygonOf(p, w, poly))
            continue;
        if (!fn(poly))
            return;
    }
}

// Half the distance between the first two crossings of the line with the polygon, taken in edge
// order; later crossings are not looked at. Crossings 200 apart give 100 for the normal kind and
// 120 for the single-line kind. Fewer than two crossings give 0.
float anchorLength(const QString& shape, const HoopParts& p, const Poly& poly, PlanPoint e1, PlanPoint e2)
{
    PlanPoint first;
    bool haveFirst = false;
    for (int j = 1; j <= poly.edges; ++j) {
        PlanPoint at;
        if (!cross(0, e1, line(e1, e2), edgeOf(p, poly, j), at))
            continue;
        if (!haveFirst) {
            first = at;
            haveFirst = true;
            continue;
        }
        const float d = dist(first, at);
        if (shape == kHoopSingleAnchor)
            return d / 2 + kSingleExtra;
        if (shape == kHoopNormalAnchor)
            return d / 2;
        return 0;
    }
    return 0;
}

// Moves the end `e` (the other end `o`) onto the face of the first other polygon holding it.
void anchorEnd(const QString& shape, const HoopParts& p, int q, int r, int n, PlanPoint& e, PlanPoint o, HoopVector& anchor,
               HoopVector& hook)
{
    forOtherPolygons(p, q, r, n, [&](const Poly& poly) {
        if (!inside(p, poly, e))
            return true;
        // Measured before e moves, because the loop below puts e on the face and the line would
        // then start there.
        const float D = anchorLength(shape, p, poly, e, o);
        for (int j = 1; j <= poly.edges; ++j) {
            const LineArc edge = edgeOf(p, poly, j);
            PlanPoint at;
            // The first crossed edge in edge order wins, not the nearest one.
            if (!cross(1, e, line(e, o), edge, at))
                continue;
            e = at;
            // The direction is from the other end through e, so the anchor carries on past the
            // face into the polygon.
            anchor = towards(o, e, D);
            // The edge's nearer corner; its second point on equal distances.
            const PlanEnds corners = Point_NearerOfTwo({at.x, at.y}, {0, 0}, {{edge.x2, edge.y2}, {edge.x1, edge.y1}});
            // The hook points from the nearer corner through the crossing, towards the farther
            // corner. On an edge from (0, 0) to (0, 500) crossed at (0, 100), it is (0, 300).
            hook = towards(corners.start, at, kHookLength);
            return false;
        }
        // The end is inside but no edge was crossed, so the next polygon gets its turn.
        return true;
    });
}

// Cuts one end of each leg at the edges of the other polygons holding leg A's end.
void cutLegs(const HoopParts& p, int q, int r, int n, PlanPoint& a, PlanPoint aOther, PlanPoint& b, PlanPoint bOther)
{
    forOtherPolygons(p, q, r, n, [&](const Poly& poly) {
        // Only leg A's end is tested; leg B is cut at the same polygon without a test of its own,
        // which keeps the two legs ending at the same neighbour.
        if (!inside(p, poly, a))
            return true;
        for (int j = 1; j <= std::min(4, poly.edges); ++j) {
            const LineArc edge = edgeOf(p, poly, j);
            PlanPoint at;
            // The shortened end is used for the edges that follow, and for later polygons as well,
            // so cuts add up.
            if (cross(1, a, line(a, aOther), edge, at))
                a = at;
            if (cross(1, b, line(b, bOther), edge, at))
                b = at;
        }
        return true;
    });
}

// Anchors of the two legs at one end: the leg farther from the hook's tip runs 20 longer.
void legAnchors(PlanPoint end, PlanPoint other, HoopVector anchor, HoopVector hook, PlanPoint a, PlanPoint b, HoopVector& legA,
                HoopVector& legB)
{
    // Both legs get the same hook, so the 20 either way keeps the hooks apart. With the line from
    // (0, 0) to (1000, 0), anchor (100, 0) and hook (0, 300), the tip is (1100, 300); leg ends at
    // (1000, 50) and (1000, -50) lie about 269 and 364 from it, so A's anchor becomes 80 and B's
    // 120. On equal distances B gets the longer one.
    const PlanPoint tip = end + (anchor + hook);
    const HoopVector u = towards(other, end, kLegDifference);
    if (dist(a, tip) > dist(b, tip)) {
        legA = anchor + u;
        legB = anchor - u;
    } else {
        legA = anchor - u;
        legB = anchor + u;
    }
}

} // namespace

HoopAnchorShape Column_HoopAnchor_Shape(const QString& shape, int16_t q, int16_t r, int16_t n, const HoopParts& parts,
                                        PlanPoint end1, PlanPoint end2)
{
    HoopAnchorShape a{end1, end2, {}, {}, {}, {}};
    anchorEnd(shape, parts, q, r, n, a.end1, a.end2, a.anchor1, a.hook1);
    // The other end passed here is end1 as the call above left it, already moved if it was
    // anchored.
    anchorEnd(shape, parts, q, r, n, a.end2, a.end1, a.anchor2, a.hook2);
    return a;
}

QVector<LineArc> NormalHoopAnchor_Strokes(int16_t q, int16_t r, int16_t n, const HoopParts& parts, float end1x,
                                          float end1y, float end2x, float end2y, const vb::Array1<float>& ox1,
                                          const vb::Array1<float>& oy1, const vb::Array1<float>& oR,
                                          const vb::Array1<float>& ox2, const vb::Array1<float>& oy2,
                                          const HoopVector& anchor1, const HoopVector& anchor2,
                                          const HoopVector& hook1, const HoopVector& hook2)
{
    QVector<LineArc> out;
    const bool at1 = !anchor1.isZero(), at2 = !anchor2.isZero();
    if (!at1 && !at2)
        return out;
    for (const auto* a : {&ox1, &oy1, &oR, &ox2, &oy2})
        if (a->LBound() > 1 || a->UBound() < 4)
            return out;
    const PlanPoint e1{end1x, end1y}, e2{end2x, end2y};
    int k = 0;
    for (int i = 1; i <= 4 && k == 0; ++i) {
        const bool parallel = Element_Parallel_Check(LineArc{e1.x, e1.y, 0, e2.x, e2.y},
                                          LineArc{ox1(i), oy1(i), oR(i), ox2(i), oy2(i)});
        if (parallel == 1)
            k = i;
    }
    if (k == 0)
        return out;
    // The side two further on in a four-sided outline: 1 gives 3, 2 gives 4, 3 gives 1 and 4 gives
    // 2.
    const int opposite = (k + 1) % 4 + 1;
    PlanPoint A1{ox1(k), oy1(k)}, A2{ox2(k), oy2(k)}, B1{ox1(opposite), oy1(opposite)}, B2{ox2(opposite), oy2(opposite)};
    // Opposite sides of an outline usually run in opposite directions. Sorting both by nearness to
    // e1 makes A1 and B1 the ends at end 1; otherwise the closing stroke would run diagonally and
    // anchors would go to the wrong ends.
    const PlanEnds a = Point_NearerOfTwo({e1.x, e1.y}, {0, 0}, {A1, A2});
    const PlanEnds b = Point_NearerOfTwo({e1.x, e1.y}, {0, 0}, {B1, B2});
    A1 = a.start;
    A2 = a.end;
    B1 = b.start;
    B2 = b.end;

    // Anchors are added to the cut ends, so both cuts come before legAnchors, which also measures
    // from them.
    cutLegs(parts, q, r, n, A1, A2, B1, B2);
    cutLegs(parts, q, r, n, A2, A1, B2, B1);

    HoopVector a1, b1, a2, b2;
    if (at1)
        legAnchors(e1, e2, anchor1, hook1, A1, B1, a1, b1);
    if (at2)
        legAnchors(e2, e1, anchor2, hook2, A2, B2, a2, b2);

    auto anchored = [&out](PlanPoint from, HoopVector anchor, HoopVector hook) {
        const PlanPoint tip = from + anchor;
        out.append(line(from, tip));
        out.append(line(tip, tip + hook));
    };
    // One anchored end gives seven strokes, the first closing the legs across the free end. With
    // both ends anchored there is no closing stroke, and each leg has its line and two
    // anchor-and-hook pairs.
    if (at2 && !at1) {
        out.append(line(A1, B1));
        out.append(line(A1, A2));
        anchored(A2, a2, hook2);
        out.append(line(B1, B2));
        anchored(B2, b2, hook2);
    } else if (at1 && !at2) {
        out.append(line(A2, B2));
        out.append(line(A2, A1));
        anchored(A1, a1, hook1);
        out.append(line(B2, B1));
        anchored(B1, b1, hook1);
    } else {
        out.append(line(A1, A2));
        anchored(A2, a2, hook2);
        anchored(A1, a1, hook1);
        out.append(line(B1, B2));
        anchored(B2, b2, hook2);
        anchored(B1, b1, hook1);
    }
    return out;
}

} // namespace qrt95
