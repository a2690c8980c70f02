#pragma once
// The isolated footings of a floor by their straight outlines and the boxes round them, built
// once a floor: the footings that may hold a point or meet a box are found without passing over
// every footing.
#include "calc/family/plan_box_grid.h"
#include "shared/model/geom/geom_polygon.h"
#include "shared/model/jobfiles/foundation_files.h"

#include <cstddef>
#include <vector>

namespace calc {

class FootingOutlines {
public:
    explicit FootingOutlines(const std::vector<qrt95::KisoRec>& footings);
    size_t size() const { return edges_.size(); }
    // Footing_StraightEdges of footing k (0-based), and the outline of them.
    const std::vector<qrt95::LineArc>& edges(size_t k) const { return edges_[k]; }
    const qrt95::OutlineRow& outline(size_t k) const { return outlines_[k]; }
    // Whether footing k's outline holds p.
    bool holds(qrt95::PlanPoint p, size_t k) const;
    // The footings (0-based, ascending) that may hold p or meet the box b: all but those whose
    // edges lie wholly farther than the outline margin from it.
    std::vector<size_t> near(qrt95::PlanPoint p) const;
    std::vector<size_t> near(const PlanBox& b) const;

private:
    std::vector<std::vector<qrt95::LineArc>> edges_;
    std::vector<qrt95::OutlineRow> outlines_;
    float margin_ = 0;         // beyond a footing's extent no point is inside it
    PlanBoxGrid boxes_;        // the extents of edges_, numbered as the footings from 1
    std::vector<int> unboxed_; // footings of no finite or placeable extent (1-based): always offered
};

} // namespace calc
