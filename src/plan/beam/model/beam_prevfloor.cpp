/*
 * Appends a source floor's beams to this floor one at a time, up to the room left under the limit.
 * Each straight beam is re-seated through its joint codes against a growing list of beam pieces,
 * so a beam copied earlier can be a joint partner for a later one. The name filter runs after the
 * re-seating.
 */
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
    // With limit 100, 98 beams present and 5 in the source, n is 2.
    const int n = std::min(int(source.size()), limit - int(beams.size()));
    if (n <= 0)
        return 0;
    // The beams present so far, as the joint routine reads them.
    int16_t count = int16_t(beams.size());
    std::vector<MemberPiece> members = MemberPieces(beams);
    members.reserve(size_t(count + n));
    const ColumnEdgesRef cols{columns.count, columns.Kind, columns.EdgeCount, columns.X1, columns.Y1, columns.X2, columns.Y2};
    for (int i = 0; i < n; ++i) {
        BeamRec b = source[size_t(i)];
        b.BemSel = 0;
        if (b.Sin.R == 0) {
            MemberPiece m = b.piece();
            Joint_Codes_Refit(m, {b.BemTanS, b.BemTanE}, cols, count, members);
            b.Sin = m.centre;
            b.A = m.sideA;
            b.B = m.sideB;
        }
        b.BemName = BeamPrevFloor_Name(b.BemName);
        // The piece list and count grow only after the refit, so a beam meets its predecessors but
        // not itself.
        members.push_back(b.piece());
        ++count;
        beams.push_back(b);
    }
    return n;
}

} // namespace plan
