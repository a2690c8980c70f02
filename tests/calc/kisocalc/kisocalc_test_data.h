#pragma once
// Small plan and list records for the foundation calculation's tests, and the values that row
// formulas evaluate to.
#include "support/qstring_print.h"
#include "calc/kisocalc/kiso_floor.h"
#include "calc/kisocalc/kiso_rows.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/list_files.h"
#include "shared/model/sheets/calc_row_groups.h"

#include <gtest/gtest.h>

#include <ostream>

namespace kisotest {

using qrt95::LineArc;

// A rectangle drawn anticlockwise from (x1, y1), its first edge along x.
inline std::vector<LineArc> box(float x1, float y1, float x2, float y2)
{
    return {{x1, y1, 0, x2, y1}, {x2, y1, 0, x2, y2}, {x2, y2, 0, x1, y2}, {x1, y2, 0, x1, y1}};
}

// A closed outline through the points.
inline std::vector<LineArc> polygon(const std::vector<std::pair<float, float>>& pts)
{
    std::vector<LineArc> e;
    for (size_t i = 0; i < pts.size(); ++i) {
        const auto& a = pts[i];
        const auto& b = pts[(i + 1) % pts.size()];
        e.push_back({a.first, a.second, 0, b.first, b.second});
    }
    return e;
}

inline qrt95::KisoRec footing(const QString& name, std::vector<LineArc> edges, float x = 0, float y = 0)
{
    qrt95::KisoRec k;
    k.DksName = name;
    k.DksEdge = std::move(edges);
    k.DksX = x;
    k.DksY = y;
    return k;
}

// A w x d column centred on (x, y).
inline qrt95::ColumnRec column(const QString& name, float x, float y, float w = 600, float d = 600,
                               std::vector<int16_t> parts = {})
{
    qrt95::ColumnRec c;
    c.Name = name;
    c.X = x;
    c.Y = y;
    c.Parts = std::move(parts);
    c.Edges = box(x - w / 2, y - d / 2, x + w / 2, y + d / 2);
    return c;
}

inline qrt95::ColumnPartRec part(float x1, float y1, float x2, float y2)
{
    qrt95::ColumnPartRec p;
    p.TogoFlag = 1;
    for (const LineArc& e : box(x1, y1, x2, y2))
        p.Edges.push_back({2, e});
    return p;
}

// A beam 400 wide along y = yc.
inline qrt95::BeamRec beam(const QString& name, float yc)
{
    qrt95::BeamRec b;
    b.BemName = name;
    b.BemHaba = 400;
    b.Sin = {100, yc, 0, 20000, yc};
    b.A = {100, yc - 200, 0, 20000, yc - 200};
    b.B = {100, yc + 200, 0, 20000, yc + 200};
    return b;
}

// A list mark with the values the tests change most; everything else empty.
struct MarkSpec {
    QString name;
    QString haunch = QStringLiteral("0");   // 法面高
    QString base = QStringLiteral("500");   // ベース高
    QString blinding = QStringLiteral("50");
    QString gravel = QStringLiteral("100");
};

inline qrt95::DksListRec mark(const MarkSpec& s)
{
    qrt95::DksListRec m;
    m.MarkName() = s.name;
    m.v(qrt95::DKSnr) = s.haunch;
    m.v(qrt95::DKSbs) = s.base;
    m.v(qrt95::DKSsc) = s.blinding;
    m.v(qrt95::DKSgr) = s.gravel;
    return m;
}

inline qrt95::DksListRec mark(const QString& name) { return mark(MarkSpec{name}); }

// The element name the row tests give their footing: 13 byte columns.
inline const QString kElementName = QStringLiteral("独基礎(F1+C3)");

// The label after `blanks` half-width blanks.
inline QString pad(int blanks, const QString& label) { return QString(blanks, QLatin1Char(' ')) + label; }

// The value of a formula text, "d" standing for the diameter.
inline double value(const QString& formula, const QString& dia = QString())
{
    const QString v = qrt95::Formula_Eval(qrt95::Formula_dToDia(dia, formula));
    return qrt95::LeadNum(QStringView(v));
}

} // namespace kisotest
