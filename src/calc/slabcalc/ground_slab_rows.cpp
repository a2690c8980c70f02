/*
 * Writes the rows of one slab on grade from its rectangle and its mark. GroundSlab_SubBase splits
 * the mark's code into layers, Doma_ConcFormRows turns them and the area into concrete, sub-base,
 * stop-end and gravel rows, and GroundSlabRebar_Rows hands the rectangle to the shared bar
 * builders. Both row functions ask GroundSlabName_IsStructural, which cuts the first short after
 * the sub-base and stops the second at once.
 */
#include "calc/slabcalc/ground_slab_rows.h"

#include "calc/family/calc_fields.h"

#include "calc/slabcalc/slab_conc_form.h"
#include "calc/slabcalc/slab_rebar.h"
#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/rebar/slab_bars.h"
#include "shared/model/jobfiles/slb_sub_base.h"

#include <cmath>
#include <limits>
#include <utility>

using namespace qrt95;

namespace calc {

namespace {

// The number a code part holds, as the part is kept: its plain text of at most ten characters; a
// number beyond what a Single holds is no layer.
double kept(double v)
{
    return std::fabs(v) <= double(std::numeric_limits<float>::max()) ? LeadDecimal(LeadDigits(v, 10)) : 0;
}

// The number in the ten characters after the first `marker`; from the code's start without one.
double partAfter(const QString& code, QChar marker)
{
    const qsizetype at = code.indexOf(marker);
    return kept(Field_Value(QStringView(code).mid(at + 1, 10)));
}

// A thickness in metres as the gravel row holds it: to 0.001, then with two decimals.
QString gravelRowThickness(double mm)
{
    double t = mm / 1000;
    Round_ToUnit(0.001f, t);
    return Fmt2dec(t);
}

} // namespace

GroundSlabSubBase GroundSlab_SubBase(const QString& given)
{
    // the parts are read from the code as counted, told as the entry where one counts as 0
    const StoredZero_From from(given);
    const QString code = SlbSubBase_Counted(given);
    GroundSlabSubBase s;
    // "Sc60f25p1s50" gives foam 25, sheet 1, sand 50 and, read from the third character on,
    // blinding 60. The marker search is case-sensitive, so the capital S at the start is not taken
    // for the sand marker.
    s.foam = partAfter(code, QLatin1Char('f'));
    s.sheet = partAfter(code, QLatin1Char('p'));
    s.sand = partAfter(code, QLatin1Char('s'));
    s.blind = kept(Field_Value(QStringView(code).mid(2)));
    return s;
}

bool GroundSlabName_IsStructural(const QString& name)
{
    // The prefix must open the name: "SD1" is structural, "1SD1" is not.
    return name.startsWith(QLatin1String("SD")) || name.startsWith(QLatin1String("FVS"));
}

QString GroundSlab_Title(const QString& name) { return QStringLiteral("土間・") + name; }

void Doma_ConcFormRows(const SlabRec& slab, const SlabIdentity& id, const CalcOutline& rect, const SlbListRec& mark,
                       const GroundSlabSubBase& given, SlabRows& rows, QVector<LeftOutPart>* leftOut)
{
    // the layers as laid: one below 0 is none
    QVector<LeftOutPart> unnamed;
    // Without a list from the caller the names go to a local one and are dropped; the layers are
    // still brought up to 0 in the same way.
    QVector<LeftOutPart>& out = leftOut ? *leftOut : unnamed;
    const QString element = QStringLiteral("土間(") + id.keyName + QLatin1Char(')');
    GroundSlabSubBase subBase;
    subBase.foam = LeftOut_AtLeastZero(given.foam, out, element, QStringLiteral("断熱ﾌｫｰﾑ厚さ"));
    subBase.sheet = LeftOut_AtLeastZero(given.sheet, out, element, QStringLiteral("防湿ｼｰﾄ"));
    subBase.sand = LeftOut_AtLeastZero(given.sand, out, element, QStringLiteral("砂敷き厚さ"));
    subBase.blind = LeftOut_AtLeastZero(given.blind, out, element, QStringLiteral("捨ｺﾝ厚さ"));
    const double gravel = LeftOut_AtLeastZero(Field_Value(mark.SlbGuri), out, element, QStringLiteral("砂利厚さ"));

    const QString& name = slab.SlabName;
    const bool structural = GroundSlabName_IsStructural(name);
    const int rc = rows.next(SlabRows::Concrete);
    rows.at(rc, kSlabRowName) = QStringLiteral("土間・(") + name + QLatin1Char(')');
    const SheetFormula area = SlabOutline_AreaText(rect.edges);
    // A structural slab shows a label in place of its concrete formula, but its area still goes
    // into the sub-base row below.
    rows.setConcrete(rc, structural ? SheetFormula(u"(構造)") : SheetFormula::Joined(QLatin1Char('('), area, ")*", id.thickText));
    // Takes up the formwork row level with the concrete and leaves it empty, so that the stop-ends
    // start after it.
    rows.next(SlabRows::Formwork);

    const int rg = rows.next(SlabRows::SubBase);
    rows.at(rg, kSlabSubName) = rows.at(rc, kSlabRowName);
    rows.setSubArea(rg, area);
    rows.at(rg, kSlabSubFoam) = BlankSignedText(subBase.foam / 1000);
    // The sheet is laid or not, so any positive number becomes 1; the other layers are converted
    // from mm to metres.
    rows.at(rg, kSlabSubSheet) = BlankSignedText(vb::Sgn(subBase.sheet));
    rows.at(rg, kSlabSubSand) = BlankSignedText(subBase.sand / 1000);
    rows.at(rg, kSlabSubBlind) = BlankSignedText(subBase.blind / 1000);
    rows.at(rg, kSlabSubGravel) = BlankSignedText(gravel / 1000);
    if (structural)
        return;

    const SlabStopTexts stop = SlabStop_FreeEdges(slab.SlabEdges);
    SlabStop_Rows(stop, Str_PadLeftBytes(QStringLiteral("止め型枠")), id.thickText, rows);
    if (LeadDecimal(stop.arcText.text()) == 0 && LeadDecimal(stop.edgeText.text()) == 0)
        return;
    const double arc = LeadDecimal(Formula_Eval(stop.arcText.text()));
    const double straight = LeadDecimal(Formula_Eval(stop.edgeText.text()));
    const int g = rows.next(SlabRows::SubBase);
    rows.at(g, kSlabSubName) = QStringLiteral("土間止型枠部突出砂利");
    // Short length texts stay visible as a formula: "5.00+3.00" and "2.00" make 13 characters and
    // give "(5.00+3.00+2.00)*0.10". From 20 characters on the evaluated sum replaces them, here
    // "10.00*0.10", which bounds the text's length.
    if (stop.edgeText.text().size() + stop.arcText.text().size() < 20)
        rows.setSubArea(g, arc > 0 ? SheetFormula::Joined(QLatin1Char('('), stop.edgeText, QLatin1Char('+'), stop.arcText, ")*0.10")
                                   : SheetFormula::Joined(QLatin1Char('('), stop.edgeText, ")*0.10"));
    else
        rows.setSubArea(g, SheetFormula::Counted(arc + straight, &Fmt2dec<double>) + "*0.10");
    rows.at(g, kSlabSubBlind) = gravelRowThickness(subBase.blind);
    rows.at(g, kSlabSubGravel) = gravelRowThickness(gravel);
}

void GroundSlabRebar_Orient(CalcOutline& o)
{
    SlabOutline_SpansFromSides(o);
    if (!(o.span1 > o.span2))
        return;
    // Sides of 6 m and 4 m become spans 4 and 6, and kinds A, P, A, P become P, A, P, A. Kinds and
    // texts must move with the spans, or a bar would take the anchorage of the other direction.
    // The edges themselves keep their order.
    std::swap(o.span1, o.span2);
    std::swap(o.span1Text, o.span2Text);
    for (size_t k : {size_t(0), size_t(2)}) {
        std::swap(o.kinds[k], o.kinds[k + 1]);
        std::swap(o.texts[k], o.texts[k + 1]);
    }
}

void GroundSlabRebar_Rows(const QString& name, const SlabIdentity& id, const SlbListRec& mark, CalcOutline rect,
                          SlabRows& rows, QStringList* noDiameter)
{
    if (GroundSlabName_IsStructural(name))
        return;
    // An equal-area rectangle already has its shorter span first, so only own edges are turned.
    // The rectangle is passed by value, so the caller's copy keeps its order.
    if (rect.isSlab)
        GroundSlabRebar_Orient(rect);
    SlabRebar_Dispatch(SlabBarCaller::GroundSlab, SlabBarHead_Of(rect, id, mark, GroundSlab_Title(name)), mark.SlbType, rows, noDiameter);
}

} // namespace calc
