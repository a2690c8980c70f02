#pragma once
// The strip footings of a floor on the plan canvas (and the open magnifier windows).
#include "shared/model/elements/footing_strip.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/wall_file.h"

#include <span>

namespace qrt95 {

// Every strip footing: end caps by their codes (open ends green, cut ends wiped black), the
// lines from the side ends to the axis ends (straight footings) or between the side ends (arc
// footings), the two sides in green, a cyan hatch over the footing, and the name: on the
// related beam for beam names, on the footing's axis between the faces of the related wall
// for wall names (light cyan element, white name). A footing, line or name whose points are
// not numbers or lie on an axis (x or y exactly 0) is left out; so is a name whose related
// beam or wall the lists do not hold.
void StripFooting_DrawAll(const StripFootingListRef& footings, std::span<const BeamRec> beams,
                          std::span<const WallRec> walls);

} // namespace qrt95
