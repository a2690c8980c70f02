#pragma once
// Slabs, slab-list marks and evaluated formulas for the tests of the slab calculation.
#include "support/qstring_print.h"
#include "shared/model/formula/formula_eval.h"
#include "shared/model/formula/number_text.h"
#include "shared/model/jobfiles/slab_file.h"
#include "shared/model/jobfiles/slab_list_file.h"

#include <QString>
#include <cstring>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

namespace slabtest {

// A closed outline through the points, edge i of kind kinds[i] (the last kind repeated; a blank
// is the empty kind).
inline std::vector<qrt95::SlabEdgeRec> outline(const std::vector<std::pair<float, float>>& pts, const char* kinds)
{
    std::vector<qrt95::SlabEdgeRec> e;
    for (size_t i = 0; i < pts.size(); ++i) {
        const auto& a = pts[i];
        const auto& b = pts[(i + 1) % pts.size()];
        qrt95::SlabEdgeRec r;
        r.SlabEdgeKind = QString(QLatin1Char(kinds[i % strlen(kinds)])).trimmed();
        r.SlabEdge = {a.first, a.second, 0, b.first, b.second};
        e.push_back(r);
    }
    return e;
}

inline qrt95::SlabRec slab(const QString& name, std::vector<qrt95::SlabEdgeRec> edges, float x, float y)
{
    qrt95::SlabRec s;
    s.SlabName = name;
    s.SlabEdges = std::move(edges);
    s.SlabPosX = x;
    s.SlabPosY = y;
    return s;
}

inline qrt95::SlbListRec mark(const QString& name, const QString& thick)
{
    qrt95::SlbListRec m;
    m.SlbName = name;
    m.SlbAtu = thick;
    return m;
}

inline double eval(const QString& f)
{
    const QString v = qrt95::Formula_Eval(f);
    return qrt95::LeadNum(QStringView(v));
}

} // namespace slabtest
