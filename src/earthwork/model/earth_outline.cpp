/*
 * Settles three questions about plan outlines: which dimension an edge inherits, which regions a
 * picked point removes, and which walls below are worth tracing. The deletions work directly on
 * the region lists of the state. Wall collection feeds face lines into the buried-structure lists,
 * and the corner points are derived from those lines afterwards, so the points have to be rebuilt
 * once the last floor's walls are in.
 */
#include "earthwork/model/earth_outline.h"

#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"

#include <cmath>

namespace qrt95 {

bool Earth_PointSame(PlanPoint a, PlanPoint b)
{
    return std::trunc(double(a.x) - double(b.x)) == 0 && std::trunc(double(a.y) - double(b.y)) == 0;
}

std::vector<EarthDimLine> Earth_EdgeDims(const std::vector<LineArc>& edges, const std::vector<LineArc>& snpo)
{
    std::vector<EarthDimLine> r;
    r.reserve(edges.size());
    for (const LineArc& e : edges) {
        EarthDimLine d;
        d.line = e;
        for (const LineArc& s : snpo) {
            // One end on the edge is enough. The first matching record in list order wins, so the
            // order of snpo decides when several touch the same edge.
            if (Point_OnElement_Check({s.x1, s.y1}, e) || Point_OnElement_Check({s.x2, s.y2}, e)) {
                d.SnpoXs = s.x1;
                d.SnpoYs = s.y1;
                d.SnpoR = s.R;
                d.SnpoXe = s.x2;
                d.SnpoYe = s.y2;
                break;
            }
        }
        r.push_back(d);
    }
    return r;
}

namespace {

template <class Region, class EdgesOf>
int deleteAt(std::vector<Region>& regions, PlanPoint at, EdgesOf edgesOf)
{
    std::vector<Region> kept;
    for (Region& r : regions) {
        const std::vector<LineArc> edges = edgesOf(r);
        // A region without edges cannot contain the point, so it is kept.
        if (!edges.empty() && Point_InOutline(at, OutlineRow(edges)))
            continue;
        kept.push_back(std::move(r));
    }
    // Moving elements out leaves the size of the old vector unchanged, so the count has to be
    // taken before the kept list replaces it.
    const int removed = int(regions.size() - kept.size());
    regions = std::move(kept);
    return removed;
}

} // namespace

int Earth_SouHoriArea_Delete(EarthworkState& s, PlanPoint at)
{
    return deleteAt(s.SouHoriArea, at, [](const SouHoriAreaRec& a) {
        std::vector<LineArc> e;
        for (const EarthDimLine& d : a.edges)
            e.push_back(d.line);
        return e;
    });
}

int Earth_MysetuArea_Delete(EarthworkState& s, PlanPoint at)
{
    return deleteAt(s.MysetuArea, at, [](const MysetuAreaRec& a) { return a.edges; });
}

EarthListAdd Earth_MysetuWall_Collect(EarthMysetuLists& m, std::vector<MysetuWallRec>& taken, int floor,
                                      const std::vector<WallRec>& walls)
{
    // Listed is the result when the loop takes nothing, whether the floor has no walls or all were
    // passed over.
    EarthListAdd r = EarthListAdd::Listed;
    for (const WallRec& w : walls) {
        const PlanPoint mid = Element_MidPoint(w.Sin);
        if (floor > 1) {
            bool near = false;
            // The taken list grows inside this loop, so above floor 1 a wall is also compared with
            // walls taken earlier from its own floor.
            for (const MysetuWallRec& t : taken)
                if (Element_Parallel_Check(t.Cen, w.Sin) && Dist(t.Mid, mid) < 150) {
                    near = true;
                    break;
                }
            if (near)
                continue;
        }
        // Both limits are tested before either list is touched, so a wall never goes in without
        // its two faces. With 1198 lines listed the pair still fits; with 1199 the wall is
        // refused.
        if (int(taken.size()) >= kMaxMysetuWalls || int(m.MysetuKutaiLine.size()) + 2 > kMaxMysetuKutaiLines)
            return EarthListAdd::Full;
        taken.push_back({w.Sin, mid});
        m.MysetuKutaiLine.push_back(w.L1);
        m.MysetuKutaiLine.push_back(w.L2);
        r = EarthListAdd::Added;
    }
    return r;
}

EarthListAdd Earth_MysetuKutaiTen_Build(EarthMysetuLists& m)
{
    // The points are rebuilt from nothing, so calling this again after more walls does not repeat
    // old points.
    m.MysetuKutaiTen.clear();
    for (const LineArc& e : m.MysetuKutaiLine) {
        const PlanEnds ends = ArcEnds_FromCentre(e);
        for (PlanPoint p : {ends.start, ends.end}) {
            // The duplicate test comes before the limit test, so a point already listed does not
            // report Full when the list is at its limit.
            if (Earth_PointListed(m.MysetuKutaiTen, p))
                continue;
            if (int(m.MysetuKutaiTen.size()) >= kMaxMysetuKutaiTen)
                return EarthListAdd::Full;
            m.MysetuKutaiTen.push_back(p);
        }
    }
    return m.MysetuKutaiTen.empty() ? EarthListAdd::Listed : EarthListAdd::Added;
}

} // namespace qrt95
