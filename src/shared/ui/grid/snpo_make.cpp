/*
 * Builds the dimension of a measured line or arc, places its text and shows it at once. The
 * Snpo_Make overloads meet in one internal routine: Snpo_Build fills the dimension,
 * SnpoText_Locate measures the text and sets its angle and start, and copies then go to the
 * drawers and, for one special colour, to the printer. The overload with separate arrays loads
 * them beforehand and writes the head, the count and the points back afterwards.
 */
#include "shared/ui/grid/snpo_make.h"

#include "platform/ui/surface.h"
#include "shared/model/grid/dim_build.h"
#include "shared/model/state/list_view_state.h"
#include "shared/model/state/plan_view_state.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_text.h"
#include "shared/ui/forms/form_state.h"
#include "shared/ui/grid/grid_draw.h"
#include "shared/ui/grid/grid_print.h"

#include <cmath>

namespace qrt95 {

namespace {

void snpoMake(vbui::Form* form, const LineArc& e, float px, float py, GridDimension& d, int32_t colour)
{
    // Has to run first: the text placed below belongs to the first point of d as built here.
    const SnpoTextLine t = Snpo_Build(e, px, py, d);
    float ax = t.ax, ay = t.ay, bx = t.bx, by = t.by;
    GridDimPoint& p = d.pts[0];
    SnpoText_Locate(p.snp, ax, ay, bx, by, t.mx, t.my, px, py, t.fx, t.fy, p.mj_k, p.mjx, p.mjy);

    // the drawers show the texts whole; the built text stays as it is
    GridDimension shown = d;
    const int16_t kind = Element_Kind(d.head.e.R);
    if (!Grid_FormPicture2Visible(form)) {
        if (form)
            Dim_Draw(*form, kind, shown, colour);
        else
            Dim_Draw(kind, shown, colour);
    } else if (form) {
        Dim_Draw_Pic(*form, kind, shown, colour);
    } else {
        Dim_Draw_Pic(kind, shown, colour);
    }
    // Dim_Print rewrites the texts, so it gets its own copy and d keeps the built ones. With f = 2
    // the strokes have size 1.5 x 2 / 5 = 0.6 x ZuScale.
    if (colour == kSnpoPrintColour) {
        GridDimension printed = d;
        Dim_Print(kKindLine, printed, 2, 0);
    }
}

} // namespace

void SnpoText_Locate(const QString& text, float& ax, float& ay, float& bx, float& by, float mx, float my, float px,
                     float py, float fx, float fy, float& angle, float& tx, float& ty)
{
    const bool onList = Canvas_Picture2Visible();
    vbui::Surface& s = onList ? Canvas_Picture2() : Canvas_Picture1();
    const double z = onList ? listView().ListRitu : planView().ViewRitu;
    // The user scale can run upwards and give a negative height; the lift is a distance, so its
    // sign is dropped. A zoom of 2 lifts by 12 pixels.
    const double lift = std::fabs(s.ScaleY(6 * z, vbui::vbPixels, vbui::vbUser));
    s.setFontName(kPlanFontName);
    const double size = formState().ScrnFit[2] * z;
    if (size > 0 && std::isfinite(size))
        s.setFontSize(size);
    // Valid only after the font is set above; half the width because the text is centred on its
    // point.
    const double hw = s.TextWidth(text) / 2;
    const SnpoTextPlace t =
        SnpoText_Place({{ax, ay}, {bx, by}}, {mx, my}, {px, py}, {fx, fy}, hw, std::isfinite(lift) ? lift : 0);
    ax = t.line.start.x;
    ay = t.line.start.y;
    bx = t.line.end.x;
    by = t.line.end.y;
    angle = t.angle;
    tx = t.at.x;
    ty = t.at.y;
}

void Snpo_Make(vbui::Form& form, const LineArc& e, float px, float py, GridDimension& d, int32_t colour)
{
    snpoMake(&form, e, px, py, d, colour);
}

void Snpo_Make(const LineArc& e, float px, float py, GridDimension& d, int32_t colour)
{
    snpoMake(nullptr, e, px, py, d, colour);
}

void Snpo_Make(vbui::Form& form, float x1, float y1, float R, float x2, float y2, float px, float py, float& s_pxs,
               float& s_pys, float& s_pr, float& s_pxe, float& s_pye, int16_t& h, vb::Array1<QString>& snp,
               vb::Array1<float>& mjx, vb::Array1<float>& mjy, vb::Array1<float>& mj_k, vb::Array1<float>& hx,
               vb::Array1<float>& hy, vb::Array1<float>& hxs, vb::Array1<float>& hys, vb::Array1<float>& hxe,
               vb::Array1<float>& hye, int32_t colour)
{
    const DimArrays a{snp, mjx, mjy, mj_k, hx, hy, hxs, hys, hxe, hye};
    // Two points are loaded whatever h holds on entry; h is only written, on the way out.
    GridDimension d = GridDimension_FromArrays(LineArc{s_pxs, s_pys, s_pr, s_pxe, s_pye}, 2, a);
    snpoMake(&form, LineArc{x1, y1, R, x2, y2}, px, py, d, colour);
    s_pxs = d.head.e.x1;
    s_pys = d.head.e.y1;
    s_pr = d.head.e.R;
    s_pxe = d.head.e.x2;
    s_pye = d.head.e.y2;
    h = d.h;
    GridDimension_ToArrays(d, a);
}

} // namespace qrt95
