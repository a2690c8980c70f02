#include "calc/slabcalc/ground_slab_outline.h"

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

PlanPoint startOf(const LineArc& e) { return {e.x1, e.y1}; }
PlanPoint endOf(const LineArc& e) { return {e.x2, e.y2}; }
LineArc line(PlanPoint a, PlanPoint b) { return {a.x, a.y, 0, b.x, b.y}; }

std::vector<LineArc> outlineOf(const std::vector<SlabEdgeRec>& edges)
{
    std::vector<LineArc> out;
    for (const SlabEdgeRec& e : edges)
        out.push_back(e.SlabEdge);
    return out;
}

// A number as the anchorage text holds it: its shortest form, "0" before a bare point.
QString numberText(float v)
{
    QString t = PlainText(v);
    if (t.startsWith(QLatin1Char('.')))
        t.prepend(QLatin1Char('0'));
    else if (t.startsWith(QLatin1String("-.")))
        t.insert(1, QLatin1Char('0'));
    return t;
}

// Side k of the chain: from `from` towards the end of edge k moved to start there, at the
// edge's true length.
LineArc chained(PlanPoint from, const LineArc& edge, float trueLength)
{
    const PlanPoint movedEnd = endOf(edge) + (from - startOf(edge));
    return line(from, Point_AtDist(from, movedEnd, trueLength * 1000).value_or(movedEnd));
}

CalcOutline ownEdgeRect(const SlabRec& slab, const QString& floorL2, const GroundSlabPlan& plan, CalcMarks& marks)
{
    const std::vector<SlabEdgeRec>& e = slab.SlabEdges;
    CalcOutline o;
    o.isSlab = true;
    const PlanPoint C{(e[0].SlabEdge.x1 + e[2].SlabEdge.x1) / 2, (e[0].SlabEdge.y1 + e[2].SlabEdge.y1) / 2};
    for (size_t k = 0; k < 4; ++k) {
        const QString& kind = e[k].SlabEdgeKind;
        o.kinds[k] = kind;
        if (kind == QLatin1String("A"))
            o.texts[k] = floorL2 + QLatin1Char('d');
        else if (kind == QLatin1String("P"))
            o.texts[k] = GroundSlab_PassAnchor(e[k].SlabEdge, C, plan, marks);
    }
    std::array<float, 4> trueLength{};
    for (size_t j = 0; j < 4; ++j) {
        SlopeResult r;
        Slope_Quantity_Calc(e[j].SlabEdge, r, plan.areaCount, plan.areas, marks);
        trueLength[j] = float(r.totalLength);
    }
    o.edges[0] = chained(startOf(e[0].SlabEdge), e[0].SlabEdge, trueLength[0]);
    for (size_t k = 1; k < 3; ++k)
        o.edges[k] = chained(endOf(o.edges[k - 1]), e[k].SlabEdge, trueLength[k]);
    o.edges[3] = line(endOf(o.edges[2]), startOf(o.edges[0]));
    return o;
}

CalcOutline equalAreaRect(const SlabRec& slab, const QString& floorL2, CalcMarks& marks)
{
    const OutlineRow row(outlineOf(slab.SlabEdges));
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
    o.span1 = float(std::sqrt(A / 1.4));
    Round_ToUnit(0.01f, o.span1);
    o.span2 = float(o.span1 * 1.4);
    Round_ToUnit(0.01f, o.span2);
    o.span1Text = Fmt2dec(o.span1);
    o.span2Text = Fmt2dec(o.span2);
    Slab_EqualAreaEnds(o, slab.SlabEdges, 1, floorL2);
    return o;
}

} // namespace

GroundSlabPlan::GroundSlabPlan(const std::vector<BeamRec>& b, const std::vector<AreaRec>& a,
                               const std::vector<SlabRec>& allSlabs)
    : beams(b), beamSides(TwoSidedArrays::of(MemberPieces(b), std::min<int>(int(b.size()), kMaxBeams)))
{
    areas.ReDim(std::max<int>(1, int(a.size())), kMaxAreaEdges);
    areaCount = AllAreaArrays_Put(a, areas);
    slabOutlines.reserve(allSlabs.size());
    for (const SlabRec& s : allSlabs)
        slabOutlines.emplace_back(outlineOf(s.SlabEdges));
}

std::optional<size_t> GroundSlabPlan::beamAt(PlanPoint p) const
{
    const TwoSidedArrays& s = beamSides;
    const int16_t b = Element_Find_AtPoint(p, 0, s.count, s.ax1, s.ay1, s.aR, s.ax2, s.ay2, s.bx1, s.by1, s.bR,
                                           s.bx2, s.by2);
    if (b < 1)
        return std::nullopt;
    return size_t(b - 1);
}

std::optional<SlabIdentity> GroundSlab_Identify(const QString& name, const std::vector<SlbListRec>& marks)
{
    const QString key = SlabName_Key(name);
    for (size_t m = 0; m < marks.size(); ++m) {
        if (marks[m].SlbName != key)
            continue;
        SlabIdentity id;
        id.keyName = key;
        id.listNo = int(m + 1);
        id.thick = float(LeadNum(marks[m].SlbAtu) / 1000);
        id.thickText = Fmt3dec(id.thick);
        return id;
    }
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
    const auto corner = [&](size_t k) { return startOf(edges[k].SlabEdge); };
    const float m13x = (corner(0).x + corner(2).x) / 2, m13y = (corner(0).y + corner(2).y) / 2;
    const float m24x = (corner(1).x + corner(3).x) / 2, m24y = (corner(1).y + corner(3).y) / 2;
    if (std::fabs(vb::Fix(double(m13x - m24x))) < 10 && std::fabs(vb::Fix(double(m13y - m24y))) < 10)
        return true;
    return Slab_Trapezoid_Order(edges);
}

QString GroundSlab_PassAnchor(const LineArc& side, PlanPoint centre, const GroundSlabPlan& plan, CalcMarks& marks)
{
    const LineArc carrier{side.x1, side.y1, 0, side.x2, side.y2};
    const PlanPoint F = Point_FootOnElement(centre, carrier).value_or(centre);
    const PlanPoint T = Element_MidPoint(side) + Unit_Vector(centre, F, 100);
    const std::optional<size_t> b = plan.beamAt(T);
    if (!b)
        return QString();
    const BeamRec& beam = plan.beams[*b];
    marks.named(beam.BemName, beam.Sin, beam.A, beam.B, kMarkRed);
    float half = float(LeadNum(Fmt2dec(float(beam.BemHaba) / 2 / 1000)));
    Round_ToUnit(0.01f, half);
    return numberText(half);
}

CalcOutline GroundSlab_SpanRect(SlabRec& slab, const QString& floorL2, const GroundSlabPlan& plan, CalcMarks& marks)
{
    for (const SlabEdgeRec& e : slab.SlabEdges)
        marks.shape(e.SlabEdge.R > 0 ? kMarkArc : kMarkLine, e.SlabEdge, kMarkWhite);
    if (GroundSlab_OwnEdges(slab))
        return ownEdgeRect(slab, floorL2, plan, marks);
    return equalAreaRect(slab, floorL2, marks);
}

} // namespace calc
