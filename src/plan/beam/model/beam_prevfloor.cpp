#include "plan/beam/model/beam_prevfloor.h"

#include "shared/model/elements/joint_refit.h"

#include <algorithm>

namespace plan {

using namespace qrt95;

QString BeamPrevFloor_Name(const QString& name)
{
    return name.startsWith(QLatin1Char('F')) || name.startsWith(QLatin1Char('f')) ? QString() : name;
}

int BeamPrevFloor_Copy(int16_t& count, vb::Array1<WallBeamRec>& beams, const vb::Array1<WallBeamRec>& source,
                       int16_t sourceCount, const BeamJointColumns& columns, int limit)
{
    const int n = std::min({int(sourceCount), source.UBound(), limit - int(count)});
    if (n <= 0)
        return 0;
    if (beams.UBound() < count + n)
        beams.ReDimPreserve(count + n);
    for (int i = 1; i <= n; ++i) {
        WallBeamRec b = source(i);
        b.Value1 = 0;
        if (b.Line.R == 0)
            Joint_Codes_Refit(b.Line, b.Line2, b.Line3, b.Text1, b.Text2, columns.count, columns.edgeCount, columns.X1,
                              columns.Y1, columns.X2, columns.Y2, count, beams);
        b.Name = BeamPrevFloor_Name(b.Name);
        beams(++count) = b;
    }
    return n;
}

} // namespace plan
