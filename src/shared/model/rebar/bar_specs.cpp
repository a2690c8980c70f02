#include "shared/model/rebar/bar_specs.h"

#include "shared/model/formula/number_reading.h"

#include <QStringList>

#include <cmath>

namespace qrt95 {

void BarSpecs_DiaRange(const QString& spec1, const QString& spec2, const QString& spec3, const QString& spec4,
                       int16_t& largest, int16_t& smallest)
{
    smallest = 1000;
    largest = -1000;
    auto take = [&](double v) {
        if (!(v > 0) || v > 32767)
            return;
        const int16_t d = int16_t(std::nearbyint(v));
        if (d < smallest)
            smallest = d;
        if (d > largest)
            largest = d;
    };
    // each spec by the one reading of a diameter or a mixed pair: a text of no whole diameters
    // adds none
    for (const QString* s : {&spec1, &spec2, &spec3, &spec4}) {
        const BarDias d = BarDias_Read(*s, BarDiaField::Pair);
        for (int i = 0; i < d.count; ++i)
            take(d.dia[i]);
    }
}

} // namespace qrt95
