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

// Casts the rays from (x, y) over the lines (in list order; of crossings equally near the first
// in the list wins). Ray 1 runs 50000 towards +x. While 1, 2 or 3 lines are found (each count
// tried once), the next ray runs from the click along the line found last: F the foot of the
// click on it, P = F + 50000 towards F, the ray's end P − click turned +90°. A line equal to one
// found (all five values within 1, truncated) is not found again, and the later rays are not cast.
RegionRays RegionRays_Cast(const std::vector<LineArc>& lines, float x, float y);

} // namespace qrt95
