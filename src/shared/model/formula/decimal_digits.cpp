#include "shared/model/formula/decimal_digits.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace qrt95::dec {

namespace {

// Drops trailing zeros; a zero has no sign and its point at 0.
void normalise(Digits& x)
{
    while (x.n > 0 && x.d[x.n - 1] == '0')
        --x.n;
    if (x.n == 0) {
        x.neg = false;
        x.point = 0;
    }
}

// True when |v| is exactly the half between the sig-digit value a x 10^(exp10 - sig + 1) and
// the next one out.
bool halfAbove(double v, uint64_t a, int exp10, int sig)
{
    constexpr uint64_t kWhole = uint64_t(1) << 53;   // every odd part below it is exact
    uint64_t k = (2 * a + 1) * 5;                    // the half, in units of 10^(exp10 - sig)
    const int q = exp10 - sig;
    if (q >= 0) {
        for (int i = 0; i < q; ++i) {
            if (k > kWhole)
                return false;
            k *= 5;
        }
    } else {
        for (int i = 0; i < -q; ++i) {
            if (k % 5 != 0)
                return false;
            k /= 5;
        }
    }
    int twos = q;
    while ((k & 1) == 0) {
        k >>= 1;
        ++twos;
    }
    if (k >= kWhole)
        return false;
    return std::fabs(v) == std::ldexp(double(k), twos);
}

// The digits of a value that is the nearest double to a decimal of at most `sig` (at most
// 15) significant digits: that decimal, which is also the value rounded to `sig` digits
// (a double lies far nearer to it than half a unit of its last digit). False for other values.
bool shortDecimal(double v, int sig, Digits& x)
{
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const double a = std::fabs(v);
    const double limit = kPow10[sig];
    if (!(a < limit))
        return false;
    for (int k = 0; k <= 22; ++k) {
        const double scaled = a * kPow10[k];
        if (scaled >= limit)
            return false;
        const double r = std::nearbyint(scaled);
        if (r == 0 || r / kPow10[k] != a)
            continue;
        char tmp[24];
        int n = 0;
        for (uint64_t m = uint64_t(r); m != 0; m /= 10)
            tmp[n++] = char('0' + m % 10);
        x.neg = v < 0;
        x.n = 0;
        for (int i = n - 1; i >= 0; --i)
            x.d[x.n++] = tmp[i];
        x.point = n - k;
        normalise(x);
        return true;
    }
    return false;
}

} // namespace

Digits of(double v, int sig)
{
    Digits x;
    if (v == 0 || !std::isfinite(v))
        return x;
    if (sig >= 1 && sig <= 15 && shortDecimal(v, sig, x))
        return x;
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, sig - 1);
    const char* p = buf;
    if (*p == '-') {
        x.neg = true;
        ++p;
    }
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            x.d[x.n++] = *p;
    int exp10 = 0;
    if (p < res.ptr && *p == 'e')
        std::from_chars(p + 1 + (p[1] == '+'), res.ptr, exp10);
    // to_chars gives an exact half to the even digit; it goes away from zero here.
    if (sig <= 15 && x.n == sig) {
        uint64_t a = 0;
        for (int i = 0; i < x.n; ++i)
            a = a * 10 + uint64_t(x.d[i] - '0');
        if (halfAbove(v, a, exp10, sig)) {
            int i = x.n - 1;
            while (i >= 0 && x.d[i] == '9')
                x.d[i--] = '0';
            if (i >= 0) {
                ++x.d[i];
            } else {
                x.d[0] = '1';
                ++exp10;
            }
        }
    }
    while (x.n > 0 && x.d[x.n - 1] == '0')
        --x.n;
    x.point = exp10 + 1;
    if (x.n == 0)
        x.neg = false;
    return x;
}

Digits ofRaw(int64_t raw, int scale)
{
    Digits x;
    if (raw == 0)
        return x;
    x.neg = raw < 0;
    uint64_t mag = x.neg ? 0ull - uint64_t(raw) : uint64_t(raw);
    char tmp[24];
    int k = 0;
    while (mag > 0) {
        tmp[k++] = char('0' + mag % 10);
        mag /= 10;
    }
    for (int i = 0; i < k; ++i)
        x.d[i] = tmp[k - 1 - i];
    x.n = k;
    x.point = k - scale;
    while (x.n > 0 && x.d[x.n - 1] == '0')
        --x.n;
    return x;
}

void roundAt(Digits& x, int places)
{
    const int keep = x.point + places;
    if (keep >= x.n)
        return;
    const bool up = keep >= 0 && x.d[keep] >= '5';
    x.n = keep > 0 ? keep : 0;
    if (up) {
        int k = x.n - 1;
        while (k >= 0 && x.d[k] == '9')
            --k;
        if (k >= 0) {
            x.d[k] += 1;
            x.n = k + 1;
        } else {
            // every kept digit was 9 (or none was kept): one unit of the next place up
            x.d[0] = '1';
            x.n = 1;
            x.point += 1;
        }
    }
    normalise(x);
}

void roundHalfEvenAt(Digits& x, int places)
{
    const int keep = x.point + places;
    if (keep >= x.n)
        return;
    // digits have no trailing zeros: a 5 that is the last digit is an exact half
    const bool half = keep >= 0 && keep == x.n - 1 && x.d[keep] == '5';
    const bool evenBefore = keep <= 0 || (x.d[keep - 1] - '0') % 2 == 0;
    if (half && evenBefore)
        cutAt(x, places);
    else
        roundAt(x, places);
}

void cutAt(Digits& x, int places)
{
    const int keep = x.point + places;
    if (keep >= x.n)
        return;
    x.n = keep > 0 ? keep : 0;
    normalise(x);
}

double value(const Digits& x)
{
    if (x.n == 0)
        return 0;
    char buf[80];
    int k = 0;
    if (x.neg)
        buf[k++] = '-';
    buf[k++] = '.';
    std::memcpy(buf + k, x.d, size_t(x.n));
    k += x.n;
    buf[k++] = 'e';
    const auto r = std::to_chars(buf + k, buf + sizeof buf, x.point);
    double v = 0;
    std::from_chars(buf, r.ptr, v);
    return v;
}

bool toRaw(const Digits& x, int scale, int64_t& raw)
{
    raw = 0;
    const int total = x.point + scale;   // digits of the scaled integer
    if (x.n == 0 || total <= 0)
        return true;
    if (total > 19)
        return false;
    unsigned long long mag = 0;
    for (int i = 0; i < total; ++i) {
        const unsigned d = i < x.n ? unsigned(x.d[i] - '0') : 0u;
        if (mag > (9223372036854775807ull - d) / 10)
            return false;
        mag = mag * 10 + d;
    }
    raw = x.neg ? -int64_t(mag) : int64_t(mag);
    return true;
}

void appendInt(SmallText& out, const Digits& x, bool emptyZero)
{
    if (x.point <= 0 || x.n == 0) {
        if (!emptyZero)
            out += '0';
        return;
    }
    for (int i = 0; i < x.point; ++i)
        out += i < x.n ? x.d[i] : '0';
}

int fracLength(const Digits& x)
{
    return x.n > x.point ? x.n - x.point : 0;
}

void appendFrac(SmallText& out, const Digits& x)
{
    for (int i = x.point; i < x.n; ++i)
        out += i < 0 ? '0' : x.d[i];
}

QString pointText(const Digits& x, bool emptyZero, int minFrac)
{
    SmallText s;
    if (x.neg)
        s += '-';
    appendInt(s, x, emptyZero);
    s += '.';
    appendFrac(s, x);
    for (int k = fracLength(x); k < minFrac; ++k)
        s += '0';
    return s.text();
}

} // namespace qrt95::dec
