/*
 * Draws a strip footing as its two faces, its reference line and the lines across its two ends.
 * The outline runs round in order, the second face being reversed, so that each edge starts where
 * the one before it ends. The order of drawing counts, as later lines cover earlier ones.
 */
#include "earthwork/earth_strip_draw.h"

#include "shared/model/geom/geom_arc.h"
#include "shared/ui/canvas/canvas_draw.h"

#include <array>

namespace qrt95 {

namespace {

LineArc straight(PlanPoint a, PlanPoint b) { return {a.x, a.y, 0, b.x, b.y}; }

// The second face run from its far end.
LineArc backwards(const LineArc& f)
{
    float a = f.x2 + f.y2;
    if (a >= 360)
        a -= 360;
    // Start 30 with sweep -90 gives -60 and then 300, swept by +90. A sum of 0, or one so slightly
    // below it that adding 360 rounds to 360 in float, ends as 0.
    if (!(a > 0)) {
        a += 360;
        if (a == 360)
            a = 0;
    }
    return {f.x1, f.y1, f.R, a, -f.y2};
}

} // namespace

void Earth_StripFooting_Draw(EarthDrawSheet& sheet, const NunoKisoRec& strip, int32_t colour)
{
    if (sheet.mode() == EarthMode::None)
        return;
    const bool paper = sheet.paper();
    const int32_t own = paper ? 0 : colour;
    const double width = 2;
    const PlanEnds a = ArcEnds_FromCentre(strip.Men1);
    const PlanEnds b = ArcEnds_FromCentre(strip.Men2);
    const PlanEnds r = ArcEnds_FromCentre(strip.Cen);
    const bool arc = strip.Men1.R > 0;
    // Straight faces take the straight outline whatever the reference line is.
    const std::array<LineArc, 4> E = arc ? std::array<LineArc, 4>{strip.Men1, straight(a.end, b.end),
                                                                 backwards(strip.Men2), straight(b.start, a.start)}
                                         : std::array<LineArc, 4>{straight(a.start, a.end), straight(a.end, b.end),
                                                                  straight(b.end, b.start), straight(b.start, a.start)};
    sheet.element(E[0], own, 0, width);
    sheet.element(E[2], own, 0, width);
    if (strip.EJ == 0)
        sheet.shape(kKindLine, E[1], own, 0, width);
    if (strip.SJ == 0)
        sheet.shape(kKindLine, E[3], own, 0, width);
    if (strip.EJ == 3)
        sheet.shape(kKindLine, E[1], 0, 0, width);
    if (strip.SJ == 3)
        sheet.shape(kKindLine, E[3], 0, 0, width);
    if (arc) {
        sheet.line(a.start, b.start, 0, 0, width);
        sheet.line(a.end, b.end, 0, 0, width);
    } else {
        // E[2] runs from the second face's far end, so e3.end is that face's start and joins
        // r.start.
        const PlanEnds e1 = ArcEnds_FromCentre(E[0]), e3 = ArcEnds_FromCentre(E[2]);
        sheet.line(e1.start, r.start, 0, 0, width);
        sheet.line(e3.end, r.start, 0, 0, width);
        sheet.line(e1.end, r.end, 0, 0, width);
        sheet.line(e3.start, r.end, 0, 0, width);
    }
    sheet.element(strip.Cen, own, 0, width);
    // These lie on the same points as the end lines above and come last, so on the canvas the
    // footing's colour ends up over anything drawn there in 0.
    sheet.line(a.start, b.start, own, 0, width);
    sheet.line(a.end, b.end, own, 0, width);
}

} // namespace qrt95
