#include "platform/core/vb_decimal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace vb::detail {

namespace {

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
    d.point = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
    return d;
}

void dropTrailingZeros(Decimal& d)
{
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
}

std::string digitsOf(unsigned __int128 n)
{
    char buf[48];
    char* p = buf + sizeof buf;
    do {
        *--p = char('0' + int(n % 10));
        n /= 10;
    } while (n != 0);
    return std::string(p, buf + sizeof buf);
}

// Every significant digit of a Single's magnitude, by integer arithmetic: |v| = m * 2^e with m
// under 2^24, so that m * 2^e, or m * 5^-e = |v| * 10^-e, is an integer of at most 127 bits.
// False for the very large and very small, which are left to printf.
bool exactDigits(float v, Decimal& d)
{
    int exp = 0;
    const float fr = std::frexp(std::fabs(v), &exp);
    const auto m = static_cast<unsigned __int128>(std::ldexp(fr, 24));
    const int e = exp - 24;
    if (e >= 0) {
        if (e > 100)
            return false;
        d.digits = digitsOf(m << e);
        d.point = int(d.digits.size());
    } else {
        if (-e > 44)
            return false;
        unsigned __int128 n = m;
        for (int k = 0; k < -e; ++k)
            n *= 5;
        d.digits = digitsOf(n);
        d.point = int(d.digits.size()) + e;
    }
    d.neg = v < 0;
    return true;
}

}  // namespace

// The value rounded to `sig` significant digits, trailing zeros removed. A Double
// takes printf's rounding of its binary value.
Decimal toDecimal(double v, int sig)
{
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
    Decimal d;
    if (!exactDigits(v, d)) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "%.112e", double(v));
        d = scientific(buf);
    }
    const bool up = d.digits.size() > size_t(sig) && d.digits[size_t(sig)] >= '5';
    d.digits.resize(size_t(sig), '0');
    if (up) {
        int k = sig - 1;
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
    const unsigned long long mag = d.neg ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    d.digits = std::to_string(mag);
    d.point = int(d.digits.size()) - scale;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

}  // namespace vb::detail
