/*
 * Turns each strip footing of a floor into concrete, formwork and sub-base rows, then gathers
 * equal strips into types. StripFooting_Calc makes one StripFootingFloor and takes its strips in
 * file order. For each strip, calc fills the measures first, and the end joints and bar rows
 * follow only if a list row stands and bars are entered. A listRow of 0 stops a strip, and its
 * leftOut list tells whether it was left out on purpose or has no mark.
 */
#include "calc/kisocalc/strip_footing_calc.h"

#include "shared/model/jobfiles/zeroed_values.h"
#include "calc/family/calc_fields.h"

#include "calc/kisocalc/strip_footing_marks.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_point.h"

#include <QStringBuilder>
#include <cmath>

using namespace qrt95;

namespace calc {

namespace {

const QString kBase = QStringLiteral("ﾍﾞｰｽ");
const QString kHaunch = QStringLiteral("ﾊｶﾏ");
const QString kWall = QStringLiteral("立上り壁");

// Value of a list item in metres.
float itemMetres(const CftListRec& mark, CftItem item) { return Field_Single(Field_Value(mark.item(item)) / 1000); }

// v is the function's own copy, which Round_ToUnit changes in place, so the caller's value stays
// as it was.
float rounded(float unit, float v)
{
    Round_ToUnit(unit, v);
    return v;
}

// Length of an arc side (metres, to 0.01).
float arcLength(const LineArc& e)
{
    // For an arc y2 holds the sweep in degrees, and fabs lets it run either way. R 10000 mm with a
    // sweep of 90 gives 15707.96 mm, so 15.71 m.
    const double len = std::fabs(2 * double(e.R) * kDegToRad * 180 * double(e.y2) / 360) / 1000;
    return rounded(0.01f, float(len));
}

// The haunch slope over one side: from the wall face to the base edge b (mm) at height h.
float slope(float h, int16_t b, float t)
{
    // Half the wall stands on each side of the axis, so it comes off b. With h 0.3, b 500 and t
    // 0.2 the run is 0.4 and the slope 0.5.
    const float run = float(b) / 1000 - t / 2;
    return float(std::sqrt(double(h) * h + double(run) * run));
}

// The wall thickness in metres as the wall's concrete row writes it (a Single's figure).
QString wallThickness(float t)
{
    return vb::Format(t, QStringLiteral("#0.0#"));
}

void drawSide(CalcMarks& marks, const LineArc& e, int32_t colour)
{
    marks.shape(e.R > 0 ? kMarkArc : kMarkLine, e, colour);
}

} // namespace

StripFootingProblem StripFooting_NameProblem(int16_t strip, const QString& planName)
{
    StripFootingProblem p;
    p.strip = strip;
    p.name = planName;
    // Sets an unknown name apart from the full type table, which is reported with the same struct.
    p.nameError = true;
    p.title = QStringLiteral("布基礎名称エラー");
    p.text = QStringLiteral("処理できない布基礎<") + planName + QStringLiteral(">があります。") + QChar(13) +
             QStringLiteral("　") + QChar(13) +
             QStringLiteral("ご面倒をおかけしますが、本プログラムを再起動し、基礎伏図で、該当布基礎を描き直して下さい。");
    return p;
}

StripFootingFloor::StripFootingFloor(const StripFootingInput& in, const JobSettings& settings, CalcMarks& marks)
    : in_(in), barsEntered_(settings.TekkinInpSw == QLatin1String("1")), L2_(Field_AsEntered(settings.Syoki_dmL2)), marks_(marks)
{
    std::vector<MemberPiece> pieces;
    pieces.reserve(in.strips.size());
    for (const CfKisoRec& s : in.strips)
        pieces.push_back({s.CftAxis, s.CftS1, s.CftS2});
    // The sides must be filled before the grids below are made from them.
    stripSides_ = TwoSidedArrays::of(pieces, int(pieces.size()));
    beamSides_ = TwoSidedArrays::of(MemberPieces(in.beams), int(in.beams.size()));
    stripGrid_ = TwoSidedGrid(stripSides_);
    beamGrid_ = TwoSidedGrid(beamSides_);
    for (const ColumnRec& c : in.columns.columns)
        columnOutlines_.emplace_back(c.Edges);
    columnIndex_ = std::make_unique<OutlineIndex>(columnOutlines_);
    // One element more than there are strips, so the tables are indexed by the 1-based strip
    // number itself.
    startMet_.assign(in.strips.size() + 1, 0);
    endMet_.assign(in.strips.size() + 1, 0);
}

// A result of 0 is kept too, so a name without a mark is searched for once. The name alone is
// enough as key because floor and list stay the same for the object's life.
int16_t StripFootingFloor::markRow(const QString& planName) const
{
    const auto known = markRows_.constFind(planName);
    if (known != markRows_.cend())
        return *known;
    const int16_t row = CftMark_Find(in_.floor, planName, in_.list);
    markRows_.insert(planName, row);
    return row;
}

void StripFootingFloor::StripFooting_Quantities(int16_t i, StripFootingResult& r)
{
    const CfKisoRec& s = strip(i);
    StripFootingMeasures& m = r.m;
    const LineArc& axis = s.CftAxis;
    if (s.CftS1.R > 0) {
        // Halving the sweep puts the arc's end at the middle of the axis: a sweep of 90 degrees
        // ends at 45.
        const PlanEnds half = ArcEnds_FromCentre({axis.x1, axis.y1, axis.R, axis.x2, axis.y2 / 2});
        m.x = half.end.x;
        m.y = half.end.y;
    } else {
        m.x = (axis.x1 + axis.x2) / 2;
        m.y = (axis.y1 + axis.y2) / 2;
    }
    // Drawn before the lookup, so a strip that stops below still shows its sides.
    drawSide(marks_, s.CftS1, kStripSideColour);
    drawSide(marks_, s.CftS2, kStripSideColour);

    m.listRow = markRow(s.CftName);
    if (m.listRow == 0)
        return;
    const CftListRec& mark = in_.list[size_t(m.listRow - 1)];
    const QString& markName = mark.item(1);
    m.wallRow = markName.contains(QLatin1Char('+'));
    const QString sep = markName.contains(QLatin1Char('*')) ? QStringLiteral("*") : QStringLiteral("+");
    // For "02*FG1" the separator is character 3, so the text from character 4 gives "布基礎(FG1)".
    m.rowName = QStringLiteral("布基礎(") % vb::Mid(markName, vb::InStr(markName, sep) + 1, 10) % QStringLiteral(")");

    if (s.CftWidth < 0) {
        // a width below 0 would give a base of negative concrete, written as a deduction from the
        // other strips, and a negative sub-base: the strip writes no row and is named
        LeftOut_Add(r.leftOut, {in_.floor, m.rowName, LeftOut_FieldBelowZero(QStringLiteral("ベース幅"))});
        // Makes calc stop here. The leftOut entry just added keeps StripFooting_Calc from
        // reporting an unknown name.
        m.listRow = 0;
        return;
    }
    m.B = SheetFormula::Figure(Fmt2dec(rounded(0.01f, float(s.CftWidth) / 1000)));
    const float baseHeight = rounded(0.001f, itemMetres(mark, CFTbs));
    if (baseHeight < 0) {
        // a base height below 0 would give a negative volume: the strip writes no row and is named
        // (a base of height 0 keeps its rows of 0)
        LeftOut_Add(r.leftOut, {in_.floor, m.rowName, QStringLiteral("ベース高が0未満")});
        m.listRow = 0;
        return;
    }
    m.H = SheetFormula::Figure(Fmt2dec(baseHeight));
    // Stays 0 for a strip without its own wall, as only the wall rows use the axis length.
    float axisLength = 0;
    if (axis.R == 0) {
        m.d1 = Dist(LineArc_Start(s.CftS1), LineArc_End(s.CftS1));
        m.d2 = Dist(LineArc_Start(s.CftS2), LineArc_End(s.CftS2));
        // Sides of 6000 and 5600 mm give 5.80 m.
        m.L = rounded(0.01f, (m.d1 + m.d2) / 1000 / 2);
        if (m.wallRow) {
            axisLength = rounded(0.01f, Dist(LineArc_Start(axis), LineArc_End(axis)) / 1000);
        }
    } else {
        // Each arc side is already rounded to 0.01 before the mean is rounded again, unlike the
        // straight sides above: 15.71 and 14.13 give 14.92.
        m.L = rounded(0.01f, (arcLength(s.CftS1) + arcLength(s.CftS2)) / 2);
        if (m.wallRow)
            axisLength = arcLength(axis);
    }
    m.Lt = SheetFormula::Figure(Fmt2dec(m.L));
    m.Lb = SheetFormula::Figure(Fmt2dec(axisLength));
    m.h = rounded(0.001f, itemMetres(mark, CFTnr));
    m.ht = SheetFormula::Figure(Fmt2dec(m.h));
    m.t = itemMetres(mark, CFTHb);
    m.tt = SheetFormula::Figure(Fmt2dec(m.t));
    m.Hw = SheetFormula::Figure(Fmt2dec(itemMetres(mark, CFTkb)));
    if (m.wallRow && (m.t < 0 || itemMetres(mark, CFTkb) < 0)) {
        // a wall thickness or height below 0 would give negative figures: the strip writes its
        // base alone and the wall is named
        LeftOut_Add(r.leftOut, {in_.floor, m.rowName + QStringLiteral("の立上壁"),
                                m.t < 0 ? QStringLiteral("立上壁厚さが0未満") : QStringLiteral("立上壁高さが0未満")});
        m.wallRow = false;
    }
    // Tested apart from wallRow, since a strip without its own wall can have a haunch as well. A
    // "+" mark with a negative thickness is therefore named twice, for wall and haunch.
    if (m.h > 0 && m.t < 0) {
        // the haunch is as wide as the base and the wall thickness together: one below 0 would
        // give negative concrete, slopes and haunch bars; the strip writes no haunch and it is named
        LeftOut_Add(r.leftOut, {in_.floor, m.rowName + QStringLiteral("の") + kHaunch,
                                LeftOut_FieldBelowZero(QStringLiteral("立上壁厚さ"))});
        m.haunchLeftOut = true;
        // With the height at 0 the slopes and haunch rows below are skipped; haunchLeftOut still
        // tells this from a strip that has no haunch.
        m.h = 0;
        m.ht = SheetFormula::Figure(Fmt2dec(m.h));
    }
    if (m.h > 0) {
        m.s1 = slope(m.h, s.CftSplit1, m.t);
        m.s2 = slope(m.h, s.CftSplit2, m.t);
        m.s1t = SheetFormula::Figure(Fmt2dec(m.s1));
        m.s2t = SheetFormula::Figure(Fmt2dec(m.s2));
    }

    // Ends every formwork formula of a curved strip and is empty for a straight one; the concrete
    // formulas go without it.
    const SheetFormula curved = axis.R != 0 ? SheetFormula(u"B") : SheetFormula();
    KisoRows& rows = r.rows;
    // Concrete, formwork and sub-base each hand out their own next row, so k must be fetched anew
    // before each use.
    int16_t k = rows.nextConcrete();
    rows.at(k, kKisoName) = KisoRow_FirstName(m.rowName, kBase);
    rows.setConcrete(k, SheetFormula::Joined(m.B, QLatin1Char('*'), m.H, QLatin1Char('*'), m.Lt));
    k = rows.nextFormwork();
    rows.setFormwork(k, SheetFormula::Joined(m.H, QLatin1Char('*'), m.Lt, "*2", curved));
    if (m.h > 0) {
        k = rows.nextConcrete();
        rows.at(k, kKisoName) = KisoRow_Label(kHaunch);
        // The section is a trapezoid from base width to wall thickness. B 1.20, t 0.20, h 0.30 and
        // length 5.80 give 1.40*0.30/2*5.80 = 1.218 m3.
        rows.setConcrete(k, SheetFormula::Joined(QLatin1Char('('), m.B, QLatin1Char('+'), m.tt, ")*", m.ht, "/2*", m.Lt));
        if (m.s1 + m.s2 > 0) {
            k = rows.nextFormwork();
            rows.setFormwork(k, SheetFormula::Joined(QLatin1Char('('), m.s1t, QLatin1Char('+'), m.s2t, ")*", m.Lt, curved));
        }
    }
    if (m.wallRow) {
        k = rows.nextConcrete();
        rows.at(k, kKisoName) = KisoRow_Label(kWall);
        // The wall is measured along the axis (Lb), while base and haunch use the mean of the two
        // sides (Lt).
        rows.setConcrete(k, SheetFormula::Joined(SheetFormula::Counted(m.t, &wallThickness), QLatin1Char('*'), m.Hw,
                                                 QLatin1Char('*'), m.Lb));
        k = rows.nextFormwork();
        rows.setFormwork(k, SheetFormula::Joined(m.Hw, QLatin1Char('*'), m.Lb, "*2", curved));
    }

    k = rows.nextSubBase();
    rows.at(k, kKisoSubName) = m.rowName;
    // The sub-base is 0.20 m wider than the base: B 1.20 over 5.80 m gives 1.40*5.80 = 8.12 m2.
    rows.setSubArea(k, SheetFormula::Joined(QLatin1Char('('), m.B, "+0.20)*", m.Lt));
    rows.at(k, kKisoSub11) = QStringLiteral("0");
    rows.at(k, kKisoSub12) = QStringLiteral("0");
    rows.at(k, kKisoSub13) = QStringLiteral("0");
    // a layer below 0 is none
    const auto layerMetres = [&](CftItem item, const QString& caption) {
        // A negative layer costs only that layer; listRow stays set, so the strip keeps its other
        // rows.
        return Fmt3dec(float(LeftOut_AtLeastZero(itemMetres(mark, item), r.leftOut, m.rowName, caption)));
    };
    rows.at(k, kKisoBlinding) = layerMetres(CFTsc, QStringLiteral("捨ｺﾝ高"));
    rows.at(k, kKisoGravel) = layerMetres(CFTgr, QStringLiteral("砂利高"));
}

StripFootingResult StripFootingFloor::calc(int16_t i)
{
    StripFootingResult r;
    r.strip = i;
    StripFooting_Quantities(i, r);
    // Without bar entry the quantity rows are complete and returned as they are.
    if (r.m.listRow == 0 || !barsEntered_)
        return r;
    StripFooting_EndJoints(i, r);
    StripFooting_BarRows(i, r);
    return r;
}

StripFootingFloorResult StripFooting_Calc(const StripFootingInput& in, const JobSettings& settings, CalcMarks& marks)
{
    StripFootingFloorResult out;
    StripFootingFloor floor(in, settings, marks);
    for (int16_t i = 1; i <= floor.stripCount(); ++i) {
        ZeroedReadings_PlanTaken(in.floor, ZeroedPlan::StripFootings, floor.strip(i).CftName, floor.strip(i).unread);
        StripFootingResult r = floor.calc(i);
        // Must come before the name check: a strip left out for a negative size also has listRow
        // 0, and as a problem it would make ok() false and hold back the floor's sheets.
        if (!r.leftOut.isEmpty()) {
            LeftOut_Add(out.leftOut, r.leftOut);
            if (r.m.listRow == 0)
                continue;
        }
        if (r.m.listRow == 0) {
            out.problems.push_back(StripFooting_NameProblem(i, floor.strip(i).CftName));
            continue;
        }
        if (r.rows.count() == 0)
            continue;
        double x = r.m.x, y = r.m.y;
        // A strip that does not fit becomes a problem, but the loop goes on, so one run lists them
        // all.
        if (!BarRows_GroupSame(r.rows.takeForGrouping(), i, x, y, out.types)) {
            StripFootingProblem p;
            p.strip = i;
            p.name = floor.strip(i).CftName;
            p.title = QStringLiteral("布基礎計算");
            p.text = QStringLiteral("布基礎<") + p.name +
                     QStringLiteral(">を計算表に収められません。同じ布基礎は128か所、種類は256までです。");
            out.problems.push_back(p);
        }
    }
    return out;
}

} // namespace calc
