#pragma once
// The length of a beam's main bars inside the wall column (a column named W... or w...)
// at each end of the beam.
#include "shared/model/rebar/beam_plan.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qrt95 {

// For beam i with its two support codes: flag 1 when an end sits on a wall column, and per
// end the bar length inside it in metres (0.01): an anchored end ("A") the column's depth
// along the beam less the wall thickness, a pass code half the depth, any other code 0.
// An end on a side of another beam has no length. columnsNear, when set, gives for a point and a
// reach (mm) the columns, ascending, that may have an edge within that reach of it: only those
// are tested; beamsNear likewise the beams whose sides may hold a point within the reach.
using ColumnsNear = std::function<std::vector<int>(PlanPoint p, float reach)>;
using BeamsNear = std::function<std::vector<int>(PlanPoint p, float reach)>;
// The beam and ground-beam calculations' BeamBar_Side_Calc.
void BeamEnds_WallColumnLen(int16_t i, const QString& firstCode, const QString& secondCode, int16_t& flag,
                            float& firstLength, float& secondLength, const BeamPlan& beams,
                            const ColumnPlan& columns, const ColumnsNear& columnsNear = {},
                            const BeamsNear& beamsNear = {});

// Whether the end p of beam i lies on a side of any other beam (the on-element test in force);
// beamsNear, when set, as above.
bool BeamEnd_OnOtherBeam(int i, PlanPoint p, const BeamPlan& beams, const BeamsNear& beamsNear = {});
// How far (mm) from a line or an arc a point can lie that it holds (Point_OnElement_Check) under
// the tolerance in force, with room for rounding; none when that is not finite.
std::optional<float> Point_OnElement_Reach();

} // namespace qrt95
