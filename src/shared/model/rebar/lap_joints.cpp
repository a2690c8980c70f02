/*
 * Turns bar diameters, length formulas and support codes, held as sheet text, into joint counts,
 * raised lap and anchorage lengths and joined formula terms. A joint count goes through
 * BarFormula_Value, which evaluates the length with the diameter put in, and is then cut to a
 * whole number of stock lengths. Support codes become terms through a small store of recent ones.
 * That store and the one of evaluated formulas are function statics, shared by all callers for the
 * life of the program.
 */
#include "shared/model/rebar/lap_joints.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_reading.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/sheets/calc_row_groups.h"

#include <QHash>

#include <array>
#include <cmath>
#include <utility>

namespace qrt95 {

namespace {

constexpr float kLongStock = 7;    // m, diameters above 13 mm
constexpr float kShortStock = 6;   // m, D10 and D13

float barLength(const QString& diameter, const QString& lengthFormula)
{
    return float(BarFormula_Value(diameter, lengthFormula));
}

// A 15 m bar of D16 gives 15 / 7 = 2.14, so " 2"; the leading blank is the sign position of
// vb::Str.
void stockLengthJoints(const QString& diameter, const QString& lengthFormula, QString& jointCount)
{
    const float length = barLength(diameter, lengthFormula);
    // A diameter text without a number reads as 0 and so takes the short stock.
    const float stock = CalcField_Entered(diameter).orZero() > 13 ? kLongStock : kShortStock;
    const float n = std::trunc(length / stock);
    jointCount = vb::Str(double(n));
}

// The SD390 grade applies from SD390Dia (above 0) up.
bool isSD390(const QString& diameter)
{
    const double from = CalcField_Entered(jobSettings().SD390Dia).orZero();
    // Without the first test a setting that reads as 0 would put every diameter in the grade.
    return from > 0 && from <= CalcField_Entered(diameter).orZero();
}

// Cuts the text and does not round: "45.125" would become "45.12".
QString fiveCharacters(double v) { return PlainText(v).left(5); }

QString plusFive(const QString& lengthInD)
{
    return fiveCharacters(CalcField_Entered(lengthInD).orZero() + 5);
}
SheetDimension plusFive(const SheetDimension& lengthInD)
{
    return SheetDimension::Counted(lengthInD.value() + 5, &fiveCharacters);
}

SheetFormula continuationTermOf(const QString& code)
{
    const double v = CalcField_Entered(code).orZero();
    // Stands before the pass code test, so a pass code too must read as a number above 0 to give a
    // term.
    if (!(v > 0))
        return {};
    const qsizetype half = code.indexOf(QStringLiteral("/2№"));
    // In "0.60/2№5" half is 4, the first seven characters end with "№", and the cut at index 6
    // leaves "0.60/2". The search always finds one, as the searched part holds the "№" of "/2№"
    // itself.
    if (half >= 0) {   // the first "№" lies no later than the one of "/2№"
        // the width before it as the calculation counts it, the halving after it as written
        return SupportWidth_Term(code.left(QStringView(code).left(half + 3).indexOf(QChar(0x2116))));
    }
    return SheetFormula::Counted(v, &Fmt2dec<double>);
}

// A beam's rows ask for the terms of its two codes again and again: the last few are kept.
const SheetFormula& continuationTerm(const QString& code)
{
    struct Known {
        QString code;
        SheetFormula term;
    };
    // An unused slot holds an empty code with an empty term, which is also what an empty code
    // yields when read.
    static std::array<Known, 4> known;
    static size_t next = 0;
    for (const Known& k : known)
        if (k.code == code)
            return k.term;
    // Slots are replaced in the order they were filled, whatever their last use. The returned
    // reference therefore holds only until its slot is filled again.
    Known& k = known[next];
    next = (next + 1) % known.size();
    // The term is set before the code: if building it throws, the slot does not pair the new code
    // with the old term.
    k.term = continuationTermOf(code);
    k.code = code;
    return k.term;
}

} // namespace

SheetFormula SupportWidth_Term(const QString& term)
{
    // Only the width passes through CalcField_AsEntered; the "/2" is taken off first and put back
    // unchanged.
    if (term.endsWith(QStringLiteral("/2")))
        return SheetFormula(CalcField_AsEntered(term.chopped(2))) + "/2";
    return CalcField_AsEntered(term);
}

double BarFormula_Value(const QString& diameter, const QString& lengthFormula)
{
    static QHash<std::pair<QString, QString>, double> known;
    const std::pair<QString, QString> key{diameter, lengthFormula};
    if (const auto it = known.constFind(key); it != known.cend())
        return *it;
    QString text = Formula_dToDia(diameter, lengthFormula), result;
    const bool valid = Formula_Eval(text, result);
    // An invalid formula also returns a value, the leading number of whatever the evaluator left
    // in result.
    const double value = LeadDecimal(result);
    if (valid) {
        // Keeps the store bounded by dropping it whole; later calls simply evaluate again.
        if (known.size() > 4096)
            known.clear();
        known.insert(key, value);
    }
    return value;
}

void Joint_Count_Text(const QString& diameter, const QString& lengthFormula, QString& jointCount)
{
    jointCount = QStringLiteral("0");
    stockLengthJoints(diameter, lengthFormula, jointCount);
}

void SlabJoint_Count_Text(float barLength, const QString& diameter, const QString& lengthFormula,
                          const QString& firstEnd, const QString& secondEnd, QString& jointCount)
{
    jointCount.clear();
    const bool a = !firstEnd.isEmpty();
    const bool b = !secondEnd.isEmpty();
    const bool ad = firstEnd.contains(QLatin1Char('d'));
    const bool bd = secondEnd.contains(QLatin1Char('d'));
    // An empty term holds no "d", so with one end present the last test asks about that end alone.
    // "40d" with "" takes the stock rule, "40d" with "0.15" does not.
    const bool stock = (!a && !b) || (a && b && ad && bd) || (a != b && (ad || bd));
    if (stock) {
        stockLengthJoints(diameter, lengthFormula, jointCount);
        return;
    }
    // half a joint for every started 4.5 m
    const float tenths = barLength * 10.0f;
    // A length that is not finite or would not fit a Long counts as 0 here, which leads to a
    // single half joint.
    const int32_t k = std::isfinite(tenths) && std::fabs(tenths) < 2.1e9f ? vb::CLng(double(tenths)) : 0;
    // Whole division: 8.9 m gives 89 / 45 + 1 = 2 halves, one joint; exactly 9 m already gives 3
    // halves, 1.5.
    jointCount = vb::Str((k / 45 + 1) * 0.5);
}

int16_t IsSmallBeamName(const QString& beamName)
{
    // Matching is by prefix and case-sensitive: "b12" is small, "B12" is not. A code with a new
    // first letter also needs that letter in the test below, or the loop is never reached for it.
    static const char* const codes[] = {"fg",  "fb",  "b",  "cfg", "cfb", "cg",  "cb",  "Cfg", "Cfb", "Cg",
                                        "Cb",  "wfg", "wfb", "wg", "wb",  "Wfg", "Wfb", "Wg",  "Wb",  "rg",
                                        "rb",  "vfg", "vfb", "vg", "vb",  "Vfg", "Vfb", "Vg",  "Vb"};
    // every code starts with one of these
    if (beamName.isEmpty() || !QStringView(u"fbcCwWrvV").contains(beamName.front()))
        return 0;
    for (const char* c : codes)
        if (beamName.startsWith(QLatin1String(c)))
            return 1;
    return 0;
}

void Anchor_Min40d(SheetFormula& anchorTerm, const QString& beamName, const SheetDimension& lengthInD)
{
    // At 35 a beam "G1" gets "40d" while "b1" keeps its term; at 40 or more the term stays as the
    // caller set it.
    if (lengthInD.value() < 40 && IsSmallBeamName(beamName) == 0)
        anchorTerm = "40d";
}

void SD390_AnchorLap_Adjust(const QString& diameter, const SheetDimension& L1, const SheetDimension& L2,
                            SheetDimension& L1out, SheetDimension& L2out)
{
    // L1out may be L1 itself, but not L2, which would be overwritten before it is read.
    L1out = L1;
    L2out = L2;
    if (isSD390(diameter)) {
        L1out = plusFive(L1);
        L2out = plusFive(L2);
    }
}

void SD390_Lap_Adjust(const QString& kindName, const QString& diameter, QString& lengthInD)
{
    if (kindName != QStringLiteral("地中梁") && kindName != QStringLiteral("柱") && kindName != QStringLiteral("梁"))
        return;
    if (isSD390(diameter))
        lengthInD = plusFive(lengthInD);
}

void Str_JoinPlus3(const SheetFormula& a, const SheetFormula& m, const SheetFormula& c, SheetFormula& result)
{
    // The middle term is not tested, so the caller has to supply one that is not empty.
    const bool first = !a.isEmpty(), last = !c.isEmpty();
    if (!first && !last)
        return;
    // built in one text: a or c may be result itself
    if (first && last)
        result = SheetFormula::Joined(a, QLatin1Char('+'), m, QLatin1Char('+'), c);
    else if (first)
        result = SheetFormula::Joined(a, QLatin1Char('+'), m);
    else
        result = SheetFormula::Joined(m, QLatin1Char('+'), c);
}

void LenPair_Fmt(const QString& firstCode, const QString& secondCode, SheetFormula& firstTerm, SheetFormula& secondTerm)
{
    // Copied at once, because the second call may refill the slot that the first reference points
    // to.
    firstTerm = continuationTerm(firstCode);
    secondTerm = continuationTerm(secondCode);
}

} // namespace qrt95
