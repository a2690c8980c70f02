#pragma once
// Plan records that give the list windows their marks: a slab, a beam, an opening, a stair area,
// a footing and a strip footing, each placed so that the gathering finds it. Header only, on the shared
// model alone: for the window tests and the list window fuzz target.
#include "shared/model/jobfiles/area_files.h"
#include "shared/model/jobfiles/beam_file.h"
#include "shared/model/jobfiles/door_file.h"
#include "shared/model/jobfiles/foundation_files.h"
#include "shared/model/jobfiles/slab_file.h"

#include <QString>

namespace listplans {

// A slab of 2000 square, its left edge at x0.
inline qrt95::SlabRec slab(const QString& name, float x0)
{
    qrt95::SlabRec s;
    s.SlabName = name;
    s.SlabPosX = x0 + 1000;
    s.SlabPosY = 1000;
    const float xs[] = {x0, x0 + 2000, x0 + 2000, x0}, ys[] = {0, 0, 2000, 2000};
    for (int i = 0; i < 4; ++i) {
        qrt95::SlabEdgeRec e;
        e.SlabEdge = {xs[i], ys[i], 0, xs[(i + 1) % 4], ys[(i + 1) % 4]};
        s.SlabEdges.push_back(e);
    }
    return s;
}

// A beam of the width along y from x 0 to 6000.
inline qrt95::BeamRec beam(const QString& name, int16_t width, float y)
{
    return qrt95::BeamRec{0, width, name, {0, y, 0, 6000, y}, {0, y + width / 2.0f, 0, 6000, y + width / 2.0f},
                          {0, y - width / 2.0f, 0, 6000, y - width / 2.0f}, {}, {}};
}

// An opening on the wall at (x, y), its symbol 500 above.
inline qrt95::DoorRec opening(const QString& symbol, const QString& number, float x, float y)
{
    qrt95::DoorRec d;
    d.WallX = x, d.WallY = y, d.KigoX = x, d.KigoY = y + 500;
    d.Kigo = symbol, d.Bango = number;
    return d;
}

// A stair area of 1000 square, its left edge at x.
inline qrt95::AreaRec stairArea(const QString& name, float x)
{
    qrt95::AreaRec a;
    a.AreaKind = QStringLiteral("階段");
    a.AreaName = name;
    a.AreaX = x + 500;
    a.AreaY = 1500;
    a.AreaHen = {{x, 1000, 0, x + 1000, 1000}, {x + 1000, 1000, 0, x + 1000, 2000}, {x + 1000, 2000, 0, x, 2000},
                 {x, 2000, 0, x, 1000}};
    return a;
}

// A footing of 2000 square centred on (x, y).
inline qrt95::KisoRec footing(const QString& name, float x, float y)
{
    qrt95::KisoRec k;
    k.DksName = name;
    k.DksX = x;
    k.DksY = y;
    k.DksArea = 4;
    k.DksPerim = 8000;
    const float h = 1000;
    k.DksEdge = {{x - h, y - h, 0, x + h, y - h}, {x + h, y - h, 0, x + h, y + h},
                 {x + h, y + h, 0, x - h, y + h}, {x - h, y + h, 0, x - h, y - h}};
    return k;
}

// A strip footing of the width along y from x 10000 to 16000.
inline qrt95::CfKisoRec strip(const QString& name, int16_t width, float y)
{
    qrt95::CfKisoRec s;
    s.CftName = name;
    s.CftWidth = width;
    s.CftSplit1 = int16_t(width / 2);
    s.CftSplit2 = int16_t(width - width / 2);
    s.CftSrcCode = 150;
    s.CftAxis = {10000, y, 0, 16000, y};
    s.CftS1 = {10000, y - width / 2.0f, 0, 16000, y - width / 2.0f};
    s.CftS2 = {10000, y + width / 2.0f, 0, 16000, y + width / 2.0f};
    return s;
}

} // namespace listplans
