#pragma once
// Sheet rounding of quantities: Round_ToUnit and Fmt_2dec.
#include <QString>
#include <concepts>

namespace qrt95 {

namespace geom {
double roundToUnitD(float unit, double value);
float roundToUnitF(float unit, float value);
QString fmt2dec(double value);
QString fmt2dec(float value);
} // namespace geom

// Unit 0.01: truncate to three decimals, then round to two (halves away from zero);
// unit 0.001: truncate to four, round to three. Any other unit leaves the value.
template <std::floating_point T>
void Round_ToUnit(float unit, T& value)
{
    if constexpr (std::is_same_v<T, float>)
        value = geom::roundToUnitF(unit, value);
    else
        value = static_cast<T>(geom::roundToUnitD(unit, static_cast<double>(value)));
}

// The number with two decimals ("#####0.#0").
template <std::floating_point T>
void Fmt_2dec(T& value, QString& text)
{
    if constexpr (std::is_same_v<T, float>)
        text = geom::fmt2dec(value);
    else
        text = geom::fmt2dec(static_cast<double>(value));
}

} // namespace qrt95
