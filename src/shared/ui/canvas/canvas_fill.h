#pragma once
// Flood fills of closed outlines on the plan canvas, the magnifier windows and the list sheet.
#include "shared/model/geom/geom_polygon.h"

#include <cstdint>

namespace vbui { class Surface; }

namespace qrt95 {

inline constexpr int32_t kFillMarkerColour = 0x004080;   // barrier colour on Picture1
inline constexpr int kFillSegmentsMax = 10000;

// Device pixel of a model point on a surface: round((x - ScaleLeft) * fx), halves to even.
bool Surface_ModelToPixel(const vbui::Surface& s, double x, double y, int& px, int& py);

void Polygon_Fill(int16_t p, float seedX, float seedY, int32_t fillColour, int16_t fillStyle, int16_t n,
                  const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R, const OutlineArray& x2,
                  const OutlineArray& y2);
void Polygon_Fill_List(int16_t p, double seedX, double seedY, int32_t outlineColour, int32_t fillColour, int16_t n,
                       OutlineArray& x1, OutlineArray& y1, OutlineArray& R, OutlineArray& x2, OutlineArray& y2);
void Polygon_Fill_Pic(int16_t p, double seedX, double seedY, int32_t outlineColour, int32_t fillColour, int16_t n,
                      const OutlineArray& x1, const OutlineArray& y1, const OutlineArray& R,
                      const OutlineArray& x2, const OutlineArray& y2);
void Lines_Gdi_Draw(int16_t n, const vb::Array1<float>& x1, const vb::Array1<float>& y1,
                    const vb::Array1<float>& x2, const vb::Array1<float>& y2, int32_t colour);

} // namespace qrt95
