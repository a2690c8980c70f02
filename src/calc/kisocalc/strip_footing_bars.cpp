// The two ends of a strip footing and its reinforcement rows.
#include "calc/kisocalc/strip_footing_calc.h"

#include "calc/family/calc_fields.h"

#include "calc/kisocalc/strip_footing_marks.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/rebar/lap_joints.h"

#include <QStringBuilder>
#include <algorithm>
#include <cmath>

using namespace qrt95;

namespace calc {

namespace {

// Brings a length in metres to the 0.01 unit used in the sheet texts. The rounding works in place
// on its argument, so the value is taken as a copy and the caller's own figure stays as it was.
float rounded(float v)
{
    Round_ToUnit(0.01f, v);
    return v;
}

// Within 100 mm in x and in y, each difference cut to whole millimetres.
bool meets(const PlanPoint& a, const PlanPoint& b)
{
    // The two axes are tested apart, so the reach is a square and not a circle: 99.9 is cut to 99
    // and meets, exactly 100 does not, and two points 90 apart in both x and y still meet.
    return std::fabs(vb::Fix(double(a.x - b.x))) < 100 && std::fabs(vb::Fix(double(a.y - b.y))) < 100;
}

// At an end with one of these codes the anchorage term is written without looking for a column or
// beam; code 0 needs that look, and code 1 gets no anchorage.
bool joinedCode(int16_t code) { return code == 2 || code == 3; }

PlanPoint midpoint(const PlanPoint& a, const PlanPoint& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// A crossing as the plan's single-precision point.
PlanPoint singles(const PlanPointD& p) { return {float(p.x), float(p.y)}; }

// A number of the short-side bars' counts as they are written: its first ten or four characters.
QString tenCharacters(double v) { return vb::Left(vb::NumText(v), 10); }
// Cuts and does not round, so 12.75 becomes "12.7". Used just where the short-side count would
// grow too long.
QString fourCharacters(double v) { return vb::Left(vb::NumText(v), 4); }

} // namespace

// Carried through the bar rows of one strip, from row to row: a term that one row's rule leaves
// alone is what the next row starts with.
struct StripFootingFloor::EndState {
    int16_t startCode = 0, endCode = 0;
    SheetFormula Q, R;   // anchorage terms at the start and at the end
    // Whether a column or beam holds the start / the end, found once per strip: -1 not yet.
    int8_t startAnchored = -1, endAnchored = -1;
};

// Start is paired with start and end with end, so both sides must run the same way along the
// strip; otherwise the midpoints would lie between opposite ends.
PlanEnds StripFootingFloor::centres(const CfKisoRec& s) const
{
    const PlanEnds a = ArcEnds_FromCentre(s.CftS1);
    const PlanEnds b = ArcEnds_FromCentre(s.CftS2);
    return {midpoint(a.start, b.start), midpoint(a.end, b.end)};
}

// Counts the short-side bars that fall within a joint, less two and less the long bars listed for
// the other strip. If the run evaluates to 6 and the other strip lists 3 bars, 1 is left and the
// text is the run followed by "-2-3"; with 4 bars nothing is left and the count is empty. A strip
// without a list row takes off the two alone.
SheetCount StripFootingFloor::jointBarText(const SheetFormula& joint, const SheetCount& pitch, int16_t other) const
{
    const SheetCount run = SheetCount(joint) + "@" + pitch;
    const QString bars = Expr_Calc(run.text());
    const int16_t row = markRow(strip(other).CftName);
    const QString rest = row > 0 ? in_.list[size_t(row - 1)].item(CFTtyoHon) : QString();
    const double m = CalcField_Count(rest);
    if (Field_Value(bars) - m - 2 <= 0)
        return {};
    return m != 0 ? run + "-2-" + CalcField_CountAsEntered(rest) : run + "-2";
}

// Measures how far this strip's axis runs across the strip found at its end. The references pick
// the start or end fields, so one body serves both ends. The caller must have set the centres and
// the pitch and emptied the bar counts, because an end with no strip there returns early with a
// zero joint and an empty text.
void StripFootingFloor::endJoint(int16_t i, bool atStart, StripFootingResult& r)
{
    const CfKisoRec& s = strip(i);
    const LineArc& axis = s.CftAxis;
    StripFootingEnds& e = r.ends;
    const PlanPoint c = atStart ? e.startCentre : e.endCentre;
    float& joint = atStart ? e.startJoint : e.endJoint;
    SheetFormula& jointText = atStart ? e.startJointText : e.endJointText;
    SheetCount& bars = atStart ? e.startBars : e.endBars;

    marks_.shape(axis.R > 0 ? kMarkArc : kMarkLine, axis, kStripAxisColour);
    const LineArc circle{c.x, c.y, kStripEndMarkRadius, 0, 360};
    marks_.rubber(kMarkArc, circle, kStripEndColour);
    joint = 0;
    jointText = SheetFormula();
    const int16_t other = stripGrid_.findAtPoint(stripSides_, c, i, true);
    if (other == 0)
        return;
    marks_.rubber(kMarkArc, circle, kStripEndColour);

    const CfKisoRec& o = strip(other);
    const PlanPointD ref{c.x, c.y};
    const PlanPoint p1 = singles(Element_Intersect(ref, 0, axis, o.CftS1).at);
    const PlanPoint p2 = singles(Element_Intersect(ref, 0, axis, o.CftS2).at);
    // A crossing is taken as found when both its coordinates are above zero. If either side gives
    // none, the other strip's full width stands in for the length along the axis: 600 mm gives 0.6
    // m.
    if (p1.x > 0 && p1.y > 0 && p2.x > 0 && p2.y > 0) {
        joint = Element_PartLength(axis, p1, p2, joint).metres;
    } else {
        joint = float(o.CftWidth) / 1000;
    }
    joint = rounded(joint);
    jointText = SheetFormula::Figure(Fmt2dec(joint));

    const PlanEnds oc = centres(o);
    // The mark is set on the other strip, so that two strips meeting start to start get their
    // joint bars from whichever comes first; when the second one's turn comes, this same test
    // passes it over. The marks must therefore outlive the single strip, and the outcome depends
    // on the order of the strips.
    if (meets(c, oc.start) && startMet_[size_t(i)] == 0) {
        startMet_[size_t(other)] = 1;
        bars = jointBarText(jointText, e.pitch, other);
    }
    if (meets(c, oc.end) && endMet_[size_t(i)] == 0) {
        endMet_[size_t(other)] = 1;
        bars = jointBarText(jointText, e.pitch, other);
    }
}

// Needs the measures and a list row of at least 1 in the result, and must come before the bar
// rows, which read the pitch, run and joints set here.
void StripFootingFloor::StripFooting_EndJoints(int16_t i, StripFootingResult& r)
{
    const CfKisoRec& s = strip(i);
    const CftListRec& mark = in_.list[size_t(r.m.listRow - 1)];
    StripFootingEnds& e = r.ends;
    const SheetCount pitch = qrt95::CalcField_SpacingAsEntered(mark.item(CFTtanKan));
    // A mixed pair of diameters gets one row for each, and the bars alternate, so each row is
    // counted at twice the listed spacing: "13+19" at 200 gives 400 for both.
    e.pitch = ListField_BarDias(CftList_ValueFields(), mark, mark.item(CFTtankei)).count == 2
                  ? SheetCount::Counted(2 * Field_Value(pitch.text()), &tenCharacters)
                  : pitch;
    const PlanEnds c = centres(s);
    e.startCentre = c.start;
    e.endCentre = c.end;
    e.startJoint = e.endJoint = 0;
    e.startBars = e.endBars = SheetCount();
    if (s.CftStartCode >= 2)
        endJoint(i, true, r);
    if (s.CftEndCode >= 2)
        endJoint(i, false, r);

    const int16_t sc = s.CftStartCode, ec = s.CftEndCode;
    float run = 0;
    if (sc > 0 || ec > 0)
        run = std::min(r.m.d1, r.m.d2) / 1000;
    // Both ends free, both ends of code 3, or a curved axis take the whole length, already in
    // metres. Other straight strips take the shorter side: codes 2 and 0 with sides of 5400 and
    // 5100 give 5.1.
    if ((sc == 3 && ec == 3) || (sc == 0 && ec == 0) || s.CftAxis.R > 0)
        run = r.m.L;
    e.run = rounded(run);
    e.runText = SheetFormula::Figure(Fmt2dec(e.run));
    // Up to code 2 the text is written again from the number, so an end without a joint shows a
    // zero figure. Code 3 keeps what the joint search left, which is empty when it found no strip.
    if (sc <= 2)
        e.startJointText = SheetFormula::Figure(Fmt2dec(rounded(e.startJoint)));
    if (ec <= 2)
        e.endJointText = SheetFormula::Figure(Fmt2dec(rounded(e.endJoint)));
}

bool StripFootingFloor::anchoredAt(const PlanPoint& p) const
{
    if (columnIndex_->firstContaining(p) >= 0)
        return true;
    return beamGrid_.findAtPoint(beamSides_, p, 0) > 0;
}

// Sets the anchorage term of each end whose joint is zero; a measured joint keeps its text. The
// search for a column or beam is made once per end and remembered, since this runs again for row
// after row.
void StripFootingFloor::endCheck(EndState& st, StripFootingResult& r) const
{
    auto check = [&](float joint, int16_t code, const PlanPoint& centre, int8_t& held, SheetFormula& term) {
        if (joint != 0)
            return;
        if (code == 0 && held < 0)
            held = anchoredAt(centre) ? 1 : 0;
        if (code == 0 ? held == 1 : joinedCode(code))
            term = SheetFormula(L2_) + QLatin1Char('d');
        else
            term = u"0";
    };
    check(r.ends.startJoint, st.startCode, r.ends.startCentre, st.startAnchored, st.Q);
    check(r.ends.endJoint, st.endCode, r.ends.endCentre, st.endAnchored, st.R);
}

// The rule for the base and haunch bars. A joined end without a measured joint gets the anchorage
// as its length: diameter 13 with an L2_ of 30 gives 0.39. That length stays in the result, so a
// later row of another diameter does not work it out again, while the term itself is written in d.
void StripFootingFloor::ruleA(EndState& st, const QString& dia, StripFootingResult& r) const
{
    const float d = Field_Single(Field_Value(dia) / 1000);
    StripFootingEnds& e = r.ends;
    if (joinedCode(st.startCode) && e.startJoint == 0) {
        e.startJoint = rounded(Field_Single(d * Field_Value(L2_)));
        st.Q = SheetFormula(L2_) + QLatin1Char('d');
    }
    if (st.startCode == 0)
        endCheck(st, r);
    if (joinedCode(st.endCode) && e.endJoint == 0) {
        e.endJoint = rounded(Field_Single(d * Field_Value(L2_)));
        st.R = SheetFormula(L2_) + QLatin1Char('d');
    }
    if (st.endCode == 0)
        endCheck(st, r);
}

// The rule for the wall bars, which ignore the joints. They must be zeroed first, or the end check
// would skip those ends and leave their terms empty.
void StripFootingFloor::ruleB(EndState& st, StripFootingResult& r) const
{
    r.ends.startJoint = r.ends.endJoint = 0;
    st.Q = st.R = SheetFormula();
    endCheck(st, r);
}

void StripFootingFloor::StripFooting_BarRows(int16_t i, StripFootingResult& r)
{
    const CfKisoRec& s = strip(i);
    const CftListRec& mark = in_.list[size_t(r.m.listRow - 1)];
    const StripFootingMeasures& m = r.m;
    StripFootingEnds& e = r.ends;
    KisoRows& rows = r.rows;
    EndState st{s.CftStartCode, s.CftEndCode, e.startJointText, e.endJointText};
    const SheetFormula& P = e.runText;
    auto item = [&](CftItem n) -> const QString& { return mark.item(n); };
    auto val = [&](CftItem n) { return Field_Value(mark.item(n)); };
    auto count = [&](CftItem n) { return CalcField_CountAsEntered(mark.item(n)); };

    // a row of one diameter as the reading gives it; "" (a row the grouping leaves out) for no bar
    auto addRow = [&](const QString& name, const QString& stored, const SheetFormula& length, const SheetCount& count) {
        const QString dia = BarDia_RowText(stored);
        const int16_t k = rows.nextBar();
        rows.at(k, kKisoBarName) = name;
        rows.at(k, kKisoDiameter) = dia;
        rows.setLength(k, length);
        QString joints;
        Joint_Count_Text(dia, length.text(), joints);
        rows.at(k, kKisoJoints) = joints;
        rows.setCount(k, count);
    };
    // The rule has to run before the length is joined, because it settles the two end terms: an
    // L2_ of 30 at both ends and a run of 5.10 give "30d+5.10+30d".
    auto longitudinal = [&](const QString& name, CftItem dia, const SheetFormula& span, const SheetCount& count, bool wall) {
        if (wall)
            ruleB(st, r);
        else
            ruleA(st, item(dia), r);
        addRow(KisoRow_Label(name), item(dia), SheetFormula::Joined(st.Q, QLatin1Char('+'), span, QLatin1Char('+'), st.R), count);
    };

    // Short-side main bars across the base, counted over the run length.
    const QString shortName = KisoRow_FirstName(m.rowName, QStringLiteral("ﾍﾞｰｽ短主筋"));
    // The closing "+1" goes to the first diameter alone, so a mixed pair does not count that bar
    // twice.
    auto shortCount = [&](bool first) {
        const SheetCount run = SheetCount(P) + QLatin1Char('@') + e.pitch;
        SheetCount f = first ? run + "+1" : run;
        if (!e.startBars.isEmpty())
            f = e.startBars + QLatin1Char('+') + f;
        if (!e.endBars.isEmpty())
            f += QLatin1Char('+') + e.endBars;
        return f;
    };
    auto shortRow = [&](const QString& dia, bool first) {
        SheetCount count = shortCount(first);
        // With joint bars at both ends, a count over 30 characters has its two joint parts
        // replaced by their worked-out values. These are stored back, so the second row of a mixed
        // pair uses them too.
        if (!e.startBars.isEmpty() && !e.endBars.isEmpty() && count.text().size() > 30) {
            auto value = [](const SheetCount& t) { return SheetCount::Counted(Field_Value(Expr_Calc(t.text())), &fourCharacters); };
            e.startBars = value(e.startBars);
            e.endBars = value(e.endBars);
            count = shortCount(first);
        }
        addRow(shortName, dia, m.B, count);
    };
    // one diameter or a mixed pair ("13+19") as the list's table reads the field; a field of
    // neither is no bar and writes no row
    const BarDias mainDia = ListField_BarDias(CftList_ValueFields(), mark, item(CFTtankei));
    for (int k = 0; k < mainDia.count; ++k)
        shortRow(mainDia.text(k), k == 0);

    const SheetFormula& run = e.runText;
    longitudinal(QStringLiteral("ﾍﾞｰｽ長辺端筋"), CFTEdgKei, run, SheetCount::Counted(2), false);
    if (val(CFTtyoKei) > 0 && CalcField_Count(item(CFTtyoHon)) > 0)
        longitudinal(QStringLiteral("ﾍﾞｰｽ長辺筋"), CFTtyoKei, run, count(CFTtyoHon), false);

    if (val(CFTHakKei) > 0 && !m.haunchLeftOut) {
        const SheetFormula H = m.H;
        // With a sloped top the bar follows the two slopes and the flat between them; otherwise it
        // crosses the full width. H 0.3 and B 1.2 give "0.3+1.2+0.3+15d*2".
        const SheetFormula length = m.h > 0 ? H + "+" + m.s1t + "+" + m.tt + "+" +
                                                  m.s2t + "+" + H + "+15d*2"
                                            : H + "+" + m.B + "+" + H + "+15d*2";
        addRow(KisoRow_Label(QStringLiteral("ﾊｶﾏ短辺筋")), item(CFTHakKei), length,
               SheetCount(P) + "@" + qrt95::CalcField_SpacingAsEntered(item(CFTHakKan)) + "+1");
        longitudinal(QStringLiteral("ﾊｶﾏ長辺端部筋"), CFTHakEdgKei, run, count(CFTHakEdgHon), false);
        longitudinal(QStringLiteral("ﾊｶﾏ長辺流し筋"), CFTHaktyoKei, run, count(CFTHaktyoHon), false);
    }

    // The wall rows come last because their rule clears the joints that the rows above still need.
    if (!m.wallRow)
        return;
    const SheetFormula wallRun = m.Lb;
    longitudinal(QStringLiteral("立上壁長上端筋"), CFTtopKei, wallRun, count(CFTtopHon), true);
    longitudinal(QStringLiteral("立上壁長下端筋"), CFTbotKei, wallRun, count(CFTbotHon), true);
    longitudinal(QStringLiteral("立上壁長腹筋"), CFTHkei, wallRun, count(CFTHhon), true);
    const SheetFormula Hw = m.Hw, H = m.H;
    const SheetFormula vLength = m.h > 0 ? Hw + "+" + m.ht + "+" + H + "+15d" : Hw + "+" + H + "+15d";
    const double faces = CalcField_Count(item(CFTtopHon));
    SheetCount vCount;
    // The number of top bars tells whether the uprights stand in one line or two: one gives
    // "5.4@200+1", more give "(5.4@200+1)*2", and none leaves the count empty.
    if (faces == 1)
        vCount = SheetCount(m.Lb) + "@" + qrt95::CalcField_SpacingAsEntered(item(CFTVkan)) + "+1";
    else if (faces > 1)
        vCount = SheetCount("(" + m.Lb) + "@" + qrt95::CalcField_SpacingAsEntered(item(CFTVkan)) + "+1)*2";
    addRow(KisoRow_Label(QStringLiteral("立上壁･縦筋")), item(CFTVkei), vLength, vCount);
}

} // namespace calc
