/*
 * Cuts lines and arcs to regions and bands, and relates the edges of a slab to the members along
 * them. Both clipping functions work alike: they collect the crossings with the boundary, order
 * them along the element and let the middle of each stretch decide whether it lies inside. That
 * holds because a stretch between neighbouring crossings does not change sides. The edge search
 * compares cheap extents before the exact overlap test and can take its members from an index
 * supplied by the caller. Outlines are rows of 1-based arrays, so p picks the polygon and n gives
 * its number of edges.
 */
#include "shared/model/regions/slab_clip.h"

#include "shared/model/geom/geom.h"
#include "shared/model/geom/geom_tolerance.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

constexpr float kPlaceableMm = 1e8f;

// True when the points differ by less than 1 on each axis: 1000.2 and 1001.1 match, 1000 and 1001
// do not.
bool samePoint(double ax, double ay, double bx, double by)
{
    return std::trunc(ax - bx) == 0 && std::trunc(ay - by) == 0;
}

bool overlaps(const LineArc& a, const LineArc& b)
{
    return Element_Overlap_Check(a, b);
}

// The extent of a line, or of an arc's whole circle; none for a negative radius.
struct Extent {
    bool known = false;
    float left = 0, bottom = 0, right = 0, top = 0;
};
// Taking the whole circle makes the extent of an arc too large at worst, so the extent test cannot
// rule out a true overlap.
Extent extentOf(const LineArc& e)
{
    if (e.R > 0)
        return {true, e.x1 - e.R, e.y1 - e.R, e.x1 + e.R, e.y1 + e.R};
    if (e.R < 0)
        return {};
    return {true, std::min(e.x1, e.x2), std::min(e.y1, e.y2), std::max(e.x1, e.x2), std::max(e.y1, e.y2)};
}

// False when the two extents lie farther apart than the margin: such elements cannot overlap
// (an end of one would have to lie on the other).
bool extentsMeet(const Extent& a, const Extent& b, float margin)
{
    // An unknown extent must pass, which leaves the decision to the exact overlap test.
    if (!a.known || !b.known)
        return true;
    return !(a.right + margin < b.left || b.right + margin < a.left || a.top + margin < b.bottom ||
             b.top + margin < a.bottom);
}

bool inside(float x, float y, int16_t p, int16_t n, const OutlineArray& X1, const OutlineArray& Y1,
            const OutlineArray& R, const OutlineArray& X2, const OutlineArray& Y2)
{
    return Point_InPolygon({x, y}, p, n, X1, Y1, R, X2, Y2);
}

// Of finite numbers within 100 km of the origin, where an index of extents widened by 50 mm holds
// every extent that comes within the margin below of it.
bool placeable(const LineArc& e)
{
    // The negated comparison also refuses NaN, for which <= is false.
    for (const float v : {e.x1, e.y1, e.R, e.x2, e.y2})
        if (!(std::fabs(v) <= kPlaceableMm))
            return false;
    return true;
}

PlanPoint midOf(const LineArc& e)
{
    PlanPoint m;
    m = Element_MidPoint(e);
    return m;
}

LineArc through3(const LineArc& e, PlanPoint s, PlanPoint m, PlanPoint t)
{
    LineArc o;
    o = Arc_FromCentre3Points(e, s, m, t);
    return o;
}

void endsOf(const LineArc& e, PlanPoint& s, PlanPoint& t)
{
    const qrt95::PlanEnds ends = ArcEnds_FromCentre(e);
    s = ends.start;
    t = ends.end;
}

} // namespace

// Moves the segment by (dx, dy) and returns the parts of it inside outline p, in order from its
// start and in moved coordinates. With crossings at 0, 100, 300 and 400 and a notch from 100 to
// 300, the middles 50 and 350 lie inside and 200 does not, so two pieces result.
QVector<PlanSegment> Line_ClipToRegion(float dx, float dy, float x1, float y1, float x2, float y2, int16_t p,
                                       int16_t n, const OutlineArray& X1, const OutlineArray& Y1,
                                       const OutlineArray& R, const OutlineArray& X2, const OutlineArray& Y2)
{
    QVector<PlanSegment> pieces;
    if (p < 1 || p > X1.UBound(1))
        return pieces;
    vb::Array1<int16_t> count(p);
    // Just entry p is filled, as the crossings are asked for that one outline.
    count(p) = n;
    vb::Array1<float> unused(p);
    const RegionArraysRef outline{count, unused, unused, X1, Y1, R, X2, Y2};
    const float sx = x1 + dx, sy = y1 + dy, ex = x2 + dx, ey = y2 + dy;
    QVector<PlanPoint> list;
    Region_SegmentCrossings(outline, p, sx, sy, ex, ey, list);
    if (list.size() < 2)
        return pieces;
    Points_OrderFrom(sx, sy, list);
    const int16_t edges = outline.edges(p);
    for (int k = 0; k + 1 < list.size(); ++k) {
        const float mx = (list[k].x + list[k + 1].x) / 2, my = (list[k].y + list[k + 1].y) / 2;
        bool onEdge = false;
        for (int e = 1; e <= edges && !onEdge; ++e) {
            const bool f = Point_OnElement_Check({mx, my}, LineArc{X1(p, e), Y1(p, e), R(p, e), X2(p, e), Y2(p, e)});
            onEdge = f == 1;
        }
        // A stretch that runs along an edge is dropped, even if the polygon test would take its
        // middle as inside.
        if (!onEdge && inside(mx, my, p, edges, X1, Y1, R, X2, Y2))
            pieces.push_back({{list[k].x, list[k].y}, {list[k + 1].x, list[k + 1].y}});
    }
    return pieces;
}

// Keeps names and counts in step by index: adding A, B, A leaves the names A, B with counts 2, 1.
// The comparison is case-sensitive.
void Name_Tally_Add(const QString& name, QStringList& names, QVector<int>& counts)
{
    const int k = int(names.indexOf(name));
    if (k >= 0) {
        // A counts list shorter than names is extended with zeros, so the entry exists before it
        // is raised.
        if (counts.size() <= k)
            counts.resize(k + 1);
        ++counts[k];
        return;
    }
    names.append(name);
    counts.resize(names.size());
    counts[names.size() - 1] = 1;
}

int16_t Slab_Edge_Find(int16_t p, int16_t n, const OutlineArray& X1, const OutlineArray& Y1,
                       const OutlineArray& R, const OutlineArray& X2, const OutlineArray& Y2,
                       const QVector<SlabMember>& members)
{
    return Slab_Edge_Find(p, n, X1, Y1, R, X2, Y2, members, nullptr);
}

// Returns a sign, not an edge index: 0 when no deciding member has an F or f in its name,
// otherwise 1 if a flag is still set at the end and -1 if not.
int16_t Slab_Edge_Find(int16_t p, int16_t n, const OutlineArray& X1, const OutlineArray& Y1,
                       const OutlineArray& R, const OutlineArray& X2, const OutlineArray& Y2,
                       const QVector<SlabMember>& members, const SlabMembersAlong& along)
{
    bool flagA = false, flagC = false, marked = false;
    auto named = [](const SlabMember& m) {
        return m.name.contains(QLatin1Char('F')) || m.name.contains(QLatin1Char('f'));
    };
    // wider than the on-element tolerance of the drawing scale
    const float margin = 1 + 4 * float(planTolerance().scale) / 1000;
    // The members an edge is tested against, in order: those `along` gives, or all.
    std::vector<int> near;
    auto membersFor = [&](const LineArc& edge) {
        near.clear();
        if (along && edge.R >= 0 && placeable(edge)) {
            // The first overlapping member decides, so the indices must come in member order and
            // may leave out just members that cannot overlap the edge.
            near = along(edge);
        } else {
            near.resize(size_t(members.size()));
            for (size_t k = 0; k < near.size(); ++k)
                near[k] = int(k);
        }
    };
    // One side of the members against edge i: false when the search ends at once.
    auto side = [&](const LineArc& edge, LineArc SlabMember::*which, bool& flag) {
        flag = false;
        const Extent e = extentOf(edge);
        for (const int k : near) {
            const SlabMember& m = members[k];
            if (!extentsMeet(extentOf(m.*which), e, margin) || !overlaps(m.*which, edge))
                continue;
            if (named(m))
                marked = true;
            const PlanPoint mid = midOf(m.first);
            if (inside(mid.x, mid.y, p, n, X1, Y1, R, X2, Y2)) {
                // Both flags are cleared because flagA may already be set for this edge when the
                // third side ends the search.
                flagA = flagC = false;
                return false;
            }
            flag = true;
            return true;
        }
        return true;
    };
    // The flags are rewritten for each edge, so after a full run they tell of edge n, whereas
    // marked lasts over all edges.
    for (int i = 1; i <= n; ++i) {
        const LineArc edge{X1(p, i), Y1(p, i), R(p, i), X2(p, i), Y2(p, i)};
        membersFor(edge);
        if (!side(edge, &SlabMember::second, flagA) || !side(edge, &SlabMember::third, flagC))
            break;
    }
    if (flagA || flagC)
        return marked ? 1 : 0;
    return marked ? -1 : 0;
}

// Finds the part of P between the sides A and B and their end lines. It returns the first stretch
// from P's start whose middle lies in the band, and leaves piece untouched when it returns false.
bool Element_Band_Clip(const LineArc& P, const LineArc& A, const LineArc& B, LineArc& piece)
{
    const bool par = Element_Parallel_Check(P, A);
    if (par != 1)
        return false;
    const OutlineRow band(Outline_FromSides(A, B).value_or(std::array<LineArc, 4>{}), 4);
    auto inBand = [&](PlanPoint m) { return inside(m.x, m.y, 1, 4, band.X1, band.Y1, band.R, band.X2, band.Y2); };
    PlanPoint Ps, Pe, As, Ae, Bs, Be;
    endsOf(P, Ps, Pe);
    endsOf(A, As, Ae);
    endsOf(B, Bs, Be);
    QVector<PlanPoint> list;
    auto listed = [&](PlanPoint q) {
        for (const PlanPoint& o : list)
            if (samePoint(o.x, o.y, q.x, q.y))
                return true;
        return false;
    };
    auto endLine = [&](PlanPoint a, PlanPoint b, bool checkListed) {
        int16_t count = 0;
        float x = 0, y = 0;
        const auto cross = Element_Intersect({0, 0}, 1, P, LineArc{a.x, a.y, 0, b.x, b.y});
        count = cross.count;
        x = cross.at.x;
        y = cross.at.y;
        if (count > 0 && !(checkListed && listed({x, y})))
            list.push_back({x, y});
    };
    endLine(Ae, Be, false);
    endLine(As, Bs, true);
    // Without a crossing of an end line P is not cut, so its middle speaks for the whole element.
    if (list.isEmpty()) {
        if (!inBand(midOf(P)))
            return false;
        piece = P;
        return true;
    }
    // P's own ends bound the outer stretches; one that coincides with a crossing is left out to
    // avoid a stretch of no length.
    for (PlanPoint q : {Ps, Pe})
        if (!listed(q))
            list.push_back(q);
    vb::Array1<float> xs(int(list.size())), ys(int(list.size())), keys(int(list.size()));
    for (int k = 0; k < list.size(); ++k) {
        xs(k + 1) = list[k].x;
        ys(k + 1) = list[k].y;
        QString t;
        const auto len = Element_PartLength(P, Ps, list[k], keys(k + 1));
        keys(k + 1) = len.metres;
        t = len.text;
    }
    // Sorts by the length along P from its start. For P from 0 to 1000 and a band from 200 to 600,
    // the list 600, 200, 0, 1000 becomes 0, 200, 600, 1000; the middle 100 fails, 400 passes, and
    // the piece is 200 to 600.
    Points_Order(int16_t(list.size()), xs, ys, keys);
    for (int k = 1; k < list.size(); ++k) {
        PlanPoint m;
        m = Arc_Points_Make({xs(k), ys(k)}, {xs(k + 1), ys(k + 1)}, P);
        if (inBand(m)) {
            piece = through3(P, {xs(k), ys(k)}, m, {xs(k + 1), ys(k + 1)});
            return true;
        }
    }
    return false;
}

// Projects the start, middle and end of G onto each element and rebuilds the piece through the
// three feet; on an arc the middle foot tells which way round it runs.
void Element_Project_Pair(const LineArc& E1, const LineArc& E2, const LineArc& G, LineArc& onE1, LineArc& onE2)
{
    const PlanPoint M = midOf(G);
    PlanPoint S, T;
    endsOf(G, S, T);
    auto project = [&](const LineArc& E) {
        auto foot = [&](PlanPoint q) {
            PlanPoint f;
            if (const auto foot = Point_FootOnElement(q, E))
                f = *foot;
            return f;
        };
        return through3(E, foot(S), foot(M), foot(T));
    };
    // G has been read in full by now, so an output may be the same object as G, but onE1 must not
    // be E2, which is read after this write.
    onE1 = project(E1);
    onE2 = project(E2);
}

} // namespace qrt95
