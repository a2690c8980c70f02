#pragma once
// A small floor for the openings of the wall calculation: a wall without a mark, a spandrel wall
// and an arc wall with their wall-list marks, and openings-list entries the tests change.
#include "wallcalc_fixture.h"

#include "calc/wallcalc/opening_bars.h"
#include "calc/wallcalc/wall_openings.h"
#include "shared/model/formula/sheet_text.h"

namespace walltest {

inline QString q(const char* s) { return QString::fromUtf8(s); }

// A 200 mm quarter-circle wall of radius 3000 about (20000, 0).
inline qrt95::WallRec farArcWall()
{
    qrt95::WallRec w = arcWall(QString(), 200, 3000, 90);
    for (LineArc* e : {&w.Sin, &w.L1, &w.L2})
        e->x1 += 20000;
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

// An openings-list mark of a wall key as the list holds it, its sizes in mm.
inline qrt95::DoorMark openingMark(const QString& symbol, const QString& number, const QString& wallKey,
                                   const QString& type, const QString& w, const QString& h)
{
    qrt95::DoorMark m;
    m.Symbol = symbol;
    m.Number = number;
    m.WallKey = wallKey;
    m.OpeningType = type;
    m.maxW = w;
    m.maxH = h;
    return m;
}

// An openings-list entry of a wall key (the list's three-digit form) and sizes in mm, with the
// key by which an opening finds it.
inline calc::WallDoorMark entry(const char* symbol, const char* number, const char* wallKey, const char* type,
                                const char* w, const char* h)
{
    calc::WallDoorMark d;
    d.mark = openingMark(q(symbol), q(number), calc::DoorListWallKey_Normalise(q(wallKey)), q(type), q(w), q(h));
    const qrt95::DoorMark& m = d.mark;
    d.listKey = m.Symbol + m.Number + m.WallKey;
    return d;
}

// Floor 1: wall 1 without a mark, 180 mm, along y = 0; wall 2 the spandrel wall A150H1200 along
// y = 5000 (double layer, vertical bars D10 and D13 alternately); wall 3 the arc wall. Joint
// deduction setting 2, bars on, L1 40.
struct OpeningFloor {
    calc::WallFloor floor;
    calc::WallLists lists;
    calc::OpeningSettings settings{q("2"), q("1"), "40"};

    OpeningFloor()
    {
        floor.floor = 1;
        floor.walls = {wall(QString(), 180, 0, 0, 6000, 0), wall(q("A150H1200"), 150, 0, 5000, 6000, 5000),
                       farArcWall()};
        lists.walls = {listMark(floor.walls[0], 1, q("1"), q("13"), q("10")),
                       listMark(floor.walls[1], 1, q("2"), q("1013"), q("10")),
                       listMark(floor.walls[2], 1, q("1"), q("13"), q("13"))};
    }
};

inline QString formulaValue(const QString& formula) { return qrt95::Formula_Eval(formula); }

// A bar row's columns 4 to 8, the name without its blanks.
struct BarCells {
    QString name, dia, length, joints, count;
    bool operator==(const BarCells&) const = default;
};
inline void PrintTo(const BarCells& b, std::ostream* os)
{
    *os << '{' << b.name.toStdString() << " | " << b.dia.toStdString() << " | " << b.length.toStdString() << " | "
        << b.joints.toStdString() << " | " << b.count.toStdString() << '}';
}

// The element's bar rows, each name checked to fill 30 byte columns.
inline std::vector<BarCells> barCells(const calc::OpeningWork& o)
{
    std::vector<BarCells> out;
    for (int r = 1; r <= o.barRows; ++r) {
        const qrt95::CalcRow& row = o.rows[r - 1];
        EXPECT_EQ(qrt95::StrByteWidth(row.col(4)), 30) << row.col(4).toStdString();
        out.push_back({QString(row.col(4)).remove(QLatin1Char(' ')), row.col(5), row.col(6), row.col(7), row.col(8)});
    }
    return out;
}

} // namespace walltest
