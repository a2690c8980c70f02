/*
 * Reduces a slab's drawn edges to four-sided outlines, one for the bars and one for the concrete.
 * Slab_OutlinePrepare finds the areas under the slab and lengthens the edges of a sloping one;
 * Slab_FourSideOutline picks a parallelogram, a trapezoid or, for other shapes, a rectangle of
 * equal area. Both can change the slab's own edges, so later readers see the stretched or
 * reordered sides. Plan points are in mm, while lengths and areas come back in metres and square
 * metres.
 */
#include "calc/slabcalc/slab_outline.h"
#include "platform/core/palette.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/calcgeom/calc_marks.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"

#include <cmath>

using namespace qrt95;

namespace calc {

namespace {

constexpr int32_t kVoidPatternColour = vb::palette::kDarkYellow;

PlanPoint startOf(const LineArc& e) { return {e.x1, e.y1}; }
PlanPoint endOf(const LineArc& e) { return {e.x2, e.y2}; }
PlanPointD toD(PlanPoint p) { return {p.x, p.y}; }
// The radius is set to 0, so an edge passed through here becomes its chord.
LineArc line(PlanPoint a, PlanPoint b) { return {a.x, a.y, 0, b.x, b.y}; }

// The result is in metres; where it has to be laid off on the plan again it is multiplied by 1000.
float lengthOf(const LineArc& e) { return Element_Length(e).metres; }

std::vector<LineArc> outlineOf(const std::vector<SlabEdgeRec>& edges)
{
    std::vector<LineArc> out;
    for (const SlabEdgeRec& e : edges)
        out.push_back(e.SlabEdge);
    return out;
}

// The kinds and the lap texts are set separately, side by side in outline order; a side without
// text gets an empty formula, which also clears an earlier one.
void setEnds(CalcOutline& o, const std::array<const char*, 4>& kinds, const std::array<bool, 4>& withText,
             const qrt95::SheetDimension& floorL2)
{
    for (size_t k = 0; k < 4; ++k) {
        o.kinds[k] = QString::fromLatin1(kinds[k]);
        o.texts[k] = withText[k] ? qrt95::SheetFormula(floorL2) + QLatin1Char('d') : qrt95::SheetFormula();
    }
}

// The numbers are rounded first and the texts made from them, so both carry the same two decimals.
void setSpans(CalcOutline& o, float span1, float span2)
{
    Round_ToUnit(0.01f, span1);
    Round_ToUnit(0.01f, span2);
    o.span1 = span1;
    o.span2 = span2;
    o.span1Text = SheetFormula::Figure(Fmt2dec(span1));
    o.span2Text = SheetFormula::Figure(Fmt2dec(span2));
}

// The bar ends of an equal-area or cantilever rectangle by how much of the slab is anchored.
void equalAreaEnds(CalcOutline& o, const std::vector<SlabEdgeRec>& edges, size_t anchoredEdge,
                   const qrt95::SheetDimension& floorL2)
{
    OutlineRow row(outlineOf(edges));
    const float perimeter = Polygon_Perimeter(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2).metres;
    float anchored = 0;
    for (const SlabEdgeRec& e : edges)
        if (e.SlabEdgeKind == QLatin1String("A"))
            anchored += lengthOf(e.SlabEdge);
    // On a 4 × 3 m slab the perimeter is 14 m. One anchored 4 m edge is less than half of it, so a
    // single side gets "A"; anchored edges of 4 and 3 m reach exactly 7 m, and all four sides get
    // it.
    if (anchored == 0) {
        setEnds(o, {"E", "E", "E", "E"}, {false, false, false, false}, floorL2);
    } else if (perimeter / 2 > anchored) {
        std::array<const char*, 4> kinds{"E", "E", "E", "E"};
        std::array<bool, 4> text{false, false, false, false};
        kinds[anchoredEdge] = "A";
        text[anchoredEdge] = true;
        setEnds(o, kinds, text, floorL2);
    } else {
        setEnds(o, {"A", "A", "A", "A"}, {true, true, true, true}, floorL2);
    }
}

} // namespace

// The side index must be 0 to 3, since it selects one of four array entries.
void Slab_EqualAreaEnds(CalcOutline& o, const std::vector<SlabEdgeRec>& edges, size_t anchoredSide,
                        const qrt95::SheetDimension& floorL2)
{
    equalAreaEnds(o, edges, anchoredSide, floorL2);
}

// Finds the areas that hold the slab's inner point and, on a slope, replaces the plan edges by
// their true size. The slab is changed in place, so a second call on the same slab would stretch
// it again. The inner point returned is the one from before the stretching. A slab without edges
// gives the default result.
SlabOnAreas Slab_OutlinePrepare(SlabRec& slab, const std::vector<AreaRec>& areas)
{
    std::vector<SlabEdgeRec>& edges = slab.SlabEdges;
    SlabOnAreas r;
    if (edges.empty())
        return r;
    bool hasArc = false;
    for (const SlabEdgeRec& e : edges)
        hasArc = hasArc || e.SlabEdge.R > 0;
    const OutlineRow row(outlineOf(edges));
    r.inner = ArcPolygon_InnerPoint(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
    for (size_t a = 0; a < areas.size(); ++a) {
        if (areas[a].AreaHen.empty())
            continue;
        const OutlineRow area(areas[a].AreaHen);
        if (!Point_InPolygon(r.inner, 1, area.n, area.X1, area.Y1, area.R, area.X2, area.Y2))
            continue;
        // The first area that holds the point gives the number. The loop goes on only to look for
        // an arch, which may be a later area, so onArch can be set while areaNo names another one.
        if (r.areaNo == 0)
            r.areaNo = int(a + 1);
        if (areas[a].AreaKind == QStringLiteral("アーチ")) {
            r.onArch = true;
            break;
        }
    }
    // Only the first area found decides about the slope, and a single curved edge keeps the whole
    // slab at its plan size.
    if (r.areaNo == 0 || hasArc || areas[size_t(r.areaNo - 1)].AreaKind != QStringLiteral("斜版"))
        return r;
    const AreaRec& slope = areas[size_t(r.areaNo - 1)];
    const float g = slope.Gradient;
    const LineArc ref{slope.Line1X1, slope.Line1Y1, 0, slope.Line1X2, slope.Line1Y2};
    // Each corner moves straight away from the slope's reference line until its distance is the
    // length along the slope. With gradient 0.75 and a corner 4000 mm away the factor is 1.25, so
    // the corner moves 1000 mm further out. Corners less than 1 mm from the line stay.
    for (SlabEdgeRec& e : edges) {
        const PlanPoint P = startOf(e.SlabEdge);
        const float d = Dist_PointElement(P, ref).value_or(0);
        if (vb::Fix(d) <= 0)
            continue;
        const std::optional<PlanPoint> F = Point_FootOnElement(P, ref);
        if (!F)
            continue;
        const PlanPoint v = Unit_Vector(*F, P, d * std::sqrt(g * g + 1) - d);
        e.SlabEdge.x1 += v.x;
        e.SlabEdge.y1 += v.y;
    }
    // Only the start points were moved, so each end is taken from the next edge's start to close
    // the outline again; the last edge takes the first one's.
    for (size_t j = 0; j < edges.size(); ++j) {
        const LineArc& next = edges[(j + 1) % edges.size()].SlabEdge;
        edges[j].SlabEdge.x2 = next.x1;
        edges[j].SlabEdge.y2 = next.y1;
        edges[j].SlabEdge.R = 0;
    }
    return r;
}

// Equal means less than 1 mm apart in x and in y, because the differences are cut to whole
// numbers: 0.9 still matches, 1.0 does not.
bool SlabPoint_Same(PlanPoint a, PlanPoint b)
{
    return vb::Fix(double(a.x) - b.x) == 0 && vb::Fix(double(a.y) - b.y) == 0;
}

// Puts four edges in the order long side, short side, opposite side, remaining side, and returns
// true; the edges keep their kinds and their own direction. There must be at least four edges.
// When the two longest are not parallel it returns false and leaves them as they were.
bool Slab_Trapezoid_Order(std::vector<SlabEdgeRec>& edges)
{
    struct Entry {
        SlabEdgeRec edge;
        float length = 0;
    };
    // The sorting works on copies, which also lets the slab's edges be overwritten further down
    // while the originals are still being read.
    std::array<Entry, 4> e;
    for (size_t i = 0; i < 4; ++i)
        e[i] = {edges[i], lengthOf(line(startOf(edges[i].SlabEdge), endOf(edges[i].SlabEdge)))};
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = i + 1; j < 4; ++j)
            if (e[j].length < e[i].length)
                std::swap(e[i], e[j]);
    const LineArc& l3 = e[2].edge.SlabEdge;
    const LineArc& l4 = e[3].edge.SlabEdge;
    const double a3 = Seg_Angle(toD(startOf(l3)), toD(endOf(l3)));
    const double a4 = Seg_Angle(toD(startOf(l4)), toD(endOf(l4)));
    // Angles less than 1 degree apart count as parallel, and so do those within 1 degree of 180,
    // as opposite sides of an outline normally run in opposite directions.
    if (!(std::fabs(vb::Fix(a3 - a4)) == 0 || vb::Fix(std::fabs(a3 - a4) - 180) == 0))
        return false;

    // With equal lengths the third entry serves as the long side and the second as the short one,
    // so the choice does not hang on tiny differences between the last two.
    const LineArc L = (e[2].length == e[3].length ? e[2] : e[3]).edge.SlabEdge;
    const LineArc S = (e[0].length == e[1].length ? e[1] : e[0]).edge.SlabEdge;
    // C is the corner shared by the long and the short side, F the far end of the long side, E the
    // far end of the short side, and G the corner left over.
    PlanPoint C{0, 0}, F{0, 0}, E{0, 0}, G{0, 0};
    if (SlabPoint_Same(startOf(L), startOf(S)) || SlabPoint_Same(startOf(L), endOf(S)))
        C = startOf(L), F = endOf(L);
    if (SlabPoint_Same(endOf(L), startOf(S)) || SlabPoint_Same(endOf(L), endOf(S)))
        C = endOf(L), F = startOf(L);
    if (SlabPoint_Same(C, startOf(S)))
        E = endOf(S);
    if (SlabPoint_Same(C, endOf(S)))
        E = startOf(S);
    for (const Entry& x : e) {
        const PlanPoint p = startOf(x.edge.SlabEdge);
        if (!SlabPoint_Same(p, F) && !SlabPoint_Same(p, C) && !SlabPoint_Same(p, E)) {
            G = p;
            break;
        }
    }
    const auto mid = [](PlanPoint a, PlanPoint b) { return PlanPointD{(double(a.x) + b.x) / 2, (double(a.y) + b.y) / 2}; };
    // The sides are found again by the middles of F-C, C-E, E-G and G-F, which works whichever way
    // each edge was drawn.
    const std::array<PlanPointD, 4> M{mid(F, C), mid(C, E), mid(E, G), mid(G, F)};
    for (size_t k = 0; k < 4; ++k) {
        edges[k] = SlabEdgeRec{};
        for (const Entry& x : e)
            if (Point_OnElement_Check(M[k], line(startOf(x.edge.SlabEdge), endOf(x.edge.SlabEdge)))) {
                edges[k] = x.edge;
                break;
            }
    }
    return true;
}

// Builds a rectangle with the slab's area. With exactly one anchored edge, which must be straight,
// and at least three free ones it stands on that edge; otherwise it is centred on the name point
// with sides 1 to 1.4. The caller may pass null for kind.
CalcOutline Slab_EqualAreaOutline(const std::vector<SlabEdgeRec>& edges, PlanPoint namePoint, const qrt95::SheetDimension& floorL2,
                                  SlabOutlineKind* kind)
{
    OutlineRow row(outlineOf(edges));
    const float area = ArcPolygon_Area(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2);
    int nA = 0, nE = 0;
    size_t r = 0;
    float depth = 0, along = 0;
    for (size_t j = 0; j < edges.size(); ++j) {
        const QString& k = edges[j].SlabEdgeKind;
        if (k == QLatin1String("A")) {
            if (++nA == 1)
                r = j;
            const float L = lengthOf(edges[j].SlabEdge);
            // The depth that gives the slab's area over this edge: 6 m² on a 4 m edge makes 1500
            // mm. It is used only when there is a single anchored edge, so later ones overwriting
            // it do not matter.
            depth = L > 0 ? area / L * 1000 : 0;
            along = L * 1000;
        } else if (k == QLatin1String("E") || k.isEmpty()) {
            ++nE;
        }
    }
    CalcOutline o;
    const bool cantilever = nA == 1 && edges[r].SlabEdge.R == 0 && nE >= 3;
    std::optional<PlanPoint> P3;
    PlanPoint P1, P2;
    if (cantilever) {
        P1 = startOf(edges[r].SlabEdge);
        P2 = endOf(edges[r].SlabEdge);
        // Towards the name point, or the slab's inner point when the name stands on the side's line.
        const auto towards = [&](PlanPoint p) -> std::optional<PlanPoint> {
            const std::optional<PlanPoint> foot = Point_FootOnElement(p, line(P1, P2));
            if (!foot)
                return std::nullopt;
            // The step from the foot to the point is square to the anchored side, so moving it to
            // P2 gives the direction of the neighbouring side.
            return Point_AtDist(P2, P2 + (p - *foot), depth);
        };
        P3 = towards(namePoint);
        if (!P3)
            P3 = towards(ArcPolygon_InnerPoint(1, row.n, row.X1, row.Y1, row.R, row.X2, row.Y2));
    }
    if (P3) {
        const PlanPoint P4 = *P3 + (P1 - P2);
        o.edges = {line(P1, P2), line(P2, *P3), line(*P3, P4), line(P4, P1)};
        setSpans(o, depth / 1000, along / 1000);
        equalAreaEnds(o, edges, 1, floorL2);
    } else {
        // The short side follows from area = 1.4 × s². For 12.6 m² that is 3 m, and the long side
        // is 4.2 m.
        const float s = std::sqrt(area / 1.4f) * 1000, t = s * 1.4f;
        const float cx = namePoint.x, cy = namePoint.y;
        const PlanPoint a{cx - t / 2, cy - s / 2}, b{cx + t / 2, cy - s / 2}, c{cx + t / 2, cy + s / 2},
            d{cx - t / 2, cy + s / 2};
        o.edges = {line(a, b), line(b, c), line(c, d), line(d, a)};
        float span1 = std::sqrt(area / 1.4f);
        // The short span is rounded before it is multiplied, so the long span agrees with the
        // printed short span; the drawn edges keep the unrounded lengths.
        Round_ToUnit(0.01f, span1);
        setSpans(o, span1, span1 * 1.4f);
        equalAreaEnds(o, edges, 0, floorL2);
    }
    if (kind)
        *kind = P3 ? SlabOutlineKind::Cantilever : SlabOutlineKind::EqualArea;
    return o;
}

// Keeps the four edges as sides, with their kinds, and writes the bar-end text from the support
// under each. The slab must have at least four edges, which Slab_FourSideOutline checks before it
// calls this.
CalcOutline Slab_ParallelogramOutline(const SlabRec& slab, const qrt95::SheetDimension& floorL2, const SlabParallelogramInput& in)
{
    // Without supports from the caller an empty set stands in, so the code below needs no second
    // path.
    static const SlabSupports none;
    const SlabSupports& s = in.supports ? *in.supports : none;
    const std::vector<SlabEdgeRec>& edges = slab.SlabEdges;
    CalcOutline o;
    o.isSlab = true;
    // The diagonals of a parallelogram halve each other, so the middle between corners 0 and 2 is
    // the centre of the slab.
    const PlanPoint C{(edges[0].SlabEdge.x1 + edges[2].SlabEdge.x1) / 2, (edges[0].SlabEdge.y1 + edges[2].SlabEdge.y1) / 2};
    const bool cantilever = in.keyName.contains(QLatin1String("CS")) || in.keyName.contains(QLatin1String("cs"));
    std::array<LineArc, 4> sides{};
    for (size_t j = 0; j < 4; ++j) {
        sides[j] = line(startOf(edges[j].SlabEdge), endOf(edges[j].SlabEdge));
        const QString& kind = edges[j].SlabEdgeKind;
        o.kinds[j] = kind;
        if (kind == QLatin1String("A")) {
            o.texts[j] = qrt95::SheetFormula(floorL2) + QLatin1Char('d');
            // With a lap length of 35 an anchored side reads "35d"; on a slab named with "CS" or
            // "cs" a support 0.30 m wide makes it "0.30+35d". If no width is found the plain text
            // stays.
            if (cantilever) {
                const float w = Edge_SupportWidth(sides[j], C, s);
                if (w > 0)
                    o.texts[j] = qrt95::SheetFormula::Joined(qrt95::SheetFormula::Counted(w, &Fmt2dec<float>), QLatin1Char('+'), floorL2,
                                                           QLatin1Char('d'));
            }
        } else if (kind == QLatin1String("P")) {
            // A passing side takes half its support: a width of 0.30 m gives "0.30/2", and no
            // width leaves the text empty.
            const float w = Edge_SupportWidth(sides[j], C, s);
            if (w > 0)
                o.texts[j] = qrt95::SheetFormula::Counted(w, &Fmt2dec<float>) + "/2";
        }
    }
    if (in.onSlope) {
        o.edges = sides;
    } else {
        // Off a slope the sides are measured again against the supports and joined into a new
        // outline; on a slope they are taken as they stand.
        o.edges = Outline_ChainTrueLengths(sides, Slab_EdgeTrueLengths(sides, s));
    }
    if (SlabName_HasVoid(slab.SlabName))
        for (const LineArc& v : slab.SlabVoidEdge)
            s.marks->shape(v.R > 0 ? kMarkArc : kMarkLine, v, kVoidPatternColour);
    return o;
}

// Tries the shapes from the most regular down: parallelogram, trapezoid, then equal area, which
// also takes slabs with a curved edge or other than four edges. When the trapezoid order succeeds,
// the slab's edges stay in that order for the caller.
SlabOutlines Slab_FourSideOutline(SlabRec& slab, const qrt95::SheetDimension& floorL2, const SlabParallelogramInput& parallelogram)
{
    SlabOutlines out;
    std::vector<SlabEdgeRec>& edges = slab.SlabEdges;
    const auto equalArea = [&] {
        out.bars = Slab_EqualAreaOutline(edges, {slab.SlabPosX, slab.SlabPosY}, floorL2, &out.kind);
        out.concrete = out.bars.edges;
        return out;
    };
    if (edges.size() != 4)
        return equalArea();
    for (const SlabEdgeRec& e : edges)
        if (e.SlabEdge.R > 0)
            return equalArea();
    const auto corner = [&](size_t k) { return startOf(edges[k].SlabEdge); };
    const float m13x = (corner(0).x + corner(2).x) / 2, m13y = (corner(0).y + corner(2).y) / 2;
    const float m24x = (corner(1).x + corner(3).x) / 2, m24y = (corner(1).y + corner(3).y) / 2;
    // The outline is a parallelogram when the middles of both diagonals agree to less than 1 mm in
    // x and y. Corners (0,0), (4000,0), (5000,3000), (1000,3000) give (2500,1500) twice.
    if (vb::Fix(double(m13x) - m24x) == 0 && vb::Fix(double(m13y) - m24y) == 0) {
        out.kind = SlabOutlineKind::Parallelogram;
        out.bars = Slab_ParallelogramOutline(slab, floorL2, parallelogram);
        out.concrete = out.bars.edges;
        return out;
    }
    if (!Slab_Trapezoid_Order(edges))
        return equalArea();
    const auto straight = [&](size_t k) { return line(startOf(edges[k].SlabEdge), endOf(edges[k].SlabEdge)); };
    size_t a = 0;
    bool first = true;
    if (Element_Parallel_Check(straight(0), straight(2))) {
        a = 0;
    } else if (Element_Parallel_Check(straight(1), straight(3))) {
        a = 1;
        first = false;
    } else {
        return equalArea();
    }
    out.kind = SlabOutlineKind::Trapezoid;
    // The sides are turned so that a parallel one comes first and its partner third, which the
    // mean length below relies on.
    for (size_t k = 0; k < 4; ++k)
        out.concrete[k] = straight((a + k) % 4);
    const LineArc& ea = out.concrete[0];
    const LineArc& ec = out.concrete[2];
    // The bars get parallel sides of mean length, so their outline keeps the trapezoid's area.
    // Sides of 6 and 4 m give 5000 mm, laid off as 2500 mm to each side of both middles; the
    // concrete keeps the real shape.
    const float Lm = (lengthOf(ea) + lengthOf(ec)) / 2 * 1000;
    const PlanPoint Ma = Element_MidPoint(ea), Mc = Element_MidPoint(ec);
    const PlanPoint s1 = Point_AtDist(Ma, startOf(ea), Lm / 2).value_or(Ma);
    const PlanPoint e1 = Point_AtDist(Ma, endOf(ea), Lm / 2).value_or(Ma);
    const PlanPoint s3 = Point_AtDist(Mc, startOf(ec), Lm / 2).value_or(Mc);
    const PlanPoint e3 = Point_AtDist(Mc, endOf(ec), Lm / 2).value_or(Mc);
    out.bars.edges = {line(s1, e1), line(e1, s3), line(s3, e3), line(e3, s1)};
    if (first)
        setEnds(out.bars, {"A", "A", "E", "A"}, {true, true, false, true}, floorL2);
    else
        setEnds(out.bars, {"A", "A", "A", "E"}, {true, true, true, true}, floorL2);
    out.bars.isSlab = true;
    return out;
}

} // namespace calc
