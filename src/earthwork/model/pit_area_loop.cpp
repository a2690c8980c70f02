/*
 * Finds the closed loops that an outline forms with the work regions it meets. The regions met
 * become the used regions, and their crossings with the outline, their own joined edges and the
 * outline's free vertices supply the free points. These cut the outline edges into pieces, and the
 * pieces of one edge seed a walk from free point to free point until it returns to its start. The
 * used lists must be filled before the stages run, as each stage tests against them, and each
 * closed loop reduces the free points and seeds left for the next.
 */
#include "earthwork/model/pit_loops.h"

#include "earthwork/model/pit_extent.h"
#include "platform/core/vb_error.h"
#include "shared/model/geom/geom.h"
#include "shared/model/grid/edge_lists.h"
#include "shared/model/regions/earth_geom.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace qrt95 {

namespace {

PlanPoint toF(PlanPointD p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

// The used outlines with their shrunk copies for the 5 mm inside test.
struct UsedShapes {
    std::vector<OutlineRow> rows;
    // Copies the outlines at construction, so it has to be built after the used regions are
    // complete; regions added later would not be tested.
    explicit UsedShapes(const PitWorkLists& w)
    {
        for (const UsedAreaRec& u : w.UsedArea)
            rows.emplace_back(u.edges);
    }
    bool insideShrunk(PlanPoint p)
    {
        for (OutlineRow& r : rows) {
            if (r.n == 0 || !r.mayContain(p, Outline_Margin()))
                continue;
            bool in = false;
            // An outline the offset test cannot handle counts as not holding the point, and the
            // remaining ones are still tried.
            try {
                in = Point_InOffsetOutline(p, r);
            } catch (const vb::Error&) {
                in = false;
            }
            if (in)
                return true;
        }
        return false;
    }
};

bool onTwoUsed(const PitWorkLists& w, PlanPoint p) { return Point_OnPolygons_Check(p, w.usedOutlines); }

// An area that cannot be worked out is returned as 0, which the caller's lower limit then rejects.
float loopArea(const std::vector<LineArc>& loop)
{
    const OutlineRow row(loop);
    try {
        return ArcPolygon_Area(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
    } catch (const vb::Error&) {
        return 0;
    }
}

// The outline as the stages take it: its vertices, the outline itself and a point inside it.
struct AreaOutline {
    std::vector<PlanPoint> vertices;
    OutlineRow poly;
    PlanPoint inner{};

    explicit AreaOutline(std::span<const LineArc> outline) : poly(outline)
    {
        // Only starts are taken: in a closed outline each edge's end is the next one's start.
        for (const LineArc& o : outline)
            vertices.push_back(ArcEnds_FromCentre(o).start);
        // Without an inner point the origin stands in. The point is used only where the walk gives
        // way to the region trace.
        try {
            inner = Outline_InnerPoint(outline);
        } catch (const vb::Error&) {
            inner = {};
        }
    }
    bool encloses(PlanPoint p) const { return Point_InOutline(p, poly); }
};

// A negative radius edge has its ends read at the origin, which the region's extent need not
// hold: such a region is never passed over.
bool endsAtOrigin(const WorkAreaRec& r)
{
    return std::any_of(r.edges.begin(), r.edges.end(), [](const LineArc& e) { return e.R < 0; });
}

// The work regions the outline meets, by number in the order found: those lying inside it, then
// those it crosses away from their ends. A region whose extent lies farther off than the margin
// has no point inside the outline and no crossing with it, and is passed over.
std::vector<int> areaRegionsMet(std::span<const LineArc> outline, const AreaOutline& a, const std::vector<WorkAreaRec>& work)
{
    std::vector<int> met;
    const float margin = Outline_Margin();
    const std::vector<PitExtent> extents = Pit_WorkExtents(work);
    const PitExtent whole = Pit_Extent(outline);
    std::vector<size_t> near;   // ascending
    for (size_t k = 0; k < work.size(); ++k)
        if (whole.meets(extents[k], margin) || endsAtOrigin(work[k]))
            near.push_back(k);
    for (size_t k : near) {
        // A region without edges never counts as inside; otherwise both ends of each edge must be
        // enclosed.
        bool all = !work[k].edges.empty();
        for (const LineArc& e : work[k].edges) {
            const PlanEnds se = ArcEnds_FromCentre(e);
            if (!a.encloses(se.start) || !a.encloses(se.end)) {
                all = false;
                break;
            }
        }
        // Numbers are 1-based, so the region at index 0 is listed as 1.
        if (all)
            met.push_back(int(k) + 1);
    }
    // The search is made per outline edge, so the list can name a region more than once: when it
    // lies inside and is also crossed, or when two outline edges cross it.
    for (const LineArc& o : outline) {
        PitExtent edge;
        edge.add(o);
        for (size_t k : near) {
            if (!edge.meets(extents[k], margin))
                continue;
            for (const LineArc& e : work[k].edges) {
                const PlanEnds se = ArcEnds_FromCentre(e);
                // A region edge that ends on the outline edge only touches it there and does not
                // count as a crossing.
                if (Point_OnElement_Check({se.start.x, se.start.y}, o) || Point_OnElement_Check({se.end.x, se.end.y}, o))
                    continue;
                if (Element_Intersect_D(1, o, e).count > 0) {
                    met.push_back(int(k) + 1);
                    break;
                }
            }
        }
    }
    return met;
}

// The crossings of the outline with the used regions' edges, each once, off the outline's
// vertices and outside the used regions.
std::vector<PlanPoint> outlineCrossings(std::span<const LineArc> outline, const AreaOutline& a,
                                        const std::vector<UsedAreaRec>& used, UsedShapes& shapes)
{
    std::vector<PlanPoint> free;
    for (const LineArc& o : outline)
        for (const UsedAreaRec& u : used)
            for (const LineArc& e : u.edges) {
                const Crossings c = Element_Intersect_D(1, o, e);
                // The count selects which results are valid: with 1 only the first is read, with 2
                // both.
                for (int t = 1; t <= c.count; ++t) {
                    const PlanPoint p = toF(t == 1 ? c.first : c.second);
                    // Vertices are left out here because withOutlineVertices adds them later under
                    // its own test.
                    if (Pit_PointListed(a.vertices, p) || Pit_PointListed(free, p))
                        continue;
                    free.push_back(p);
                }
            }
    std::vector<PlanPoint> kept;
    for (const PlanPoint& p : free)
        if (!shapes.insideShrunk(p))
            kept.push_back(p);
    return kept;
}

// The used regions' edges, collinear ones joined.
std::vector<LineArc> areaMergedEdges(const std::vector<UsedAreaRec>& used)
{
    std::vector<LineArc> usedEdges;
    for (const UsedAreaRec& u : used)
        usedEdges.insert(usedEdges.end(), u.edges.begin(), u.edges.end());
    return Lines_Join_Collinear(usedEdges);
}

// The free points with the merged edges' crossings with one another and their ends added, those
// inside the outline and not yet listed (an end only where it is not on two used regions).
std::vector<PlanPoint> withMergedPoints(std::vector<PlanPoint> free, const std::vector<LineArc>& merged,
                                        const AreaOutline& a, const PitWorkLists& w, const PitMarkHook* marks)
{
    const size_t k = merged.size();
    // Each pair comes up in both orders, and the listed test below drops a point found again.
    for (size_t e = 0; e < k; ++e)
        for (size_t d = 0; d < k; ++d) {
            if (d == e)
                continue;
            const auto c = Element_Crossing(0, 0, 1, merged[e], merged[d]);
            if (!c)
                continue;
            const PlanEnds ee = ArcEnds_FromCentre(merged[e]), de = ArcEnds_FromCentre(merged[d]);
            // A crossing at an end of either edge is left to the second loop, which puts ends
            // through a further test.
            if (Pit_SamePoint(*c, ee.start) || Pit_SamePoint(*c, ee.end) || Pit_SamePoint(*c, de.start) ||
                Pit_SamePoint(*c, de.end))
                continue;
            if (Pit_PointListed(free, *c) || !a.encloses(*c))
                continue;
            free.push_back(*c);
        }
    for (size_t e = 0; e < k; ++e) {
        // Drawing the same line twice in exclusive-or mode restores the picture, so the edge
        // flashes and leaves nothing behind.
        Pit_Mark(marks, PitMark::Xor, merged[e], kPitRed);
        Pit_Mark(marks, PitMark::Xor, merged[e], kPitRed);
        const PlanEnds se = ArcEnds_FromCentre(merged[e]);
        // The two-region test is made at a probe point taken from the end along the edge, not at
        // the end itself; the start uses 30 and the end 10.
        if (!onTwoUsed(w, Pit_ProbeAt(se.start, 30, merged[e])) && !Pit_PointListed(free, se.start) &&
            a.encloses(se.start))
            free.push_back(se.start);
        if (!onTwoUsed(w, Pit_ProbeAt(se.end, 10, merged[e])) && !Pit_PointListed(free, se.end) && a.encloses(se.end))
            free.push_back(se.end);
    }
    return free;
}

// The free points with the outline's vertices added that no used region holds (an edge's start
// where the edge has length).
std::vector<PlanPoint> withOutlineVertices(std::vector<PlanPoint> free, std::span<const LineArc> outline,
                                           const UsedShapes& shapes)
{
    for (const LineArc& o : outline) {
        const PlanEnds oe = ArcEnds_FromCentre(o);
        // Written as a negated "greater than", the test also passes over an edge whose length is
        // not a number.
        if (!(Pit_PartLength(o, oe.start, oe.end) > 0.05f))
            continue;
        bool held = false;
        // The regions are tested here at full size, without the inward offset that insideShrunk
        // applies.
        for (const OutlineRow& r : shapes.rows)
            if (Point_InOutline(oe.start, r)) {
                held = true;
                break;
            }
        if (!held)
            free.push_back(oe.start);
    }
    return free;
}

// Each outline edge's pieces between its free points (start, middle, end) outside the used
// regions, and the edges holding free points, which the walk goes along too.
struct OutlinePieces {
    std::vector<std::vector<std::array<PlanPoint, 3>>> pieces;   // by outline edge
    std::vector<LineArc> walked;
};

// Sorts the free points on each edge by their distance from its start and pairs neighbours. Points
// at 0, 4000 and 1000 become 0, 1000, 4000 and give the pieces 0 to 1000 and 1000 to 4000. The
// piece lists keep the outline's indexes, so an edge without points has an empty list, not a
// missing one.
OutlinePieces outlinePieces(std::span<const LineArc> outline, const std::vector<PlanPoint>& free,
                            const PitWorkLists& w, UsedShapes& shapes)
{
    OutlinePieces out;
    out.pieces.resize(outline.size());
    for (size_t i = 0; i < outline.size(); ++i) {
        const LineArc& o = outline[i];
        std::vector<PlanPoint> pts;
        for (const PlanPoint& p : free)
            if (Point_OnElement_Check({p.x, p.y}, o) && !onTwoUsed(w, p))
                pts.push_back(p);
        if (pts.empty())
            continue;
        // The edge is walked as soon as it holds one point, even if no piece comes of it.
        out.walked.push_back(o);
        const PlanPoint s = ArcEnds_FromCentre(o).start;
        std::vector<float> len;
        for (const PlanPoint& p : pts)
            len.push_back(Pit_PartLength(o, s, p));
        Pit_OrderByKey(pts, len);
        for (size_t a = 0; a + 1 < pts.size(); ++a) {
            // Neighbours 10 or less apart make no piece, which also drops points listed twice.
            if (!(Dist(pts[a], pts[a + 1]) > 10))
                continue;
            // The ends are neighbouring free points, so the middle alone decides whether the piece
            // counts as free or covered.
            const PlanPoint mid = Arc_Points_Make(pts[a], pts[a + 1], o);
            if (!shapes.insideShrunk(mid))
                out.pieces[i].push_back({pts[a], mid, pts[a + 1]});
        }
    }
    return out;
}

// The walk's seeds: the pieces of the edge with the most, the earliest of equals; none when no
// edge has a piece.
std::vector<LineArc> seedPieces(std::span<const LineArc> outline, const OutlinePieces& op)
{
    // The low starting value lets the first edge win even with 0 pieces; the seed list is then
    // simply empty. With counts 1, 3, 3 the second edge is chosen, as a later equal does not
    // replace it.
    int seed = -1, best = -1000;
    for (size_t i = 0; i < op.pieces.size(); ++i)
        if (int(op.pieces[i].size()) > best) {
            best = int(op.pieces[i].size());
            seed = int(i);
        }
    std::vector<LineArc> seeds;
    if (seed < 0)
        return seeds;
    const LineArc& seedEdge = outline[size_t(seed)];
    for (const auto& pc : op.pieces[size_t(seed)])
        seeds.push_back(Arc_FromCentre3Points(seedEdge, pc[0], pc[1], pc[2]));
    return seeds;
}

} // namespace

// Replaces the used lists in w with the regions this outline meets and leaves them so on return.
// An empty outline returns before w is touched.
PitLoops Earth_AreaLoop_Make(std::span<const LineArc> outline, PitWorkLists& w, const PitMarkHook* marks)
{
    PitLoops out;
    if (outline.empty())
        return out;

    const AreaOutline a(outline);
    w.clearUsed();
    for (int k : areaRegionsMet(outline, a, w.WorkArea))
        Earth_UsedRegion_Add(w, k);

    UsedShapes shapes(w);
    std::vector<PlanPoint> free = outlineCrossings(outline, a, w.UsedArea, shapes);
    // Counts the crossings alone, not the points added below. Fewer than two cannot cut a piece
    // out of the outline, so a single crossing is reported as 0.
    out.FreePointCount = int(free.size());
    if (free.size() < 2) {
        out.FreePointCount = 0;
        return out;
    }
    std::vector<LineArc> merged = areaMergedEdges(w.UsedArea);
    free = withMergedPoints(std::move(free), merged, a, w, marks);
    free = withOutlineVertices(std::move(free), outline, shapes);
    const OutlinePieces op = outlinePieces(outline, free, w, shapes);
    // The outline's edges join the walk's edges only now, because withMergedPoints had to see the
    // used regions' edges alone.
    merged.insert(merged.end(), op.walked.begin(), op.walked.end());
    const std::vector<LineArc> seeds = seedPieces(outline, op);
    if (seeds.empty())
        return out;
    // A seed found in a finished loop is switched off here, so that the same loop is not walked
    // again from another of its pieces.
    std::vector<char> available(seeds.size(), 1);

    // Counted across seeds and set back only when a loop is kept, so the limit covers the combined
    // walking of seeds that lead nowhere.
    int steps = 0;
    for (size_t sp = 0; sp < seeds.size(); ++sp) {
        if (!available[sp])
            continue;
        std::vector<LineArc> loop;
        bool overflow = false;
        auto append = [&](const LineArc& el) {
            // A seed may start partway along a side. If the walk comes back on the same line, the
            // first edge is lengthened instead of a new one added: 0 to 3000 arriving at a first
            // edge of 3000 to 8000 makes it 0 to 8000.
            if (loop.size() > 2 && el.R == 0 && loop.front().R == 0 && Lines_Overlap_Check(el, loop.front())) {
                loop.front() = Element_FromEnds(loop.front(), ArcEnds_FromCentre(el).start,
                                                ArcEnds_FromCentre(loop.front()).end);
                return;
            }
            // A loop past the edge limit is given up whole; the walk stops unclosed and nothing of
            // it is kept.
            if (int(loop.size()) + 1 > kAreaLoopEdgesMax) {
                overflow = true;
                return;
            }
            loop.push_back(el);
        };
        append(seeds[sp]);
        PlanPoint first{};
        bool closed = false, fallback = false;
        while (true) {
            const PlanEnds last = ArcEnds_FromCentre(loop.back());
            const PlanPoint A = last.start, B = last.end;
            // Remembered while the seed is the only edge, since append may later move the front
            // edge's start and the closing test needs the original point.
            if (loop.size() == 1)
                first = A;
            const bool fromLine = loop.back().R == 0;
            PitWalkRules rules;
            // Coming off a straight edge, a candidate whose line also passes through A would lead
            // back the way the walk came. With two free points or fewer the rule is off, because A
            // is then the only point left to close on.
            rules.skip = [&](const LineArc& me) {
                return fromLine && free.size() > 2 && Point_OnLineCircle_Check({A.x, A.y}, me);
            };
            rules.pointTried = [&](PlanPoint f) {
                Pit_Mark(marks, PitMark::Xor, LineArc{f.x, f.y, 200, 0, 360}, kPitWhite);
                Pit_Mark(marks, PitMark::Xor, LineArc{f.x, f.y, 200, 0, 360}, kPitWhite);
            };
            // A step from B must have its middle outside the shrunk used regions, and the probe
            // near its beginning must not lie on two used regions, which would be a border they
            // share.
            rules.accept = [&](const LineArc& me, PlanPoint f) {
                const PlanPoint mid = Arc_Points_Make(B, f, me);
                if (shapes.insideShrunk(mid))
                    return false;
                const LineArc el = Arc_FromCentre3Points(me, B, mid, f);
                return !onTwoUsed(w, Pit_ProbeAt(B, 20, el));
            };
            const std::optional<PitWalkStep> step = Pit_NextPoint_Find(merged, free, A, B, rules);
            if (!step)
                break;   // given up
            append(step->edge);
            if (overflow)
                break;
            // Closing is tested before the step is counted, so a walk that closes on its last
            // permitted step still succeeds.
            if (Pit_SamePoint(step->target, first)) {
                closed = true;
                break;
            }
            if (++steps > kAreaLoopTraceMax) {
                fallback = true;
                break;
            }
        }
        if (fallback) {
            // Past the step limit the half-walked loop is thrown away and the region around the
            // outline's inner point is traced over the same edges instead. Its message, if any,
            // replaces that of an earlier trace.
            const ClickRegionTrace t = Earth_ClickRegion_Trace(a.inner, merged, marks);
            if (!t.message.isEmpty())
                out.traceMessage = t.message;
            loop = t.region;
            // A fourth edge of all zeros marks a region of three edges, so the list is cut to the
            // real ones.
            if (loop.size() > 3 && loop[3] == LineArc{})
                loop.resize(3);
            closed = true;
        }
        // An unclosed walk leaves the free points and the other seeds as they were.
        if (!closed)
            continue;
        // Closing a loop
        free = Earth_FreePoints_Filter(free, out.loops, loop);
        // The free points have been filtered by now, so even a loop rejected here affects the
        // later walks, though it switches off no seeds.
        if (loop.empty() || !(loopArea(loop) > 0.25f))
            continue;
        steps = 0;
        for (const LineArc& e : loop) {
            for (size_t s = 0; s < seeds.size(); ++s)
                if (Element_Same_Check(seeds[s], e))
                    available[s] = 0;
            if (e.R == 0)
                Pit_Mark(marks, PitMark::Arrow, e, 0);
        }
        // Moved only after the seed comparison and the arrows have read its edges, as the loop
        // must not be used afterwards.
        out.loops.push_back(std::move(loop));
    }
    return out;
}

} // namespace qrt95
