#pragma once
// How each end of a wall's centre line meets the other walls of its floor: "j" at another
// wall's end (not one straight run), "A" on another wall's face, "" free or straight on.
#include "shared/model/calcgeom/element_lines.h"

#include <QString>
#include <cstdint>

namespace qrt95 {

// Walls 1 .. count; own is the wall's index and its centre line. The first wall in index
// order that meets an end decides that end's code.
void WallEnds_JointCode(int16_t own, const LineArc& ownLine, int16_t count, const ElementLines& centres,
                        const ElementLines& faces1, const ElementLines& faces2, QString& firstCode,
                        QString& secondCode);

} // namespace qrt95
