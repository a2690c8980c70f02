#pragma once
// The printed plan symbol of a stair region: outline, tread lines, walking line with arrow, the
// rise at the region's label point and the stair's name.
#include "shared/model/elements/region_symbols.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

// Line A (first step) and line B (last step) are attribute values 4 to 11 of the region; steps
// value 3, rise value 1; the name is the region's label text.
// The drawing print's StairArea_Print.
void Stair_Print(float fontSize, int16_t lineStyle, float A1x, float A1y, float A2x, float A2y, float B1x,
                 float B1y, float B2x, float B2y, int16_t steps, float rise, const QString& name, int16_t p,
                 const RegionArraysRef& regions);

// Walking arc of a winding stair about the crossing X of the carriers of A and B, turning from
// A's midpoint the way whose half-way point lies inside the region (sweep 0 when neither does),
// with its arrow. Returns its start angle and signed sweep (degrees).
void Stair_WindingLine_Print(PlanPoint X, const PlanSegment& A, const PlanSegment& B, int16_t p,
                             const RegionArraysRef& regions, float& start, float& sweep);

// Walking arc of a turning-back stair: 177 degrees about the turn centre, with the start dot
// and the arrow. Returns its start angle and signed sweep (±177).
void Stair_TurnLine_Print(const PlanSegment& A, const PlanSegment& B, int16_t p, const RegionArraysRef& regions,
                          float& start, float& sweep);

} // namespace qrt95
