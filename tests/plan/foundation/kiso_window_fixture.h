#pragma once
// Outlines, a footing, a mat and a strip shared by the foundation window tests.
#include <vector>

#include "shared/model/jobfiles/foundation_files.h"

namespace kisowin {

// A square outline about (cx, cy), counter-clockwise from the bottom left.
inline std::vector<qrt95::LineArc> square(float cx, float cy, float half)
{
    const float l = cx - half, r = cx + half, b = cy - half, t = cy + half;
    return {{l, b, 0, r, b}, {r, b, 0, r, t}, {r, t, 0, l, t}, {l, t, 0, l, b}};
}

// A footing 2000 square about (cx, cy).
inline qrt95::KisoRec footing(const QString& name, float cx, float cy)
{
    return qrt95::KisoRec{name, cx, cy, 4.0f, 8000, square(cx, cy, 1000)}.stored();
}

// The mat "FS1", 4000 square about (13000, 13500), at GL-1500.
inline qrt95::BetaKisoRec matFS1()
{
    qrt95::BetaKisoRec m;
    m.BetaEdge = square(13000, 13500, 2000);
    m.BetaX = 13000;
    m.BetaY = 13500;
    m.BetaName = QStringLiteral("FS1");
    m.BetaDepth = QStringLiteral("GL-1500");
    return m.stored();
}

// A strip of 800 under FG1 (10300, 10000) to (15700, 10000), its ends free.
inline qrt95::CfKisoRec stripUnderFG1()
{
    qrt95::CfKisoRec c;
    c.CftSrc = 1;
    c.CftName = QStringLiteral("FG1");
    c.CftWidth = 800;
    c.CftSplit1 = c.CftSplit2 = 400;
    c.CftAxis = {10300, 10000, 0, 15700, 10000};
    c.CftS1 = {10300, 10400, 0, 15700, 10400};
    c.CftS2 = {10300, 9600, 0, 15700, 9600};
    return c.stored();
}

} // namespace kisowin
