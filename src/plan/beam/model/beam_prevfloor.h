#pragma once
// The beams of the floor last left copied onto this floor (前階梁コピー), without the window:
// straight beams re-seated on this floor's columns and beams by their joint codes, arc beams as
// they were, foundation-beam names cleared.
#include "platform/core/vbarray.h"
#include "shared/model/jobfiles/job_readers_walls.h"

#include <QString>
#include <cstdint>

namespace plan {

// The columns the window loaded, as the joint routines take them: edges indexed (column, edge).
struct BeamJointColumns {
    int16_t count = 0;
    const vb::Array1<int16_t>& edgeCount;
    const vb::Array2<float>& X1;
    const vb::Array2<float>& Y1;
    const vb::Array2<float>& X2;
    const vb::Array2<float>& Y2;
};

// Appends the source beams (file records: Value2 the width, Line the centre line, Line2 and Line3
// the side lines, Text1 and Text2 the joint codes) after the count beams of `beams` (1-based,
// grown as needed), each straight one re-seated against the columns and the beams present so
// far; the joint codes stay as read, the selection flag is cleared. At most `limit` beams in all:
// the rest of the source is left out. Returns the number appended.
int BeamPrevFloor_Copy(int16_t& count, vb::Array1<qrt95::WallBeamRec>& beams, const vb::Array1<qrt95::WallBeamRec>& source,
                       int16_t sourceCount, const BeamJointColumns& columns, int limit);

// A name that begins with "F" or "f" (a foundation beam) does not come along.
QString BeamPrevFloor_Name(const QString& name);

} // namespace plan
