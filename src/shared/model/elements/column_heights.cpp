/*
 * Reads the height written after the "H" in a column's name, in a lenient form for checking a
 * floor and a strict one for calculation. ClmColumns_FirstWithoutHeight uses the lenient form, so
 * a height that reads as zero counts as none.
 */
#include "shared/model/elements/column_heights.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>
#include <limits>

namespace qrt95 {

double ClmName_StoreyHeight(const QString& name)
{
    double height = 0;
    for (QChar letter : {QLatin1Char('H'), QLatin1Char('h')}) {
        const int at = name.indexOf(letter);
        if (at < 0)
            continue;
        height = qrt95::CalcField_Read(name.mid(at + 1, 5)).orZero();
        // Tested after the number is read and overrides it: "H0600" gives 100, not 600.
        if (name.mid(at + 1, 1) == QStringLiteral("0"))
            height = 100;
    }
    return height;
}

double ClmName_Height(const QString& name)
{
    const qsizetype at = name.indexOf(QLatin1Char('H'));
    if (at < 0)
        return 0;
    const QString height = name.mid(at + 1, 5);
    qrt95::FieldNumber h = qrt95::CalcField_Read(height);
    // a height is held as a single: a number past its range is too large to hold as well
    if (h.isNumber() && std::abs(h.value) > double(std::numeric_limits<float>::max()))
        h = {qrt95::FieldNumber::Kind::TooLarge, 0};
    return h.orOverflow(QStringLiteral("名前の高さ"), height);
}

int ClmColumns_FirstWithoutHeight(const ClmFloorData& floor)
{
    for (int k = 1; k <= floor.clmSu(); ++k)
        if (ClmName_StoreyHeight(floor.column(k).Name) == 0)
            return k;
    return 0;
}

} // namespace qrt95
