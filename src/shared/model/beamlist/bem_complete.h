#pragma once
// Whether a beam mark's entry is complete, by its section type, its kind and the job's
// bar-entry switch; on the way the record takes the copies its section type implies.
#include "shared/model/jobfiles/beam_list_file.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

// The flag of the mark (1 complete, 0 not); the record may change: the copies of its section
// type, "全断" for a V mark, "0" for unused slab-joint fields, "L2" for an empty anchorage.
int16_t BemMark_IsComplete(BeamMarkRecord& m, const QString& tekkinInpSw);

} // namespace qrt95
