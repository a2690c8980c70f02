#pragma once
// Where outlines lie, for the builders to pass over work regions far from the outline at hand
// without testing their edges: the extent as OutlineRow takes it (an arc's whole circle), so
// that an extent test gives the same answer as OutlineRow::mayContain.
#include "earthwork/model/pit_work.h"

#include <algorithm>
#include <span>
#include <vector>

namespace qrt95 {

struct PitExtent {
    bool known = false;   // false: no edges
    float left = 0, bottom = 0, right = 0, top = 0;

    void add(const LineArc& e)
    {
        const bool arc = e.R > 0;
        const float x0 = arc ? e.x1 - e.R : std::min(e.x1, e.x2), y0 = arc ? e.y1 - e.R : std::min(e.y1, e.y2);
        const float x1 = arc ? e.x1 + e.R : std::max(e.x1, e.x2), y1 = arc ? e.y1 + e.R : std::max(e.y1, e.y2);
        if (!known) {
            left = x0, bottom = y0, right = x1, top = y1;
            known = true;
            return;
        }
        left = std::min(left, x0), bottom = std::min(bottom, y0);
        right = std::max(right, x1), top = std::max(top, y1);
    }
    // As OutlineRow::mayContain.
    bool holds(PlanPoint p, float margin) const
    {
        return known && p.x >= left - margin && p.x <= right + margin && p.y >= bottom - margin &&
               p.y <= top + margin;
    }
    // False when the extents lie farther apart than the margin (or either is empty).
    bool meets(const PitExtent& o, float margin) const
    {
        return known && o.known && !(right + margin < o.left || o.right + margin < left ||
                                     top + margin < o.bottom || o.top + margin < bottom);
    }
};

inline PitExtent Pit_Extent(std::span<const LineArc> edges)
{
    PitExtent x;
    for (const LineArc& e : edges)
        x.add(e);
    return x;
}

// The extent of each work region, same index.
inline std::vector<PitExtent> Pit_WorkExtents(const std::vector<WorkAreaRec>& work)
{
    std::vector<PitExtent> out;
    out.reserve(work.size());
    for (const WorkAreaRec& r : work)
        out.push_back(Pit_Extent(r.edges));
    return out;
}

} // namespace qrt95
