#pragma once
// Straight beams for the model tests, and the plan scale the pick tests read.
#include "shared/model/elements/corner_round.h"
#include "shared/model/state/plan_view_state.h"

#include <cmath>

namespace plan::beamtest {

inline void setPlanScale()
{
    qrt95::planView().ZuScale = 150;
    qrt95::planView().ViewRitu = 1;
}

// A straight beam of width w on the centre line from (x1, y1) to (x2, y2): side A on the left
// of the direction, side B on the right.
inline qrt95::CornerMember straightBeam(float x1, float y1, float x2, float y2, float w)
{
    const double len = std::hypot(double(x2) - x1, double(y2) - y1);
    const float nx = float(-(double(y2) - y1) / len * w / 2), ny = float((double(x2) - x1) / len * w / 2);
    return {{x1, y1, 0, x2, y2}, {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny}, {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny}};
}

} // namespace plan::beamtest
