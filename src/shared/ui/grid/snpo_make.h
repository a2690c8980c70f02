#pragma once
// The dimension of a measured line or arc at a reference point, built and drawn at once (and
// printed for the colour kSnpoPrintColour), and the placement of a dimension text.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/grid/grid_records.h"

#include <QString>
#include <cstdint>

namespace vbui { class Form; }

namespace qrt95 {

// Draws the dimension black on the canvas and also prints it.
inline constexpr int32_t kSnpoPrintColour = 99999;

// Angle and start (tx, ty) of a text centred on m along a-b, turned to read upright (a and b
// exchange places with each turn) and lifted 6 x zoom pixels off the line away from the measured
// element: on the current form's Picture2 while it is shown (zoom ListRitu), else on Picture1
// (zoom ViewRitu). Sets that picture's font to "ＭＳ ゴシック" of 0.4 f x zoom.
void SnpoText_Locate(const QString& text, float& ax, float& ay, float& bx, float& by, float mx, float my, float px,
                     float py, float fx, float fy, float& angle, float& tx, float& ty);

// Builds the dimension of e through (px, py) into d (see Snpo_Build), places its text and draws
// it on the form's Picture1 (or on its Picture2 while that is shown) in the colour. The span
// text stays as built (tenths for an arc) although the drawing shows it whole.
void Snpo_Make(vbui::Form& form, const LineArc& e, float px, float py, GridDimension& d, int32_t colour);
void Snpo_Make(const LineArc& e, float px, float py, GridDimension& d, int32_t colour);
void Snpo_Make(vbui::Form& form, float x1, float y1, float R, float x2, float y2, float px, float py, float& s_pxs,
               float& s_pys, float& s_pr, float& s_pxe, float& s_pye, int16_t& h, vb::Array1<QString>& snp,
               vb::Array1<float>& mjx, vb::Array1<float>& mjy, vb::Array1<float>& mj_k, vb::Array1<float>& hx,
               vb::Array1<float>& hy, vb::Array1<float>& hxs, vb::Array1<float>& hys, vb::Array1<float>& hxe,
               vb::Array1<float>& hye, int32_t colour);
// `Snpo_Layout_Draw`: the earthwork plans' name for the layout on the current window's canvas.
inline void Snpo_Layout_Draw(const LineArc& e, float px, float py, GridDimension& d, int32_t colour)
{
    Snpo_Make(e, px, py, d, colour);
}

} // namespace qrt95
