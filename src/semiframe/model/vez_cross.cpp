/*
 * Finds where a line or arc meets walls or other elements and gathers the points in a list of
 * limited room. Walls are first reduced to their two faces, so semi-frame and structural walls
 * take the same path through the collectors. Two collectors drop points already listed, while
 * VezWall_CrossPts_Collect stores repeats too. Successive calls on one list accumulate, and its
 * full flag, once set, is not reset here.
 */
#include "semiframe/model/vez_cross.h"

#include "shared/model/geom/geom.h"
#include "shared/model/grid/nearest_points.h"

#include <cmath>

namespace qrt95 {

bool VezPointList::holds(PlanPoint p) const
{
    // Differences of 0.9 count as the same point and 1.0 as another. This does not chain: with x
    // at 100.0 and 100.9 matching, 101.8 matches the second but not the first.
    for (const PlanPoint& q : pts)
        if (std::trunc(q.x - p.x) == 0 && std::trunc(q.y - p.y) == 0)
            return true;
    return false;
}

bool VezPointList::add(PlanPoint p)
{
    if (count() >= room) {
        full = true;
        return false;
    }
    pts.push_back(PlanPoint{float(p.x), float(p.y)});
    return true;
}

void VezPointList::addNew(PlanPoint p)
{
    // Looking for the point first means a repeat offered to a full list does not set the full
    // flag.
    if (!holds(p))
        add(p);
}

std::vector<VezFaces> VezFaces_Of(const std::vector<VezWallRec>& walls)
{
    std::vector<VezFaces> out;
    out.reserve(walls.size());
    for (const VezWallRec& w : walls)
        out.push_back({w.Face1, w.Face2});
    return out;
}

std::vector<VezFaces> VezFaces_Of(const std::vector<WallRec>& walls)
{
    std::vector<VezFaces> out;
    out.reserve(walls.size());
    for (const WallRec& w : walls)
        out.push_back({w.L1, w.L2});
    return out;
}

namespace {

PlanPoint single(PlanPointD p) { return PlanPoint{float(p.x), float(p.y)}; }

// The crossings of a and b with a found count: two lines give the crossing of their carriers
// (mode 0), an arc the points on both.
Crossings crossingsOf(const LineArc& a, const LineArc& b, int16_t arcMode)
{
    if (a.R == 0 && b.R == 0)
        return Element_Intersect_D(0, a, b);
    return Element_Intersect_D(arcMode, a, b);
}

void addFound(const Crossings& c, VezPointList& pts)
{
    // The points are narrowed to single precision before the comparison, so like is compared with
    // what the list stores.
    if (c.count >= 1)
        pts.addNew(single(c.first));
    if (c.count >= 2)
        pts.addNew(single(c.second));
}

// Empty when the two faces give no outline; both users then pass over that wall.
std::optional<std::array<LineArc, 4>> outlineOf(const VezFaces& w) { return Outline_FromSides(w.face1, w.face2); }

} // namespace

void VezWall_CrossPts_Add(const LineArc& e, VezPointList& pts, std::span<const LineArc> elements)
{
    for (const LineArc& other : elements)
        addFound(crossingsOf(e, other, 1), pts);
}

VezCorner VezWall_NearestEnd(PlanPoint pick, std::span<const VezFaces> walls)
{
    for (const VezFaces& w : walls) {
        const auto outline = outlineOf(w);
        if (!outline)
            continue;
        vb::Array1<float> X(4), Y(4);
        for (int k = 0; k < 4; ++k) {
            // An arc's first point is its centre; its face ends are what a pick can reach.
            const PlanPoint p = (*outline)[size_t(k)].R > 0 ? LineArc_Start((*outline)[size_t(k)])
                                                           : PlanPoint{(*outline)[size_t(k)].x1, (*outline)[size_t(k)].y1};
            X(k + 1) = p.x;
            Y(k + 1) = p.y;
        }
        // Stays 0 when no corner is within reach, which sends the search on to the next wall;
        // otherwise it is the corner's index counted from 1, as in X and Y.
        int16_t k = 0;
        Point_Nearest(pick.x, pick.y, 4, X, Y, k);
        if (k > 0)
            return {true, PlanPoint{X(k), Y(k)}};
    }
    return {};
}

void VezWall_OutlineCrossPts_Add(const LineArc& e, std::span<const VezFaces> walls, VezPointList& pts)
{
    for (const VezFaces& w : walls) {
        const auto outline = outlineOf(w);
        if (!outline)
            continue;
        // Mode 1 is used even between two straight elements, unlike in crossingsOf, so a crossing
        // beyond an edge's end does not count. A line through a corner meets two edges there, and
        // the point is still stored once.
        for (const LineArc& edge : *outline)
            addFound(Element_Intersect_D(1, e, edge), pts);
    }
}

void VezWall_CrossPts_Collect(const LineArc& e, VezPointList& pts, std::span<const VezFaces> walls)
{
    // The middle decides between two crossings when an arc meets a face twice.
    const PlanPoint m = Element_MidPoint(e);
    for (const VezFaces& w : walls)
        for (const LineArc* face : {&w.face1, &w.face2})
            if (const auto c = Element_Crossing(m.x, m.y, 1, e, *face))
                pts.add(*c);
}

} // namespace qrt95
