#pragma once
// Decimal digits of a number, as the number texts and Format build them.
#include <string>

namespace vb::detail {

struct Decimal {
    bool neg = false;
    std::string digits;  // significant digits, no leading zeros ("" for zero)
    int point = 0;       // digits before the decimal point (may be < 0 or > size)
};

// The value rounded to `sig` significant digits, trailing zeros removed.
Decimal toDecimal(double v, int sig);
// A Single rounded to `sig` significant digits, a tie going away from zero.
Decimal singleToDecimal(float v, int sig);
// Exact decimal of value / 10^scale.
Decimal exactDecimal(long long value, int scale);

}  // namespace vb::detail
