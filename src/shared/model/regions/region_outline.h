#pragma once
// Outlines of regions closed from picked lines: an arc laid as chords (the point inside:
// Outline_InnerPoint, geom_polygon.h).
#include "shared/model/geom/linearc.h"

#include <vector>

namespace qrt95 {

// How the chords' angles are worked out: start + sweep × k / 10 in double precision (the slab
// boundary), or start + sweep / 10 × k in single precision, each step rounded to a float (the mat
// boundary). The two differ in the last bit of about a quarter of the points.
enum class ChordAngles { Double, Single };

// An arc as ten chords of equal sweep from its start to its end; a line (R 0 or less) as itself.
std::vector<LineArc> Arc_Chords(const LineArc& e, ChordAngles angles = ChordAngles::Double);

} // namespace qrt95
