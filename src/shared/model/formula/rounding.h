#pragma once
// Rounding of stored quantities to 0.01 or 0.001 and the two- and three-decimal texts.
//
// All of it works on the value's decimal digits (15 significant digits, 7 for a float,
// exact for a currency amount) and rounds halves away from zero.
#include "platform/core/currency.h"

#include <QString>
#include <concepts>

namespace qrt95 {

namespace rounding {
double toUnit(float unit, double value, int significant);
QString toUnitText(float unit, double value, int significant);
vb::Currency toUnit(float unit, vb::Currency value);
QString fmt(double value, int significant, int places);
QString fmt(vb::Currency value, int places);
} // namespace rounding

// Unit 0.01: round at five decimals, cut to three, round to two; unit 0.001: round
// at five, cut to four, round to three. Any other unit leaves the value unchanged.
template <std::floating_point T>
void Round_ToUnit(float unit, T& value)
{
    if constexpr (std::is_same_v<T, float>)
        value = float(rounding::toUnit(unit, double(value), 7));
    else
        value = static_cast<T>(rounding::toUnit(unit, double(value), 15));
}
inline void Round_ToUnit(float unit, vb::Currency& value) { value = rounding::toUnit(unit, value); }
// A text receives the rounded text ("12.35", "3."); a text without a number counts 0.
void Round_ToUnit(float unit, QString& value);

// The number format "#####0.#0": one required integer digit, the point and always two
// decimals, rounded half away from zero on the decimal digits; a whole number keeps its
// zeros, as stored sheets hold it.
template <typename T>
    requires std::is_arithmetic_v<T>
void Fmt_2dec(T value, QString& text)
{
    text = rounding::fmt(double(value), std::is_same_v<T, float> ? 7 : 15, 2);
}
inline void Fmt_2dec(vb::Currency value, QString& text) { text = rounding::fmt(value, 2); }

// The number format "#####0.##0": as Fmt_2dec with always three decimals.
template <typename T>
    requires std::is_arithmetic_v<T>
void Fmt_3dec(T value, QString& text)
{
    text = rounding::fmt(double(value), std::is_same_v<T, float> ? 7 : 15, 3);
}
inline void Fmt_3dec(vb::Currency value, QString& text) { text = rounding::fmt(value, 3); }

// The texts of Fmt_2dec and Fmt_3dec as results.
template <typename T>
QString Fmt2dec(T value)
{
    QString t;
    Fmt_2dec(value, t);
    return t;
}
template <typename T>
QString Fmt3dec(T value)
{
    QString t;
    Fmt_3dec(value, t);
    return t;
}

} // namespace qrt95
