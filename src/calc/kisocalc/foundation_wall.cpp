/*
 * Works out the foundation walls of one floor. Each wall is first tested against beams, columns,
 * strip footings and slabs, which rule it out, and then against footings and mats, which give it a
 * height. The height has to be known and above zero before the concrete, formwork and bar rows are
 * built, because their formulas are put together from it. The finished rows are grouped into wall
 * types, and the drawing-number list is later read back from those types by wall number. The
 * outlines are prepared once in the constructor and shared by the walls of the floor.
 */
#include "calc/kisocalc/foundation_wall.h"
#include "calc/family/calc_zeroed.h"

#include "calc/family/calc_fields.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/jobfiles/zeroed_values.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/rebar/lap_joints.h"
#include "shared/model/rebar/wall_list_keys.h"

#include <cmath>
#include <utility>

using namespace qrt95;

namespace calc {

namespace {

PlanPointD toD(PlanPoint p) { return {p.x, p.y}; }

// Two ends that agree to the whole millimetre.
bool sameEnd(PlanPoint a, PlanPoint b)
{
    // The difference is truncated, not the coordinates, so ends less than 1 mm apart on both axes
    // agree: 99.6 and 100.4 match although their whole parts differ, while 100 and 101 do not.
    return std::trunc(double(a.x) - b.x) == 0 && std::trunc(double(a.y) - b.y) == 0;
}

// Looks through the other walls in list order and stops at the first one that touches p. Within
// one wall the ends are tested before the sides, since an end may also lie on a side line. A point
// that touches no wall gives an empty code.
QString barEnd(PlanPoint p, int i, const std::vector<WallRec>& walls)
{
    const WallRec& w = walls[size_t(i - 1)];
    for (size_t k = 0; k < walls.size(); ++k) {
        if (int(k) + 1 == i)
            continue;
        const WallRec& o = walls[k];
        const PlanEnds e = ArcEnds_FromCentre(o.Sin);
        const bool atStart = sameEnd(p, e.start);
        if (atStart || sameEnd(p, e.end)) {
            const PlanPoint far = atStart ? e.end : e.start;
            // Two straight walls that share an end are in line when the far end of the other also
            // lies on this wall's line. With an arc on either side the meeting is taken as a
            // joint.
            if (!w.isArc() && !o.isArc() && Point_OnLineCircle_Check(toD(far), w.Sin))
                return QString();   // the bars run straight on
            return QStringLiteral("j");
        }
        if (Point_OnElement_Check(toD(p), o.L1) || Point_OnElement_Check(toD(p), o.L2))
            return QStringLiteral("A");
    }
    return QString();
}

// The doubled pitch is a counted value, not the entered text: an entry of 200 gives 400.
qrt95::SheetCount twice(const qrt95::SheetCount& pitch) { return qrt95::SheetCount::Counted(2 * Field_Value(pitch.text())); }

// The bar rows of one direction: one row a diameter, the larger one first.
struct BarDirection {
    QString kind;       // kind label
    QString dia;        // diameter entry: "13" or "1013"
    qrt95::SheetFormula run;   // the run the pitch divides (L or H)
    qrt95::SheetCount pitch;
    qrt95::SheetFormula length;   // bar length formula
    QString layout;
};

} // namespace

// The test for zero comes after the top-floor substitution, so a zero taken from the floor below
// also falls back to floor 1.
SheetDimension FoundationWall_L2(const JobSettings& s, int floor)
{
    QString l2 = s.KaiL2(floor);
    if (floor == s.KaiSu + 1)
        l2 = s.KaiL2(floor - 1);
    if (Field_Value(l2) == 0)
        l2 = s.KaiL2(1);
    return Field_AsEntered(l2);
}

WallBarEnds Wall_Bar_Calc(int i, const std::vector<WallRec>& walls)
{
    const PlanEnds e = ArcEnds_FromCentre(walls[size_t(i - 1)].Sin);
    return {barEnd(e.start, i, walls), barEnd(e.end, i, walls)};
}

// The floor, the lists, the settings and the marks are kept as references and must outlive this
// object. The level is read just for floors inside the level table; for others it stays an empty
// text.
FoundationWallFloor::FoundationWallFloor(const KisoFloor& floor, const std::vector<DksListRec>& footingList,
                                         const std::vector<WallListRecord>& wallList, const JobSettings& settings,
                                         CalcMarks& marks)
    : floor_(floor), footingList_(footingList), wallList_(wallList), settings_(settings), marks_(marks),
      L2_(FoundationWall_L2(settings, floor.floor)),
      level_(floor.floor >= 1 && floor.floor <= kLevelCount ? settings.KisoSyoki(floor.floor) : QString())
{
    beams_ = TwoSidedArrays::of(MemberPieces(floor.beams), int(floor.beams.size()));
    std::vector<MemberPiece> pieces;
    pieces.reserve(floor.strips.size());
    for (const CfKisoRec& s : floor.strips)
        pieces.push_back({s.CftAxis, s.CftS1, s.CftS2});
    strips_ = TwoSidedArrays::of(pieces, int(pieces.size()));
    for (const ColumnRec& c : floor.columns.columns)
        columns_.emplace_back(c.Edges);
    // One outline is stored for each record in the same order, because the selection pairs
    // footings_[k] with floor.footings[k] and matCuts_[k] with floor.mats[k]. Skipping a record
    // here would shift the pairs.
    for (const KisoRec& f : floor.footings)
        footings_.emplace_back(f.DksEdge);
    for (const SlabRec& s : floor.slabs) {
        std::vector<LineArc> edges;
        edges.reserve(s.SlabEdges.size());
        for (const SlabEdgeRec& e : s.SlabEdges)
            edges.push_back(e.SlabEdge);
        slabs_.emplace_back(edges);
    }
    for (const BetaKisoRec& m : floor.mats)
        matCuts_.emplace_back(m.BetaCut);
}

// Tests the excluding cases first and returns None at the first hit, so a wall over a footing that
// also lies on a parallel beam is left out. r.M is set in each case, r.H just when a footing or
// mat is found.
FoundationWallBase FoundationWallFloor::FoundationWall_Select(int16_t i, FoundationWallRows& r)
{
    const WallRec& w = floor_.walls[size_t(i - 1)];
    const PlanEnds se = ArcEnds_FromCentre(w.Sin);
    const PlanPoint M = Arc_Points_Make(se.start, se.end, w.Sin);
    const PlanPoint Q1 = Arc_Points_Make(se.start, M, w.Sin);
    const PlanPoint Q3 = Arc_Points_Make(M, se.end, w.Sin);
    r.M = M;

    // on a beam running the same way
    const TwoSidedRef b = beams_.ref();
    const int16_t hit = Element_Find_AtPoint(M, 0, beams_.count, b.side1.x1, b.side1.y1, b.side1.R, b.side1.x2,
                                             b.side1.y2, b.side2.x1, b.side2.y1, b.side2.R, b.side2.x2, b.side2.y2);
    // The found beam number counts from 1 and 0 means none. A beam that merely crosses the wall at
    // its middle does not exclude it.
    if (hit > 0 && Element_Parallel_Check(w.Sin, floor_.beams[size_t(hit - 1)].Sin))
        return FoundationWallBase::None;
    // in a column
    for (const OutlineRow& c : columns_)
        if (Point_InOutline(M, c))
            return FoundationWallBase::None;
    // on a strip footing, by its quarter points
    const TwoSidedRef st = strips_.ref();
    // One quarter point on a strip is enough to leave the wall out.
    for (PlanPoint q : {Q1, Q3})
        if (Element_Find_AtPoint(q, 0, strips_.count, st.side1.x1, st.side1.y1, st.side1.R, st.side1.x2, st.side1.y2,
                                 st.side2.x1, st.side2.y1, st.side2.R, st.side2.x2, st.side2.y2) > 0)
            return FoundationWallBase::None;
    // over a slab
    for (const OutlineRow& s : slabs_)
        if (Point_InOutline(M, s))
            return FoundationWallBase::None;

    const double level = Field_LevelStep(level_);
    // Adds up in millimetres and rounds in metres: 1500 + 200 with a level step of -50 gives 1.65.
    // A result of zero or less is stored too; calc() turns it into noHeight.
    auto height = [&](double mm) {
        double h = mm / 1000;
        Round_ToUnit(0.01f, h);
        r.H = SheetFormula::Figure(Fmt2dec(h));
    };
    // on an isolated footing with a list mark
    if (!w.WallZokusei.contains(QLatin1Char('H'))) {
        // A wall whose WallZokusei contains H passes over the footings and can still find its
        // height from a mat.
        for (size_t k = 0; k < floor_.footings.size(); ++k) {
            const KisoRec& f = floor_.footings[k];
            const OutlineRow& outline = footings_[k];
            if (!Point_InOutline(M, outline))
                continue;
            // The footing is marked as soon as it holds the wall's middle, before its list mark is
            // looked up. If no mark matches, the search goes on with the next footing and then
            // with the mats.
            for (const LineArc& e : f.DksEdge)
                marks_.rubber(kMarkLine, e, kMarkRed);
            QString column;
            // The first column whose point lies in the footing gives the name; without one the key
            // ends in the asterisk.
            for (const ColumnRec& c : floor_.columns.columns)
                if (Point_InOutline({c.X, c.Y}, outline)) {
                    column = c.Name;
                    break;
                }
            // Floor 2, footing F1 and column C1 give the key 02+F1*C1. The comparison is exact, so
            // the two-digit floor number and both separators matter.
            const QString key = QStringLiteral("%1+").arg(floor_.floor, 2, 10, QLatin1Char('0')) + f.DksName +
                                QLatin1Char('*') + column;
            for (const DksListRec& m : footingList_) {
                if (m.MarkName() != key)
                    continue;
                height(Field_Value(m.v(DKSkb)) + Field_Value(m.v(DKSnr)) + level);
                return FoundationWallBase::Footing;
            }
        }
    }
    // in a mat foundation's cut-out
    for (size_t k = 0; k < floor_.mats.size(); ++k) {
        const BetaKisoRec& mat = floor_.mats[k];
        if (!Point_InOutline(M, matCuts_[k]))
            continue;
        for (const LineArc& e : mat.BetaCut)
            marks_.rubber(e.R > 0 ? kMarkArc : kMarkLine, e, kMarkRed);
        const QString& depth = mat.BetaDepth;
        // The depth is read after the first hyphen, up to five characters: A-1200 gives 1200.
        // Without a hyphen indexOf returns -1, so the text is read from its beginning.
        const qsizetype dash = depth.indexOf(QLatin1Char('-'));
        // This object is not used by name, but it lives until the return and so spans the reading
        // of the depth on the next line.
        const ZeroedPlanValue reading(floor_.floor, ZeroedPlan::Mats, &mat.BetaName, "深さ", depth);
        height(Field_Value(depth.mid(dash + 1, 5)) + level);
        return FoundationWallBase::Mat;
    }
    return FoundationWallBase::None;
}

// Needs r.H from the selection and fills r.L, r.T and r.baseName, which the bar rows use later.
void FoundationWallFloor::FoundationWall_Rows(const WallRec& w, FoundationWallRows& r)
{
    r.L = SheetFormula::Figure(Element_Length(w.Sin).text);
    r.T = SheetFormula::Counted(w.WallAtu / 1000.0, &Fmt2dec<double>);
    // The entered WallZokusei stands in the name when there is one, otherwise the thickness
    // number: 180 gives 基礎壁t=180.
    r.baseName = QStringLiteral("基礎壁t=") + (w.WallZokusei.isEmpty() ? QString::number(w.WallAtu) : w.WallZokusei);
    const int16_t c = r.rows.nextConcrete();
    r.rows.at(c, kKisoName) = r.baseName + QLatin1Char(' ') + Fmt2dec(LeadDecimal(Formula_Eval(r.H.text()))) + QLatin1Char('h');
    r.rows.setConcrete(c, SheetFormula::Joined(r.L, QLatin1Char('*'), r.H, QLatin1Char('*'), r.T));
    const int16_t f = r.rows.nextFormwork();
    // The factor 2 stands for the two faces of the wall; an arc wall's formula carries a B after
    // it.
    r.rows.setFormwork(f, w.isArc() ? SheetFormula::Joined(r.L, QLatin1Char('*'), r.H, "*2B")
                                    : SheetFormula::Joined(r.L, QLatin1Char('*'), r.H, "*2"));
}

// Must follow FoundationWall_Rows, whose length and base name it takes over. It settles the end
// terms of the horizontal bars first, then writes the vertical and the horizontal direction by the
// same steps.
void FoundationWallFloor::FoundationWallBar_Rows(const WallRec& w, FoundationWallRows& r)
{
    const WallListRecord none;
    // Without a list mark an empty record stands in, so the code below can read the fields without
    // asking again.
    const WallListRecord& m = r.mark > 0 ? wallList_[size_t(r.mark - 1)] : none;
    if (r.mark > 0)
        CalcReadings_WallMarkTaken(m.Key);
    const QString layout = m.Haikin;

    // horizontal bar ends: a joint code the wall plan recorded anchors the end
    const WallBarEnds computed = Wall_Bar_Calc(r.wall, floor_.walls);
    // A recorded text of more than two characters means anchorage, a shorter one is taken as the
    // code itself, and an empty one leaves the code computed from the neighbouring walls.
    auto endCode = [](const QString& text, const QString& code) {
        if (text.size() > 2)
            return QStringLiteral("A");
        return text.isEmpty() ? code : text;
    };
    const QString startCode = endCode(w.WallJointS, computed.start);
    const QString endCodeText = endCode(w.WallJointE, computed.end);
    const SheetDimension l2num = SheetDimension::Counted(Field_Value(L2_), [](double v) { return PlainText(v).left(5); });
    // A j end takes L2 as a plain number and an A end takes it as entered; other codes add
    // nothing. With L2 of 35, a length of 4.00, A at the start and j at the end, the bar reads
    // 35d+4.00+35d.
    SheetFormula head, tail;
    if (startCode == QLatin1String("j"))
        head = SheetFormula(l2num) + "d+";
    else if (startCode == QLatin1String("A"))
        head = SheetFormula(L2_) + "d+";
    if (endCodeText == QLatin1String("j"))
        tail = SheetFormula(u"+") + l2num + QLatin1Char('d');
    else if (endCodeText == QLatin1String("A"))
        tail = SheetFormula(u"+") + L2_ + QLatin1Char('d');

    const SheetFormula vertical = SheetFormula(L2_) + "d+" + r.H;
    // Vertical bars are spread along the length and horizontal ones along the height, so the run
    // of one direction is part of the bar length of the other.
    const BarDirection dirs[] = {
        {WallLayout_Label(QStringLiteral("縦筋"), layout), m.VKei, r.L, qrt95::CalcField_SpacingAsEntered(m.VKan), vertical, layout},
        {WallLayout_Label(QStringLiteral("横筋"), layout), m.HKei, r.H, qrt95::CalcField_SpacingAsEntered(m.HKan), head + r.L + tail, layout},
    };
    bool firstRow = true;
    // The first bar row carries the wall name and row 2 the length and height beside its kind.
    // Both need the rows to be numbered from a fresh table, which calc() provides for each wall.
    auto addRow = [&](const BarDirection& d) {
        const int16_t k = r.rows.nextBar();
        if (firstRow)
            r.rows.at(k, kKisoBarName) = KisoRow_FirstName(r.baseName, d.kind);
        else if (k == 2) {
            QString h = r.H.text(), dims;
            SheetName_Dims(d.kind, r.L.text(), h, dims);
            r.rows.at(k, kKisoBarName) = dims;
        } else
            r.rows.at(k, kKisoBarName) = KisoRow_Label(d.kind);
        firstRow = false;
        return k;
    };
    auto bar = [&](int16_t k, const QString& dia, const SheetFormula& length, const qrt95::SheetCount& count) {
        r.rows.at(k, kKisoDiameter) = dia;
        r.rows.setLength(k, length);
        Joint_Count_Text(dia, length.text(), r.rows.at(k, kKisoJoints));
        r.rows.setCount(k, count);
    };
    for (const BarDirection& d : dirs) {
        // Spaces along the run plus one closing bar: 4.00@200+1 stands for 21 bars.
        const qrt95::SheetCount single = qrt95::SheetCount(d.run) + QLatin1Char('@') + d.pitch + "+1";
        if (d.dia.size() == 2) {
            bar(addRow(d), d.dia, d.length, WallLayout_Count(single, d.layout));
        } else if (d.dia.size() == 4) {
            // A four-digit entry holds two diameters in either order: 1013 is split into 10 and 13
            // and swapped, so that 13 gets the first row.
            QString larger = d.dia.left(2), smaller = d.dia.right(2);
            if (Field_Value(smaller) > Field_Value(larger))
                std::swap(larger, smaller);
            // The two diameters alternate, so the larger one stands at twice the pitch and the
            // smaller one takes what is left of the full count. For 4.00 m at 200 that is 21 in
            // all, 11 of the larger and 10 of the smaller.
            const qrt95::SheetCount doubled = qrt95::SheetCount(d.run) + QLatin1Char('@') + twice(d.pitch) + "+1";
            const qrt95::SheetCount n = WallBarCount_Value(single);
            bar(addRow(d), larger, d.length, WallLayout_Count(doubled, d.layout));
            bar(addRow(d), smaller, d.length, WallLayout_Count(n + "-(" + doubled + QLatin1Char(')'), d.layout));
        } else {
            // A diameter text of another length gets its labelled row without diameter, length or
            // count.
            addRow(d);
        }
    }
}

// i counts from 1 and must be a wall of the floor. A wall with base None or with noHeight set
// comes back without rows, and the caller tells the two apart by that flag.
FoundationWallRows FoundationWallFloor::calc(int16_t i)
{
    FoundationWallRows r;
    r.wall = i;
    const WallRec& w = floor_.walls[size_t(i - 1)];
    QString key1, key2;
    WallName_SortKeys(floor_.floor, w.WallAtu, w.WallZokusei, key1, key2);
    // The first list entry that matches either key is taken, and its number is stored from 1 so
    // that 0 can mean no mark.
    for (size_t k = 0; k < wallList_.size(); ++k)
        if (wallList_[k].Key == key1 || wallList_[k].Key == key2) {
            r.mark = int16_t(k + 1);
            break;
        }
    // (the selection reads the wall's lines, whatever base it finds)
    ZeroedReadings_PlanTaken(floor_.floor, ZeroedPlan::Walls, w.WallZokusei, w.unread);
    r.base = FoundationWall_Select(i, r);
    if (r.base == FoundationWallBase::None)
        return r;
    // a wall whose footing or mat leaves it no height (a level step as deep as its base or
    // deeper) has no quantity, which the floor names
    if (!(LeadDecimal(Formula_Eval(r.H.text())) > 0)) {
        r.noHeight = true;
        return r;
    }
    FoundationWall_Rows(w, r);
    if (settings_.TekkinInpSw == QLatin1String("1"))
        FoundationWallBar_Rows(w, r);
    return r;
}

FoundationWallResult FoundationWall_Calc(const KisoFloor& floor, const std::vector<DksListRec>& footingList,
                                         const std::vector<WallListRecord>& wallList, const JobSettings& settings,
                                         CalcMarks& marks)
{
    FoundationWallResult out;
    if (floor.walls.empty())
        return out;   // the floor's outlines are only wanted for walls
    FoundationWallFloor calc(floor, footingList, wallList, settings, marks);
    for (size_t i = 0; i < floor.walls.size(); ++i) {
        const FoundationWallRows r = calc.calc(int16_t(i + 1));
        // This test has to stand before the one for empty rows: a wall without height has no rows
        // either and would otherwise be dropped without being named.
        if (r.noHeight) {
            const WallRec& w = floor.walls[i];
            LeftOut_Add(out.leftOut, {floor.floor,
                                      QStringLiteral("基礎壁%1（基礎壁t=%2）")
                                          .arg(i + 1)
                                          .arg(w.WallZokusei.isEmpty() ? QString::number(w.WallAtu) : w.WallZokusei),
                                      LeftOut_NoWallHeight()});
            continue;
        }
        if (r.rows.count() == 0)
            continue;
        // The group table gets the wall number and its middle as the place. A wall that does not
        // fit sets the flag, and the loop goes on with the walls after it.
        double x = r.M.x, y = r.M.y;
        if (!BarRows_GroupSame(r.rows.forGrouping(), r.wall, x, y, out.types))
            out.full = true;
    }
    return out;
}

std::vector<ZuNbWallType> FoundationWall_DrawingNumbers(const CalcRowGroups& types, const std::vector<WallRec>& walls)
{
    std::vector<ZuNbWallType> out;
    for (const CalcRowType& t : types.types) {
        ZuNbWallType& type = out.emplace_back();
        for (const CalcPlace& p : t.places) {
            // Place numbers are the 1-based wall numbers given to the table, so walls must be the
            // list the types were calculated from. A number beyond it throws from at().
            const WallRec& w = walls.at(size_t(p.elementNo - 1));
            type.push_back({p.elementNo, w.Sin, w.L1, w.L2});
        }
    }
    return out;
}

} // namespace calc
