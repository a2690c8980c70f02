#pragma once
// Whole lists of walls and beams on the plan canvas (and its magnifier windows), coloured by
// their names. Elements 1..count of the list (element n is list[n - 1]): the centre line is the
// name line; side A's radius decides straight or curved. Elements beyond the list are not drawn.
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/wall_file.h"

#include <cstdint>
#include <span>

namespace qrt95 {

// Outlines: the two sides and the two ends. A straight element whose name holds "V" has
// its ends and side B dotted. Only green is taken from the caller's colour.
void Beams_Draw(int16_t count, std::span<const BeamRec> list, int32_t colour);
// Walls drawn the same way (their attributes as the names).
void Beams_Draw(int16_t count, std::span<const WallRec> list, int32_t colour);
// Wall outlines drawn over in the canvas colour (black), dotted ends as solid: they are gone.
void Walls_Erase(std::span<const WallRec> list);
// Outlines, then every name in yellow on the middle of its name line.
void Beams_Draw_Named(int16_t count, std::span<const BeamRec> list, int32_t colour);
// Outlines for the foundation plan: ground beams are filled teal (curved ones hatched) and a
// straight "V" element shows only its dotted lines.
void FoundationBeams_Draw(int16_t count, std::span<const BeamRec> list, int32_t colour);

} // namespace qrt95
