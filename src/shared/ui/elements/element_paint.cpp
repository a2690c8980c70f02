/*
 * Checks single strokes before they reach the canvas drawing calls, so that the outline drawers
 * can pass array slots unchecked. Lines share the element test, while circles have their own,
 * which is less strict about zeros.
 */
#include "shared/ui/elements/element_paint.h"

#include "shared/model/elements/element_marks.h"
#include "shared/ui/canvas/canvas_draw.h"

#include <cmath>

namespace qrt95 {

namespace {

// Any finite circle but the all-zero one (an empty slot); centres on the axes are drawn.
bool circleSet(float cx, float cy, float r)
{
    // A radius of 0 passes if the centre is not at the origin: (5, 0, 0) is accepted, (0, 0, 0) is
    // not.
    return std::isfinite(cx) && std::isfinite(cy) && std::isfinite(r) && r >= 0 && !(cx == 0 && cy == 0 && r == 0);
}

} // namespace

void Paint_Element(const LineArc& e, int32_t colour, int16_t style)
{
    if (!Element_IsDrawable(e))
        return;
    Shape_Draw(Element_Kind(e.R), e.x1, e.y1, e.R, e.x2, e.y2, colour, style);
}

void Paint_Line(float x1, float y1, float x2, float y2, int32_t colour, int16_t style)
{
    Paint_Element(LineArc{x1, y1, 0, x2, y2}, colour, style);
}

void Paint_LinePic(float x1, float y1, float x2, float y2, int32_t colour, int16_t style)
{
    if (!Element_IsDrawable(LineArc{x1, y1, 0, x2, y2}))
        return;
    Shape_Draw_Pic(kKindLine, x1, y1, 0, x2, y2, colour, style);
}

void Paint_Circle(float cx, float cy, float r, int32_t colour)
{
    if (circleSet(cx, cy, r))
        Shape_Draw(kKindArc, cx, cy, r, 0, 360, colour, 0);
}

void Paint_CirclePic(float cx, float cy, float r, int32_t colour)
{
    if (circleSet(cx, cy, r))
        Shape_Draw_Pic(kKindArc, cx, cy, r, 0, 360, colour, 0);
}

} // namespace qrt95
