/*
 * Passes the calculations' marks on to the canvas drawing functions by unpacking each LineArc,
 * holding no state of its own; shape is styled with style 0, and only outline rearranges its data
 * first.
 */
#include "shared/ui/canvas/canvas_calc_marks.h"

#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/canvas/canvas_xor.h"

#include <algorithm>

namespace qrt95 {

void CanvasCalcMarks::shape(int16_t kind, const LineArc& e, int32_t colour)
{
    Shape_Draw(kind, e.x1, e.y1, e.R, e.x2, e.y2, colour, 0);
}

void CanvasCalcMarks::styled(int16_t kind, const LineArc& e, int32_t colour, int16_t style)
{
    Shape_Draw(kind, e.x1, e.y1, e.R, e.x2, e.y2, colour, style);
}

void CanvasCalcMarks::text(float x, float y, const QString& text, float size, int32_t colour)
{
    Label_Text_Draw(x, y, text, size, colour);
}

void CanvasCalcMarks::rubber(int16_t kind, const LineArc& e, int32_t colour)
{
    Rubber_Draw(kind, e.x1, e.y1, e.R, e.x2, e.y2, colour, 0);
}

void CanvasCalcMarks::circle(float x, float y, int32_t colour, float radius)
{
    Circle_XorDraw(x, y, colour, radius);
}

void CanvasCalcMarks::outline(int16_t row, int16_t n, const vb::Array2<float>& x1, const vb::Array2<float>& y1,
                              const vb::Array2<float>& R, const vb::Array2<float>& x2, const vb::Array2<float>& y2,
                              int32_t colour)
{
    // The calculations hold outlines by (element, edge); the exclusive-or list form takes
    // them by (edge, element).
    if (row < x1.LBound(1) || row > x1.UBound(1))
        return;
    // Only x1 is asked for its bounds, so the other four arrays must reach at least as far. An n
    // beyond the row is cut, and one of 0 or less draws nothing.
    const int edges = std::clamp<int>(n, 0, x1.UBound(2));
    if (edges == 0)
        return;
    vb::Array2<float> t[5];
    const vb::Array2<float>* from[5] = {&x1, &y1, &R, &x2, &y2};
    for (int a = 0; a < 5; ++a) {
        // The one outline becomes element 1 of the copy: row 7 with 4 edges moves from (7, 1..4)
        // to (1..4, 1).
        t[a].ReDim(edges, 1);
        for (int k = 1; k <= edges; ++k)
            t[a](k, 1) = (*from[a])(row, k);
    }
    Elements_XorDraw(1, int16_t(edges), t[0], t[1], t[2], t[3], t[4], colour);
}

} // namespace qrt95
