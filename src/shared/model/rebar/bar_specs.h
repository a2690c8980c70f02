#pragma once
// Bar entries of the section lists: accepted diameters and pairs, splitting a
// slab bar spec, the range of diameters of four specs. Diameters are millimetre
// digits without "D"; comparisons are exact.
#include "shared/model/formula/rebar_dia.h"

#include <QString>

#include <cstdint>

namespace qrt95 {

// The largest and smallest diameter in four specs (1000 and -1000 stay when none).
void BarSpecs_DiaRange(const QString& spec1, const QString& spec2, const QString& spec3, const QString& spec4,
                       int16_t& largest, int16_t& smallest);

} // namespace qrt95
