#pragma once
// The openings of the semi-frame walls on the plan canvas (with its open magnifier windows) and
// on the printer: a gap across the wall as wide as the opening is along it, with its symbol and
// number. One routine draws both; the screen fills the gap black in a dark blue outline with a
// yellow label, the paper hatches it yellow in a black outline with a black label.
#include "shared/model/geom/plan_point.h"
#include "shared/model/jobfiles/vez_files.h"
#include "platform/core/palette.h"
#include "shared/ui/canvas/canvas_text.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace semiframe {

inline constexpr int32_t kVezDoorOutline = vb::palette::kDarkBlue;
inline constexpr int32_t kVezDoorLabel = vb::palette::kYellow;

// The width of an opening along its wall in millimetres: A, a radius (twice) for the shapes
// "5" and "8".
float VezDoor_Width(const qrt95::VezDoorRec& door);
// The wall of an opening: the first in list order whose centre line holds its point; 0 none.
int VezDoor_Wall(const qrt95::VezDoorRec& door, std::span<const qrt95::VezWallRec> walls);
// The corners of an opening on its straight wall, S1, T1 on face 1 and T2, S2 on face 2 (the
// outline in order): half the width to either side of the feet of its point on the faces, each
// face towards its own start and end. None on an arc wall or on no wall.
std::optional<std::array<qrt95::PlanPoint, 4>> VezDoor_Corners(const qrt95::VezDoorRec& door,
                                                               std::span<const qrt95::VezWallRec> walls);

// The labels of the openings drawn on wall `wall` (1-based): those whose wall it is.
std::vector<qrt95::PlanLabel> VezWall_OpeningLabels(int wall, std::span<const qrt95::VezWallRec> walls,
                                                    std::span<const qrt95::VezDoorRec> doors);
// The same for every wall at once: element wall - 1 for wall `wall`.
std::vector<std::vector<qrt95::PlanLabel>> VezWalls_OpeningLabels(std::span<const qrt95::VezWallRec> walls,
                                                                  std::span<const qrt95::VezDoorRec> doors);

void OneKaikoHeimenDraw(const qrt95::VezDoorRec& door, std::span<const qrt95::VezWallRec> walls);
void OneKaikoHeimenPrint(const qrt95::VezDoorRec& door, std::span<const qrt95::VezWallRec> walls);

} // namespace semiframe
