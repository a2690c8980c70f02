#pragma once
// Semi-frame records the tests build: straight walls with their faces half the thickness either
// side, openings with their label, and a floor of both.
#include "semiframe/model/vez_floor.h"
#include "shared/model/jobfiles/vez_files.h"

#include <cmath>
#include <vector>

namespace vezrec {

// A wall from (x1, y1) to (x2, y2). Face1 lies on the lower side (smaller y across, smaller x
// upright, to the right of its way for a slanting one) and Face2 on the other, or the other way
// round when face1High.
inline qrt95::VezWallRec vezWall(const char* kind, float x1, float y1, float x2, float y2, int16_t thick = 100,
                                 bool face1High = false)
{
    qrt95::VezWallRec w;
    w.Thick = thick;
    w.KindText = kind;
    const float half = thick / 2.0f * (face1High ? -1 : 1);
    float dx = y1 == y2 ? 0 : half, dy = y1 == y2 ? half : 0;
    if (x1 != x2 && y1 != y2) {
        const float len = std::hypot(x2 - x1, y2 - y1);
        dx = -(y2 - y1) / len * half;
        dy = (x2 - x1) / len * half;
    }
    w.Cen = {x1, y1, 0, x2, y2};
    w.Face1 = {x1 - dx, y1 - dy, 0, x2 - dx, y2 - dy};
    w.Face2 = {x1 + dx, y1 + dy, 0, x2 + dx, y2 + dy};
    return w;
}

// Opening "AW" number nb of type "1" at (x, y), 0.9 wide and `height` high, its label
// (labelDx, labelDy) away.
inline qrt95::VezDoorRec vezDoor(float x, float y, const char* nb, float labelDx, float labelDy,
                                 const char* height = "2")
{
    qrt95::VezDoorRec d;
    d.Drmx = x;
    d.Drmy = y;
    d.jDhjX = x + labelDx;
    d.jDhjY = y + labelDy;
    d.jDkg = "AW";
    d.jDnb = nb;
    d.jDtp = "1";
    d.SnpA = "0.9";
    d.SnpB = height;
    return d;
}

inline qrt95::VezPlanFloor vezFloor(std::vector<qrt95::VezWallRec> walls, std::vector<qrt95::VezDoorRec> doors)
{
    qrt95::VezPlanFloor f;
    f.walls = std::move(walls);
    f.doors = std::move(doors);
    return f;
}

} // namespace vezrec
