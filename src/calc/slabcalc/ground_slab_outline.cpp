/*
 * Matches a slab on grade to its list mark and reduces its drawn edges to four sides for area,
 * spans and bars. GroundSlab_SpanRect marks the edges, then asks GroundSlab_OwnEdges whether they
 * serve: if so ownEdgeRect develops them and fills in each side's anchorage, through
 * GroundSlab_PassAnchor for a passing side; if not, equalAreaRect works from the enclosed area.
 * The test can reorder the edges inside the slab record, so code reading them later meets the new
 * order.
 */
#include "calc/slabcalc/ground_slab_outline.h"
#include "shared/model/jobfiles/zeroed_values.h"
#include "platform/core/palette.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/calcgeom/slope_quantity.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/area_files.h"

#include <cmath>

using namespace qrt95;

namespace calc {

namespace {

constexpr int32_t kVoidPatternColour = vb::palette::kDarkYellow;

PlanPoint startOf(const LineArc& e) { return {e.x1, e.y1}; }
LineArc line(PlanPoint a, PlanPoint b) { return {a.x, a.y, 0, b.x, b.y}; }

// A number as the anchorage text holds it: its shortest form, "0" before a bare point.
QString numberText(float v) { return ZeroBeforePoint(PlainText(v)); }

// Indexes four edges unchecked, so it may run only after GroundSlab_OwnEdges has returned true. C
// is the midpoint of one diagonal, from the starts of sides 1 and 3; it serves to tell which way
// is outward.
CalcOutline ownEdgeRect(const SlabRec& slab, const qrt95::SheetDimension& floorL2, const SlabSupports& supports)
{
    const std::vector<SlabEdgeRec>& e = slab.SlabEdges;
    CalcOutline o;
    o.isSlab = true;
    const PlanPoint C{(e[0].SlabEdge.x1 + e[2].SlabEdge.x1) / 2, (e[0].SlabEdge.y1 + e[2].SlabEdge.y1) / 2};
    std::array<LineArc, 4> sides{};
    for (size_t k = 0; k < 4; ++k) {
        sides[k] = e[k].SlabEdge;
        const QString& kind = e[k].SlabEdgeKind;
        o.kinds[k] = kind;
        if (kind == QLatin1String("A"))
            o.texts[k] = qrt95::SheetFormula(floorL2) + QLatin1Char('d');
        else if (kind == QLatin1String("P"))
            o.texts[k] = GroundSlab_PassAnchor(sides[k], C, supports);
    }
    o.edges = Outline_ChainTrueLengths(sides, Slab_EdgeTrueLengths(sides, supports));
    // Voids are just drawn: the rectangle returned is not reduced by them.
    if (SlabName_HasVoid(slab.SlabName))
        for (const LineArc& v : slab.SlabVoidEdge)
            supports.marks->shape(v.R > 0 ? kMarkArc : kMarkLine, v, kVoidPatternColour);
    return o;
}

// The shorter side is the root of A / 1.4 and the longer 1.4 times that: 35 m² gives a plan of
// 7000 by 5000 mm and spans of 5 and 7 m. Each value is rounded to 0.01 before the next is derived
// from it, so changing the order can shift the last digit.
CalcOutline equalAreaRect(const SlabRec& slab, const qrt95::SheetDimension& floorL2, CalcMarks& marks)
{
    const OutlineRow row(SlabEdge_Lines(slab.SlabEdges));
    float A = ArcPolygon_Area(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
    Round_ToUnit(0.01f, A);
    float s = float(std::sqrt(A / 1.4) * 1000);
    Round_ToUnit(0.01f, s);
    float l = float(s * 1.4);
    Round_ToUnit(0.01f, l);
    const float cx = slab.SlabPosX, cy = slab.SlabPosY;
    const PlanPoint a{cx - l / 2, cy - s / 2}, b{cx + l / 2, cy - s / 2}, c{cx + l / 2, cy + s / 2},
        d{cx - l / 2, cy + s / 2};
    CalcOutline o;
    o.edges = {line(a, b), line(b, c), line(c, d), line(d, a)};
    for (const LineArc& side : o.edges)
        marks.shape(kMarkLine, side, kMarkBlue);
    // The spans are worked out again in metres from the area, not converted from s and l. The
    // shorter one comes first although side 1 is the longer side.
    o.span1 = float(std::sqrt(A / 1.4));
    Round_ToUnit(0.01f, o.span1);
    o.span2 = float(o.span1 * 1.4);
    Round_ToUnit(0.01f, o.span2);
    o.span1Text = SheetFormula::Figure(Fmt2dec(o.span1));
    o.span2Text = SheetFormula::Figure(Fmt2dec(o.span2));
    Slab_EqualAreaEnds(o, slab.SlabEdges, 1, floorL2);
    return o;
}

} // namespace

std::optional<SlabIdentity> GroundSlab_Identify(const QString& name, const std::vector<SlbListRec>& marks)
{
    const QString key = SlabName_Key(name);
    for (size_t m = 0; m < marks.size(); ++m)
        if (marks[m].SlbName == key)
            return SlabIdentity_Of(key, marks, m);
    return std::nullopt;
}

bool GroundSlab_OwnEdges(SlabRec& slab)
{
    std::vector<SlabEdgeRec>& edges = slab.SlabEdges;
    if (edges.size() != 4)
        return false;
    for (const SlabEdgeRec& e : edges)
        if (e.SlabEdge.R > 0)
            return false;
    // A corner is the start of its edge, so the diagonals 1-3 and 2-4 are right only when the
    // edges follow one another round the slab.
    const auto corner = [&](size_t k) { return startOf(edges[k].SlabEdge); };
    const float m13x = (corner(0).x + corner(2).x) / 2, m13y = (corner(0).y + corner(2).y) / 2;
    const float m24x = (corner(1).x + corner(3).x) / 2, m24y = (corner(1).y + corner(3).y) / 2;
    if (std::fabs(vb::Fix(double(m13x - m24x))) < 10 && std::fabs(vb::Fix(double(m13y - m24y))) < 10)
        return true;
    return Slab_Trapezoid_Order(edges);
}

qrt95::SheetFormula GroundSlab_PassAnchor(const LineArc& side, PlanPoint centre, const SlabSupports& supports)
{
    // Beam numbers count from 1, and a number below 1 means no beam, hence the b - 1 in the
    // lookup.
    const int16_t b = SlabSupports_BeamAt(supports, SlabSide_OutsidePoint(side, centre));
    if (b < 1)
        return {};
    const BeamRec& beam = (*supports.beams)[size_t(b - 1)];
    supports.marks->named(QString(), beam.Sin, beam.A, beam.B, kMarkRed);
    ZeroedReadings_PlanTaken(supports.floor, ZeroedPlan::Beams, beam.BemName, beam.unread);
    // The width is in mm and the anchorage in metres: a beam 500 mm wide gives 0.25.
    float half = float(LeadNum(Fmt2dec(float(beam.BemHaba) / 2 / 1000)));
    Round_ToUnit(0.01f, half);
    return qrt95::SheetFormula::Counted(half, &numberText);
}

CalcOutline GroundSlab_SpanRect(SlabRec& slab, const qrt95::SheetDimension& floorL2, const SlabSupports& supports)
{
    CalcMarks& marks = *supports.marks;
    for (const SlabEdgeRec& e : slab.SlabEdges)
        marks.shape(e.SlabEdge.R > 0 ? kMarkArc : kMarkLine, e.SlabEdge, kMarkWhite);
    if (GroundSlab_OwnEdges(slab))
        return ownEdgeRect(slab, floorL2, supports);
    return equalAreaRect(slab, floorL2, marks);
}

} // namespace calc
