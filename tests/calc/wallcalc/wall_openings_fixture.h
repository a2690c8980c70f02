#pragma once
// A small floor for the openings of the wall calculation: walls without a mark, a spandrel wall
// and an arc wall, their wall-list entries, and openings-list entries the tests change.
#include "calc/wallcalc/opening_bars.h"
#include "calc/wallcalc/wall_openings.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/formula/sheet_text.h"
#include "shared/model/jobfiles/job_settings.h"

#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace walltest {

inline QString q(const char* s) { return QString::fromUtf8(s); }

// A straight wall along y from x1 to x2.
inline qrt95::WallRec wall(const QString& mark, int16_t thick, float x1, float x2, float y)
{
    qrt95::WallRec w;
    w.WallAtu = thick;
    w.WallZokusei = mark;
    w.Sin = {x1, y, 0, x2, y};
    w.L1 = {x1, y - thick / 2.0f, 0, x2, y - thick / 2.0f};
    w.L2 = {x1, y + thick / 2.0f, 0, x2, y + thick / 2.0f};
    return w;
}

// A quarter-circle wall about (cx, cy).
inline qrt95::WallRec arcWall(int16_t thick, float cx, float cy, float r)
{
    qrt95::WallRec w;
    w.WallAtu = thick;
    w.Sin = {cx, cy, r, 0, 90};
    w.L1 = {cx, cy, r - thick / 2.0f, 0, 90};
    w.L2 = {cx, cy, r + thick / 2.0f, 0, 90};
    return w;
}

inline qrt95::DoorRec door(const char* symbol, const char* number, float x, float y)
{
    qrt95::DoorRec d;
    d.WallX = x;
    d.WallY = y;
    d.Kigo = q(symbol);
    d.Bango = q(number);
    return d;
}

// An openings-list entry of a wall key (the list's three-digit form) and sizes in mm.
inline qrt95::DoorMark entry(const char* symbol, const char* number, const char* wallKey, const char* type,
                             const char* w, const char* h)
{
    qrt95::DoorMark m;
    m.Symbol = q(symbol);
    m.Number = q(number);
    m.WallKey = q(wallKey);
    m.OpeningType = q(type);
    m.maxW = q(w);
    m.maxH = q(h);
    return m;
}

inline qrt95::WallListRecord wallMark(const char* key, const char* layers, const char* vKei, const char* hKei)
{
    qrt95::WallListRecord r;
    r.Key = q(key);
    r.Haikin = q(layers);
    r.VKei = q(vKei);
    r.VKan = q("200");
    r.HKei = q(hKei);
    r.HKan = q("200");
    return r;
}

// Floor 1: wall 1 without a mark, 180 mm, along y = 0; wall 2 the spandrel wall A150H1200 along
// y = 5000; wall 3 a 200 mm arc wall of radius 3000 about (20000, 0).
inline calc::WallOpeningsInput floorInput()
{
    calc::WallOpeningsInput in;
    in.floor = 1;
    in.walls = {wall(QString(), 180, 0, 6000, 0), wall(q("A150H1200"), 150, 0, 6000, 5000), arcWall(200, 20000, 0, 3000)};
    in.wallList = {wallMark("00000180.", "1", "13", "10"), wallMark("01650150.1200", "2", "1013", "10"),
                   wallMark("00000200.", "1", "13", "13")};
    in.settings = {q("2"), q("1"), q("40")};
    return in;
}

inline QString value(const QString& formula) { return qrt95::Formula_Eval(formula); }

// A bar row's columns 4 to 8, the name without its padding.
struct BarCells {
    QString name, dia, length, joints, count;
    bool operator==(const BarCells&) const = default;
};
inline void PrintTo(const BarCells& b, std::ostream* os)
{
    *os << '{' << b.name.toStdString() << " | " << b.dia.toStdString() << " | " << b.length.toStdString() << " | "
        << b.joints.toStdString() << " | " << b.count.toStdString() << '}';
}

inline std::vector<BarCells> barCells(const calc::OpeningWork& o)
{
    std::vector<BarCells> out;
    for (int r = 1; r <= o.barRows; ++r) {
        const qrt95::CalcRow& row = o.rows[r - 1];
        EXPECT_EQ(qrt95::StrByteWidth(row.col(4)), 30) << row.col(4).toStdString();
        out.push_back({row.col(4).trimmed(), row.col(5), row.col(6), row.col(7), row.col(8)});
    }
    return out;
}

} // namespace walltest
