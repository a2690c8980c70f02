/*
 * Prints a stair region: the outline, then tread lines and a walking line in the form that
 * Stair_Form finds for lines A and B, and last the texts. Straight treads are clipped copies of
 * line A; on the two curved forms they are rays from the centre of the walking arc. There the
 * walking line must be printed first, because it hands back the start angle and sweep that place
 * the rays. Bad line coordinates suppress treads and walking line but not the outline or the
 * texts.
 */
#include "shared/ui/elements/region_stair_print.h"

#include "platform/core/vb_error.h"
#include "platform/ui/surface.h"
#include "shared/model/elements/element_marks.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_nearest.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/elements/region_print.h"

#include <cmath>

namespace qrt95 {

namespace {

float zu() { return planView().ZuScale; }

PlanPoint midOf(const PlanSegment& s)
{
    return {float((double(s.start.x) + s.end.x) / 2), float((double(s.start.y) + s.end.y) / 2)};
}

float distOf(PlanPoint a, PlanPoint b) { return float(std::hypot(double(b.x) - a.x, double(b.y) - a.y)); }

// Rays from z through the points at radius r and angles start + i × step (i = 1 .. steps − 2),
// each printed between the listed points nearest on either side of the circle.
void treadRays(PlanPoint z, float r, float start, float step, int16_t steps, int16_t lineStyle, int16_t p,
               const RegionArraysRef& regions)
{
    // A and B count as steps themselves, so steps - 2 rays lie between them. With 5 steps and a
    // sweep of 80 the step is 20 degrees, and the rays fall 20, 40 and 60 degrees past the start.
    for (int i = 1; i <= steps - 2; ++i) {
        PlanSegment piece;
        if (Stair_TreadRay(z, r, double(start) + i * double(step), p, regions, piece))
            Region_Line_Print(piece.start.x, piece.start.y, piece.end.x, piece.end.y, lineStyle);
    }
}

void straightStair(const PlanSegment& A, const PlanSegment& B, float Q, int16_t steps, int16_t lineStyle,
                   int16_t p, const RegionArraysRef& regions)
{
    const PlanPoint ma = midOf(A), mb = midOf(B);
    // Two steps or fewer leave no line between A and B; the test also keeps the divisor steps - 1
    // above zero.
    if (steps > 2) {
        // Q is shared out over steps - 1 treads: 1200 with 5 steps gives W = 300 and copies of A
        // at 300, 600 and 900.
        const float W = Q / float(steps - 1);
        float ux = 0, uy = 0;
        const auto v2 = Unit_Vector(ma, mb, W);
        ux = v2.x;
        uy = v2.y;
        float l1x = 0, l1y = 0, l2x = 0, l2y = 0;
        // Line A is lengthened so that its copies can reach the outline where the region is wider
        // than A; Line_InRegion_Print trims them.
        const auto longLine = Seg_ToLongLine({A.start.x, A.start.y}, {A.end.x, A.end.y});
        l1x = longLine.start.x;
        l1y = longLine.start.y;
        l2x = longLine.end.x;
        l2y = longLine.end.y;
        // A first step line without length gives no tread lines.
        if (Element_IsDrawable(LineArc{l1x, l1y, 0, l2x, l2y})) {
            for (int i = 1; i <= steps - 2; ++i)
                Line_InRegion_Print(lineStyle, double(i) * ux, double(i) * uy, l1x, l1y, l2x, l2y, p, regions);
        }
    }
    // The start dot and the arrow from A's midpoint to B's are printed whatever the number of
    // steps.
    Region_Arc_Print(ma.x, ma.y, 0.25 * zu(), 0, 360, lineStyle);
    Arrow_Print(mb.x, mb.y, ma.x, ma.y, 15, zu());
}

void stairTexts(float fontSize, float rise, const QString& name, PlanPoint label)
{
    if (!Point_IsDrawable(label.x, label.y))
        return;
    vbui::Surface& pr = Canvas_Printer();
    if (rise > 0) {
        const QString t = Region_NumberText(rise);
        // Font name and size come before TextWidth, since the centring needs the final width: a
        // text 200 wide at label x 1000 starts at 900.
        pr.setFontName(kPlanFontName);
        if (std::isfinite(fontSize) && fontSize > 0)
            pr.setFontSize(fontSize);
        pr.setCurrentX(label.x - pr.TextWidth(t) / 2);
        pr.setCurrentY(label.y);
        pr.Print(t);
    }
    // The name starts its own text height away from label.y, where the rise starts, so the two do
    // not share a line.
    if (!name.isEmpty()) {
        pr.setCurrentX(label.x - pr.TextWidth(name) / 2);
        pr.setCurrentY(label.y - pr.TextHeight(name));
        pr.Print(name);
    }
}

} // namespace

void Stair_WindingLine_Print(PlanPoint X, const PlanSegment& A, const PlanSegment& B, int16_t p,
                             const RegionArraysRef& regions, float& start, float& sweep)
{
    const float r = distOf(X, midOf(A));
    Stair_WindingArc(X, A, B, p, regions, start, sweep);
    // A sweep of 0 takes sign 0, which makes the shortened sweep 0 as well instead of -5; tail and
    // tip then coincide and no arrow is printed.
    const float sign = sweep > 0 ? 1.0f : (sweep < 0 ? -1.0f : 0.0f);
    // The last 5 degrees are left to the arrow: a sweep of -90 gives (90 - 5) × -1 = -85, so the
    // arc stops at -85 and the arrow runs from there to -90.
    const float shortened = (std::fabs(sweep) - 5) * sign;
    Region_Arc_Print(X.x, X.y, r, start, shortened, 0);
    const PlanPoint tail = Circle_PointAt(X, r, start, shortened), tip = Circle_PointAt(X, r, start, sweep);
    Arrow_Print(tip.x, tip.y, tail.x, tail.y, 15, zu());
}

void Stair_TurnLine_Print(const PlanSegment& A, const PlanSegment& B, int16_t p, const RegionArraysRef& regions,
                          float& start, float& sweep)
{
    const PlanPoint ma = midOf(A);
    const PlanPoint c = Stair_TurnCentre(A, B);
    const float r = distOf(c, ma);
    if (Stair_TurnArc(A, B, p, regions, start, sweep))
        Region_Arc_Print(c.x, c.y, r, start, sweep, 0);
    Region_Arc_Print(ma.x, ma.y, 0.25 * zu(), 0, 360, 0);
    const float sign = sweep > 0 ? 1.0f : -1.0f;
    // The tail sits at the end of the walking arc and the tip at 186 degrees in the same
    // direction. After a sweep of 177 the arrow is thus a chord over 9 degrees that crosses the
    // half-circle mark.
    const PlanPoint tail = Circle_PointAt(c, r, start, sweep), tip = Circle_PointAt(c, r, start, sign * 186);
    Arrow_Print(tip.x, tip.y, tail.x, tail.y, 15, zu());
}

void Stair_Print(float fontSize, int16_t lineStyle, float A1x, float A1y, float A2x, float A2y, float B1x,
                 float B1y, float B2x, float B2y, int16_t steps, float rise, const QString& name, int16_t p,
                 const RegionArraysRef& regions)
{
    Region_Outline_Print(p, regions, lineStyle);
    const PlanSegment A{{A1x, A1y}, {A2x, A2y}}, B{{B1x, B1y}, {B2x, B2y}};
    bool lines = true;
    // A single coordinate that is not finite rules out both lines, as the form of the stair
    // depends on A and B together.
    for (float v : {A1x, A1y, A2x, A2y, B1x, B1y, B2x, B2y})
        lines = lines && std::isfinite(v);
    if (lines) {
        PlanPoint X;
        float Q = 0;
        // Stair_Form also fills X and Q: the winding form uses X as its centre, the straight one
        // uses Q as the length to divide.
        switch (Stair_Form(A, B, X, Q)) {
        case StairForm::Straight:
            straightStair(A, B, Q, steps, lineStyle, p, regions);
            break;
        case StairForm::Winding: {
            float s = 0, w = 0;
            Stair_WindingLine_Print(X, A, B, p, regions, s, w);
            if (steps > 2)
                treadRays(X, distOf(X, midOf(A)), s, w / float(steps - 1), steps, lineStyle, p, regions);
            break;
        }
        case StairForm::TurningBack: {
            float s = 0, w = 0;
            Stair_TurnLine_Print(A, B, p, regions, s, w);
            const PlanPoint c = Stair_TurnCentre(A, B);
            // The treads divide the full half circle, not the 177 degrees of the walking arc; w
            // only gives the direction. With 7 steps the rays stand 180 / 6 = 30 degrees apart,
            // from 30 to 150.
            if (steps > 2)
                treadRays(c, distOf(c, midOf(A)), s, (w > 0 ? 180.0f : -180.0f) / float(steps - 1), steps, lineStyle,
                          p, regions);
            break;
        }
        }
    }
    stairTexts(fontSize, rise, name, regions.label(p));
}

} // namespace qrt95
