/*
 * Supplies the shared steps for building pit regions: tolerant point and length helpers, upkeep of
 * the work and used region lists, the filter for free points, and the tracing of a region round a
 * click. PitWorkLists carries the state between calls; regions are appended to WorkArea and later
 * marked as used by their 1-based number. Drawing goes only through the optional mark hook.
 */
#include "earthwork/model/pit_work.h"

#include "platform/core/palette.h"
#include "shared/model/geom/geom.h"
#include "shared/model/geom/geom_area_edges.h"
#include "shared/model/plancmd/region_rays.h"
#include "shared/model/regions/earth_geom.h"
#include "platform/core/vb_error.h"

#include <cmath>

namespace qrt95 {

// Both lists are filled in pairs by Earth_UsedRegion_Add, so they must be emptied together to keep
// their indexes matching.
void PitWorkLists::clearUsed()
{
    UsedArea.clear();
    usedOutlines.clear();
}

bool Pit_SamePoint(PlanPoint a, PlanPoint b)
{
    return geom::fixZero(double(a.x) - b.x) && geom::fixZero(double(a.y) - b.y);
}

// An error in the crossing calculation gives a default point instead of reaching the caller.
PlanPoint Pit_ProbeAt(PlanPoint p, float r, const LineArc& e)
{
    try {
        return Circle_Element_Cross(p.x, p.y, r, e);
    } catch (const vb::Error&) {
        return {};
    }
}

float Pit_PartLength(const LineArc& e, PlanPoint a, PlanPoint b)
{
    try {
        return Element_PartLength(e, a, b, 0).metres;
    } catch (const vb::Error&) {
        return 0;
    }
}

bool Pit_PointListed(const std::vector<PlanPoint>& list, PlanPoint p)
{
    for (const PlanPoint& q : list)
        if (Pit_SamePoint(p, q))
            return true;
    return false;
}

// Numbers outside 1 to the size of WorkArea are ignored, and so is a region already marked, so
// repeated calls are harmless.
void Earth_UsedRegion_Add(PitWorkLists& w, int k)
{
    if (k < 1 || k > int(w.WorkArea.size()))
        return;
    for (const UsedAreaRec& u : w.UsedArea)
        if (u.no == k)
            return;
    w.UsedArea.push_back(UsedAreaRec{k, w.WorkArea[size_t(k - 1)].edges});
    w.usedOutlines.push_back(w.WorkArea[size_t(k - 1)].edges);
}

// Keeps the points that are not a vertex of any region or element. Only edge starts are compared:
// in a closed outline each corner starts some edge, but the far end of a loose element doesn't
// count. Order and duplicates are kept.
std::vector<PlanPoint> Earth_FreePoints_Filter(const std::vector<PlanPoint>& points,
                                               const std::vector<std::vector<LineArc>>& regions,
                                               std::span<const LineArc> elements)
{
    std::vector<PlanPoint> kept;
    for (const PlanPoint& p : points) {
        bool vertex = false;
        for (const auto& r : regions) {
            for (const LineArc& e : r)
                if (Pit_SamePoint(p, LineArc_Start(e))) {
                    vertex = true;
                    break;
                }
            if (vertex)
                break;
        }
        if (!vertex)
            for (const LineArc& e : elements)
                if (Pit_SamePoint(p, LineArc_Start(e))) {
                    vertex = true;
                    break;
                }
        if (!vertex)
            kept.push_back(p);
    }
    return kept;
}

ClickRegionTrace Earth_ClickRegion_Trace(PlanPoint at, const std::vector<LineArc>& elements, const PitMarkHook* marks)
{
    ClickRegionTrace out;
    const RegionRays rays = RegionRays_Cast(elements, at.x, at.y, RegionRayTurn::FromFirstRay);
    for (const RegionRay& r : rays.rays) {
        Pit_Mark(marks, PitMark::Xor, LineArc{r.from.x, r.from.y, 0, r.to.x, r.to.y}, kPitLightRed);
        for (const PlanPoint& h : r.hits)
            Pit_Mark(marks, PitMark::Xor, LineArc{h.x, h.y, 200, 0, 360}, kPitLightRed);
        // The hit circles and then the ray are drawn a second time in Xor, which cancels the first
        // drawing, so no trace of the search remains on the plan.
        for (const PlanPoint& h : r.hits)
            Pit_Mark(marks, PitMark::Xor, LineArc{h.x, h.y, 200, 0, 360}, kPitLightRed);
        Pit_Mark(marks, PitMark::Xor, LineArc{r.from.x, r.from.y, 0, r.to.x, r.to.y}, kPitLightRed);
    }
    for (const LineArc& f : rays.found)
        Pit_Mark(marks, PitMark::Solid, f, vb::palette::kRed);
    out.found = rays.found;
    // Fewer than three edges, or a missed ray, ends with the message; found is already filled by
    // then. If the collection below gives nothing, region stays empty and no message is set.
    if (rays.missed || rays.found.size() < 3) {
        out.message = QStringLiteral("この位置で領域指定はできません");
        return out;
    }
    if (const auto region = Element_AreaEdges_Collect(QStringLiteral("領域"), at, rays.found))
        out.region = *region;
    return out;
}

// This is the diagonal of the bounding box, not of the shape itself. Both callers that compare it
// with 100 rule out an empty outline first.
float PitOutline_Diagonal(std::span<const LineArc> edges)
{
    const OutlineRow row(edges);
    const PlanBounds b = ArcPolygon_Bounds(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
    return Dist({b.minX, b.minY}, {b.maxX, b.maxY});
}

// The size limit is inclusive: a 60 × 80 box has a diagonal of exactly 100 and is refused. A
// refusal returns false without a note and draws nothing.
bool Earth_WorkRegion_Append(PitWorkLists& w, std::span<const LineArc> edges, int32_t colour, const PitMarkHook* marks)
{
    if (edges.empty() || PitOutline_Diagonal(edges) <= 100 || int(w.WorkArea.size()) >= kMaxWorkAreas)
        return false;
    w.WorkArea.push_back(WorkAreaRec{QString(), std::vector<LineArc>(edges.begin(), edges.end())});
    for (const LineArc& e : edges)
        Pit_Mark(marks, PitMark::Solid, e, colour);
    return true;
}

} // namespace qrt95
