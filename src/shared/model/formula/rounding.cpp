#include "shared/model/formula/rounding.h"

#include "shared/model/formula/decimal_digits.h"
#include "shared/model/formula/number_text.h"

#include <array>
#include <cmath>
#include <cstring>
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

// The last results of a pure function of a number, by the number's bits and the function's
// two small settings: calculations round and write the same few lengths over and over.
template <typename Result>
class RecentResults {
public:
    const Result* find(double v, int a, int b) const
    {
        const Slot& s = slots_[index(v, a, b)];
        return s.used && s.v == bits(v) && s.a == a && s.b == b ? &s.result : nullptr;
    }
    const Result& keep(double v, int a, int b, Result r)
    {
        Slot& s = slots_[index(v, a, b)];
        s = {bits(v), a, b, true, std::move(r)};
        return s.result;
    }

private:
    struct Slot {
        uint64_t v = 0;
        int a = 0, b = 0;
        bool used = false;
        Result result{};
    };
    static uint64_t bits(double v)
    {
        uint64_t u;
        std::memcpy(&u, &v, sizeof u);
        return u;
    }
    static size_t index(double v, int a, int b)
    {
        uint64_t h = bits(v) * 0x9E3779B97F4A7C15ull ^ uint64_t(a) * 0x85EBCA6Bull ^ uint64_t(b);
        return size_t((h ^ (h >> 29)) % kSlots);
    }
    static constexpr size_t kSlots = 509;
    std::array<Slot, kSlots> slots_{};
};

int unitKey(float unit) { return unit == 0.01f ? 1 : unit == 0.001f ? 2 : 0; }

} // namespace

double toUnit(float unit, double value, int significant)
{
    if (!std::isfinite(value))
        return value;
    const int u = unitKey(unit);
    if (u == 0)
        return value;
    thread_local RecentResults<double> recent;
    if (const double* r = recent.find(value, u, significant))
        return *r;
    dec::Digits d = dec::of(value, significant);
    unitDigits(unit, d);
    return recent.keep(value, u, significant, dec::value(d));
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
    const double v = std::isfinite(value) ? value : 0.0;
    thread_local RecentResults<QString> recent;
    if (const QString* r = recent.find(v, significant, places))
        return *r;
    return recent.keep(v, significant, places, placesText(dec::of(v, significant), places));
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
