#pragma once
// An opening kept within its wall: where its width runs past an end of the wall's first face, its
// point slides back along the wall in steps of a tenth of half its width, at most ten, until that
// end lies on the face. A step of the opening commands when an opening is finished or copied; the
// drawers never move an opening.
#include "shared/model/geom/plan_point.h"
#include "shared/model/jobfiles/vez_files.h"

#include <optional>
#include <span>

namespace semiframe {

// The opening's new point (the middle of its outline, on the wall's centre line), or none when it
// fits, stands on no straight wall, or cannot be brought inside in ten steps.
std::optional<qrt95::PlanPoint> VezDoor_FitInWall(const qrt95::VezDoorRec& door,
                                                  std::span<const qrt95::VezWallRec> walls);

} // namespace semiframe
