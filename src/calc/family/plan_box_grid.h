#pragma once
// Boxes about plan elements, kept by the cells of a grid they touch: the boxes that lie near a
// point are found without passing over all of them.
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/rebar/beam_plan.h"

#include <initializer_list>
#include <vector>

namespace calc {

struct PlanBox {
    float x1 = 1e30f, y1 = 1e30f, x2 = -1e30f, y2 = -1e30f;   // empty until a line is added
    // An arc adds its whole circle.
    void add(const qrt95::LineArc& l);
    bool empty() const { return x1 > x2; }
    bool near(qrt95::PlanPoint p, float margin) const
    {
        return p.x >= x1 - margin && p.x <= x2 + margin && p.y >= y1 - margin && p.y <= y2 + margin;
    }
    bool near(const PlanBox& b, float margin) const
    {
        return b.x2 >= x1 - margin && b.x1 <= x2 + margin && b.y2 >= y1 - margin && b.y1 <= y2 + margin;
    }
};
PlanBox PlanBox_Of(std::initializer_list<qrt95::LineArc> lines);

class PlanBoxGrid {
public:
    // Numbers the boxes from 1 in the order they are added.
    int add(const PlanBox& box);
    int size() const { return int(boxes_.size()); }
    const PlanBox& box(int k) const { return boxes_[size_t(k - 1)]; }
    // The boxes within `margin` of any of the points, by number in ascending order.
    std::vector<int> near(std::initializer_list<qrt95::PlanPoint> points, float margin) const;
    // The boxes within `margin` of the box b, by number in ascending order.
    std::vector<int> near(const PlanBox& b, float margin) const;

private:
    void index() const;
    // Adds to out the boxes of the cells about [x1, x2] x [y1, y2] that pass the test.
    template <class Test>
    void collect(float x1, float y1, float x2, float y2, const Test& test, std::vector<int>& out) const;

    std::vector<PlanBox> boxes_;
    // the boxes by cell, made at the first search after an addition: cell (i, j) of
    // columns_ x rows_ cells from (x0_, y0_) holds numbers [start_[c], start_[c + 1])
    mutable bool indexed_ = false;
    mutable float x0_ = 0, y0_ = 0, cellW_ = 1, cellH_ = 1;
    mutable int columns_ = 0, rows_ = 0;
    mutable std::vector<int> start_, numbers_;
};

// The columns of a floor by the boxes of their edges, for the searches of a column edge at a
// point. A column with an edge not of finite numbers has no box and is offered to every search.
class ColumnPlanGrid {
public:
    ColumnPlanGrid() = default;
    explicit ColumnPlanGrid(const qrt95::ColumnPlan& columns);
    // The columns whose edges may lie within `reach` of the point, ascending.
    std::vector<int> near(qrt95::PlanPoint p, float reach) const;

private:
    PlanBoxGrid grid_;
    std::vector<int> numbers_;    // box k is column numbers_[k - 1]
    std::vector<int> unplaced_;
};

// The beams of a floor by the boxes of their centre-line ends and side lines (an arc's side
// as its whole circle), for the searches of a beam end or a beam's body at a point. A beam with
// a number not finite or an arc of negative radius has no box and is offered to every search.
class BeamPlanGrid {
public:
    BeamPlanGrid() = default;
    explicit BeamPlanGrid(const qrt95::BeamPlan& beams);
    // The beams that may lie within `reach` of one of the points, ascending.
    std::vector<int> near(std::initializer_list<qrt95::PlanPoint> points, float reach) const;

private:
    PlanBoxGrid grid_;   // box k is beam k's, empty for the unplaced
    std::vector<int> unplaced_;
};

} // namespace calc
