/*
 * Rounds through decimal text: the value is written with up to five decimals, cut to one more than
 * wanted, then formatted to the final places.
 */
#include "shared/model/geom/geom_round.h"
#include "platform/core/vb_runtime.h"

namespace qrt95::geom {

namespace {

// text: the value written with "######0.#####"; keep `keep` decimals, then round with `pattern`.
double cutAndRound(QString text, int keep, const QString& pattern)
{
    // Text without a point has no decimals to cut. For unit 0.01, 1.23789 is cut to 1.237 and
    // becomes 1.24.
    const int dot = text.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        text = text.left(dot + 1 + keep);
    const double v = vb::Val(text);
    return vb::Val(vb::Format(v, pattern));
}

} // namespace

// Only the units 0.01 and 0.001 round; with another unit the value comes back unchanged.
double roundToUnitD(float unit, double value)
{
    if (unit == 0.01f)
        return cutAndRound(vb::Format(value, QStringLiteral("######0.#####")), 3, QStringLiteral("#####0.##"));
    if (unit == 0.001f)
        return cutAndRound(vb::Format(value, QStringLiteral("######0.#####")), 4, QStringLiteral("#####0.###"));
    return value;
}

float roundToUnitF(float unit, float value)
{
    if (unit == 0.01f)
        return vb::CSng(
            cutAndRound(vb::Format(value, QStringLiteral("######0.#####")), 3, QStringLiteral("#####0.##")));
    if (unit == 0.001f)
        return vb::CSng(
            cutAndRound(vb::Format(value, QStringLiteral("######0.#####")), 4, QStringLiteral("#####0.###")));
    return value;
}

// The 0 after the # forces both decimals: 2.5 gives 2.50.
QString fmt2dec(double value) { return vb::Format(value, QStringLiteral("#####0.#0")); }
QString fmt2dec(float value) { return vb::Format(value, QStringLiteral("#####0.#0")); }

} // namespace qrt95::geom
