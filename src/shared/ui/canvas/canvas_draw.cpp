#include "shared/ui/canvas/canvas_draw.h"

#include "platform/ui/surface.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_view.h"
#include "shared/model/geom/geom_point.h"
#include "shared/model/geom/geom_arc.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/state/plan_view_state.h"

#include <cmath>
#include <vector>

namespace qrt95 {

namespace {

bool finite5(double a, double b, double c, double d, double e)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(e);
}

// One element on one surface; the caller has set ForeColor and DrawStyle.
// lineColour < 0 draws in ForeColor. Returns true when the full-circle path was taken.
bool drawElement(vbui::Surface& s, int16_t kind, double x1, double y1, double R, double x2, double y2,
                 double h, int32_t lineColour)
{
    if (!finite5(x1, y1, R, x2, y2))
        return false;
    switch (kind) {
    case kKindMark:
        s.setDrawStyle(vbui::vbSolid);
        s.Line(x1 - h, y1 - h, x1 + h, y1 + h, lineColour);
        s.Line(x1 - h, y1 + h, x1 + h, y1 - h, lineColour);
        return false;
    case kKindLine:
        s.Line(x1, y1, x2, y2, lineColour);
        return false;
    case kKindArc:
        return Arc_DrawOn(s, x1, y1, R, x2, y2, lineColour);
    default:
        return false;
    }
}

// One element in a colour and line style, the style back to solid afterwards.
void drawStyled(vbui::Surface& s, int16_t kind, double x1, double y1, double R, double x2, double y2,
                int32_t colour, int16_t style, double markHalfSize)
{
    s.setForeColor(colour);
    s.setDrawStyle(style);
    drawElement(s, kind, x1, y1, R, x2, y2, markHalfSize, -1);
    s.setDrawStyle(vbui::vbSolid);
}

double zuScale() { return planView().ZuScale; }

// Polygon_Offset draws its result through this: on the list sheet while it is visible,
// else on the plan canvas and its magnifier windows.
void drawOffsetOutline(std::span<const LineArc> edges, int32_t colour, int16_t style)
{
    const bool onList = Canvas_Picture2Visible();
    for (const LineArc& e : edges) {
        if (onList)
            Shape_Draw_Pic(Element_Kind(e.R), e.x1, e.y1, e.R, e.x2, e.y2, colour, style);
        else
            Shape_Draw(Element_Kind(e.R), e.x1, e.y1, e.R, e.x2, e.y2, colour, style);
    }
}

const bool offsetDrawingInstalled = [] {
    polygonOffsetDrawHook() = drawOffsetOutline;
    return true;
}();

} // namespace

void installCanvasDrawing()
{
    polygonOffsetDrawHook() = drawOffsetOutline;
}

ArcPieces Arc_Pieces(double s, double w)
{
    ArcPieces p;
    if (!std::isfinite(s) || !std::isfinite(w))
        return p;
    if (s == 0 && w == 360) {
        p.fullCircle = true;
        return p;
    }
    if (w == 0)
        return p;
    auto add = [&p](double from, double to) {
        p.from[p.count] = from;
        p.to[p.count] = to;
        ++p.count;
    };
    // Start and end by the angle rule of the arc tests; an end within 0.0005 of 0 or 360 is 0.
    const double a = Angle_Fold(s);
    const double A = a * kDegToRad;
    if (std::fabs(w) >= 360) {
        add(A, A);   // equal angles: the whole circle
        return p;
    }
    float e = float(Angle_Fold(a + w));
    if (std::floor(double(e) * 1000 + 0.5) / 1000 == 0 || std::floor(double(e) * 1000 + 0.5) / 1000 == 360)
        e = 0;
    const double E = double(e) * kDegToRad;
    // Equal ends of a sweep under 360 lie within the resolution of the angles: a short sweep
    // draws nothing, one short of a whole turn the whole circle. A piece from beyond 6.283 up
    // to 6.283 would run the whole way round: it lies within 0.02 degree of 0 and is left out.
    if (double(e) == a) {
        if (std::fabs(w) > 180)
            add(A, A);
        return p;
    }
    if (w > 0) {
        if (double(e) - a > 0) {
            add(A, E);
        } else {
            if (A < kArcTurnEnd)
                add(A, kArcTurnEnd);
            if (e != 0)
                add(0, E);
        }
    } else {
        if (a - double(e) > 0) {
            add(E, A);
        } else {
            if (a > 0)
                add(0, A);
            if (E < kArcTurnEnd)
                add(E, kArcTurnEnd);
        }
    }
    return p;
}

bool Arc_DrawOn(vbui::Surface& s, double cx, double cy, double R, double start, double sweep, int32_t colour)
{
    if (!finite5(cx, cy, R, start, sweep) || R < 0)
        return false;
    const ArcPieces p = Arc_Pieces(start, sweep);
    if (p.fullCircle) {
        s.Circle(cx, cy, R, colour);
        return true;
    }
    for (int i = 0; i < p.count; ++i)
        s.Circle(cx, cy, R, colour, p.from[i], p.to[i]);
    return false;
}

int16_t Element_Kind(double R)
{
    return int16_t((R > 0 ? 1 : (R < 0 ? -1 : 0)) + 2);
}

void Shape_DrawElement(const LineArc& e, int32_t colour, int16_t style)
{
    Shape_Draw(LineArc_Kind(e), e.x1, e.y1, e.R, e.x2, e.y2, colour, style);
}

ShapeTargets::ShapeTargets() : picture(&Canvas_Picture1()), zuScale(qrt95::zuScale())
{
    // A closed magnifier window is passed over: it is cleared and drawn afresh when it opens, and
    // drawing on both closed windows cost two thirds of a redraw.
    for (int k = 1; k <= 2; ++k)
        if (Canvas_WindowOpen(k))
            if (CanvasWindow* w = Canvas_PicWindow(k))
                windows[size_t(windowCount++)] = &w->surface();
}

void Shape_DrawOn(const ShapeTargets& on, int16_t kind, double x1, double y1, double R, double x2, double y2,
                  int32_t colour, int16_t style)
{
    if (R > 0)
        kind = kKindArc;
    drawStyled(*on.picture, kind, x1, y1, R, x2, y2, colour, style, 0.3 * on.zuScale);
    // a failure on a magnifier window skips that window
    for (int k = 0; k < on.windowCount; ++k) {
        try {
            drawStyled(*on.windows[size_t(k)], kind, x1, y1, R, x2, y2, colour, style, 0.5 * on.zuScale);
        } catch (const std::exception&) {
        }
    }
}

void Shape_Draw(int16_t kind, double x1, double y1, double R, double x2, double y2, int32_t colour,
                int16_t style)
{
    Shape_DrawOn(ShapeTargets(), kind, x1, y1, R, x2, y2, colour, style);
}

void Shape_Draw_Pic(int16_t kind, double x1, double y1, double R, double x2, double y2, int32_t colour,
                    int16_t style)
{
    if (R > 0)
        kind = kKindArc;
    drawStyled(Canvas_Picture2(), kind, x1, y1, R, x2, y2, colour, style, 0.5 * zuScale());
}

int Print_PenPixels(double width)
{
    // 4 twips per width step, rounded half to even; a pen too fine for the device becomes 1 pixel.
    const double px = std::nearbyint(4.0 * width / Canvas_PrtTwipsX());
    return std::isfinite(px) && px >= 1 ? int(std::min(px, 10000.0)) : 1;
}

void Shape_Print(int16_t kind, double x1, double y1, double R, double x2, double y2, int32_t colour,
                 int16_t style, double width)
{
    if (R > 0)
        kind = kKindArc;
    vbui::Surface& pr = Canvas_Printer();
    pr.setForeColor(colour);
    pr.setDrawWidth(Print_PenPixels(width));
    pr.setDrawStyle(style);
    drawElement(pr, kind, x1, y1, R, x2, y2, 0.5 * zuScale(), colour);
    pr.setDrawWidth(1);
    pr.setDrawStyle(vbui::vbSolid);
    pr.setForeColor(0);
}

void Elements_Redraw(int16_t count, const vb::Array1<float>& x1, const vb::Array1<float>& y1,
                     const vb::Array1<float>& R, const vb::Array1<float>& x2, const vb::Array1<float>& y2,
                     int32_t colour)
{
    for (int i = 1; i <= count; ++i)
        Shape_Draw(Element_Kind(R(i)), x1(i), y1(i), R(i), x2(i), y2(i), colour, 0);
}

void Element_AtPoint_Delete(float px, float py, int16_t& count, vb::Array1<float>& x1, vb::Array1<float>& y1,
                            vb::Array1<float>& R, vb::Array1<float>& x2, vb::Array1<float>& y2)
{
    if (count <= 0)
        return;
    int hit = 0;
    for (int i = 1; i <= count; ++i) {
        const bool flag = Element_Pick_Check({px, py}, LineArc{x1(i), y1(i), R(i), x2(i), y2(i)});
        if (flag == 1) {
            Shape_Draw(Element_Kind(R(i)), x1(i), y1(i), R(i), x2(i), y2(i), 0, 0);
            hit = i;
            break;
        }
    }
    struct Kept { float x1, y1, R, x2, y2; };
    std::vector<Kept> kept;
    kept.reserve(size_t(count));
    for (int i = 1; i <= count; ++i)
        if (i != hit)
            kept.push_back({x1(i), y1(i), R(i), x2(i), y2(i)});
    x1.fill(0);
    y1.fill(0);
    R.fill(0);
    x2.fill(0);
    y2.fill(0);
    int n = 0;
    for (const Kept& k : kept) {
        ++n;
        x1(n) = k.x1;
        y1(n) = k.y1;
        R(n) = k.R;
        x2(n) = k.x2;
        y2(n) = k.y2;
    }
    count = int16_t(n);
}

namespace {

// Brings a start angle into one turn as the chord walk does.
float oneTurn(double a)
{
    if (a < 0)
        a += 360;
    else if (a >= 360)
        a -= 360;
    if (std::floor(a * 1000 + 0.5) / 1000 == 0)
        a = 0;
    return float(a);
}

} // namespace

void Element_Segments_InView(int16_t kind, float x1, float y1, float R, float x2, float y2, int16_t& segCount,
                             vb::Array1<float>& sx1, vb::Array1<float>& sy1, vb::Array1<float>& sx2,
                             vb::Array1<float>& sy2)
{
    auto append = [&](float ax, float ay, float bx, float by) {
        const int i = segCount + 1;
        sx1(i) = ax;    // checked: arrays too small raise error 9 before the count moves
        sy1(i) = ay;
        sx2(i) = bx;
        sy2(i) = by;
        segCount = int16_t(i);
    };
    if (kind == kKindLine) {
        append(x1, y1, x2, y2);
        return;
    }
    if (kind != kKindArc || !(R > 0) || !finite5(x1, y1, R, x2, y2))
        return;

    const PlanViewState& v = planView();
    const float wx1 = v.ViewLeft, wy1 = v.ViewTop;
    const float wx2 = v.ViewLeft + v.ViewWidth, wy2 = v.ViewTop + v.ViewHeight;
    auto chordIfInside = [&](double start, double sweep) {
        float sx = 0, sy = 0, ex = 0, ey = 0;
        const qrt95::PlanEnds ends = ArcEnds_FromCentre(LineArc{x1, y1, R, oneTurn(start), float(sweep)});
        sx = ends.start.x;
        sy = ends.start.y;
        ex = ends.end.x;
        ey = ends.end.y;
        const bool f = Element_InWindow_Check({wx1, wy1}, {wx2, wy2}, 2, LineArc{sx, sy, 0, ex, ey});
        if (f == 1)
            append(sx, sy, ex, ey);
    };

    const double s = x2, w = y2;
    const int g = w > 0 ? 1 : (w < 0 ? -1 : 0);
    const double d = double(v.ZuScale) / (2.0 * R * 3.1415927) * 360.0;
    double steps = (d > 0 && std::isfinite(d)) ? std::trunc(std::fabs(w) / d) : 0;
    if (!std::isfinite(steps) || steps < 0)
        steps = 0;
    if (steps > 32767)      // a step counter beyond its range: one chord per 1/32767 of the sweep
        steps = 32767;
    const int n = int(steps);
    const double step = n > 0 ? std::min(d, std::fabs(w) / n) : d;
    for (int i = 0; i < n; ++i)
        chordIfInside(s + g * step * i, g * step);
    if (n == 0)
        chordIfInside(s, w);
    else
        chordIfInside(s + g * step * (n - 1), (std::fabs(w) - (n - 1) * step) * g);
}

} // namespace qrt95
