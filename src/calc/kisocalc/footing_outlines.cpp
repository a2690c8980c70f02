/*
 * Straightens each footing's edges once and keeps them with their outlines and a numbered grid of
 * their boxes. A query reads the grid, adds the footings the grid could not place and returns
 * ascending indices. The grid counts from 1 and the results from 0, so the number order of both
 * must stay in step.
 */
#include "calc/kisocalc/footing_outlines.h"

#include "calc/kisocalc/footing_rows.h"

#include <algorithm>

using namespace qrt95;

namespace calc {

FootingOutlines::FootingOutlines(const std::vector<KisoRec>& footings)
{
    edges_.reserve(footings.size());
    outlines_.reserve(footings.size());
    for (const KisoRec& k : footings) {
        edges_.push_back(Footing_StraightEdges(k));
        outlines_.emplace_back(edges_.back());
        PlanBox box;
        for (const LineArc& e : edges_.back())
            box.add(e);
        // An unplaceable box goes into the grid as an empty one, so that later footings keep their
        // numbers.
        const bool unboxed = !box.empty() && !PlanBox_Placeable(box);
        const int n = boxes_.add(unboxed ? PlanBox{} : box);
        if (unboxed)
            unboxed_.push_back(n);
    }
    margin_ = Outline_Margin();
}

bool FootingOutlines::holds(PlanPoint p, size_t k) const { return Point_InOutline(p, outlines_[k], margin_); }

std::vector<size_t> FootingOutlines::near(const PlanBox& b) const
{
    std::vector<size_t> out;
    if (!PlanBox_Placeable(b)) {   // a place the grid cannot hold: every footing
        for (size_t k = 0; k < edges_.size(); ++k)
            out.push_back(k);
        return out;
    }
    std::vector<int> ks = boxes_.near(b, margin_);
    if (!unboxed_.empty()) {
        ks.insert(ks.end(), unboxed_.begin(), unboxed_.end());
        std::sort(ks.begin(), ks.end());
    }
    out.reserve(ks.size());
    for (const int k : ks)
        out.push_back(size_t(k - 1));
    return out;
}

std::vector<size_t> FootingOutlines::near(PlanPoint p) const { return near(PlanBox{p.x, p.y, p.x, p.y}); }

} // namespace calc
