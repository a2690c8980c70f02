#pragma once
// VB Currency: a 64-bit count of ten-thousandths.
#include <QString>
#include <compare>
#include <cstdint>
#include <string_view>

namespace vb {

class Currency {
public:
    static constexpr int64_t Scale = 10000;

    constexpr Currency() = default;

    // CCur: the exact binary value rounded half to even at four decimals;
    // vb::Error 6 on overflow or NaN.
    static Currency fromDouble(double v);
    // Decimal text [-]digits[.digits][e[+|-]digits] taken exactly, extra decimals
    // rounded half to even; vb::Error 6 on overflow, 13 on any other text.
    static Currency fromDecimalText(std::string_view text);
    static constexpr Currency fromRaw(int64_t raw) { Currency c; c.raw_ = raw; return c; }
    static Currency fromInt(int64_t whole);  // vb::Error 6 on overflow

    double toDouble() const { return double(raw_) / double(Scale); }
    constexpr int64_t raw() const { return raw_; }

    // Results as VB: overflow → vb::Error 6; product and quotient rounded half to even
    // at four decimals; division by zero → vb::Error 11.
    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator*(Currency o) const;
    Currency operator/(Currency o) const;
    Currency operator-() const;
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    Currency& operator*=(Currency o) { return *this = *this * o; }
    Currency& operator/=(Currency o) { return *this = *this / o; }

    constexpr auto operator<=>(const Currency&) const = default;

private:
    int64_t raw_ = 0;
};

Currency CCur(double v);

// Shortest text without trailing zeros: "12.5", "-.5", "0", "1234.0001".
QString NumText(Currency c);
// The same text written at `out`, which has room for kCurrencyChars; returns its end.
constexpr int kCurrencyChars = 21;
char* NumChars(Currency c, char* out);
// As Str: leading blank for non-negative values.
QString Str(Currency c);

}  // namespace vb
