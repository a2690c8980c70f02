#pragma once
// The columns of a floor as a plan window holds them for its walls or beams: name, kind (the
// round-column flag), centre point and straight outline edges, in the arrays the shared
// element procedures take.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace qrt95 {

// Whether the outline of column i (straight edges 1..edgeCount(i) of the (column, edge) arrays)
// holds the point.
bool Column_Holds(const vb::Array1<int16_t>& edgeCount, const vb::Array2<float>& X1, const vb::Array2<float>& Y1,
                  const vb::Array2<float>& X2, const vb::Array2<float>& Y2, int i, float x, float y);

struct PlanColumns {
    // Indexed (column) and (column, edge).
    struct Arrays {
        vb::Array1<int16_t> EnFlag;   // round-column flag: the kind, 0 for a polygon column
        vb::Array1<QString> Name;
        vb::Array1<float> RefX, RefY;
        vb::Array1<int16_t> EdgeCount;
        vb::Array2<float> X1, Y1, X2, Y2;
        void ReDim(int columns, int edges);
    };
    int16_t count = 0;
    Arrays c;

    PlanColumns();
    // Appends a column (edges closed in the given order); false when the arrays are full.
    bool add(const QString& name, int16_t roundFlag, float cx, float cy, const std::vector<LineArc>& edges);
    // Edge e of column i as a line.
    LineArc edge(int i, int e) const { return LineArc{c.X1(i, e), c.Y1(i, e), 0, c.X2(i, e), c.Y2(i, e)}; }
    // The first column (in column order) for which take(i) holds and whose outline holds the
    // point; 0 when none.
    template <class Take>
    int containing(float x, float y, Take take) const
    {
        for (int i = 1; i <= count; ++i)
            if (take(i) && holds(i, x, y))
                return i;
        return 0;
    }
    // Whether the outline of column i holds the point.
    bool holds(int i, float x, float y) const { return Column_Holds(c.EdgeCount, c.X1, c.Y1, c.X2, c.Y2, i, x, y); }
    // The floor's columns from the job's column file.
    static PlanColumns read(int floor);
};

} // namespace qrt95
