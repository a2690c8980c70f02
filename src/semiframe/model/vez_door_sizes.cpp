/*
 * Takes an opening's sizes one box at a time and works out what the entry leads to.
 * VezDoor_BoxText reduces typed text to the size itself, and VezDoor_SizeEnter stores a size in
 * the record and tests it against the wall and the sizes already there. The record is the only
 * memory between entries, so the outcome depends on which boxes were filled before. The returned
 * step gives the refusal, the next empty box or completion.
 */
#include "semiframe/model/vez_door_sizes.h"

#include "semiframe/model/vez_doors.h"
#include "shared/model/formula/number_text.h"

#include <cmath>

namespace qrt95 {

namespace {

// A value that is not finite becomes 0 and so counts as not given, which keeps the rounding and
// comparisons below on finite numbers.
double leading(const QString& t)
{
    const double v = LeadNum(t);
    return std::isfinite(v) ? v : 0;
}

QString& sizeOf(VezDoorRec& d, QChar letter)
{
    switch (letter.unicode()) {
    case 'A': return d.SnpA;
    case 'B': return d.SnpB;
    case 'C': return d.SnpC;
    case 'D': return d.SnpD;
    case 'E': return d.SnpE;
    default: return d.SnpF;
    }
}

// A stored size as the tests compare it: formatted to at most two decimals.
double stored(VezDoorRec& d, QChar letter)
{
    // 1.239 compares as 1.24, and 0.004 as 0, which is the same as an empty box. The text in the
    // record is not changed.
    const double v = leading(sizeOf(d, letter));
    return std::round(v * 100) / 100;
}

} // namespace

QString VezDoor_BoxText(QChar letter, const QString& typed)
{
    QString t = NumberText_Narrow(typed);
    t.remove(letter);
    // With letter A, "A1.20m" becomes "1.20m" and then "1.20". Only the tail is trimmed, so other
    // characters in the middle stay, and the F box keeps its tail.
    if (letter != QLatin1Char('F'))
        while (!t.isEmpty() && !QStringLiteral("0.123456789").contains(t.back()))
            t.chop(1);
    return t;
}

VezSizeEnter VezDoor_SizeEnter(VezDoorRec& d, QChar letter, const QString& text, double wallMetres,
                               double wallHeight)
{
    VezSizeEnter r;
    const double v = leading(text);
    // Tested before anything is stored, so the record keeps its former size; exactly 99 passes.
    if (v > 99) {
        r.step = VezSizeStep::UnitWarning;
        return r;
    }
    if (v == 0)
        return r;
    // Stored ahead of the tests because they read every size, this one included, from the record.
    // A refusal then empties the box and does not bring the former size back.
    sizeOf(d, letter) = text;
    const int shape = d.jDtp.trimmed().toInt();
    if (letter == QLatin1Char('A')) {
        // Shapes 5 and 8 take the width twice: A = 1.20 needs 2.40 of wall and is refused on 2.30.
        const float a = float(stored(d, 'A')) * (shape == 5 || shape == 8 ? 2 : 1);
        if (a > float(wallMetres)) {
            // A refused size is not kept: the other boxes never complete the opening with it.
            sizeOf(d, letter).clear();
            r.step = VezSizeStep::TooWide;
            return r;
        }
    }
    // An opening taller than its wall would take more than the wall off the sheet. Sizes and
    // height have two decimals: compared in hundredths, an opening as high as its wall fits.
    if (const QString tall = VezDoor_HeightSizes(d.jDtp); wallHeight > 0 && tall.contains(letter)) {
        long long h = 0;
        // Rounding matters here, since 0.29 * 100 falls just below 29 in binary and would be cut
        // to 28. Heights not given yet add 0, so the sum is tested again as each of them is
        // entered.
        for (QChar c : tall)
            h += std::llround(stored(d, c) * 100);
        if (shape == 5)
            h *= 2;
        if (h > std::llround(wallHeight * 100)) {
            sizeOf(d, letter).clear();
            r.step = VezSizeStep::TooHigh;
            return r;
        }
    }
    const double A = stored(d, 'A'), B = stored(d, 'B'), C = stored(d, 'C'), D = stored(d, 'D'),
                 E = stored(d, 'E'), F = stored(d, 'F');
    // A relation whose other side is not given yet passes. The comparisons are strict: for shape 4
    // with A = 3.00 and C = 1.00, D = 2.00 is refused and 1.99 is taken.
    bool fits = true;
    switch (letter.unicode()) {
    case 'C':
        if (shape == 2 || shape == 3)
            fits = !(B > 0) || C < B;
        else if (shape == 4)
            fits = !(A > 0) || C + D < A;
        break;
    case 'D':
        if (shape == 2)
            fits = !(A > 0) || D < A;
        else if (shape == 3)
            fits = !(A > 0) || D + E < A;
        else if (shape == 4)
            fits = !(A > 0) || C + D < A;
        break;
    case 'E':
        if (shape == 3)
            fits = !(A > 0) || D + E < A;
        else if (shape == 4)
            fits = !(B > 0) || E < B;
        break;
    case 'F':
        if (shape == 3)
            fits = !(B > 0) || F < B;
        break;
    default:
        break;
    }
    if (!fits) {
        sizeOf(d, letter).clear();
        r.step = VezSizeStep::Refused;
        return r;
    }
    const QString letters = VezDoor_ShapeSizes(d.jDtp);
    bool allGiven = true;
    for (QChar c : letters) {
        if (c == letter)
            continue;
        // The first empty box in the shape's own order is asked for next: if a shape needs A, B
        // and C, entering B with A filled leads to C.
        if (stored(d, c) == 0) {
            r.step = VezSizeStep::Next;
            r.next = c;
            return r;
        }
        // A negative size in another box is not 0, so it is not asked for again, but it keeps the
        // opening from being complete.
        allGiven &= stored(d, c) > 0;
    }
    r.step = allGiven ? VezSizeStep::Complete : VezSizeStep::Stays;
    return r;
}

} // namespace qrt95
