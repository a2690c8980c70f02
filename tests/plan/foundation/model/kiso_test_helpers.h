#pragma once
// Small foundation plans for the model tests: square footings, straight beams and strips.
#include "plan/foundation/model/kiso_floor.h"

#include <cmath>

namespace plan::kisotest {

// The four edges of a square of side `side` with its lower-left corner at (x, y), anticlockwise.
inline std::vector<LineArc> squareEdges(float x, float y, float side)
{
    return {{x, y, 0, x + side, y},
            {x + side, y, 0, x + side, y + side},
            {x + side, y + side, 0, x, y + side},
            {x, y + side, 0, x, y}};
}

// A straight beam of width w on the centre line, side A on the left of its direction.
inline qrt95::BeamRec beam(const QString& name, float x1, float y1, float x2, float y2, int16_t w = 400)
{
    const double len = std::hypot(double(x2) - x1, double(y2) - y1);
    const float nx = float(-(double(y2) - y1) / len * w / 2), ny = float((double(x2) - x1) / len * w / 2);
    qrt95::BeamRec b;
    b.BemHaba = w;
    b.BemName = name;
    b.Sin = {x1, y1, 0, x2, y2};
    b.A = {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny};
    b.B = {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny};
    return b;
}

// A straight strip on the axis with split dimensions s1 (side 1, on the left) and s2.
inline CfKisoRec strip(const QString& name, int16_t src, float x1, float y1, float x2, float y2, int16_t s1 = 300,
                       int16_t s2 = 300)
{
    const double len = std::hypot(double(x2) - x1, double(y2) - y1);
    const double ux = -(double(y2) - y1) / len, uy = (double(x2) - x1) / len;
    CfKisoRec s;
    s.CftSrc = src;
    s.CftName = name;
    s.CftSplit1 = s1;
    s.CftSplit2 = s2;
    s.CftWidth = int16_t(s1 + s2);
    s.CftAxis = {x1, y1, 0, x2, y2};
    s.CftS1 = {float(x1 + ux * s1), float(y1 + uy * s1), 0, float(x2 + ux * s1), float(y2 + uy * s1)};
    s.CftS2 = {float(x1 - ux * s2), float(y1 - uy * s2), 0, float(x2 - ux * s2), float(y2 - uy * s2)};
    return s;
}

// An arc strip about (cx, cy) on radius r from `start` over `sweep` degrees, sides at r + s1, r - s2.
inline CfKisoRec arcStrip(const QString& name, float cx, float cy, float r, float start, float sweep,
                          int16_t s1 = 300, int16_t s2 = 300)
{
    CfKisoRec s;
    s.CftName = name;
    s.CftSplit1 = s1;
    s.CftSplit2 = s2;
    s.CftWidth = int16_t(s1 + s2);
    s.CftAxis = {cx, cy, r, start, sweep};
    s.CftS1 = {cx, cy, r + s1, start, sweep};
    s.CftS2 = {cx, cy, r - s2, start, sweep};
    return s;
}

} // namespace plan::kisotest
