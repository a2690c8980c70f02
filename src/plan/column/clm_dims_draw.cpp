/*
 * Draws the outlines of parts and columns in a given colour, choosing between the circle of a
 * round entry and its separate edges. The two Shape functions make that choice and pass on to
 * ClmRound_Draw or the matching Edges function, which callers can also use directly.
 */
#include "plan/column/clm_dims_draw.h"

#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/elements/column_draw.h"

namespace plan {

void ClmRound_Draw(const std::vector<qrt95::LineArc>& edges, int32_t colour)
{
    vb::Array2<float> x1(1, 4), y1(1, 4), x2(1, 4), y2(1, 4);
    // Edges beyond the fourth are ignored.
    for (int k = 1; k <= 4 && k <= int(edges.size()); ++k) {
        const qrt95::LineArc& e = edges[size_t(k - 1)];
        x1(1, k) = e.x1;
        y1(1, k) = e.y1;
        x2(1, k) = e.x2;
        y2(1, k) = e.y2;
    }
    float cx = 0, cy = 0, r = 0;
    qrt95::ColumnQuad_Draw(1, x1, y1, x2, y2, colour, cx, cy, r);
}

void ClmPartEdges_Draw(const ColumnPartRec& p, int32_t colour)
{
    // A radius above 0 makes the edge an arc whatever its Kind says.
    for (const ClmEdge& e : p.Edges)
        qrt95::Shape_Draw(e.e.R > 0 ? qrt95::kKindArc : e.Kind, e.e.x1, e.e.y1, e.e.R, e.e.x2, e.e.y2, colour, 0);
}

void ClmColumnEdges_Draw(const ColumnRec& c, int32_t colour)
{
    for (const qrt95::LineArc& e : c.Edges)
        qrt95::Shape_Draw(qrt95::kKindLine, e.x1, e.y1, 0, e.x2, e.y2, colour, 0);
}

void ClmPartShape_Draw(const ColumnPartRec& p, int32_t colour)
{
    // A round entry with fewer than four edges cannot give the square, so it is drawn edge by
    // edge.
    if (p.EnFlag != 0 && p.Edges.size() >= 4) {
        ClmRound_Draw(p.lineArcs(), colour);
        return;
    }
    ClmPartEdges_Draw(p, colour);
}

void ClmColumnShape_Draw(const ColumnRec& c, int32_t colour)
{
    if (c.EnFlag != 0 && c.Edges.size() >= 4) {
        ClmRound_Draw(c.Edges, colour);
        return;
    }
    ClmColumnEdges_Draw(c, colour);
}

} // namespace plan
