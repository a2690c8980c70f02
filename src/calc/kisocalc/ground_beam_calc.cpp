/*
 * Turns the ground beams of one foundation floor into calculation rows and gathers beams with the
 * same rows into types. GroundBeam_Calc drives the run: it selects the beams, finds the list mark
 * of a beam, refuses values that cannot be calculated, and passes the section from
 * GroundBeam_Section to the plain or haunched row writer. One KisoRows is reused, so it is cleared
 * before a beam writes into it. The checks have to come before the section is built, since an
 * unreadable value is carried on as 0. A beam that fails becomes a problem or a left-out part.
 */
#include "calc/kisocalc/ground_beam_calc.h"
#include "shared/model/jobfiles/zeroed_values.h"

#include "calc/family/calc_fields.h"
#include "calc/kisocalc/ground_beam_bars.h"
#include "calc/kisocalc/ground_beam_deduct.h"
#include "calc/kisocalc/kiso_calculation.h"
#include "calc/kisocalc/strip_footing_marks.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/geom/geom_polygon.h"

#include <QRegularExpression>
#include <optional>

using namespace qrt95;

namespace calc {

namespace {

// The middle tag is written together with the beam's name, while a haunch tag stands alone in the
// name column of its row.
const QString kMiddleTag = QStringLiteral("(中央)");
const QString kStartHaunchTag = QStringLiteral("(始点ﾊﾝﾁ)");
const QString kEndHaunchTag = QStringLiteral("(終点ﾊﾝﾁ)");

// "地中梁<FG1>": a ground beam as the run's end names a part it left out.
QString groundBeamPart(const QString& name) { return QStringLiteral("地中梁<") + name + QLatin1Char('>'); }

// Round_ToUnit changes its argument in place; v is a copy, so the caller's value stays as it was.
float rounded(float unit, float v)
{
    Round_ToUnit(unit, v);
    return v;
}

// A millimetre value of the list: "" (and "自動" where allowed) reads 0, a text beginning with a
// number its number; anything else is refused.
std::optional<double> mmValue(const QString& text, bool autoAllowed = false)
{
    // The pattern is tied to the start of the text only: "300mm" passes, while "mm300" or a lone
    // "-" is refused.
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const StoredZero_From from(text);   // read from a copy without its blanks
    const QString t = text.trimmed();
    // A blank is a valid 0 here, not a refusal, so a dimension that must not be 0 has to be tested
    // again by the caller, as GroundBeam_Calc does.
    if (t.isEmpty() || (autoAllowed && t == QStringLiteral("自動")))
        return 0.0;
    if (!number.match(t).hasMatch())
        return std::nullopt;
    return Field_Value(t);
}

// The values of a mark the sections take, each read once; the first refused one named.
struct MarkValues {
    // All values are in millimetres, as the list holds them; the section and the rows divide by
    // 1000.
    double level = 0, h1 = 0, h2 = 0, B1 = 0, B2 = 0, H1 = 0, Hm = 0, H2 = 0, blinding = 0, gravel = 0;
    QString refused;   // the list item that does not read
    QVector<LeftOutPart> layersLeftOut;   // a blinding or gravel layer below 0 is none

    // Made anew from the mark by GroundBeam_Calc, GroundBeam_Section and the row writers. Only
    // GroundBeam_Calc passes layersLeftOut on, so a layer below 0 is named once for a beam.
    explicit MarkValues(const BeamMarkRecord& m)
    {
        // The order of this table decides which item is named when several do not read. Only the
        // beam's top level may hold "自動".
        const struct {
            const QString& text;
            double& value;
            const char16_t* item;
            bool autoAllowed;
        } items[] = {
            {m.GLCL, level, u"地中梁天端位置", true}, {m.Lhanti, h1, u"左ﾊﾝﾁ長さ", false},
            {m.Rhanti, h2, u"右ﾊﾝﾁ長さ", false},     {m.Lwide, B1, u"左梁巾", false},
            {m.Rwide, B2, u"右梁巾", false},         {m.Lheigt, H1, u"左梁高", false},
            {m.Mheigt, Hm, u"中梁高", false},        {m.Rheigt, H2, u"右梁高", false},
            {m.StCon, blinding, u"捨ｺﾝ厚", false},   {m.Guri, gravel, u"栗石厚", false},
        };
        for (const auto& i : items) {
            const std::optional<double> v = mmValue(i.text, i.autoAllowed);
            if (!v && refused.isEmpty())
                refused = QString::fromUtf16(i.item);
            // A refused value still becomes 0, so the object is complete even when refused is set;
            // test refused before using any of the numbers.
            i.value = v.value_or(0);
        }
        if (blinding < 0 || gravel < 0) {
            const QString element = groundBeamPart(m.MarkName);
            blinding = LeftOut_AtLeastZero(blinding, layersLeftOut, element, QStringLiteral("捨ｺﾝ厚"));
            gravel = LeftOut_AtLeastZero(gravel, layersLeftOut, element, QStringLiteral("栗石厚"));
        }
    }
};

QString badValueText(const QString& name, const QString& item)
{
    const QChar cr(13);
    return QStringLiteral("地中梁<") + name + QStringLiteral(">の符号の「") + item +
           QStringLiteral("」が計算できる値ではありません。") + cr + QStringLiteral("　") + cr +
           QStringLiteral("ご面倒をおかけしますが、梁リストで、該当符号の値を入力し直して下さい。");
}

bool inOutline(PlanPoint p, const std::vector<LineArc>& edges)
{
    const OutlineRow o(edges);
    // An outline without edges holds no point. The n test comes first so that the polygon test is
    // not run over the empty range 1 to 0.
    return o.n > 0 && Point_InPolygon(p, 1, o.n, o.X1, o.Y1, o.R, o.X2, o.Y2);
}

// The void slab holding M: its list mark and thickness.
void voidSlab(const GroundBeamInput& in, PlanPoint M, GroundBeamSection& s)
{
    // The first slab whose outline holds M decides, and the search ends there even when its name
    // has no star or its mark is not in the list. In those cases the height set before the call
    // stays.
    for (const SlabRec& slab : in.floor.slabs) {
        std::vector<LineArc> edges;
        edges.reserve(slab.SlabEdges.size());
        for (const SlabEdgeRec& e : slab.SlabEdges)
            edges.push_back(e.SlabEdge);
        if (!inOutline(M, edges))
            continue;
        // The search starts at the second character, so the mark before the star has at least one
        // character: "VS1*2" gives "VS1".
        const qsizetype star = slab.SlabName.indexOf(QLatin1Char('*'), 1);
        if (star < 1)
            return;
        const QString markName = slab.SlabName.left(star);
        // The loop does not stop at a match, so among list entries of the same name the last one
        // sets the thickness. Item 2 is in millimetres: 250 gives 0.25.
        for (const SlbListRec& m : in.slabList)
            if (m.item(1) == markName) {
                s.H = Field_Single(Field_Value(m.item(2)) / 1000);
                s.voidMark = markName;
            }
        return;
    }
}

// A strip footing of the beam's name under its middle: the height from the floor's GL level of
// the beam top down to the strip's neck.
void stripUnder(const GroundBeamInput& in, const QString& name, PlanPoint M, double level, GroundBeamSection& s)
{
    for (const CfKisoRec& strip : in.floor.strips) {
        if (strip.CftName != name)
            continue;
        const auto outline = Outline_FromSides(strip.CftS1, strip.CftS2);
        // A strip whose sides make no outline, or whose outline does not hold M, is passed over,
        // and a later strip of the same name may still match.
        if (!outline || !inOutline(M, {outline->begin(), outline->end()}))
            continue;
        s.onStrip = true;
        QString t;
        KisoBeam_Entry_Find(in.floor.floor, strip.CftName, in.stripList, t);
        // The level is added with its sign: 1200 from the strip list and a level of -300 give
        // 0.90. H and Ht are replaced together so that number and text agree; stirrupDepth keeps
        // the earlier height.
        s.H = rounded(0.01f, Field_Single((Field_Value(t) + level) / 1000));
        s.Ht = SheetFormula::Figure(Fmt2dec(s.H));
        return;
    }
}

// The 2 counts the two side faces of the beam; the B is appended when the axis is an arc.
SheetFormula formTail(const LineArc& axis) { return axis.R > 0 ? SheetFormula(u"*2B") : SheetFormula(u"*2"); }

// How far the blinding reaches past the beam's sides (m), as the sub-base row writes it.
SheetFormula blindingProjection(const JobSettings& settings)
{
    // A blank setting counts as 100, which gives a projection of 0.10 m.
    return SheetFormula::Counted(GroundBeam_BlindingProjection(settings.KBemSuteHaba.isEmpty() ? QStringLiteral("100")
                                                                                               : settings.KBemSuteHaba),
                                 &Fmt2dec<float>);
}

// The sub-base strip under the beam and the rows at the footings it meets.
void subBaseAndDeductions(const GroundBeamPlan& plan, const GroundBeamEntry& g, const BeamMarkRecord& mark,
                          const MarkValues& v, const GroundBeamSection& s, const SheetFormula& H,
                          const JobSettings& settings, KisoRows& rows, CalcMarks& marks,
                          QVector<LeftOutPart>* leftOut)
{
    const BeamRec& b = *g.beam;
    const SheetFormula E = blindingProjection(settings);
    const float D = KisoBeam_SubBaseDeduct_Len(plan, b.Sin, b.BemTanS, b.BemTanE, settings.KBemSuteHaba);
    // When the deducted length uses up the beam there is no sub-base row, but the footing
    // deductions below are still written.
    if (s.L - D > 0) {
        const int r = rows.nextSubBase();
        rows.at(r, kKisoSubName) = b.BemName;
        // The projection is added on both sides of the width: for a beam 0.40 wide and 6.00 long
        // with D = 1.40 and E = 0.10 the row stands for (0.40+0.10*2)*(6.00-1.40), that is 2.76.
        rows.setSubArea(r, SheetFormula::Joined(QLatin1Char('('), s.Wt, QLatin1Char('+'), E, "*2)*(", s.Lt, QLatin1Char('-'),
                                                SheetFormula::Counted(D, &Fmt2dec<float>), QLatin1Char(')')));
        rows.at(r, kKisoBlinding) = Fmt2dec(rounded(0.001f, float(v.blinding / 1000)));
        rows.at(r, kKisoGravel) = Fmt2dec(rounded(0.001f, float(v.gravel / 1000)));
    }
    KisoBeam_FootingDeduct_Rows(plan, b.Sin, mark.GLCL, s.Wt, H, rows, marks, leftOut, groundBeamPart(b.BemName));
}

} // namespace

QString GroundBeamName_ErrorText(const QString& name)
{
    const QChar cr(13);
    return QStringLiteral("処理できない地中梁<") + name + QStringLiteral(">があります。") + cr + QStringLiteral("　") +
           cr + QStringLiteral("ご面倒をおかけしますが、本プログラムを再起動し、梁伏図で、該当地中梁名称を変更して下さい。");
}

// The entries point into floor.beams, so the floor must outlive the result and its beam vector
// must not change meanwhile.
std::vector<GroundBeamEntry> GroundBeam_Select(const KisoFloor& floor)
{
    std::vector<GroundBeamEntry> out;
    for (size_t i = 0; i < floor.beams.size(); ++i) {
        const BeamRec& b = floor.beams[i];
        if (!GroundBeam_IsSelected(b.BemName))
            continue;
        const SheetLength len = Element_Length(b.Sin);
        // Two numberings start here. If plan beams 2 and 5 are selected they become ground beams 1
        // and 2 by their place in out, while planIndex keeps 2 and 5 for lookups in the floor.
        out.push_back({int16_t(i + 1), &b, len.metres, SheetFormula::Figure(len.text)});
    }
    return out;
}

// The comparison is exact, and of marks with the same name the first one counts. The result is
// 1-based so that 0 can mean none; subtract 1 before indexing the list.
int GroundBeamMark_Find(const QString& name, const std::vector<BeamMarkRecord>& list)
{
    for (size_t m = 0; m < list.size(); ++m)
        if (list[m].MarkName == name)
            return int(m + 1);
    return 0;
}

QString GroundBeam_WidthText(float w)
{
    // Seven significant digits hide the noise of the float: 0.35 reads "0.35" and keeps two
    // decimals, 0.355 has a third digit and is written with three.
    const QString shortest = QString::number(double(w), 'g', 7);
    const qsizetype dot = shortest.indexOf(QLatin1Char('.'));
    if (dot >= 0 && shortest.size() - dot - 1 > 2)
        return Fmt3dec(w);
    return Fmt2dec(w);
}

QString GroundBeam_AreaText(float a)
{
    QString t = QString::number(double(a), 'g', 7);
    // 0.24 becomes ".24", while 1.05 and a plain "0" stay as they are.
    if (t.startsWith(QLatin1String("0.")))
        t.remove(0, 1);
    return t.left(10);
}

GroundBeamSection GroundBeam_Section(const GroundBeamInput& in, const GroundBeamEntry& g, const BeamMarkRecord& mark)
{
    const MarkValues v(mark);
    const BeamRec& b = *g.beam;
    GroundBeamSection s;
    s.L = g.length;
    s.Lt = g.lengthText;
    // The middle width comes from the beam plan, unlike the end widths and the heights, which come
    // from the mark.
    s.W = float(b.BemHaba / 1000.0);
    s.Wt = SheetFormula::Figure(GroundBeam_WidthText(s.W));
    s.haunched = v.h1 != 0 || v.h2 != 0;
    const PlanPoint M = Element_MidPoint(b.Sin);
    if (!s.haunched) {
        // Later steps override earlier ones for a plain beam: the mark's middle height, then the
        // thickness of a void slab, then the mean of both end heights if both are above 0, then
        // the height down to a strip footing. End heights of 600 and 800 give 0.70.
        s.H = float(v.Hm / 1000);
        if (b.BemName.startsWith(QLatin1Char('V')))
            voidSlab(in, M, s);
        if (v.H1 > 0 && v.H2 > 0)
            s.H = float((v.H1 + v.H2) / 2 / 1000);
        s.Ht = SheetFormula::Figure(Fmt2dec(s.H));
        // Must be taken before stripUnder, which may replace Ht by the height down to the strip.
        s.stirrupDepth = s.Ht;
        stripUnder(in, b.BemName, M, v.level, s);
        return s;
    }
    // What the haunches leave of the beam: 6.00 less 1000 and 1500 gives 3.50. The result can be
    // negative; GroundBeam_Calc tests for that before any row is written.
    s.Lm = rounded(0.01f, float(s.L - (v.h1 + v.h2) / 1000));
    s.h1 = rounded(0.01f, float(v.h1 / 1000));
    s.h2 = rounded(0.01f, float(v.h2 / 1000));
    s.B1 = float(v.B1 / 1000);
    s.B2 = float(v.B2 / 1000);
    s.Hm = float(v.Hm / 1000);
    s.H1 = float(v.H1 / 1000);
    s.H2 = float(v.H2 / 1000);
    // The areas are rounded to 0.01 before they enter the haunch formula, so an end of 0.50 by
    // 0.90 counts as 0.45.
    s.A1 = rounded(0.01f, s.B1 * s.H1);
    s.Am = rounded(0.01f, s.W * s.Hm);
    s.A2 = rounded(0.01f, s.B2 * s.H2);
    const auto metres = [](float v) { return SheetFormula::Counted(v, &Fmt2dec<float>); };
    s.Lmt = metres(s.Lm);
    s.h1t = metres(s.h1);
    s.h2t = metres(s.h2);
    s.B1t = SheetFormula::Counted(s.B1, &GroundBeam_WidthText);
    s.B2t = SheetFormula::Counted(s.B2, &GroundBeam_WidthText);
    s.Hmt = metres(s.Hm);
    s.H1t = metres(s.H1);
    s.H2t = metres(s.H2);
    s.A1t = SheetFormula::Counted(s.A1, &GroundBeam_AreaText);
    s.Amt = SheetFormula::Counted(s.Am, &GroundBeam_AreaText);
    s.A2t = SheetFormula::Counted(s.A2, &GroundBeam_AreaText);
    // A haunched beam is not looked up in void slabs or strip footings, so H is the middle height,
    // voidMark stays empty and onStrip stays false.
    s.H = s.Hm;
    s.Ht = SheetFormula::Figure(Fmt2dec(s.Hm));   // as Hmt writes it
    s.stirrupDepth = s.Ht;
    return s;
}

void GroundBeam_PlainRows(const GroundBeamPlan& plan, const GroundBeamEntry& g, const BeamMarkRecord& mark,
                          const GroundBeamSection& s, const JobSettings& settings, KisoRows& rows, CalcMarks& marks,
                          QVector<LeftOutPart>* leftOut)
{
    const BeamRec& b = *g.beam;
    const int c = rows.nextConcrete();
    rows.at(c, kKisoName) = KisoRow_Label(b.BemName);
    // A beam whose name begins with V gets a note in place of a concrete formula. Otherwise the
    // row reads width, height, length, such as 0.40*0.70*6.00.
    rows.setConcrete(c, b.BemName.startsWith(QLatin1Char('V')) ? SheetFormula::Note(u"ﾎﾞｲﾄﾞｽﾗﾌﾞ", s.voidMark, u"に含む")
                                                               : SheetFormula::Joined(s.Wt, QLatin1Char('*'), s.Ht, QLatin1Char('*'), s.Lt));
    // the void slab holds the concrete; the beam's sides keep their formwork
    const int f = rows.nextFormwork();
    rows.setFormwork(f, SheetFormula::Joined(s.Ht, QLatin1Char('*'), s.Lt, formTail(b.Sin)));
    // A beam on a strip footing of its own name gets no sub-base strip and no footing deductions.
    if (s.onStrip)
        return;
    subBaseAndDeductions(plan, g, mark, MarkValues(mark), s, s.Ht, settings, rows, marks, leftOut);
}

namespace {

// Uses the length between the haunches, Lm, not the whole beam length.
void middleRow(const QString& name, const GroundBeamSection& s, const LineArc& axis, KisoRows& rows)
{
    const int c = rows.nextConcrete();
    rows.at(c, kKisoName) = KisoRow_FirstName(name, kMiddleTag);
    rows.setConcrete(c, SheetFormula::Joined(s.Wt, QLatin1Char('*'), s.Hmt, QLatin1Char('*'), s.Lmt));
    const int f = rows.nextFormwork();
    rows.setFormwork(f, SheetFormula::Joined(s.Hmt, QLatin1Char('*'), s.Lmt, formTail(axis)));
}

// A haunch as a frustum of its end section and the middle section.
void haunchRow(const QString& tag, const SheetFormula& At, const SheetFormula& ht, const SheetFormula& Ht,
               const GroundBeamSection& s, const LineArc& axis, KisoRows& rows)
{
    const int c = rows.nextConcrete();
    rows.at(c, kKisoName) = KisoRow_Label(tag);
    // The formula is (A + Am + √(A*Am)) * h / 3. With an end area of 0.45, a middle area of 0.28
    // and a haunch 1.00 long it comes to about 0.36.
    rows.setConcrete(c, SheetFormula::Joined(QLatin1Char('('), At, QLatin1Char('+'), s.Amt, u"+√(", At, QLatin1Char('*'), s.Amt,
                                             "))*", ht, "/3"));
    const int f = rows.nextFormwork();
    // Each side face is a trapezoid between the end height and the middle height. Heights of 0.90
    // and 0.70 over 1.00 give (1.60*1.00)/2*2 = 1.60 for both faces.
    rows.setFormwork(f, SheetFormula::Joined("((", Ht, QLatin1Char('+'), s.Hmt, ")*", ht, ") / 2 *2",
                                             axis.R > 0 ? SheetFormula(u"B") : SheetFormula()));
}

} // namespace

void GroundBeam_HaunchRows(const GroundBeamPlan& plan, const GroundBeamEntry& g, const BeamMarkRecord& mark,
                           const GroundBeamSection& s, const JobSettings& settings, KisoRows& rows, CalcMarks& marks,
                           QVector<LeftOutPart>* leftOut)
{
    const BeamRec& b = *g.beam;
    const QString& name = b.BemName;
    const auto start = [&] { haunchRow(kStartHaunchTag, s.A1t, s.h1t, s.H1t, s, b.Sin, rows); };
    const auto end = [&] { haunchRow(kEndHaunchTag, s.A2t, s.h2t, s.H2t, s, b.Sin, rows); };
    // The widths are compared as floats for equality. That works for equal whole millimetres
    // because both are divided by 1000 and narrowed in the same way. Either the widths or the
    // heights can settle the shape, and the first branch that fits wins.
    if ((s.B1 > s.W && s.B2 == s.W) || (s.H1 > s.Hm && s.H2 == s.Hm)) {
        start();
        middleRow(name, s, b.Sin, rows);
    } else if ((s.B1 == s.W && s.B2 > s.W) || (s.H1 == s.Hm && s.H2 > s.Hm)) {
        middleRow(name, s, b.Sin, rows);
        end();
    } else if ((s.B1 > s.W && s.B2 > s.W) || (s.H1 > s.Hm && s.H2 > s.Hm)) {
        // With two haunches the middle comes first, while a single start haunch is written before
        // the middle; rows are appended in the order of these calls.
        middleRow(name, s, b.Sin, rows);
        start();
        end();
    } else if (leftOut) {
        // end sections that fit none of the shapes (as the middle's, or narrower) make no concrete or
        // formwork row; the sub-base and bars are still written. Named, as the quantity left out
        LeftOut_Add(*leftOut, {0, groundBeamPart(name) + QStringLiteral("のｺﾝｸﾘｰﾄ･型枠"), LeftOut_HaunchNoShape()});
    }
    // The strip below takes the full beam length and the middle width, and the deductions take the
    // middle height; the haunches do not enter into them.
    subBaseAndDeductions(plan, g, mark, MarkValues(mark), s, s.Hmt, settings, rows, marks, leftOut);
}

GroundBeamResult GroundBeam_Calc(const GroundBeamInput& in, const JobSettings& settings, CalcMarks& marks)
{
    GroundBeamResult out;
    const KisoFloor& fl = in.floor;
    // Footing edges are drawn as straight lines, whereas the strip outlines below keep their arcs.
    for (const KisoRec& f : fl.footings)
        for (const LineArc& e : f.DksEdge)
            marks.shape(kMarkLine, {e.x1, e.y1, 0, e.x2, e.y2}, kGroundBeamFootingColour);
    for (const CfKisoRec& s : fl.strips)
        if (const auto o = Outline_FromSides(s.CftS1, s.CftS2))
            for (const LineArc& e : *o)
                marks.shape(e.R > 0 ? kMarkArc : kMarkLine, e, kGroundBeamFootingColour);

    out.beams = GroundBeam_Select(fl);
    const GroundBeamPlan plan(fl, in.footingList, in.stripList, in.footingOutlines);
    const bool bars = settings.TekkinInpSw == QLatin1String("1");
    GroundBeamBars barRows(plan, out.beams, in.beamList, settings);
    KisoRows rows;
    for (size_t i = 0; i < out.beams.size(); ++i) {
        // The number is the place in out.beams, so a beam that fails keeps its number and those
        // after it do not shift. GroundBeam_DrawTypes relies on this to find a beam again.
        const int16_t n = int16_t(i + 1);
        const GroundBeamEntry& g = out.beams[i];
        const QString& name = g.beam->BemName;
        auto problem = [&](GroundBeamProblem::Kind kind, const QString& item, const QString& title, const QString& text) {
            out.problems.append({kind, n, name, item, title, text});
        };
        const int m = GroundBeamMark_Find(name, in.beamList);
        if (m == 0) {
            problem(GroundBeamProblem::NoMark, {}, kGroundBeamNameErrorTitle, GroundBeamName_ErrorText(name));
            continue;
        }
        ZeroedReadings_PlanTaken(fl.floor, ZeroedPlan::Beams, name, g.beam->unread);
        const BeamMarkRecord& mark = in.beamList[size_t(m - 1)];
        const MarkValues v(mark);
        QString refused = v.refused;
        // Each check runs only while nothing has been refused, so one item is named for a beam:
        // first a text that does not read, then the width, the middle height and the end
        // dimensions.
        if (refused.isEmpty() && g.beam->BemHaba <= 0)
            refused = QStringLiteral("梁巾");
        // Also holds for a beam in a void slab, although the slab's thickness may replace this
        // height later. A blank cell reads 0 and is caught here.
        if (refused.isEmpty() && !(v.Hm > 0))
            refused = QStringLiteral("中梁高");
        // The end dimensions are needed only with a haunch. With a left haunch of 1000 and a blank
        // left height, "左梁高" is refused; a plain beam may leave it blank.
        if (refused.isEmpty() && (v.h1 > 0 || v.h2 > 0))
            for (const auto& [value, item] : {std::pair{v.B1, u"左梁巾"}, {v.B2, u"右梁巾"}, {v.H1, u"左梁高"},
                                              {v.H2, u"右梁高"}})
                if (!(value > 0) && refused.isEmpty())
                    refused = QString::fromUtf16(item);
        if (!refused.isEmpty()) {
            problem(GroundBeamProblem::BadValue, refused, kGroundBeamMarkErrorTitle, badValueText(name, refused));
            continue;
        }
        if (v.h1 < 0 || v.h2 < 0) {
            // a haunch length below 0 would give a haunch of negative concrete and formwork and a
            // middle longer than the beam: the beam writes no row and is named
            LeftOut_Add(out.leftOut, {0, groundBeamPart(name),
                                      LeftOut_FieldBelowZero(v.h1 < 0 ? QStringLiteral("左ﾊﾝﾁ長さ") : QStringLiteral("右ﾊﾝﾁ長さ"))});
            continue;
        }
        LeftOut_Add(out.leftOut, v.layersLeftOut);
        // Clearing at the start of a beam also removes rows that an earlier beam left behind when
        // it stopped with an exception.
        rows.clear();
        // A row writer may throw after some rows are written. Both handlers go on to the next
        // beam, so such a partial set is not grouped.
        try {
            const GroundBeamSection s = GroundBeam_Section(in, g, mark);
            if (!s.haunched) {
                GroundBeam_PlainRows(plan, g, mark, s, settings, rows, marks, &out.leftOut);
                if (bars)
                    barRows.plain(n, mark, s, rows);
            } else if (s.Lm < 0) {
                // haunches longer together than the beam leave its middle no length: a middle of
                // negative concrete and haunches past the beam's ends. The beam writes no row and
                // is named
                LeftOut_Add(out.leftOut, {0, groundBeamPart(name), LeftOut_HaunchesOverSpan()});
                continue;
            } else if (v.h1 > 0 || v.h2 > 0) {
                GroundBeam_HaunchRows(plan, g, mark, s, settings, rows, marks, &out.leftOut);
                if (bars)
                    barRows.haunched(n, mark, s, rows);
            }
        } catch (const KisoRowsFull&) {
            problem(GroundBeamProblem::RowsFull, {}, kGroundBeamMarkErrorTitle,
                    QStringLiteral("地中梁<") + name + QStringLiteral(">の計算行が多すぎて計算書に書き込めません。"));
            continue;
        } catch (const vb::Error& e) {
            // a value of its mark that a row builder cannot take (a bar's diameter or spacing too
            // large to hold): the beam is named, as the beam calculation names its beams
            problem(GroundBeamProblem::BadValue, {}, KisoCalc_Title(),
                    KaiName_At(fl.floor) + QStringLiteral("階の地中梁<") + name +
                        QStringLiteral(">を計算できませんでした。\r") + e.text);
            continue;
        }
        if (rows.count() == 0)
            continue;
        const PlanPoint M = Element_MidPoint(g.beam->Sin);
        double x = M.x, y = M.y;
        // A full table does not end the loop: later beams are still offered to it, and each one
        // that finds no room adds a problem of its own.
        if (!BarRows_GroupSame(rows.forGrouping(), n, x, y, out.groups))
            problem(GroundBeamProblem::TableFull, {}, kGroundBeamMarkErrorTitle,
                    QStringLiteral("地中梁の種類が多すぎて計算書に書き込めません。"));
    }
    return out;
}

void GroundBeam_DrawTypes(const GroundBeamResult& r, CalcMarks& marks)
{
    for (const CalcRowType& t : r.groups.types)
        for (const CalcPlace& p : t.places) {
            // The element number is a 1-based index into r.beams, so it is checked at both ends
            // before 1 is subtracted.
            if (p.elementNo < 1 || size_t(p.elementNo) > r.beams.size())
                continue;
            const BeamRec& b = *r.beams[size_t(p.elementNo - 1)].beam;
            // An axis whose first point is exactly the origin is not drawn.
            if (b.Sin.x1 == 0 && b.Sin.y1 == 0)
                continue;
            const PlanEnds a = ArcEnds_FromCentre(b.A), c = ArcEnds_FromCentre(b.B);
            marks.shape(b.A.R > 0 ? kMarkArc : kMarkLine, b.A, kGroundBeamOutlineColour);
            marks.shape(b.B.R > 0 ? kMarkArc : kMarkLine, b.B, kGroundBeamOutlineColour);
            // Two straight lines join the starts and the ends of the two elements and so close the
            // outline, also for an arc beam.
            marks.shape(kMarkLine, {a.start.x, a.start.y, 0, c.start.x, c.start.y}, kGroundBeamOutlineColour);
            marks.shape(kMarkLine, {a.end.x, a.end.y, 0, c.end.x, c.end.y}, kGroundBeamOutlineColour);
        }
}

} // namespace calc
