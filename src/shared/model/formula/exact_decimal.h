#pragma once
// Exact decimals for the formula arithmetic: m / 10^s with a 128-bit m, the roundings
// the operations use, and the number texts their results take.
//
// The operations take mantissas of at most 19 digits (what every operand and result of
// the evaluator has) and give exact results rounded as asked.
#include <QString>
#include <QStringView>

namespace qrt95::exact {

using i128 = __int128;

struct Decimal {
    i128 m = 0;   // no trailing zeros; 0 for zero
    int s = 0;    // decimals; negative for a whole value with trailing zeros

    bool zero() const { return m == 0; }
    bool negative() const { return m < 0; }
};

// The digits of |m|; 0 for zero.
int digitCount(i128 m);
// True when |d| < 10^k.
bool below(const Decimal& d, int k);

// A number token: an optional sign, digits and points. False when it holds more than one
// point or more than `maxDigits` significant digits; no digits give zero.
bool parse(QStringView token, Decimal& out, int maxDigits);

// A value at the 15 significant digits its text holds; zero for one that is not finite.
Decimal fromDouble(double v);

// Rounded at `places` decimals: halves away from zero, or to the even digit.
Decimal roundAt(Decimal d, int places, bool halfEven = false);
// Rounded to `sig` significant digits, halves away from zero.
Decimal roundSignificant(Decimal d, int sig);
// The largest whole number not above d.
Decimal floor(Decimal d);

// a + b, a × b and a / b (b not zero), each rounded to `sig` significant digits, halves
// away from zero.
Decimal sum(const Decimal& a, const Decimal& b, int sig);
Decimal product(const Decimal& a, const Decimal& b, int sig);
Decimal quotient(const Decimal& a, const Decimal& b, int sig);
// a / b with both and the quotient rounded at four decimals, halves to the even digit;
// false when b is zero there or the quotient is not below 10^limitDigits.
bool quotientFourDecimals(const Decimal& a, const Decimal& b, int limitDigits, Decimal& q);
// The whole part of a / b (both above zero, below 10^15) and what remains of a; false
// when the two need more digits side by side than 128 bits hold.
bool wholeQuotient(const Decimal& a, const Decimal& b, i128& whole, Decimal& remainder);

// The texts of number_text.h, exactly: the ten-decimal text ("2.", ".3", "."), the
// blank-signed text (" 6", "-2", " .5") and the count text ("27", "" for zero) of a value
// that already has its decimals.
QString pointText(const Decimal& d);
QString blankSignedText(const Decimal& d);
QString countText(const Decimal& d);
// The same texts into `out`, in the room it has (out is emptied first; a count text of zero
// leaves it null, as countText gives it).
void pointText(const Decimal& d, QString& out);
void blankSignedText(const Decimal& d, QString& out);
void countText(const Decimal& d, QString& out);

// Empties a text, keeping the room it owns alone.
void emptyKeepingRoom(QString& s);

} // namespace qrt95::exact
