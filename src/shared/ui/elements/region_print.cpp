/*
 * Sends region symbols to the printer through Region_Line_Print and Region_Arc_Print, which drop
 * undrawable elements before Shape_Print gets them. Arrows, clipped lines and outlines are broken
 * down into calls of these two, so the same filter holds for all of them.
 */
#include "shared/ui/elements/region_print.h"

#include "shared/model/elements/element_marks.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_xor.h"

#include <cmath>

namespace qrt95 {

void Region_Line_Print(double x1, double y1, double x2, double y2, int16_t lineStyle)
{
    if (!Element_IsDrawable(LineArc{float(x1), float(y1), 0, float(x2), float(y2)}))
        return;
    Shape_Print(kKindLine, x1, y1, 0, x2, y2, kRegionBlue, lineStyle, 1);
}

void Region_Arc_Print(double cx, double cy, double r, double start, double sweep, int16_t lineStyle, int32_t colour)
{
    // Written as !(r > 0) so that a NaN radius is rejected together with zero and negative ones.
    if (!(r > 0) || !Element_IsDrawable(LineArc{float(cx), float(cy), float(r), float(start), float(sweep)}))
        return;
    Shape_Print(kKindArc, cx, cy, r, start, sweep, colour, lineStyle, 1);
}

void Arrow_Print(double tipX, double tipY, double tailX, double tailY, double headAngle, double headLength)
{
    if (!Element_IsDrawable(LineArc{float(tipX), float(tipY), 0, float(tailX), float(tailY)}))
        return;
    // The zoom divides the head length, so a ViewRitu that is not positive falls back to 1; at
    // ViewRitu 2 a headLength of 300 counts as 150.
    const float zoom = planView().ViewRitu;
    double h1x = 0, h1y = 0, h2x = 0, h2y = 0;
    // This comes before the first line is printed, so an arrow without head corners leaves no bare
    // shaft.
    if (!Arrow_HeadCorners(tipX, tipY, tailX, tailY, headAngle, headLength, zoom > 0 ? zoom : 1.0, h1x, h1y, h2x,
                           h2y))
        return;
    Region_Line_Print(tipX, tipY, tailX, tailY, 0);
    Region_Line_Print(tipX, tipY, h1x, h1y, 0);
    Region_Line_Print(tipX, tipY, h2x, h2y, 0);
    Region_Line_Print(h1x, h1y, h2x, h2y, 0);
}

void Line_InRegion_Print(int16_t lineStyle, double shiftX, double shiftY, double x1, double y1, double x2,
                         double y2, int16_t p, const RegionArraysRef& regions)
{
    // The shift is applied before the clipping, so the region cuts the moved line.
    const float s1x = float(x1 + shiftX), s1y = float(y1 + shiftY);
    const float s2x = float(x2 + shiftX), s2y = float(y2 + shiftY);
    for (const PlanSegment& s : Region_SegmentPieces(regions, p, s1x, s1y, s2x, s2y))
        Region_Line_Print(s.start.x, s.start.y, s.end.x, s.end.y, lineStyle);
}

void Region_Outline_Print(int16_t p, const RegionArraysRef& regions, int16_t lineStyle)
{
    const int n = regions.edges(p);
    for (int e = 1; e <= n; ++e) {
        const LineArc g = regions.edge(p, e);
        // For an arc edge x1, y1 hold the centre and x2, y2 the start angle and sweep.
        if (g.R == 0)
            Region_Line_Print(g.x1, g.y1, g.x2, g.y2, lineStyle);
        else
            Region_Arc_Print(g.x1, g.y1, g.R, g.x2, g.y2, lineStyle);
    }
}

} // namespace qrt95
