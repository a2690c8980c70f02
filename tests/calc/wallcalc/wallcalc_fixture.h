#pragma once
// Small floors of walls for the wall calculation's tests: straight and arc walls with their side
// lines, beams, slabs and areas over or under them, the wall-list marks of the walls, and a job
// folder on the test's drive root for the runs.
#include "support/qstring_print.h"
#include "calc/wallcalc/wall_calc.h"
#include "calc/wallcalc/wall_floor.h"
#include "support/calc_job.h"

#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/job_settings.h"
#include "shared/model/rebar/wall_list_keys.h"
#include "shared/model/sheets/calc_row_groups.h"
#include "shared/model/state/job_context.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <ostream>

namespace walltest {

using qrt95::LineArc;

inline std::vector<LineArc> box(float x1, float y1, float x2, float y2)
{
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

// A straight wall of the thickness from (x1, y1) to (x2, y2), its side lines half the thickness
// either side.
inline qrt95::WallRec wall(const QString& mark, int16_t t, float x1, float y1, float x2, float y2)
{
    qrt95::WallRec w;
    w.WallAtu = t;
    w.WallZokusei = mark;
    w.Sin = {x1, y1, 0, x2, y2};
    const float len = std::hypot(x2 - x1, y2 - y1);
    const float nx = -(y2 - y1) / len * t / 2, ny = (x2 - x1) / len * t / 2;
    w.L1 = {x1 + nx, y1 + ny, 0, x2 + nx, y2 + ny};
    w.L2 = {x1 - nx, y1 - ny, 0, x2 - nx, y2 - ny};
    return w;
}

// The 5.40 m wall along y = 0 between the faces of columns at x = 0 and x = 6000.
inline qrt95::WallRec spanWall(const QString& mark = QString(), int16_t t = 150)
{
    return wall(mark, t, 300, 0, 5700, 0);
}

// An arc wall about (0, 0) of radius r from 0 over the sweep (degrees).
inline qrt95::WallRec arcWall(const QString& mark, int16_t t, float r, float sweep)
{
    qrt95::WallRec w;
    w.WallAtu = t;
    w.WallZokusei = mark;
    w.Sin = {0, 0, r, 0, sweep};
    w.L1 = {0, 0, r - t / 2.0f, 0, sweep};
    w.L2 = {0, 0, r + t / 2.0f, 0, sweep};
    return w;
}

// A straight beam of the width from (x1, y1) to (x2, y2).
inline qrt95::BeamRec beam(const QString& name, float x1, float y1, float x2, float y2, int16_t width = 300)
{
    const qrt95::WallRec w = wall(QString(), width, x1, y1, x2, y2);
    qrt95::BeamRec b;
    b.BemName = name;
    b.BemHaba = width;
    b.Sin = w.Sin;
    b.A = w.L1;
    b.B = w.L2;
    return b;
}

inline qrt95::BeamMarkRecord beamMark(const QString& name, const QString& depth = QStringLiteral("600"))
{
    qrt95::BeamMarkRecord m;
    m.MarkName = name;
    m.Mheigt = depth;
    return m;
}

inline qrt95::AreaRec area(const QString& kind, const QString& level, float x1, float y1, float x2, float y2)
{
    qrt95::AreaRec a;
    a.AreaKind = kind;
    a.AreaName = level;
    a.AreaHen = box(x1, y1, x2, y2);
    return a;
}
inline qrt95::AreaRec levelArea(const QString& level) { return area(QStringLiteral("水平"), level, -1000, -3000, 7000, 3000); }

inline qrt95::SlabRec slab(const QString& name, float x1, float y1, float x2, float y2)
{
    qrt95::SlabRec s;
    s.SlabName = name;
    for (const LineArc& e : box(x1, y1, x2, y2))
        s.SlabEdges.push_back({QStringLiteral("A"), 0, 0, e});
    return s;
}

inline qrt95::SlbListRec slabMark(const QString& name, const QString& thick)
{
    qrt95::SlbListRec m;
    m.SlbName = name;
    m.SlbAtu = thick;
    return m;
}

// The wall-list mark of a wall of floor f: single layer D13 at 200 both ways by default.
inline qrt95::WallListRecord listMark(const qrt95::WallRec& w, int16_t f = 1, const QString& layout = "1",
                                      const QString& vDia = "13", const QString& hDia = "13")
{
    qrt95::WallListRecord m;
    QString k2;
    qrt95::WallName_SortKeys(f, w.WallAtu, w.WallZokusei, m.Key, k2);
    m.Haikin = layout;
    m.VKei = vDia;
    m.VKan = QStringLiteral("200");
    m.HKei = hDia;
    m.HKan = QStringLiteral("200");
    m.TanHon = QStringLiteral("2");
    m.TanKei = QStringLiteral("16");
    return m;
}

// The job settings the tests start from: one floor below the roof (KaiSu 1), storey 3500, L1 40,
// L2 35, bars off, no joint deduction.
inline qrt95::JobSettings& settings(const char* bars = "0", const char* deduction = "0")
{
    qrt95::JobSettings& s = qrt95::jobSettings();
    s.KaiSu = 1;
    for (int i = 1; i <= 3; ++i) {
        s.KaiName(i) = i == 3 ? QStringLiteral("R") : QString::number(i);
        s.KaiHeight(i) = QStringLiteral("3500");
        s.KaiL1(i) = QStringLiteral("40");
        s.KaiL2(i) = QStringLiteral("35");
    }
    s.TekkinInpSw = QString::fromUtf8(bars);
    s.KataSasihiki = QString::fromUtf8(deduction);
    return s;
}

// A floor of the walls, each with its wall-list mark, and an ordinary column (a frame).
struct Floor {
    calc::WallFloor floor;
    calc::WallLists lists;

    explicit Floor(std::vector<qrt95::WallRec> walls, int16_t f = 1)
    {
        floor.floor = f;
        floor.hasAbove = f <= qrt95::jobSettings().KaiSu;
        floor.walls = std::move(walls);
        floor.ordinaryColumns = 1;
        for (const qrt95::WallRec& w : floor.walls)
            lists.walls.push_back(listMark(w, f));
    }
    // Wall i's pass up to its grouping.
    calc::WallPass pass(int16_t i = 1) const
    {
        calc::WallFloorCalc c(floor, lists, qrt95::jobSettings());
        calc::WallPass w;
        const auto failure = c.Wall_Rows(i, w);
        EXPECT_FALSE(failure.has_value()) << (failure ? failure->text.toStdString() : std::string());
        return w;
    }
};

inline double value(const QString& formula, const QString& dia = QString())
{
    return qrt95::LeadDecimal(qrt95::Formula_Eval(qrt95::Formula_dToDia(dia, formula)));
}

// A job folder on the test's drive root.
class WallJob : public testsupport::CalcJobTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(openJob(QStringLiteral("2026_12_19")));
        settings();
    }
};

} // namespace walltest
