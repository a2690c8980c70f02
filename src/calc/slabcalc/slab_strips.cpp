#include "calc/slabcalc/slab_strips.h"

#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon.h"

using namespace qrt95;

namespace calc {

namespace {

constexpr int32_t kStripColour = 0xFFFF00;

PlanPoint footOn(PlanPoint p, const LineArc& e) { return Point_FootOnElement(p, e).value_or(PlanPoint{}); }

bool heldByRecorded(PlanPoint t, const std::vector<BeamTopStripRec>& recorded)
{
    for (const BeamTopStripRec& s : recorded) {
        OutlineRow row(s.StzkAreaSides, 4);
        if (Point_InPolygon(t, 1, 4, row.X1, row.Y1, row.R, row.X2, row.Y2))
            return true;
    }
    return false;
}

} // namespace

std::vector<SlabBeamStrip> SlabEdge_BeamTop_Find(const SlabRec& slab, const QString& kind,
                                                 const std::vector<BeamRec>& beams,
                                                 std::vector<BeamTopStripRec>& recorded, CalcMarks& marks)
{
    std::vector<SlabBeamStrip> out;
    std::vector<LineArc> edges;
    for (const SlabEdgeRec& e : slab.SlabEdges)
        edges.push_back(e.SlabEdge);
    if (edges.empty())
        return out;
    OutlineRow row(edges);
    // The test point of each edge lies 100 mm outside the slab, on the beam.
    const std::vector<LineArc> outside = Polygon_Offset(1, row.n, -100, 999, 0, row.X1, row.Y1, row.R, row.X2, row.Y2);
    for (size_t i = 0; i < edges.size() && i < outside.size(); ++i) {
        const LineArc& edge = edges[i];
        const BeamRec* beam = nullptr;
        const LineArc* farSide = nullptr;
        for (const BeamRec& b : beams)
            if (Element_Overlap_Check(edge, b.A)) {
                beam = &b;
                farSide = &b.B;
                break;
            }
        if (!beam)
            for (const BeamRec& b : beams)
                if (Element_Overlap_Check(edge, b.B)) {
                    beam = &b;
                    farSide = &b.A;
                    break;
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
