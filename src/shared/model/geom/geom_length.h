#pragma once
// Element lengths and outline extents in metres, with the sheet rounding.
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_round.h"

namespace qrt95 {

void Element_Length(float x1, float y1, float R, float x2, float y2, float& length, QString& text);
// length is also read: for R < 0 the passed value (millimetres) is rounded and kept.
void Element_PartLength(float x1, float y1, float R, float x2, float y2, float ax, float ay, float bx, float by,
                        float& length, QString& text);
// At most 32 edges (vb::Error 9 beyond).
void Outline_Extents(int16_t n, const vb::Array1<float>& XS, const vb::Array1<float>& YS,
                     const vb::Array1<float>& XE, const vb::Array1<float>& YE, float& across, float& along);

} // namespace qrt95
