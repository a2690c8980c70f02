#pragma once
// Boxes round column outlines, beam faces and lines, to pass over what lies clearly apart before
// the exact geometry runs. A box rejects only when every value in it is finite and the point or
// the other box lies farther than the margin outside it, so a rejection never changes a result.
#include "shared/model/geom/linearc.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace plan {

// Equal to the bit (a value that is no number equals itself too).
inline bool BeamBox_SameBits(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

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
    bool sameAs(const BeamNearBox& o) const
    {
        return bounded == o.bounded && BeamBox_SameBits(minX, o.minX) && BeamBox_SameBits(minY, o.minY) &&
               BeamBox_SameBits(maxX, o.maxX) && BeamBox_SameBits(maxY, o.maxY);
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

// Boxes by the square cells of the plan they touch, numbered from 1 as they are added: the boxes
// that may not be clear of a point or of a box are found without passing over all of them. A box
// not bounded, far out or over many cells is offered to every search; a search of a place not
// bounded or far out is offered every box.
class BeamBoxCells {
public:
    void add(const BeamNearBox& b);
    int size() const { return count_; }
    // The numbers, ascending, of the boxes not clear of the point, or of the box, by `margin`:
    // at least every box the clear test keeps. Valid until the next search.
    const std::vector<int>& near(double x, double y, double margin) const;
    const std::vector<int>& near(const BeamNearBox& b, double margin) const;
    // The boxes added after the first search put in their cells as the earlier ones are.
    void fold();

private:
    const std::vector<int>& within(double x1, double y1, double x2, double y2) const;
    void index() const;
    // (cell, number) of the boxes added before the first search, sorted at it
    mutable std::vector<std::pair<int64_t, int>> cells_;
    mutable bool sorted_ = false;
    std::vector<std::pair<int, BeamNearBox>> late_;   // added after the first search: tested by box
    std::vector<int> always_;
    int count_ = 0;
    mutable std::vector<int> found_;
};

// How far outside a line's or arc's box a point can lie and still be on it: the on-element test
// holds a point within scale / 1000 (weighted by the line's direction) across and past its ends,
// an arc within 0.1 of its radius.
inline double BeamBox_OnReach(float scale) { return 2 * std::fabs(double(scale)) / 1000 + 1; }
// The same for the crossing of two elements taken only where it lies on both: past a line's end
// by up to √2 as the line-line test measures, else by the on-element reach.
inline double BeamBox_CrossReach(float scale) { return BeamBox_OnReach(scale) + 2; }

} // namespace plan
