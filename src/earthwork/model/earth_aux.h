#pragma once
// The auxiliary points and lines of the earthwork window without the window: the snap of a pick
// onto an auxiliary point or a crossing of two auxiliary lines, the line under a pick, the lines
// parallel to a base line at the typed distances, the relative point and the deletion under a pick.
#include "earthwork/model/earthwork_state.h"
#include "shared/model/geom/geom_tolerance.h"

#include <optional>
#include <vector>

namespace qrt95 {

inline constexpr int kMaxHeikoSnpo = 64;   // dimension records of the parallel lines

// The first auxiliary point within the pick distance in x and in y; failing that, the crossing of
// the first two auxiliary lines under the pick that are not parallel (the nearer of two crossings;
// none when they do not cross, whatever other lines lie there).
std::optional<PlanPoint> Earth_HojoKoten_Snap(const EarthworkState& s, PlanPoint pick, const PlanTolerance& t);
// The first auxiliary line under the pick.
std::optional<LineArc> Earth_HojoSen_Find(const EarthworkState& s, PlanPoint pick, const PlanTolerance& t);
// Whether an outline's edge runs along one of the lines: one parallel to it (an arc: on its
// circle) with both of the edge's ends on it.
bool Earth_Line_Along(const std::vector<LineArc>& lines, const LineArc& edge);

// The lines parallel to `base` on the side of `side`, one per distance, each further by the
// distance (distances add up): straight lines across the sheet frame at the drawing scale, each
// with its dimension record from the base line (foot, R 0, foot on the new line); concentric arcs
// for an arc base (none where the radius would be 0 or less), without records. Empty when the
// side lies on the base line (no direction).
struct HeikoLines {
    std::vector<LineArc> lines;
    std::vector<LineArc> snpo;
};
HeikoLines Earth_Heiko_Lines(const LineArc& base, PlanPoint side, const std::vector<float>& distances, float zuScale);

// Removes the auxiliary points the pick snaps onto (the pick moved onto each) and then the lines
// under the pick; what was removed, for the canvas to erase.
struct HojoRemoved {
    std::vector<PlanPoint> points;
    std::vector<LineArc> lines;
    bool any() const { return !points.empty() || !lines.empty(); }
};
HojoRemoved Earth_HojoTenSen_Delete(EarthworkState& s, PlanPoint& pick, const PlanTolerance& t);

} // namespace qrt95
