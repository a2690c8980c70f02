/*
 * Small lookups shared by the tally: unit mass by diameter code, structure group by element kind,
 * and the label of a floor.
 */
#include "shared/model/tally/tally_data.h"

#include "shared/model/jobfiles/job_settings.h"

namespace qrt95 {

namespace {
constexpr double kMass[kTeknKei] = {0.56, 0.995, 1.56, 2.25, 3.04, 3.98, 5.04, 6.23, 7.51, 8.95, 10.5};
} // namespace

double TeknKei_Mass(int code)
{
    const int d = TeknKei_Of(code);
    // TeknKei_Of gives a position from 1, or 0 for an unknown code, while kMass starts at 0, hence
    // d - 1.
    return d ? kMass[d - 1] : 0.0;
}

int RituGroup_OfKind(int kind)
{
    switch (kind) {
    case ZAT3: return 1;
    case ZAT2: return 2;
    case ZAT1: return 3;
    case DOMA: return 4;
    case STEP: return 5;
    case WALL: return 6;
    case SLAB: return 7;
    case BEAM: return 8;
    case COLM: return 9;
    case KISO: case KBEM: case KSLB: case KWAL: case KCLM: return 10;
    default: return 0;
    }
}

QString Tally_KaiName(int kaiNo)
{
    const QString name = KaiName_At(kaiNo);
    // Unnamed floor 3 becomes "03層"; only an unnamed floor 0 yields "00層" and so turns into "基礎".
    const QString label = !name.isEmpty() ? name + QStringLiteral("階")
                                          : QStringLiteral("%1層").arg(kaiNo, 2, 10, QLatin1Char('0'));
    return label == QStringLiteral("00層") ? QStringLiteral("基礎") : label;
}

} // namespace qrt95
