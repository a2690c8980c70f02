#include "shared/model/rebar/bar_specs.h"

#include "shared/model/formula/number_text.h"

#include <QStringList>

#include <cmath>

namespace qrt95 {

namespace {

// The characters in front of the first "D" of s (all of s when it has none) and the
// two characters after it.
void splitAtD(const QString& s, QString& dia, QString& front)
{
    const qsizetype d = s.indexOf(QLatin1Char('D'));
    if (d < 0)
        return;
    dia = s.mid(d + 1, 2);
    front = s.left(d);
}

} // namespace

void SlabList_BarSpec_Split(const QString& spec, QString& firstDia, QString& secondDia, QString& firstFront,
                            QString& secondFront)
{
    firstDia.clear();
    secondDia.clear();
    firstFront.clear();
    secondFront.clear();
    const qsizetype plus = spec.indexOf(QLatin1Char('+'));
    const QString tail = plus >= 0 ? spec.mid(plus + 1, 10) : QString();
    if (spec.contains(QLatin1Char('D'))) {
        splitAtD(spec, firstDia, firstFront);
        if (plus >= 0) {
            if (tail.contains(QLatin1Char('D')))
                splitAtD(tail, secondDia, secondFront);
            else
                secondDia = tail.left(2);
        }
        return;
    }
    firstDia = PlainText(LeadNum(spec)).left(5);
    if (plus >= 0)
        secondDia = spec.mid(plus + 1, 2);
}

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
    for (const QString* s : {&spec1, &spec2, &spec3, &spec4}) {
        take(LeadNum(*s));
        take(LeadNum(QStringView(*s).mid(3, 2)));
    }
}

} // namespace qrt95
