/*
 * Draws floor columns as outlines, circles or grey fills, working from 1-based arrays or from
 * column records. Both public circle routines share one helper and differ in the painters they
 * pass and in whether the radius is truncated. The record routine sorts its input first: edges of
 * ordinary columns go out as one batch, while round ones are repacked into arrays and sent through
 * the array routine. Loop limits are cut to the array bounds before any element is read. Filling
 * is the one path that changes the caller's arrays.
 */
#include "shared/ui/elements/column_draw.h"

#include "shared/model/elements/element_marks.h"
#include "shared/model/elements/element_names.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/column_files.h"
#include "shared/ui/canvas/canvas_fill.h"
#include "shared/ui/elements/element_paint.h"
#include "shared/ui/regions/area_attr_draw.h"

#include <algorithm>

namespace qrt95 {

namespace {

using LinePainter = void (*)(float, float, float, float, int32_t, int16_t);
using CirclePainter = void (*)(float, float, float, int32_t);

void quadDraw(int16_t n, const vb::Array2<float>& X1, const vb::Array2<float>& Y1, const vb::Array2<float>& X2,
              const vb::Array2<float>& Y2, int32_t colour, float& cx, float& cy, float& r, bool truncate,
              LinePainter line, CirclePainter circle)
{
    // The circle is found before anything is drawn, so a failure leaves the canvas untouched. The
    // three outputs are still written then, as 0, and callers can rely on them being set.
    const auto c = ColumnQuad_Circle(n, X1, Y1, X2, Y2, truncate);
    cx = c ? c->centre.x : 0;
    cy = c ? c->centre.y : 0;
    r = c ? c->r : 0;
    if (!c)
        return;
    // Black edges go first and the circle last: an inscribed circle touches the edges, so black
    // lines drawn later would cut into it. Row n must hold at least four edges, as no bound is
    // checked here.
    for (int i = 1; i <= 4; ++i)
        line(X1(n, i), Y1(n, i), X2(n, i), Y2(n, i), kOutlineBlack, kStyleSolid);
    circle(cx, cy, r, colour);
}

// The last column and edge that every given array holds.
int lastColumn(int count, std::initializer_list<int> bounds)
{
    // The smallest value wins: a count of 5 with bounds 8 and 3 gives 3. A result of 0 or less
    // makes the callers' loops, which start at 1, do nothing.
    int n = count;
    for (int b : bounds)
        n = std::min(n, b);
    return n;
}

int lastEdge(int edges, const vb::Array2<float>& a, const vb::Array2<float>& b, const vb::Array2<float>& c,
             const vb::Array2<float>& d)
{
    // Edges are the second dimension, hence UBound(2), whereas lastColumn is given UBound(1).
    return std::min({edges, a.UBound(2), b.UBound(2), c.UBound(2), d.UBound(2)});
}

} // namespace

void ColumnQuad_Draw(int16_t n, const vb::Array2<float>& X1, const vb::Array2<float>& Y1,
                     const vb::Array2<float>& X2, const vb::Array2<float>& Y2, int32_t colour, float& cx, float& cy,
                     float& r)
{
    quadDraw(n, X1, Y1, X2, Y2, colour, cx, cy, r, false, Paint_Line, Paint_Circle);
}

void ColumnQuad_DrawPic(int16_t n, const vb::Array2<float>& X1, const vb::Array2<float>& Y1,
                        const vb::Array2<float>& X2, const vb::Array2<float>& Y2, int32_t colour, float& cx,
                        float& cy, float& r)
{
    quadDraw(n, X1, Y1, X2, Y2, colour, cx, cy, r, true, Paint_LinePic, Paint_CirclePic);
}

void Columns_Draw(int16_t count, const vb::Array1<int16_t>& roundFlag, const vb::Array1<int16_t>& edgeCount,
                  const vb::Array2<float>& X1, const vb::Array2<float>& Y1, const vb::Array2<float>& X2,
                  const vb::Array2<float>& Y2, int32_t colour)
{
    const int last = lastColumn(count, {roundFlag.UBound(), edgeCount.UBound(), X1.UBound(1), Y1.UBound(1),
                                        X2.UBound(1), Y2.UBound(1)});
    for (int j = 1; j <= last; ++j) {
        if (roundFlag(j) != 0) {
            float cx = 0, cy = 0, r = 0;
            // The circle's values are required outputs of the call and are dropped here.
            ColumnQuad_Draw(int16_t(j), X1, Y1, X2, Y2, colour, cx, cy, r);
            continue;
        }
        const int edges = lastEdge(edgeCount(j), X1, Y1, X2, Y2);
        for (int i = 1; i <= edges; ++i)
            Paint_Line(X1(j, i), Y1(j, i), X2(j, i), Y2(j, i), colour, kStyleSolid);
    }
}

void Column_Fill_Draw(int16_t count, const vb::Array1<int16_t>& roundFlag, const vb::Array1<int16_t>& edgeCount,
                      vb::Array2<float>& X1, vb::Array2<float>& Y1, const vb::Array2<float>& X2,
                      const vb::Array2<float>& Y2, int32_t colour)
{
    (void)roundFlag;
    (void)colour;
    // roundFlag is left out of the bounds because it is never read, so a short flag array does not
    // reduce the columns filled.
    const int last = lastColumn(count, {edgeCount.UBound(), X1.UBound(1), Y1.UBound(1), X2.UBound(1),
                                        Y2.UBound(1)});
    if (last < 1)
        return;
    // The fill reads one outline row of five arrays; the column's own row is copied in with
    // radius 0, and the chained starts are written back to the caller's arrays.
    const int width = std::max({X1.UBound(2), 1});
    // These scratch rows are reused by each column. Only entries 1..n are rewritten, so the calls
    // below must be given n and not width.
    OutlineArray ox1(1, width), oy1(1, width), oR(1, width), ox2(1, width), oy2(1, width);
    ElementArray wx1(width), wy1(width), wx2(width), wy2(width);
    for (int j = 1; j <= last; ++j) {
        // Fewer than three edges enclose no area, so such a column is skipped. The cut to
        // kClmMaxEdges also applies when the arrays are wider.
        const int n = std::min(lastEdge(edgeCount(j), X1, Y1, X2, Y2), kClmMaxEdges);
        if (n < 3)
            continue;
        bool drawable = true;
        for (int i = 1; i <= n; ++i) {
            // Two copies are filled at once: the one-dimensional set serves the inner point
            // search, the one-row set serves the inside test and the fill.
            wx1(i) = ox1(1, i) = X1(j, i);
            wy1(i) = oy1(1, i) = Y1(j, i);
            wx2(i) = ox2(1, i) = X2(j, i);
            wy2(i) = oy2(1, i) = Y2(j, i);
            oR(1, i) = 0;
            // One edge that is not drawable rules out the whole column, since a gap in the outline
            // would let the fill run out.
            drawable = drawable && Element_IsDrawable(LineArc{X1(j, i), Y1(j, i), 0, X2(j, i), Y2(j, i)});
        }
        if (!drawable)
            continue;
        float sx = 0, sy = 0;
        const auto inner = Polygon_InnerPoint(int16_t(n), wx1, wy1, wx2, wy2);
        sx = inner.x;
        sy = inner.y;
        const bool inside = Point_InPolygon({sx, sy}, 1, int16_t(n), ox1, oy1, oR, ox2, oy2);
        if (inside <= 0) {
            // A seed outside the outline would flood the whole canvas.
            continue;
        }
        Polygon_Fill_List(1, sx, sy, kOutlineLightGrey, kOutlineGrey, int16_t(n), ox1, oy1, oR, ox2, oy2);
        // Starts from edge 2 because the first edge has no predecessor in the chain; its start
        // stays as the caller gave it. Skipped columns keep all their coordinates.
        for (int i = 2; i <= n; ++i) {
            X1(j, i) = ox1(1, i);
            Y1(j, i) = oy1(1, i);
        }
    }
}

void ColumnRecs_Draw(const std::vector<ColumnRec>& columns, int32_t colour)
{
    std::vector<LineArc> edges;
    // These pointers refer into the caller's vector, which stays unchanged for the whole call.
    std::vector<const ColumnRec*> round;
    for (const ColumnRec& c : columns) {
        if (c.EnFlag > 0) {
            round.push_back(&c);
            continue;
        }
        for (const LineArc& e : c.Edges)
            edges.push_back(LineArc{e.x1, e.y1, 0, e.x2, e.y2});
    }
    if (!edges.empty()) {
        const int n = int(edges.size());
        // The batch arrays are 1-based while the vector is 0-based, so slot k takes edges[k - 1].
        vb::Array1<float> x1(n), y1(n), r(n), x2(n), y2(n);
        for (int k = 1; k <= n; ++k) {
            const LineArc& e = edges[size_t(k - 1)];
            x1(k) = e.x1, y1(k) = e.y1, r(k) = 0, x2(k) = e.x2, y2(k) = e.y2;
        }
        Boundary_Lines_Draw(colour, int16_t(n), x1, y1, r, x2, y2);
    }
    if (round.empty())
        return;
    const int n = int(round.size());
    vb::Array1<int16_t> flag(n), count(n);
    vb::Array2<float> x1, y1, x2, y2;
    for (auto* a : {&x1, &y1, &x2, &y2})
        a->ReDim(n, kClmMaxEdges);
    for (int i = 1; i <= n; ++i) {
        const ColumnRec& c = *round[size_t(i - 1)];
        // Every row here is a round column, so the flag sends Columns_Draw down its circle branch.
        flag(i) = 1;
        // The cut keeps the copy loop within the kClmMaxEdges slots of a row. Columns_Draw does
        // not read these counts for round columns, but it does limit its loop by the array's size,
        // so the array needs n entries.
        count(i) = int16_t(std::min<size_t>(c.Edges.size(), kClmMaxEdges));
        for (int k = 1; k <= count(i); ++k) {
            const LineArc& e = c.Edges[size_t(k - 1)];
            x1(i, k) = e.x1, y1(i, k) = e.y1, x2(i, k) = e.x2, y2(i, k) = e.y2;
        }
    }
    Columns_Draw(int16_t(n), flag, count, x1, y1, x2, y2, colour);
}

} // namespace qrt95
