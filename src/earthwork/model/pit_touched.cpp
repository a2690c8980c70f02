/*
 * Finds the existing excavation regions that a grown outline meets, trying for each region the
 * outline's ends, then the region's corners, then edge crossings, and stopping at the first hit.
 * It changes nothing in the state.
 */
#include "earthwork/model/pit_touched.h"

#include "platform/core/vb_error.h"
#include "shared/model/geom/geom.h"

namespace qrt95 {

namespace {

// A geometry error counts as outside, so one outline that can't be evaluated doesn't stop the
// search.
bool inside(PlanPoint p, const OutlineRow& row)
{
    try {
        return row.n > 0 && Point_InOutline(p, row);
    } catch (const vb::Error&) {
        return false;
    }
}

bool onAny(PlanPoint p, std::span<const LineArc> edges)
{
    for (const LineArc& e : edges)
        if (Point_OnElement_Check(PlanPointD{p.x, p.y}, e))
            return true;
    return false;
}

} // namespace

std::vector<int> Earth_ClickPit_Touched(const EarthworkState& s, std::span<const LineArc> grown)
{
    std::vector<int> out;
    if (grown.empty())
        return out;
    const OutlineRow outline(grown);
    for (size_t k = 0; k < s.NGRArea.size(); ++k) {
        const std::vector<LineArc>& region = s.NGRArea[k].edges;
        if (region.empty())
            continue;
        const OutlineRow row(region);
        bool touched = false;
        for (size_t a = 0; !touched && a < grown.size(); ++a) {
            const PlanEnds ends = ArcEnds_FromCentre(grown[a]);
            touched = inside(ends.start, row) || onAny(ends.start, region) || inside(ends.end, row) ||
                      onAny(ends.end, region);
        }
        // Catches a region lying wholly within the outline, where no end of the outline is in or
        // on the region.
        for (size_t j = 0; !touched && j < region.size(); ++j)
            touched = inside(LineArc_Start(region[j]), outline);
        // Catches shapes that cross like a plus sign, with no corner of either inside the other.
        // It tries every edge pair, so it runs last.
        for (size_t a = 0; !touched && a < grown.size(); ++a)
            for (size_t j = 0; !touched && j < region.size(); ++j)
                touched = Element_Intersect_D(1, grown[a], region[j]).count > 0;
        if (touched)
            out.push_back(int(k));
    }
    return out;
}

} // namespace qrt95
