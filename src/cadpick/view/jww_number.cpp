#include "cadpick/view/jww_number.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace cadpick {

QByteArray Cadz_Number(double v)
{
    if (v == 0)
        return "0";
    if (!std::isfinite(v))
        return QByteArray();
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", v);   // [-]d.dddddddddddddde[+-]xx, rounded once
    const bool negative = buf[0] == '-';
    const char* p = buf + (negative ? 1 : 0);
    QByteArray digits;
    digits.append(p[0]);
    digits.append(p + 2, 14);
    const int exponent = std::atoi(std::strchr(p, 'e') + 1);
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
    QByteArray out = negative ? "-" : "";
    if (exponent < -4 || exponent >= 15) {
        out += digits.left(1);
        if (digits.size() > 1)
            out += "." + digits.mid(1);
        out += exponent < 0 ? "E-" : "E+";
        const QByteArray e = QByteArray::number(std::abs(exponent));
        out += (e.size() < 2 ? "0" : "") + e;
    } else if (exponent >= 0) {
        const int whole = exponent + 1;
        if (digits.size() <= whole)
            out += digits + QByteArray(whole - digits.size(), '0');
        else
            out += digits.left(whole) + "." + digits.mid(whole);
    } else {
        out += "0." + QByteArray(-exponent - 1, '0') + digits;
    }
    return out;
}

}  // namespace cadpick
