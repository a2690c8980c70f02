#include "earthwork/model/pit_loops.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom.h"
#include "shared/model/grid/edge_lists.h"
#include "shared/model/regions/earth_geom.h"

#include <array>
#include <cmath>

namespace qrt95 {

namespace {

PlanPoint toF(PlanPointD p) { return {static_cast<float>(p.x), static_cast<float>(p.y)}; }

// The used outlines with their shrunk copies for the 5 mm inside test.
struct UsedShapes {
    std::vector<OutlineRow> rows;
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

float loopArea(const std::vector<LineArc>& loop)
{
    const OutlineRow row(loop);
    try {
        return ArcPolygon_Area(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
    } catch (const vb::Error&) {
        return 0;
    }
}

} // namespace

PitLoops Earth_AreaLoop_Make(std::span<const LineArc> outline, PitWorkLists& w, const PitMarkHook* marks)
{
    PitLoops out;
    const int n = int(outline.size());
    if (n < 1)
        return out;

    // Preparation
    std::vector<PlanPoint> vertices;
    for (const LineArc& o : outline)
        vertices.push_back(ArcEnds_FromCentre(o).start);
    const OutlineRow poly(outline);
    PlanPoint inner{};
    try {
        inner = Outline_InnerPoint(outline);
    } catch (const vb::Error&) {
        inner = {};
    }
    auto inPoly = [&](PlanPoint p) { return Point_InOutline(p, poly); };

    w.clearUsed();

    // Work regions inside the outline
    for (size_t k = 0; k < w.WorkArea.size(); ++k) {
        bool all = !w.WorkArea[k].edges.empty();
        for (const LineArc& e : w.WorkArea[k].edges) {
            const PlanEnds se = ArcEnds_FromCentre(e);
            if (!inPoly(se.start) || !inPoly(se.end)) {
                all = false;
                break;
            }
        }
        if (all)
            Earth_UsedRegion_Add(w, int(k) + 1);
    }
    // Work regions the outline crosses
    for (const LineArc& o : outline)
        for (size_t k = 0; k < w.WorkArea.size(); ++k)
            for (const LineArc& e : w.WorkArea[k].edges) {
                const PlanEnds se = ArcEnds_FromCentre(e);
                if (Point_OnElement_Check({se.start.x, se.start.y}, o) || Point_OnElement_Check({se.end.x, se.end.y}, o))
                    continue;
                if (Element_Intersect_D(1, o, e).count > 0) {
                    Earth_UsedRegion_Add(w, int(k) + 1);
                    break;
                }
            }

    // Crossing points
    std::vector<PlanPoint> free;
    for (const LineArc& o : outline)
        for (const UsedAreaRec& u : w.UsedArea)
            for (const LineArc& e : u.edges) {
                const Crossings c = Element_Intersect_D(1, o, e);
                for (int t = 1; t <= c.count; ++t) {
                    const PlanPoint p = toF(t == 1 ? c.first : c.second);
                    if (Pit_PointListed(vertices, p) || Pit_PointListed(free, p))
                        continue;
                    free.push_back(p);
                }
            }
    UsedShapes shapes(w);
    {
        std::vector<PlanPoint> kept;
        for (const PlanPoint& p : free)
            if (!shapes.insideShrunk(p))
                kept.push_back(p);
        free = std::move(kept);
    }
    out.FreePointCount = int(free.size());
    if (free.size() < 2) {
        out.FreePointCount = 0;
        return out;
    }
    auto onTwoUsed = [&](PlanPoint p) { return Point_OnPolygons_Check(p, w.usedOutlines); };

    // Merged edges
    std::vector<LineArc> usedEdges;
    for (const UsedAreaRec& u : w.UsedArea)
        usedEdges.insert(usedEdges.end(), u.edges.begin(), u.edges.end());
    std::vector<LineArc> merged = Lines_Join_Collinear(usedEdges);
    const size_t k = merged.size();

    // Crossings between merged edges
    for (size_t e = 0; e < k; ++e)
        for (size_t d = 0; d < k; ++d) {
            if (d == e)
                continue;
            const auto c = Element_Crossing(0, 0, 1, merged[e], merged[d]);
            if (!c)
                continue;
            const PlanEnds ee = ArcEnds_FromCentre(merged[e]), de = ArcEnds_FromCentre(merged[d]);
            if (Pit_SamePoint(*c, ee.start) || Pit_SamePoint(*c, ee.end) || Pit_SamePoint(*c, de.start) ||
                Pit_SamePoint(*c, de.end))
                continue;
            if (Pit_PointListed(free, *c) || !inPoly(*c))
                continue;
            free.push_back(*c);
        }

    // Ends of merged edges
    for (size_t e = 0; e < k; ++e) {
        Pit_Mark(marks, PitMark::Xor, merged[e], kPitRed);
        Pit_Mark(marks, PitMark::Xor, merged[e], kPitRed);
        const PlanEnds se = ArcEnds_FromCentre(merged[e]);
        if (!onTwoUsed(Pit_ProbeAt(se.start, 30, merged[e])) && !Pit_PointListed(free, se.start) && inPoly(se.start))
            free.push_back(se.start);
        if (!onTwoUsed(Pit_ProbeAt(se.end, 10, merged[e])) && !Pit_PointListed(free, se.end) && inPoly(se.end))
            free.push_back(se.end);
    }

    // Outline vertices: not one that a used region holds
    for (const LineArc& o : outline) {
        const PlanEnds oe = ArcEnds_FromCentre(o);
        if (!(Pit_PartLength(o, oe.start, oe.end) > 0.05f))
            continue;
        bool held = false;
        for (const OutlineRow& r : shapes.rows)
            if (Point_InOutline(oe.start, r)) {
                held = true;
                break;
            }
        if (!held)
            free.push_back(oe.start);
    }

    // Free points of each outline edge, and the pieces between them
    std::vector<std::vector<std::array<PlanPoint, 3>>> pieceLists(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const LineArc& o = outline[size_t(i)];
        std::vector<PlanPoint> pts;
        for (const PlanPoint& p : free)
            if (Point_OnElement_Check({p.x, p.y}, o) && !onTwoUsed(p))
                pts.push_back(p);
        if (pts.empty())
            continue;
        merged.push_back(o);
        const PlanPoint s = ArcEnds_FromCentre(o).start;
        std::vector<float> len;
        for (const PlanPoint& p : pts)
            len.push_back(Pit_PartLength(o, s, p));
        Pit_OrderByKey(pts, len);
        for (size_t a = 0; a + 1 < pts.size(); ++a) {
            if (!(Dist(pts[a], pts[a + 1]) > 10))
                continue;
            const PlanPoint mid = Arc_Points_Make(pts[a], pts[a + 1], o);
            if (!shapes.insideShrunk(mid))
                pieceLists[size_t(i)].push_back({pts[a], mid, pts[a + 1]});
        }
    }

    // Seed edge: the most pieces, the earliest of equals
    int seed = -1, best = -1000;
    for (int i = 0; i < n; ++i)
        if (int(pieceLists[size_t(i)].size()) > best) {
            best = int(pieceLists[size_t(i)].size());
            seed = i;
        }
    if (seed < 0 || pieceLists[size_t(seed)].empty())
        return out;
    const LineArc& seedEdge = outline[size_t(seed)];
    std::vector<LineArc> seeds;
    for (const auto& pc : pieceLists[size_t(seed)])
        seeds.push_back(Arc_FromCentre3Points(seedEdge, pc[0], pc[1], pc[2]));
    std::vector<char> available(seeds.size(), 1);

    int steps = 0;
    for (size_t sp = 0; sp < seeds.size(); ++sp) {
        if (!available[sp])
            continue;
        std::vector<LineArc> loop;
        bool overflow = false;
        auto append = [&](const LineArc& el) {
            if (loop.size() > 2 && el.R == 0 && loop.front().R == 0 && Lines_Overlap_Check(el, loop.front())) {
                loop.front() = Element_FromEnds(loop.front(), ArcEnds_FromCentre(el).start,
                                                ArcEnds_FromCentre(loop.front()).end);
                return;
            }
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
            if (loop.size() == 1)
                first = A;
            std::vector<PlanPoint> cand;
            std::vector<float> keys;
            const LineArc* along = nullptr;
            for (size_t m = 0; m < merged.size(); ++m) {
                const LineArc& me = merged[m];
                if (!Point_OnElement_Check({B.x, B.y}, me))
                    continue;
                if (loop.back().R == 0 && free.size() > 2 && Point_OnLineCircle_Check({A.x, A.y}, me))
                    continue;
                cand.clear();
                keys.clear();
                for (const PlanPoint& f : free) {
                    if (Pit_SamePoint(f, A) || Pit_SamePoint(f, B))
                        continue;
                    Pit_Mark(marks, PitMark::Xor, LineArc{f.x, f.y, 200, 0, 360}, kPitWhite);
                    Pit_Mark(marks, PitMark::Xor, LineArc{f.x, f.y, 200, 0, 360}, kPitWhite);
                    if (!Point_OnElement_Check({f.x, f.y}, me))
                        continue;
                    const PlanPoint mid = Arc_Points_Make(B, f, me);
                    if (shapes.insideShrunk(mid))
                        continue;
                    const LineArc el = Arc_FromCentre3Points(me, B, mid, f);
                    if (onTwoUsed(Pit_ProbeAt(B, 20, el)))
                        continue;
                    cand.push_back(f);
                    keys.push_back(Pit_PartLength(me, B, f));
                }
                if (!cand.empty()) {
                    along = &me;
                    break;
                }
            }
            if (!along)
                break;   // given up
            Pit_OrderByKey(cand, keys);
            const PlanPoint C = cand.front();
            const LineArc me = *along;
            append(Arc_FromCentre3Points(me, B, Arc_Points_Make(B, C, me), C));
            if (overflow)
                break;
            if (Pit_SamePoint(C, first)) {
                closed = true;
                break;
            }
            if (++steps > kAreaLoopTraceMax) {
                fallback = true;
                break;
            }
        }
        if (fallback) {
            const ClickRegionTrace t = Earth_ClickRegion_Trace(inner, merged, marks);
            if (!t.message.isEmpty())
                out.traceMessage = t.message;
            loop = t.region;
            if (loop.size() > 3 && loop[3] == LineArc{})
                loop.resize(3);
            closed = true;
        }
        if (!closed)
            continue;
        // Closing a loop
        free = Earth_FreePoints_Filter(free, out.loops, loop);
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
        out.loops.push_back(std::move(loop));
    }
    return out;
}

} // namespace qrt95
