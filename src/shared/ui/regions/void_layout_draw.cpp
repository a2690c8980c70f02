/*
 * Puts the void layout of a slab on the canvas or on paper. Both functions get shapes and summary
 * from the same Slab_VoidLayout call and differ in the output alone, so a change to the layout
 * reaches screen and printer together.
 */
#include "shared/ui/regions/void_layout_draw.h"

#include "shared/ui/canvas/canvas_draw.h"

namespace qrt95 {

void Slab_VoidLayout_Draw(int16_t p, const QString& name, float refX, float refY, int16_t n,
                          const OutlineArray& X1, const OutlineArray& Y1, const OutlineArray& R,
                          const OutlineArray& X2, const OutlineArray& Y2, int32_t colour, QString& summary)
{
    summary.clear();
    // The layout is complete before the first shape is drawn, and the summary handed back belongs
    // to exactly these shapes.
    const VoidLayout v = Slab_VoidLayout(p, name, refX, refY, n, X1, Y1, R, X2, Y2);
    for (const VoidShape& s : v.shapes)
        Shape_Draw(s.kind, s.e.x1, s.e.y1, s.e.R, s.e.x2, s.e.y2, colour, 0);
    summary = v.summary;
}

void Slab_VoidLayout_Print(int16_t p, const QString& name, float refX, float refY, int16_t n,
                           const OutlineArray& X1, const OutlineArray& Y1, const OutlineArray& R,
                           const OutlineArray& X2, const OutlineArray& Y2, QString& summary)
{
    summary.clear();
    const VoidLayout v = Slab_VoidLayout(p, name, refX, refY, n, X1, Y1, R, X2, Y2);
    for (const VoidShape& s : v.shapes)
        Shape_Print(s.kind, s.e.x1, s.e.y1, s.e.R, s.e.x2, s.e.y2, 0, 0, 1);
    summary = v.summary;
}

} // namespace qrt95
