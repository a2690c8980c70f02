/*
 * Does four-decimal arithmetic on a 64-bit count of ten-thousandths. Operators and conversions
 * compute in 128 bits where a result could leave the range, then pass one check that throws
 * instead of wrapping. Ties go to the even neighbour, through a shared division for products,
 * quotients and binary values, and by inspecting the dropped digits for decimal text. Printing
 * works on the unsigned magnitude, and the string functions build on the routine that fills a
 * caller's buffer.
 */
#include "platform/core/currency.h"

#include "platform/core/vb_error.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vb {

namespace {

constexpr int64_t kMax = INT64_MAX;
constexpr int64_t kMin = INT64_MIN;

// The comparison has to happen in 128 bits, before the narrowing cast could lose the high part.
int64_t checked(__int128 v)
{
    if (v > __int128(kMax) || v < __int128(kMin))
        throw Error(ErrOverflow);
    return int64_t(v);
}

// num / den rounded half to even (den > 0 or < 0)
__int128 divRoundEven(__int128 num, __int128 den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    __int128 q = num / den;
    __int128 r = num % den;  // same sign as num
    // Division truncates toward zero, so a negative remainder is turned into a floor. For -25 /
    // 10, q = -2 and r = -5 become -3 and 5; that is a tie with q odd, so the result is -2.
    if (r < 0) {
        q -= 1;
        r += den;
    }
    // now num = q*den + r with 0 <= r < den
    __int128 twice = r * 2;
    if (twice > den || (twice == den && (q & 1) != 0))
        q += 1;
    return q;
}

}  // namespace

Currency Currency::fromDouble(double v)
{
    if (!std::isfinite(v))
        throw Error(ErrOverflow);
    if (v == 0)
        return {};
    // Below 10^8 the product with the scale, x, lies within 2^-13 of the exact one; a fraction
    // of x not within 2^-10 of a half rounds the same as the exact product.
    const double a = std::fabs(v);
    if (a < 1e8) {
        const double x = a * double(Scale);
        const double whole = std::floor(x);
        const double part = x - whole;
        if (std::fabs(part - 0.5) > 1.0 / 1024) {
            // 1.23456 gives x near 12345.6 and rounds up to 12346. 0.03125 gives exactly 312.5,
            // skips this branch and becomes 312 by the exact division below.
            const int64_t r = int64_t(whole) + (part > 0.5 ? 1 : 0);
            return fromRaw(v < 0 ? -r : r);
        }
    }
    // v = m * 2^e exactly, m a whole number below 2^53
    int exp2 = 0;
    const double frac = std::frexp(std::fabs(v), &exp2);
    const __int128 m = __int128(std::ldexp(frac, 53));
    const int e = exp2 - 53;
    __int128 mag = 0;
    if (e >= 0) {
        // m * Scale < 2^67 already lies past the range; the cap keeps the shift in 128 bits
        if (e > 8)
            throw Error(ErrOverflow);
        mag = (m * Scale) << e;
    } else if (e > -68) {
        // m * Scale is below 2^67, so at e = -68 the quotient is already under a half. The bound
        // also keeps the shift within 128 bits.
        mag = divRoundEven(m * Scale, __int128(1) << -e);
    }  // else below half a ten-thousandth: 0
    return fromRaw(checked(v < 0 ? -mag : mag));
}

Currency Currency::fromDecimalText(std::string_view text)
{
    size_t i = 0;
    const bool neg = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    std::string digits;  // mantissa digits without the point
    int fracDigits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            // Leading zeros are left out so that the digit count measures the size, but they still
            // count as decimals: "0.05" gives digits "5" and fracDigits 2.
            if (!(digits.empty() && c == '0'))
                digits += c;
            if (point)
                ++fracDigits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    long exp10 = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        const bool expNeg = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        if (i == text.size())
            throw Error(ErrTypeMismatch);
        // The cap keeps a long run of exponent digits from overflowing the long.
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
            exp10 = std::min(exp10 * 10 + (text[i] - '0'), 100000L);  // far past any Currency
        if (expNeg)
            exp10 = -exp10;
    }
    if (i != text.size())
        throw Error(ErrTypeMismatch);
    if (digits.empty())
        return {};
    // raw = digits * 10^shift
    const long shift = exp10 - fracDigits + 4;
    // How many digits of the raw value lie before the rounding point. "12.34567" has 7 digits and
    // shift -1, so 6 are kept: 123456, and the dropped 7 raises it to 123457.
    const long wholeDigits = long(digits.size()) + shift;
    // The first digit is not zero, so 20 digits are surely out of range; checked() decides on 19.
    if (wholeDigits > 19)
        throw Error(ErrOverflow);
    // Exactly 0 must go on, as the first digit can still round up: "0.00006" becomes raw 1.
    if (wholeDigits < 0)
        return {};  // below a twentieth of the last decimal
    __int128 mag = 0;
    // Places past the last digit are filled with zeros, so "3e2" becomes 3000000.
    for (long k = 0; k < wholeDigits; ++k)
        mag = mag * 10 + (k < long(digits.size()) ? digits[size_t(k)] - '0' : 0);
    if (wholeDigits < long(digits.size())) {
        // the dropped digits: above, below or exactly half
        const char first = digits[size_t(wholeDigits)];
        const bool restZero =
            digits.find_first_not_of('0', size_t(wholeDigits) + 1) == std::string::npos;
        if (first > '5' || (first == '5' && (!restZero || (mag & 1) != 0)))
            ++mag;
    }
    return fromRaw(checked(neg ? -mag : mag));
}

Currency Currency::fromInt(int64_t whole)
{
    return fromRaw(checked(__int128(whole) * Scale));
}

Currency Currency::operator+(Currency o) const
{
    return fromRaw(checked(__int128(raw_) + o.raw_));
}

Currency Currency::operator-(Currency o) const
{
    return fromRaw(checked(__int128(raw_) - o.raw_));
}

Currency Currency::operator-() const
{
    // The lowest raw value has no positive counterpart, so negating it throws.
    return fromRaw(checked(-__int128(raw_)));
}

Currency Currency::operator*(Currency o) const
{
    // The raw product carries the scale twice, and one division takes it out: 1.5 * 1.5 is
    // 225000000 / 10000 = 22500.
    return fromRaw(checked(divRoundEven(__int128(raw_) * o.raw_, Scale)));
}

Currency Currency::operator/(Currency o) const
{
    if (o.raw_ == 0)
        throw Error(ErrDivByZero);
    // Scaling the dividend first keeps the four decimals: 1 / 3 is 100000000 / 30000, giving 3333.
    return fromRaw(checked(divRoundEven(__int128(raw_) * Scale, o.raw_)));
}

Currency CCur(double v)
{
    return Currency::fromDouble(v);
}

// Writes no terminating null; callers take the length from the returned end.
char* NumChars(Currency c, char* out)
{
    const int64_t raw = c.raw();
    const bool neg = raw < 0;
    // Unsigned negation also holds the magnitude of the lowest raw value.
    const uint64_t mag = neg ? 0ull - uint64_t(raw) : uint64_t(raw);
    const uint64_t whole = mag / uint64_t(Currency::Scale);
    uint64_t frac = mag % uint64_t(Currency::Scale);
    if (neg)
        *out++ = '-';
    if (whole != 0 || frac == 0) {
        char digits[20];
        int n = 0;
        uint64_t w = whole;
        do {
            digits[n++] = char('0' + w % 10);
            w /= 10;
        } while (w != 0);
        while (n > 0)
            *out++ = digits[--n];
    }
    if (frac != 0) {
        *out++ = '.';
        int places = 4;
        while (frac % 10 == 0) {
            frac /= 10;
            --places;
        }
        // Filled from the right so inner zeros survive: a fraction of 50 is cut to 5 with three
        // places and prints ".005".
        for (int k = places - 1; k >= 0; --k) {
            out[k] = char('0' + frac % 10);
            frac /= 10;
        }
        out += places;
    }
    return out;
}

QString NumText(Currency c)
{
    char buf[kCurrencyChars];
    return QString::fromLatin1(buf, NumChars(c, buf) - buf);
}

QString Str(Currency c)
{
    return c.raw() < 0 ? NumText(c) : QLatin1Char(' ') + NumText(c);
}

}  // namespace vb
