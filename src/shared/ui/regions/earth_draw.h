#pragma once
// Earthwork marks on the plan: arrows along loop edges and wave lines along excavation outlines.
#include "shared/model/geom/linearc.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

// An arrow from (x1, y1) to (x2, y2) with a closed head of the half-angle (degrees) and barb
// length at (x2, y2), in the colour on the plan canvas (copy pen afterwards); on an open
// magnifier window the barbs keep their size on the screen.
void Earth_Arrow_Draw(float x1, float y1, float x2, float y2, float halfAngle, float barb, int32_t colour);

// The wave line along the element: "D" on the plan canvas in the colour, "P" on the printer in
// black with width 2; any other kind draws nothing.
void Earth_WaveLine_Draw(const LineArc& e, int32_t colour, const QString& kind);

} // namespace qrt95
