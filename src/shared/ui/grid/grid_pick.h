#pragma once
// Snapping a click on any plan to the working grid, and picking the grid line under it. Both
// read the working grid-line file afresh on every call.
#include <cstdint>

namespace qrt95 {

// Moves (x, y) onto the first grid point, line or arc end, or crossing of two grid lines near
// it (flag 1), marks the snap with a lasting red circle and blinks it; flag 0 leaves the point.
// Picture1 is left in normal drawing mode.
void LineA_Snap(float& x, float& y, int16_t& flag);

// The first grid line or arc under the click (kind 3 for any element with a radius), drawn
// light grey on the canvas and the windows; flag 1 when one was found, else everything 0.
void LineA_Pick(float x, float y, int16_t& kind, float& xs, float& ys, float& r, float& xe, float& ye,
                int16_t& flag);

} // namespace qrt95
