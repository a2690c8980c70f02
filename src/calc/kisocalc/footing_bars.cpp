#include "calc/kisocalc/footing_bars.h"

#include "calc/family/calc_fields.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/geom/geom_length.h"
#include "shared/model/jobfiles/list_damaged_values.h"
#include "shared/model/rebar/bar_specs.h"
#include "shared/model/rebar/lap_joints.h"

#include <cmath>

using namespace qrt95;

namespace calc {

namespace {

const QString kPlus = QStringLiteral("+");

// Mid(t, InStr(t, "+") + 1): the text after its first "+", the whole text without one.
QString afterPlus(const QString& t)
{
    return t.mid(t.indexOf(kPlus) + 1);
}

QString leadText(const QString& t)
{
    return PlainText(Field_Value(t));
}

// The run a haunch's bars are counted over, metres.
QString haunchRun(float v) { return vb::Format(v, QStringLiteral("###0.0#")); }

// Appends bar rows: the first carries the element name, later ones their label.
class BarRowWriter {
public:
    BarRowWriter(KisoRows& rows, const QString& elementName) : rows_(rows), elementName_(elementName) {}

    // A row of one diameter: the field's as the reading gives it, "" (a row the grouping leaves
    // out) where it holds no bar.
    void add(const QString& label, const QString& dia, const SheetFormula& length, const SheetCount& count)
    {
        const int r = rows_.nextBar();
        write(r, r == 1 ? KisoRow_FirstName(elementName_, label) : KisoRow_Label(label), BarDia_RowText(dia), length,
              count);
    }
    // The second bar of a mixed pair: no name.
    void addUnnamed(const QString& dia, const SheetFormula& length, const SheetCount& count)
    {
        write(rows_.nextBar(), QString(), dia, length, count);
    }

private:
    void write(int r, const QString& name, const QString& dia, const SheetFormula& length, const SheetCount& count)
    {
        rows_.at(r, kKisoBarName) = name;
        rows_.at(r, kKisoDiameter) = dia;
        rows_.setLength(r, length);
        Joint_Count_Text(dia, length.text(), rows_.at(r, kKisoJoints));
        rows_.setCount(r, count);
    }

    KisoRows& rows_;
    const QString& elementName_;
};

// One direction of base bars: one row, or a pair of rows for mixed diameters ("13+19").
void baseBars(BarRowWriter& w, const QString& label, const DksListRec& m, DksItem count, DksItem dia,
              const SheetFormula& L, const QString& rise)
{
    const QString& given = m.v(count);
    // one diameter or a mixed pair ("13+19") as the list's table reads the field; a field of
    // neither is no bar and writes no row
    const BarDias d = ListField_BarDias(DksList_ValueFields(), m, m.v(dia));
    if (d.none())
        return;
    if (d.count == 1) {
        w.add(label, d.text(0), FootingBaseBar_Length(L, rise, false), CalcField_CountAsEntered(given));
        return;
    }
    // each count of a mixed pair ("10+8") as the sheet reads it as it is counted, 0 bars for a
    // count damaged as a whole ("1E+308"); the second row's diameter keeps its "+" ("+19"),
    // which marks it as the pair's second bar
    SheetCount first, second;
    {
        // the counts cut from the field are the field's, where a run names what it counted as 0
        const StoredZero_From from(given);
        const bool damaged = CalcField_CountsDamaged(given);
        first = CalcField_CountAsEntered(damaged ? QStringLiteral("0") : leadText(given));
        // split where every mixed count's reader splits it ("10+8", "10＋8")
        second = CalcField_CountAsEntered(damaged ? QStringLiteral("0") : given.mid(MixedCount_Plus(given) + 1));
    }
    w.add(label, d.text(0), FootingBaseBar_Length(L, rise, false), first);
    w.addUnnamed(kPlus + d.text(1), FootingBaseBar_Length(L, rise, true), second);
}

// Straight over the base when there is no haunch, else up the slope; both ends down the base
// edge and hooked.
SheetFormula haunchLength(const SheetFormula& L, float extent, const FootingSection& s, const FootingTexts& t)
{
    const double slope = Field_Value(s.mark.v(DKSnr));
    if (slope < 0)
        return SheetFormula();
    SheetFormula run = L;
    if (slope > 0) {
        const float h = Field_Single(Field_Value(t.h2.text()));
        const float squares = extent * extent + h * h;
        run = SheetFormula::Figure(Fmt2dec(std::sqrt(double(squares))));
    }
    return run + QLatin1Char('+') + t.H2 + "*2+15d*2";
}

// Haunch bars entered as count "-" diameter, with a second pair after "+" ("9-10+8-13").
void haunchCountRows(BarRowWriter& w, const QString& label, const QString& entry, const SheetFormula& length)
{
    const StoredZero_From from(entry);   // the counts and diameters cut from it are its own
    // each count as counts are read: 0 bars where it is damaged or beyond a count cell
    // each group's diameter the text after its "-", whole ("9-100" is no bar, never "00")
    for (const DksHaunchGroup& g : DksHaunchBars_Split(entry))
        w.add(label, g.dia, length, CalcField_CountAsEntered(leadText(g.count)));
}

} // namespace

namespace {

// The value after a rise's "+" as it goes into the formula: its number as counted ("0" where it
// is damaged, "12" of "12,5"), and the "d" of a value entered in bar diameters ("12d"). The
// calculation counts it with the "+" before it (`counted`): a value with a sign of its own
// ("150++11", "150+-11") is no second value, and goes in as its 0 rather than as it stands.
struct RiseEnd {
    SheetFormula number;
    SheetFormula asEntered;   // with its "d"
};
RiseEnd riseEnd(const QString& stored, double counted)
{
    const SheetDimension number = CalcField_LengthNumber(stored);
    const SheetDimension asEntered = CalcField_LengthAsEntered(stored);
    if (number.value() == counted)
        return {number, asEntered};
    const bool inD = asEntered.text() != number.text();
    const SheetFormula c = SheetDimension::Counted(counted);
    return {c, inD ? c + QLatin1Char('d') : c};
}

} // namespace

SheetFormula FootingBaseBar_Length(const SheetFormula& L, const QString& rise, bool second)
{
    const StoredZero_From from(rise);   // its values after "+" are cut from it
    const double v = Field_Value(rise);
    const qsizetype plus = rise.indexOf(kPlus);
    // the value after "+" as the calculation counts it; without one, the rise itself. It is read
    // whatever the first value gives, so that every value of the rise counted as 0 is named
    const double gv = plus < 0 ? 0 : Field_Value(rise.mid(plus));
    if (v == 0)
        return L;
    if (v < 0)
        return SheetFormula();
    // each value goes into the formula as the calculation counts it: "3*5000" as 3, "3,500" as 3
    const RiseEnd end = riseEnd(afterPlus(rise), plus < 0 ? v : gv);
    if (v <= 99) {
        // in bar diameters: the number alone before the "d"
        if (second)
            return SheetFormula(end.number) + "d+" + L + QLatin1Char('+') + end.number + QLatin1Char('d');
        // with a second value the first is the rise of these bars: the number counted, also where
        // the text before "+" alone reads otherwise (blanks before a sign)
        const QString first = plus > 0 ? rise.left(plus) : rise;
        return L + QLatin1Char('+') + (Field_Value(first) == v ? Field_AsEntered(first) : SheetDimension::Counted(v)) + "d*2";
    }
    const SheetFormula R = SheetFormula::Figure(Fmt2dec(v / 1000));
    if (second) {
        if (gv > 10 && gv < 50)
            return L + QLatin1Char('+') + end.asEntered + "*2";
        return L + QLatin1Char('+') + R + "*2";
    }
    if (plus < 0)
        return L + QLatin1Char('+') + R + "*2";
    const SheetFormula e = end.asEntered;
    return e + QLatin1Char('+') + R + QLatin1Char('+') + L + QLatin1Char('+') + R + QLatin1Char('+') + e;
}

void FootingBar_Rows(const FootingSection& s, const FootingTexts& t, KisoRows& rows)
{
    const EdgeArrays edges(Footing_StraightEdges(s.footing));
    const OutlineExtents extents = Outline_Extents(edges.n, edges.x1, edges.y1, edges.x2, edges.y2);
    const float q = extents.across;
    const float r = extents.along;
    const SheetFormula Lv = SheetFormula::Figure(Fmt2dec(q));
    const SheetFormula Lh = SheetFormula::Figure(Fmt2dec(r));
    const DksListRec& m = s.mark;
    const QString& rise = m.v(DKSTatiag);
    BarRowWriter w(rows, s.elementName);

    baseBars(w, QStringLiteral("ﾍﾞｰｽ縦筋"), m, DKSVhon, DKSVkei, Lv, rise);
    baseBars(w, QStringLiteral("ﾍﾞｰｽ横筋"), m, DKSHhon, DKSHkei, Lh, rise);

    if (CalcField_Count(m.v(DKSBhon)) > 0) {
        SheetFormula length = u"√(" + Lh + QLatin1Char('*') + Lh + QLatin1Char('+') + Lv + QLatin1Char('*') + Lv + QLatin1Char(')');
        if (Field_Value(m.v(DKSBkei)) > 13)
            length += "+12d*2";
        w.add(QStringLiteral("ﾍﾞｰｽ斜筋"), m.v(DKSBkei), length, CalcField_CountAsEntered(m.v(DKSBhon)));
    }

    const QString& across = m.v(DKSHakKei);
    const QString& along = m.v(DKSHakKan);
    if (!(Field_Value(across) > 0))
        return;
    const SheetFormula lengthV = haunchLength(Lv, q, s, t);
    const SheetFormula lengthH = haunchLength(Lh, r, s, t);
    if (DksHaunch_Spaced(m)) {
        const SheetCount pitch = QLatin1Char('@') + qrt95::CalcField_SpacingAsEntered(along) + "+1";
        w.add(QStringLiteral("縦方向ﾊｶﾏ筋"), across, lengthV, SheetCount(SheetFormula::Counted(r, &haunchRun)) + pitch);
        w.add(QStringLiteral("横方向ﾊｶﾏ筋"), across, lengthH, SheetCount(SheetFormula::Counted(q, &haunchRun)) + pitch);
    } else {
        haunchCountRows(w, QStringLiteral("縦方向ﾊｶﾏ筋"), across, lengthV);
        haunchCountRows(w, QStringLiteral("横方向ﾊｶﾏ筋"), along, lengthH);
    }

    const QString& end = m.v(DKSTanKei);
    if (!(Field_Value(end) > 0))
        return;
    const SheetFormula round = edges.n == 4 ? QLatin1Char('(') + Lv + QLatin1Char('+') + Lh + ")*2"
                                            : u"(周長= " + t.P2 + QLatin1Char(')');
    // the end bar's diameter, with the tie bars' count "-" diameter after "+" ("13+2-10"), each
    // cut from the field and so read as the field's
    const StoredZero_From from(end);
    const DksEndBars bars = DksEndBars_Split(end);
    w.add(QStringLiteral("ﾊｶﾏ端筋"), bars.end, round, SheetCount::Counted(1));
    if (bars.ties)
        w.add(QStringLiteral("ﾊｶﾏ鉢巻筋"), bars.tieDia, round, CalcField_CountAsEntered(leadText(afterPlus(end))));
}

} // namespace calc
