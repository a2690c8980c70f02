#pragma once
// Plan areas of the job for the structure comparison: slabs and beams of every floor.
#include "platform/core/currency.h"

#include <QString>

namespace qrt95 {

// A slab that counts in the floor area: a name beginning "S" or "D" (ground slabs
// included), or holding "VS" or "DPL"; exact and case-sensitive.
bool Tally_SlabCounts(const QString& name);
// Slab area (m2) of floors 1 .. KaiSu + 1.
void Tally_SlabArea_Sum(vb::Currency& total);
// Plan area (m2) covered by the beams of floors 1 .. KaiSu + 1: width times centre-line length.
void Tally_BeamArea_Sum(vb::Currency& total);

} // namespace qrt95
