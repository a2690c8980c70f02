#pragma once
// Seismic slit marks on the plan canvas and its magnifier windows: two filled wedges from the
// slit point to the wall's faces (narrow for a vertical slit, kind 1; wide for a horizontal
// one, kind 2) and the slit's number.
#include "platform/core/vbarray.h"
#include "shared/model/geom/linearc.h"

#include <cstdint>

namespace qrt95 {

// Slits 1..count from the wall window's parallel arrays; side lists hold one face each.
void Slits_Draw(int16_t count, const vb::Array1<int16_t>& kind, const vb::Array1<float>& x,
                const vb::Array1<float>& y, const vb::Array1<LineArc>& side1, const vb::Array1<LineArc>& side2);
void Slit_Mark_Draw(int16_t number, int16_t kind, float x, float y, const LineArc& side1, const LineArc& side2);
// A wedge with its apex at (ax, ay) opening towards (dx, dy): the three sides in the colour,
// filled grey inside a light blue outline. Nothing when the direction point is the apex.
void Wedge_Draw(int32_t colour, float ax, float ay, float dx, float dy, float halfAngle, float length);

} // namespace qrt95
