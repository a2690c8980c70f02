#pragma once
// The length of a beam's main bars inside the wall column (a column named W... or w...)
// at each end of the beam.
#include "shared/model/rebar/beam_plan.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace qrt95 {

// For beam i with its two support codes: flag 1 when an end sits on a wall column, and per
// end the bar length inside it in metres (0.01): an anchored end ("A") the column's depth
// along the beam less the wall thickness, a pass code half the depth, any other code 0.
// columnsNear, when set, gives for a point and a reach (mm) the columns, ascending, that may
// have an edge within that reach of it: only those are tested.
using ColumnsNear = std::function<std::vector<int>(PlanPoint p, float reach)>;
void BeamEnds_WallColumnLen(int16_t i, const QString& firstCode, const QString& secondCode, int16_t& flag,
                            float& firstLength, float& secondLength, const BeamPlan& beams,
                            const ColumnPlan& columns, const ColumnsNear& columnsNear = {});

} // namespace qrt95
