#pragma once
// The end of a floor's slab calculation: the slab-joint deductions on the sheets of the earlier
// calculations and the files the wall calculation reads. The ground-beam working copy
// "KBEM_CTG_LST" (floor indexes 1 to 5) and the beam working copy "BEAM_CTG_LST" are rebuilt
// from their automatic sheets with the merged joint rows appended; "BEAM_M_SLB" holds the beam
// rows alone; "BemWallMyns" (numbered by the floor index itself) the beam-wall pairs.
#include "calc/family/calc_run.h"
#include "calc/slabcalc/slab_floor.h"

#include <optional>

namespace calc {

// The distinct rows a merged list holds, and the beam-wall pairs a floor hands on.
inline constexpr int kSlabJointsMax = 512;

// Identical rows (name and formula) merged into one of their count, in order of first
// appearance; false when more than kSlabJointsMax distinct rows would be needed.
bool SlabJoints_Merge(const QVector<qrt95::DeductionLine>& rows, QVector<qrt95::DeductionLine>& merged);

// The floor's files into its output; a failure when a list holds more than it may or an
// automatic sheet cannot be read whole (a missing one leaves its working copy alone).
std::optional<CalcFailure> SlabJoint_Output(int16_t floor, const SlabFloorJoints& joints, CalcFloorOutput& out);

} // namespace calc
