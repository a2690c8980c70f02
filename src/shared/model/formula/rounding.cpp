#include "shared/model/formula/rounding.h"

#include "shared/model/formula/decimal_digits.h"
#include "shared/model/formula/number_text.h"

#include <cmath>
#include <string>

namespace qrt95 {

namespace rounding {

namespace {

// Round at five decimals, cut after `cut` decimals, round at `cut - 1`.
bool unitDigits(float unit, dec::Digits& d)
{
    int cut = 0;
    if (unit == 0.01f)
        cut = 3;
    else if (unit == 0.001f)
        cut = 4;
    else
        return false;
    dec::roundAt(d, 5);
    dec::cutAt(d, cut);
    dec::roundAt(d, cut - 1);
    return true;
}

// At least one integer digit, the point, then `places` decimals. The patterns "#0" and
// "##0" behind the point write every place up to their last required one, as the number
// format does and as stored sheets hold them: 2 gives "2.00", 1.5 "1.500".
QString placesText(dec::Digits d, int places)
{
    dec::roundAt(d, places);
    return dec::pointText(d, false, places);
}

} // namespace

double toUnit(float unit, double value, int significant)
{
    if (!std::isfinite(value))
        return value;
    dec::Digits d = dec::of(value, significant);
    if (!unitDigits(unit, d))
        return value;
    return dec::value(d);
}

QString toUnitText(float unit, double value, int significant)
{
    dec::Digits d = dec::of(std::isfinite(value) ? value : 0.0, significant);
    if (!unitDigits(unit, d))
        return QString();
    return dec::pointText(d, false);
}

vb::Currency toUnit(float unit, vb::Currency value)
{
    dec::Digits d = dec::ofRaw(value.raw(), 4);
    if (!unitDigits(unit, d))
        return value;
    int64_t raw = 0;
    dec::toRaw(d, 4, raw);   // never larger than the amount it came from, but for one unit
    return vb::Currency::fromRaw(raw);
}

QString fmt(double value, int significant, int places)
{
    return placesText(dec::of(std::isfinite(value) ? value : 0.0, significant), places);
}

QString fmt(vb::Currency value, int places)
{
    return placesText(dec::ofRaw(value.raw(), 4), places);
}

} // namespace rounding

void Round_ToUnit(float unit, QString& value)
{
    if (unit != 0.01f && unit != 0.001f)
        return;
    value = rounding::toUnitText(unit, LeadNum(value), 15);
}

} // namespace qrt95
