#include "shared/model/formula/number_text.h"

#include "shared/model/formula/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace qrt95 {

namespace {

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// The shortest text of a value at `sig` significant digits; with `exponents` very
// large and very small values take the exponent form ("1E+20", "1E-05").
QString shortText(double v, int sig, bool exponents)
{
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    const dec::Digits d = dec::of(v, sig);
    if (d.zero())
        return QStringLiteral("0");
    std::string buf;
    buf.reserve(24);
    if (d.neg)
        buf += '-';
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
        buf += char('0' + (e / 10) % 10);
        buf += char('0' + e % 10);
    } else if (d.point <= 0) {
        buf += '.';
        for (int i = d.point; i < 0; ++i)
            buf += '0';
        for (int i = 0; i < d.n; ++i)
            buf += d.d[i];
    } else {
        for (int i = 0; i < d.point || i < d.n; ++i) {
            if (i == d.point)
                buf += '.';
            buf += i < d.n ? d.d[i] : '0';
        }
    }
    return QString::fromLatin1(buf.data(), qsizetype(buf.size()));
}

} // namespace

double LeadNum(QStringView text)
{
    std::string num;
    num.reserve(24);
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto skip = [&] {
        while (i < n && isBlank(text[i].unicode()))
            ++i;
    };
    skip();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            num += '-';
        ++i;
    }
    bool anyDigit = false;
    int intDigits = 0;        // significant digits before the point
    int leadingFracZeros = 0; // zeros after the point before the first significant digit
    bool seenSignificant = false;
    bool inFrac = false;
    for (;;) {
        skip();
        if (i >= n)
            break;
        const char16_t c = text[i].unicode();
        if (isDigit(c)) {
            num += char(c);
            anyDigit = true;
            if (c != u'0')
                seenSignificant = true;
            if (!inFrac && seenSignificant)
                ++intDigits;
            else if (inFrac && !seenSignificant)
                ++leadingFracZeros;
            ++i;
        } else if (c == u'.' && !inFrac) {
            num += '.';
            inFrac = true;
            ++i;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0;
    long long exponent = 0;
    if (i < n) {
        const char16_t c = text[i].unicode();
        if (c == u'E' || c == u'e' || c == u'D' || c == u'd') {
            qsizetype j = i + 1;
            auto skipJ = [&] {
                while (j < n && isBlank(text[j].unicode()))
                    ++j;
            };
            skipJ();
            std::string ex = "e";
            bool negExp = false;
            if (j < n && (text[j] == u'+' || text[j] == u'-')) {
                negExp = text[j] == u'-';
                ex += char(text[j].unicode());
                ++j;
            }
            bool expDigit = false;
            for (;;) {
                skipJ();
                if (j >= n || !isDigit(text[j].unicode()))
                    break;
                ex += char(text[j].unicode());
                if (exponent < 100000)
                    exponent = exponent * 10 + (text[j].unicode() - u'0');
                expDigit = true;
                ++j;
            }
            if (expDigit) {
                num += ex;
                if (negExp)
                    exponent = -exponent;
            } else {
                exponent = 0;
            }
        }
    }
    double v = 0;
    const char* first = num.data();
    const char* last = num.data() + num.size();
    const bool neg = *first == '-';
    const auto res = std::from_chars(first, last, v);
    if (res.ec == std::errc::result_out_of_range) {
        // beyond the double range: too large gives infinity, too small gives 0
        const long long magnitude = seenSignificant ? (intDigits > 0 ? intDigits : -leadingFracZeros) + exponent : -1;
        if (magnitude > 0)
            return neg ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return neg ? -0.0 : 0.0;
    }
    return v;
}

QString PlainText(double v)
{
    return shortText(v, 15, false);
}

QString PlainText(float v)
{
    return shortText(double(v), 7, false);
}

QString WrittenNumberText(float v)
{
    return shortText(double(v), 7, true);
}

QString BlankSignedText(double v)
{
    QString t = shortText(v, 15, false);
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
    std::string s;
    if (d.neg)
        s += '-';
    dec::appendInt(s, d, true);
    s += '.';
    dec::appendFrac(s, d);
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

QString CountText(double v)
{
    if (!std::isfinite(v))
        return PlainText(v);
    dec::Digits d = dec::of(v, 15);
    dec::roundAt(d, 0);
    if (d.zero())
        return QString();
    std::string s;
    if (d.neg)
        s += '-';
    dec::appendInt(s, d, true);
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

} // namespace qrt95
