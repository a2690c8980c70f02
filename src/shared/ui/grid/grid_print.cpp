/*
 * Puts the working grid on the printer as lines, arcs and circles, with dimension values drawn as
 * pen strokes instead of font text. Grid_Load_Print reads lines, dimensions and balls in turn and
 * passes each record to its drawing routine. Both dimension styles end in one internal routine
 * that takes the circle radius, the text size and a formatting switch; the overloads with separate
 * arrays pack them into a GridDimension first. The printer surface is shared, so pen and font
 * settings made here outlast the call. Ball_Draw_Pic is the exception and draws on Picture2.
 */
#include "shared/ui/grid/grid_print.h"
#include "platform/core/palette.h"

#include "platform/ui/surface.h"
#include "platform/ui/system.h"
#include "shared/model/grid/dim_build.h"
#include "shared/model/grid/dim_text.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/forms/form_text.h"
#include "shared/ui/grid/grid_draw.h"

#include <cmath>

namespace qrt95 {

namespace {

constexpr int32_t kBlack = vb::palette::kBlack;

bool finitePoint(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// What differs between the two printed styles. The radius and the character size are in plan
// units.
struct DimPrintStyle {
    double circleRadius;
    bool formatTexts;
    double charSize;
};

// Changes the span texts in d: formatTexts rewrites them, and Dim_Text_Draw widens them in place
// either way. A caller that must keep its texts passes a copy.
void dimPrint(int16_t kind, GridDimension& d, const DimPrintStyle& st, int32_t colour)
{
    vbui::Surface& pr = Canvas_Printer();
    pr.setForeColor(colour);
    pr.setDrawStyle(vbui::vbSolid);
    pr.setDrawWidth(1);
    const LineArc& h = d.head.e;
    Shape_Print(kind, h.x1, h.y1, h.R, h.x2, h.y2, colour, vbui::vbSolid, 1);
    for (int k = 1; k <= d.pts.size(); ++k) {
        GridDimPoint& p = d.pts[k - 1];
        // A point that is not finite loses only its circle; its extension line is still handed on.
        if (finitePoint(p.hx, p.hy) && std::isfinite(st.circleRadius))
            pr.Circle(p.hx, p.hy, st.circleRadius, colour);
        Shape_Print(kKindLine, p.hxs, p.hys, 0, p.hxe, p.hye, colour, vbui::vbSolid, 1);
        if (st.formatTexts)
            p.snp = SpanText_Format(p.snp);
        // n points have n - 1 spans, so the last point gets its circle, extension line and
        // formatted text but prints no text: with 3 points, texts are drawn for k = 1 and 2.
        if (k == d.pts.size())
            break;
        const auto anchor = DimSpan_Anchor(d, k);
        // Returning here also leaves the later points without circles and extension lines, and
        // their texts unformatted.
        if (!anchor)
            return;
        Dim_Text_Draw(p.snp, anchor->x, anchor->y, st.charSize, 0, p.mj_k, p.mj_k, 1.5, 0, colour);
    }
}

GridDimension fromArrays(float s_pxs, float s_pys, float s_pr, float s_pxe, float s_pye, int16_t h,
                         const DimArrays& a)
{
    return GridDimension_FromArrays(LineArc{s_pxs, s_pys, s_pr, s_pxe, s_pye}, h, a);
}

} // namespace

void Dim_Text_Draw(QString& text, double x, double y, double size, double spacing, double runAngle,
                   double glyphAngle, double heightFactor, double slant, int32_t colour)
{
    for (const StrokeSegment& s :
         DimText_Strokes(text, x, y, size, spacing, runAngle, glyphAngle, heightFactor, slant))
        Shape_Print(kKindLine, s.x1, s.y1, 0, s.x2, s.y2, colour, vbui::vbSolid, 1);
}

void Dim_Print(int16_t kind, GridDimension& d, float f, int32_t colour)
{
    const PlanViewState& v = planView();
    // With ZuScale 100 and f = 5 the text size is 100 x 1.5 x 5 / 5 = 150; f = 2 gives 60. The
    // circle radius does not depend on f.
    dimPrint(kind, d, {0.125 * v.ZuScale * v.ViewRitu, true, v.ZuScale * 1.5 * f / 5}, colour);
}

void Dim_Print(int16_t kind, float s_pxs, float s_pys, float s_pr, float s_pxe, float s_pye, int16_t h,
               vb::Array1<QString>& snp, vb::Array1<float>& mjx, vb::Array1<float>& mjy, vb::Array1<float>& mj_k,
               vb::Array1<float>& hx, vb::Array1<float>& hy, vb::Array1<float>& hxs, vb::Array1<float>& hys,
               vb::Array1<float>& hxe, vb::Array1<float>& hye, float f, int32_t colour)
{
    const DimArrays a{snp, mjx, mjy, mj_k, hx, hy, hxs, hys, hxe, hye};
    GridDimension d = fromArrays(s_pxs, s_pys, s_pr, s_pxe, s_pye, h, a);
    Dim_Print(kind, d, f, colour);
    // The arrays count from 1 and pts from 0. The texts go back to the caller because the printing
    // has rewritten them in d.
    for (int k = 1; k <= d.pts.size(); ++k)
        snp(k) = d.pts[k - 1].snp;
}

void Dim_Print2(int16_t kind, const GridDimension& d, int32_t colour)
{
    // The drawing widens texts in place, so the caller's const dimension is printed from a copy.
    GridDimension copy = d;
    dimPrint(kind, copy, {25, false, 100}, colour);
}

void Dim_Print2(int16_t kind, float s_pxs, float s_pys, float s_pr, float s_pxe, float s_pye, int16_t h,
                vb::Array1<QString>& snp, vb::Array1<float>& mjx, vb::Array1<float>& mjy, vb::Array1<float>& mj_k,
                vb::Array1<float>& hx, vb::Array1<float>& hy, vb::Array1<float>& hxs, vb::Array1<float>& hys,
                vb::Array1<float>& hxe, vb::Array1<float>& hye, int32_t colour)
{
    const DimArrays a{snp, mjx, mjy, mj_k, hx, hy, hxs, hys, hxe, hye};
    Dim_Print2(kind, fromArrays(s_pxs, s_pys, s_pr, s_pxe, s_pye, h, a), colour);
}

void GridBall_Print(float x, float y, const QString& name)
{
    const PlanViewState& v = planView();
    vbui::Surface& pr = Canvas_Printer();
    if (!finitePoint(x, y))
        return;
    pr.Circle(x, y, 2.5 * v.ZuScale, kBlack);
    pr.setFontName(kPlanFontName);
    pr.setFontSize(8 * v.ViewRitu);
    pr.setForeColor(kBlack);
    // Measured after the font is set, since both sizes depend on it. Printing starts at the top
    // left corner, so two characters of width 100 start at x - 100.
    const double w = pr.TextWidth(QStringLiteral("?")) * name.size();
    const double h = pr.TextHeight(QStringLiteral("？"));
    pr.setCurrentX(x - w / 2);
    pr.setCurrentY(y - h / 2);
    pr.Print(name);
    pr.setForeColor(kBlack);
}

void Ball_Draw_Pic(float x, float y, const QString& name, int32_t sel)
{
    const int32_t colour = sel > 0 ? kGridOlive : kGridNavy;
    vbui::Surface& p2 = Canvas_Picture2();
    if (!finitePoint(x, y))
        return;
    p2.setFontName(kPlanFontName);
    const float fit = formState().ScrnFit[10];   // 1.4 f
    // A fit of zero or less leaves the picture's font size as it is.
    if (fit > 0)
        p2.setFontSize(fit);
    // The radius follows the font set above, so the circle has to come after it: a "?" 80 wide
    // gives a radius of 100.
    p2.Circle(x, y, 1.25 * p2.TextWidth(QStringLiteral("?")), colour);
    Text_PrintCentre(QStringLiteral("Pc1"), p2, name, colour, 10, x, y);
}

void Grid_Load_Print(int32_t dimColour)
{
    const double t = Canvas_PrtTwipsX();
    vbui::DoEvents();
    for (const GridLine& r : GridLines_Read(GridWorkFile_Path(GridFileKind::Lines))) {
        if (GridLine_Drawable(r))
            Shape_Print(r.kind, r.e.x1, r.e.y1, r.e.R, r.e.x2, r.e.y2, kGridRed, vbui::vbDashDot, 4 / t);
    }
    vbui::DoEvents();
    for (GridDimension& d : GridDimensions_Read(GridWorkFile_Path(GridFileKind::Dimensions))) {
        // The kind is worked out from the head's radius; f = 5 makes the text size exactly 1.5 x
        // ZuScale.
        if (GridDimension_Drawable(d))
            Dim_Print(Element_Kind(d.head.e.R), d, 5, dimColour);
    }
    vbui::DoEvents();
    for (const GridBall& b : GridBalls_Read(GridWorkFile_Path(GridFileKind::Balls)))
        GridBall_Print(b.x, b.y, b.name);
}

} // namespace qrt95
