/*
 * Tests the texts of a slab mark without changing it. The bar tests compare texts, not values, so
 * "" and "0" are different states. A mark with "0" in all its bar cells is therefore both filled
 * and blank.
 */
#include "shared/model/slablist/slb_complete.h"

#include "shared/model/slablist/slb_names.h"

namespace qrt95 {

bool SlbBars_AllFilled(const SlbListRec& m)
{
    for (int n = 1; n <= kSlbBarCells; ++n)
        if (m.kei(n).isEmpty() || m.kan(n).isEmpty())
            return false;
    return true;
}

bool SlbBars_Blank(const SlbListRec& m)
{
    auto all = [&](const QString& t) {
        for (int n = 1; n <= kSlbBarCells; ++n)
            if (m.kei(n) != t || m.kan(n) != t)
                return false;
        return true;
    };
    // A mix of "" and "0" is not blank.
    return all(QString()) || all(QStringLiteral("0"));
}

bool SlbMark_IsComplete(const SlbListRec& m, const QString& tekkinInpSw)
{
    if (tekkinInpSw == QLatin1String("1") && (m.SlbAtu.isEmpty() || m.SlbType.isEmpty() || !SlbBars_AllFilled(m)))
        return false;
    if (tekkinInpSw == QLatin1String("0") && m.SlbAtu.isEmpty())
        return false;
    // Reached with any switch value, once the tests above have passed.
    return !(SlbName_OnGround(m.SlbName) && (m.SlbGuri.isEmpty() || m.SlbSubBase.isEmpty()));
}

} // namespace qrt95
