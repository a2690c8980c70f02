/*
 * Writes the reinforcement rows of one wall: vertical bars, horizontal bars and, on an upstand,
 * the bars along its top edge. WallBarRows_Make drives the work and asks VerticalBarLength for the
 * vertical length, which on floor 1 may ask UpperWall_Find whether the wall's bars carry on above.
 * All of them share the WallPass, and its height text changes on the way: naming the second row
 * hands that text to SheetName_Dims, and later formulas use what comes back. The order of row
 * naming and formula building therefore matters.
 */
#include "calc/wallcalc/wall_calc.h"
#include "calc/family/calc_zeroed.h"

#include "calc/family/calc_fields.h"

#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/rebar/lap_joints.h"
#include "shared/model/rebar/wall_end_codes.h"
#include "shared/model/rebar/wall_list_keys.h"

#include <utility>

using namespace qrt95;

namespace calc {

namespace {

qrt95::SheetCount twice(const qrt95::SheetCount& spacing) { return qrt95::SheetCount::Counted(2 * Field_Value(spacing.text())); }

// An end code as the horizontal bars take it: the recorded one (a long code, as a column's
// "C1Eg*12", anchors), else the computed one.
QString endCode(const QString& recorded, const QString& computed)
{
    // Only a recorded code longer than two characters is turned into "A"; a shorter one is kept as
    // it stands, and the computed code counts only when nothing is recorded.
    if (recorded.size() > 2)
        return QStringLiteral("A");
    return recorded.isEmpty() ? computed : recorded;
}

// A short code that begins with "C" (an end at a column) anchors as "A" does.
bool anchors(const QString& code) { return code == QLatin1String("A") || code.startsWith(QLatin1Char('C')); }

} // namespace

// True when a wall of the floor above stands wholly on this one and its list entry has the same
// bar layout and vertical spacing. The first wall above that fits decides; later ones are not
// tried. It also draws marks on the plan, so a call is not free of side effects.
bool WallFloorCalc::UpperWall_Find(const WallPass& w)
{
    const TwoSidedRef sides = walls_.ref();
    auto inWall = [&](PlanPoint p) {
        return Element_Find_AtPoint(p, 0, walls_.count, sides.side1.x1, sides.side1.y1, sides.side1.R, sides.side1.x2,
                                    sides.side1.y2, sides.side2.x1, sides.side2.y1, sides.side2.R, sides.side2.x2,
                                    sides.side2.y2) == w.index;
    };
    for (const WallRec& u : floor_.wallsAbove) {
        const PlanPoint mid = Element_MidPoint(u.Sin);
        const PlanEnds ends = ArcEnds_FromCentre(u.Sin);
        // The middle and both ends must fall in this wall, so a wall above that only crosses it or
        // runs past its end is passed over.
        if (!inWall(mid) || !inWall(ends.start) || !inWall(ends.end))
            continue;
        marks_.shape(u.isArc() ? kMarkArc : kMarkLine, u.Sin, kMarkRed);
        marks_.circle(mid.x, mid.y, kMarkWhite, 399);
        marks_.circle(w.mid.x, w.mid.y, kMarkWhite, 100);
        QString key1, key2;
        WallName_SortKeys(int16_t(floor_.floor + 1), u.WallAtu, u.WallZokusei, key1, key2);
        // The upper wall may be listed under either sort key; the first entry that has one of them
        // is compared.
        for (const WallListRecord& m : lists_.walls)
            if (m.Key == key1 || m.Key == key2) {
                const WallListRecord& own = lists_.walls[size_t(w.listIndex - 1)];
                return m.Haikin == own.Haikin && m.VKan == own.VKan;
            }
        // A wall above without a list entry counts as no continuation, so the caller adds the lap.
        return false;
    }
    return false;
}

// Builds the length as a formula from the height, the L2 anchorage and the depth of the member on
// top. An upstand gets L2 plus the height and no joint; other walls get joint text "1". With L2
// 40, height "3.00" and a top member of 0.60, a wall without ordinary columns on its floor gives
// "3.00-0.60" on a middle floor and "3.00-0.60+40d" on the top one.
void WallFloorCalc::VerticalBarLength(WallPass& w, SheetFormula& length, QString& joints)
{
    // the wall's height as the calculation formatted it
    const SheetFormula& H = w.h.heightText;
    const SheetDimension& L2 = floorL2;
    length = SheetFormula();
    joints.clear();
    if (w.h.nameHeight > 0) {
        length = SheetFormula::Joined(L2, "d+", H);
        return;
    }
    joints = QStringLiteral("1");
    const double head = LeadDecimal(w.h.heightText.text());
    // A height that reads 0 leaves the length empty, though the joint text is already "1".
    if (head == 0)
        return;
    // A negative height brings its own minus sign, so a plus is put only before a positive one.
    const SheetFormula signedH = head > 0 ? QLatin1Char('+') + H : H;
    const SheetFormula lap = SheetFormula::Joined(QLatin1Char('+'), L2, QLatin1Char('d'));
    // With ordinary columns on the floor, the top member and the floor number play no part: the
    // bar runs from L2, or from "hSLT" at a middle slit, through the height to a lap.
    if (floor_.ordinaryColumns > 0) {
        length = SheetFormula::Joined(w.slitAtMiddle ? SheetFormula("hSLT") : SheetFormula(L2) + QLatin1Char('d'), signedH, lap);
        return;
    }
    const double tm = w.h.topMember;
    const SheetFormula top = tm > 0   ? QLatin1Char('-') + SheetFormula::Counted(tm, &Fmt2dec<double>)
                             : tm < 0 ? QLatin1Char('+') + SheetFormula::Counted(-tm, &Fmt2dec<double>)
                                      : SheetFormula();
    const int16_t f = floor_.floor;
    // Tested before the top floor, so a building of one floor is handled here. In the example
    // above the length is "40d+3.00-0.60", and "+40d" follows unless a matching wall stands above.
    if (f == 1) {
        length = SheetFormula::Joined(L2, QLatin1Char('d'), signedH);
        if (tm != 0) {
            length += top;
            if (!UpperWall_Find(w))
                length += lap;
        }
    } else if (f == settings_.KaiSu) {
        length = SheetFormula::Joined(H, top, lap);
    } else {
        length = SheetFormula::Joined(H, top);
    }
}

void WallFloorCalc::WallBarRows_Make(WallPass& w)
{
    // Both indices count from 1, so the pass must already hold a wall and a list entry; an index
    // of 0 would read outside the lists.
    const WallRec& wall = floor_.walls[size_t(w.index - 1)];
    const WallListRecord& m = lists_.walls[size_t(w.listIndex - 1)];
    CalcReadings_WallMarkTaken(m.Key);
    // the spacings as the rows take them: one too large to hold is written as 0
    const qrt95::SheetCount vKan = qrt95::CalcField_SpacingAsEntered(m.VKan);
    const qrt95::SheetCount hKan = qrt95::CalcField_SpacingAsEntered(m.HKan);
    const QString& layout = m.Haikin;
    const SheetFormula& L = w.lenText;
    SheetFormula& height = w.h.heightText;   // its value once the bars' name has taken it
    const bool upstand = w.h.nameHeight > 0;

    // Takes the next bar row and names it by its number: the first carries the wall's name, the
    // second the sizes, later ones only the label. Call it before building a formula that should
    // use the height as the second row leaves it.
    auto nextRow = [&](const QString& label) {
        const int16_t k = w.rows.next(WallRows::Bars);
        QString& name = w.rows.at(k, kWallBarName);
        if (k == 1) {
            name = Str_JoinAtWidth(w.rowName, label);
        } else if (k == 2) {
            // the sized name; from here on the height is its value
            SheetName_Dims(label, L.text(), height, name);
        } else {
            name = Str_PadLeftBytes(label);
        }
        return k;
    };
    auto bar = [&](int16_t k, const QString& dia, const SheetFormula& length, const QString& joints,
                   const qrt95::SheetCount& count) {
        w.rows.at(k, kWallDiameter) = dia;
        w.rows.setLength(k, length);
        w.rows.at(k, kWallJoints) = joints;
        w.rows.setCount(k, count);
    };
    auto BarJoints_Set = [](const QString& dia, const SheetFormula& length) {
        QString joints;
        Joint_Count_Text(dia, length, joints);
        return joints;
    };
    // Splits a four-digit diameter with the larger half first: "1013" and "1310" both give "13"
    // and "10".
    auto larger = [](const QString& dia) {
        QString a = dia.left(2), b = dia.right(2);
        if (Field_Value(b) > Field_Value(a))
            std::swap(a, b);
        return std::pair{a, b};
    };

    // vertical bars
    {
        const QString label = WallLayout_Label(QStringLiteral("縦筋"), layout);
        const qrt95::SheetCount run = qrt95::SheetCount(L) + QLatin1Char('@') + vKan + "+1";
        const qrt95::SheetCount layer = WallBarCount_Value(run);
        const int16_t k = nextRow(label);
        SheetFormula length;
        QString joints;
        if (m.VKei.size() == 2) {
            VerticalBarLength(w, length, joints);
            bar(k, m.VKei, length, joints, WallLayout_Count(run, layout));
        } else if (m.VKei.size() == 4) {
            // The larger bars take the run at twice the spacing and the smaller ones the rest of
            // the layer. If the layer has 31 bars and the wide run 16, 15 are left for the smaller
            // diameter.
            const auto [big, small] = larger(m.VKei);
            const qrt95::SheetCount wide = qrt95::SheetCount(L) + QLatin1Char('@') + twice(vKan) + "+1";
            VerticalBarLength(w, length, joints);
            bar(k, big, length, joints, WallLayout_Count(wide, layout));
            const int16_t k2 = nextRow(label);
            // Built again because nextRow may just have been naming row 2, which can change the
            // height text inside the length.
            VerticalBarLength(w, length, joints);
            bar(k2, small, length, joints, WallLayout_Count(layer + "-(" + wide + QLatin1Char(')'), layout));
        }
    }

    // horizontal bars
    QString computedStart, computedEnd;
    WallEnds_JointCode(w.index, wall.Sin, int16_t(floor_.walls.size()), centres_, faces1_, faces2_, computedStart,
                       computedEnd);
    const QString startCode = endCode(wall.WallJointS, computedStart);
    const QString finishCode = endCode(wall.WallJointE, computedEnd);
    const SheetDimension& L2 = floorL2;
    // The number read from L2, used at an end with code "j"; an anchored end writes L2 as it
    // stands.
    const SheetFormula lapNumber = SheetFormula::Counted(Field_Value(L2), &PlainText);
    SheetFormula startTerm, finishTerm;
    if (startCode == QLatin1String("j"))
        startTerm = lapNumber + "d+";
    else if (anchors(startCode))
        startTerm = w.slitAtStart ? SheetFormula("vSLT+") : SheetFormula(L2) + "d+";
    if (finishCode == QLatin1String("j"))
        finishTerm = SheetFormula::Joined(QLatin1Char('+'), lapNumber, QLatin1Char('d'));
    else if (anchors(finishCode))
        finishTerm = w.slitAtEnd ? SheetFormula("+vSLT") : SheetFormula::Joined(QLatin1Char('+'), L2, QLatin1Char('d'));
    // the wall's length as the calculation measured it
    const SheetFormula horizontal = SheetFormula::Joined(startTerm, w.lenText, finishTerm);
    {
        const QString label = WallLayout_Label(QStringLiteral("横筋"), layout);
        const SheetFormula& H = height;
        // The first character is skipped so that a leading sign doesn't count: "-1.20" is a single
        // figure, "3.00-0.60" a compound one that needs brackets before "@".
        const QStringView h = QStringView(H.text()).mid(1);
        const bool compound = h.contains(QLatin1Char('+')) || h.contains(QLatin1Char('-'));
        const qrt95::SheetCount layer =
            WallBarCount_Value(qrt95::SheetCount(compound ? SheetFormula::Joined(QLatin1Char('('), H, QLatin1Char(')')) : H) +
                               QLatin1Char('@') + hKan + "+1");
        // Comes after the layer count and before overHeight is used. The vertical bars have taken
        // at least one row, so this is row 2 or later and the height has been through the sized
        // name by the time the runs read it.
        const int16_t k = nextRow(label);
        // a run counted over the height, "+1" for the bar at its end but on an upstand
        const auto overHeight = [&](const qrt95::SheetCount& spacing) {
            const qrt95::SheetCount run = qrt95::SheetCount(H) + QLatin1Char('@') + spacing;
            return upstand ? run : run + "+1";
        };
        if (m.HKei.size() == 2) {
            bar(k, m.HKei, horizontal, BarJoints_Set(m.HKei, horizontal), WallLayout_Count(overHeight(hKan), layout));
        } else if (m.HKei.size() == 4) {
            const auto [big, small] = larger(m.HKei);
            const qrt95::SheetCount wide = overHeight(twice(hKan));
            bar(k, big, horizontal, BarJoints_Set(big, horizontal), WallLayout_Count(wide, layout));
            const int16_t k2 = nextRow(label);
            bar(k2, small, horizontal, BarJoints_Set(small, horizontal),
                WallLayout_Count(layer + "-(" + wide + QLatin1Char(')'), layout));
        }
    }

    if (upstand) {
        const int16_t k = nextRow(QStringLiteral("立上壁上端筋"));
        bar(k, m.TanKei, horizontal, BarJoints_Set(m.TanKei, horizontal), CalcField_CountAsEntered(m.TanHon));
    }
}

} // namespace calc
