#pragma once
// Whole lists of walls and beams on the plan canvas (and its magnifier windows), coloured by
// their names. The lists are the readers' records, 1-based: Line is the name line, Line2
// side A and Line3 side B; side A's radius decides straight or curved. Elements beyond the
// array are not drawn.
#include "platform/core/vbarray.h"
#include "shared/model/jobfiles/job_readers_walls.h"

#include <cstdint>

namespace qrt95 {

// Outlines: the two sides and the two ends. A straight element whose name holds "V" has
// its ends and side B dotted. Only green is taken from the caller's colour.
void Beams_Draw(int16_t count, const vb::Array1<WallBeamRec>& list, int32_t colour);
// Outlines, then every name in yellow on the middle of its name line.
void Beams_Draw_Named(int16_t count, const vb::Array1<WallBeamRec>& list, int32_t colour);
// Outlines for the foundation plan: ground beams are filled teal (curved ones hatched) and a
// straight "V" element shows only its dotted lines.
void FoundationBeams_Draw(int16_t count, const vb::Array1<WallBeamRec>& list, int32_t colour);

} // namespace qrt95
