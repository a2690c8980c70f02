/*
 * Decides which edges of a slab on grade lie open to the outside and writes one formwork row for
 * them. Doma_PerimeterForm takes the widest strip beam, has SlabEdges_Outside probe beyond it on
 * each edge, and sums the lengths of the edges found open. The probes need the outlines of the
 * whole floor, prepared once by SlabOutlines_Of, and the beams held in the supports.
 */
#include "calc/slabcalc/ground_slab_perimeter.h"

#include "calc/family/calc_fields.h"

#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_polygon.h"

#include <algorithm>

using namespace qrt95;

namespace calc {

float SlabStrips_WidestBeam(const QStringList& stripBeams, const std::vector<BeamMarkRecord>& beamList)
{
    if (stripBeams.isEmpty())
        return 0;
    float widest = -1000.0f;
    for (const QString& beam : stripBeams) {
        const BeamMarkRecord* m = BemMark_Find(beamList, beam);
        widest = std::max(widest, m ? Field_Single(Field_Value(m->PlanWidth)) : 0.0f);
    }
    return widest;
}

std::vector<OutlineRow> SlabOutlines_Of(const std::vector<SlabRec>& slabs)
{
    std::vector<OutlineRow> out;
    out.reserve(slabs.size());
    for (const SlabRec& s : slabs)
        out.emplace_back(SlabEdge_Lines(s.SlabEdges));
    return out;
}

std::vector<bool> SlabEdges_Outside(const std::vector<SlabEdgeRec>& edges, float outward,
                                    const std::vector<OutlineRow>& slabOutlines, const SlabSupports& supports)
{
    CalcMarks& marks = *supports.marks;
    OutlineRow row(SlabEdge_Lines(edges));
    // The negative distance moves the outline outward. The slab's own outline can be among those
    // tested, so a probe that fell inside it would count the edge as covered.
    const std::vector<LineArc> moved =
        Polygon_Offset(1, row.n, -outward, 999, kMarkSolid, row.X1, row.Y1, row.R, row.X2, row.Y2);
    for (const LineArc& e : moved)
        marks.shape(e.R > 0 ? kMarkArc : kMarkLine, e, kMarkRed);
    // Edges start as not outside, so one for which the offset returns no line adds nothing to the
    // perimeter.
    std::vector<bool> outside(edges.size(), false);
    for (size_t a = 0; a < moved.size() && a < edges.size(); ++a) {
        // This one point decides for the whole edge: a neighbour that covers just the middle rules
        // out the full length.
        const PlanPoint M = Element_MidPoint(moved[a]);
        marks.shape(kMarkArc, {M.x, M.y, 100, 0, 360}, kMarkWhite);
        const bool inSlab = std::any_of(slabOutlines.begin(), slabOutlines.end(),
                                        [&](const OutlineRow& s) { return s.n > 0 && Point_InOutline(M, s); });
        outside[a] = !inSlab && SlabSupports_BeamAt(supports, M) < 1;
    }
    return outside;
}

void Doma_PerimeterForm(const SlabRec& slab, const SlabIdentity& id, const SlabEdgeFacts& facts,
                        const std::vector<BeamMarkRecord>& beamList, const std::vector<OutlineRow>& slabOutlines,
                        const SlabSupports& supports, SlabRows& rows)
{
    if (!(facts.jointHeight > 0))
        return;
    const float widest = SlabStrips_WidestBeam(facts.stripBeams, beamList);
    // With a widest beam of 400 mm the probes lie 900 mm out.
    const std::vector<bool> outside = SlabEdges_Outside(slab.SlabEdges, widest + 500, slabOutlines, supports);
    float perimeter = 0;
    for (size_t a = 0; a < outside.size(); ++a)
        if (outside[a])
            perimeter += Element_Length(slab.SlabEdges[a].SlabEdge).metres;
    if (!(perimeter - facts.outerWallLength > 0))
        return;
    const int f = rows.nextUnnamed(SlabRows::Formwork, SlabRows::Concrete);
    // The brackets make the thickness multiply the difference: 12 m of open edges less 5 m of
    // walls is written "(12.00-5.00)*" and the thickness text.
    if (facts.outerWallLength > 0) {
        rows.at(f, kSlabRowName) = Str_PadLeftBytes(QStringLiteral("全外周-外壁"));
        rows.setFormwork(f, SheetFormula::Joined(QLatin1Char('('), SheetFormula::Counted(perimeter, &Fmt2dec<float>), QLatin1Char('-'),
                                                 SheetFormula::Counted(facts.outerWallLength, &Fmt2dec<float>), ")*", id.thickText));
    } else {
        rows.at(f, kSlabRowName) = Str_PadLeftBytes(QStringLiteral("全外周"));
        rows.setFormwork(f, SheetFormula::Joined(SheetFormula::Counted(perimeter, &Fmt2dec<float>), QLatin1Char('*'), id.thickText));
    }
}

} // namespace calc
