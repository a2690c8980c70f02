#pragma once
// Stair areas, walls and stair-list rows for the stair calculation's tests.
#include "support/qstring_print.h"
#include "calc/staircalc/stair_floor.h"
#include "shared/model/jobfiles/stair_list_file.h"

#include <QString>
#include <initializer_list>
#include <utility>
#include <ostream>
#include <vector>
#include "support/want_texts.h"

namespace stairtest {

using Pt = std::pair<float, float>;

// A closed outline through the points; the entrance and top lines are edges ea and ta (0-based).
inline qrt95::AreaRec stairArea(const QString& name, std::vector<Pt> pts, int ea, int ta, float rise, float steps)
{
    qrt95::AreaRec a;
    a.AreaKind = want::kAreaStairs;
    a.AreaName = name;
    float sx = 0, sy = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        const Pt p = pts[i], q = pts[(i + 1) % pts.size()];
        a.AreaHen.push_back(qrt95::LineArc{p.first, p.second, 0, q.first, q.second});
        sx += p.first;
        sy += p.second;
    }
    a.AreaX = sx / float(pts.size());
    a.AreaY = sy / float(pts.size());
    const qrt95::LineArc e = a.AreaHen[size_t(ea)], t = a.AreaHen[size_t(ta)];
    a.Height = rise;
    a.Spacing = steps;
    a.Line1X1 = e.x1, a.Line1Y1 = e.y1, a.Line1X2 = e.x2, a.Line1Y2 = e.y2;
    a.Line2X1 = t.x1, a.Line2Y1 = t.y1, a.Line2X2 = t.x2, a.Line2Y2 = t.y2;
    return a;
}

// A straight flight w wide and d long from (x, y): entrance along the bottom, top along the top.
inline qrt95::AreaRec straightStair(const QString& name, float x, float y, float w = 1200, float d = 3000,
                                    float rise = 1500, float steps = 11)
{
    return stairArea(name, {{x, y}, {x + w, y}, {x + w, y + d}, {x, y + d}}, 0, 2, rise, steps);
}

// A wall along the line with its sides half the thickness either side.
inline qrt95::WallRec wallAlong(float x1, float y1, float x2, float y2, float thickness = 150)
{
    qrt95::WallRec w;
    w.WallAtu = int16_t(thickness);
    const bool alongX = y1 == y2;
    const float ox = alongX ? 0 : thickness / 2, oy = alongX ? thickness / 2 : 0;
    w.Sin = {x1, y1, 0, x2, y2};
    w.L1 = {x1 - ox, y1 - oy, 0, x2 - ox, y2 - oy};
    w.L2 = {x1 + ox, y1 + oy, 0, x2 + ox, y2 + oy};
    return w;
}

inline calc::StairFloor floorOf(std::vector<qrt95::AreaRec> areas, std::vector<qrt95::WallRec> walls = {},
                                int16_t floor = 1)
{
    calc::StairFloor f;
    f.floor = floor;
    f.areas = std::move(areas);
    f.walls = std::move(walls);
    f.fillRegions();
    return f;
}

// A stair-list row: slab 150, bars 3-D13, zigzag D10@200, under-step D13, top D13@200, bottom
// D16@200; item 3 and the gravel as given.
inline qrt95::KdnListRec listRow(const QString& name, const QString& base = QString(), const QString& gravel = QString())
{
    qrt95::KdnListRec r;
    r.KdnName = name;
    r.KdnSyaAT = QStringLiteral("150");
    r.KdnBaseCode = base;
    r.KdnGRisi = gravel;
    r.KdnDanHon = QStringLiteral("3");
    r.KdnDanKei = QStringLiteral("13");
    r.KdnInaZumaKei = QStringLiteral("10");
    r.KdnInaZumaKan = QStringLiteral("200");
    r.KdnDanDneKei = QStringLiteral("13");
    r.KdnSyaTyoUpKei = QStringLiteral("13");
    r.KdnSyaTyoUpKan = QStringLiteral("200");
    r.KdnSyaTyoDnKei = QStringLiteral("16");
    r.KdnSyaTyoDnKan = QStringLiteral("200");
    return r;
}

} // namespace stairtest
