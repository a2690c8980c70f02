/*
 * Turns the stirrup entries of a beam into bar rows, each with a count formula, a length formula
 * and, where one applies, a joint count. Stirrup_Text and Stirrup_Haunch_Text choose the zones and
 * their lengths; StirrupZone_Rows picks row names and leg counts from the type word, and
 * StirrupRow_Append builds the count formula and writes through appendOne. The rows are added
 * after those already in the caller's BarRows, whose Rows counter is the shared state, so the
 * order of calls is the order on the sheet.
 */
#include "shared/model/rebar/stirrups.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/rebar/lap_joints.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/rounding.h"
#include "shared/model/sheets/calc_row_groups.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace qrt95 {

namespace {

// A length, width or depth in metres to 0.01 in a formula.
SheetFormula twoDecFormula(float v)
{
    Round_ToUnit(0.01f, v);
    return SheetFormula::Counted(v, &Fmt2dec<float>);
}

void zone(const QString& label, float length, const StirrupEntry& spec, const SheetFormula& B, const SheetFormula& D,
          StirrupCount form, BarRows& rows)
{
    StirrupZone_Rows(label, length, spec, B, D, form, rows);
}

// Length formula and the part of it whose joints count, by the legs of the row.
// The legs as the calculation counted them.
void lengthAndJointPart(bool tie, double legs, const SheetFormula& B, const SheetFormula& D, SheetFormula& length,
                        SheetFormula& jointPart)
{
    // Both results start empty, so a leg count that no case below takes, such as 0, gives a row
    // without length or joints.
    length = jointPart = SheetFormula();
    const auto hoop = [&] { return SheetFormula::Joined(QLatin1Char('('), B, QLatin1Char('+'), D, ")*2"); };
    // Several ties in one row are separate pieces: 3 legs give the length D*3, but jointPart stays
    // empty and no joints are counted. A single tie counts its joints over D.
    if (tie) {
        if (legs == 1)
            length = jointPart = D;
        else if (legs > 1)
            length = SheetFormula::Joined(D, QLatin1Char('*'), SheetFormula::Counted(legs, &vb::NumText));
        return;
    }
    if (legs == 1) {
        length = jointPart = D;
    } else if (legs == 2) {
        length = jointPart = hoop();
    } else if (legs > 2) {
        // Only the closed hoop counts for joints. With 4 legs the length is (B+D)*2+D*2 while the
        // joint part stays (B+D)*2.
        jointPart = hoop();
        length = SheetFormula::Joined(jointPart, QLatin1Char('+'), D, QLatin1Char('*'),
                                      SheetFormula::Counted(legs - 2, &vb::NumText));
    }
}

void appendOne(const QString& padded, const QString& dia, const SheetCount& count, bool tie, double legs,
               const SheetFormula& B, const SheetFormula& D, BarRows& rows)
{
    // A full table drops the row without notice; of a diameter pair the first row may still fit
    // while the second is lost.
    if (rows.Rows >= rows.capacity())
        return;
    const int r = ++rows.Rows;
    rows.Dia(r) = dia;
    rows.Name(r) = padded;
    rows.Count(r) = count;
    SheetFormula part;
    // The length goes straight into the row's formula cell; part is kept apart because the joints
    // may rest on less than the whole length.
    lengthAndJointPart(tie, legs, B, D, rows.Formula(r), part);
    if (part.isEmpty())
        return;
    const double v = BarFormula_Value(dia, part);
    // The divisor depends on the diameter and the quotient is cut, not rounded: a value of 13
    // gives 2 joints for diameter 13 (13/6) but 1 for diameter 16 (13/7).
    rows.Joint(r) = vb::Str(std::trunc(v / (qrt95::CalcField_Entered(dia).orOverflow() > 13 ? 7.0 : 6.0)));
}

} // namespace

void StirrupRow_Append(const QString& rowName, const SheetFormula& zoneLength, const QString& dia, const SheetCount& pitch,
                       const QString& legs, const SheetFormula& B, const SheetFormula& D, StirrupCount form,
                       BarRows& rows)
{
    const QString padded = BarRow_PaddedName(rowName, StrByteWidth(rowName));
    // The row name decides how the legs are counted, so renaming a tie row without 中子 would give
    // it hoop lengths.
    const bool tie = rowName.contains(QStringLiteral("中子"));
    const double n = qrt95::CalcField_Entered(legs).orOverflow();
    const bool both = form == StirrupCount::BothEnds;
    const int plus = int(dia.indexOf(QLatin1Char('+')));
    if (plus < 0) {
        // A zone of 6.00 with pitch 200 gives 6.00@200+1, or 6.00@200*2 when the row stands for
        // both ends.
        const SheetCount run = SheetCount(zoneLength) + QLatin1Char('@') + pitch;
        appendOne(padded, dia, both ? run + "*2" : run + "+1", tie, n, B, D, rows);
        return;
    }
    const QString da = dia.left(plus);
    const QString db = dia.mid(plus + 1, 10);
    // twice the spacing as the single rows write it
    const SheetCount p2 = SheetCount::Counted(qrt95::CalcField_Entered(pitch.text()).orZero() * 2, &vb::NumText);
    const SheetCount spacing = SheetCount(zoneLength) + QLatin1Char('@') + p2;
    // The two diameters alternate, so each runs at twice the pitch and the closing +1 goes to the
    // first one only: 10+13 at 200 over 6.00 gives 6.00@400+1 for 10 and 6.00@400 for 13. With
    // BothEnds both rows take *2.
    appendOne(padded, da, both ? spacing + "*2" : spacing + "+1", tie, n, B, D, rows);
    appendOne(padded, db, both ? spacing + "*2" : spacing, tie, n, B, D, rows);
}

void StirrupZone_Rows(const QString& label, float zoneLength, const StirrupEntry& spec, const SheetFormula& B,
                      const SheetFormula& D, StirrupCount form, BarRows& rows)
{
    const double count = qrt95::CalcField_Entered(spec.type).orOverflow();
    // The type word follows the leg count, whose digits are skipped by its value: two characters
    // above 9, otherwise one. Each word compared below fits into the ten characters taken.
    QString word = spec.type.mid(count > 9 ? 2 : 1, 10);
    // A bare count such as "2" means ordinary stirrups.
    if (word.isEmpty())
        word = QStringLiteral("普通ｽﾀﾗｯﾌﾟ");
    const SheetFormula Lz = twoDecFormula(zoneLength);
    const QString legs = vb::NumText(count);
    const SheetCount pitch = qrt95::CalcField_SpacingAsEntered(spec.pitch);
    auto row = [&](const QString& prefix, const QString& n) {
        StirrupRow_Append(prefix + QLatin1Char('(') + label + QLatin1Char(')'), Lz, spec.dia, pitch, n, B, D,
                          form, rows);
    };
    const QString spiral = QStringLiteral("スパイラルｽﾀﾗｯﾌﾟ");
    // A word that matches none of these cases adds no row.
    if (word == QStringLiteral("普通ｽﾀﾗｯﾌﾟ")) {
        row(QStringLiteral("ｽﾀﾗｯﾌﾟ"), legs);
    } else if (word == QStringLiteral("Urbｽﾀﾗｯﾌﾟ")) {
        row(QStringLiteral("ウルボンｽﾀﾗｯﾌﾟ"), legs);
    } else if (word == QStringLiteral("ｽﾊﾟｲﾗﾙのみ")) {
        row(spiral, legs);
    } else if (word == QStringLiteral("Spir普中子") || word == QStringLiteral("SpirUrb中子")) {
        // The spiral itself takes two legs and the remaining ones become ties: a count of 4 gives
        // a spiral row with 2 legs and a 中子 row with 2. With 2 or fewer there is no tie row.
        row(spiral, QStringLiteral("2"));
        if (count > 2)
            row(word == QStringLiteral("Spir普中子") ? QStringLiteral("普通中子筋") : QStringLiteral("ウルボン中子筋"),
                vb::NumText(count - 2));
    }
}

void Stirrup_Text(const SheetFormula& B, const SheetFormula& D, const QString& span, const StirrupEntry& S,
                  const StirrupEntry& M, const StirrupEntry& E, BarRows& rows)
{
    float L = float(qrt95::CalcField_Entered(span).orOverflow());
    Round_ToUnit(0.01f, L);
    const double pm = qrt95::CalcField_Entered(M.pitch).orOverflow();
    const auto ord = StirrupCount::Ordinary;
    // The centre pitch selects the plan: above 0 the centre entry takes part, at exactly 0 only
    // the start and end entries do, and a negative pitch adds nothing.
    if (pm > 0) {
        // Entries are equal only if type, diameter and pitch match as texts, so pitches "200" and
        // "200.0" make separate zones.
        if (S == M && M == E) {
            zone(QStringLiteral("全域"), L, M, B, D, ord, rows);
        } else if (S == E && !(S == M)) {
            zone(QStringLiteral("中央"), L / 2, M, B, D, ord, rows);
            // One row covers both end quarters, its *2 standing for the second end. A span of 8
            // gives 4.00 for the centre and 2.00 for 両端.
            zone(QStringLiteral("両端"), L / 4, S, B, D, StirrupCount::BothEnds, rows);
        } else if (S == M && !(M == E)) {
            zone(QStringLiteral("始～中央"), L / 4 * 3, M, B, D, ord, rows);
            zone(QStringLiteral("終端"), L / 4, E, B, D, ord, rows);
        } else if (M == E && !(S == M)) {
            zone(QStringLiteral("始端"), L / 4, S, B, D, ord, rows);
            zone(QStringLiteral("中央～終端"), L / 4 * 3, E, B, D, ord, rows);
        } else {
            zone(QStringLiteral("始端"), L / 4, S, B, D, ord, rows);
            zone(QStringLiteral("中央"), L / 2, M, B, D, ord, rows);
            zone(QStringLiteral("終端"), L / 4, E, B, D, ord, rows);
        }
    } else if (pm == 0) {
        if (S == E) {
            zone(QStringLiteral("全域"), L, S, B, D, ord, rows);
        } else {
            // The start entry covers two thirds of the span: 6 splits into 4.00 and 2.00.
            zone(QStringLiteral("元端"), L / 3 * 2, S, B, D, ord, rows);
            zone(QStringLiteral("先端"), L / 3, E, B, D, ord, rows);
        }
    }
}

void Stirrup_Haunch_Text(const QString& B1, const QString& D1, const QString& L1, const QString& B,
                         const QString& D, const QString& Lc, const QString& B2, const QString& D2,
                         const QString& L2, const StirrupEntry& S, const StirrupEntry& M, const StirrupEntry& E,
                         BarRows& rows)
{
    auto f = [](const QString& t) { return float(qrt95::CalcField_Entered(t).orOverflow()); };
    const float b1 = f(B1), d1 = f(D1), l1 = f(L1), b = f(B), d = f(D), lc = f(Lc), b2 = f(B2), d2 = f(D2),
                l2 = f(L2);
    const auto ord = StirrupCount::Ordinary;
    // Each of the three zones is tested by itself, so one without diameter or length drops out and
    // the others remain. A haunch uses the mean of its end section and the centre section: widths
    // 0.50 and 0.30 give 0.40.
    if (qrt95::CalcField_Entered(S.dia).orOverflow() > 0 && l1 > 0)
        zone(QStringLiteral("ﾊﾝﾁ始端"), l1, S, twoDecFormula((b1 + b) / 2), twoDecFormula((d1 + d) / 2), ord, rows);
    if (qrt95::CalcField_Entered(M.dia).orOverflow() > 0 && lc > 0)
        zone(QStringLiteral("中央"), lc, M, twoDecFormula(b), twoDecFormula(d), ord, rows);
    if (qrt95::CalcField_Entered(E.dia).orOverflow() > 0 && l2 > 0)
        zone(QStringLiteral("ﾊﾝﾁ終端"), l2, E, twoDecFormula((b2 + b) / 2), twoDecFormula((d2 + d) / 2), ord, rows);
}

} // namespace qrt95
