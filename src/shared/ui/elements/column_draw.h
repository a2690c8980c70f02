#pragma once
// Columns of one floor on the plan canvas (and its magnifier windows) or on the list sheet.
// The caller's column arrays as the column readers fill them: 1-based, edges indexed
// (column, edge), every edge a straight line. Counts beyond the arrays are cut to them.
#include "platform/core/vbarray.h"

#include <cstdint>
#include <vector>

namespace qrt95 {

struct ColumnRec;

// Column n as a round column: its first four edges in black (wiping the square on the
// black canvas) and its inscribed circle in the colour; returns the circle.
void ColumnQuad_Draw(int16_t n, const vb::Array2<float>& X1, const vb::Array2<float>& Y1,
                     const vb::Array2<float>& X2, const vb::Array2<float>& Y2, int32_t colour, float& cx, float& cy,
                     float& r);
// The same on Picture2 (list sheets); the radius is truncated to whole millimetres.
void ColumnQuad_DrawPic(int16_t n, const vb::Array2<float>& X1, const vb::Array2<float>& Y1,
                        const vb::Array2<float>& X2, const vb::Array2<float>& Y2, int32_t colour, float& cx,
                        float& cy, float& r);

// Columns 1..count: round columns as their circle, the others edge by edge, in the colour.
void Columns_Draw(int16_t count, const vb::Array1<int16_t>& roundFlag, const vb::Array1<int16_t>& edgeCount,
                  const vb::Array2<float>& X1, const vb::Array2<float>& Y1, const vb::Array2<float>& X2,
                  const vb::Array2<float>& Y2, int32_t colour);

// Fills columns 1..count grey inside a light grey outline. As the outline is drawn, each
// edge's start is set to the previous edge's end in X1, Y1. The flags and the colour are not
// used. A column whose inner point cannot be found is not filled.
void Column_Fill_Draw(int16_t count, const vb::Array1<int16_t>& roundFlag, const vb::Array1<int16_t>& edgeCount,
                      vb::Array2<float>& X1, vb::Array2<float>& Y1, const vb::Array2<float>& X2,
                      const vb::Array2<float>& Y2, int32_t colour);

// The columns of a floor as the column files give them: round ones as their circle, the others
// by their edges (drawn together).
void ColumnRecs_Draw(const std::vector<ColumnRec>& columns, int32_t colour);

} // namespace qrt95
