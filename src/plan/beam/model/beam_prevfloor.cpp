#include "plan/beam/model/beam_prevfloor.h"

#include "shared/model/elements/joint_refit.h"

#include <algorithm>

namespace plan {

using namespace qrt95;

QString BeamPrevFloor_Name(const QString& name)
{
    return name.startsWith(QLatin1Char('F')) || name.startsWith(QLatin1Char('f')) ? QString() : name;
}

int BeamPrevFloor_Copy(std::vector<BeamRec>& beams, const std::vector<BeamRec>& source, const BeamColumns& columns,
                       int limit)
{
    const int n = std::min(int(source.size()), limit - int(beams.size()));
    if (n <= 0)
        return 0;
    // The beams present so far, as the joint routine reads them.
    int16_t count = int16_t(beams.size());
    vb::Array1<WallBeamRec> members = BeamLines(beams);
    members.ReDimPreserve(count + n);
    for (int i = 0; i < n; ++i) {
        BeamRec b = source[size_t(i)];
        b.BemSel = 0;
        if (b.Sin.R == 0)
            Joint_Codes_Refit(b.Sin, b.A, b.B, b.BemTanS, b.BemTanE, columns.count, columns.EdgeCount, columns.X1,
                              columns.Y1, columns.X2, columns.Y2, count, members);
        b.BemName = BeamPrevFloor_Name(b.BemName);
        members(++count) = b.toLine();
        beams.push_back(b);
    }
    return n;
}

} // namespace plan
