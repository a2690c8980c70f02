#include "cadpick/view/jww_number.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace cadpick {

namespace {

constexpr int kDigits = 15;

// The general form of 15 significant digits (as printf's %.15G in the C locale) by the
// library's formatter: rounded once, trailing zeros dropped, an exponent of at least two digits.
char* generalForm(char* out, double v)
{
    const std::to_chars_result r = std::to_chars(out, out + kCadzNumberMax, v, std::chars_format::general, kDigits);
    for (char* p = out; p < r.ptr; ++p)
        if (*p == 'e')
            *p = 'E';
    return r.ptr;
}

// 10^k, near enough for a bound.
double powerOfTen(int k)
{
    static constexpr double kPow[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (k >= 0 && k <= 22)
        return kPow[k];
    if (k < 0 && k >= -22)
        return 1 / kPow[-k];
    return std::pow(10.0, k);
}

// The digits of v rounded to 15 significant ones, from the shortest digits that read back as v:
// those lie within half a unit in the last place of v, so where they have more than 15 digits
// the rounding is theirs unless their rest lies within that distance of a half. False there.
// `digits` gets the digits without trailing zeros, `exp` the power of ten of the first.
bool roundedDigits(double v, char* digits, int& count, int& exp)
{
    char s[kCadzNumberMax];
    const std::to_chars_result r = std::to_chars(s, s + sizeof s, std::fabs(v), std::chars_format::scientific);
    const char* p = s;
    int n = 0;
    digits[n++] = *p++;
    if (p < r.ptr && *p == '.')
        for (++p; p < r.ptr && *p != 'e'; ++p)
            digits[n++] = *p;
    // "e+NN", "e-NNN"
    ++p;
    const bool negExp = *p++ == '-';
    int e = 0;
    for (; p < r.ptr; ++p)
        e = e * 10 + (*p - '0');
    exp = negExp ? -e : e;
    if (n > kDigits) {
        const int restDigits = n - kDigits;   // 1 or 2
        int rest = 0;
        for (int i = kDigits; i < n; ++i)
            rest = rest * 10 + (digits[i] - '0');
        const int half = restDigits == 1 ? 5 : 50;
        // half a unit in the last place of v, in units of the last shortest digit, with room
        int binExp = 0;
        std::frexp(v, &binExp);
        const double ulp = std::ldexp(1.0, binExp - 53);
        const double unit = powerOfTen(exp - (n - 1));
        const double near = ulp / unit + 1;
        if (std::fabs(double(rest - half)) <= near)
            return false;
        n = kDigits;
        if (rest > half) {
            int i = n - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i < 0) {
                digits[0] = '1';
                n = 1;
                ++exp;
            } else {
                ++digits[i];
            }
        }
    }
    while (n > 1 && digits[n - 1] == '0')
        --n;
    count = n;
    return true;
}

}  // namespace

char* Cadz_NumberTo(char* out, double v)
{
    if (v == 0) {
        *out = '0';
        return out + 1;
    }
    if (!std::isfinite(v))
        return out;
    if (std::fabs(v) < DBL_MIN)
        return generalForm(out, v);   // below the normal range the unit in the last place is another
    char digits[kCadzNumberMax];
    int n = 0, exp = 0;
    if (!roundedDigits(v, digits, n, exp))
        return generalForm(out, v);
    char* p = out;
    if (v < 0)
        *p++ = '-';
    if (exp < -4 || exp >= kDigits) {
        *p++ = digits[0];
        if (n > 1) {
            *p++ = '.';
            std::memcpy(p, digits + 1, size_t(n - 1));
            p += n - 1;
        }
        *p++ = 'E';
        *p++ = exp < 0 ? '-' : '+';
        const int a = exp < 0 ? -exp : exp;
        if (a >= 100)
            *p++ = char('0' + a / 100);
        *p++ = char('0' + a / 10 % 10);
        *p++ = char('0' + a % 10);
        return p;
    }
    if (exp < 0) {
        *p++ = '0';
        *p++ = '.';
        for (int i = -1; i > exp; --i)
            *p++ = '0';
        std::memcpy(p, digits, size_t(n));
        return p + n;
    }
    // exp + 1 digits before the point, zeros where the digits end first
    for (int i = 0; i <= exp; ++i)
        *p++ = i < n ? digits[i] : '0';
    if (n > exp + 1) {
        *p++ = '.';
        std::memcpy(p, digits + exp + 1, size_t(n - exp - 1));
        p += n - exp - 1;
    }
    return p;
}

QByteArray Cadz_Number(double v)
{
    char buf[kCadzNumberMax];
    return QByteArray(buf, Cadz_NumberTo(buf, v) - buf);
}

}  // namespace cadpick
