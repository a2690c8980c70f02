#include "shared/model/formula/exact_decimal.h"

#include "shared/model/formula/decimal_digits.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstdint>

namespace qrt95::exact {

namespace {

constexpr int kMaxPow = 38;

constexpr i128 pow10(int n)
{
    i128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

struct Pow10Table {
    i128 v[kMaxPow + 1];
    constexpr Pow10Table() : v()
    {
        for (int i = 0; i <= kMaxPow; ++i)
            v[i] = pow10(i);
    }
};
constexpr Pow10Table kPow10;

i128 abs128(i128 v)
{
    return v < 0 ? -v : v;
}

// True when |m| fits 63 bits, where 64-bit division does the work of 128-bit division.
bool small(i128 m)
{
    return m >= -i128(INT64_MAX) && m <= i128(INT64_MAX);
}

Decimal normalised(Decimal d)
{
    if (d.m == 0)
        return {};
    if (small(d.m)) {
        int64_t m = int64_t(d.m);
        while (m % 10 == 0) {
            m /= 10;
            --d.s;
        }
        d.m = m;
        return d;
    }
    while (d.m % 10 == 0) {
        d.m /= 10;
        --d.s;
    }
    return d;
}

// The position above the leading digit: |d| < 10^top, |d| >= 10^(top - 1).
int top(const Decimal& d)
{
    return digitCount(d.m) - d.s;
}

// The digits of |m|, most significant first; their count.
int digitsOf(i128 m, char* out)
{
    char tmp[40];
    int n = 0;
    i128 v = abs128(m);
    for (; v > i128(UINT64_MAX); v /= 10)
        tmp[n++] = char('0' + int(v % 10));
    for (uint64_t w = uint64_t(v); w != 0; w /= 10)
        tmp[n++] = char('0' + int(w % 10));
    for (int i = 0; i < n; ++i)
        out[i] = tmp[n - 1 - i];
    return n;
}

// The digits of |d| with a point where it has decimals or `point` asks for one; no
// zero before the point ("0.05" is ".05"), after `lead` (a sign or blank, or 0 for none).
// The text goes into `out` in the room it has.
void setDigits(QString& out, char16_t lead, const Decimal& d, bool point)
{
    char digits[40];
    const int n = digitsOf(d.m, digits);
    const int intDigits = n - d.s;   // digits before the point
    const bool withPoint = d.s > 0 || point;
    const int size = (lead ? 1 : 0) + std::max(intDigits, 0) + (withPoint ? 1 : 0) + std::max(n - intDigits, 0);
    if (out.isDetached() && out.capacity() >= size)
        out.resize(size);
    else
        out = QString(size, Qt::Uninitialized);
    char16_t* text = reinterpret_cast<char16_t*>(out.data());
    int k = 0;
    if (lead)
        text[k++] = lead;
    for (int i = 0; i < intDigits; ++i)
        text[k++] = char16_t(i < n ? digits[i] : '0');
    if (withPoint)
        text[k++] = u'.';
    for (int i = intDigits; i < n; ++i)
        text[k++] = char16_t(i < 0 ? '0' : digits[i]);
}

} // namespace

int digitCount(i128 m)
{
    const i128 a = abs128(m);
    int n = 0;
    if (a <= i128(UINT64_MAX)) {
        const uint64_t w = uint64_t(a);
        if (w == 0)
            return 0;
        // from the bit length: log10(2) is about 1233 / 4096, at most one digit short
        n = ((64 - __builtin_clzll(w)) * 1233) >> 12;
        return n + (n <= 19 && w >= uint64_t(kPow10.v[n]));
    }
    while (n <= kMaxPow && a >= kPow10.v[n])
        ++n;
    return n;
}

bool below(const Decimal& d, int k)
{
    // digitCount(m) - s <= k, that is |m| < 10^(k + s)
    if (d.m == 0)
        return true;
    const int p = k + d.s;
    if (p <= 0)
        return false;
    return p > kMaxPow || abs128(d.m) < kPow10.v[p];
}

bool parse(QStringView token, Decimal& out, int maxDigits)
{
    out = {};
    const char16_t* t = token.utf16();
    const qsizetype n = token.size();
    qsizetype i = 0;
    bool neg = false;
    if (n > 0 && (t[0] == u'-' || t[0] == u'+')) {
        neg = t[0] == u'-';
        i = 1;
    }
    // up to 19 digits the mantissa stays below 10^19, within 64 bits
    const bool narrow = maxDigits <= 19;
    uint64_t m64 = 0;
    i128 m = 0;
    int significant = 0;   // digits from the first non-zero one up to the last one taken
    int pendingZeros = 0;  // zeros after the last non-zero digit
    int scale = 0;
    bool fraction = false;
    for (; i < n; ++i) {
        const char16_t c = t[i];
        if (c == u'.') {
            if (fraction)
                return false;
            fraction = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            continue;
        if (fraction)
            ++scale;
        if (c == u'0') {
            if (significant > 0)
                ++pendingZeros;
            continue;
        }
        const int grown = significant == 0 ? 1 : significant + pendingZeros + 1;
        if (grown > maxDigits)
            return false;
        if (narrow)
            m64 = significant == 0 ? uint64_t(c - u'0') : m64 * uint64_t(kPow10.v[pendingZeros + 1]) + (c - u'0');
        else
            m = significant == 0 ? i128(c - u'0') : m * kPow10.v[pendingZeros + 1] + (c - u'0');
        significant = grown;
        pendingZeros = 0;
    }
    if (narrow)
        m = i128(m64);
    if (m == 0)
        return true;
    out.m = neg ? -m : m;
    out.s = scale - pendingZeros;
    return true;
}

Decimal fromDouble(double v)
{
    const dec::Digits d = dec::of(v, 15);
    Decimal x;
    for (int i = 0; i < d.n; ++i)
        x.m = x.m * 10 + (d.d[i] - '0');
    x.s = d.n - d.point;
    if (d.neg)
        x.m = -x.m;
    return normalised(x);
}

Decimal roundAt(Decimal d, int places, bool halfEven)
{
    if (d.s <= places)
        return d;
    const int k = d.s - places;
    if (k > kMaxPow)
        return {};   // below half a unit: |m| < 1.8e38
    if (small(d.m) && k <= 18) {
        const uint64_t unit = uint64_t(kPow10.v[k]);
        const uint64_t a = uint64_t(abs128(d.m));
        uint64_t q = a / unit;
        const uint64_t rem = a % unit;
        const uint64_t rest = unit - rem;
        if (rem > rest || (rem == rest && (!halfEven || q % 2 != 0)))
            ++q;
        return normalised({d.m < 0 ? -i128(q) : i128(q), places});
    }
    const i128 unit = kPow10.v[k];
    i128 q = abs128(d.m) / unit;
    const i128 rem = abs128(d.m) % unit;
    const i128 rest = unit - rem;
    if (rem > rest || (rem == rest && (!halfEven || q % 2 != 0)))
        ++q;
    return normalised({d.m < 0 ? -q : q, places});
}

Decimal roundSignificant(Decimal d, int sig)
{
    if (d.m == 0)
        return {};
    return roundAt(d, sig - top(d));
}

Decimal floor(Decimal d)
{
    if (d.s <= 0)
        return d;
    Decimal cut = d.s > kMaxPow ? Decimal{} : Decimal{d.m / kPow10.v[d.s], 0};
    if (d.m < 0)
        cut.m -= 1;
    return normalised(cut);
}

Decimal sum(const Decimal& a, const Decimal& b, int sig)
{
    if (a.m == 0)
        return roundSignificant(b, sig);
    if (b.m == 0)
        return roundSignificant(a, sig);
    // F has the finer scale, C is brought to it
    const Decimal& f = a.s >= b.s ? a : b;
    const Decimal& c = a.s >= b.s ? b : a;
    const int shift = f.s - c.s;
    if (digitCount(c.m) + shift <= 37)
        return roundSignificant(normalised({c.m * kPow10.v[shift] + f.m, f.s}), sig);
    // F then lies wholly below C's last digit and more than 18 places below its first:
    // only its sign reaches the rounding, so a unit below both stands in for it.
    const int scale = std::max(c.s, sig + 3 - top(c)) + 1;
    const i128 aligned = c.m * kPow10.v[scale - c.s];
    return roundSignificant(normalised({aligned + (f.m < 0 ? -1 : 1), scale}), sig);
}

Decimal product(const Decimal& a, const Decimal& b, int sig)
{
    return roundSignificant(normalised({a.m * b.m, a.s + b.s}), sig);
}

Decimal quotient(const Decimal& a, const Decimal& b, int sig)
{
    if (a.m == 0)
        return {};
    // sig + 1 digits or more, truncated: a half away from zero rounding needs no more
    const int k = std::max(0, sig + 1 + digitCount(b.m) - digitCount(a.m));
    const i128 q = (abs128(a.m) * kPow10.v[k]) / abs128(b.m);
    const bool neg = (a.m < 0) != (b.m < 0);
    return roundSignificant(normalised({neg ? -q : q, a.s - b.s + k}), sig);
}

bool quotientFourDecimals(const Decimal& a, const Decimal& b, int limitDigits, Decimal& q)
{
    // both below 10^15: at four decimals below 10^19, the dividend's scaled value below 10^23
    const Decimal l = roundAt(a, 4, true);
    const Decimal r = roundAt(b, 4, true);
    if (r.m == 0)
        return false;
    i128 num = l.m * kPow10.v[8 - l.s];
    i128 den = r.m * kPow10.v[4 - r.s];
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const bool neg = num < 0;
    i128 n = abs128(num) / den;
    const i128 rem = abs128(num) % den;
    const i128 rest = den - rem;
    if (rem > rest || (rem == rest && n % 2 != 0))
        ++n;
    q = normalised({neg ? -n : n, 4});
    return below(q, limitDigits);
}

bool wholeQuotient(const Decimal& a, const Decimal& b, i128& whole, Decimal& remainder)
{
    const int scale = std::max(a.s, b.s);
    if (digitCount(a.m) + scale - a.s > 37 || digitCount(b.m) + scale - b.s > 37)
        return false;
    const i128 x = a.m * kPow10.v[scale - a.s];
    const i128 y = b.m * kPow10.v[scale - b.s];
    whole = x / y;
    remainder = normalised({x % y, scale});
    return true;
}

void emptyKeepingRoom(QString& s)
{
    if (s.isDetached()) {
        if (!s.isEmpty())
            s.resize(0);
    } else {
        s = QString();
    }
}

void pointText(const Decimal& d, QString& out)
{
    if (d.m == 0) {
        emptyKeepingRoom(out);
        out += QLatin1Char('.');
        return;
    }
    setDigits(out, d.m < 0 ? u'-' : 0, d, true);
}

void blankSignedText(const Decimal& d, QString& out)
{
    if (d.m == 0) {
        emptyKeepingRoom(out);
        out += QLatin1String(" 0");
        return;
    }
    setDigits(out, d.m < 0 ? u'-' : u' ', d, false);
}

void countText(const Decimal& d, QString& out)
{
    if (d.m == 0) {
        out = QString();
        return;
    }
    setDigits(out, d.m < 0 ? u'-' : 0, d, false);
}

QString pointText(const Decimal& d)
{
    QString t;
    pointText(d, t);
    return t;
}

QString blankSignedText(const Decimal& d)
{
    QString t;
    blankSignedText(d, t);
    return t;
}

QString countText(const Decimal& d)
{
    QString t;
    countText(d, t);
    return t;
}

} // namespace qrt95::exact
