#include "shared/model/elements/wall_name.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

namespace qrt95 {

namespace {

// The (at most ten) characters after the first capital "H"; empty without the mark.
QString heightText(const QString& name)
{
    const qsizetype at = name.indexOf(QLatin1Char('H'));
    return at < 0 ? QString() : name.mid(at + 1, 10);
}

} // namespace

bool WallName_HasHeightMark(const QString& name) { return name.contains(QLatin1Char('H')); }

double WallName_Height(const QString& name) { return qrt95::CalcField_Read(heightText(name)).orOverflow(QStringLiteral("名前の高さ"), heightText(name)); }

double WallName_StoredHeight(const QString& name) { return qrt95::CalcField_Read(heightText(name)).orZero(); }

} // namespace qrt95
