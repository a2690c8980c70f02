/*
 * Draws earthwork arrows on the plan picture and on the open magnifier windows, and wave lines on
 * the screen or the printer. An arrow is worked out afresh for each surface because its barb
 * length differs there, while a wave line is a list of arcs computed first and then sent one by
 * one to the chosen output.
 */
#include "shared/ui/regions/earth_draw.h"

#include "platform/ui/surface.h"
#include "shared/model/regions/earth_geom.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"

#include <cmath>

namespace qrt95 {

namespace {

constexpr int kCopyPen = 13;

// c and sn are the cosine and sine of the half-angle. The unit vector from the tip back to the
// tail is turned by it both ways and scaled by b: tail (0, 0), tip (10, 0), 30 degrees and b = 2
// put the barb ends near (8.27, 1) and (8.27, -1).
void arrowOn(vbui::Surface& s, float x1, float y1, float x2, float y2, double c, double sn, double b, int32_t colour)
{
    const double dx = double(x1) - x2, dy = double(y1) - y2, L = std::hypot(dx, dy);
    // A zero length has no direction to divide by, so no line is drawn, but the pen mode is still
    // set below.
    if (L > 0) {
        const double ux = dx / L, uy = dy / L;
        const double t1x = x2 + b * (ux * c + uy * sn), t1y = y2 + b * (-ux * sn + uy * c);
        const double t2x = x2 + b * (ux * c - uy * sn), t2y = y2 + b * (ux * sn + uy * c);
        s.Line(x2, y2, x1, y1, colour);
        s.Line(x2, y2, t1x, t1y, colour);
        s.Line(x2, y2, t2x, t2y, colour);
        s.Line(t1x, t1y, t2x, t2y, colour);
    }
    s.setDrawMode(kCopyPen);
}

} // namespace

void Earth_Arrow_Draw(float x1, float y1, float x2, float y2, float halfAngle, float barb, int32_t colour)
{
    const double a = double(halfAngle) * kDegToRad, c = std::cos(a), sn = std::sin(a);
    arrowOn(Canvas_Picture1(), x1, y1, x2, y2, c, sn, barb, colour);
    for (int k = 1; k <= 2; ++k) {
        const float ritu = planView().WinRitu[k];
        if (ritu != 0 && Canvas_PicWindow(k) != nullptr)
            arrowOn(Canvas_PicWindowSurface(k), x1, y1, x2, y2, c, sn, barb / ritu, colour);
    }
}

void Earth_WaveLine_Draw(const LineArc& e, int32_t colour, const QString& kind)
{
    const bool screen = kind == QStringLiteral("D");
    if (!screen && kind != QStringLiteral("P"))
        return;
    for (const LineArc& w : Earth_WaveLine_Arcs(e)) {
        if (screen)
            Shape_Draw(kKindArc, w.x1, w.y1, w.R, w.x2, w.y2, colour, 0);
        else
            Shape_Print(kKindArc, w.x1, w.y1, w.R, w.x2, w.y2, 0, 0, 2);
    }
}

} // namespace qrt95
