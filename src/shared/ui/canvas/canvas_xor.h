#pragma once
// Exclusive-or guides on the plan canvas: drawn once to show, once more with the same
// arguments (under the same view) to remove. Every operation leaves DrawMode 13.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"

#include <cstdint>

namespace qrt95 {

inline constexpr int16_t kKindBox = 4;      // filled box (zoom box), Rubber_Draw only

void Rubber_Draw(int16_t kind, double x1, double y1, double R, double x2, double y2, int32_t colour,
                 int16_t style);
// A line or an arc by its own radius.
void Rubber_DrawElement(const LineArc& e, int32_t colour);
void Rubber_Draw_List(int16_t kind, double x1, double y1, double R, double x2, double y2, int32_t colour,
                      int16_t style);
// Arrow from the tail (x2, y2) to the tip (x1, y1) with a closed head; the head keeps its
// size on screen (its length is divided by the zoom of each surface).
void Rubber_Line_Draw(double x1, double y1, double x2, double y2, double headAngle, double headLength);
// Head corners of that arrow for the zoom z; false when tip and tail coincide.
bool Arrow_HeadCorners(double x1, double y1, double x2, double y2, double headAngle, double headLength, double z,
                       double& h1x, double& h1y, double& h2x, double& h2y);
void Circle_XorDraw(double x, double y, int32_t colour, double radius);
void Elements_XorDraw(int16_t row, int16_t count, const vb::Array2<float>& x1, const vb::Array2<float>& y1,
                      const vb::Array2<float>& R, const vb::Array2<float>& x2, const vb::Array2<float>& y2,
                      int32_t colour);
void Element_Outline_XorDraw(int16_t index, const vb::Array1<float>& ax1, const vb::Array1<float>& ay1,
                             const vb::Array1<float>& aR, const vb::Array1<float>& ax2,
                             const vb::Array1<float>& ay2, const vb::Array1<float>& bx1,
                             const vb::Array1<float>& by1, const vb::Array1<float>& bR,
                             const vb::Array1<float>& bx2, const vb::Array1<float>& by2, int32_t colour);
void Marks_Erase();
void Marker_Blink(float x, float y);

// The snap mark list: points snapped to since the last redraw (entries 1..128).
inline constexpr int kSnapFlagMax = 128;
struct SnapMarkList {
    int16_t count = 0;
    float x[kSnapFlagMax + 1] = {};
    float y[kSnapFlagMax + 1] = {};
};
SnapMarkList& SnapFlag();
// Appends a snapped point, marks it with a red exclusive-or circle of radius ZuScale / 3 and
// blinks it. A full list keeps its last entry slot for the newest point.
void SnapFlag_Add(float x, float y);

} // namespace qrt95
