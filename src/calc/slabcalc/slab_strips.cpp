/*
 * Walks a slab's edges, finds the beam whose side an edge lies on, and builds the four-sided strip
 * across that beam. A point 100 mm outside the edge decides whether the strip is new: if a strip
 * in `recorded` already holds it, the edge gives nothing. `recorded` is the state shared between
 * calls, so the slab handled first gets the strip. A box per recorded strip runs alongside the
 * list and spares most of the polygon tests.
 */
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

// Without a foot on the element the result is a default point, so the far side is still built from
// three points.
PlanPoint footOn(PlanPoint p, const LineArc& e) { return Point_FootOnElement(p, e).value_or(PlanPoint{}); }

// A recorded strip's extent (an arc side's whole circle).
struct StripBox {
    float left = 0, right = 0, bottom = 0, top = 0;
};

StripBox stripBox(const BeamTopStripRec& s)
{
    StripBox b;
    bool first = true;
    for (const LineArc& e : s.StzkAreaSides) {
        // With R above 0, x1 and y1 are the arc's centre: centre (1000, 2000) and R 500 give x 500
        // to 1500 and y 1500 to 2500.
        const float r = e.R > 0 ? e.R : 0;
        const float x0 = (e.R > 0 ? e.x1 : std::min(e.x1, e.x2)) - r, x1 = (e.R > 0 ? e.x1 : std::max(e.x1, e.x2)) + r;
        const float y0 = (e.R > 0 ? e.y1 : std::min(e.y1, e.y2)) - r, y1 = (e.R > 0 ? e.y1 : std::max(e.y1, e.y2)) + r;
        b.left = first ? x0 : std::min(b.left, x0);
        b.right = first ? x1 : std::max(b.right, x1);
        b.bottom = first ? y0 : std::min(b.bottom, y0);
        b.top = first ? y1 : std::max(b.top, y1);
        first = false;
    }
    return b;
}

// Whether the point lies so near the strip's extent that the point-in-polygon test is worth
// making.
bool nearStrip(PlanPoint t, const StripBox& b, float margin)
{
    return t.x >= b.left - margin && t.x <= b.right + margin && t.y >= b.bottom - margin && t.y <= b.top + margin;
}

// `boxes` holds the extent of each recorded strip, in the same order.
bool heldByRecorded(PlanPoint t, const std::vector<BeamTopStripRec>& recorded, const std::vector<StripBox>& boxes)
{
    // The boxes are widened by the outline margin, so that a point just off a strip's side still
    // reaches the polygon test.
    const float margin = Outline_Margin();
    for (size_t k = 0; k < recorded.size(); ++k) {
        if (!nearStrip(t, boxes[k], margin))
            continue;
        OutlineRow row(recorded[k].StzkAreaSides, 4);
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
    // The index answers with positions in the list it was built from, so it serves only when that
    // is this very list.
    const bool indexed = supports && supports->beams == &beams;
    // The test point of each edge lies 100 mm outside the slab, on the beam.
    const std::vector<LineArc> outside = Polygon_Offset(1, row.n, -100, 999, 0, row.X1, row.Y1, row.R, row.X2, row.Y2);
    for (const LineArc& e : outside)
        marks.shape(e.R > 0 ? kMarkArc : kMarkLine, e, kMarkRed);
    std::vector<StripBox> boxes;
    boxes.reserve(recorded.size());
    for (const BeamTopStripRec& s : recorded)
        boxes.push_back(stripBox(s));
    for (size_t i = 0; i < edges.size() && i < outside.size(); ++i) {
        const LineArc& edge = edges[i];
        const BeamRec* beam = nullptr;
        const LineArc* farSide = nullptr;
        std::vector<int> along;
        if (indexed)
            along = supports->beamsAlong(edge);
        const size_t count = indexed ? along.size() : beams.size();
        const auto beamAt = [&](size_t k) -> const BeamRec& { return beams[indexed ? size_t(along[k]) : k]; };
        // Side A is tried on all candidate beams before side B on any, so a later beam's A wins
        // over an earlier beam's B.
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
        // The far side runs between the feet of the edge's start, middle and end on the beam's
        // other side; the middle one settles the course of an arc.
        const PlanEnds ends = ArcEnds_FromCentre(edge);
        const LineArc far = Arc_FromCentre3Points(*farSide, footOn(ends.start, *farSide),
                                                  footOn(Element_MidPoint(edge), *farSide), footOn(ends.end, *farSide));
        const std::optional<std::array<LineArc, 4>> sides = Outline_FromSides(edge, far);
        // For a beam from y = 0 to 400, the slab below tests y = 100 and records the strip; the
        // slab above tests y = 300, which that strip holds.
        if (!sides || heldByRecorded(Element_MidPoint(outside[i]), recorded, boxes))
            continue;
        recorded.push_back({kind, *sides});
        // Both lists must grow together, as heldByRecorded reads them by one index and later edges
        // of this slab are tested against this strip too.
        boxes.push_back(stripBox(recorded.back()));
        for (const LineArc& side : *sides)
            marks.shape(side.R > 0 ? kMarkArc : kMarkLine, side, kStripColour);
        out.push_back({beam->BemName, edge, far});
    }
    return out;
}

} // namespace calc
