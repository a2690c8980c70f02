#include "cadpick/view/jww_number.h"

#include <charconv>
#include <cmath>

namespace cadpick {

char* Cadz_NumberTo(char* out, double v)
{
    if (v == 0) {
        *out = '0';
        return out + 1;
    }
    if (!std::isfinite(v))
        return out;
    // The general form of 15 significant digits (as printf's %.15G in the C locale): rounded
    // once, trailing zeros dropped, an exponent of at least two digits.
    const std::to_chars_result r = std::to_chars(out, out + kCadzNumberMax, v, std::chars_format::general, 15);
    for (char* p = out; p < r.ptr; ++p)
        if (*p == 'e')
            *p = 'E';
    return r.ptr;
}

QByteArray Cadz_Number(double v)
{
    char buf[kCadzNumberMax];
    return QByteArray(buf, Cadz_NumberTo(buf, v) - buf);
}

}  // namespace cadpick
