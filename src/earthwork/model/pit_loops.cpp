#include "earthwork/model/pit_loops.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom.h"
#include "shared/model/grid/edge_lists.h"
#include "shared/model/regions/earth_geom.h"

#include <cmath>

namespace qrt95 {

namespace {

std::optional<PlanPoint> crossOnBoth(const LineArc& a, const LineArc& b)
{
    return Element_Crossing(0, 0, 1, a, b);
}

bool inRow(PlanPoint p, const OutlineRow& row) { return Point_InOutline(p, row); }

} // namespace

bool Earth_SameElement_Mark(const LineArc& e, const std::vector<LineArc>& list, std::vector<char>& flags)
{
    for (size_t i = 0; i < list.size(); ++i)
        if (Element_Same_Check(e, list[i])) {
            flags[i] = 1;
            return true;
        }
    return false;
}

PitLoops Earth_RegionLoop_Build(std::span<const LineArc> member, std::span<const LineArc> outline, PitWorkLists& w,
                                const RegionLoopSettings& settings, const PitMarkHook* marks)
{
    PitLoops out;
    // Reset
    w.clearUsed();

    // Used regions
    for (const LineArc& o : outline)
        for (size_t k = 0; k < w.WorkArea.size(); ++k)
            for (const LineArc& e : w.WorkArea[k].edges)
                if (crossOnBoth(o, e)) {
                    Earth_UsedRegion_Add(w, int(k) + 1);
                    break;
                }
    const OutlineRow poly(outline);
    const OutlineRow own(member);
    for (size_t k = 0; k < w.WorkArea.size(); ++k) {
        bool all = !w.WorkArea[k].edges.empty();
        for (const LineArc& e : w.WorkArea[k].edges) {
            const PlanEnds se = ArcEnds_FromCentre(e);
            if (!inRow(se.start, poly) || !inRow(se.end, poly)) {
                all = false;
                break;
            }
        }
        if (all)
            Earth_UsedRegion_Add(w, int(k) + 1);
    }
    std::vector<OutlineRow> usedRows;
    for (const UsedAreaRec& u : w.UsedArea)
        usedRows.emplace_back(u.edges);
    auto onTwoUsed = [&](PlanPoint p) { return Point_OnPolygons_Check(p, w.usedOutlines); };
    auto inAnyUsed = [&](PlanPoint p) {
        for (const OutlineRow& r : usedRows)
            if (inRow(p, r))
                return true;
        return false;
    };

    // Candidate edges
    std::vector<LineArc> candidates;
    for (const UsedAreaRec& u : w.UsedArea)
        for (const LineArc& e : u.edges) {
            const PlanEnds se = ArcEnds_FromCentre(e);
            if (inRow(se.start, poly) && inRow(se.end, poly) && inRow(Element_MidPoint(e), own))
                candidates.push_back(e);
            for (const LineArc& m : member)
                if (crossOnBoth(m, e))
                    candidates.push_back(e);
        }
    if (candidates.empty())
        return out;

    // Merge
    std::vector<LineArc> input;
    for (const UsedAreaRec& u : w.UsedArea)
        input.insert(input.end(), u.edges.begin(), u.edges.end());
    input.insert(input.end(), candidates.begin(), candidates.end());
    std::vector<LineArc> merged = Lines_Join_Collinear(input);
    if (settings.markPhases)
        for (const LineArc& m : merged)
            Pit_Mark(marks, PitMark::Solid, m, kPitRed);

    // Free points
    std::vector<PlanPoint> free;
    auto endQualifies = [&](const LineArc& m, PlanPoint end) {
        return !onTwoUsed(Pit_ProbeAt(end, 10, m)) && inRow(end, poly);
    };
    for (const LineArc& m : merged) {
        const PlanEnds se = ArcEnds_FromCentre(m);
        for (const PlanPoint& end : {se.start, se.end})
            if (endQualifies(m, end) && !Pit_PointListed(free, end))
                free.push_back(end);
        Pit_Mark(marks, PitMark::Xor, m, kPitGreen);
    }

    // Inner pieces
    std::vector<LineArc> pieces;
    for (const LineArc& m : merged) {
        if (settings.markPhases)
            Pit_Mark(marks, PitMark::Solid, m, kPitRed);
        const PlanEnds se = ArcEnds_FromCentre(m);
        if (!endQualifies(m, se.start) || !endQualifies(m, se.end))
            continue;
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

    // Outline pieces
    for (const LineArc& o : outline) {
        if (settings.markPhases)
            Pit_Mark(marks, PitMark::Solid, o, kPitWhite);
        const PlanEnds oe = ArcEnds_FromCentre(o);
        std::vector<PlanPoint> cuts;
        std::vector<float> dist;
        const size_t mergedNow = merged.size();
        for (size_t m = 0; m < mergedNow; ++m) {
            if (settings.markPhases)
                Pit_Mark(marks, PitMark::Solid, merged[m], kPitGreen);
            const auto c = crossOnBoth(o, merged[m]);
            if (!c || Pit_SamePoint(*c, oe.start) || Pit_SamePoint(*c, oe.end))
                continue;
            cuts.push_back(*c);
            dist.push_back(Pit_PartLength(o, oe.start, *c));
        }
        cuts.push_back(oe.start);
        dist.push_back(0);
        cuts.push_back(oe.end);
        dist.push_back(Element_Length(o).metres);
        Pit_OrderByKey(cuts, dist);
        for (size_t c = 0; c + 1 < cuts.size(); ++c) {
            const PlanPoint mid = Arc_Points_Make(cuts[c], cuts[c + 1], o);
            if (inAnyUsed(mid))
                continue;
            const LineArc piece = Arc_FromCentre3Points(o, cuts[c], mid, cuts[c + 1]);
            pieces.push_back(piece);
            if (settings.walkOutline)
                merged.push_back(piece);
            Pit_Mark(marks, PitMark::Xor, piece, kPitYellow);
            for (const PlanPoint& p : {cuts[c], cuts[c + 1]})
                if (!Pit_PointListed(free, p))
                    free.push_back(p);
        }
    }

    // Walk
    std::vector<char> used(pieces.size(), 0);
    for (size_t p = 0; p < pieces.size(); ++p) {
        if (used[p])
            continue;
        std::vector<LineArc> loop;
        PlanPoint loopStart{0, 0};
        used[p] = 1;
        LineArc next = pieces[p];
        bool closed = false;
        while (true) {
            if (int(loop.size()) + 1 > settings.loopEdgesMax)
                break;
            loop.push_back(next);
            Pit_Mark(marks, PitMark::Solid, next, kPitGreen);
            const PlanEnds last = ArcEnds_FromCentre(loop.back());
            const PlanPoint A = last.start, B = last.end;
            if (loop.size() == 1)
                loopStart = A;
            const LineArc& lastEdge = loop.back();
            std::vector<PlanPoint> targets;
            std::vector<float> keys;
            size_t along = merged.size();
            for (size_t m = 0; m < merged.size(); ++m) {
                const LineArc& me = merged[m];
                Pit_Mark(marks, PitMark::Xor, me, kPitWhite);
                Pit_Mark(marks, PitMark::Xor, me, kPitWhite);
                if (!Point_OnElement_Check({B.x, B.y}, me))
                    continue;
                if (lastEdge.R == 0 && me.R == 0 && Point_OnLineCircle_Check({A.x, A.y}, me))
                    continue;
                targets.clear();
                keys.clear();
                for (const PlanPoint& f : free) {
                    if (Pit_SamePoint(f, A) || Pit_SamePoint(f, B))
                        continue;
                    if (settings.markPhases) {
                        Pit_Mark(marks, PitMark::Xor, LineArc{f.x, f.y, 200, 0, 360}, kPitWhite);
                        Pit_Mark(marks, PitMark::Xor, LineArc{f.x, f.y, 200, 0, 360}, kPitWhite);
                    }
                    if (!Point_OnElement_Check({f.x, f.y}, me))
                        continue;
                    const LineArc trial = Arc_FromCentre3Points(me, B, Arc_Points_Make(B, f, me), f);
                    if (onTwoUsed(Pit_ProbeAt(LineArc_Start(trial), 10, trial)))
                        continue;
                    targets.push_back(f);
                    keys.push_back(Pit_PartLength(me, B, f));
                }
                if (free.size() == 2) {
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
                }
                if (!targets.empty()) {
                    along = m;
                    break;
                }
            }
            if (along == merged.size())
                break;   // no way on: the loop is dropped
            Pit_OrderByKey(targets, keys);
            const PlanPoint target = targets.front();
            const LineArc& me = merged[along];
            next = Arc_FromCentre3Points(me, B, Arc_Points_Make(B, target, me), target);
            Earth_SameElement_Mark(me, pieces, used);
            if (Pit_SamePoint(target, loopStart)) {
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
        out.loops.push_back(std::move(loop));
    }
    out.FreePointCount = int(free.size());
    return out;
}

} // namespace qrt95
