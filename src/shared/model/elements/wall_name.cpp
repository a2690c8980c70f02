#include "shared/model/elements/wall_name.h"

#include "platform/core/vb_runtime.h"

namespace qrt95 {

bool WallName_HasHeightMark(const QString& name) { return name.contains(QLatin1Char('H')); }

double WallName_Height(const QString& name)
{
    const qsizetype at = name.indexOf(QLatin1Char('H'));
    if (at < 0)
        return 0;
    return vb::StoredVal(name.mid(at + 1, 10));
}

} // namespace qrt95
