#include "platform/core/vb_runtime.h"

#include "platform/core/vb_decimal.h"
#include "platform/core/vb_single.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <optional>
#include <string>

namespace vb {

// ---------------------------------------------------------------- numbers

namespace {

using detail::Decimal;
using detail::exactDecimal;
using detail::singleToDecimal;
using detail::toDecimal;

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The text with its wide number characters narrow, when it has any.
std::optional<QString> narrowed(QStringView s)
{
    if (!HasWideNumberChar(s))
        return std::nullopt;
    QString t = s.toString();
    for (QChar& c : t)
        c = NumberChar_Narrow(c);
    return t;
}

// Value of a "&H" / "&O" literal: up to 16 bits is an Integer, up to 32 a Long.
double radixValue(const QString& digits, int radix)
{
    if (digits.isEmpty())
        return 0;
    uint64_t v = 0;
    for (QChar c : digits) {
        v = v * uint64_t(radix) + uint64_t(QString(c).toInt(nullptr, radix));
        if (v > 0xFFFFFFFFull)
            throw Error(ErrOverflow);
    }
    if (v <= 0xFFFF)
        return double(int16_t(uint16_t(v)));
    return double(int32_t(uint32_t(v)));
}

locale_t cLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return c;
}

// The largest Double written with fifteen digits, as Str and Write # give it: its text
// lies just beyond the range and reads back as the largest Double.
constexpr long double kLargestDoubleText = 1.79769313486232e308L;

// strtod with "." as the decimal point whatever the user's locale; 0 when the value is too
// small to hold, the largest Double up to the fifteen-digit text of it, infinity beyond.
double cStrtod(const char* text)
{
    const double v = strtod_l(text, nullptr, cLocale());
    if (!std::isinf(v))
        return v;
    const long double wide = strtold_l(text, nullptr, cLocale());
    if (std::fabs(wide) <= kLargestDoubleText)
        return std::copysign(std::numeric_limits<double>::max(), v);
    return v;
}

double roundHalfEven(double v)
{
    double r = std::floor(v);
    const double diff = v - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    return r;
}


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
        t = unblanked;
    }
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && t[i] == QLatin1Char('&')) {
        ++i;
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
    if (!anyDigit)
        return {};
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

// Code units of a text or of ASCII bytes.
[[maybe_unused]] inline char16_t unitOf(QChar c) { return c.unicode(); }
inline char16_t unitOf(char16_t c) { return c; }   // whole: "中" is no "-", "Ｐ" no "0"
inline char16_t unitOf(char c) { return uchar(c); }

inline bool isDigitUnit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A whole number of up to 15 digits with an optional minus and nothing else (most
// fields of the job files): exact as a double, so read without strtod.
template <class View> std::optional<double> plainInteger(View s)
{
    const bool neg = !s.empty() && unitOf(s[0]) == u'-';
    const qsizetype n = qsizetype(s.size());
    const qsizetype from = neg ? 1 : 0;
    if (n - from <= 0 || n - from > 15)
        return std::nullopt;
    long long v = 0;
    for (qsizetype i = from; i < n; ++i) {
        const char16_t c = unitOf(s[i]);
        if (!isDigitUnit(c))
            return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    return neg ? -double(v) : double(v);
}

// Where Val's number may go on: blanks inside, an exponent, a second point.
bool mayContinue(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'.' || c == u'E' || c == u'e' || c == u'D' || c == u'd' ||
           NumberChar_Narrow(QChar(c)) != QChar(c);
}

constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// With barePoint, also ".5" and "5." (as Val reads them, strtod's nearest double too).
template <class View> std::optional<double> shortDecimalIn(View s, bool barePoint = false)
{
    qsizetype i = 0;
    const qsizetype n = qsizetype(s.size());
    const bool neg = n > 0 && unitOf(s[0]) == u'-';
    if (n > 0 && (neg || unitOf(s[0]) == u'+'))
        ++i;
    uint64_t mantissa = 0;
    int significant = 0, scale = 0, before = 0, after = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char16_t c = unitOf(s[i]);
        if (c == u'.' && !point) {
            point = true;
            continue;
        }
        if (!isDigitUnit(c))
            return std::nullopt;
        ++(point ? after : before);
        if (c != u'0' || significant > 0)
            ++significant;
        if (significant > 15)
            return std::nullopt;
        mantissa = mantissa * 10 + uint64_t(c - u'0');
        if (point)
            ++scale;
    }
    const bool bare = before == 0 || (point && after == 0);
    if ((bare && !(barePoint && before + after > 0)) || scale > 22)
        return std::nullopt;
    // both the mantissa and the power of ten are exact: one division rounds correctly
    const double v = double(mantissa) / kPow10[scale];
    return neg ? -v : v;
}

// Val's quick forms: a plain whole number, or a short decimal followed by what cannot
// continue it. Nothing for every other text.
template <class View> std::optional<double> quickVal(View s)
{
    if (const std::optional<double> v = plainInteger(s))
        return v;
    const qsizetype n = qsizetype(s.size());
    qsizetype i = n > 0 && unitOf(s[0]) == u'-' ? 1 : 0;
    while (i < n && isDigitUnit(unitOf(s[i])))
        ++i;
    if (i < n && unitOf(s[i]) == u'.')
        for (++i; i < n && isDigitUnit(unitOf(s[i]));)
            ++i;
    if (i == n || !mayContinue(unitOf(s[i])))
        return shortDecimalIn(s.substr(0, size_t(i)), true);
    return std::nullopt;
}

}  // namespace

std::optional<double> ShortDecimal(QStringView s)
{
    return shortDecimalIn(std::u16string_view(s.utf16(), size_t(s.size())));
}

double Val(const QString& s)
{
    return Val(QStringView(s));
}

double Val(QStringView s)
{
    if (const std::optional<double> v = quickVal(std::u16string_view(s.utf16(), size_t(s.size()))))
        return *v;
    if (const std::optional<QString> t = narrowed(s))
        return FieldVal(QStringView(*t));
    return FieldVal(s);
}

double StoredVal(QStringView s)
{
    try {
        return Val(s);
    } catch (const Error&) {
        return 0;
    }
}

double FieldVal(QStringView s)
{
    if (const std::optional<double> v = quickVal(std::u16string_view(s.utf16(), size_t(s.size()))))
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

double ValAscii(std::string_view s)
{
    if (const std::optional<double> v = quickVal(s))
        return *v;
    return Val(QString::fromLatin1(s.data(), qsizetype(s.size())));
}

bool SingleOfPlainText(std::string_view s, float& out)
{
    if (s.size() == 1 && s[0] == '0') {   // most quantities of a row
        out = 0.0f;
        return true;
    }
    size_t i = 0;
    const bool neg = !s.empty() && s[0] == '-';
    if (neg)
        ++i;
    uint32_t m = 0;
    int significant = 0, scale = 0, digits = 0;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return false;
        ++digits;
        if ((c != '0' || significant > 0) && ++significant > 7)
            return false;
        m = m * 10 + uint32_t(c - '0');
        if (point)
            ++scale;
    }
    if (digits == 0 || scale > 22)
        return false;
    if (m == 0) {
        out = 0.0f;   // "0" is written back without a sign
        return true;
    }
    if (scale == 0) {
        // a whole number of at most seven digits is its own Single, written back as it stands
        out = neg ? -float(m) : float(m);
        return true;
    }
    // Val's value (one correctly rounded division) and the Single of it
    const double a = double(m) / kPow10[scale];
    const float f = float(neg ? -a : a);
    // The seven digits NumText writes for f are the text's own when f lies within less than
    // half a unit of the seventh digit from the text's value, in the same decade; Val then
    // reads them back as a, which is f again.
    int width = 1;
    uint32_t seven = m;
    for (uint32_t p = 10; p <= m && width < 7; p *= 10)
        ++width;
    for (int k = width; k < 7; ++k)
        seven *= 10;
    const int k = 7 - width + scale;
    if (k > 22)
        return false;
    const double y = double(std::fabs(f)) * kPow10[k];
    if (seven == 1000000 && y < 1e6)
        return false;
    if (!(std::fabs(y - double(seven)) < 0.4999))
        return false;
    out = f;
    return true;
}

bool CurOfPlainText(std::string_view s, Currency& out)
{
    if (s.size() == 1 && s[0] == '0') {   // most amounts of a row
        out = Currency();
        return true;
    }
    size_t i = 0;
    const bool neg = !s.empty() && s[0] == '-';
    if (!s.empty() && (neg || s[0] == '+'))
        ++i;
    int64_t whole = 0, frac = 0;
    int wholeDigits = 0, fracDigits = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        if (++wholeDigits > 14)
            return false;
        whole = whole * 10 + (s[i] - '0');
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
            if (++fracDigits > 4)
                return false;
            frac = frac * 10 + (s[i] - '0');
        }
    }
    if (i != s.size() || wholeDigits + fracDigits == 0)
        return false;
    for (int k = fracDigits; k < 4; ++k)
        frac *= 10;
    const int64_t raw = whole * Currency::Scale + frac;
    out = Currency::fromRaw(neg ? -raw : raw);
    return true;
}

bool ValOfPlainInteger(std::string_view s, double& out)
{
    if (const std::optional<double> v = plainInteger(s)) {
        out = *v;
        return true;
    }
    return false;
}

Currency ValCurAscii(std::string_view s)
{
    if (Currency c; CurOfPlainText(s, c))
        return c;
    // [sign] digits [. digits], the form a file writes: Val's number is the whole text
    size_t i = !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0;
    bool digit = false, point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            digit = true;
        else if (s[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digit && i == s.size())
        return Currency::fromDecimalText(s);
    return ValCur(QString::fromLatin1(s.data(), qsizetype(s.size())));
}

Currency ValCur(const QString& s)
{
    return ValCur(QStringView(s));
}

Currency ValCur(QStringView s)
{
    if (const std::optional<QString> t = narrowed(s))
        return FieldValCur(QStringView(*t));
    return FieldValCur(s);
}

Currency FieldValCur(QStringView s)
{
    std::optional<double> radix;
    const std::string num = valText(s, radix);
    if (radix)
        return CCur(*radix);
    return Currency::fromDecimalText(num);
}

QChar NumberChar_Narrow(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0xFF10 && u <= 0xFF19)   // ０ to ９
        return QChar(char16_t(u'0' + (u - 0xFF10)));
    switch (u) {
    case 0xFF0B: return QLatin1Char('+');
    case 0xFF0D: case 0x2212: return QLatin1Char('-');
    case 0xFF0A: return QLatin1Char('*');
    case 0xFF0F: return QLatin1Char('/');
    case 0xFF0E: return QLatin1Char('.');
    case 0xFF0C: return QLatin1Char(',');
    case 0xFF08: return QLatin1Char('(');
    case 0xFF09: return QLatin1Char(')');
    default: return c;
    }
}

bool HasWideNumberChar(QStringView s)
{
    for (QChar c : s)
        if (c.unicode() >= 0x2212 && NumberChar_Narrow(c) != c)
            return true;
    return false;
}

int16_t CInt(double v)
{
    const double r = roundHalfEven(v);
    if (!(r >= -32768.0 && r <= 32767.0))
        throw Error(ErrOverflow);
    return int16_t(r);
}

int32_t CLng(double v)
{
    const double r = roundHalfEven(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw Error(ErrOverflow);
    return int32_t(r);
}

float CSng(double v)
{
    if (std::isnan(v))
        throw Error(ErrOverflow);
    const float f = float(v);
    if (std::isinf(f) && !std::isinf(v))
        throw Error(ErrOverflow);
    return f;
}

double CDbl(const QString& s)
{
    if (const std::optional<QString> t = narrowed(s))
        return CDbl(*t);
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
    if (i != n)
        throw Error(ErrTypeMismatch);
    // too small to hold gives 0, as the runtime does
    const double v = cStrtod(plain.toLatin1().constData());
    if (std::isinf(v))
        throw Error(ErrOverflow);
    return v == 0 ? 0.0 : v;
}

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

double Round(double v, int digits)
{
    if (digits < 0)
        throw Error(ErrInvalidCall);
    if (!std::isfinite(v) || digits > 22)
        return v;
    const double f = std::pow(10.0, digits);
    const double scaled = v * f;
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
    return v == std::trunc(v) && std::fabs(v) < (digits == 15 ? 1e15 : 1e7);
}

// A whole number's digits (a blank before them where Str puts one) in one allocation.
QString wholeText(long long v, bool blank)
{
    char buf[24];
    char* p = buf;
    if (blank && v >= 0)
        *p++ = ' ';
    p = std::to_chars(p, buf + sizeof buf, v).ptr;
    return QString::fromLatin1(buf, p - buf);
}

}  // namespace

QString NumText(double v)
{
    if (isShortWhole(v, 15))
        return wholeText(qint64(v), false);
    return shortestText(toDecimal(v, 15), v, 15);
}

QString NumText(float v)
{
    if (isShortWhole(double(v), 7))
        return wholeText(qint64(v), false);
    return shortestText(singleToDecimal(v, 7), double(v), 7);
}

namespace {

char* latinChars(const QString& text, char* out)
{
    const qsizetype n = std::min<qsizetype>(text.size(), kNumTextChars);
    for (qsizetype i = 0; i < n; ++i)
        out[i] = char(text[i].unicode());
    return out + n;
}

}  // namespace

char* NumTextChars(double v, char* out)
{
    if (isShortWhole(v, 15))
        return std::to_chars(out, out + kNumTextChars, qint64(v)).ptr;
    return latinChars(NumText(v), out);
}

char* NumTextChars(float v, char* out)
{
    if (isShortWhole(double(v), 7))
        return std::to_chars(out, out + kNumTextChars, qint64(v)).ptr;
    return latinChars(NumText(v), out);
}

namespace {

using Wide = unsigned __int128;

// 10^k for 0 <= k <= 22: exact as a double, and below 2^74.
constexpr double kTenTo[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kExactTens = 22;

Wide wideTenTo(int k)
{
    Wide p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

float readBackThroughText(float v)
{
    return float(Val(NumText(v)));
}

}  // namespace

// NumText writes the seven significant digits of v, a tie going away from zero, and Val reads them
// back correctly rounded to a double. Here the digits are found with integers (v = m * 2^q exactly)
// and the double is one correctly rounded product or quotient of two exact doubles, which is what
// Val gives; only values too small or too large for that go through the text.
float SingleReadBack(float v)
{
    if (v == 0)
        return 0.0f;  // "0" reads back without its sign
    if (isShortWhole(double(v), 7))
        return v;  // written as its own digits
    const float a = std::fabs(v);
    int q = 0;
    const float fraction = std::frexp(a, &q);
    const uint32_t m = uint32_t(std::ldexp(fraction, 24));
    q -= 24;
    int e10 = int(std::floor(std::log10(double(a))));  // the exponent of the first digit, perhaps one off
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = 6 - e10;  // a * 10^k lies in [10^6, 10^7) for the right e10
        if (k > kExactTens || k < -kExactTens)
            return readBackThroughText(v);
        Wide whole = 0;
        bool up = false;
        if (k >= 0) {
            const Wide n = Wide(m) * wideTenTo(k);
            if (q >= 0) {
                if (q > 24)
                    return readBackThroughText(v);
                whole = n << q;
            } else {
                const int drop = -q;
                if (drop >= 127)
                    return readBackThroughText(v);
                whole = n >> drop;
                up = ((n >> (drop - 1)) & 1) != 0;  // the first bit dropped: half or more
            }
        } else {
            if (q < 0 || q > 100)
                return readBackThroughText(v);
            const Wide n = Wide(m) << q;
            const Wide d = wideTenTo(-k);
            whole = n / d;
            up = 2 * (n % d) >= d;
        }
        if (whole < 1000000) {
            --e10;
            continue;
        }
        if (whole >= 10000000) {
            ++e10;
            continue;
        }
        uint32_t digits = uint32_t(whole) + (up ? 1 : 0);
        int scale = e10 - 6;  // the value is digits * 10^scale
        if (digits == 10000000) {
            digits = 1000000;
            ++scale;
        }
        if (scale > kExactTens || scale < -kExactTens)
            return readBackThroughText(v);
        const double back = scale >= 0 ? double(digits) * kTenTo[scale] : double(digits) / kTenTo[-scale];
        return float(v < 0 ? -back : back);
    }
    return readBackThroughText(v);
}

QString NumText(int v)
{
    return wholeText(v, false);
}

QString NumText(long v)
{
    return wholeText(v, false);
}

QString NumText(long long v)
{
    return wholeText(v, false);
}

QString Str(double v)
{
    return isShortWhole(v, 15) ? wholeText(qint64(v), true) : withBlank(NumText(v));
}

QString Str(float v)
{
    return isShortWhole(double(v), 7) ? wholeText(qint64(v), true) : withBlank(NumText(v));
}

QString Str(int v)
{
    return wholeText(v, true);
}

QString Str(long v)
{
    return wholeText(v, true);
}

QString Str(long long v)
{
    return wholeText(v, true);
}

}  // namespace vb
