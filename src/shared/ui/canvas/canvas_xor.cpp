/*
 * Draws guides that invert the pixels under them, so a second identical call restores the picture.
 * Rubber_Draw sets the pen on the canvas and the open magnifier windows, lets rubberOn pick the
 * shape by kind, and puts the copy pen back; the element and outline functions break their figures
 * into calls of it. Arrows and circles set the pen themselves, surface by surface. Snapped points
 * go into one shared list. Since removal means repeating the drawing, the open windows, the scale
 * and the zoom must be the same for both calls.
 */
#include "shared/ui/canvas/canvas_xor.h"
#include "platform/core/palette.h"

#include "platform/ui/surface.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_view.h"
#include "shared/ui/forms/form_system.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/grid/nearest_points.h"
#include "shared/model/state/plan_view_state.h"

#include <QCoreApplication>
#include <cmath>
#include <vector>

namespace qrt95 {

namespace {

using vb::palette::kRed;
using vb::palette::kWhite;

bool finiteAll(std::initializer_list<double> v)
{
    for (double d : v)
        if (!std::isfinite(d))
            return false;
    return true;
}

// Picture1 followed by the open magnifier windows.
std::vector<vbui::Surface*> xorSurfaces()
{
    // Built anew on each call, as a magnifier window may have opened or closed since the last
    // guide.
    std::vector<vbui::Surface*> out{&Canvas_Picture1()};
    for (int k = 1; k <= 2; ++k)
        if (Canvas_WindowOpen(k))
            out.push_back(&Canvas_PicWindowSurface(k));
    return out;
}

// The nearest-point pick of the model marks its choice with the marker blink.
const bool pointMarkInstalled = [] {
    pointMarkHook() = [](float x, float y) { Marker_Blink(x, y); };
    return true;
}();

void yieldEvents()
{
    // Pending events are handled right here, so their handlers run in the middle of the caller's
    // drawing; without a Qt application nothing is done.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

// Kinds 1 to 4 on one set of surfaces; the pen is already set in exclusive-or.
// Returns true when the full-circle path ended the drawing.
bool rubberOn(const std::vector<vbui::Surface*>& surfaces, int16_t kind, double x1, double y1, double R,
              double x2, double y2, int32_t colour, bool marks)
{
    if (!finiteAll({x1, y1, R, x2, y2}))
        return false;
    switch (kind) {
    case kKindMark: {
        if (!marks)
            return false;
        // Half the cross's width: at scale 150 the arms reach 75 model millimetres each way, one
        // sheet millimetre across in all.
        const double h = 0.5 * planView().ZuScale;
        for (vbui::Surface* s : surfaces) {
            s->Line(x1 - h, y1 - h, x1 + h, y1 + h);
            s->Line(x1 - h, y1 + h, x1 + h, y1 - h);
        }
        return false;
    }
    case kKindLine:
        for (vbui::Surface* s : surfaces)
            s->Line(x1, y1, x2, y2);
        return false;
    case kKindArc: {
        if (R < 0)
            return false;
        // A full turn is drawn as one circle instead of pieces, and this path puts back the solid
        // style and the copy pen itself.
        if (Arc_Pieces(x2, y2).fullCircle) {
            for (vbui::Surface* s : surfaces) {
                s->Circle(x1, y1, R);
                s->setDrawStyle(vbui::vbSolid);
                s->setDrawMode(vbui::vbCopyPen);
            }
            return true;
        }
        for (vbui::Surface* s : surfaces)
            Arc_DrawOn(*s, x1, y1, R, x2, y2, -1);
        return false;
    }
    case kKindBox:
        for (vbui::Surface* s : surfaces)
            s->Line(x1, y1, x2, y2, colour, vbui::LineBox::BF);
        return false;
    default:
        return false;
    }
}

} // namespace

void Rubber_Draw(int16_t kind, double x1, double y1, double R, double x2, double y2, int32_t colour,
                 int16_t /*style*/)
{
    const std::vector<vbui::Surface*> surfaces = xorSurfaces();
    for (vbui::Surface* s : surfaces) {
        s->setDrawMode(vbui::vbXorPen);
        s->setForeColor(colour);
    }
    rubberOn(surfaces, kind, x1, y1, R, x2, y2, colour, true);
    // Put back even when rubberOn drew nothing; otherwise later ordinary drawing would invert
    // pixels instead of covering them.
    for (vbui::Surface* s : surfaces)
        s->setDrawMode(vbui::vbCopyPen);
}

void Rubber_DrawElement(const LineArc& e, int32_t colour)
{
    Rubber_Draw(LineArc_Kind(e), e.x1, e.y1, e.R, e.x2, e.y2, colour, 0);
}

// Works on Picture2 alone and passes marks as false, so kKindMark draws nothing there; the other
// kinds behave as in Rubber_Draw.
void Rubber_Draw_List(int16_t kind, double x1, double y1, double R, double x2, double y2, int32_t colour,
                      int16_t /*style*/)
{
    vbui::Surface& p2 = Canvas_Picture2();
    p2.setDrawMode(vbui::vbXorPen);
    p2.setForeColor(colour);
    rubberOn({&p2}, kind, x1, y1, R, x2, y2, colour, false);
    p2.setDrawMode(vbui::vbCopyPen);
}

bool Arrow_HeadCorners(double x1, double y1, double x2, double y2, double headAngle, double headLength, double z,
                       double& h1x, double& h1y, double& h2x, double& h2y)
{
    const float dx = float(x2 - x1), dy = float(y2 - y1);
    const float L = float(std::sqrt(double(dx) * dx + double(dy) * dy));
    // Zoom 0, which PlanView_Home gives the magnifiers, would divide by zero below, so it is
    // refused like an arrow without length.
    if (L == 0 || !std::isfinite(L) || !(z != 0) || !std::isfinite(z))
        return false;
    const double ux = dx / L, uy = dy / L;
    const double c = std::cos(headAngle * kDegToRad), t = std::sin(headAngle * kDegToRad);
    // The unit vector from tip to tail is turned by the head angle to either side. With the tip at
    // (0, 0), the tail at (300, 0), angle 30, length 10 and zoom 2, k is 5 and the corners are
    // about (4.33, -2.5) and (4.33, 2.5).
    const double k = headLength / z;
    h1x = x1 + k * (ux * c + uy * t);
    h1y = y1 + k * (uy * c - ux * t);
    h2x = x1 + k * (ux * c - uy * t);
    h2y = y1 + k * (uy * c + ux * t);
    return finiteAll({h1x, h1y, h2x, h2y});
}

void Rubber_Line_Draw(double x1, double y1, double x2, double y2, double headAngle, double headLength)
{
    auto drawOn = [&](vbui::Surface& s, double z) {
        s.setDrawMode(vbui::vbXorPen);
        double h1x = 0, h1y = 0, h2x = 0, h2y = 0;
        if (Arrow_HeadCorners(x1, y1, x2, y2, headAngle, headLength, z, h1x, h1y, h2x, h2y)) {
            s.Line(x1, y1, x2, y2, kRed);
            s.Line(x1, y1, h1x, h1y, kRed);
            s.Line(x1, y1, h2x, h2y, kRed);
            s.Line(h1x, h1y, h2x, h2y, kRed);
        }
        s.setDrawMode(vbui::vbCopyPen);
    };
    drawOn(Canvas_Picture1(), planView().ViewRitu);
    for (int k = 1; k <= 2; ++k)
        if (Canvas_WindowOpen(k))
            drawOn(Canvas_PicWindowSurface(k), planView().WinRitu[k]);
}

void Circle_XorDraw(double x, double y, int32_t colour, double radius)
{
    auto drawOn = [&](vbui::Surface& s) {
        s.setDrawMode(vbui::vbXorPen);
        if (finiteAll({x, y, radius}) && radius >= 0)
            s.Circle(x, y, radius, colour);
        s.setDrawMode(vbui::vbCopyPen);
    };
    // Picture2 takes the canvas's place while visible, so removing a circle needs the same
    // visibility as drawing it.
    drawOn(Canvas_Picture2Visible() ? Canvas_Picture2() : Canvas_Picture1());
    for (int k = 1; k <= 2; ++k)
        if (Canvas_WindowOpen(k))
            drawOn(Canvas_PicWindowSurface(k));
}

void Elements_XorDraw(int16_t row, int16_t count, const vb::Array2<float>& x1, const vb::Array2<float>& y1,
                      const vb::Array2<float>& R, const vb::Array2<float>& x2, const vb::Array2<float>& y2,
                      int32_t colour)
{
    for (int i = 1; i <= count; ++i)
        Rubber_Draw(Element_Kind(R(i, row)), x1(i, row), y1(i, row), R(i, row), x2(i, row), y2(i, row), colour,
                    0);
}

void Element_Outline_XorDraw(int16_t k, const vb::Array1<float>& ax1, const vb::Array1<float>& ay1,
                             const vb::Array1<float>& aR, const vb::Array1<float>& ax2,
                             const vb::Array1<float>& ay2, const vb::Array1<float>& bx1,
                             const vb::Array1<float>& by1, const vb::Array1<float>& bR,
                             const vb::Array1<float>& bx2, const vb::Array1<float>& by2, int32_t colour)
{
    // Side a's radius alone decides the form. At 0 the points are the ends themselves and are
    // joined start to start and end to end; above 0, x1 and y1 hold the centre, so the ends are
    // computed first. A negative radius draws nothing.
    if (aR(k) == 0) {
        Rubber_Draw(kKindLine, ax1(k), ay1(k), 0, ax2(k), ay2(k), colour, 0);
        Rubber_Draw(kKindLine, bx1(k), by1(k), 0, bx2(k), by2(k), colour, 0);
        Rubber_Draw(kKindLine, ax1(k), ay1(k), 0, bx1(k), by1(k), colour, 0);
        Rubber_Draw(kKindLine, ax2(k), ay2(k), 0, bx2(k), by2(k), colour, 0);
    } else if (aR(k) > 0) {
        float sax = 0, say = 0, eax = 0, eay = 0, sbx = 0, sby = 0, ebx = 0, eby = 0;
        const qrt95::PlanEnds ends = ArcEnds_FromCentre(LineArc{ax1(k), ay1(k), aR(k), ax2(k), ay2(k)});
        sax = ends.start.x;
        say = ends.start.y;
        eax = ends.end.x;
        eay = ends.end.y;
        const qrt95::PlanEnds ends2 = ArcEnds_FromCentre(LineArc{bx1(k), by1(k), bR(k), bx2(k), by2(k)});
        sbx = ends2.start.x;
        sby = ends2.start.y;
        ebx = ends2.end.x;
        eby = ends2.end.y;
        Rubber_Draw(kKindArc, ax1(k), ay1(k), aR(k), ax2(k), ay2(k), colour, 0);
        Rubber_Draw(kKindLine, eax, eay, 0, ebx, eby, colour, 0);
        Rubber_Draw(kKindArc, bx1(k), by1(k), bR(k), bx2(k), by2(k), colour, 0);
        Rubber_Draw(kKindLine, sbx, sby, 0, sax, say, colour, 0);
    }
}

SnapMarkList& SnapFlag()
{
    static SnapMarkList list;
    return list;
}

void Marks_Erase()
{
    // Only the count is reset: the old coordinates stay in the arrays, and no circle is drawn over
    // here.
    SnapFlag().count = 0;
    Canvas_Picture1().setDrawMode(vbui::vbCopyPen);
}

void Marker_Blink(float x, float y)
{
    // Read once, so both passes use equal radii even if the scale changes while events are
    // handled; at 150 they are 150, 250, 350 and 450.
    const double n = planView().ZuScale;
    for (int k = 0; k <= 3; ++k) {
        Circle_XorDraw(x, y, kWhite, n + 100.0 * k);
        Wait_Seconds(0.025);
    }
    yieldEvents();
    for (int k = 3; k >= 0; --k)
        Circle_XorDraw(x, y, kWhite, n + 100.0 * k);
    yieldEvents();
}

void SnapFlag_Add(float x, float y)
{
    SnapMarkList& l = SnapFlag();
    // Raised before the write, so the first point lands in entry 1 and entry 0 stays unused; at
    // 128 it stops, which keeps the index inside the 129 places.
    if (l.count < kSnapFlagMax)
        ++l.count;
    l.x[l.count] = x;
    l.y[l.count] = y;
    Circle_XorDraw(x, y, kRed, planView().ZuScale / 3.0);
    Marker_Blink(x, y);
}

} // namespace qrt95
