/*
 * Finds the closed loops that bound a pit's region, from the pit's member, its grown outline and
 * the work regions around it. Earth_RegionLoop_Build first fills the used regions in the work
 * lists, then joins their edges, collects free points where a walk may turn, and gathers the
 * pieces a walk may start from. From each unused piece it walks edge by edge with
 * Pit_NextPoint_Find until it is back at its start; walks that get stuck or grow too long are
 * dropped. The stages depend on this order, because each tests against what the earlier ones left.
 */
#include "earthwork/model/pit_loops.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom.h"
#include "shared/model/grid/edge_lists.h"
#include "shared/model/regions/earth_geom.h"

#include <cmath>

namespace qrt95 {

namespace {

// Empty when the elements do not cross; callers use it both as a yes/no test and for the point.
std::optional<PlanPoint> crossOnBoth(const LineArc& a, const LineArc& b)
{
    return Element_Crossing(0, 0, 1, a, b);
}

bool inRow(PlanPoint p, const OutlineRow& row) { return Point_InOutline(p, row); }

} // namespace

std::optional<PitWalkStep> Pit_NextPoint_Find(const std::vector<LineArc>& merged, const std::vector<PlanPoint>& free,
                                              PlanPoint A, PlanPoint B, const PitWalkRules& rules)
{
    // The walk stands at B, having come from A. Merged edges are tried in list order, and the
    // first one through B that offers a target wins, even if a later edge has a nearer one.
    // targets and keys run in parallel, so lastWord has to change both together.
    std::vector<PlanPoint> targets;
    std::vector<float> keys;
    for (size_t m = 0; m < merged.size(); ++m) {
        const LineArc& me = merged[m];
        if (rules.edgeTried)
            rules.edgeTried(me);
        if (!Point_OnElement_Check({B.x, B.y}, me))
            continue;
        if (rules.skip && rules.skip(me))
            continue;
        targets.clear();
        keys.clear();
        for (const PlanPoint& f : free) {
            // Leaving out A stops the walk from turning straight back, and leaving out B prevents
            // a step of no length.
            if (Pit_SamePoint(f, A) || Pit_SamePoint(f, B))
                continue;
            if (rules.pointTried)
                rules.pointTried(f);
            if (!Point_OnElement_Check({f.x, f.y}, me))
                continue;
            if (rules.accept && !rules.accept(me, f))
                continue;
            targets.push_back(f);
            keys.push_back(Pit_PartLength(me, B, f));
        }
        // Called before the empty test, so that it can supply a target where the rules above left
        // none.
        if (rules.lastWord)
            rules.lastWord(me, targets, keys);
        if (targets.empty())
            continue;
        // The key is the length along this edge from B, so the nearest point comes first: keys 3
        // and 1.2 make the second point the target. Going to a farther one would jump over a free
        // point where the loop may have to turn.
        Pit_OrderByKey(targets, keys);
        const PlanPoint C = targets.front();
        // The step covers just the part of the edge from B to C. The middle point is passed along
        // so that an arc keeps to its own course between the two ends.
        return PitWalkStep{m, C, Arc_FromCentre3Points(me, B, Arc_Points_Make(B, C, me), C)};
    }
    return std::nullopt;
}

bool Earth_SameElement_Mark(const LineArc& e, const std::vector<LineArc>& list, std::vector<char>& flags)
{
    // Sets the flag of the first match alone, so an equal element later in the list stays
    // unmarked. flags has to be at least as long as list.
    for (size_t i = 0; i < list.size(); ++i)
        if (Element_Same_Check(e, list[i])) {
            flags[i] = 1;
            return true;
        }
    return false;
}

namespace {

// The work regions the outline meets, by number in the order found: those it crosses, then
// those lying inside it.
std::vector<int> regionsMet(std::span<const LineArc> outline, const OutlineRow& poly,
                            const std::vector<WorkAreaRec>& work)
{
    // A region is noted once for each outline edge that crosses it, and again if it lies inside,
    // so numbers can repeat: outline edges 1 and 3 both crossing region 2 give 2, 2. Numbers start
    // at 1, as Earth_UsedRegion_Add is given them.
    std::vector<int> met;
    for (const LineArc& o : outline)
        for (size_t k = 0; k < work.size(); ++k)
            for (const LineArc& e : work[k].edges)
                if (crossOnBoth(o, e)) {
                    met.push_back(int(k) + 1);
                    break;
                }
    for (size_t k = 0; k < work.size(); ++k) {
        // A region without edges does not count as inside. For the others the ends of the edges
        // are tested, not the points between them.
        bool all = !work[k].edges.empty();
        for (const LineArc& e : work[k].edges) {
            const PlanEnds se = ArcEnds_FromCentre(e);
            if (!inRow(se.start, poly) || !inRow(se.end, poly)) {
                all = false;
                break;
            }
        }
        if (all)
            met.push_back(int(k) + 1);
    }
    return met;
}

// The used regions and the grown outline as the region builder's stages test against them.
struct RegionShapes {
    // Held by reference, so the outline and the work lists have to outlive this object.
    const OutlineRow& poly;
    const PitWorkLists& w;
    std::vector<OutlineRow> usedRows;

    // The outline rows are built here once from UsedArea. The used regions must therefore be
    // complete before construction; one added later would be missing from inAnyUsed.
    RegionShapes(const OutlineRow& outline, const PitWorkLists& lists) : poly(outline), w(lists)
    {
        for (const UsedAreaRec& u : w.UsedArea)
            usedRows.emplace_back(u.edges);
    }
    bool onTwoUsed(PlanPoint p) const { return Point_OnPolygons_Check(p, w.usedOutlines); }
    bool inAnyUsed(PlanPoint p) const
    {
        for (const OutlineRow& r : usedRows)
            if (inRow(p, r))
                return true;
        return false;
    }
    // An end of a merged edge that may be a free point.
    bool endQualifies(const LineArc& m, PlanPoint end) const
    {
        // Two conditions: the probe taken at this end of the edge must not be on two used regions,
        // and the end itself must lie in the grown outline. The edge matters for the probe, so the
        // same point can qualify on one edge and fail on another.
        return !onTwoUsed(Pit_ProbeAt(end, 10, m)) && inRow(end, poly);
    }
};

// The used regions' edges lying inside the outline with their middles in the member, and those
// crossing an edge of the member (once for each).
std::vector<LineArc> candidateEdges(std::span<const LineArc> member, const OutlineRow& poly, const OutlineRow& own,
                                    const std::vector<UsedAreaRec>& used)
{
    // One edge can enter several times: lying inside and crossing two member edges, it is listed
    // three times. The list also decides whether the build goes on at all.
    std::vector<LineArc> candidates;
    for (const UsedAreaRec& u : used)
        for (const LineArc& e : u.edges) {
            const PlanEnds se = ArcEnds_FromCentre(e);
            if (inRow(se.start, poly) && inRow(se.end, poly) && inRow(Element_MidPoint(e), own))
                candidates.push_back(e);
            for (const LineArc& m : member)
                if (crossOnBoth(m, e))
                    candidates.push_back(e);
        }
    return candidates;
}

// The used regions' edges with the candidates, collinear ones joined.
std::vector<LineArc> mergedEdges(const std::vector<UsedAreaRec>& used, const std::vector<LineArc>& candidates,
                                 const RegionLoopSettings& settings, const PitMarkHook* marks)
{
    // The candidates are themselves edges of used regions, so they are in the input twice or more
    // before the joining.
    std::vector<LineArc> input;
    for (const UsedAreaRec& u : used)
        input.insert(input.end(), u.edges.begin(), u.edges.end());
    input.insert(input.end(), candidates.begin(), candidates.end());
    std::vector<LineArc> merged = Lines_Join_Collinear(input);
    if (settings.markPhases)
        for (const LineArc& m : merged)
            Pit_Mark(marks, PitMark::Solid, m, kPitRed);
    return merged;
}

// The qualifying ends of the merged edges, each once.
std::vector<PlanPoint> mergedEnds(const std::vector<LineArc>& merged, const RegionShapes& shapes,
                                  const PitMarkHook* marks)
{
    std::vector<PlanPoint> free;
    for (const LineArc& m : merged) {
        const PlanEnds se = ArcEnds_FromCentre(m);
        // Different edges often share an end, and the list test keeps one point for them. An end
        // enters as soon as one of its edges qualifies it.
        for (const PlanPoint& end : {se.start, se.end})
            if (shapes.endQualifies(m, end) && !Pit_PointListed(free, end))
                free.push_back(end);
        Pit_Mark(marks, PitMark::Xor, m, kPitGreen);
    }
    return free;
}

// The merged edges with both ends qualifying and no other free point on them.
std::vector<LineArc> innerPieces(const std::vector<LineArc>& merged, const std::vector<PlanPoint>& free,
                                 const RegionShapes& shapes, const RegionLoopSettings& settings,
                                 const PitMarkHook* marks)
{
    std::vector<LineArc> pieces;
    for (const LineArc& m : merged) {
        if (settings.markPhases)
            Pit_Mark(marks, PitMark::Solid, m, kPitRed);
        const PlanEnds se = ArcEnds_FromCentre(m);
        if (!shapes.endQualifies(m, se.start) || !shapes.endQualifies(m, se.end))
            continue;
        // An edge with a free point between its ends is no starting piece, since a walk may have
        // to turn there. It stays in merged, where the walk can still follow it part by part.
        bool split = false;
        for (const PlanPoint& f : free) {
            if (Pit_SamePoint(f, se.start) || Pit_SamePoint(f, se.end))
                continue;
            if (Point_OnElement_Check({f.x, f.y}, m)) {
                split = true;
                break;
            }
        }
        if (split)
            continue;
        pieces.push_back(m);
        if (settings.markPhases)
            Pit_Mark(marks, PitMark::Solid, m, kPitMagenta);
        else
            Pit_Mark(marks, PitMark::Xor, m, kPitYellow);
    }
    return pieces;
}

// What the walk goes by: the merged edges, the free points and the pieces it starts from.
struct RegionWalkSet {
    std::vector<LineArc> merged;
    std::vector<PlanPoint> free;
    std::vector<LineArc> pieces;
};

// The set with the outline's pieces between its cuts by the merged edges that lie outside every
// used region: each a piece (and a merged edge when the outline is walked), its ends free points.
RegionWalkSet withOutlinePieces(RegionWalkSet set, std::span<const LineArc> outline, const RegionShapes& shapes,
                                const RegionLoopSettings& settings, const PitMarkHook* marks)
{
    for (const LineArc& o : outline) {
        if (settings.markPhases)
            Pit_Mark(marks, PitMark::Solid, o, kPitWhite);
        const PlanEnds oe = ArcEnds_FromCentre(o);
        // The cuts and their distances from the start of the outline edge, in parallel. A crossing
        // at either end is left out, because both ends are added below and would otherwise give a
        // piece of no length.
        std::vector<PlanPoint> cuts;
        std::vector<float> dist;
        const size_t mergedNow = set.merged.size();
        for (size_t m = 0; m < mergedNow; ++m) {
            if (settings.markPhases)
                Pit_Mark(marks, PitMark::Solid, set.merged[m], kPitGreen);
            const auto c = crossOnBoth(o, set.merged[m]);
            if (!c || Pit_SamePoint(*c, oe.start) || Pit_SamePoint(*c, oe.end))
                continue;
            cuts.push_back(*c);
            dist.push_back(Pit_PartLength(o, oe.start, *c));
        }
        cuts.push_back(oe.start);
        dist.push_back(0);
        cuts.push_back(oe.end);
        // The full length puts the end last after sorting. Cuts at 7 and 3 on an edge of length 10
        // give the order 0, 3, 7, 10 and so three pieces; if the middle of 3 to 7 lies in a used
        // region, 0 to 3 and 7 to 10 remain.
        dist.push_back(Element_Length(o).metres);
        Pit_OrderByKey(cuts, dist);
        for (size_t c = 0; c + 1 < cuts.size(); ++c) {
            // The middle stands for the whole piece: between two neighbouring cuts no merged edge
            // crosses the outline.
            const PlanPoint mid = Arc_Points_Make(cuts[c], cuts[c + 1], o);
            if (shapes.inAnyUsed(mid))
                continue;
            const LineArc piece = Arc_FromCentre3Points(o, cuts[c], mid, cuts[c + 1]);
            set.pieces.push_back(piece);
            // Steps are searched in merged alone. Without walkOutline a walk can start on an
            // outline piece but cannot step onto one.
            if (settings.walkOutline)
                set.merged.push_back(piece);
            Pit_Mark(marks, PitMark::Xor, piece, kPitYellow);
            for (const PlanPoint& p : {cuts[c], cuts[c + 1]})
                if (!Pit_PointListed(set.free, p))
                    set.free.push_back(p);
        }
    }
    return set;
}

} // namespace

PitLoops Earth_RegionLoop_Build(std::span<const LineArc> member, std::span<const LineArc> outline, PitWorkLists& w,
                                const RegionLoopSettings& settings, const PitMarkHook* marks)
{
    PitLoops out;
    // Used regions
    w.clearUsed();
    // poly is the grown outline that limits the search, own the member's outline as it stands.
    const OutlineRow poly(outline);
    const OutlineRow own(member);
    for (int k : regionsMet(outline, poly, w.WorkArea))
        Earth_UsedRegion_Add(w, k);
    const RegionShapes shapes(poly, w);

    const std::vector<LineArc> candidates = candidateEdges(member, poly, own, w.UsedArea);
    // No used edge touches the member, so there is no loop to find. The used regions gathered
    // above stay in the work lists.
    if (candidates.empty())
        return out;
    RegionWalkSet set;
    set.merged = mergedEdges(w.UsedArea, candidates, settings, marks);
    set.free = mergedEnds(set.merged, shapes, marks);
    set.pieces = innerPieces(set.merged, set.free, shapes, settings, marks);
    set = withOutlinePieces(std::move(set), outline, shapes, settings, marks);
    const std::vector<LineArc>& merged = set.merged;
    const std::vector<LineArc>& pieces = set.pieces;
    // Not const like the other two: the points are filtered after each stored loop, and later
    // walks go by what is left.
    std::vector<PlanPoint>& free = set.free;

    // Walk
    std::vector<char> used(pieces.size(), 0);
    // A piece is a starting point once at most. Those passed on the way are marked too, so that
    // the same loop is not walked again from another of its edges.
    for (size_t p = 0; p < pieces.size(); ++p) {
        if (used[p])
            continue;
        std::vector<LineArc> loop;
        PlanPoint loopStart{0, 0};
        used[p] = 1;
        LineArc next = pieces[p];
        bool closed = false;
        while (true) {
            // Bounds the walk, which might otherwise circle without meeting its start. With a
            // limit of 4, a stored loop has at most four edges, the closing one included.
            if (int(loop.size()) + 1 > settings.loopEdgesMax)
                break;
            loop.push_back(next);
            Pit_Mark(marks, PitMark::Solid, next, kPitGreen);
            const PlanEnds last = ArcEnds_FromCentre(loop.back());
            const PlanPoint A = last.start, B = last.end;
            // The start of the first piece is where the loop has to close.
            if (loop.size() == 1)
                loopStart = A;
            // Refers into loop, and the rules below hold on to it. The search has to be finished
            // before loop grows, since that may move its elements.
            const LineArc& lastEdge = loop.back();
            PitWalkRules rules;
            // The two Xor marks cancel each other, so an edge being tried shows up briefly and
            // leaves the drawing as it was.
            rules.edgeTried = [&](const LineArc& me) {
                Pit_Mark(marks, PitMark::Xor, me, kPitWhite);
                Pit_Mark(marks, PitMark::Xor, me, kPitWhite);
            };
            rules.skip = [&](const LineArc& me) {
                // B is on the edge already; if A is on its line as well, the edge runs along the
                // line just walked and would bring no turn. Arcs are exempt, as a straight edge
                // and an arc may share both points.
                return lastEdge.R == 0 && me.R == 0 && Point_OnLineCircle_Check({A.x, A.y}, me);
            };
            if (settings.markPhases)
                rules.pointTried = [&](PlanPoint f) {
                    Pit_Mark(marks, PitMark::Xor, LineArc{f.x, f.y, 200, 0, 360}, kPitWhite);
                    Pit_Mark(marks, PitMark::Xor, LineArc{f.x, f.y, 200, 0, 360}, kPitWhite);
                };
            rules.accept = [&](const LineArc& me, PlanPoint f) {
                // The part to be walked is tested and not the whole edge, because the probe
                // depends on where the part starts and which way it runs.
                const LineArc trial = Arc_FromCentre3Points(me, B, Arc_Points_Make(B, f, me), f);
                return !shapes.onTwoUsed(Pit_ProbeAt(LineArc_Start(trial), 10, trial));
            };
            // of two free points, an arc leads from the one to the other
            rules.lastWord = [&](const LineArc& me, std::vector<PlanPoint>& targets, std::vector<float>& keys) {
                // With two free points left, A and B are usually both of them, and the search
                // passes over both. A loop of two edges, such as an arc and its chord, could then
                // not close. If either edge is an arc, the free point other than B becomes the
                // target, even one that accept refused.
                if (free.size() != 2)
                    return;
                auto twoPoint = [&] {
                    if (Pit_SamePoint(free[0], B)) {
                        targets = {free[1]};
                        keys = {0};
                    }
                    if (Pit_SamePoint(free[1], B)) {
                        targets = {free[0]};
                        keys = {0};
                    }
                };
                if (lastEdge.R > 0)
                    twoPoint();
                if (me.R > 0)
                    twoPoint();
            };
            const std::optional<PitWalkStep> step = Pit_NextPoint_Find(merged, free, A, B, rules);
            if (!step)
                break;   // no way on: the loop is dropped
            next = step->edge;
            // The merged edge as a whole is compared, not the part walked. The mark stays even
            // when this walk is dropped later.
            Earth_SameElement_Mark(merged[step->along], pieces, used);
            if (Pit_SamePoint(step->target, loopStart)) {
                // The closing edge counts towards the limit too; a loop that would pass it here
                // stays open and is dropped.
                if (int(loop.size()) + 1 > settings.loopEdgesMax)
                    break;
                loop.push_back(next);
                Pit_Mark(marks, PitMark::Solid, next, kPitGreen);
                closed = true;
                break;
            }
        }
        if (!closed)
            continue;
        // Store loop
        free = Earth_FreePoints_Filter(free, out.loops, loop);
        // Moved in after the filter, which needs this loop and the earlier ones apart.
        out.loops.push_back(std::move(loop));
    }
    // The points left after the filtering for all stored loops; with no loop stored, all that were
    // collected.
    out.FreePointCount = int(free.size());
    return out;
}

} // namespace qrt95
