#pragma once
// Small floors for the wall model tests: square columns, straight provisional walls, the plan
// scale the on-element tests read.
#include "plan/wall/model/wall_floor.h"
#include "shared/model/state/plan_view_state.h"

#include <gtest/gtest.h>

namespace plan::walltest {

// The scale 1:150 at the base view: 0.15 mm on-line tolerance, 150 mm pick distance.
inline void setPlanScale()
{
    qrt95::planView().ZuScale = 150;
    qrt95::planView().ViewRitu = 1;
}

// A square column of side 2h about (cx, cy), edges anticlockwise from the lower left corner.
inline bool addSquare(WallFloor& f, const QString& name, float cx, float cy, float h = 300, int16_t round = 0)
{
    return f.columns.add(name, round, cx, cy,
                         {{cx - h, cy - h, 0, cx + h, cy - h},
                          {cx + h, cy - h, 0, cx + h, cy + h},
                          {cx + h, cy + h, 0, cx - h, cy + h},
                          {cx - h, cy + h, 0, cx - h, cy - h}});
}

// A straight provisional wall of thickness t on the centre line from (x1, y1) to (x2, y2): the
// first side line on the left of the direction, the second on the right.
inline ProvisionalMember straightWall(float x1, float y1, float x2, float y2, int16_t t)
{
    const double len = std::hypot(double(x2) - x1, double(y2) - y1);
    const float nx = float(-(double(y2) - y1) / len * t / 2), ny = float((double(x2) - x1) / len * t / 2);
    ProvisionalMember k;
    k.width = t;
    k.centre = {x1, y1, 0, x2, y2};
    k.side1 = {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny};
    k.side2 = {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny};
    return k;
}

// A wall already on the floor, as the builder would have stored it (no joints).
inline void addWall(WallFloor& f, float x1, float y1, float x2, float y2, int16_t t)
{
    const ProvisionalMember k = straightWall(x1, y1, x2, y2, t);
    f.walls.push_back(WallRec{0, t, k.attribute, k.centre, k.side1, k.side2, {}, {}});
}

} // namespace plan::walltest
