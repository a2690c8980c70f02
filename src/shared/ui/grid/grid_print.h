#pragma once
// The working grid on the printer (in plan millimetres: the caller has set up the page and its
// scale), the printed dimension values as strokes of the digit font, and the list sheet's ball.
#include "shared/model/grid/grid_records.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

// Grid lines red dash-dot with a pen of 4 x (4 / PrtTwipsX) twips, dimensions in dimColour
// (black unless given), balls black. Records that cannot be read or drawn are left out.
void Grid_Load_Print(int32_t dimColour = 0);

// One dimension in one colour: its line, a circle of 0.125 x ZuScale x ViewRitu at each point,
// the extension lines and the span texts as strokes of size ZuScale x 1.5 x f / 5 standing on
// the chord of their two points (moved out onto the arc of an arc dimension). Each span text
// is replaced by its shown form, in full-width digits where it was printed. An arc span whose chord middle does not reach the arc ends
// the printing of the dimension there.
void Dim_Print(int16_t kind, GridDimension& d, float f, int32_t colour);
void Dim_Print(int16_t kind, float s_pxs, float s_pys, float s_pr, float s_pxe, float s_pye, int16_t h,
               vb::Array1<QString>& snp, vb::Array1<float>& mjx, vb::Array1<float>& mjy, vb::Array1<float>& mj_k,
               vb::Array1<float>& hx, vb::Array1<float>& hy, vb::Array1<float>& hxs, vb::Array1<float>& hys,
               vb::Array1<float>& hxe, vb::Array1<float>& hye, float f, int32_t colour);
// The column list sheets' dimension: circles of 25, texts as they stand, strokes of size 100.
void Dim_Print2(int16_t kind, const GridDimension& d, int32_t colour);
void Dim_Print2(int16_t kind, float s_pxs, float s_pys, float s_pr, float s_pxe, float s_pye, int16_t h,
                vb::Array1<QString>& snp, vb::Array1<float>& mjx, vb::Array1<float>& mjy, vb::Array1<float>& mj_k,
                vb::Array1<float>& hx, vb::Array1<float>& hy, vb::Array1<float>& hxs, vb::Array1<float>& hys,
                vb::Array1<float>& hxe, vb::Array1<float>& hye, int32_t colour);

// A grid-name ball on the printer: black circle of 2.5 x ZuScale, the name centred by the
// half-width estimate (characters x width of "?").
void GridBall_Print(float x, float y, const QString& name);

// A grid-name ball on the current form's list sheet Picture2: olive for sel > 0, else navy.
void Ball_Draw_Pic(float x, float y, const QString& name, int32_t sel);

// Draws the digits and points of text (converted in place to full width) as strokes on the
// printer; see DimText_Strokes for the arguments.
void Dim_Text_Draw(QString& text, double x, double y, double size, double spacing, double runAngle,
                   double glyphAngle, double heightFactor, double slant, int32_t colour);

} // namespace qrt95
