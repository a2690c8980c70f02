#pragma once
// Small floors for the beam model tests: square columns, straight beams, walls, boundary lines,
// the plan scale the on-element tests read.
#include "plan/beam/model/beam_floor.h"
#include "plan/beam/model/beam_c2c.h"
#include "plan/beam/model/beam_gen.h"
#include "shared/model/state/plan_view_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace plan::beamtest {

// The scale 1:150 at the base view: 0.15 mm on-line tolerance, 150 mm pick distance.
inline void setPlanScale()
{
    qrt95::planView().ZuScale = 150;
    qrt95::planView().ViewRitu = 1;
}

// A square column of side 2h about (cx, cy), edges anticlockwise from the lower left corner.
inline bool addSquare(BeamFloor& f, const QString& name, float cx, float cy, float h = 300, int16_t kind = 0,
                      const QString& kaiCode = QStringLiteral("NW"))
{
    return f.columns.add(name, kind, kaiCode, cx, cy,
                         {{cx - h, cy - h, 0, cx + h, cy - h},
                          {cx + h, cy - h, 0, cx + h, cy + h},
                          {cx + h, cy + h, 0, cx - h, cy + h},
                          {cx - h, cy + h, 0, cx - h, cy - h}});
}

// A straight beam of width w on the centre line from (x1, y1) to (x2, y2): face A on the left of
// the direction, face B on the right.
inline BeamRec straightBeam(float x1, float y1, float x2, float y2, int16_t w, const QString& name = {})
{
    const double len = std::hypot(double(x2) - x1, double(y2) - y1);
    const float nx = float(-(double(y2) - y1) / len * w / 2), ny = float((double(x2) - x1) / len * w / 2);
    return BeamRec{0, w, name, {x1, y1, 0, x2, y2}, {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny},
                   {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny}, {}, {}};
}

// A floor with the two canvas toggles, for the beam generation.
struct Floor : BeamFloor {
    bool wallColumnsOn = true;
    bool wallLinesOn = true;

    BeamSite site() { return BeamSite{*this, wallColumnsOn, wallLinesOn, {}, {}}; }
    void column(const QString& name, float cx, float cy, float h = 300, int16_t kind = 0)
    {
        addSquare(*this, name, cx, cy, h, kind);
    }
    // A beam already on the floor, free at both ends.
    void beam(float x1, float y1, float x2, float y2, int16_t w) { beams.push_back(straightBeam(x1, y1, x2, y2, w)); }
    void wall(float x1, float y1, float x2, float y2, int16_t thickness)
    {
        const BeamRec b = straightBeam(x1, y1, x2, y2, thickness);
        walls.push_back(qrt95::WallRec{0, thickness, {}, b.Sin, b.A, b.B, {}, {}});
    }
};

} // namespace plan::beamtest
