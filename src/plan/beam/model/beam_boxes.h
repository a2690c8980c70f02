#pragma once
// Boxes round column outlines, beam faces and lines, to pass over what lies clearly apart before
// the exact geometry runs. A box rejects only when every value in it is finite and the point or
// the other box lies farther than the margin outside it, so a rejection never changes a result.
#include "shared/model/geom/linearc.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace plan {

struct BeamNearBox {
    float minX = std::numeric_limits<float>::infinity(), minY = std::numeric_limits<float>::infinity();
    float maxX = -std::numeric_limits<float>::infinity(), maxY = -std::numeric_limits<float>::infinity();
    bool bounded = true;   // false: something in it is not finite; the box rejects nothing

    void add(float x, float y)
    {
        if (!std::isfinite(x) || !std::isfinite(y)) {
            bounded = false;
            return;
        }
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
    // A line by its ends; an arc by its whole circle (centre x1, y1, radius R).
    void add(const qrt95::LineArc& e)
    {
        if (e.R == 0) {
            add(e.x1, e.y1);
            add(e.x2, e.y2);
        } else if (e.R > 0 && std::isfinite(e.R)) {
            add(e.x1 - e.R, e.y1 - e.R);
            add(e.x1 + e.R, e.y1 + e.R);
        } else {
            bounded = false;
        }
    }
    static BeamNearBox of(const qrt95::LineArc& e)
    {
        BeamNearBox b;
        b.add(e);
        return b;
    }

    // The point lies farther than margin outside (a box with nothing in it is clear of every point).
    bool clear(double x, double y, double margin) const
    {
        return bounded && (x < minX - margin || x > maxX + margin || y < minY - margin || y > maxY + margin);
    }
    // The boxes lie farther than margin apart.
    bool clear(const BeamNearBox& o, double margin) const
    {
        return bounded && o.bounded &&
               (o.maxX < minX - margin || o.minX > maxX + margin || o.maxY < minY - margin || o.minY > maxY + margin);
    }
};

// How far outside a line's or arc's box a point can lie and still be on it: the on-element test
// holds a point within scale / 1000 (weighted by the line's direction) across and past its ends,
// an arc within 0.1 of its radius.
inline double BeamBox_OnReach(float scale) { return 2 * std::fabs(double(scale)) / 1000 + 1; }
// The same for the crossing of two elements taken only where it lies on both: past a line's end
// by up to √2 as the line-line test measures, else by the on-element reach.
inline double BeamBox_CrossReach(float scale) { return BeamBox_OnReach(scale) + 2; }

} // namespace plan
