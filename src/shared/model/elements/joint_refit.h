#pragma once
// Re-fitting a straight wall or beam copied from the floor below to the columns and members
// of the current floor, by the joint codes stored with it.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/jobfiles/job_readers_walls.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

// Moves each coded end of the member (its centre line and both sides together) onto the
// nearest corner, column edge or member side within 220 mm of where the code says it was
// attached. Members shorter than 330 mm and codes of other kinds move nothing. Column
// edges are indexed (column, edge); members are the readers' records (Line2, Line3).
void Joint_Codes_Refit(LineArc& centre, LineArc& sideA, LineArc& sideB, const QString& startCode,
                       const QString& endCode, int16_t columnCount, const vb::Array1<int16_t>& edgeCount,
                       const vb::Array2<float>& X1, const vb::Array2<float>& Y1, const vb::Array2<float>& X2,
                       const vb::Array2<float>& Y2, int16_t memberCount, const vb::Array1<WallBeamRec>& members);

} // namespace qrt95
