#pragma once
// The void layout of a hollow slab drawn on the plan canvas or printed.
#include "shared/model/regions/void_layout.h"

namespace qrt95 {

// Slab_BarPattern_Draw: the voids of slab p drawn in the colour (solid) on the plan canvas and
// its magnifier windows; the summary is the layout's.
void Slab_VoidLayout_Draw(int16_t p, const QString& name, float refX, float refY, int16_t n,
                          const OutlineArray& X1, const OutlineArray& Y1, const OutlineArray& R,
                          const OutlineArray& X2, const OutlineArray& Y2, int32_t colour, QString& summary);
// The printer twin: black, line width 1.
void Slab_VoidLayout_Print(int16_t p, const QString& name, float refX, float refY, int16_t n,
                           const OutlineArray& X1, const OutlineArray& Y1, const OutlineArray& R,
                           const OutlineArray& X2, const OutlineArray& Y2, QString& summary);

} // namespace qrt95
