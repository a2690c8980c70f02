#pragma once
// A maximum foundation floor for the pit excavation: 399 isolated footings at the nodes of a
// 21 × 21 grid of 6 m, 512 strip footings and 289 ground beams between them, two overall
// excavations in opposite corners. Every member's grown outline meets its neighbours'.
#include "earthwork/model/earth_structure.h"
#include "earthwork/model/earthwork_state.h"

#include <utility>
#include <vector>

namespace benchpit {

using namespace qrt95;

constexpr int kNodes = 21;
constexpr float kSpan = 6000;

inline float at(int i) { return 10000 + kSpan * float(i); }

inline std::vector<LineArc> rect(float x0, float y0, float x1, float y1)
{
    return {{x0, y0, 0, x1, y0}, {x1, y0, 0, x1, y1}, {x1, y1, 0, x0, y1}, {x0, y1, 0, x0, y0}};
}

inline EarthPlan maximumFloor()
{
    EarthPlan p;
    for (int j = 0; j < kNodes && p.DokuKiso.size() < 399; ++j)
        for (int i = 0; i < kNodes && p.DokuKiso.size() < 399; ++i) {
            DokuKisoRec f;
            f.Name = QStringLiteral("01+F%1").arg(p.DokuKiso.size() + 1);
            f.Edges = rect(at(i) - 1000, at(j) - 1000, at(i) + 1000, at(j) + 1000);
            f.kb = QStringLiteral("1200");
            f.bs = QStringLiteral("500");
            p.DokuKiso.push_back(f);
        }
    auto side = [](float x0, float y0, float x1, float y1) { return LineArc{x0, y0, 0, x1, y1}; };
    std::vector<std::pair<LineArc, bool>> gaps;   // centre line, along x
    for (int j = 0; j < kNodes; ++j)
        for (int i = 0; i + 1 < kNodes; ++i)
            gaps.push_back({side(at(i) + 1000, at(j), at(i + 1) - 1000, at(j)), true});
    for (int i = 0; i < kNodes; ++i)
        for (int j = 0; j + 1 < kNodes; ++j)
            gaps.push_back({side(at(i), at(j) + 1000, at(i), at(j + 1) - 1000), false});
    // the centre line, its two sides at half the width
    auto member = [&](size_t g, float half, auto& m) {
        const auto& [c, alongX] = gaps[g];
        const float dx = alongX ? 0 : half, dy = alongX ? half : 0;
        m.Cen = c;
        m.Men1 = {c.x1 + dx, c.y1 - dy, 0, c.x2 + dx, c.y2 - dy};
        m.Men2 = {c.x1 - dx, c.y1 + dy, 0, c.x2 - dx, c.y2 + dy};
    };
    size_t g = 0;
    for (; p.NunoKiso.size() < 512; ++g) {
        NunoKisoRec s;
        s.Name = QStringLiteral("01+f%1").arg(p.NunoKiso.size() + 1);
        s.kb = QStringLiteral("900");
        member(g, 300, s);
        s.SJ = s.EJ = 2;
        p.NunoKiso.push_back(s);
    }
    for (; p.KisoBeam.size() < 289; ++g) {
        KisoBeamRec b;
        b.Name = QStringLiteral("01+FG%1").arg(p.KisoBeam.size() + 1);
        b.MidHeight = QStringLiteral("1000");
        member(g, 200, b);
        b.SJ = b.EJ = QStringLiteral("J");
        p.KisoBeam.push_back(b);
    }
    return p;
}

inline SouHoriAreaRec overall(float x0, float y0, float x1, float y1)
{
    SouHoriAreaRec a;
    a.Fukasa = QStringLiteral("300");
    for (const LineArc& e : rect(x0, y0, x1, y1))
        a.edges.push_back(EarthDimLine{e});
    return a;
}

// The two overall excavations of the floor.
inline std::vector<SouHoriAreaRec> overallExcavations()
{
    return {overall(at(0) - 3000, at(0) - 3000, at(3) + 3000, at(3) + 3000),
            overall(at(16) - 3000, at(16) - 3000, at(20) + 3000, at(20) + 3000)};
}

} // namespace benchpit
