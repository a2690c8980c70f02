/*
 * Holds a floor's columns in 1-based arrays of fixed size and tests whether a column's outline
 * contains a point. read fills a set through add, and containing and holds pass the same arrays to
 * Column_Holds. Only add raises count, so rows past count hold no column.
 */
#include "shared/model/elements/plan_columns.h"

#include "shared/model/grid/nearest_points.h"
#include "shared/model/jobfiles/column_files.h"

#include <algorithm>

namespace qrt95 {

PlanColumns::PlanColumns() { c.ReDim(kClmMaxColumns, kClmMaxEdges); }

bool PlanColumns::add(const QString& name, int16_t roundFlag, float cx, float cy, const std::vector<LineArc>& edges)
{
    // Both limits are checked before anything is written, so a refused column leaves the set
    // unchanged. The edge limit is the second dimension of X1, which the other edge arrays share
    // through ReDim.
    if (count >= c.Name.UBound() || int(edges.size()) > c.X1.UBound(2))
        return false;
    ++count;
    c.Name(count) = name;
    c.EnFlag(count) = roundFlag;
    c.RefX(count) = cx;
    c.RefY(count) = cy;
    c.EdgeCount(count) = int16_t(edges.size());
    for (size_t j = 0; j < edges.size(); ++j) {
        const int k = int(j) + 1;
        c.X1(count, k) = edges[j].x1;
        c.Y1(count, k) = edges[j].y1;
        c.X2(count, k) = edges[j].x2;
        c.Y2(count, k) = edges[j].y2;
    }
    return true;
}

void PlanColumns::Arrays::ReDim(int columns, int edges)
{
    EnFlag.ReDim(columns);
    Name.ReDim(columns);
    RefX.ReDim(columns);
    RefY.ReDim(columns);
    EdgeCount.ReDim(columns);
    X1.ReDim(columns, edges);
    Y1.ReDim(columns, edges);
    X2.ReDim(columns, edges);
    Y2.ReDim(columns, edges);
}

bool Column_Holds(const vb::Array1<int16_t>& edgeCount, const vb::Array2<float>& X1, const vb::Array2<float>& Y1,
                  const vb::Array2<float>& X2, const vb::Array2<float>& Y2, int i, float x, float y)
{
    // A column without edges holds nothing; leaving here also keeps X1(i, 1) from being read.
    const int m = edgeCount(i);
    if (m < 1)
        return false;
    float minX = X1(i, 1), maxX = minX, minY = Y1(i, 1), maxY = minY;
    for (int e = 1; e <= m; ++e) {
        minX = std::min({minX, X1(i, e), X2(i, e)});
        maxX = std::max({maxX, X1(i, e), X2(i, e)});
        minY = std::min({minY, Y1(i, e), Y2(i, e)});
        maxY = std::max({maxY, Y1(i, e), Y2(i, e)});
    }
    // The bounding box rejects distant points before any array is copied. Points on the box's
    // border still go on to the outline test.
    if (x < minX || x > maxX || y < minY || y > maxY)
        return false;
    int16_t found = 0, index = 0;
    // The outline is copied to row 1 of one-row arrays, so the polygon search sees this column
    // alone and a hit can only mean column i.
    vb::Array1<int16_t> edges(1);
    edges(1) = int16_t(m);
    vb::Array2<float> x1(1, m), y1(1, m), x2(1, m), y2(1, m);
    for (int e = 1; e <= m; ++e) {
        x1(1, e) = X1(i, e);
        y1(1, e) = Y1(i, e);
        x2(1, e) = X2(i, e);
        y2(1, e) = Y2(i, e);
    }
    Polygon_Find_AtPoint(x, y, 1, edges, x1, y1, x2, y2, found, index);
    return found != 0;
}

PlanColumns PlanColumns::read(int floor)
{
    PlanColumns w;
    // A column that add refuses is skipped and reading goes on, so a column's number here can
    // differ from its position in the file.
    for (const ColumnRec& col : TogoClum_Read(floor))
        w.add(col.Name, col.EnFlag, col.X, col.Y, col.Edges);
    return w;
}

} // namespace qrt95
