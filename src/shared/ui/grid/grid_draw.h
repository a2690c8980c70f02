#pragma once
// The working grid drawn on the plan canvas Picture1 of the current plan form and its open
// magnifier windows: grid lines, chain dimensions, grid-name balls, and in zoomed views the
// names of grid lines whose ball lies outside the view repeated at the view's edge.
#include "platform/core/vbarray.h"
#include "shared/model/grid/grid_records.h"
#include "platform/core/palette.h"

#include <QString>
#include <cstdint>

namespace vbui { class Form; class Surface; }

namespace qrt95 {

// Colours of the grid (&HBBGGRR).
inline constexpr int32_t kGridRed = vb::palette::kRed;
inline constexpr int32_t kGridOlive = vb::palette::kDarkYellow;
inline constexpr int32_t kGridLightYellow = vb::palette::kYellow;
inline constexpr int32_t kGridGrey = vb::palette::kGrey;
inline constexpr int32_t kGridNavy = vb::palette::kDarkBlue;
inline constexpr int32_t kGridMagenta = vb::palette::kMagenta;
inline constexpr int32_t kGridCyan = vb::palette::kCyan;
inline constexpr int32_t kGridLightGrey = vb::palette::kLightGrey;

// Every plan, calculation, print, earthwork and semi-frame window's grid, drawn before its own
// elements: red dash-dot lines, olive dimensions, light-yellow balls, magenta edge balls when
// zoomed in and cyan ones in the magnifier windows. form's Picture1 takes the dimension marks
// and texts; lines and balls go to the current plan form. Records that cannot be read or drawn
// are left out.
void Grid_Load_Draw(vbui::Form& form);
void Grid_Load_Draw();
// The grid-line window's redraw: solid light-yellow lines, no edge balls.
void Grid_Load_Draw2(vbui::Form& form);
void Grid_Load_Draw2();

// One dimension: the line in the line colour, a circle at each point, the extension lines and
// the span texts (h points carry h - 1 texts). olive gives olive lines with light-yellow marks;
// grey, navy and black draw everything in that colour; any other colour draws black. Each span
// text is replaced by its shown form ("########").
void Dim_Draw(vbui::Form& form, int16_t kind, GridDimension& d, int32_t colour);
void Dim_Draw(int16_t kind, GridDimension& d, int32_t colour);
void Dim_Draw(vbui::Form& form, int16_t kind, float s_pxs, float s_pys, float s_pr, float s_pxe, float s_pye,
              int16_t h, vb::Array1<QString>& snp, vb::Array1<float>& mjx, vb::Array1<float>& mjy,
              vb::Array1<float>& mj_k, vb::Array1<float>& hx, vb::Array1<float>& hy, vb::Array1<float>& hxs,
              vb::Array1<float>& hys, vb::Array1<float>& hxe, vb::Array1<float>& hye, int32_t colour);
// The same on the form's list sheet Picture2 (texts as they stand, sized by ListRitu).
void Dim_Draw_Pic(vbui::Form& form, int16_t kind, const GridDimension& d, int32_t colour);
void Dim_Draw_Pic(int16_t kind, const GridDimension& d, int32_t colour);
void Dim_Draw_Pic(vbui::Form& form, int16_t kind, float s_pxs, float s_pys, float s_pr, float s_pxe, float s_pye,
                  int16_t h, vb::Array1<QString>& snp, vb::Array1<float>& mjx, vb::Array1<float>& mjy,
                  vb::Array1<float>& mj_k, vb::Array1<float>& hx, vb::Array1<float>& hy, vb::Array1<float>& hxs,
                  vb::Array1<float>& hys, vb::Array1<float>& hxe, vb::Array1<float>& hye, int32_t colour);

// Grid-name balls; sel <= 0 draws navy, sel > 0 the drawer's own colour (light yellow,
// magenta, cyan). Ball_Draw: circle of 1.8 x ZuScale on the canvas and the open windows.
// EdgeBall_Draw: circle of ZuScale on the canvas only, the name also in the windows.
// EdgeBall_Draw_Win: in magnifier window 1 or 2 only, nothing when it is closed.
void Ball_Draw(float x, float y, const QString& name, int32_t sel);
void EdgeBall_Draw(float x, float y, const QString& name, int32_t sel);
void EdgeBall_Draw_Win(int window, float x, float y, const QString& name, int32_t sel);

// Picture1 / Picture2 of a window: the current form's through the canvas services.
vbui::Surface& Grid_FormPicture1(vbui::Form* form);
vbui::Surface& Grid_FormPicture2(vbui::Form* form);
// Whether the window's Picture2 exists and is shown.
bool Grid_FormPicture2Visible(vbui::Form* form);

} // namespace qrt95
