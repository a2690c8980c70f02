/*
 * Tells wall columns apart by position, appending to each name a key computed from the column's
 * coordinates.
 */
#include "shared/model/elements/wall_column_key.h"

#include "shared/model/formula/number_text.h"

#include <cmath>

namespace qrt95 {

bool Name_IsWallColumn(const QString& name)
{
    return name.startsWith(QLatin1Char('W')) || name.startsWith(QLatin1Char('w'));
}

QString WallColumnKey(const QString& name, float x, float y)
{
    if (!Name_IsWallColumn(name))
        return name;
    // Each quotient is cut towards zero before adding: 1250 and -3499 give 12 - 34 = -22, so the
    // key is 22.
    const double n = std::trunc(double(x) / 100) + std::trunc(double(y) / 100);
    return name + QLatin1Char('+') + PlainText(std::fabs(n)).left(4);
}

void WallColumnKey_Apply(std::vector<ColumnRec>& columns)
{
    for (ColumnRec& c : columns)
        c.Name = WallColumnKey(c.Name, c.X, c.Y);
}

} // namespace qrt95
