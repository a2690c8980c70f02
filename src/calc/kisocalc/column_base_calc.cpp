/*
 * Works out the base of a floor's columns below the floor: what each stands on, how high its
 * concrete and bars run, and the concrete, formwork and bar rows that follow. ColumnBase_Calc
 * drives it: it builds one ColumnBaseFloor as a search index, passes over columns without a list
 * mark or with a column right below, then asks ColumnBase_Support for the heights and
 * ColumnBase_Section for the area and perimeter texts. The rows are then grouped by type, and
 * ColumnBase_DrawTypes and ColumnBase_SheetOut work from those groups, so they come after the
 * calculation. Lengths are read in mm and written in metres; column, beam and mark numbers count
 * from 1, with 0 for none.
 */
#include "calc/kisocalc/column_base_calc.h"
#include "calc/family/calc_fields.h"
#include "calc/family/calc_zeroed.h"
#include "platform/core/palette.h"

#include "calc/kisocalc/footing_rows.h"
#include "calc/kisocalc/kiso_sheet.h"
#include "platform/core/vb_error.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/calcgeom/area_formula.h"
#include "shared/model/elements/column_heights.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/zeroed_values.h"
#include "shared/model/sheets/sheet_kinds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using namespace qrt95;

namespace calc {

namespace {

using vb::InStr;
using vb::Mid;

constexpr float kOnColumnBelow = 300;      // a column closer to one of the floor below stands on it, mm
constexpr float kStripProbe = 50;          // the strip footing is looked for this far off the point, mm
constexpr float kMatReach = -500;          // the column outline widened to find a mat, mm
constexpr int kSectionWidth = 24;          // byte columns from which a section formula gives way to its value
constexpr int kMaxMatRecords = 16;
constexpr int32_t kMarkYellow = vb::palette::kYellow;
constexpr int32_t kNoDraw = 999;

bool hasF(const QString& name) { return name.contains(QLatin1Char('F')) || name.contains(QLatin1Char('f')); }

// The text after the first `sep`; "" when there is none.
QString after(const QString& text, QChar sep)
{
    const qsizetype p = text.indexOf(sep);
    return p < 0 ? QString() : text.mid(p + 1);
}

QString beforePlus(const QString& name)
{
    const qsizetype p = name.indexOf(QLatin1Char('+'));
    return p < 0 ? name : name.left(p);
}

// Gives the place in the list counted from 1, so callers subtract 1 before indexing and test for 0
// first. With duplicate names the first mark wins.
int16_t beamMarkOf(const QString& name, const std::vector<BeamMarkRecord>& marks)
{
    for (size_t m = 0; m < marks.size(); ++m)
        if (marks[m].MarkName == name)
            return int16_t(m + 1);
    return 0;
}

constexpr int kMostSearched = 999;   // Element_Find_AtPoint searches no more members

// Turns mm into a metre figure, 1200 giving 1.2. Without `rounded` the value goes to Fmt2dec as it
// is.
SheetFormula metresText(float mm, bool rounded)
{
    float v = mm / 1000;
    if (rounded)
        Round_ToUnit(0.01f, v);
    return SheetFormula::Figure(Fmt2dec(v));
}

// H1 is the height the bars use, h2 the height of concrete and formwork. The number h2 and the
// text H2 come from the same rounded value, so a test on h2 agrees with what the row prints. H1 is
// rounded beforehand on request alone.
void setHeights(ColumnBaseHeights& h, float h1mm, float h2mm, bool roundH1 = false)
{
    h.H1 = metresText(h1mm, roundH1);
    float v = h2mm / 1000;
    Round_ToUnit(0.01f, v);
    h.h2 = v;
    h.H2 = SheetFormula::Counted(v, &Fmt2dec<float>);
}

float item(const CftListRec& m, int k) { return Field_Single(Field_Value(m.item(k))); }
float item(const DksListRec& m, int k) { return Field_Single(Field_Value(m.item(k))); }

// The concrete height is the distance between the beam's level and the floor's level step,
// whichever is higher, plus the name height; the bars go on through the beam depth D. With KS 0,
// BL -300, D 800 and Hn 0, h2 is 300 mm and H1 is 1100 mm.
bool groundBeamHeights(ColumnBaseHeights& h, const BeamMarkRecord& b, const QString& name, float KS, float Hn)
{
    const float BL = Field_Single(Field_Value(b.GLCL)), D = Field_Single(Field_Value(b.Mheigt));
    if (BL <= KS)
        setHeights(h, KS - BL + D + Hn, KS - BL + Hn);
    else
        setHeights(h, (BL - KS + Hn) + D, BL - KS + Hn);
    // For a name beginning with a small w, H1 is replaced by the beam depth alone, while h2 and H2
    // keep the values set above.
    if (name.startsWith(QLatin1Char('w')))
        h.H1 = metresText(D, false);
    return true;
}

// The first strip-list mark whose name after `sep` is the footing's; the whole mark name
// counts when it holds no `sep`.
int stripMarkOf(const QString& name, const std::vector<CftListRec>& marks, QChar sep)
{
    for (size_t m = 0; m < marks.size(); ++m) {
        // With `*` as separator, a mark "A*F1" answers to the footing "F1", and so does a plain
        // "F1". The text is cut at the first separator, so later ones stay in the compared name.
        const QString& key = marks[m].item(1);
        if ((key.contains(sep) ? after(key, sep) : key) == name)
            return int(m + 1);
    }
    return 0;
}

// Works on a copy with the radius cleared, so the edges count as straight lines in the area,
// offset and drawing calls while the column record keeps its own values.
std::vector<LineArc> columnOutline(const ColumnRec& c)
{
    std::vector<LineArc> edges = c.Edges;
    for (LineArc& e : edges)
        e.R = 0;
    return edges;
}

} // namespace

float ColumnBase_NameHeight(const QString& name)
{
    // Both a hyphen and a capital H are required before the name is read for a height; other names
    // add nothing to the support heights.
    if (!name.contains(QLatin1Char('-')) || !name.contains(QLatin1Char('H')))
        return 0;
    // as the column calculation reads a name's height ("H1e3" 1000; one too large to hold stops
    // the run)
    return Field_Single(ClmName_Height(name));
}

// Uses the caller's footing outlines when given and otherwise makes its own. footingsMade_ has to
// be set before footings_, which is taken from the object it points at.
ColumnBaseFloor::ColumnBaseFloor(const KisoFloor& floor, std::shared_ptr<const FootingOutlines> outlines)
    : floor_(floor),
      footingsMade_(outlines ? std::move(outlines) : std::make_shared<const FootingOutlines>(floor.footings)),
      footings_(*footingsMade_)
{
    for (const ColumnRec& b : floor.columnsBelow) {
        const PlanBox at{b.X, b.Y, b.X, b.Y};
        const bool placed = PlanBox_Placeable(at);
        // A column the grid cannot hold is still added, as an empty box, so that grid number n
        // stays the column at n - 1 in columnsBelow. Skipping it would shift the numbers of all
        // later columns.
        const int n = below_.add(placed ? at : PlanBox{});
        if (!placed)
            belowUnplaced_.push_back(n);
    }
    std::vector<MemberPiece> strips;
    strips.reserve(floor.strips.size());
    for (const CfKisoRec& s : floor.strips)
        strips.push_back({s.CftAxis, s.CftS1, s.CftS2});
    beams_ = TwoSidedArrays::of(MemberPieces(floor.beams), std::min<int>(int(floor.beams.size()), kMostSearched));
    strips_ = TwoSidedArrays::of(strips, std::min<int>(int(strips.size()), kMostSearched));
    // The grids are built from the arrays just filled, so they must follow them.
    beamGrid_ = TwoSidedGrid(beams_);
    stripGrid_ = TwoSidedGrid(strips_);
}

// True when a column of the floor below is closer than `reach`; one at exactly that distance does
// not count. The grid just narrows the candidates, and those it could not place are measured as
// well.
bool ColumnBaseFloor::nearColumnBelow(PlanPoint p, float reach) const
{
    const std::vector<ColumnRec>& below = floor_.columnsBelow;
    const auto near = [&](int n) {
        const ColumnRec& b = below[size_t(n - 1)];
        return Dist({b.X, b.Y}, p) < reach;
    };
    if (!PlanBox_Placeable({p.x, p.y, p.x, p.y})) {   // a place the grid cannot hold: every column
        for (int n = 1; n <= int(below.size()); ++n)
            if (near(n))
                return true;
        return false;
    }
    // a little wider than the reach: the distance decides
    return std::any_of(belowUnplaced_.begin(), belowUnplaced_.end(), near) ||
           std::ranges::any_of(below_.near({p}, reach + 1), near);
}

// Builds the search index for a single call. A loop over many columns should make one
// ColumnBaseFloor and use the other overload, as ColumnBase_Calc does.
ColumnBaseHeights ColumnBase_Support(const KisoFloor& floor, int k, const ColumnBaseLists& lists,
                                     const JobSettings& settings, CalcMarks& marks)
{
    return ColumnBase_Support(floor, ColumnBaseFloor(floor), k, lists, settings, marks);
}

// Tries foundation beam, strip footing, isolated footing and mat in that order, and the first that
// yields heights returns. A find without a list mark falls through to the next kind, so
// supportBeam may be set although the support is of another kind. When all four fail, h.support is
// left as it was constructed, which ColumnBase_Calc tests against None.
ColumnBaseHeights ColumnBase_Support(const KisoFloor& floor, const ColumnBaseFloor& sites, int k,
                                     const ColumnBaseLists& lists, const JobSettings& settings, CalcMarks& marks)
{
    const ColumnRec& c = floor.columns.column(k);
    const float KS = Field_Single(Field_LevelStep(settings.KisoSyoki(floor.floor)));
    const float Hn = ColumnBase_NameHeight(c.Name);
    ColumnBaseHeights h;
    marks.shape(kMarkArc, LineArc{c.X, c.Y, 1000, 0, 360}, kMarkYellow);

    // a. a foundation beam under one of the column's parts
    for (int16_t p : c.Parts) {
        // Part numbers count from 1; one outside the floor's parts is passed over.
        if (p < 1 || p > floor.columns.partSu())
            continue;
        OutlineRow o(floor.columns.part(p).lineArcs());
        // The beam is looked for at a point inside the part, not at the column's own point, so a
        // column made of several parts can find a beam under any of them.
        const PlanPoint in = ArcPolygon_InnerPoint(1, o.n, o.X1, o.Y1, o.R, o.X2, o.Y2);
        marks.circle(in.x, in.y, kMarkRed, 100);
        const int16_t b = sites.beamAt(in);
        // A beam counts as a foundation beam when its name holds an F of either case. The first
        // part to meet one ends the search.
        if (b > 0 && hasF(floor.beams[size_t(b - 1)].BemName)) {
            h.supportBeam = b;
            break;
        }
    }
    if (h.supportBeam > 0) {
        const QString& name = floor.beams[size_t(h.supportBeam - 1)].BemName;
        h.supportName = name;
        h.beamMark = beamMarkOf(name, floor.beamList.marks);
        if (h.beamMark > 0 && groundBeamHeights(h, floor.beamList.marks[size_t(h.beamMark - 1)], c.Name, KS, Hn)) {
            h.support = ColumnBaseSupport::GroundBeam;
            return h;
        }
    }

    // b. a strip footing at the column's point
    if (const int16_t s = sites.stripAt({c.X + kStripProbe, c.Y + kStripProbe}); s > 0) {
        const QString& name = floor.strips[size_t(s - 1)].CftName;
        // The `*` marks are searched first. A `+` mark takes their place when it exists, but that
        // search is made just for columns with no foundation beam found in step a.
        int m = stripMarkOf(name, lists.strips, QLatin1Char('*'));
        if (h.supportBeam == 0)
            if (const int plus = stripMarkOf(name, lists.strips, QLatin1Char('+')); plus > 0)
                m = plus;
        const int16_t bm = beamMarkOf(name, floor.beamList.marks);
        if (m > 0) {
            const CftListRec& mark = lists.strips[size_t(m - 1)];
            h.supportName = name;
            h.beamMark = bm;
            // The strip's name may also stand in the beam list; its level then enters the wall
            // heights below, and 0 is used when it does not.
            const float BL = bm > 0 ? Field_Single(Field_Value(floor.beamList.marks[size_t(bm - 1)].GLCL)) : 0;
            const float s3 = item(mark, 3), s4 = item(mark, 4), s5 = item(mark, 5);
            // Names with a capital W, or a small w whose strip is in the beam list, measure from
            // the beam level BL; the others use the level step and name height. With items 600,
            // 150 and 50 and KS, Hn and BL all 0, the first case gives H1 800 and h2 600, the
            // second H1 800 and h2 750.
            if (c.Name.startsWith(QLatin1Char('W')) || (c.Name.startsWith(QLatin1Char('w')) && bm > 0))
                setHeights(h, s3 + s4 + s5 + BL, s3 + BL);
            else
                setHeights(h, s3 + s4 + s5 + KS + Hn, s3 + s4 + KS + Hn);
            h.support = ColumnBaseSupport::Strip;
            return h;
        }
    }

    // c. an isolated footing holding the column's point
    const QString floorKey = QStringLiteral("%1").arg(floor.floor, 2, 10, QLatin1Char('0'));
    const FootingOutlines& outlines = sites.footings();
    const PlanPoint at{c.X, c.Y};
    for (const size_t n : outlines.near(at)) {
        const KisoRec& f = floor.footings[n];
        if (outlines.outline(n).n < 3 || !outlines.holds(at, n))
            continue;
        // On floor 3, footing F1 under column C1 gives the key "03+F1*C1".
        const QString key = floorKey + QLatin1Char('+') + f.DksName + QLatin1Char('*') + c.Name;
        const DksListRec* mark = nullptr;
        for (const DksListRec& m : lists.footings)
            if (m.MarkName() == key) {
                mark = &m;
                break;
            }
        // Without an exact match, the first mark whose name is part of the key is taken, so
        // "F1*C1" serves that pair on any floor and list order decides between several. Empty
        // names are excluded because any text contains the empty string.
        if (!mark)
            for (const DksListRec& m : lists.footings)
                if (!m.MarkName().isEmpty() && key.contains(m.MarkName())) {
                    mark = &m;
                    break;
                }
        // A footing without a mark does not end the search; another outline holding the same point
        // may have one.
        if (!mark)
            continue;
        h.supportName = f.DksName;
        const float k2 = item(*mark, 2), k3 = item(*mark, 3), k4 = item(*mark, 4);
        // The concrete stands on item 2 alone and the bars go on through items 3 and 4: 500, 300
        // and 60 with KS and Hn 0 give h2 500 and H1 860. This is the one support that asks for H1
        // to be rounded.
        setHeights(h, k2 + k3 + k4 + KS + Hn, k2 + KS + Hn, true);
        h.support = ColumnBaseSupport::Footing;
        return h;
    }

    // d. the deepest mat whose outline the widened column outline crosses
    const std::vector<LineArc> outline = columnOutline(c);
    // Fewer than three edges enclose nothing that could be widened, so the column is left without
    // a support.
    if (outline.size() < 3)
        return h;
    OutlineRow o(outline);
    const std::vector<LineArc> wide = Polygon_Offset(1, o.n, kMatReach, kNoDraw, 0, o.X1, o.Y1, o.R, o.X2, o.Y2);
    for (const LineArc& e : wide)
        marks.shape(kMarkLine, e, kMarkRed);
    std::vector<size_t> crossed;
    for (const LineArc& e : wide) {
        marks.shape(kMarkLine, e, kMarkYellow);
        // A mat is recorded once for each widened edge that meets it, so repeats count towards the
        // limit of records. They do not change the choice below, which needs a strictly greater
        // depth.
        for (size_t m = 0; m < floor.mats.size() && int(crossed.size()) < kMaxMatRecords; ++m)
            for (const LineArc& edge : floor.mats[m].BetaEdge)
                if (Element_Intersect_D(1, e, edge).count > 0) {
                    crossed.push_back(m);
                    break;
                }
    }
    double deepest = -1000000;
    const BetaKisoRec* chosen = nullptr;
    for (size_t m : crossed) {
        const BetaKisoRec& mat = floor.mats[m];
        // Declared before the depth is read so that it is in scope, holding the floor, mat and
        // field, while Field_Value runs.
        const ZeroedPlanValue reading(floor.floor, ZeroedPlan::Mats, &mat.BetaName, "深さ", mat.BetaDepth);
        // The depth is the text after the first hyphen, rounded to a whole number and made
        // positive: "GL-1200" gives 1200.
        const double depth = std::fabs(std::nearbyint(Field_Value(after(mat.BetaDepth, QLatin1Char('-')))));
        // Depths are not negative, so the first mat beats the starting value; among equal depths
        // the earlier record stays.
        if (depth > deepest) {
            deepest = depth;
            chosen = &floor.mats[m];
        }
    }
    if (!chosen)
        return h;
    const SlbListRec* slab = nullptr;
    for (const SlbListRec& s : lists.slabs)
        if (s.item(1) == chosen->BetaName) {
            slab = &s;
            break;
        }
    // If the deepest mat has no slab mark the search ends here; a shallower mat is not tried
    // instead.
    if (!slab)
        return h;
    for (const LineArc& e : chosen->BetaEdge)
        marks.shape(e.R > 0 ? kMarkArc : kMarkLine, e, kMarkRed);
    h.supportName = chosen->BetaName;
    // the mat's own slab stays in the mat's rows: the bars run through it, the concrete starts on it
    const float t = Field_Single(Field_Value(slab->item(2)));
    // With a depth of 1200, a slab of 300 and KS and Hn 0, H1 is 1500 mm and h2 is 1200 mm.
    setHeights(h, float(deepest) + t + KS + Hn, float(deepest) + KS + Hn);
    h.support = ColumnBaseSupport::Mat;
    return h;
}

// Builds the texts that are multiplied by the height in the concrete and formwork rows. Each is a
// formula when short enough, otherwise a labelled value.
ColumnSection ColumnBase_Section(const ColumnRec& column)
{
    ColumnSection s;
    const std::vector<LineArc> outline = columnOutline(column);
    const EdgeArrays e(outline);
    QString area, perimeter;
    if (column.EnFlag > 0) {
        // the round column is drawn as the four edges round its circle
        PlanBounds b{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        for (const LineArc& l : outline) {
            b.minX = std::min({b.minX, l.x1, l.x2});
            b.minY = std::min({b.minY, l.y1, l.y2});
            b.maxX = std::max({b.maxX, l.x1, l.x2});
            b.maxY = std::max({b.maxY, l.y1, l.y2});
        }
        const PlanPoint centre{(b.minX + b.maxX) / 2, (b.minY + b.maxY) / 2};
        // The radius is the shortest distance from the centre to an edge, so four edges forming a
        // 600 mm square give 300. An edge with no distance leaves the value unchanged.
        float radius = std::numeric_limits<float>::max();
        for (const LineArc& l : outline)
            radius = std::min(radius, Dist_PointElement(centre, l).value_or(radius));
        // Without the check, an empty outline would carry the float maximum into the formula.
        float r = outline.empty() ? 0 : radius / 1000;
        // Rounded before both the text and the values are made, so the printed formula works out
        // to the same figure. A radius of 0.3 gives an area of 0.2826 and a perimeter of 1.884
        // before their own rounding.
        Round_ToUnit(0.01f, r);
        const QString rt = Fmt2dec(r);
        area = rt + QLatin1Char('*') + rt + QStringLiteral("*3.14");
        perimeter = Fmt2dec(r) + QStringLiteral("*2*3.14");
        s.A = r * r * 3.14f;
        s.P = r * 2 * 3.14f;
        Round_ToUnit(0.01f, s.A);
        Round_ToUnit(0.01f, s.P);
    } else {
        Area_Formula_Text(e.n, e.x1, e.y1, e.R, e.x2, e.y2, area, perimeter, s.A, s.P);
    }
    // When no area formula came back, the area is measured from the outline and written as a
    // labelled value of at most ten characters.
    if (area.isEmpty()) {
        OutlineRow o(outline);
        const float A = o.n > 0 ? ArcPolygon_Area(1, o.n, o.X1, o.Y1, o.R, o.X2, o.Y2) : 0.0f;
        s.area = u"面積= " + SheetFormula::Figure(PlainText(A).left(10));
    } else {
        // A formula 23 wide is kept and one 24 wide gives way to the value.
        s.area = StrByteWidth(area) >= kSectionWidth ? u"面積= " + SheetFormula::Figure(PlainText(s.A).left(10))
                                                    : SheetFormula::Figure(area);
    }
    // the formula of the measured edges (or of the round column's radius), or the value labelled
    if (perimeter.isEmpty() || StrByteWidth(perimeter) >= kSectionWidth)
        s.perimeter = u"周長= " + SheetFormula::Figure(PlainText(s.P).left(10));
    else
        s.perimeter = SheetFormula::Figure(perimeter);
    return s;
}

// Columns without a list mark, standing on a column below or without a support are skipped
// silently. Those whose rows overflow or cannot be grouped are put in `problems`, and a negative
// concrete height goes to `leftOut`; the loop carries on in all these cases.
ColumnBaseResult ColumnBase_Calc(const KisoFloor& floor, const ColumnBaseLists& lists, const JobSettings& settings,
                                 CalcMarks& marks)
{
    ColumnBaseResult out;
    const bool bars = settings.TekkinInpSw == QLatin1String("1");
    const QString hoopRitu = settings.ClmHoopRitu.isEmpty() ? QStringLiteral("1.5") : settings.ClmHoopRitu;
    std::vector<ClmHoopValues> hoops;
    // a hoop counted as 0 is named once a column base takes the mark
    std::optional<ZeroedReadingsKeptBack> keptBack(std::in_place);
    // The hoops are read once per list mark and kept in list order, since the loop below finds a
    // column's hoop by its mark's position.
    for (const ClmListRec& m : floor.columnList)
        hoops.push_back(ClmHoop_Read(m.HoopDia, m.HoopPitch, hoopRitu));
    // Ends the holding back before the loop, where CalcReadings_ColumnMarkTaken is called for the
    // marks in use.
    keptBack.reset();
    KisoRows rows;
    const ColumnBaseFloor sites(floor, lists.footingOutlines);
    for (int k = 1; k <= floor.columns.clmSu(); ++k) {
        const ColumnRec& c = floor.columns.column(k);
        const auto mark = std::find_if(floor.columnList.begin(), floor.columnList.end(),
                                       [&](const ClmListRec& m) { return m.ClmName == c.Name; });
        if (mark == floor.columnList.end())
            continue;
        if (sites.nearColumnBelow({c.X, c.Y}, kOnColumnBelow))
            continue;
        const ColumnBaseHeights h = ColumnBase_Support(floor, sites, k, lists, settings, marks);
        if (h.support == ColumnBaseSupport::None)
            continue;

        // The same rows object serves all columns, so what a skipped or failed column left behind
        // must be cleared first.
        rows.clear();
        const ColumnSection s = ColumnBase_Section(c);
        const QString label = QStringLiteral("柱脚") + beforePlus(c.Name) + QLatin1Char('-') + h.supportName;
        // a support lower than the column's foot (a level step deeper than it) leaves the base a
        // height below 0: no concrete or formwork, and no bars where their height is below 0
        // too; the floor names it
        const bool noBase = h.h2 < 0, noBars = LeadDecimal(h.H1.text()) < 0;
        if (noBase)
            LeftOut_Add(out.leftOut, {floor.floor, label, LeftOut_NoColumnBaseHeight()});
        if (noBase && (noBars || !bars))
            continue;
        if (bars)
            CalcReadings_ColumnMarkTaken(floor.floor, mark->ClmName);
        const int r = rows.nextConcrete();
        // The formwork row is advanced together with the concrete row because both formulas are
        // written at the same row r.
        rows.nextFormwork();
        rows.at(r, kKisoName) = label;
        // With a foundation beam found, the height must be above 0. Without one, a height of
        // exactly 0 still writes its formulas.
        if ((h.supportBeam == 0 && !noBase) || h.h2 > 0) {
            rows.setConcrete(r, SheetFormula::Joined(QLatin1Char('('), s.area, ")*", h.H2));
            rows.setFormwork(r, SheetFormula::Joined(QLatin1Char('('), s.perimeter, ")*", h.H2));
        }
        try {
            if (bars && !noBars) {
                const ClmHoopValues& hv = hoops[size_t(mark - floor.columnList.begin())];
                ColumnBase_Bars({floor, k, *mark, hv, h, label, s.perimeter, Field_AsEntered(settings.Syoki_L1)}, rows);
            }
        } catch (const KisoRowsFull&) {
            // Too many bar rows drop the whole column: its concrete and formwork are not grouped
            // either, and the column is listed as a problem.
            out.problems.append({int16_t(k), c.Name});
            continue;
        }
        double x = c.X, y = c.Y;
        if (!BarRows_GroupSame(rows.takeForGrouping(), int16_t(k), x, y, out.groups))
            out.problems.append({int16_t(k), c.Name});
    }
    return out;
}

// Marks the outline of the column at each grouped place, with straight edges. A place whose number
// is outside the floor's columns is ignored.
void ColumnBase_DrawTypes(const KisoFloor& floor, const CalcRowGroups& groups, CalcMarks& marks)
{
    for (const CalcRowType& t : groups.types)
        for (const CalcPlace& p : t.places)
            if (p.elementNo >= 1 && p.elementNo <= floor.columns.clmSu())
                for (const LineArc& e : columnOutline(floor.columns.column(p.elementNo)))
                    marks.shape(kMarkLine, e, kMarkYellow);
}

void ColumnBase_SheetOut(CalcFloorOutput& out, int16_t floor, const CalcRowGroups& groups, const JobSettings& settings)
{
    // The titles run concrete, formwork, bar length, bar count, with the fifth left empty. The
    // last value is the same bar switch ColumnBase_Calc reads, so both must be given the same
    // settings for the sheet to match the rows.
    const KisoSheetSettings sheet{KisoSheetStyle::ColumnBase,
                                  {QStringLiteral("階･基礎柱脚･ｺﾝｸﾘｰﾄ"), QStringLiteral("階･基礎柱脚･型枠"),
                                   QStringLiteral("階･基礎柱脚･鉄筋長さ"), QStringLiteral("階･基礎柱脚･鉄筋本数"),
                                   QString()},
                                  settings.TekkinInpSw == QLatin1String("1")};
    KisoSheet_Write(out, KCLM, floor, groups, sheet);
    out.drawingNumbers.append({ZuNbFile::KSclm, floor, CalcOutput_DrawingNumbers(groups), {}});
}

} // namespace calc
