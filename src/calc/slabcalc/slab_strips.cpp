#include "calc/slabcalc/slab_strips.h"
#include "platform/core/palette.h"

#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon.h"

#include <algorithm>

using namespace qrt95;

namespace calc {

namespace {

constexpr int32_t kStripColour = vb::palette::kCyan;

PlanPoint footOn(PlanPoint p, const LineArc& e) { return Point_FootOnElement(p, e).value_or(PlanPoint{}); }

// Whether the point lies so near the strip's extent (an arc side's whole circle) that the
// point-in-polygon test is worth making.
bool nearStrip(PlanPoint t, const BeamTopStripRec& s, float margin)
{
    float left = 0, right = 0, bottom = 0, top = 0;
    bool first = true;
    for (const LineArc& e : s.StzkAreaSides) {
        const float r = e.R > 0 ? e.R : 0;
        const float x0 = (e.R > 0 ? e.x1 : std::min(e.x1, e.x2)) - r, x1 = (e.R > 0 ? e.x1 : std::max(e.x1, e.x2)) + r;
        const float y0 = (e.R > 0 ? e.y1 : std::min(e.y1, e.y2)) - r, y1 = (e.R > 0 ? e.y1 : std::max(e.y1, e.y2)) + r;
        left = first ? x0 : std::min(left, x0);
        right = first ? x1 : std::max(right, x1);
        bottom = first ? y0 : std::min(bottom, y0);
        top = first ? y1 : std::max(top, y1);
        first = false;
    }
    return t.x >= left - margin && t.x <= right + margin && t.y >= bottom - margin && t.y <= top + margin;
}

bool heldByRecorded(PlanPoint t, const std::vector<BeamTopStripRec>& recorded)
{
    const float margin = Outline_Margin();
    for (const BeamTopStripRec& s : recorded) {
        if (!nearStrip(t, s, margin))
            continue;
        OutlineRow row(s.StzkAreaSides, 4);
        if (Point_InPolygon(t, 1, 4, row.X1, row.Y1, row.R, row.X2, row.Y2))
            return true;
    }
    return false;
}

} // namespace

std::vector<SlabBeamStrip> SlabEdge_BeamTop_Find(const SlabRec& slab, const QString& kind,
                                                 const std::vector<BeamRec>& beams,
                                                 std::vector<BeamTopStripRec>& recorded, CalcMarks& marks,
                                                 const SlabSupports* supports)
{
    std::vector<SlabBeamStrip> out;
    const std::vector<LineArc> edges = SlabEdge_Lines(slab.SlabEdges);
    if (edges.empty())
        return out;
    OutlineRow row(edges);
    const bool indexed = supports && supports->beams == &beams;
    // The test point of each edge lies 100 mm outside the slab, on the beam.
    const std::vector<LineArc> outside = Polygon_Offset(1, row.n, -100, 999, 0, row.X1, row.Y1, row.R, row.X2, row.Y2);
    for (const LineArc& e : outside)
        marks.shape(e.R > 0 ? kMarkArc : kMarkLine, e, kMarkRed);
    for (size_t i = 0; i < edges.size() && i < outside.size(); ++i) {
        const LineArc& edge = edges[i];
        const BeamRec* beam = nullptr;
        const LineArc* farSide = nullptr;
        std::vector<int> along;
        if (indexed)
            along = supports->beamsAlong(edge);
        const size_t count = indexed ? along.size() : beams.size();
        const auto beamAt = [&](size_t k) -> const BeamRec& { return beams[indexed ? size_t(along[k]) : k]; };
        for (size_t k = 0; k < count && !beam; ++k)
            if (Element_Overlap_Check(edge, beamAt(k).A)) {
                beam = &beamAt(k);
                farSide = &beam->B;
            }
        for (size_t k = 0; k < count && !beam; ++k)
            if (Element_Overlap_Check(edge, beamAt(k).B)) {
                beam = &beamAt(k);
                farSide = &beam->A;
            }
        if (!beam)
            continue;
        const PlanEnds ends = ArcEnds_FromCentre(edge);
        const LineArc far = Arc_FromCentre3Points(*farSide, footOn(ends.start, *farSide),
                                                  footOn(Element_MidPoint(edge), *farSide), footOn(ends.end, *farSide));
        const std::optional<std::array<LineArc, 4>> sides = Outline_FromSides(edge, far);
        if (!sides || heldByRecorded(Element_MidPoint(outside[i]), recorded))
            continue;
        recorded.push_back({kind, *sides});
        for (const LineArc& side : *sides)
            marks.shape(side.R > 0 ? kMarkArc : kMarkLine, side, kStripColour);
        out.push_back({beam->BemName, edge, far});
    }
    return out;
}

} // namespace calc
