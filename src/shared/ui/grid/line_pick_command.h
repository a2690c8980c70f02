#pragma once
// One click of a window's outline trace: the picked line or arc joins the outline, the
// exclusive-or band on the canvas follows, the prompt asks for the next side and the end
// button shows once the outline can be closed.
#include "platform/core/vbarray.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

void Line_Pick_Command(const QString& name, float X, float Y, float x1, float y1, float R, float x2, float y2,
                       int16_t& N, vb::Array1<float>& X1, vb::Array1<float>& Y1, vb::Array1<float>& R_,
                       vb::Array1<float>& X2, vb::Array1<float>& Y2, int32_t colour);

} // namespace qrt95
