#include "platform/core/currency.h"

#include "platform/core/vb_error.h"

#include <cmath>

namespace vb {

namespace {

constexpr int64_t kMax = INT64_MAX;
constexpr int64_t kMin = INT64_MIN;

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
    if (std::isnan(v))
        throw Error(ErrOverflow);
    const double scaled = v * double(Scale);
    // 2^63 is the first value out of range
    if (!(scaled < 9223372036854775808.0) || !(scaled >= -9223372036854775808.0))
        throw Error(ErrOverflow);
    double r = std::floor(scaled);
    const double diff = scaled - r;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(r, 2.0) != 0.0))
        r += 1.0;
    if (!(r < 9223372036854775808.0))
        throw Error(ErrOverflow);
    return fromRaw(int64_t(r));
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
    return fromRaw(checked(-__int128(raw_)));
}

Currency Currency::operator*(Currency o) const
{
    return fromRaw(checked(divRoundEven(__int128(raw_) * o.raw_, Scale)));
}

Currency Currency::operator/(Currency o) const
{
    if (o.raw_ == 0)
        throw Error(ErrDivByZero);
    return fromRaw(checked(divRoundEven(__int128(raw_) * Scale, o.raw_)));
}

Currency CCur(double v)
{
    return Currency::fromDouble(v);
}

QString NumText(Currency c)
{
    const int64_t raw = c.raw();
    const bool neg = raw < 0;
    const unsigned __int128 mag = neg ? -__int128(raw) : __int128(raw);
    const uint64_t whole = uint64_t(mag / Currency::Scale);
    uint64_t frac = uint64_t(mag % Currency::Scale);
    QString s;
    if (neg)
        s += QLatin1Char('-');
    if (whole != 0 || frac == 0)
        s += QString::number(whole);
    if (frac != 0) {
        QString f = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        s += QLatin1Char('.') + f;
    }
    return s;
}

QString Str(Currency c)
{
    return c.raw() < 0 ? NumText(c) : QLatin1Char(' ') + NumText(c);
}

}  // namespace vb
