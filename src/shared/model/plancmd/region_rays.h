#pragma once
// The region around a click found by rays, as the drafting-program picks of the plan windows use
// it: a first ray towards +x, then up to three more, each along the line found last, so that in a
// rectangle round the click they meet the right side, the top, the left and the bottom in turn.
// Each ray takes the nearest line it crosses.
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <vector>

namespace qrt95 {

// One ray from the click: its far end and the crossings it met (for the canvas to flash).
struct RegionRay {
    PlanPoint from, to;
    std::vector<PlanPoint> hits;
};

struct RegionRays {
    std::vector<RegionRay> rays;    // in the order cast
    std::vector<LineArc> found;     // the lines found, at most four, in the order found
    bool missed = false;            // a ray crossed no line (the search stopped there)
};

// How far a ray reaches beyond the line it runs along.
inline constexpr float kRegionRayLength = 50000;
// Crossings kept a ray; the nearest of all crossings is still taken.
inline constexpr int kRegionRayHits = 128;

// How rays 2 to 4 are turned.
enum class RegionRayTurn {
    // Each along the line found last; a ray finding a line found before ends the search.
    AlongLastFound,
    // All three a quarter turn on from the square of ray 1's line (θ: the direction from the
    // click to its foot on that line; θ = 0 when that line is an arc or θ is 0, and then the
    // rays run to +y, −x and −y); a line found before is only not found again.
    FromFirstRay,
};

// Casts the rays from (x, y) over the lines (in list order; of crossings equally near the first
// in the list wins). Ray 1 runs 50000 towards +x. AlongLastFound: while 1, 2 or 3 lines are found
// (each count tried once), the next ray runs from the click along the line found last: F the foot
// of the click on it, P = F + 50000 towards F, the ray's end P − click turned +90°. A line equal
// to one found (all five values within 1, truncated) is not found again; with AlongLastFound the
// later rays are then not cast. A ray crossing nothing ends the search (missed).
RegionRays RegionRays_Cast(const std::vector<LineArc>& lines, float x, float y,
                           RegionRayTurn turn = RegionRayTurn::AlongLastFound);

} // namespace qrt95
