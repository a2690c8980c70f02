#include "shared/ui/canvas/canvas_calc_marks.h"

#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"

namespace qrt95 {

void CanvasCalcMarks::shape(int16_t kind, const LineArc& e, int32_t colour)
{
    Shape_Draw(kind, e.x1, e.y1, e.R, e.x2, e.y2, colour, 0);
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
    Elements_XorDraw(row, n, x1, y1, R, x2, y2, colour);
}

} // namespace qrt95
