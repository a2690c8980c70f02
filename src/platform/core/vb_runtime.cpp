/*
 * Implements Visual Basic style runtime functions on Qt strings and plain C++ numbers: conversion,
 * rounding, number text, Format patterns, substring work and Japanese width and kana conversion.
 * Text becomes a number by way of a cleaned-up ASCII string that goes to a locale-independent
 * strtod or to Currency. Fractional numbers become text by way of Decimal, a digit string with a
 * point position, which is built first and then laid out either as shortest text or by a Format
 * section. Bad arguments, unreadable text and values out of range are reported by throwing Error.
 * The functions can be called in any order, as the only kept state is a C locale and a narrowing
 * table, both built on first use.
 */
#include "platform/core/vb_runtime.h"

#include "platform/core/cp932.h"

#include <QHash>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <optional>
#include <string>

namespace vb {

// ---------------------------------------------------------------- numbers

namespace {

// Carriage return is not in the set, so in Val it ends the number instead of being skipped.
bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// Accepts ASCII digits only, unlike QChar::isDigit, so callers may cast the character straight to
// char and full-width digits end a number.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Value of a "&H" / "&O" literal: up to 16 bits is an Integer, up to 32 a Long.
double radixValue(const QString& digits, int radix)
{
    if (digits.isEmpty())
        return 0;
    uint64_t v = 0;
    for (QChar c : digits) {
        // v is at most 0xFFFFFFFF before this step, so the product fits in 64 bits; testing after
        // every digit keeps long input from wrapping round.
        v = v * uint64_t(radix) + uint64_t(QString(c).toInt(nullptr, radix));
        if (v > 0xFFFFFFFFull)
            throw Error(ErrOverflow);
    }
    // The bit pattern is read as signed: FFFF gives -1 and 8000 gives -32768, while 10000 needs
    // more than 16 bits and gives 65536.
    if (v <= 0xFFFF)
        return double(int16_t(uint16_t(v)));
    return double(int32_t(uint32_t(v)));
}

// strtod with "." as the decimal point whatever the user's locale; 0 when the
// value is too small to hold, infinity when too large.
double cStrtod(const char* text)
{
    // Created once, on the first call, and kept for the life of the process, so later conversions
    // don't pay for a new locale.
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return strtod_l(text, nullptr, c);
}

// Rounds to a whole number with ties going to the even neighbour: 2.5 gives 2, 3.5 gives 4, and
// -2.5 has floor -3, which is odd, so it gives -2. NaN comes back as NaN.
double roundHalfEven(double v)
{
    double r = std::floor(v);
    const double diff = v - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    return r;
}

// The value is 0.digits times 10^point: 12.5 is "125" with point 2, and 0.05 is "5" with point -1.
// Trailing zeros can be dropped without touching point, because it counts from the front.
struct Decimal {
    bool neg = false;
    std::string digits;  // significant digits, no leading zeros ("" for zero)
    int point = 0;       // digits before the decimal point (may be < 0 or > size)
};

// Digits and exponent of printf's "%.*e" text.
Decimal scientific(const char* p)
{
    Decimal d;
    if (*p == '-') {
        d.neg = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits += *p;
    // One digit stands before the point in this notation, hence the + 1: "1.25e+01" gives digits
    // "125" and point 2.
    d.point = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
    return d;
}

void dropTrailingZeros(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

// The value rounded to `sig` significant digits, trailing zeros removed. A Double
// takes printf's rounding of its binary value.
Decimal toDecimal(double v, int sig)
{
    // Zero, NaN and infinity share the empty Decimal, so a caller that must tell them apart has to
    // look at v itself, as shortestText does.
    if (v == 0 || !std::isfinite(v))
        return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", sig - 1, v);
    Decimal d = scientific(buf);
    dropTrailingZeros(d);
    return d;
}

// A Single rounded to `sig` significant digits as the runtime does: a value exactly
// half way between two texts goes away from zero, not to the even digit as the C library does.
Decimal singleToDecimal(float v, int sig)
{
    if (v == 0 || !std::isfinite(v))
        return {};
    // 112 digits hold every Single exactly (the smallest has 105 significant ones),
    // so the first dropped digit alone decides the rounding.
    char buf[160];
    std::snprintf(buf, sizeof buf, "%.112e", double(v));
    Decimal d = scientific(buf);
    // digits[sig] is the first dropped digit; sig must stay below the 113 digits printed above for
    // this index to exist.
    const bool up = d.digits[size_t(sig)] >= '5';
    d.digits.resize(size_t(sig));
    if (up) {
        int k = sig - 1;
        // The carry runs left through nines. If all kept digits were nines, "9999999" becomes
        // "0000000", then "1000000" with point one higher, so the length stays at sig.
        while (k >= 0 && d.digits[size_t(k)] == '9')
            d.digits[size_t(k--)] = '0';
        if (k >= 0) {
            d.digits[size_t(k)] += 1;
        } else {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.pop_back();
            ++d.point;
        }
    }
    dropTrailingZeros(d);
    return d;
}

// Exact decimal of value / 10^scale.
Decimal exactDecimal(long long value, int scale)
{
    Decimal d;
    if (value == 0)
        return d;
    d.neg = value < 0;
    // Negating in unsigned arithmetic keeps the smallest long long valid, since its magnitude does
    // not fit the signed type.
    const unsigned long long mag = d.neg ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    d.digits = std::to_string(mag);
    // With scale 4, the value 12500 gives point 5 - 4 = 1 and, once the zeros are gone, digits
    // "125", that is 1.25.
    d.point = int(d.digits.size()) - scale;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Lays out a Decimal as Str shows it, without a zero before the point. v is needed only for NaN
// and infinity, which the Decimal can't express, and sig sets where exponent form starts.
QString shortestText(const Decimal& d, double v, int sig)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    if (d.digits.empty())
        return QStringLiteral("0");
    std::string s = d.neg ? "-" : "";
    const int exp10 = d.point - 1;
    // With sig 15, 1E15 has exp10 15 and prints "1E+15", while 0.0001 has exp10 -4 and still
    // prints ".0001"; 0.00001 becomes "1E-05".
    if (exp10 >= sig || exp10 < -4) {
        s += d.digits[0];
        if (d.digits.size() > 1) {
            s += '.';
            s.append(d.digits, 1);
        }
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp10 < 0 ? '-' : '+', std::abs(exp10));
        s += e;
    } else if (d.point <= 0) {
        s += '.';
        // A negative point counts the zeros after the decimal point: 0.0001 is "1" with point -3,
        // so three zeros are put before the 1.
        s.append(size_t(-d.point), '0');
        s += d.digits;
    } else if (size_t(d.point) >= d.digits.size()) {
        s += d.digits;
        s.append(size_t(d.point) - d.digits.size(), '0');
    } else {
        s.append(d.digits, 0, size_t(d.point));
        s += '.';
        s.append(d.digits, size_t(d.point));
    }
    return QString::fromLatin1(s.c_str());
}

// A number that isn't negative gets a blank where the minus would stand, so 5 gives " 5" and -5
// gives "-5".
QString withBlank(const QString& t)
{
    return t.startsWith(QLatin1Char('-')) ? t : QLatin1Char(' ') + t;
}

}  // namespace

namespace {

// The number Val reads at the start of s, blanks removed, as "-12.5e3" ("" when
// there is none); a "&H" / "&O" literal gives its value in radixValue instead.
std::string valText(QStringView s, std::optional<double>& radix)
{
    // blanks inside a number are skipped; most texts have none and are read in place
    QString unblanked;
    QStringView t = s;
    if (std::any_of(s.begin(), s.end(), isBlank)) {
        unblanked.reserve(s.size());
        for (QChar c : s)
            if (!isBlank(c))
                unblanked += c;
        // t only views unblanked, so it is set once the text is complete, and unblanked has to
        // live as long as t is read.
        t = unblanked;
    }
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && t[i] == QLatin1Char('&')) {
        ++i;
        // A "&" without a letter is read as octal too: "&17" gives 15.
        int base = 8;
        if (i < n && (t[i] == QLatin1Char('H') || t[i] == QLatin1Char('h'))) {
            base = 16;
            ++i;
        } else if (i < n && (t[i] == QLatin1Char('O') || t[i] == QLatin1Char('o'))) {
            ++i;
        }
        QString digits;
        for (; i < n; ++i) {
            const QChar c = t[i];
            const bool ok = base == 16 ? (isDigit(c) || (c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
                                       : (c >= QLatin1Char('0') && c <= QLatin1Char('7'));
            if (!ok)
                break;
            digits += c;
        }
        // Setting radix, even to 0 for a bare "&H", tells the caller that a literal was read and
        // that the empty return text doesn't mean "no number".
        radix = radixValue(digits, base);
        return {};
    }
    std::string num;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        if (t[i] == QLatin1Char('-'))
            num += '-';
        ++i;
    }
    bool anyDigit = false;
    for (; i < n && isDigit(t[i]); ++i) {
        num += char(t[i].unicode());
        anyDigit = true;
    }
    if (i < n && t[i] == QLatin1Char('.')) {
        num += '.';
        for (++i; i < n && isDigit(t[i]); ++i) {
            num += char(t[i].unicode());
            anyDigit = true;
        }
    }
    // A lone sign or point is not a number, but "5." and ".5" both are, so digits on either side
    // of the point count.
    if (!anyDigit)
        return {};
    // The exponent is read ahead with j and added only when it has a digit, so "12E" reads as 12.
    // "D" is turned into "e" because strtod doesn't know it as an exponent mark.
    if (i < n && QStringLiteral("EeDd").contains(t[i])) {
        qsizetype j = i + 1;
        std::string ex = "e";
        if (j < n && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-'))) {
            ex += char(t[j].unicode());
            ++j;
        }
        bool expDigit = false;
        for (; j < n && isDigit(t[j]); ++j) {
            ex += char(t[j].unicode());
            expDigit = true;
        }
        if (expDigit)
            num += ex;
    }
    return num;
}

// A whole number of up to 15 digits with an optional minus and nothing else (most
// fields of the job files): exact as a double, so read without strtod.
std::optional<double> plainInteger(QStringView s)
{
    const bool neg = s.startsWith(QLatin1Char('-'));
    const QStringView digits = neg ? s.mid(1) : s;
    // 15 digits stay below 2^53, so the conversion to double loses nothing. A plus sign, a blank
    // or a point gives nullopt and leaves the text to the full parser.
    if (digits.isEmpty() || digits.size() > 15)
        return std::nullopt;
    long long v = 0;
    for (QChar c : digits) {
        if (!isDigit(c))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    return neg ? -double(v) : double(v);
}

}  // namespace

double Val(const QString& s)
{
    return Val(QStringView(s));
}

// Reads the number at the start and ignores what follows: "12mm" gives 12, "1 2" gives 12 because
// blanks are skipped, and text without a number gives 0.
double Val(QStringView s)
{
    if (const std::optional<double> v = plainInteger(s))
        return *v;
    std::optional<double> radix;
    const std::string num = valText(s, radix);
    if (radix)
        return *radix;
    if (num.empty())
        return 0;
    const double v = cStrtod(num.c_str());
    if (std::isinf(v))
        throw Error(ErrOverflow);
    return v;
}

Currency ValCur(const QString& s)
{
    return ValCur(QStringView(s));
}

// Decimal text goes to Currency directly rather than through a double, so no digits are lost to
// binary rounding; only "&" literals, which are whole numbers, pass through CCur.
Currency ValCur(QStringView s)
{
    std::optional<double> radix;
    const std::string num = valText(s, radix);
    if (radix)
        return CCur(*radix);
    return Currency::fromDecimalText(num);
}

int16_t CInt(double v)
{
    const double r = roundHalfEven(v);
    // The range is tested after rounding, so 32767.4 passes and 32767.5, which rounds to 32768,
    // throws. Writing the test as a negated "in range" makes NaN throw as well.
    if (!(r >= -32768.0 && r <= 32767.0))
        throw Error(ErrOverflow);
    return int16_t(r);
}

int32_t CLng(double v)
{
    const double r = roundHalfEven(v);
    // Both limits are exact as doubles, so the comparison is exact; as in CInt, NaN fails it and
    // throws.
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw Error(ErrOverflow);
    return int32_t(r);
}

float CSng(double v)
{
    if (std::isnan(v))
        throw Error(ErrOverflow);
    const float f = float(v);
    // A finite double that turns infinite as a float is an overflow, but an infinity passed in is
    // returned as it is.
    if (std::isinf(f) && !std::isinf(v))
        throw Error(ErrOverflow);
    return f;
}

// Stricter than Val: apart from outer blanks and commas the whole text must be a number. "1,234.5"
// gives 1234.5, while "12mm" and an empty text throw ErrTypeMismatch. Text starting with "&" is
// handed to Val.
double CDbl(const QString& s)
{
    const QString t = s.trimmed();
    if (t.startsWith(QLatin1Char('&')))
        return Val(t);
    QString plain = t;
    plain.remove(QLatin1Char(','));
    // [sign] digits [. digits] [E [sign] digits], at least one mantissa digit
    qsizetype i = 0;
    const qsizetype n = plain.size();
    auto digits = [&] {
        const qsizetype from = i;
        while (i < n && isDigit(plain[i]))
            ++i;
        return i - from;
    };
    if (i < n && (plain[i] == QLatin1Char('+') || plain[i] == QLatin1Char('-')))
        ++i;
    qsizetype mantissa = digits();
    if (i < n && plain[i] == QLatin1Char('.')) {
        ++i;
        mantissa += digits();
    }
    if (mantissa == 0)
        throw Error(ErrTypeMismatch);
    if (i < n && (plain[i] == QLatin1Char('E') || plain[i] == QLatin1Char('e'))) {
        ++i;
        if (i < n && (plain[i] == QLatin1Char('+') || plain[i] == QLatin1Char('-')))
            ++i;
        if (digits() == 0)
            throw Error(ErrTypeMismatch);
    }
    // Characters left over after the longest valid number make the text a type mismatch.
    if (i != n)
        throw Error(ErrTypeMismatch);
    // too small to hold gives 0, as the runtime does
    const double v = cStrtod(plain.toLatin1().constData());
    if (std::isinf(v))
        throw Error(ErrOverflow);
    // A negative zero, from "-0" or a tiny negative number, compares equal to 0 and is returned as
    // plain 0.
    return v == 0 ? 0.0 : v;
}

// Rounds down, so Int(-2.5) is -3, whereas Fix below cuts towards zero and gives -2.
double Int(double v)
{
    return std::floor(v);
}

double Fix(double v)
{
    return std::trunc(v);
}

int Sgn(double v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// Ties go to the even digit after scaling: Round(0.125, 2) scales to 12.5, rounds to 12 and gives
// 0.12. Format rounds such a tie away from zero instead.
double Round(double v, int digits)
{
    if (digits < 0)
        throw Error(ErrInvalidCall);
    // 10^22 is the largest power of ten a double holds exactly; for more places the value is
    // returned unchanged.
    if (!std::isfinite(v) || digits > 22)
        return v;
    const double f = std::pow(10.0, digits);
    const double scaled = v * f;
    // Scaling a huge value can overflow to infinity; the value itself is then the answer.
    if (!std::isfinite(scaled))
        return v;
    return roundHalfEven(scaled) / f;
}

double Abs(double v)
{
    return std::fabs(v);
}

namespace {

// A whole number below 10^digits prints as it is, without a decimal conversion:
// most numbers written to the job files are whole millimetres or counts.
bool isShortWhole(double v, int digits)
{
    // The limits are where shortestText would switch to exponent form for 15 and 7 digits, so the
    // shortcut and the full path give the same text. Infinity fails the second test, which keeps
    // it away from the integer cast.
    return v == std::trunc(v) && std::fabs(v) < (digits == 15 ? 1e15 : 1e7);
}

}  // namespace

// Rounding to 15 digits hides binary noise: 0.1 + 0.2 prints as ".3".
QString NumText(double v)
{
    if (isShortWhole(v, 15))
        return QString::number(qint64(v));
    return shortestText(toDecimal(v, 15), v, 15);
}

QString NumText(float v)
{
    if (isShortWhole(double(v), 7))
        return QString::number(qint64(v));
    return shortestText(singleToDecimal(v, 7), double(v), 7);
}

QString NumText(int v)
{
    return QString::number(v);
}

QString NumText(long v)
{
    return QString::number(v);
}

QString NumText(long long v)
{
    return QString::number(v);
}

QString Str(double v)
{
    return withBlank(NumText(v));
}

QString Str(float v)
{
    return withBlank(NumText(v));
}

QString Str(int v)
{
    return withBlank(NumText(v));
}

QString Str(long v)
{
    return withBlank(NumText(v));
}

QString Str(long long v)
{
    return withBlank(NumText(v));
}

// ---------------------------------------------------------------- Format

namespace {

// One piece of a Format section. Zero and Hash each stand for one digit slot, and Literal text is
// copied to the output.
struct Token {
    enum Kind { Literal, Zero, Hash, Point } kind;
    QString text;
    // True for pieces after the decimal point, which decides whether a slot takes integer or
    // fraction digits.
    bool frac = false;
};

// Splits at semicolons that are neither quoted nor escaped. Quotes and backslashes stay in the
// pieces because formatDecimal reads them again, and the result has at least one entry, so
// sections[0] exists even for an empty pattern.
QStringList splitSections(const QString& pattern)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        // The escaped character is taken along here, so a \" doesn't toggle quoted and a \;
        // doesn't split.
        if (!quoted && c == QLatin1Char('\\') && i + 1 < pattern.size()) {
            cur += c;
            cur += pattern[++i];
            continue;
        }
        if (!quoted && c == QLatin1Char(';')) {
            out << cur;
            cur.clear();
            continue;
        }
        cur += c;
    }
    out << cur;
    return out;
}

// Works in passes: cut the section into tokens, count the slots, round the digits to the decimals
// asked for, build integer and fraction text, then walk the tokens and fill them in. autoMinus is
// false for sections that have to bring their own sign.
QString formatDecimal(Decimal d, const QString& section, bool autoMinus)
{
    QList<Token> toks;
    bool inFrac = false;
    bool grouping = false;
    bool percent = false;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            toks.append({c == QLatin1Char('0') ? Token::Zero : Token::Hash, {}, inFrac});
        } else if (c == QLatin1Char('.') && !inFrac) {
            // Only the first point separates the fraction; a later one, or a comma after it, ends
            // up as literal text.
            toks.append({Token::Point, {}, false});
            inFrac = true;
        } else if (c == QLatin1Char(',') && !inFrac) {
            grouping = true;
        } else if (c == QLatin1Char('\\') && i + 1 < section.size()) {
            toks.append({Token::Literal, QString(section[++i]), inFrac});
        } else if (c == QLatin1Char('"')) {
            const qsizetype end = section.indexOf(QLatin1Char('"'), i + 1);
            // An unclosed quote runs to the end of the section.
            const qsizetype stop = end < 0 ? section.size() : end;
            toks.append({Token::Literal, section.mid(i + 1, stop - i - 1), inFrac});
            i = stop;
        } else {
            if (c == QLatin1Char('%'))
                percent = true;
            toks.append({Token::Literal, QString(c), inFrac});
        }
    }
    int intSlots = 0, minInt = 0, decimals = 0, minFrac = 0;
    bool seenZero = false;
    for (const Token& t : toks) {
        if (t.kind != Token::Zero && t.kind != Token::Hash)
            continue;
        if (!t.frac) {
            ++intSlots;
            if (t.kind == Token::Zero)
                seenZero = true;
            // From the first 0 on, each integer slot counts as required, even a #: "#0##" pads to
            // three digits.
            if (seenZero)
                ++minInt;
        } else {
            ++decimals;
            // The last 0 fixes the minimum: "0.0#0#" has four decimals, three of them always
            // printed.
            if (t.kind == Token::Zero)
                minFrac = decimals;
        }
    }
    if (grouping && intSlots == 0)
        grouping = false;
    if (percent && !d.digits.empty())
        d.point += 2;

    // round half away from zero at `decimals` places
    std::string digits = d.digits;
    int point = d.point;
    const int keep = point + decimals;
    if (keep < int(digits.size())) {
        // keep is the number of digits that survive. 12.345 with two decimals has point 2 and keep
        // 4, so the dropped 5 turns "1234" into "1235". With keep 0 the first digit still decides,
        // so 0.5 becomes 1; below 0 the value is too small to round up.
        const bool up = keep >= 0 && digits[size_t(keep)] >= '5';
        digits = keep > 0 ? digits.substr(0, size_t(keep)) : std::string();
        if (keep < 0)
            digits.clear();
        if (up) {
            int k = int(digits.size()) - 1;
            while (k >= 0 && digits[size_t(k)] == '9') {
                digits[size_t(k)] = '0';
                --k;
            }
            if (k >= 0) {
                digits[size_t(k)] += 1;
            } else {
                // A carry out of the front adds a digit: 99.9 without decimals goes from "99" to
                // "00" to "100", and point moves from 2 to 3.
                digits.insert(digits.begin(), '1');
                ++point;
            }
        }
    }
    // Tested after rounding, so -0.001 under "0.00" prints "0.00" without a minus.
    const bool zero = digits.find_first_not_of('0') == std::string::npos;

    std::string intStr;
    if (!zero && point > 0) {
        for (int k = 0; k < point; ++k)
            intStr += k < int(digits.size()) ? digits[size_t(k)] : '0';
        const size_t nz = intStr.find_first_not_of('0');
        intStr = nz == std::string::npos ? std::string() : intStr.substr(nz);
    }
    // Only required slots pad with zeros; under "#.##" the value 0.5 has no integer digits and
    // prints ".5".
    if (int(intStr.size()) < minInt)
        intStr.insert(0, size_t(minInt) - intStr.size(), '0');
    std::string fracStr;
    if (!zero) {
        for (int k = 0; k < decimals; ++k) {
            const int idx = point + k;
            // Positions outside the stored digits are zeros: 0.05 has point -1, so the first
            // decimal has idx -1 and gives '0', and the second gives '5'.
            fracStr += (idx >= 0 && idx < int(digits.size())) ? digits[size_t(idx)] : '0';
        }
    }
    while (int(fracStr.size()) > minFrac && fracStr.back() == '0')
        fracStr.pop_back();
    if (int(fracStr.size()) < minFrac)
        fracStr.append(size_t(minFrac) - fracStr.size(), '0');

    QString out;
    if (autoMinus && d.neg && !zero)
        out += QLatin1Char('-');
    const int L = int(intStr.size());
    int intSlot = 0, fracSlot = 0;
    auto emitInt = [&](int from, int to) {
        for (int k = from; k < to; ++k) {
            out += QLatin1Char(intStr[size_t(k)]);
            // The comma depends on how many digits are still to come, not on the slots, so
            // literals between slots don't disturb it: 1234567 gets commas after the 1 and the 4.
            const int rest = L - 1 - k;
            if (grouping && rest > 0 && rest % 3 == 0)
                out += QLatin1Char(',');
        }
    };
    for (const Token& t : toks) {
        switch (t.kind) {
        case Token::Literal:
            out += t.text;
            break;
        case Token::Point:
            // A pattern such as ".00" has no integer slot, so the integer digits are put out just
            // before the point: 12.5 gives "12.50".
            if (intSlot == 0 && intSlots == 0 && L > 0)
                emitInt(0, L);
            out += QLatin1Char('.');
            break;
        case Token::Zero:
        case Token::Hash:
            if (!t.frac) {
                // the first slot takes any digits beyond the slots
                const int idx = L - intSlots + intSlot;
                // 12345 under "00-00" has idx 1 at the first slot, which prints "12"; the other
                // slots print one digit each, giving "123-45". A short number has a negative idx
                // at its leading # slots, and these print nothing.
                if (intSlot == 0)
                    emitInt(0, std::max(0, idx + 1));
                else if (idx >= 0)
                    emitInt(idx, idx + 1);
                ++intSlot;
            } else {
                // fracStr may be shorter than the slots when optional zeros were dropped; the
                // remaining # slots then print nothing. The point itself stays, so 5 under "0.##"
                // gives "5.".
                if (fracSlot < int(fracStr.size()))
                    out += QLatin1Char(fracStr[size_t(fracSlot)]);
                ++fracSlot;
            }
            break;
        }
    }
    return out;
}

// Picks the section by the value before rounding: first for positive, second for negative, third
// for zero. A missing or empty section falls back to the first, which adds the minus itself.
QString formatValue(const Decimal& d, bool isZeroValue, const QString& pattern)
{
    if (pattern.isEmpty()) {
        // general number: shortest text with a leading zero
        QString t = QString::fromLatin1(d.neg ? "-" : "");
        Decimal a = d;
        a.neg = false;
        // The sign is taken off first and put back by hand, so a negative value too small for
        // these decimals comes out as "0", not "-0". A whole number leaves a bare point, which is
        // cut off.
        QString body = formatDecimal(a, QStringLiteral("0.###############"), false);
        if (body.endsWith(QLatin1Char('.')))
            body.chop(1);
        return body == QLatin1String("0") ? body : t + body;
    }
    const QStringList sections = splitSections(pattern);
    if (d.neg && sections.size() >= 2 && !sections[1].isEmpty()) {
        // The section supplies the sign, so the magnitude alone is formatted: -5 under "0;(0)"
        // gives "(5)".
        Decimal a = d;
        a.neg = false;
        return formatDecimal(a, sections[1], false);
    }
    if (isZeroValue && sections.size() >= 3 && !sections[2].isEmpty())
        return formatDecimal(d, sections[2], false);
    return formatDecimal(d, sections[0], true);
}

}  // namespace

QString Format(double v, const QString& pattern)
{
    return formatValue(toDecimal(v, 15), v == 0, pattern);
}

QString Format(float v, const QString& pattern)
{
    return formatValue(singleToDecimal(v, 7), v == 0, pattern);
}

QString Format(int v, const QString& pattern)
{
    return Format(double(v), pattern);
}

QString Format(long v, const QString& pattern)
{
    return Format(static_cast<long long>(v), pattern);
}

QString Format(long long v, const QString& pattern)
{
    // A 64-bit whole number can have 19 digits, more than the 15 kept for a Double, so it is taken
    // digit by digit instead of through double.
    return formatValue(exactDecimal(v, 0), v == 0, pattern);
}

QString Format(Currency v, const QString& pattern)
{
    // raw() is read as a whole number of ten-thousandths, which keeps the amount exact.
    return formatValue(exactDecimal(v.raw(), 4), v.raw() == 0, pattern);
}

// ---------------------------------------------------------------- strings

QString Mid(const QString& s, int start1, int len)
{
    // Positions count from 1, and a length of -1 means "up to the end". A start beyond the text is
    // no error and gives an empty string.
    if (start1 < 1 || len < -1)
        throw Error(ErrInvalidCall);
    if (start1 > s.size())
        return QString();
    return len < 0 ? s.mid(start1 - 1) : s.mid(start1 - 1, len);
}

QString Left(const QString& s, int n)
{
    // QString::left would return the whole text for a negative count, so this has to be caught
    // first; a count beyond the length gives the whole text.
    if (n < 0)
        throw Error(ErrInvalidCall);
    return s.left(n);
}

QString Right(const QString& s, int n)
{
    if (n < 0)
        throw Error(ErrInvalidCall);
    return s.right(n);
}

int InStr(int start1, const QString& s, const QString& find)
{
    if (start1 < 1)
        throw Error(ErrInvalidCall);
    // This test comes before the one for an empty search text, so searching an empty string gives
    // 0 whatever is looked for.
    if (start1 > s.size())
        return 0;
    if (find.isEmpty())
        return start1;
    // indexOf counts from 0 and gives -1 for no match, so adding 1 yields both the 1-based
    // position and the 0 for "not found".
    return int(s.indexOf(find, start1 - 1)) + 1;
}

int InStr(const QString& s, const QString& find)
{
    return InStr(1, s, find);
}

int InStrRev(const QString& s, const QString& find)
{
    if (find.isEmpty())
        return int(s.size());
    return int(s.lastIndexOf(find)) + 1;
}

// Counts UTF-16 units, so a character outside the basic plane counts as two.
int Len(const QString& s)
{
    return int(s.size());
}

// Strips the plain blank only; tabs, line ends and the full-width blank stay, unlike with
// QString::trimmed.
QString LTrim(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' '))
        ++i;
    return s.mid(i);
}

QString RTrim(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == QLatin1Char(' '))
        --n;
    return s.left(n);
}

QString Trim(const QString& s)
{
    return LTrim(RTrim(s));
}

QString UCase(const QString& s)
{
    return s.toUpper();
}

QString LCase(const QString& s)
{
    return s.toLower();
}

QString Space(int n)
{
    if (n < 0)
        throw Error(ErrInvalidCall);
    return QString(n, QLatin1Char(' '));
}

QString String(int n, QChar ch)
{
    if (n < 0)
        throw Error(ErrInvalidCall);
    return QString(n, ch);
}

QString String(int n, const QString& first)
{
    if (first.isEmpty())
        throw Error(ErrInvalidCall);
    return String(n, first[0]);
}

QString Replace(const QString& s, const QString& find, const QString& with)
{
    // QString::replace would insert the new text around every character if the search text were
    // empty.
    if (find.isEmpty())
        return s;
    QString r = s;
    return r.replace(find, with);
}

// ---------------------------------------------------------------- StrConv

namespace {

// half-width katakana U+FF61..U+FF9F → full width
const char16_t kKanaWide[] = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30E3,
    0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB, 0x30AD, 0x30AF,
    0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1, 0x30C4, 0x30C6, 0x30C8,
    0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5, 0x30D8, 0x30DB, 0x30DE, 0x30DF,
    0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9, 0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF,
    0x30F3, 0x309B, 0x309C,
};

// True if a voiced mark can merge with this full-width kana. The voiced form is the next code
// point: U+30AB becomes U+30AC. The pairs run in steps of two until the small U+30C3 breaks the
// pattern, hence the three single codes; the U+30CF row has steps of three, and U+30A6 is a
// special case whose voiced form is U+30F4.
bool takesDakuten(char16_t k)
{
    return (k >= 0x30AB && k <= 0x30C2 && (k - 0x30AB) % 2 == 0) || k == 0x30C4 || k == 0x30C6 || k == 0x30C8
        || (k >= 0x30CF && k <= 0x30DB && (k - 0x30CF) % 3 == 0) || k == 0x30A6;
}

// Only the U+30CF row has a semi-voiced form, two code points on: U+30CF becomes U+30D1.
bool takesHandakuten(char16_t k)
{
    return k >= 0x30CF && k <= 0x30DB && (k - 0x30CF) % 3 == 0;
}

// Expects c in 0x20 to 0x7E. Most characters keep their order in the full-width block, so 'A'
// (0x41) becomes U+FF21; the listed ones map outside that sequence.
char16_t asciiWide(char16_t c)
{
    switch (c) {
    case u' ': return 0x3000;
    case u'"': return 0x201D;
    case u'\'': return 0x2019;
    case u'\\': return 0xFFE5;
    case u'~': return 0xFFE3;
    default: return char16_t(0xFF01 + (c - 0x21));
    }
}

const QHash<char16_t, QString>& narrowTable()
{
    static const QHash<char16_t, QString> table = [] {
        QHash<char16_t, QString> t;
        for (char16_t c = 0x20; c <= 0x7E; ++c)
            t.insert(asciiWide(c), QString(QChar(c)));
        // asciiWide doesn't produce these four full-width forms, so the loop above leaves them
        // out, yet they must narrow too.
        t.insert(0xFF02, QStringLiteral("\""));
        t.insert(0xFF07, QStringLiteral("'"));
        t.insert(0xFF3C, QStringLiteral("\\"));
        t.insert(0xFF5E, QStringLiteral("~"));
        for (int i = 0; i < int(std::size(kKanaWide)); ++i) {
            const char16_t full = kKanaWide[i];
            const QString half(QChar(char16_t(0xFF61 + i)));
            if (!t.contains(full))
                t.insert(full, half);
            // A voiced kana narrows to two characters: U+30AC becomes U+FF76 followed by the mark
            // U+FF9E.
            if (takesDakuten(full))
                t.insert(full == 0x30A6 ? char16_t(0x30F4) : char16_t(full + 1), half + QChar(0xFF9E));
            if (takesHandakuten(full))
                t.insert(char16_t(full + 2), half + QChar(0xFF9F));
        }
        return t;
    }();
    return table;
}

QString toWide(const QString& s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        if (c >= 0x20 && c <= 0x7E) {
            out += QChar(asciiWide(c));
        } else if (c >= 0xFF61 && c <= 0xFF9F) {
            const char16_t k = kKanaWide[c - 0xFF61];
            const char16_t next = i + 1 < s.size() ? s[i + 1].unicode() : 0;
            // A kana and its mark merge into one character and the mark is skipped, so the result
            // can be shorter than the input. A mark that can't merge is converted by itself on the
            // next round.
            if (next == 0xFF9E && takesDakuten(k)) {
                out += QChar(k == 0x30A6 ? char16_t(0x30F4) : char16_t(k + 1));
                ++i;
            } else if (next == 0xFF9F && takesHandakuten(k)) {
                out += QChar(char16_t(k + 2));
                ++i;
            } else {
                out += QChar(k);
            }
        } else {
            out += QChar(c);
        }
    }
    return out;
}

// The result can be longer than the input, as voiced kana become two characters. Characters
// without a table entry, such as hiragana and kanji, are kept.
QString toNarrow(const QString& s)
{
    const auto& t = narrowTable();
    QString out;
    out.reserve(s.size());
    for (QChar c : s) {
        const auto it = t.constFind(c.unicode());
        if (it != t.constEnd())
            out += *it;
        else
            out += c;
    }
    return out;
}

QString toKatakana(const QString& s)
{
    QString out = s;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        // The two kana blocks run in parallel 0x60 apart, so U+3042 becomes U+30A2; U+309D and
        // U+309E are the repeat marks.
        if ((u >= 0x3041 && u <= 0x3096) || u == 0x309D || u == 0x309E)
            c = QChar(char16_t(u + 0x60));
    }
    return out;
}

QString toHiragana(const QString& s)
{
    QString out = s;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        // Stops at U+30F6 because the katakana after it have no hiragana 0x60 below.
        if ((u >= 0x30A1 && u <= 0x30F6) || u == 0x30FD || u == 0x30FE)
            c = QChar(char16_t(u - 0x60));
    }
    return out;
}

}  // namespace

// Applies the conversions whose flags are set, one after another. Opposite flags together or an
// unknown bit throw ErrInvalidCall, and 0 returns the text unchanged.
QString StrConv(const QString& s, int conversion)
{
    const auto both = [&](int a, int b) { return (conversion & a) && (conversion & b); };
    if (both(vbUpperCase, vbLowerCase) || both(vbWide, vbNarrow) || both(vbKatakana, vbHiragana)
        || (conversion & ~(vbUpperCase | vbLowerCase | vbWide | vbNarrow | vbKatakana | vbHiragana)))
        throw Error(ErrInvalidCall);
    QString r = s;
    if (conversion & vbUpperCase)
        r = r.toUpper();
    if (conversion & vbLowerCase)
        r = r.toLower();
    // Widening has to come before the kana steps, which know full-width kana only: with vbWide and
    // vbHiragana, U+FF71 becomes U+30A2 and then U+3042.
    if (conversion & vbWide)
        r = toWide(r);
    if (conversion & vbNarrow)
        r = toNarrow(r);
    if (conversion & vbKatakana)
        r = toKatakana(r);
    if (conversion & vbHiragana)
        r = toHiragana(r);
    return r;
}

// Length in code page 932 bytes, where a full-width character takes two, so it can exceed Len.
int LenB932(const QString& s)
{
    return int(toCp932(s).size());
}

QString Chr(int code)
{
    if (code < -32768 || code > 65535)
        throw Error(ErrInvalidCall);
    // Accepts the negative codes Asc returns for double-byte characters: -32096 becomes 33440,
    // which is 0x82A0.
    if (code < 0)
        code += 65536;
    return QString(cp932Char(code));
}

int Asc(const QString& s)
{
    if (s.isEmpty())
        throw Error(ErrInvalidCall);
    // Only the first character counts, and one without a code gives the code of '?'.
    const int code = cp932Code(s[0]);
    if (code < 0)
        return '?';
    // Double-byte codes are returned as a signed 16-bit number, so 0x82A0 gives -32096;
    // single-byte codes stay between 0 and 255.
    return code > 0xFF ? int(int16_t(uint16_t(code))) : code;
}

}  // namespace vb
