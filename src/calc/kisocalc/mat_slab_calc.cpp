/*
 * Calculates the mat foundations of a floor. MatSlab_Calc looks up the slab-list mark of each mat,
 * has matRows fill a reused row table with concrete, sub-base and bars, and groups mats whose rows
 * agree. Where a mat meets footings or ground beams, it also returns formwork deductions numbered
 * after the rows those sheets already have, so the counts of both sheets must be known beforehand.
 * A mat that cannot be calculated is recorded and the loop goes on with the next. MatSlab_SheetOut
 * then writes the groups to the slab sheet.
 */
#include "calc/kisocalc/mat_slab_calc.h"
#include "shared/model/jobfiles/zeroed_values.h"
#include "calc/family/calc_zeroed.h"
#include "calc/family/calc_fields.h"
#include "platform/core/palette.h"

#include "calc/kisocalc/footing_rows.h"
#include "calc/kisocalc/kiso_sheet.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/calcgeom/area_formula.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/rebar/slab_bars.h"
#include "shared/model/jobfiles/slb_sub_base.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <algorithm>
#include <cmath>

using namespace qrt95;

namespace calc {

namespace {

using vb::InStr;
using vb::Mid;

constexpr int kFormulaWidth = 20;           // byte columns a formula or contact list may take
// The sign gives the direction: negative moves an outline outward, the positive distances below
// move it inward.
constexpr float kFootingMargin = -100.0f;   // footing outline widened for the notches, mm
constexpr float kMatOutlineInset = 50.0f;   // a mat's outline drawn this far inside, mm
constexpr float kMatCutInset = 100.0f;      // and its net outline
constexpr float kBlindingMargin = 100.0f;   // blinding inside the slab edge: the beams' and footings' own reach past it, mm
constexpr int32_t kNoDraw = 999;
constexpr int32_t kMarkBlack = vb::palette::kBlack;
constexpr int kNotchPolygonArea = 5;        // points from which a notch is measured by its points
constexpr int kSlbKei = 6;                  // line B: diameters 6 .. 17, spacings 18 .. 29
constexpr int kSlbKan = 18;

// Thrown to give up a single mat. It carries the kind alone; the handler in MatSlab_Calc adds the
// mat's number, name and message.
struct MatRejected {
    MatSlabProblem::Kind kind;
};

// Whole-millimetre coincidence of two points.
bool samePoint(PlanPoint a, PlanPoint b)
{
    // Fix cuts toward zero, so points less than 1 mm apart on both axes match: x = 1000.0 matches
    // 1000.5 but not 1001.0.
    return vb::Fix(double(a.x - b.x)) == 0 && vb::Fix(double(a.y - b.y)) == 0;
}

AreaFormula areaTexts(const std::vector<LineArc>& edges)
{
    const EdgeArrays e(edges);
    return Area_Formula(e.n, e.x1, e.y1, e.R, e.x2, e.y2);
}

float arcPolygonArea(const std::vector<LineArc>& edges)
{
    OutlineRow o(edges);
    return ArcPolygon_Area(1, o.n, o.X1, o.Y1, o.R, o.X2, o.Y2);
}

// Besides returning the moved outline it draws it into `marks`, so a caller that needs only the
// geometry leaves a drawing too.
std::vector<LineArc> offset(const std::vector<LineArc>& edges, float distance, int32_t colour, CalcMarks& marks,
                            int16_t style = kMarkSolid)
{
    OutlineRow o(edges);
    std::vector<LineArc> out = Polygon_Offset(1, o.n, distance, kNoDraw, 0, o.X1, o.Y1, o.R, o.X2, o.Y2);
    for (const LineArc& e : out)
        marks.styled(e.R > 0 ? kMarkArc : kMarkLine, e, colour, style);
    return out;
}

// Where footings take the place of the slab in a rectangular mat: the corners of one outline
// that the other lacks, taken by the footing (widened by 100 mm) that holds three or more.
SheetFormula notchArea(const BetaKisoRec& mat, const std::vector<LineArc>& net, const KisoFloor& floor, CalcMarks& marks)
{
    std::vector<PlanPoint> corners, netStarts, candidates;
    // Reads four edges without a check; matRows calls this only after MatSlab_IsRectangle has
    // found exactly four.
    for (size_t i = 0; i < 4; ++i)
        corners.push_back({mat.BetaEdge[i].x1, mat.BetaEdge[i].y1});
    for (const LineArc& e : net)
        netStarts.push_back({e.x1, e.y1});
    const auto matches = [](PlanPoint p, const std::vector<PlanPoint>& set) {
        return std::any_of(set.begin(), set.end(), [&](PlanPoint q) { return samePoint(p, q); });
    };
    // Both directions are needed. A footing that takes off one corner leaves three new corners in
    // the net outline and one corner of the mat that the net outline lacks, together the four
    // points of the notch.
    for (PlanPoint p : netStarts)
        if (!matches(p, corners))
            candidates.push_back(p);
    for (PlanPoint p : corners)
        if (!matches(p, netStarts))
            candidates.push_back(p);
    if (candidates.empty())
        return {};

    float total = 0;
    bool any = false;
    for (const KisoRec& footing : floor.footings) {
        const std::vector<LineArc> wide = offset(Footing_StraightEdges(footing), kFootingMargin, kMarkBlack, marks);
        OutlineRow o(wide);
        std::vector<PlanPoint> inside;
        for (PlanPoint p : candidates)
            if (Point_InPolygon(p, 1, o.n, o.X1, o.Y1, o.R, o.X2, o.Y2))
                inside.push_back(p);
        // Fewer than three points enclose no area.
        if (inside.size() < 3)
            continue;
        any = true;
        const std::vector<LineArc> notch = Kiso_Angle_Calc(inside);
        if (int(inside.size()) >= kNotchPolygonArea) {
            // measured round the polygon in its angle order, not in the order the points were found
            vb::Array1<float> xs(int(notch.size())), ys(int(notch.size()));
            for (size_t i = 0; i < notch.size(); ++i) {
                xs(int(i) + 1) = notch[i].x1;
                ys(int(i) + 1) = notch[i].y1;
            }
            float a = Points_Area(int16_t(notch.size()), xs, ys);
            Round_ToUnit(0.01f, a);
            total += a;
        } else {
            // Up to four points are measured through the area formula.
            total += areaTexts(notch).A;
        }
    }
    // Without a notch the result is an empty formula rather than 0, which is how matRows knows to
    // leave the subtraction out.
    return any ? SheetFormula::Counted(total, &Fmt2dec<float>) : SheetFormula();
}

struct Spans {
    float s1 = 0, s2 = 0;
    SheetFormula t1, t2;
};

// The sides of the rectangle of the outline's area and proportions.
Spans generalSpans(const std::vector<LineArc>& outline)
{
    // The extents below are taken with the same limit of edges, so a longer outline is rejected
    // first.
    if (outline.size() > size_t(kMaxMatEdges))
        throw MatRejected{MatSlabProblem::Outline};
    float A = arcPolygonArea(outline);
    Round_ToUnit(0.01f, A);
    const int n = int(outline.size());
    vb::Array1<float> xs(n), ys(n), xe(n), ye(n);
    for (int i = 1; i <= n; ++i) {
        // Edges are turned into start and end points on the plan first, since the extents are
        // taken from points.
        const PlanEnds p = ArcEnds_FromCentre(outline[size_t(i - 1)]);
        xs(i) = p.start.x;
        ys(i) = p.start.y;
        xe(i) = p.end.x;
        ye(i) = p.end.y;
    }
    const OutlineExtents x = Outline_Extents(int16_t(n), xs, ys, xe, ye, kMaxMatEdges);
    float D = x.across, E = x.along;
    if (D < 10 && E != 0)
        D = A / E;
    if (E < 10 && D != 0)
        E = A / D;
    // Written as negated comparisons so that NaN is rejected along with 0 and negative values,
    // before the division and the root.
    if (!(D > 0) || !(E > 0) || !(A > 0))
        throw MatRejected{MatSlabProblem::Outline};
    // W * L equals A and L / W equals D / E. With A = 24, D = 12000 and E = 8000, W is sqrt(16) =
    // 4 and L is 4 * 1.5 = 6.
    float W = std::sqrt(A * E / D);
    float L = W * D / E;
    // Rounded only after L has been derived from the unrounded W.
    Round_ToUnit(0.01f, W);
    Round_ToUnit(0.01f, L);
    return {W, L, SheetFormula::Figure(Fmt2dec(W)), SheetFormula::Figure(Fmt2dec(L))};
}

Spans rectangleSpans(const std::vector<LineArc>& outline)
{
    // The first two edges are neighbours and so give the two sides; the caller has made sure that
    // the outline is a rectangle.
    const SheetLength a = Element_Length(outline[0]);
    const SheetLength b = Element_Length(outline[1]);
    return {a.metres, b.metres, SheetFormula::Figure(a.text), SheetFormula::Figure(b.text)};
}

QString sumFigure(double sum) { return vb::Format(sum, QStringLiteral("##0.0#")); }

// The contact's lengths as the formula's part: their sum where the lengths joined are too wide.
SheetFormula sumFormula(const MatContact& c)
{
    // Five lengths such as 3.25 joined by plus signs take 24 byte columns, more than the 20
    // allowed, and are replaced by their sum 16.25; four take 19 and stay written out.
    return StrByteWidth(c.text.text()) > kFormulaWidth ? SheetFormula::Counted(double(c.sum), &sumFigure) : c.text;
}

SheetRow deductionRow(const QString& name, SheetFormula formula, const MatContact& c, const SheetFormula& t,
                      bool curved, int rowNo)
{
    // The thickness is read back from its text, so the quantity agrees with the printed formula: a
    // contact of 7.35 m at 0.25 gives -1.8375, rounded to -1.84.
    vb::Currency q = vb::Currency::fromDouble(-1.0 * double(c.sum) * Field_Value(t.text()));
    Round_ToUnit(0.01f, q);
    SheetRow r;
    r.RowNo = int16_t(rowNo);
    r.C_MeiSyo = name;
    // One place, because the deduction belongs to a single mat and is not multiplied by a type's
    // number of elements.
    r.C_ConcKasyo = 1;
    r.C_KataSiki = std::move(formula).takeText();
    r.deducts = kRowFormwork;
    r.C_KataTi = q;
    r.C_KataKasyo = 1;
    (curved ? r.C_KyokumenKata : r.C_HeimenKata) = q;
    return r;
}

void subBaseRow(const QString& name, const std::vector<LineArc>& net, const SlbListRec& mark, KisoRows& rows,
                QVector<LeftOutPart>& leftOut, CalcMarks& marks)
{
    // The area is that of the net outline moved 100 mm inward; the edges moved are drawn in red.
    const AreaFormula o = areaTexts(offset(net, kBlindingMargin, kMarkRed, marks));
    const int w = StrByteWidth(o.area.text());
    // the layers as laid: one below 0 is none
    const QString element = QStringLiteral("耐圧版(") + name + QLatin1Char(')');
    const MatSubBase given = MatSlab_SubBaseSpec(mark.item(5));
    MatSubBase s;
    s.insulation = LeftOut_AtLeastZero(given.insulation, leftOut, element, QStringLiteral("断熱ﾌｫｰﾑ厚さ"));
    s.dampProof = LeftOut_AtLeastZero(given.dampProof, leftOut, element, QStringLiteral("防湿ｼｰﾄ"));   // laid or not
    s.sandBed = LeftOut_AtLeastZero(given.sandBed, leftOut, element, QStringLiteral("砂敷き厚さ"));
    s.blinding = LeftOut_AtLeastZero(given.blinding, leftOut, element, QStringLiteral("捨ｺﾝ厚さ"));
    const double gravel = LeftOut_AtLeastZero(Field_Value(mark.item(4)), leftOut, element, QStringLiteral("砂利厚さ"));
    const int r = rows.nextSubBase();
    rows.at(r, kKisoSubName) = QStringLiteral("耐圧版(") + name + QLatin1Char(')');
    // An area formula that is empty or wider than 20 byte columns is replaced by the area as a
    // figure with a caption.
    rows.setSubArea(r, w >= 1 && w <= kFormulaWidth
                           ? o.area
                           : SheetFormula::Joined(u"(捨ｺﾝ面積= ", SheetFormula::Counted(o.A, &Fmt2dec<float>), QLatin1Char(')')));
    // Thicknesses are entered in millimetres and stored in metres: 50 is stored as 0.05.
    rows.at(r, kKisoSub11) = Fmt3dec(s.insulation / 1000);
    // Stored as a flag that matRow tests for being above 0; the sheet shows an area for this layer
    // and no thickness.
    rows.at(r, kKisoSub12) = s.dampProof > 0 ? QStringLiteral("1") : QStringLiteral("0");
    rows.at(r, kKisoSub13) = Fmt3dec(s.sandBed / 1000);
    rows.at(r, kKisoBlinding) = Fmt3dec(s.blinding / 1000);
    rows.at(r, kKisoGravel) = Fmt3dec(gravel / 1000);
}

// Returns the position counted from 1, with 0 for no match. The name must agree exactly, and of
// duplicate marks the first is taken.
int markOf(const QString& name, const std::vector<SlbListRec>& slabs)
{
    for (size_t m = 0; m < slabs.size(); ++m)
        if (slabs[m].item(1) == name)
            return int(m + 1);
    return 0;
}

// The rows of one mat; its deductions into `d`.
void matRows(const BetaKisoRec& mat, const SlbListRec& mark, int16_t markNo, const KisoFloor& floor,
             const JobSettings& settings, const MatSlabSheetsBefore& before, KisoRows& rows, MatDeductions& d,
             QVector<LeftOutPart>& leftOut, CalcMarks& marks)
{
    if (mat.BetaEdge.size() < 3)
        throw MatRejected{MatSlabProblem::Outline};
    // The net outline counts only when it has at least three edges; otherwise the mat's own
    // outline stands in for it.
    const std::vector<LineArc>& net = mat.BetaCut.size() >= 3 ? mat.BetaCut : mat.BetaEdge;
    // This one text enters the concrete formula, the deductions and the bars, so they share the
    // same rounded thickness.
    const SheetFormula t = SheetFormula::Counted(MatSlab_ThicknessMetres(mark.item(2)), &MatSlab_ThicknessText);
    const QString name = mat.BetaName;

    const int c = rows.nextConcrete();
    rows.at(c, kKisoName) = QStringLiteral("基礎耐圧版(") + name + QLatin1Char(')');
    Spans spans;
    // A rectangle keeps its sides readable in the formula and subtracts the footing notches: with
    // sides 6.00 and 4.00, a notch of 1.44 and a thickness of 0.25 it reads
    // "((6.00*4.00)-1.44)*0.25".
    if (MatSlab_IsRectangle(mat.BetaEdge)) {
        const std::vector<LineArc> four(mat.BetaEdge.begin(), mat.BetaEdge.begin() + 4);
        const AreaFormula o = areaTexts(four);
        const SheetFormula F = o.area.isEmpty() ? SheetFormula::Counted(o.A, &Fmt2dec<float>) : o.area;
        const SheetFormula N = notchArea(mat, net, floor, marks);
        rows.setConcrete(c, N.isEmpty() ? SheetFormula::Joined(F, QLatin1Char('*'), t)
                                        : SheetFormula::Joined("((", F, ")-", N, QLatin1Char(')'), QLatin1Char('*'), t));
        spans = rectangleSpans(mat.BetaEdge);
    } else {
        // The net area already lacks what was cut out, so no notch is subtracted here. The spans
        // for the bars still come from the full outline.
        float A = arcPolygonArea(net);
        rows.setConcrete(c, SheetFormula::Joined(u"(面積= ", SheetFormula::Counted(A, &Fmt2dec<float>), ")*", t));
        spans = generalSpans(mat.BetaEdge);
    }

    const MatDeductions own = MatSlab_DeductionRows(floor.floor, name, t, MatSlab_Contacts(mat, floor), before);
    d.footing += own.footing;
    d.groundBeam += own.groundBeam;
    subBaseRow(name, net, mark, rows, leftOut, marks);

    // The setting's entry followed by "d", so 35 becomes "35d"; the sheet rows later put the bar
    // diameter in for "d".
    const qrt95::SheetFormula anchorage = qrt95::SheetFormula(Field_AsEntered(settings.Syoki_L2)) + QLatin1Char('d');
    MatRebarInput in{spans.s1, spans.s2, spans.t1, spans.t2, t, anchorage, markNo, &mark, name};
    MatSlab_Rebar(in, rows);
}

} // namespace

void MatFoundation_Draw(const BetaKisoRec& mat, int32_t colour, CalcMarks& marks)
{
    try {
        // A negative colour skips the outline and leaves the net outline alone. Colour 0 draws the
        // outline solid, the others dotted; the net outline is solid in either case.
        if (colour >= 0 && mat.BetaEdge.size() >= 3)
            offset(mat.BetaEdge, kMatOutlineInset, colour, marks, colour == 0 ? kMarkSolid : kMarkDotted);
        if (mat.BetaCut.size() >= 3)
            offset(mat.BetaCut, kMatCutInset, colour, marks);
    } catch (const vb::Error&) {
        // an outline too large to move is only not drawn; the calculation names it
    }
}

// elementNo counts from 1, as MatSlab_Calc hands it to the grouping; a number outside the floor's
// mats is passed over.
void MatSlab_DrawTypes(const KisoFloor& floor, const CalcRowGroups& groups, CalcMarks& marks)
{
    for (const CalcRowType& t : groups.types)
        for (const CalcPlace& p : t.places)
            if (p.elementNo >= 1 && size_t(p.elementNo) <= floor.mats.size())
                MatFoundation_Draw(floor.mats[size_t(p.elementNo - 1)], kMarkLightGreen, marks);
}

QString MatSlabName_ErrorText(const QString& name)
{
    const QChar cr(13);
    return QStringLiteral("処理できないベタ基礎<") + name + QStringLiteral(">があります。") + cr +
           QStringLiteral("　") + cr +
           QStringLiteral("ご面倒をおかけしますが、本プログラムを再起動し、基礎伏図で、該当ベタ基礎を描き直して下さい。");
}

QString MatSlabTableFull_Text(const QString& name)
{
    return QStringLiteral("ベタ基礎<") + name + QStringLiteral(">の行または同じ耐圧版が多すぎて計算書に書き込めません。");
}

CalcFailure MatSlabProblem_Failure(const MatSlabProblem& problem, int floor)
{
    // The plan file is named only for a bad outline, since a missing mark or a full table does not
    // lie in that file.
    CalcFailure f{problem.title, problem.text,
                  problem.kind == MatSlabProblem::Outline ? BetaKisoFileName(floor) : QString(), problem.name};
    f.nameError = problem.kind != MatSlabProblem::TableFull;
    return f;
}

MatSubBase MatSlab_SubBaseSpec(const QString& entry)
{
    // the layers are read from copies of their parts, told as the entry where one counts as 0; a
    // code of the older layout as the slab on grade and the earthwork read it
    const StoredZero_From from(entry);
    const QString a5 = SlbSubBase_Counted(entry);
    // A layer's number is looked for directly behind its letter, within ten characters: f
    // insulation, p damp-proofing, s sand bed.
    const auto after = [&a5](const char* letter) {
        return Field_Value(Mid(a5, InStr(a5, QString::fromLatin1(letter)) + 1, 10));
    };
    MatSubBase s;
    s.insulation = after("f");
    s.dampProof = after("p");
    s.sandBed = after("s");
    // The blinding has no letter; its number starts at the third character.
    s.blinding = Field_Value(Mid(a5, 3, 10));
    return s;
}

float MatSlab_ThicknessMetres(const QString& mm)
{
    return Field_Single(Field_Value(mm) / 1000);
}

QString MatSlab_ThicknessText(float v)
{
    // Shows a third decimal only when there is one. Str gives " .25" for 0.25, nothing follows the
    // second decimal, and the text has two decimals; 0.225 has a 5 there and gets three. A whole
    // number has no point, so p is 0, and it gets two.
    const QString s = vb::Str(v);
    const int p = InStr(s, QStringLiteral("."));
    return Mid(s, p + 3).isEmpty() ? Fmt2dec(v) : Fmt3dec(v);
}

QString MatSlab_Thickness(const QString& mm)
{
    return MatSlab_ThicknessText(MatSlab_ThicknessMetres(mm));
}

bool MatSlab_IsRectangle(const std::vector<LineArc>& outline)
{
    // Needs exactly four straight edges; the diagonals decide the rest.
    if (outline.size() != 4 || std::any_of(outline.begin(), outline.end(), [](const LineArc& e) { return e.R > 0; }))
        return false;
    const auto diagonal = [&](size_t a, size_t b) {
        const float dx = outline[a].x1 - outline[b].x1, dy = outline[a].y1 - outline[b].y1;
        float d = std::sqrt(dx * dx + dy * dy) / 1000;
        // Rounded to 0.01 m so that small drawing differences do not count: diagonals of 10.002
        // and 10.004 m are both 10.00. The exact comparison of floats below relies on this
        // rounding.
        Round_ToUnit(0.01f, d);
        return d;
    };
    return diagonal(0, 2) == diagonal(1, 3);
}

std::vector<LineArc> Kiso_Angle_Calc(std::vector<PlanPoint> points)
{
    if (points.empty())
        return {};
    const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                  [](PlanPoint a, PlanPoint b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                  [](PlanPoint a, PlanPoint b) { return a.y < b.y; });
    // Computed before the sort, because the four iterators would point at other points afterwards.
    const double cx = (double(minX->x) + maxX->x) / 2, cy = (double(minY->y) + maxY->y) / 2;
    // Ordered by angle round the centre of the bounding box. For a square from (0,0) to
    // (2000,2000) the order is (0,0), (2000,0), (2000,2000), (0,2000), at -135, -45, 45 and 135
    // degrees. Points at the same angle keep the order in which they came.
    std::stable_sort(points.begin(), points.end(), [&](PlanPoint a, PlanPoint b) {
        return std::atan2(a.y - cy, a.x - cx) < std::atan2(b.y - cy, b.x - cx);
    });
    std::vector<LineArc> edges;
    for (size_t i = 0; i < points.size(); ++i) {
        // The modulo joins the last point to the first, which closes the outline.
        const PlanPoint a = points[i], b = points[(i + 1) % points.size()];
        edges.push_back({a.x, a.y, 0, b.x, b.y});
    }
    return edges;
}

void MatContact::add(const LineArc& edge)
{
    const SheetLength l = Element_Length(edge);
    if (!text.isEmpty())
        text += QLatin1Char('+');
    text += SheetFormula::Figure(l.text);
    sum += l.metres;
}

MatContacts MatSlab_Contacts(const BetaKisoRec& mat, const KisoFloor& floor)
{
    MatContacts c;
    const std::vector<LineArc>& net = mat.BetaCut.size() >= 3 ? mat.BetaCut : mat.BetaEdge;
    for (const LineArc& e : net) {
        // An edge is placed by its midpoint alone: its full length counts as contact when that
        // point lies on a side of a beam or footing.
        const PlanPoint m = Element_MidPoint(e);
        const PlanPointD at{m.x, m.y};
        const auto on = [&at](const LineArc& side) { return Point_OnElement_Check(at, side); };
        const bool arc = e.R > 0;
        bool beam = std::any_of(floor.beams.begin(), floor.beams.end(),
                                [&](const BeamRec& b) { return on(b.A) || on(b.B); });
        if (beam) {
            (arc ? c.beamArc : c.beamLine).add(e);
            // Beams go first and end the search, so an edge on both a beam and a footing is
            // deducted once, from the ground beams.
            continue;
        }
        bool footing = std::any_of(floor.strips.begin(), floor.strips.end(),
                                   [&](const CfKisoRec& s) { return on(s.CftS1) || on(s.CftS2); }) ||
                       std::any_of(floor.footings.begin(), floor.footings.end(), [&](const KisoRec& f) {
                           return std::any_of(f.DksEdge.begin(), f.DksEdge.end(), on);
                       });
        // An edge that touches neither kind adds nothing. Arcs are kept apart because they are
        // deducted from curved formwork.
        if (footing)
            (arc ? c.footingArc : c.footingLine).add(e);
    }
    return c;
}

MatDeductions MatSlab_DeductionRows(int16_t floor, const QString& name, const SheetFormula& thickness,
                                    const MatContacts& contacts, const MatSlabSheetsBefore& before)
{
    MatDeductions d;
    const QString place = KaiName_At(floor);
    const auto formula = [&](const MatContact& c) {
        // For contacts of 3.25 and 4.10 m and a thickness of 0.25 this reads
        // "-1*(3.25+4.10)*0.25".
        return SheetFormula::Joined("-1*(", sumFormula(c), ")*", thickness);
    };
    // Without rows on the footing sheet there is nothing to deduct from, and no row is made.
    if (before.footingRows > 0) {
        const QString row = place + QStringLiteral("階･耐圧版の取合差引(") + name + QLatin1Char(')');
        int k = before.footingRows;
        // The number is raised only when a row is added, so none is skipped: after 12 footing rows
        // a straight and a curved contact become 13 and 14, and a curved one alone becomes 13.
        if (!contacts.footingLine.text.isEmpty())
            d.footing.append(deductionRow(row, formula(contacts.footingLine), contacts.footingLine, thickness, false, ++k));
        if (!contacts.footingArc.text.isEmpty())
            d.footing.append(deductionRow(row, formula(contacts.footingArc) + QLatin1Char('B'), contacts.footingArc,
                                          thickness, true, ++k));
    }
    if (before.groundBeamRows >= 1) {
        const QString row = place + QStringLiteral("階･耐圧版との取合差引(") + name + QLatin1Char(')');
        int k = before.groundBeamRows;
        if (!contacts.beamLine.text.isEmpty())
            d.groundBeam.append(deductionRow(row, formula(contacts.beamLine), contacts.beamLine, thickness, false, ++k));
        if (!contacts.beamArc.text.isEmpty())
            d.groundBeam.append(deductionRow(row, formula(contacts.beamArc), contacts.beamArc, thickness, true, ++k));
    }
    return d;
}

void MatSlab_Rebar(const MatRebarInput& in, KisoRows& rows)
{
    SlabBarHead h;
    float s1 = in.span1, s2 = in.span2;
    SheetFormula t1 = in.span1Text, t2 = in.span2Text;
    // The longer span has to come first for ChoHen; figure and text are swapped together so that
    // they keep describing the same side.
    if (s1 < s2) {
        std::swap(s1, s2);
        std::swap(t1, t2);
    }
    h.ChoHen = t1;
    h.TanHen = t2;
    h.HasiSiki.fill(in.anchorage);
    h.SlbNo = in.markNo;
    h.BuiMei = QLatin1Char('(') + in.name + QLatin1Char(')');
    h.SlabAtu = in.thickness;
    // Twelve pairs: k = 11 reads the last diameter from item 17 and the last spacing from item 29.
    for (int k = 0; k < 12; ++k) {
        h.Kei[size_t(k)] = in.mark->item(kSlbKei + k);
        h.Kan[size_t(k)] = in.mark->item(kSlbKan + k);
    }
    // The builder gets just the bar rows still free in the element's table: with 30 in use it gets
    // 2.
    const int room = kKisoRows - rows.barCount;
    if (room < 1)
        throw KisoRowsFull();
    BarRows bars(room);
    SlabBar_Panel(SlabBarCaller::MatSlab, h, in.mark->item(3), bars);
    // The builder numbers its rows from 1; nextBar gives the row in the element's table, and the
    // two differ when bar rows were there before.
    for (int i = 1; i <= bars.Rows; ++i) {
        const int r = rows.nextBar();
        rows.at(r, kKisoBarName) = bars.Name(i);
        rows.at(r, kKisoDiameter) = bars.Dia(i);
        rows.setLength(r, bars, i);
        rows.at(r, kKisoJoints) = bars.Joint(i);
        rows.setCount(r, bars.Count(i));
    }
}

MatSlabResult MatSlab_Calc(const KisoFloor& floor, const std::vector<SlbListRec>& slabs, const JobSettings& settings,
                           const MatSlabSheetsBefore& before, CalcMarks& marks)
{
    MatSlabResult out;
    // A copy that advances with the accepted deductions, so the next mat's rows are numbered after
    // them while `before` stays as given.
    MatSlabSheetsBefore running = before;
    KisoRows rows;
    for (size_t i = 0; i < floor.mats.size(); ++i) {
        const int16_t X = int16_t(i + 1);
        const BetaKisoRec& mat = floor.mats[i];
        ZeroedReadings_PlanTaken(floor.floor, ZeroedPlan::Mats, mat.BetaName, mat.unread);
        // Drawn before the mark is looked up, so a mat that is rejected below has still been put
        // on the drawing.
        MatFoundation_Draw(mat, kMarkWhite, marks);
        const auto problem = [&](MatSlabProblem::Kind kind) {
            if (kind == MatSlabProblem::TableFull)
                out.problems.append({kind, X, mat.BetaName, kMatTableFullTitle, MatSlabTableFull_Text(mat.BetaName)});
            else
                out.problems.append({kind, X, mat.BetaName, kMatNameErrorTitle, MatSlabName_ErrorText(mat.BetaName)});
        };
        const int m = markOf(mat.BetaName, slabs);
        if (m == 0) {
            problem(MatSlabProblem::NoMark);
            continue;
        }
        CalcReadings_SlabMarkTaken(slabs[size_t(m - 1)].SlbName);
        if (Field_Value(slabs[size_t(m - 1)].item(2)) < 0) {
            // a thickness below 0 would give negative concrete and deductions: the mat writes no
            // row and is named (a mat of thickness 0 keeps its rows of 0)
            LeftOut_Add(out.leftOut, {floor.floor, QStringLiteral("耐圧版(") + mat.BetaName + QLatin1Char(')'),
                                      LeftOut_FieldBelowZero(QStringLiteral("ｽﾗﾌﾞ厚さ"))});
            continue;
        }
        // The table is shared by the mats, and one that was given up part-way leaves its rows
        // behind.
        rows.clear();
        // Deductions are collected apart and joined to the result only once the mat has been
        // grouped, so a rejected mat leaves none in the other sheets.
        MatDeductions d;
        try {
            matRows(mat, slabs[size_t(m - 1)], int16_t(m), floor, settings, running, rows, d, out.leftOut, marks);
        } catch (const MatRejected& r) {
            problem(r.kind);
            continue;
        } catch (const KisoRowsFull&) {
            problem(MatSlabProblem::TableFull);
            continue;
        } catch (const vb::Error&) {
            problem(MatSlabProblem::TableFull);
            continue;
        }
        double x = mat.BetaX, y = mat.BetaY;
        // X counts from 1 and becomes the place's element number, by which MatSlab_DrawTypes finds
        // the mat again.
        if (!BarRows_GroupSame(rows.takeForGrouping(), X, x, y, out.groups)) {
            problem(MatSlabProblem::TableFull);
            continue;
        }
        out.footingDeductions += d.footing;
        out.groundBeamDeductions += d.groundBeam;
        // Advanced only for an accepted mat; otherwise the numbers of the next deductions would
        // leave a gap.
        running.footingRows += int(d.footing.size());
        running.groundBeamRows += int(d.groundBeam.size());
    }
    return out;
}

void MatSlab_SheetOut(CalcFloorOutput& out, int16_t floor, const CalcRowGroups& groups, const JobSettings& settings)
{
    // The five tags are matched by position to KisoSheetTags: concrete, formwork, bar length, bar
    // count, sub-base. Swapping two would make a formula error name the wrong quantity.
    KisoSheetSettings sheet{KisoSheetStyle::Mat,
                            {QStringLiteral("階･基礎耐圧版･ｺﾝｸﾘｰﾄ"), QStringLiteral("階･基礎耐圧版･型枠"),
                             QStringLiteral("階･基礎耐圧版･鉄筋長さ"), QStringLiteral("階･基礎耐圧版･鉄筋本数"),
                             QStringLiteral("階･基礎耐圧版･捨ｺﾝ･砂利")},
                            settings.TekkinInpSw == QLatin1String("1")};
    // Appends to the floor's KSLB sheet, continuing after rows already there.
    KisoSheet_Write(out, KSLB, floor, groups, sheet);
    out.drawingNumbers.append({ZuNbFile::Btks, floor, CalcOutput_DrawingNumbers(groups), {}});
}

} // namespace calc
