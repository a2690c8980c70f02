/*
 * Works out the semi-frame wall quantities of one floor as a sheet of formula texts, each with its
 * evaluated value. A wall's height is typed or gathered in metres from the areas, beams, slabs and
 * structural walls at the middle of its centre line, then written as text and multiplied by the
 * length. Openings follow their wall's row directly as deductions, and the over-deduction check
 * relies on that order. Sums per type are rebuilt from the rows, both when the sheet is made and
 * after a formula edit.
 */
#include "semiframe/model/vez_quantities.h"

#include "platform/core/vb_runtime.h"
#include "semiframe/model/vez_doors.h"
#include "semiframe/model/vez_kind.h"
#include "shared/model/calcgeom/slope_quantity.h"
#include "shared/model/elements/footing_pieces.h"
#include "shared/model/elements/wall_edges.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/slablist/slb_names.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

// Marks each edge in red, as an arc when it has a radius and as a line otherwise, to show which
// element a quantity was taken from.
void outlineMarks(CalcMarks& marks, std::span<const LineArc> edges)
{
    for (const LineArc& e : edges)
        marks.rubber(e.R > 0 ? kMarkArc : kMarkLine, e, kMarkRed);
}

bool outlineHolds(std::span<const LineArc> edges, PlanPoint p)
{
    // An outline without edges holds no point, and is answered before a row is built from it.
    if (edges.empty())
        return false;
    const OutlineRow row(edges);
    return Point_InOutline(p, row);
}

bool isLevelKind(const QString& kind) { return kind == kAreaLevel || kind == kAreaSloped || kind == kAreaArch; }

// The level (m) of an area under or over the wall: a level area's own, the mean level under a
// sloped or arched one.
float areaLevel(const AreaRec& a, const LineArc& cen)
{
    // A level area keeps its level in AreaName, in millimetres: "-200" gives -0.2 m.
    if (a.AreaKind == kAreaLevel)
        return float(CalcField_Read(a.AreaName).orZero() / 1000);
    // The slope calculation takes a set of areas, so this one area is packed as a set of one, with
    // room for at least one edge.
    AllAreaArrays arrays;
    arrays.ReDim(1, std::max(1, int(a.AreaHen.size())));
    const int16_t n = AllAreaArrays_Put({a}, arrays);
    SlopeResult out;
    Slope_Quantity_Calc(cen, out, n, arrays);
    return out.levelResult;
}

// The first area in list order that holds the point wins. The pointer leads into the caller's list
// and is good only while that list is unchanged.
const AreaRec* areaAt(const std::vector<AreaRec>& areas, PlanPoint m)
{
    for (const AreaRec& a : areas)
        if (isLevelKind(a.AreaKind) && outlineHolds(a.AreaHen, m))
            return &a;
    return nullptr;
}

// Keeps a value that is infinite or no number out of the formula texts and sums, where it would
// spoil all that follows.
float finiteOr0(double v) { return std::isfinite(v) ? float(v) : 0.0f; }

// Concentric within 1 mm and radii closer than half the width.
bool concentric(const LineArc& wall, const LineArc& other, double width)
{
    return other.R > 0 && std::trunc(wall.x1 - other.x1) == 0 && std::trunc(wall.y1 - other.y1) == 0 &&
           std::fabs(double(wall.R) - other.R) < width / 2;
}

QString fmtPattern(double v, const char* pattern) { return vb::Format(v, QString::fromLatin1(pattern)); }

} // namespace

namespace {

// The storey height of the floor in metres, two decimals.
QString storeyText(const VezPlanFloor& f)
{
    // The entry is in millimetres: 3200 gives 3.2 m. An entry that yields no number counts as 0.
    double hs = StoreyHeight_Entered(f.kaiHeight).orZero() / 1000;
    Round_ToUnit(0.01f, hs);
    QString storey;
    Fmt_2dec(hs, storey);
    return storey;
}

// With a typed height the upper area, beam and slab are not looked up, so they are not marked on
// the plan either. The structural wall is still needed, as its height is taken off a typed height
// too.
VezHeightParts heightParts(const VezPlanFloor& f, const VezWallRec& w, const VezKindParts& kind, CalcMarks& marks)
{
    VezHeightParts h;
    if (!kind.hasHeight()) {
        h.U = VezWall_UpperAreaLevel(f, w.Cen, marks);
        h.B = VezWall_BeamDepth(f, w.Cen, marks);
        h.S = VezWall_SlabThick(f, w.Cen, marks);
    } else {
        h.typed = kind.height / 1000;
    }
    h.A = VezWall_AreaLevel(f, w.Cen, marks);
    h.R = VezWall_RcWallH(f, w.Cen);
    return h;
}

} // namespace

float VezWall_UpperAreaLevel(const VezPlanFloor& f, const LineArc& cen, CalcMarks& marks)
{
    // The roof has no floor above it, so no upper area can count.
    if (f.isRoof())
        return 0;
    const AreaRec* a = areaAt(f.upperAreas, Element_MidPoint(cen));
    if (!a)
        return 0;
    // Marked before the level is known, so an area whose level comes out as 0 is shown as well.
    outlineMarks(marks, a->AreaHen);
    return finiteOr0(areaLevel(*a, cen));
}

float VezWall_AreaLevel(const VezPlanFloor& f, const LineArc& cen, CalcMarks& marks)
{
    const AreaRec* a = areaAt(f.areas, Element_MidPoint(cen));
    if (!a)
        return 0;
    outlineMarks(marks, a->AreaHen);
    const float level = finiteOr0(areaLevel(*a, cen));
    // The sign is turned because a lowered floor makes the wall taller: a level of -0.2 adds 0.2
    // to the height. The test for 0 avoids a negative zero.
    return level == 0 ? 0.0f : -level;
}

// The first beam whose outline holds the wall's middle decides alone. If the wall does not run
// along it, or its mark is not in the list, the answer is 0 and no later beam is tried.
float VezWall_BeamDepth(const VezPlanFloor& f, const LineArc& cen, CalcMarks& marks)
{
    const PlanPoint m = Element_MidPoint(cen);
    for (const BeamRec& b : f.upperBeams) {
        const auto o = Member_OutlineEdges(b.piece());
        if (!o || !outlineHolds(o->e, m))
            continue;
        outlineMarks(marks, o->e);
        bool taken = false;
        if (cen.R == 0) {
            // A straight wall counts as under the beam when parallel to it, or when both its ends
            // lie within the beam's outline. A wall that merely crosses the beam keeps its full
            // height.
            taken = Element_Parallel_Check(cen, b.A) ||
                    (outlineHolds(o->e, {cen.x1, cen.y1}) && outlineHolds(o->e, {cen.x2, cen.y2}));
        } else {
            // A curved wall must share the beam's centre and lie within half the beam's width of
            // its radius.
            taken = concentric(cen, b.Sin, b.BemHaba);
        }
        if (!taken)
            return 0;
        const int mark = BemListMark_Find(f.upperBeamList, b.BemName);
        // Marks are counted from 1 and 0 means not listed, hence the - 1 at the look-up.
        if (mark == 0)
            return 0;
        return finiteOr0(CalcField_Entered(f.upperBeamList[size_t(mark - 1)].Mheigt).orZero() / 1000);
    }
    return 0;
}

float VezWall_SlabThick(const VezPlanFloor& f, const LineArc& cen, CalcMarks& marks)
{
    const PlanPoint m = Element_MidPoint(cen);
    for (const SlabRec& s : f.upperSlabs) {
        const std::vector<LineArc> edges = SlabEdge_Lines(s.SlabEdges);
        if (!outlineHolds(edges, m))
            continue;
        outlineMarks(marks, edges);
        const int mark = SlbListMark_Find(f.slabList, s.SlabName);
        // Unlike a beam, a slab missing from the list does not end the search: the next slab
        // holding the point is tried.
        if (mark > 0)
            return finiteOr0(CalcField_Entered(f.slabList[size_t(mark - 1)].SlbAtu).orZero() / 1000);
    }
    return 0;
}

// Height in metres of the structural wall the semi-frame wall stands on, read from at most ten
// characters after the "H" in WallZokusei: "H1200" gives 1.2. The found number is an index from 1
// into the structural walls, so `bodies` must keep their order.
float VezWall_RcWallH(const VezPlanFloor& f, const LineArc& cen)
{
    const PlanPoint m = Element_MidPoint(cen);
    const std::vector<MemberPiece> bodies = MemberPieces(f.rcWalls);
    int16_t i = 0;
    Element_Find_AtPoint_All(m.x, m.y, i, int16_t(bodies.size()), bodies);
    if (i <= 0)
        return 0;
    const WallRec& w = f.rcWalls[size_t(i - 1)];
    const int at = w.WallZokusei.indexOf(QLatin1Char('H'));
    if (at < 0)
        return 0;
    const float h = finiteOr0(CalcField_Read(w.WallZokusei.mid(at + 1, 10)).orZero() / 1000);
    // As with beams, the height counts only when both walls run the same way: parallel if
    // straight, concentric if curved.
    if (cen.R == 0 && Element_Parallel_Check(cen, w.L1))
        return h;
    if (concentric(cen, w.Sin, w.WallAtu))
        return h;
    return 0;
}

QString VezFmt(double v) { return fmtPattern(v, "##0.#0"); }

// Joins the parts in a fixed order: area level and structural wall, a plus, the storey, then what
// hangs above. Storey 3.20 with A 0.2, B 0.6 and U 0.1 gives "0.20+3.20-0.60+0.10", a height of
// 2.90.
QString VezWall_HeightText(const QString& storeyText, const VezHeightParts& h)
{
    // A typed height replaces storey, area, beam and slab alike. Only the structural wall is taken
    // off: 2.4 over a wall of 0.9 gives "2.40-0.90".
    if (h.typed > 0)
        return h.R == 0 ? VezFmt(h.typed) : VezFmt(h.typed) + QLatin1Char('-') + VezFmt(h.R);
    QString P;
    if (h.A != 0 || h.R != 0) {
        if (h.A != 0)
            P += VezFmt(h.A);
        // Formatted as a negative number so that it brings its own minus: A 0.2 and R 1.2 give
        // "0.20-1.20+" before the storey.
        if (h.R > 0)
            P += VezFmt(-h.R);
        P += QLatin1Char('+');
    }
    QString Q;
    double q = 0;
    const auto upper = [&](float top) {
        // "-" & fmt(top) & "+" & fmt(U) / "-" & fmt(top) & fmt(U); fmt(-top) alone.
        if (h.U == 0) {
            Q = VezFmt(-top);
        } else {
            // A positive U needs a plus written, a negative one brings its minus: under a depth of
            // 0.6, U 0.1 gives "-0.60+0.10" and U -0.1 gives "-0.60-0.10".
            Q = QLatin1Char('-') + VezFmt(top) + (h.U > 0 ? QStringLiteral("+") : QString()) + VezFmt(h.U);
        }
        q = double(h.U) - top;
    };
    // Beam and slab are never both taken off: a beam with a depth comes first, the slab counts
    // only without one, and U stands alone only without either.
    if (h.B > 0) {
        upper(h.B);
    } else if (h.S > 0) {
        upper(h.S);
    } else if (h.U > 0) {
        Q = QLatin1Char('+') + VezFmt(h.U);
        q = h.U;
    } else if (h.U < 0) {
        Q = VezFmt(h.U);
        q = h.U;
    }
    // When U cancels the depth above it, the plain storey text is returned and not
    // "3.20-0.60+0.60". VezWall_AreaFormula compares against that text to choose its form.
    if (h.A == 0 && h.R == 0 && q == 0)
        return storeyText;
    return P + storeyText + Q;
}

QString VezWall_AreaFormula(const QString& lengthText, const QString& storeyText, const QString& heightText)
{
    // A compound height needs parentheses, or the length would multiply its first term only:
    // 5.00*(3.20-0.60) is 13.00, while 5.00*3.20-0.60 is 15.40.
    if (heightText == storeyText)
        return lengthText + QLatin1Char('*') + heightText;
    return lengthText + QStringLiteral("*(") + heightText + QLatin1Char(')');
}

// Gives the area and lintel formulas for the shape code in jDtp. An unknown code, or text that is
// no whole number, gives two empty formulas, which the sheet takes as an opening not finished.
VezOpeningFormulas VezDoor_Formulas(const VezDoorRec& d)
{
    // Sizes go into the formulas as rounded text, so the value is worked out from the very figures
    // the sheet shows.
    const auto size = [](const QString& t) { return fmtPattern(finiteOr0(VezDoor_SizeValue(t)), "#0.#0"); };
    const QString a = size(d.SnpA), b = size(d.SnpB), c = size(d.SnpC), dd = size(d.SnpD), e = size(d.SnpE),
                  ff = size(d.SnpF);
    const int code = d.jDtp.trimmed().toInt();
    switch (code) {
    case 1:
        return {a + "*" + b, a};
    case 2:
        return {a + "*" + b + "-" + c + "*" + dd, a};
    case 3:
        return {a + "*" + b + "-" + c + "*" + dd + "-" + e + "*" + ff, a};
    case 4:
        // The notch the gate cuts out of its a by b rectangle is d wide and e high.
        return {a + "*" + b + "-" + dd + "*" + e, a};
    case 5:
        // Here a is the radius: the area is the full circle, and the lintel length is half its
        // circumference.
        return {a + "*" + a + "*3.14", a + "*3.14"};
    case 6:
        return {"(" + a + "+" + b + ")*" + c + "/2", b};
    case 7:
        return {a + "*" + b + "/2", a};
    case 8:
        // A rectangle 2a wide and b high under a half circle of radius a; the lintel follows the
        // arc.
        return {a + "*" + b + "*2+" + a + "*" + a + "*3.14/2", a + "*3.14"};
    default:
        return {};
    }
}

QString VezDoor_RowName(const VezDoorRec& d)
{
    // Padding on the left before taking the last 16 characters sets short names to the right, and
    // makes long ones lose their beginning and not their end.
    return (QString(20, QLatin1Char(' ')) + QStringLiteral("開口差引") + d.jDkg + d.jDnb).right(16);
}

// Returns "" both for an empty formula or a note and for a failure; only `bad` tells them apart,
// and it may be null.
QString VezSheet_Value(const QString& formula, bool* bad)
{
    if (bad)
        *bad = false;
    if (formula.isEmpty())
        return QString();
    QString text = formula;
    QString answer;
    const bool valid = Formula_Eval(text, answer);
    if (valid && answer.isEmpty())
        return QString();   // a note carrying no quantity: no value and no error
    const double v = LeadNum(answer);
    // Besides a failed evaluation, a value that is not finite or exceeds 9999999 either way is
    // refused, and so never reaches the sheet.
    if (!valid || answer.isEmpty() || answer == kFormulaError || !std::isfinite(v) || std::fabs(v) > 9999999) {
        if (bad)
            *bad = true;
        return QString();
    }
    return fmtPattern(v, "####0.00");
}

// Wall numbers start at 1; any number outside the list answers 0. It uses the same height text as
// the sheet but leaves no marks on the plan.
double VezWall_Height(const VezPlanFloor& f, int wall)
{
    if (wall < 1 || wall > f.wallCount())
        return 0;
    const VezWallRec& w = f.walls[size_t(wall - 1)];
    const QString H = VezWall_HeightText(storeyText(f), heightParts(f, w, VezKind_Parse(w.KindText), noCalcMarks()));
    FormulaQuietScope quiet;
    const double v = LeadNum(VezSheet_Value(H));
    return std::isfinite(v) ? v : 0;
}

VezQuantities VezWall_Quantities(const VezPlanFloor& f, CalcMarks& marks)
{
    VezQuantities out;
    const int wallCount = f.wallCount();
    std::vector<VezKindParts> kinds;
    std::vector<QString> typeNames;
    for (const VezWallRec& w : f.walls) {
        kinds.push_back(VezKind_Parse(w.KindText));
        typeNames.push_back(VezKind_SheetType(kinds.back(), w.Thick));
        // Too many types refuse the whole floor before any row is written, and a new type list
        // replaces the half-filled one.
        if (!VezWallType_AddSorted(typeNames.back(), out.types)) {
            out.refused = QStringLiteral("この階の準躯体壁の種類が%1を超えるため、計算書を作成できません。").arg(kMaxVezSheetTypes);
            out.types = VezTypeList(kMaxVezSheetTypes);
            return out;
        }
    }

    // Each opening under the first wall whose centre line holds its point: deducted once.
    std::vector<int> owner(f.doors.size(), 0);
    for (size_t k = 0; k < f.doors.size(); ++k)
        for (int i = 0; i < wallCount; ++i)
            if (Point_OnElement_Check({f.doors[k].Drmx, f.doors[k].Drmy}, f.walls[size_t(i)].Cen)) {
                owner[k] = i + 1;
                break;
            }

    const QString storey = storeyText(f);

    // Kept for the rest of the function: formulas that fail are collected in badFormulas, each
    // text once.
    FormulaQuietScope quiet;
    auto& rows = out.sheet.rows;
    const auto value = [&](const QString& formula) {
        bool bad = false;
        const QString v = VezSheet_Value(formula, &bad);
        if (bad && !out.badFormulas.contains(formula))
            out.badFormulas << formula;
        return v;
    };
    for (int i = 0; i < wallCount; ++i) {
        const VezWallRec& w = f.walls[size_t(i)];
        const QString L = Element_Length(w.Cen).text;
        const QString H = VezWall_HeightText(storey, heightParts(f, w, kinds[size_t(i)], marks));
        VezSheetRowRec row;
        row.VezSheetName = QStringLiteral("[図番%1]").arg(i + 1) + typeNames[size_t(i)];
        row.VezSheetFormula = VezWall_AreaFormula(L, storey, H);
        row.VezSheetArea = value(row.VezSheetFormula);
        row.VezSheetType = typeNames[size_t(i)];
        // a wall of no area (the storey no higher than the beam or slab over it, a typed height
        // no higher than the RC wall under it) writes none, and its openings deduct nothing: no
        // type's sum is taken below 0 by the openings of a wall that is not there
        const bool noHeight = !out.badFormulas.contains(row.VezSheetFormula) && !(LeadNum(row.VezSheetArea) > 0);
        if (noHeight) {
            // A height above 0 means the length made the area 0. Otherwise the reason depends on
            // whether the height was typed.
            const QString why = LeadNum(VezSheet_Value(H)) > 0 ? LeftOut_NoArea()
                                : kinds[size_t(i)].hasHeight() ? LeftOut_NoWallHeight()
                                                               : LeftOut_NoHeight();
            LeftOut_Add(out.leftOut, {int16_t(f.floor), row.VezSheetName, why});
            row.VezSheetFormula.clear();
            row.VezSheetArea.clear();
        }
        // The wall's row is remembered by index, as adding the opening rows may move the rows in
        // memory.
        const size_t wallRow = rows.size();
        rows.push_back(row);
        // For a wall without area the loop does not run at all, so its openings get no rows.
        for (size_t k = 0; k < f.doors.size() && !noHeight; ++k) {
            if (owner[k] != i + 1)
                continue;
            const VezOpeningFormulas fm = VezDoor_Formulas(f.doors[k]);
            VezSheetRowRec d;
            d.VezSheetName = VezDoor_RowName(f.doors[k]);
            // An opening not finished (no shape yet) deducts nothing.
            d.VezSheetFormula = fm.area.isEmpty() ? QString() : QStringLiteral("▲") + fm.area;
            d.VezSheetLintelFormula = fm.lintel;
            d.VezSheetArea = value(d.VezSheetFormula);
            d.VezSheetLintel = value(d.VezSheetLintelFormula);
            d.VezSheetType = typeNames[size_t(i)];
            // an opening of an area below 0 would add to its wall: it deducts nothing and is
            // named; one of a stored size below 0 would write that size into its area and lintel:
            // it deducts nothing, has no lintel and is named
            const bool adds = LeadNum(d.VezSheetArea) > 0;
            const bool sizeBelowZero = VezDoor_SizeBelowZero(f.doors[k]);
            if (adds || sizeBelowZero) {
                LeftOut_Add(out.leftOut, {int16_t(f.floor), row.VezSheetName + QStringLiteral("の") + d.VezSheetName.trimmed(),
                                          adds ? QStringLiteral("面積が0未満") : LeftOut_FieldBelowZero(QStringLiteral("開口寸法"))});
                d.VezSheetFormula.clear();
                d.VezSheetArea.clear();
            }
            if (sizeBelowZero) {
                d.VezSheetLintelFormula.clear();
                d.VezSheetLintel.clear();
            }
            rows.push_back(d);
        }
        // its openings deduct no more than the wall's area (in hundredths, as the sheet writes
        // them): those that would take it below 0 deduct nothing, each named
        std::vector<int64_t> net;
        // Entry 0 is the wall and the others are its openings in row order, so entry k belongs to
        // rows[wallRow + k]. An area of 12.34 becomes 1234; whole numbers compare exactly where
        // sums of decimals may drift.
        for (size_t k = wallRow; k < rows.size(); ++k) {
            const double v = LeadNum(rows[k].VezSheetArea);
            net.push_back(std::isfinite(v) ? std::llround(v * 100) : 0);
        }
        const std::vector<bool> over = Deductions_LeftOut(net);
        // Starts at 1 to pass over the wall's own entry. Only the area is cleared; the opening
        // keeps its lintel.
        for (size_t k = 1; k < over.size(); ++k) {
            if (!over[k])
                continue;
            VezSheetRowRec& d = rows[wallRow + k];
            LeftOut_Add(out.leftOut, {int16_t(f.floor), row.VezSheetName + QStringLiteral("の") + d.VezSheetName.trimmed(),
                                      LeftOut_OverDeducted()});
            d.VezSheetFormula.clear();
            d.VezSheetArea.clear();
        }
        // Checked after each wall with its openings; past the limit the sheet, types and bad
        // formulas are all emptied, so no partial sheet is handed on.
        if (int(rows.size()) > kMaxVezSheetRows) {
            out.refused = QStringLiteral("この階の計算書の行が%1行を超えるため、計算書を作成できません。").arg(kMaxVezSheetRows);
            out.sheet = VezSheetRec{};
            out.types = VezTypeList(kMaxVezSheetTypes);
            out.badFormulas.clear();
            return out;
        }
    }
    // The types take the order of the sorted list, with sums at 0 until the rows are added up
    // below.
    for (const QString& name : out.types.TypeName)
        out.sheet.types.push_back(VezSheetTypeRec{name, 0, 0});
    VezTally_Sum(out.sheet);
    // a wall of no typed height stands the storey height, less the depth of the beam or the
    // thickness of the slab above it
    if (std::any_of(kinds.cbegin(), kinds.cend(), [](const VezKindParts& k) { return !k.hasHeight(); })) {
        Zeroed_StoreyHeight(out.zeroed, int16_t(f.floor), f.kaiHeight);
        static constexpr std::array<BemText, 1> depth{&BeamMarkRecord::Mheigt};
        static constexpr std::array<QString SlbListRec::*, 1> thickness{&SlbListRec::SlbAtu};
        // The beams above the wall belong to the list of floor + 1. The slab list's file name
        // takes no floor, and it is passed with floor 0.
        Zeroed_ListValues(out.zeroed, int16_t(f.floor + 1), QStringLiteral("梁リスト"), BemListFileName(f.floor + 1),
                          List_ZeroedValuesTaken<BeamMarkRecord>(f.upperBeamList, BemList_ValueFields(),
                                                                 std::span<const BemText>(depth),
                                                                 [](const BeamMarkRecord& m) { return m.MarkName; }));
        Zeroed_ListValues(out.zeroed, 0, QStringLiteral("床版リスト"), SlbListFileName(),
                          List_ZeroedValuesTaken<SlbListRec>(f.slabList, SlbList_ValueFields(),
                                                             std::span<QString SlbListRec::* const>(thickness),
                                                             [](const SlbListRec& m) { return m.SlbName; }));
    }
    return out;
}

// Sums start again from 0 on each call, so it can be repeated after any change to the rows without
// counting twice. The returned columns run parallel to the rows.
VezTypeColumns VezTally_Sum(VezSheetRec& sheet)
{
    VezTypeColumns cols;
    for (VezSheetTypeRec& t : sheet.types)
        t.VezTypeAreaSum = t.VezTypeLintelSum = 0;
    const auto column = [](const QString& v) {
        return v.isEmpty() ? QString() : vb::Format(finiteOr0(LeadNum(v)), QStringLiteral("###0.#0"));
    };
    for (const VezSheetRowRec& r : sheet.rows) {
        int t = 0;
        for (size_t i = 0; i < sheet.types.size(); ++i)
            if (sheet.types[i].TypeName == r.VezSheetType) {
                t = int(i) + 1;
                break;
            }
        // The type's number from 1, or 0 when no type matches; such a row gets blank columns and
        // adds to no sum.
        cols.typeOfRow.push_back(t);
        if (t == 0) {
            cols.area.push_back(QString());
            cols.lintel.push_back(QString());
            continue;
        }
        cols.area.push_back(column(r.VezSheetArea));
        cols.lintel.push_back(column(r.VezSheetLintel));
        VezSheetTypeRec& type = sheet.types[size_t(t - 1)];
        // Adds the formatted column text and not the raw value, so each sum agrees with the
        // figures shown above it.
        type.VezTypeAreaSum += finiteOr0(LeadNum(cols.area.back()));
        type.VezTypeLintelSum += finiteOr0(LeadNum(cols.lintel.back()));
    }
    return cols;
}

// The formula is evaluated before anything is stored, so a refused edit leaves the row and the
// sums unchanged. An empty formula is accepted and clears the area. Rows count from 1, and
// `message` may be null.
bool VezSheet_FormulaEdit(VezSheetRec& sheet, int row, const QString& formula, QString* message)
{
    if (row < 1 || row > int(sheet.rows.size())) {
        if (message)
            *message = QStringLiteral("空き行の計算式は保存されません。計算書の行に入力して下さい。");
        return false;
    }
    bool bad = false;
    QString area;
    {
        FormulaQuietScope quiet;
        area = VezSheet_Value(formula, &bad);
    }
    if (bad) {
        if (message)
            *message = kFormulaErrorText;
        return false;
    }
    sheet.rows[size_t(row - 1)].VezSheetFormula = formula;
    sheet.rows[size_t(row - 1)].VezSheetArea = area;
    VezTally_Sum(sheet);
    return true;
}

// Names the walls whose openings take more than their area, for the group holding `row`, or for
// all walls when `row` is 0 or less.
QStringList VezSheet_OverDeducted(const VezSheetRec& sheet, int row)
{
    QStringList out;
    const auto isWall = [](const VezSheetRowRec& r) { return r.VezSheetName.startsWith(QStringLiteral("[図番")); };
    const int n = int(sheet.rows.size());
    for (int i = 0; i < n;) {
        // Rows ahead of the first wall belong to no group and are passed over.
        if (!isWall(sheet.rows[size_t(i)])) {
            ++i;
            continue;
        }
        // The wall's row and the opening rows under it, in hundredths as the sheet writes them.
        int end = i + 1;
        while (end < n && !isWall(sheet.rows[size_t(end)]))
            ++end;
        // Opening rows carry negative areas, so a plain sum is the net: 16.00, -12.00 and -5.00
        // give 1600 - 1200 - 500 = -100, and the wall is named.
        long long net = 0;
        for (int k = i; k < end; ++k) {
            const double v = LeadNum(sheet.rows[size_t(k)].VezSheetArea);
            if (std::isfinite(v))
                net += std::llround(v * 100);
        }
        // i counts from 0 and `end` is one past the group, while `row` counts from 1: a wall at
        // index 3 with two openings has end = 6 and answers for rows 4 to 6.
        if (net < 0 && (row <= 0 || (row > i && row <= end)))
            out << sheet.rows[size_t(i)].VezSheetName;
        i = end;
    }
    return out;
}

QString VezSheet_OverDeductedMessage(const QStringList& walls)
{
    return QStringLiteral("開口の差引が壁の面積を超えています。開口の寸法と壁の高さを確かめて下さい。\r") +
           walls.join(QLatin1Char('\r'));
}

} // namespace qrt95
