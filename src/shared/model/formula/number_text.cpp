/*
 * Converts between doubles, floats or ints and the number texts the program exchanges. Reading
 * runs through scanLead, which collects sign, digits, scale and exponent in one pass; LeadNum
 * turns these into a double and LeadNumDigits hands them out as integers. Writing runs through
 * shortChars, which lays out the decimal digits from dec::of, and the text functions differ in
 * digit count, exponent form and what they add or cut afterwards. TenDecimalText and CountText
 * instead round those decimal digits themselves before laying them out. No state is kept between
 * calls.
 */
#include "shared/model/formula/number_text.h"

#include "shared/model/formula/decimal_digits.h"

#include "platform/core/vb_runtime.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace qrt95 {

namespace {

bool isBlank(char16_t c)
{
    // A carriage return or no-break space is not a blank here, so it ends the number being read.
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The shortest text of a value at `sig` significant digits; with `exponents` very
// large and very small values take the exponent form ("1E+20", "1E-05").
void shortChars(double v, int sig, bool exponents, dec::SmallText& buf)
{
    // NaN and infinity have no decimal digits, so they must be written before dec::of is asked for
    // any.
    if (std::isnan(v)) {
        for (char c : {'N', 'a', 'N'})
            buf += c;
        return;
    }
    if (std::isinf(v)) {
        if (v < 0)
            buf += '-';
        for (char c : {'I', 'n', 'f'})
            buf += c;
        return;
    }
    const dec::Digits d = dec::of(v, sig);
    // Returning before the sign is written keeps a zero from ever reading "-0".
    if (d.zero()) {
        buf += '0';
        return;
    }
    if (d.neg)
        buf += '-';
    // d.point counts the digits before the decimal point: 1414.2 has point 4 and exponent 3, .025
    // has point -1 and exponent -2. At 7 digits 1234567 stays plain and 10000000 becomes "1E+07";
    // .0001 stays plain and .00001 becomes "1E-05".
    const int exp10 = d.point - 1;
    if (exponents && (exp10 >= sig || exp10 < -4)) {
        buf += d.d[0];
        if (d.n > 1) {
            buf += '.';
            for (int i = 1; i < d.n; ++i)
                buf += d.d[i];
        }
        buf += 'E';
        buf += exp10 < 0 ? '-' : '+';
        const int e = exp10 < 0 ? -exp10 : exp10;
        if (e >= 100)
            buf += char('0' + e / 100);
        // The exponent has at least two digits, a third only from 100 on.
        buf += char('0' + (e / 10) % 10);
        buf += char('0' + e % 10);
    } else if (d.point <= 0) {
        buf += '.';
        for (int i = d.point; i < 0; ++i)
            buf += '0';
        for (int i = 0; i < d.n; ++i)
            buf += d.d[i];
    } else {
        // Runs to the longer of integer part and digits: 1200 has digits "12" and point 4, so two
        // zeros are filled in. The point is written only when a digit follows it, so a whole value
        // never ends in one.
        for (int i = 0; i < d.point || i < d.n; ++i) {
            if (i == d.point)
                buf += '.';
            buf += i < d.n ? d.d[i] : '0';
        }
    }
}

QString shortText(double v, int sig, bool exponents)
{
    dec::SmallText buf;
    shortChars(v, sig, exponents, buf);
    return buf.text();
}

} // namespace

namespace {

// What LeadNum reads of a text; with `num`, the number as from_chars reads it too.
struct LeadScan {
    bool neg = false;
    bool anyDigit = false;
    uint64_t mantissa = 0;   // significant digits while they stay exact
    int significant = 0;     // significant digits read
    // Includes the zeros between the point and the first significant digit: ".05" gives mantissa 5
    // and scale 2.
    int scale = 0;           // decimals among the mantissa's digits
    int intDigits = 0;       // significant digits before the point
    int leadingFracZeros = 0;
    long long exponent = 0;
};

// Blanks are skipped before every character, so "1 234 E 5" reads as 1234E5. The text collected in
// `num` is free of blanks and has "e" for any exponent letter, as from_chars needs it.
LeadScan scanLead(QStringView text, std::string* num)
{
    LeadScan r;
    qsizetype i = 0;
    const qsizetype n = text.size();
    const char16_t* t = text.utf16();
    auto skip = [&](qsizetype& k) {
        while (k < n && isBlank(t[k]))
            ++k;
    };
    auto put = [&](char c) {
        if (num)
            *num += c;
    };
    skip(i);
    if (i < n && (t[i] == u'+' || t[i] == u'-')) {
        // A plus sign is dropped from `num`, since from_chars rejects a leading one.
        r.neg = t[i] == u'-';
        if (r.neg)
            put('-');
        ++i;
    }
    bool inFrac = false;
    for (;;) {
        skip(i);
        if (i >= n)
            break;
        const char16_t c = t[i];
        if (isDigit(c)) {
            put(char(c));
            r.anyDigit = true;
            if (c != u'0' || r.significant > 0) {
                ++r.significant;
                // Nineteen digits always fit in 64 bits, a twentieth might not; `significant` goes
                // on counting so that callers can tell the mantissa is cut.
                if (r.significant <= 19)
                    r.mantissa = r.mantissa * 10 + uint64_t(c - u'0');
                if (inFrac && r.significant <= 19)
                    ++r.scale;
                if (!inFrac)
                    ++r.intDigits;
            } else if (inFrac) {
                ++r.leadingFracZeros;
                ++r.scale;
            }
            ++i;
        } else if (c == u'.' && !inFrac) {
            put('.');
            inFrac = true;
            ++i;
        } else {
            break;
        }
    }
    if (!r.anyDigit)
        return r;
    if (i < n && (t[i] == u'E' || t[i] == u'e' || t[i] == u'D' || t[i] == u'd')) {
        qsizetype j = i + 1;
        skip(j);
        const size_t mark = num ? num->size() : 0;
        put('e');
        bool negExp = false;
        bool hasExponent = false;
        long long exponent = 0;
        if (j < n && (t[j] == u'+' || t[j] == u'-')) {
            negExp = t[j] == u'-';
            put(char(t[j]));
            ++j;
        }
        for (;;) {
            skip(j);
            if (j >= n || !isDigit(t[j]))
                break;
            put(char(t[j]));
            // Stops growing below a million, so a long run of exponent digits cannot overflow.
            if (exponent < 100000)
                exponent = exponent * 10 + (t[j] - u'0');
            hasExponent = true;
            ++j;
        }
        if (hasExponent)
            r.exponent = negExp ? -exponent : exponent;
        else if (num)
            num->resize(mark);
    }
    return r;
}

} // namespace

double LeadNum(QStringView text)
{
    // The narrowed text is read by a second call, which relies on narrowing leaving no wide
    // character behind.
    if (vb::HasWideNumberChar(text))
        return LeadNum(NumberText_Narrow(text.toString()));
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const LeadScan r = scanLead(text, nullptr);
    if (!r.anyDigit)
        return 0;
    // Up to 15 significant digits and a power of ten up to 22 give the exact result
    // by one multiplication or division.
    if (r.significant <= 15) {
        // "1.25E3" has mantissa 125 and scale 2, so p is 1 and the result 125 * 10. Negative
        // powers divide, because 0.1 and its like are not exact doubles.
        const long long p = r.exponent - r.scale;
        // The mantissa is never negative, so -1 marks that no exact case applied.
        double v = -1;
        if (r.mantissa == 0)
            v = 0;
        else if (p >= 0 && p <= 22)
            v = double(r.mantissa) * kPow10[p];
        else if (p < 0 && p >= -22)
            v = double(r.mantissa) / kPow10[-p];
        if (v >= 0 && std::isfinite(v))
            return r.neg ? -v : v;
    }
    // the long or unusual ones as from_chars reads their text
    std::string num;
    scanLead(text, &num);
    double v = 0;
    const auto res = std::from_chars(num.data(), num.data() + num.size(), v);
    // from_chars leaves v untouched here, so the size decides: "1E400" gives 1 + 400, above zero,
    // hence infinity; ".001E-400" gives -2 - 400, hence zero.
    if (res.ec == std::errc::result_out_of_range) {
        // beyond the double range: too large gives infinity, too small gives 0
        const long long magnitude =
            r.significant > 0 ? (r.intDigits > 0 ? r.intDigits : -r.leadingFracZeros) + r.exponent : -1;
        if (magnitude > 0)
            return r.neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return r.neg ? -0.0 : 0.0;
    }
    return v;
}

bool LeadNumDigits(QStringView text, bool& negative, uint64_t& mantissa, int& scale)
{
    if (vb::HasWideNumberChar(text))
        return LeadNumDigits(NumberText_Narrow(text.toString()), negative, mantissa, scale);
    const LeadScan r = scanLead(text, nullptr);
    // The outputs are written only on success. "-12.50" gives true, 1250 and 2; a text without
    // digits also succeeds, with mantissa 0.
    if (r.significant > 15 || r.exponent != 0 || r.scale > 290)
        return false;
    negative = r.neg;
    mantissa = r.mantissa;
    scale = r.scale;
    return true;
}

QString PlainText(double v)
{
    return shortText(v, 15, false);
}

QString PlainText(float v)
{
    // Seven digits hide the float's widening: 0.1f would show as .100000001490116 at fifteen.
    return shortText(double(v), 7, false);
}

QString ZeroBeforePoint(QString text)
{
    if (text.startsWith(QLatin1Char('.')))
        text.prepend(QLatin1Char('0'));
    else if (text.startsWith(QLatin1String("-.")))
        text.insert(1, QLatin1Char('0'));
    return text;
}

void PlainText(double v, QString& out)
{
    dec::SmallText buf;
    shortChars(v, 15, false, buf);
    // resize(0) keeps the string's storage for reuse, where clear() would give it up.
    out.resize(0);
    buf.appendTo(out);
}

QString LeadDigits(double v, int width)
{
    QString t;
    LeadDigits(v, width, t);
    return t;
}

void LeadDigits(double v, int width, QString& out)
{
    PlainText(v, out);
    qsizetype point = out.indexOf(QLatin1Char('.'));
    if (point < 0)
        point = out.size();
    // Cuts without rounding; the width counts the sign and the point too. "Inf" and "NaN" have no
    // point and stay whole.
    out.truncate(std::max<qsizetype>(width, point));
}

QString WrittenNumberText(float v)
{
    return shortText(double(v), 7, true);
}

void WrittenNumberText_Append(std::string& out, float v)
{
    dec::SmallText buf;
    shortChars(double(v), 7, true, buf);
    buf.appendTo(out);
}

QString BlankSignedText(double v)
{
    QString t = shortText(v, 15, false);
    // Tests the text, not the value, so zero and NaN get the blank as well.
    if (!t.startsWith(QLatin1Char('-')))
        t.prepend(QLatin1Char(' '));
    return t;
}

QString TenDecimalText(double v)
{
    if (!std::isfinite(v))
        return PlainText(v);
    dec::Digits d = dec::of(v, 15);
    dec::roundAt(d, 10);
    return dec::pointText(d, true);
}

QString CountText(double v)
{
    if (!std::isfinite(v))
        return PlainText(v);
    // Going to 15 digits first removes binary noise: 100.49999999999999 becomes 100.5 and then
    // counts as 101.
    dec::Digits d = dec::of(v, 15);
    dec::roundAt(d, 0);
    // Tested after rounding, so 0.4 gives an empty text too.
    if (d.zero())
        return QString();
    dec::SmallText s;
    if (d.neg)
        s += '-';
    dec::appendInt(s, d, true);
    return s.text();
}

// Fills the buffer from its end: -45 leaves start_ at 9 and a view of three characters. The
// longest int text takes 11 of the 12 places. The view points into this object and must not
// outlive it.
IntDigits::IntDigits(int v)
{
    // the magnitude as unsigned: the least int has no positive twin
    unsigned u = v < 0 ? 0u - unsigned(v) : unsigned(v);
    do {
        buf_[--start_] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u != 0);
    if (v < 0)
        buf_[--start_] = u'-';
}

int DigitsNumber(QStringView text)
{
    // Nine digits stay below the int limit, so the sum cannot overflow. Leading zeros are
    // accepted: "007" gives 7.
    if (text.isEmpty() || text.size() > 9)
        return -1;
    int n = 0;
    for (QChar c : text) {
        if (!isDigit(c.unicode()))
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

QString NumberText_Narrow(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        c = vb::NumberChar_Narrow(c);
    return out;
}

int NumberKey_Narrow(int keyAscii)
{
    // Codes outside 16 bits must not reach the cast, which would turn 0x10031 into the digit "1".
    if (keyAscii <= 0 || keyAscii > 0xFFFF)
        return keyAscii;
    return vb::NumberChar_Narrow(QChar(char16_t(keyAscii))).unicode();
}

} // namespace qrt95
