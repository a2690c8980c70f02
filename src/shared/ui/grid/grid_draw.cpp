/*
 * Paints the grid by reading the work files afresh on each load: lines first, then dimensions,
 * then balls, so later marks lie over earlier ones. The dimension and extension lines go through
 * Shape_Draw, while circles and span texts go straight to a surface looked up from the form and
 * are repeated in the open windows. The Dim_Draw and Dim_Draw_Pic overloads end in one worker
 * each, where a null form stands for the current one. Zoom, scale and text factors come from
 * planView() and listView(), so those must be up to date before a call.
 */
#include "shared/ui/grid/grid_draw.h"

#include "platform/core/vb_error.h"
#include "platform/ui/picturebox.h"
#include "platform/ui/surface.h"
#include "platform/ui/system.h"
#include "shared/model/grid/dim_text.h"
#include "shared/model/grid/grid_edge.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/state/list_view_state.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/forms/form_shell.h"
#include "shared/ui/grid/angled_text.h"

#include <algorithm>
#include <cmath>

namespace qrt95 {

namespace {

// line colours the dimension line and its extension lines; mark colours the points and span texts
// on the canvas.
struct DimColours {
    int32_t line;
    int32_t mark;
};

DimColours dimColours(int32_t colour)
{
    switch (colour) {
    case kGridOlive:
        return {kGridOlive, kGridLightYellow};
    case kGridGrey:
    case kGridNavy:
    case 0:
        return {colour, colour};
    default:
        return {0, 0};
    }
}

bool finitePoint(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// A NaN or infinite coordinate or radius, or a negative radius, drops the circle without an error,
// so callers need not test their points first.
void circleOn(vbui::Surface& s, double x, double y, double r, int32_t colour)
{
    if (finitePoint(x, y) && std::isfinite(r) && r >= 0)
        s.Circle(x, y, r, colour);
}

double zoom() { return planView().ViewRitu; }
double scaleN() { return planView().ZuScale; }

// Finds a picture in three ways, in this order: the canvas service for a null or current form, the
// member pointer for another FormShell, and a lookup by name for other forms. member and name must
// therefore mean the same picture.
vbui::Surface& formControl(vbui::Form* form, vbui::PictureBox* FormShell::*member, const char* name,
                           vbui::Surface& (*current)())
{
    if (!form || form == CurForm())
        return current();
    if (auto* shell = dynamic_cast<FormShell*>(form))
        return need(shell->*member, name);
    if (auto* box = findControlAs<vbui::PictureBox>(*form, name))
        return *box;
    // No return follows, so missingControl must not come back to this point.
    missingControl(name);
}

void drawGridLines(bool ownView)
{
    for (const GridLine& r : GridLines_Read(GridWorkFile_Path(GridFileKind::Lines))) {
        // Lets waiting window messages run before each record, including records skipped below, so
        // event handlers can run in the middle of the drawing.
        if (ownView)
            vbui::DoEvents();
        if (!GridLine_Drawable(r))
            continue;
        const LineArc& e = r.e;
        if (ownView)
            Shape_Draw(GridLine_Kind(r), e.x1, e.y1, e.R, e.x2, e.y2, kGridRed, vbui::vbDashDot);
        else
            Shape_Draw(GridLine_Kind(r), e.x1, e.y1, e.R, e.x2, e.y2, kGridLightYellow, vbui::vbSolid);
    }
}

void dimDraw(vbui::Form* form, int16_t kind, GridDimension& d, int32_t colour);

void drawDimensions(vbui::Form* form, bool eventsEach)
{
    // The reference is not const because dimDraw writes the formatted span texts into the record.
    // Nothing here puts them back into the file.
    for (GridDimension& d : GridDimensions_Read(GridWorkFile_Path(GridFileKind::Dimensions))) {
        if (eventsEach)
            vbui::DoEvents();
        if (GridDimension_Drawable(d))
            dimDraw(form, Element_Kind(d.head.e.R), d, kGridOlive);
    }
}

// Hands back the list it read so that the edge balls need no second reading. The list is
// unfiltered and still holds the records that were not drawn.
QVector<GridBall> drawBalls()
{
    const QVector<GridBall> balls = GridBalls_Read(GridWorkFile_Path(GridFileKind::Balls));
    for (const GridBall& b : balls) {
        if (GridBall_Drawable(b))
            Ball_Draw(b.x, b.y, b.name, kGridLightYellow);
        vbui::DoEvents();
    }
    return balls;
}

ViewRect surfaceRect(const vbui::Surface& s)
{
    return {s.ScaleLeft(), s.ScaleTop(), s.ScaleWidth(), s.ScaleHeight()};
}

void drawEdgeBalls(const QVector<GridBall>& balls)
{
    const QVector<GridBall> table = EdgeBall_Table(balls);
    if (table.isEmpty())
        return;
    const PlanViewState& v = planView();
    // Only the canvas depends on this test. The windows below get their edge balls at any canvas
    // zoom, because each has its own visible rectangle.
    if (v.ViewRitu > 1) {
        const ViewRect view{v.ViewLeft, v.ViewTop, v.ViewWidth, v.ViewHeight};
        for (const EdgeBallSpot& s : EdgeBalls_Find(table, view, v.ZuScale))
            EdgeBall_Draw(s.x, s.y, s.name, kGridMagenta);
    }
    for (int i = 1; i <= 2; ++i) {
        // Both tests come before Canvas_PicWindowSurface, so a closed window or one with no
        // picture is passed over. Windows count from 1.
        if (!Canvas_WindowOpen(i) || !Canvas_PicWindow(i))
            continue;
        // The colour passed only has to be above 0 here; EdgeBall_Draw_Win then picks its own
        // cyan.
        for (const EdgeBallSpot& s : EdgeBalls_Find(table, surfaceRect(Canvas_PicWindowSurface(i)), 100))
            EdgeBall_Draw_Win(i, s.x, s.y, s.name, kGridMagenta);
    }
}

// Span text k of a dimension on one surface, in the mark colour.
void spanText(vbui::Surface& s, const GridDimPoint& p, double height, int32_t colour)
{
    // Print_Font_Set takes no colour and prints in the surface's own, so it is set first. It stays
    // set afterwards, since only the font is put back.
    s.setForeColor(colour);
    // mj_k is in degrees and the callee wants tenths: 90 becomes 900. A value of 450 becomes 4500,
    // which the callee reduces to 900 again.
    Print_Font_Set(p.snp, s, p.mjx, p.mjy, height, double(p.mj_k) * 10);
}

// The windows' part of a dimension: the point circles and the span texts.
void dimInWindows(const GridDimension& d, const DimColours& c)
{
    const double n = scaleN(), z = zoom();
    for (int i = 1; i <= 2; ++i) {
        if (!Canvas_WindowOpen(i) || !Canvas_PicWindow(i))
            continue;
        vbui::Surface& w = Canvas_PicWindowSurface(i);
        for (int k = 0; k < d.pts.size(); ++k) {
            circleOn(w, d.pts[k].hx, d.pts[k].hy, 0.1 * n, c.mark);
            // Text k belongs to the span from point k to the next one, so the last point has none:
            // with three points, k = 0 and 1 print and k = 2 does not.
            if (k + 1 < d.pts.size())
                spanText(w, d.pts[k], 8 * std::sqrt(z) * planView().WinRitu[i], c.mark);
        }
    }
}

void dimDraw(vbui::Form* form, int16_t kind, GridDimension& d, int32_t colour)
{
    const DimColours c = dimColours(colour);
    const LineArc& h = d.head.e;
    Shape_Draw(kind, h.x1, h.y1, h.R, h.x2, h.y2, c.line, vbui::vbSolid);
    vbui::Surface& p1 = Grid_FormPicture1(form);
    const double n = scaleN(), z = zoom();
    // The height in pixels grows with the square root of the zoom: at ViewRitu 4 and SnpoMojiSize
    // 1 it is 8 × 2 × 1 = 16.
    const double textHeight = 8 * std::sqrt(z) * planView().SnpoMojiSize;
    for (int k = 0; k < d.pts.size(); ++k) {
        GridDimPoint& p = d.pts[k];
        // Stored in the record, not in a local, because dimInWindows and the array overload of
        // Dim_Draw read the formatted text from there.
        p.snp = SpanText_Format(p.snp);
        circleOn(p1, p.hx, p.hy, 0.05 * n * std::sqrt(z), c.mark);
        Shape_Draw(kKindLine, p.hxs, p.hys, 0, p.hxe, p.hye, c.line, vbui::vbSolid);
        if (k + 1 < d.pts.size())
            spanText(p1, p, textHeight, c.mark);
    }
    // Has to follow the loop: it prints the snp values the loop has just formatted, and called
    // earlier it would show the raw ones.
    dimInWindows(d, c);
}

// Takes the record as const and so leaves the span texts unformatted. It does not touch the
// magnifier windows.
void dimDrawPic(vbui::Form* form, int16_t kind, const GridDimension& d, int32_t colour)
{
    const DimColours c = dimColours(colour);
    const LineArc& h = d.head.e;
    Shape_Draw_Pic(kind, h.x1, h.y1, h.R, h.x2, h.y2, c.line, vbui::vbSolid);
    vbui::Surface& p2 = Grid_FormPicture2(form);
    const double n = scaleN();
    for (int k = 0; k < d.pts.size(); ++k) {
        const GridDimPoint& p = d.pts[k];
        circleOn(p2, p.hx, p.hy, 0.1 * n, kGridLightYellow);
        // Line is called directly here, so the end points get their own test for finite values.
        if (finitePoint(p.hxs, p.hys) && finitePoint(p.hxe, p.hye))
            p2.Line(p.hxs, p.hys, p.hxe, p.hye, c.line);
        if (k + 1 < d.pts.size())
            spanText(p2, p, 6 * listView().ListRitu, c.mark);
    }
}

GridDimension fromArrays(float s_pxs, float s_pys, float s_pr, float s_pxe, float s_pye, int16_t h,
                         const DimArrays& a)
{
    return GridDimension_FromArrays(LineArc{s_pxs, s_pys, s_pr, s_pxe, s_pye}, h, a);
}

} // namespace

vbui::Surface& Grid_FormPicture1(vbui::Form* form)
{
    return formControl(form, &FormShell::Picture1, "Picture1", &Canvas_Picture1);
}

vbui::Surface& Grid_FormPicture2(vbui::Form* form)
{
    return formControl(form, &FormShell::Picture2, "Picture2", &Canvas_Picture2);
}

// Looks in the same order as Grid_FormPicture2 but answers false for a missing picture, so it can
// be asked before that function is used.
bool Grid_FormPicture2Visible(vbui::Form* form)
{
    if (!form || form == CurForm())
        return Canvas_Picture2Visible();
    if (auto* shell = dynamic_cast<FormShell*>(form))
        return shell->Picture2 && shell->Picture2->Visible();
    auto* box = findControlAs<vbui::PictureBox>(*form, "Picture2");
    return box && box->Visible();
}

void Grid_Load_Draw(vbui::Form& form)
{
    // Lives until the function returns and so spans all three passes, with the events handled
    // between them.
    CanvasPaintHold hold;
    drawGridLines(true);
    drawDimensions(&form, true);
    drawEdgeBalls(drawBalls());
}

void Grid_Load_Draw()
{
    CanvasPaintHold hold;
    drawGridLines(true);
    drawDimensions(nullptr, true);
    drawEdgeBalls(drawBalls());
}

void Grid_Load_Draw2(vbui::Form& form)
{
    CanvasPaintHold hold;
    drawGridLines(false);
    vbui::DoEvents();
    drawDimensions(&form, false);
    // The returned list is dropped because this redraw has no edge balls.
    drawBalls();
}

void Grid_Load_Draw2()
{
    CanvasPaintHold hold;
    drawGridLines(false);
    vbui::DoEvents();
    drawDimensions(nullptr, false);
    drawBalls();
}

void Dim_Draw(vbui::Form& form, int16_t kind, GridDimension& d, int32_t colour) { dimDraw(&form, kind, d, colour); }

void Dim_Draw(int16_t kind, GridDimension& d, int32_t colour) { dimDraw(nullptr, kind, d, colour); }

void Dim_Draw(vbui::Form& form, int16_t kind, float s_pxs, float s_pys, float s_pr, float s_pxe, float s_pye,
              int16_t h, vb::Array1<QString>& snp, vb::Array1<float>& mjx, vb::Array1<float>& mjy,
              vb::Array1<float>& mj_k, vb::Array1<float>& hx, vb::Array1<float>& hy, vb::Array1<float>& hxs,
              vb::Array1<float>& hys, vb::Array1<float>& hxe, vb::Array1<float>& hye, int32_t colour)
{
    const DimArrays a{snp, mjx, mjy, mj_k, hx, hy, hxs, hys, hxe, hye};
    GridDimension d = fromArrays(s_pxs, s_pys, s_pr, s_pxe, s_pye, h, a);
    dimDraw(&form, kind, d, colour);
    // d is a record built from the arrays, so the formatted texts are copied back for the caller:
    // pts[0] goes to snp(1). The bound is the record's own point count, not h.
    for (int k = 1; k <= d.pts.size(); ++k)
        snp(k) = d.pts[k - 1].snp;
}

void Dim_Draw_Pic(vbui::Form& form, int16_t kind, const GridDimension& d, int32_t colour)
{
    dimDrawPic(&form, kind, d, colour);
}

void Dim_Draw_Pic(int16_t kind, const GridDimension& d, int32_t colour) { dimDrawPic(nullptr, kind, d, colour); }

void Dim_Draw_Pic(vbui::Form& form, int16_t kind, float s_pxs, float s_pys, float s_pr, float s_pxe, float s_pye,
                  int16_t h, vb::Array1<QString>& snp, vb::Array1<float>& mjx, vb::Array1<float>& mjy,
                  vb::Array1<float>& mj_k, vb::Array1<float>& hx, vb::Array1<float>& hy, vb::Array1<float>& hxs,
                  vb::Array1<float>& hys, vb::Array1<float>& hxe, vb::Array1<float>& hye, int32_t colour)
{
    const DimArrays a{snp, mjx, mjy, mj_k, hx, hy, hxs, hys, hxe, hye};
    dimDrawPic(&form, kind, fromArrays(s_pxs, s_pys, s_pr, s_pxe, s_pye, h, a), colour);
}

namespace {

// The ball's radius on a surface: 1.8 × the scale, or wide enough to hold its name (drawn at
// `size` points) where the view makes the name larger than that circle.
double ballRadius(vbui::Surface& s, const QString& name, double size)
{
    const double r = 1.8 * scaleN();
    if (name.isEmpty() || !std::isfinite(size) || size <= 0)
        return r;
    // The font must be set before TextWidth and TextHeight, which measure in the current font. It
    // is not restored afterwards.
    s.setFontName(kPlanFontName);
    s.setFontSize(size);
    const double hw = s.TextWidth(name) / 2, hh = std::fabs(s.TextHeight(name)) / 2;
    // Scale units per pixel; the lower bound of 1 avoids dividing by zero on a surface with no
    // width.
    const double px = std::fabs(s.ScaleWidth()) / std::max(1, s.pixelSize().width());
    // Reaches the name's corner at 80 % of its half height, plus one pixel. With hw 300, hh 500
    // and px 5 this is hypot(300, 400) + 5 = 505, which beats the 180 that ZuScale 100 gives.
    const double fit = std::hypot(hw, 0.8 * hh) + px;
    return std::isfinite(fit) ? std::max(r, fit) : r;
}

} // namespace

void Ball_Draw(float x, float y, const QString& name, int32_t sel)
{
    const int32_t colour = sel > 0 ? kGridLightYellow : kGridNavy;
    constexpr double kNameSize = 9;
    const PlanViewState& v = planView();
    vbui::Surface& p1 = Canvas_Picture1();
    // The scaled size only serves to fit the circle: at ViewRitu 4 it is 9 × 2 = 18 points. The
    // name itself is left to Label_Text_Draw, which gets the plain 9.
    circleOn(p1, x, y, ballRadius(p1, name, kNameSize * std::sqrt(double(v.ViewRitu))), colour);
    for (int i = 1; i <= 2; ++i)
        if (Canvas_WindowOpen(i) && Canvas_PicWindow(i)) {
            vbui::Surface& w = Canvas_PicWindowSurface(i);
            circleOn(w, x, y, ballRadius(w, name, kNameSize * v.ViewRitu * v.WinRitu[i]), colour);
        }
    Label_Text_Draw(x, y, name, kNameSize, colour);
}

void EdgeBall_Draw(float x, float y, const QString& name, int32_t sel)
{
    const int32_t colour = sel > 0 ? kGridMagenta : kGridNavy;
    circleOn(Canvas_Picture1(), x, y, scaleN(), colour);
    Label_Text_Draw(x, y, name, 8, colour);
}

void EdgeBall_Draw_Win(int window, float x, float y, const QString& name, int32_t sel)
{
    // The range test stands first so that a wrong number never reaches the window lookups or
    // WinRitu.
    if (window < 1 || window > 2 || !Canvas_WindowOpen(window) || !Canvas_PicWindow(window))
        return;
    const int32_t colour = sel > 0 ? kGridCyan : kGridNavy;
    vbui::Surface& w = Canvas_PicWindowSurface(window);
    const double size = std::sqrt(double(planView().WinRitu[window])) * 8;
    if (!finitePoint(x, y) || !std::isfinite(size) || size <= 0)
        return;
    w.setFontName(kPlanFontName);
    w.setFontSize(size);
    w.setForeColor(colour);
    // Uses the measured height of one full-width character, so the font must already be set: a
    // height of 100 gives a radius of 80. fabs covers a scale on which heights are negative.
    circleOn(w, x, y, std::fabs(w.TextHeight(QStringLiteral("国"))) / 1.25, colour);
    w.setCurrentX(x - w.TextWidth(name) / 2);
    // The sign of the height is kept here: −100 puts the start at y + 50, which still centres the
    // name when the scale runs upwards.
    w.setCurrentY(y - w.TextHeight(name) / 2);
    w.Print(name);
}

} // namespace qrt95
