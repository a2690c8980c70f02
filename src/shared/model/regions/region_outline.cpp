/*
 * Turns an arc into ten straight chords, with points worked out from centre, radius and angle, and
 * returns a line unchanged.
 */
#include "shared/model/regions/region_outline.h"

#include "shared/model/geom/geom_point.h"

#include <cmath>

namespace qrt95 {

std::vector<LineArc> Arc_Chords(const LineArc& e, ChordAngles angles)
{
    if (e.R <= 0)
        return {e};
    std::vector<LineArc> out;
    out.reserve(10);
    for (int k = 0; k < 10; ++k) {
        // Chord k ends on the same expression that starts chord k + 1, so they join without a gap;
        // for start 0 and sweep 90, chord 3 runs from 27 to 36 degrees.
        double s, t;
        if (angles == ChordAngles::Single) {
            s = (e.x2 + e.y2 / 10 * float(k)) * kDegToRad;
            t = (e.x2 + e.y2 / 10 * float(k + 1)) * kDegToRad;
        } else {
            s = (e.x2 + k * double(e.y2) / 10) * kDegToRad;
            t = (e.x2 + (k + 1) * double(e.y2) / 10) * kDegToRad;
        }
        out.push_back({float(e.x1 + e.R * std::cos(s)), float(e.y1 + e.R * std::sin(s)), 0,
                       float(e.x1 + e.R * std::cos(t)), float(e.y1 + e.R * std::sin(t))});
    }
    return out;
}

} // namespace qrt95
