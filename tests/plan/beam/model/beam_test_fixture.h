#pragma once
// Small floors for the beam model tests: square columns, walls, boundary lines and beams
// already placed, the scale the on-element and pick tests read.
#include "plan/beam/model/beam_gen.h"
#include "shared/model/state/plan_view_state.h"

#include <gtest/gtest.h>

namespace plan::beamtest {

// The scale 1:150 at the base view: 0.15 mm on-line tolerance, 150 mm pick distance.
inline void setPlanScale()
{
    qrt95::planView().ZuScale = 150;
    qrt95::planView().ViewRitu = 1;
}

struct Floor {
    std::vector<WallBeamRec> beams;
    PlanColumns columns;
    std::vector<qrt95::WallRec> walls;
    std::vector<LineArc> boundaries;
    bool wallColumnsCount = true;
    bool wallLinesCount = true;

    BeamSite site() { return BeamSite{beams, columns, walls, boundaries, wallColumnsCount, wallLinesCount, {}, {}}; }

    // A square column of side 2h about (cx, cy), edges anticlockwise from the lower left corner.
    void column(const QString& name, float cx, float cy, float h = 300, int16_t kind = 0)
    {
        columns.add(name, kind, cx, cy,
                    {{cx - h, cy - h, 0, cx + h, cy - h},
                     {cx + h, cy - h, 0, cx + h, cy + h},
                     {cx + h, cy + h, 0, cx - h, cy + h},
                     {cx - h, cy + h, 0, cx - h, cy - h}});
    }
    // A beam already on the floor, free at both ends.
    void beam(float x1, float y1, float x2, float y2, float width)
    {
        const KariBeam k = KariBeam_Straight(x1, y1, x2, y2, width);
        beams.push_back(WallBeamRec{0, Beam_Width(width), {}, k.C, k.A, k.B, {}, {}});
    }
    void wall(float x1, float y1, float x2, float y2, float thickness)
    {
        const KariBeam k = KariBeam_Straight(x1, y1, x2, y2, thickness);
        walls.push_back(qrt95::WallRec{0, int16_t(thickness), {}, k.C, k.A, k.B, {}, {}});
    }
};

} // namespace plan::beamtest
