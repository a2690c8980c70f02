/*
 * Finds what a ground beam loses or gains where it meets footings, strip footings and columns.
 * GroundBeamPlan prepares the edge arrays and grids of a floor that the other functions search.
 * KisoBeam_FootingDeduct_Rows writes rows for footings crossed right through, then for both ends:
 * footingAtEnd and stripAtEnd find the length inside and the list figures, and endRows chooses the
 * formula. KisoBeam_SubBaseDeduct_Len sums lengths from the same kind of crossings, and
 * KisoBeam_EndColumn_Len measures columns at the ends. Plan coordinates are in millimetres, while
 * the rows and returned lengths are in metres.
 */
#include "calc/kisocalc/ground_beam_deduct.h"

#include "calc/family/calc_fields.h"
#include "calc/kisocalc/footing_rows.h"
#include "platform/core/palette.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/calcgeom/plan_lookups.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/jobfiles/job_settings.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace qrt95;

namespace calc {

namespace {

constexpr int16_t kOnBoth = 1;                 // a crossing must lie on both elements
constexpr float kEndColumnProbe = 10000;       // mm beyond the end point
constexpr float kEndColumnBeyond = 100;        // mm beyond the column's far face

// A length in metres as the rows write it (two decimals).
SheetFormula metresFigure(float m)
{
    return SheetFormula::Counted(m, &Fmt2dec<float>);
}

// Lengths are brought to the 0.01 m the rows show, so the comparisons and sums made with them use
// nearly the same figures as the written formulas.
float rounded(float v)
{
    Round_ToUnit(0.01f, v);
    return v;
}

float metres(const QString& mm) { return Field_Single(Field_Value(mm) / 1000); }

PlanPointD toD(PlanPoint p) { return {p.x, p.y}; }
PlanPoint toF(PlanPointD p) { return {float(p.x), float(p.y)}; }

// Gives no point when the elements do not meet within both their extents. The crossing is computed
// in double and narrowed to the float of the plan points.
std::optional<PlanPoint> crossing(PlanPoint ref, const LineArc& a, const LineArc& b)
{
    const Crossing c = Element_Intersect(toD(ref), kOnBoth, a, b);
    if (c.count == 0)
        return std::nullopt;
    return toF(c.at);
}

// The floor is padded to two digits: floor 1 and footing F1 give "01+F1", and a strip S1 gives
// "01*S1". The text must match the list's key exactly.
QString floorKey(int16_t floor, QChar sep, const QString& name)
{
    return QStringLiteral("%1").arg(floor, 2, 10, QLatin1Char('0')) + sep + name;
}

// The test is case-sensitive, so "wC" and "WC" count while "wc" does not. Such a column is not
// added to a footing's key.
bool isWallColumnName(const QString& name)
{
    return name.contains(QLatin1String("wC")) || name.contains(QLatin1String("WC"));
}

// The formula texts of one beam against one footing: its width, height, the level term and the
// tails that make a formwork formula curved for an arc beam.
struct DeductTexts {
    SheetFormula W, H;
    // G is the beam's level in metres and D the beam height less G, so D is the depth of the
    // beam's bottom from the same level as the footing's top.
    float G = 0, D = 0;
    SheetFormula Gs;    // inside a deduction of a footing passed through: H & Gs
    SheetFormula Ge;    // inside a deduction at an end: H & Ge
    SheetFormula Ga;    // inside an addition at an end: Lc & Ga
    // The tails finish a formula whose head is left open: K1 closes a bracket, K2 and K4 begin
    // with an operator, and K3 follows a head that already ends in "*". A tail is not
    // interchangeable with another.
    SheetFormula K1, K2, K3, K4;
    // where a deduction a stored dimension below 0 leaves out is named, and the beam it is of
    QVector<LeftOutPart>* leftOut = nullptr;
    QString beam;
};

struct EndLabels {
    QString deduct, slope, add;
    QString of;   // the footing or strip ("F1", "布基礎(S1)") and the caption of its top, as named
    QString top;
};

// A deduction left out: the top of what the beam meets, or its slope height, is below 0 (it
// would take off more than the beam holds).
void namedBelowZero(const DeductTexts& t, const QString& of, const QString& caption)
{
    if (t.leftOut)
        LeftOut_Add(*t.leftOut, {0, t.beam, LeftOut_FieldBelowZero(of + QStringLiteral("の") + caption)});
}

// Concrete and formwork count their rows separately, so c and f may differ. The label goes to the
// concrete row alone.
void addRow(KisoRows& rows, const QString& label, SheetFormula conc, SheetFormula form, bool deduction = false)
{
    const int c = rows.nextConcrete();
    rows.at(c, kKisoName) = label;
    rows.setConcrete(c, std::move(conc));
    const int f = rows.nextFormwork();
    rows.setFormwork(f, std::move(form));
    // The minus sign in the formula does not set this mark; a deduction has to be flagged on both
    // of its rows as well.
    if (deduction) {
        rows.deduct(c, kRowConcrete);
        rows.deduct(f, kRowFormwork);
    }
}

// The same, its concrete and formwork taken off the beam.
void deductRow(KisoRows& rows, const QString& label, SheetFormula conc, SheetFormula form)
{
    addRow(rows, label, std::move(conc), std::move(form), true);
}

// The rows of an end of the beam inside a footing or strip footing: top Lc below the level the
// beam's bottom is measured from, slope height Hs; L the length of beam inside (m).
void endRows(const DeductTexts& t, float L, float Lc, float Hs, const EndLabels& lab, KisoRows& rows)
{
    if (Lc < 0 || Hs < 0) {
        namedBelowZero(t, lab.of, Lc < 0 ? lab.top : QStringLiteral("法面高"));
        return;
    }
    const SheetFormula Lt = metresFigure(L), Lct = metresFigure(Lc);
    const float D = t.D;
    // Without a slope the part inside is a plain block. The slope cases below divide by Hs, so
    // this branch has to return first.
    if (Hs == 0) {
        if (D >= Lc) {
            // With L = 0.50, H = 0.80, G = 0 and Lc = 0.60 the beam reaches 0.20 into the footing:
            // -0.50*(0.80-0.60) times the width. At D = Lc the row is still written, with a
            // bracket worth 0.
            const SheetFormula head = SheetFormula::Joined(QLatin1Char('-'), Lt, "*(", t.H, t.Ge, QLatin1Char('-'), Lct);
            deductRow(rows, lab.deduct, head + ")*" + t.W, head + t.K1);
        } else {
            // The beam's bottom lies above the footing's top, so the gap is filled: H = 0.50 and
            // Lc = 0.60 over 0.50 give 0.50*(0.60-0.50) times the width.
            const SheetFormula head = SheetFormula::Joined(Lt, "*(", Lct, t.Ga, QLatin1Char('-'), t.H);
            addRow(rows, lab.add, head + ")*" + t.W, head + t.K1);
        }
        return;
    }
    // Hs is above 0 from here on, so exactly one of the three cases below applies: the bottom is
    // at or under the whole slope, within it, or above it.
    const float top = Lc + Hs;
    if (top <= D) {
        // The part inside is a trapezoid. D = 1.00, Lc = 0.50, Hs = 0.30 and L = 0.60 give
        // -(0.20+0.50)*0.60/2 times the width.
        const SheetFormula T1t = metresFigure(rounded(D - Lc)), T2t = metresFigure(rounded(D - Lc - Hs));
        const SheetFormula head = SheetFormula::Joined("-(", T2t, QLatin1Char('+'), T1t, ")*", Lt);
        deductRow(rows, lab.deduct, head + "/2*" + t.W, head + t.K2);
    }
    // at D = Lc + Hs the slope is whole: taken off once, above
    if (Lc <= D && D < top) {
        const float T1 = rounded(D - Lc);
        // X is the length over which the slope lies above the beam's bottom, by similar triangles.
        // D = 0.70, Lc = 0.50, Hs = 0.40 and L = 0.80 give T1 = 0.20 and X = 0.40: a triangle of
        // 0.40 by 0.20 is taken off and another of 0.40 by 0.20 added beyond it.
        const float X = rounded(L * T1 / Hs);
        const SheetFormula T1t = metresFigure(T1), Xt = metresFigure(X);
        // A triangle whose written figures read 0 gets no deduction row. At D = Lc this leaves
        // just the addition.
        if (LeadDecimal(T1t.text()) > 0 && LeadDecimal(Xt.text()) > 0) {
            const SheetFormula head = SheetFormula::Joined("-(", Xt, QLatin1Char('*'), T1t, ")/2*");
            deductRow(rows, lab.slope, head + t.W, head + t.K3);
        }
        const SheetFormula Lrt = metresFigure(rounded(L - X)), D3t = metresFigure(rounded(top - D));
        const SheetFormula head = SheetFormula::Joined(QLatin1Char('('), Lrt, QLatin1Char('*'), D3t, ")/2*");
        addRow(rows, lab.add, head + t.W, head + t.K3);
    }
    if (D < Lc) {
        // The gap is a trapezoid that grows along the slope: D = 0.40, Lc = 0.50 and Hs = 0.30
        // give (0.40+0.10)/2 times the length and the width.
        const SheetFormula D1t = metresFigure(rounded(Lc - D)), D2t = metresFigure(rounded(Lc - D + Hs));
        const SheetFormula head = SheetFormula::Joined(QLatin1Char('('), D2t, QLatin1Char('+'), D1t, ")/2*", Lt);
        addRow(rows, lab.add, head + QLatin1Char('*') + t.W, head + t.K4);
    }
}

EndLabels footingLabels(const QString& name)
{
    const QString fd = Str_PadLeftBytes(QLatin1Char('(') + name + QStringLiteral("差引き)"));
    return {fd, fd, Str_PadLeftBytes(QLatin1Char('(') + name + QStringLiteral("梁底増打)")), name,
            QStringLiteral("柱脚長")};
}

EndLabels stripLabels(const QString& name)
{
    const QString sd = QStringLiteral("(布基礎 ") + name + QStringLiteral("による欠如)");
    QString sd2 = sd + QStringLiteral("差引き)");
    // The longer caption is used if it fits the name column; otherwise a caption shorter by one
    // character is taken, without padding.
    sd2 = StrByteWidth(sd2) > kSheetNameWidth ? sd + QStringLiteral("差引)") : Str_PadLeftBytes(sd2);
    return {Str_PadLeftBytes(sd), sd2, Str_PadLeftBytes(QLatin1Char('(') + name + QStringLiteral("梁底増打)")),
            QStringLiteral("布基礎(") + name + QLatin1Char(')'), QStringLiteral("立上壁高さ")};
}

// Crossings of the centre line with a footing's edges, the footing's label point choosing.
std::vector<PlanPoint> footingCrossings(const GroundBeamPlan& plan, size_t k, const LineArc& axis)
{
    const KisoRec& f = plan.floor.footings[k];
    // An edge adds at most one point. Callers take exactly two points as a footing passed right
    // through and leave other counts alone.
    std::vector<PlanPoint> out;
    for (const LineArc& e : plan.footingEdges(k))
        if (const auto c = crossing({f.DksX, f.DksY}, axis, e))
            out.push_back(*c);
    return out;
}

// The footing at end point p: the first footing holding p whose edge crossing leads to a list
// entry; its rows.
void footingAtEnd(const GroundBeamPlan& plan, const DeductTexts& t, const LineArc& axis, PlanPoint p,
                  KisoRows& rows)
{
    const KisoFloor& fl = plan.floor;
    // The near search gives candidates; inFooting decides. A footing that yields no row is passed
    // over and the next candidate is tried.
    for (const size_t k : plan.footingsNear(p)) {
        if (!plan.inFooting(p, k))
            continue;
        const KisoRec& f = fl.footings[k];
        QString key = floorKey(fl.floor, QLatin1Char('+'), f.DksName);
        if (const int16_t c = plan.columnAt(p); c > 0) {
            const QString& cn = fl.columns.columns[size_t(c - 1)].Name;
            // A column standing at the end point becomes part of the key, so F1 under C1 on floor
            // 1 is looked up as "01+F1*C1". Footings passed right through are looked up without
            // the column.
            if (!isWallColumnName(cn))
                key += QLatin1Char('*') + cn;
        }
        for (const LineArc& e : plan.footingEdges(k)) {
            const auto x = crossing(p, axis, e);
            if (!x)
                continue;
            const auto mark = std::find_if(plan.footingList.begin(), plan.footingList.end(),
                                           [&](const DksListRec& m) { return m.MarkName() == key; });
            if (mark == plan.footingList.end())
                continue;
            // The length inside runs from the beam's end to the footing's edge: 850 mm gives 0.85.
            const float L = rounded(Dist(p, *x) / 1000);
            endRows(t, L, rounded(metres(mark->v(DKSkb))), rounded(metres(mark->v(DKSnr))), footingLabels(f.DksName),
                    rows);
            // One footing is enough for an end; going on would write rows for a second one that
            // overlaps it.
            return;
        }
    }
}

void stripAtEnd(const GroundBeamPlan& plan, const DeductTexts& t, const LineArc& axis, PlanPoint p, KisoRows& rows)
{
    // The result is 1-based, with 0 for none. It fits floor.strips because the constructor puts
    // the strips into stripSides in the same order.
    const int16_t k = plan.stripGrid.findAtPoint(plan.stripSides, p, 0);
    if (k == 0)
        return;
    const CfKisoRec& strip = plan.floor.strips[size_t(k - 1)];
    auto x = crossing(p, axis, strip.CftS1);
    // The second side is tried only if the axis does not meet the first. Without a crossing there
    // is no length to deduct and no row.
    if (!x)
        x = crossing(p, axis, strip.CftS2);
    if (!x)
        return;
    const QString key = floorKey(plan.floor.floor, QLatin1Char('*'), strip.CftName);
    const auto mark = std::find_if(plan.stripList.begin(), plan.stripList.end(),
                                   [&](const CftListRec& m) { return m.item(1) == key; });
    if (mark == plan.stripList.end())
        return;
    const float L = rounded(Dist(p, *x) / 1000);
    endRows(t, L, rounded(metres(mark->item(CFTkb))), rounded(metres(mark->item(CFTnr))), stripLabels(strip.CftName),
            rows);
}

} // namespace

GroundBeamPlan::GroundBeamPlan(const KisoFloor& f, const std::vector<DksListRec>& footings,
                               const std::vector<CftListRec>& strips, std::shared_ptr<const FootingOutlines> outlines)
    : floor(f), footingList(footings), stripList(strips),
      footingOutlinesMade(outlines ? std::move(outlines) : std::make_shared<const FootingOutlines>(f.footings)),
      footingOutlines(*footingOutlinesMade)
{
    std::vector<MemberPiece> pieces;
    for (const CfKisoRec& s : f.strips)
        pieces.push_back({s.CftAxis, s.CftS1, s.CftS2});
    stripSides = TwoSidedArrays::of(pieces, int(pieces.size()));
    // The beams keep their plan order, so an index found in beamGrid is comparable with the
    // 1-based plan index given to KisoBeam_EndColumn_Len.
    beamSides = TwoSidedArrays::of(MemberPieces(f.beams), int(f.beams.size()));
    stripGrid = TwoSidedGrid(stripSides);
    beamGrid = TwoSidedGrid(beamSides);
    const int n = int(f.columns.columns.size());
    // Starts at 1, and n is raised to 1 below, so that the arrays keep valid bounds on a floor
    // without columns.
    size_t most = 1;
    for (const ColumnRec& c : f.columns.columns)
        most = std::max(most, c.Edges.size());
    columnEdges.ReDim(std::max(n, 1));
    for (auto* a : {&cX1, &cY1, &cX2, &cY2})
        a->ReDim(std::max(n, 1), int(most));
    for (int i = 1; i <= n; ++i) {
        const ColumnRec& c = f.columns.columns[size_t(i - 1)];
        // The edge arrays are as wide as the column with the most edges; this count tells how many
        // entries of a row are filled.
        columnEdges(i) = int16_t(c.Edges.size());
        for (int e = 1; e <= int(c.Edges.size()); ++e) {
            const LineArc& g = c.Edges[size_t(e - 1)];
            cX1(i, e) = g.x1, cY1(i, e) = g.y1, cX2(i, e) = g.x2, cY2(i, e) = g.y2;
        }
    }
    // The grid is built from the arrays above, so they must be filled before this line.
    columnGrid = ColumnPlanGrid(n, columnEdges, cX1, cY1, cX2, cY2);
}

// Returns a 1-based column number, 0 for none. With a known reach the grid narrows the search to
// columns near p; without one all columns are searched.
int16_t GroundBeamPlan::columnAt(PlanPoint p) const
{
    int16_t found = 0;
    const int16_t count = int16_t(floor.columns.columns.size());
    if (const std::optional<float> reach = Elem_AtPoint_Reach())
        Elem_AtPoint_Find(p.x, p.y, columnGrid.near(p, *reach), count, columnEdges, cX1, cY1, cX2, cY2, found);
    else
        Elem_AtPoint_Find(p.x, p.y, count, columnEdges, cX1, cY1, cX2, cY2, found);
    return found;
}

// Returns candidates by bounding box, not footings that are certainly touched; callers still test
// crossings or containment.
std::vector<size_t> GroundBeamPlan::footingsNear(const LineArc& e) const
{
    PlanBox b;
    if (e.R >= 0)
        b.add(e);
    else   // not a line nor an arc: no box to go by
        b = {-INFINITY, -INFINITY, INFINITY, INFINITY};
    return footingOutlines.near(b);
}

float GroundBeam_BlindingProjection(const QString& s)
{
    // Only the exact texts "100" and "50" give a projection, in metres. Any other text gives 0,
    // and one judged damaged is reported as well.
    if (s == QLatin1String("100"))
        return 0.10f;
    if (s == QLatin1String("50"))
        return 0.05f;
    if (Settings_LeanConcreteDamaged(s))
        StoredZero_Report(s);   // named where the run ends
    return 0;
}

QString GroundBeam_LevelTerm(float G)
{
    const QString level = vb::Format(std::fabs(G), QStringLiteral("#####0.0#"));
    // The sign is turned round because the term follows the height as H minus G: 0.25 gives
    // "-0.25" and -0.25 gives "+0.25". A negative level that is written as zero keeps the minus.
    return (G < 0 && LeadDecimal(level) != 0 ? QLatin1Char('+') : QLatin1Char('-')) + level;
}

void KisoBeam_FootingDeduct_Rows(const GroundBeamPlan& plan, const LineArc& axis, const QString& level,
                                 const SheetFormula& W, const SheetFormula& H, KisoRows& rows, CalcMarks& marks,
                                 QVector<LeftOutPart>* leftOut, const QString& beam)
{
    const bool arc = axis.R > 0;
    marks.shape(arc ? kMarkArc : kMarkLine, axis, vb::palette::kMagenta);
    DeductTexts t;
    t.leftOut = leftOut;
    t.beam = beam;
    t.W = W;
    t.H = H;
    t.G = metres(level);
    // The height is read back from its formula text, so the choice between deduction and addition
    // rests on the figure the row shows. A height of 0.80 at a level of 0.20 gives D = 0.60.
    t.D = float(LeadDecimal(H.text())) - t.G;
    t.Gs = SheetFormula::Counted(t.G, &GroundBeam_LevelTerm);
    if (t.G != 0) {   // at the ends a level of 0 has no term
        t.Ge = t.Gs;
        // An addition subtracts the height, so the level term changes sign. For G = 0.25 a
        // deduction holds H-0.25-Lc and an addition Lc+0.25-H.
        t.Ga = (t.G > 0 ? QLatin1Char('+') : QLatin1Char('-')) + t.Gs.mid(1, t.Gs.text().size());
    }
    const SheetFormula B = arc ? SheetFormula(u"B") : SheetFormula();
    t.K1 = ")*2" + B;
    t.K2 = "/2*2" + B;
    t.K3 = "2" + B;
    t.K4 = "*2" + B;

    const KisoFloor& fl = plan.floor;
    // footings passed right through
    for (const size_t k : plan.footingsNear(axis)) {
        const KisoRec& f = fl.footings[k];
        const std::vector<PlanPoint> xs = footingCrossings(plan, k, axis);
        // An end inside a footing usually leaves one crossing; such ends are handled by
        // footingAtEnd below.
        if (xs.size() != 2)
            continue;
        const SheetFormula Lt = metresFigure(rounded(Dist(xs[0], xs[1]) / 1000));
        const QString key = floorKey(fl.floor, QLatin1Char('+'), f.DksName);
        for (const DksListRec& m : plan.footingList) {
            if (m.MarkName() != key)
                continue;
            const float Lc = metres(m.v(DKSkb));
            if (Lc < 0) {
                namedBelowZero(t, f.DksName, QStringLiteral("柱脚長"));
                continue;
            }
            // A beam whose bottom does not go below the footing's top loses nothing here. Unlike
            // at an end, no addition is written for the gap.
            if (!(t.D > Lc))
                continue;
            const SheetFormula head =
                SheetFormula::Joined(QLatin1Char('-'), Lt, "*(", H, t.Gs, QLatin1Char('-'), metresFigure(Lc));
            deductRow(rows, footingLabels(f.DksName).deduct, head + ")*" + W, head + t.K1);
        }
    }
    const PlanEnds ends = ArcEnds_FromCentre(axis);
    // Footings and strips are looked up independently, so an end inside both can write rows for
    // both.
    footingAtEnd(plan, t, axis, ends.start, rows);
    footingAtEnd(plan, t, axis, ends.end, rows);
    stripAtEnd(plan, t, axis, ends.start, rows);
    stripAtEnd(plan, t, axis, ends.end, rows);
}

float KisoBeam_SubBaseDeduct_Len(const GroundBeamPlan& plan, const LineArc& axis, const QString& startText,
                                 const QString& endText, const QString& KBemSuteHaba)
{
    const double P = GroundBeam_BlindingProjection(KBemSuteHaba);
    double A = 0;
    // An end text that begins with W adds the blinding projection once for that end.
    if (startText.startsWith(QLatin1Char('W')))
        A += P;
    if (endText.startsWith(QLatin1Char('W')))
        A += P;
    for (const size_t k : plan.footingsNear(axis)) {
        const std::vector<PlanPoint> xs = footingCrossings(plan, k, axis);
        if (xs.size() == 2)
            A += double(Dist(xs[0], xs[1])) / 1000 + 0.2;
    }
    const PlanEnds ends = ArcEnds_FromCentre(axis);
    for (const PlanPoint p : {ends.start, ends.end}) {
        // The break after a crossing leaves just the loop over edges; this flag ends the search
        // over footings, so an end is counted once.
        bool done = false;
        for (const size_t k : plan.footingsNear(p)) {
            if (done)
                break;
            if (!plan.inFooting(p, k))
                continue;
            for (const LineArc& e : plan.footingEdges(k))
                if (const auto x = crossing(p, axis, e)) {
                    A += double(Dist(p, *x)) / 1000 + 0.1;
                    done = true;
                    break;
                }
        }
    }
    // The sum is kept in double and rounded once at the end, so that small errors of the parts do
    // not add up.
    return rounded(float(A));
}

namespace {

// The middle of an edge: of a line its two ends' mean, of an arc the point half way round.
PlanPoint edgeMiddle(const LineArc& e)
{
    if (e.R > 0) {
        LineArc half = e;
        // For an arc y2 is the angle it sweeps, so half of it puts the end of the copy at the
        // middle of the arc.
        half.y2 = e.y2 / 2;
        return ArcEnds_FromCentre(half).end;
    }
    return {(e.x1 + e.x2) / 2, (e.y1 + e.y2) / 2};
}

bool alongMatEdge(const KisoFloor& fl, const BeamRec& b)
{
    for (const BetaKisoRec& m : fl.mats)
        for (const LineArc& e : m.BetaEdge) {
            // One mat edge whose middle lies on either of the beam's two elements is enough. An
            // edge that merely touches the beam elsewhere does not count.
            const PlanPoint p = edgeMiddle(e);
            if (Point_OnElement_Check(toD(p), b.A) || Point_OnElement_Check(toD(p), b.B))
                return true;
        }
    return false;
}

// The point on the circle of `arc` at angle a (degrees).
PlanPoint onCircle(const LineArc& arc, double a)
{
    return {float(arc.x1 + arc.R * std::cos(a * kDegToRad)), float(arc.y1 + arc.R * std::sin(a * kDegToRad))};
}

double angleOf(const LineArc& arc, PlanPoint p) { return Angle_Fold(std::atan2(p.y - arc.y1, p.x - arc.x1) / kDegToRad); }

// Depth of the column at end point p (m, to 0.01), 0 when another beam goes on beyond it.
float endDepth(const GroundBeamPlan& plan, int16_t beamIndex, const BeamRec& b, PlanPoint M, PlanPoint p,
               CalcMarks& marks, bool drawProbe)
{
    const int16_t c = plan.columnAt(p);
    if (c == 0)
        return 0;
    const LineArc& axis = b.Sin;
    const bool arc = axis.R > 0;
    LineArc probe;
    double towards = 1;   // the arc's turning from M towards p: +1 anticlockwise
    if (!arc) {
        // The probe starts at the beam's middle and runs past p, so it can meet both faces of the
        // column. With p 3000 away it is 13000 long.
        const auto far = Point_AtDist(M, p, Dist(M, p) + kEndColumnProbe);
        if (!far)
            return 0;
        probe = {M.x, M.y, 0, far->x, far->y};
    } else {
        const double aM = angleOf(axis, M), aP = angleOf(axis, p);
        double sweep = aP - aM;
        // Brings the turn into -180 to 180 degrees so that its sign gives the direction: from 350
        // to 10 degrees the raw difference of -340 becomes 20.
        while (sweep > 180)
            sweep -= 360;
        while (sweep < -180)
            sweep += 360;
        towards = sweep < 0 ? -1 : 1;
        // Turns the probe's extra arc length into degrees: 10000 on a radius of 20000 is 0.5
        // radian, about 28.6 degrees. The cap of 359 below keeps the probe from closing into a
        // full circle.
        const double extra = kEndColumnProbe / axis.R / kDegToRad;
        const double total = std::min(std::fabs(sweep) + extra, 359.0);
        probe = {axis.x1, axis.y1, axis.R, float(aM), float(towards * total)};
    }
    if (drawProbe)
        marks.rubber(arc ? kMarkArc : kMarkLine, probe, kMarkLightGreen);
    const ColumnRec& col = plan.floor.columns.columns[size_t(c - 1)];
    std::vector<PlanPoint> xs;
    for (const LineArc& e : col.Edges) {
        const LineArc edge{e.x1, e.y1, 0, e.x2, e.y2};
        marks.rubber(kMarkLine, edge, kMarkLightGreen);
        // Comes after the drawing call, so the remaining edges are still drawn once two crossings
        // are found.
        if (xs.size() >= 2)
            continue;
        if (const auto x = crossing(p, probe, edge)) {
            xs.push_back(*x);
            if (drawProbe)
                marks.circle(x->x, x->y, kMarkLightGreen, 100);
        }
    }
    if (xs.size() < 2)
        return 0;
    const float d1 = Dist(p, xs[0]), d2 = Dist(p, xs[1]);
    // equal distances: the crossing farther from the beam's middle is the far face
    const bool firstFar = d1 > d2 || (d1 == d2 && Dist(M, xs[0]) >= Dist(M, xs[1]));
    const PlanPoint F = firstFar ? xs[0] : xs[1], N = firstFar ? xs[1] : xs[0];
    // The depth runs from the beam's end to the far face, not over the whole column. An end 200
    // inside a column 600 deep gives 400, written as 0.40.
    const float d = firstFar ? d1 : d2;
    PlanPoint Q;
    if (!arc) {
        const auto q = Point_AtDist(N, F, d + kEndColumnBeyond);
        if (!q)
            return 0;
        Q = *q;
    } else {
        Q = onCircle(axis, angleOf(axis, F) + towards * kEndColumnBeyond / axis.R / kDegToRad);
    }
    if (plan.beamGrid.findAtPoint(plan.beamSides, Q, beamIndex) != 0)
        return 0;
    return rounded(d / 1000);
}

} // namespace

// beamIndex is the 1-based index among all beams of the floor, not the ground-beam number, and is
// used without a range check.
EndColumnDepths KisoBeam_EndColumn_Len(const GroundBeamPlan& plan, int16_t beamIndex, const QString& startMark,
                                       const QString& endMark, CalcMarks& marks)
{
    EndColumnDepths out;
    const BeamRec& b = plan.floor.beams[size_t(beamIndex - 1)];
    marks.rubber(b.A.R > 0 ? kMarkArc : kMarkLine, b.A, 0x8080FF);
    marks.rubber(b.B.R > 0 ? kMarkArc : kMarkLine, b.B, 0x8080FF);
    // A beam that does not run along a mat edge gets depths of 0 at both ends, whatever its end
    // marks say.
    if (!alongMatEdge(plan.floor, b))
        return out;
    const PlanPoint M = Element_MidPoint(b.Sin);
    const PlanEnds ends = ArcEnds_FromCentre(b.Sin);
    if (startMark == QLatin1String("A"))
        out.start = endDepth(plan, beamIndex, b, M, ends.start, marks, false);
    // The last argument affects the drawing alone: the probe and its crossings are shown for this
    // end and not for the start.
    if (endMark == QLatin1String("A"))
        out.end = endDepth(plan, beamIndex, b, M, ends.end, marks, true);
    return out;
}

} // namespace calc
