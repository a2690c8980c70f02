#pragma once
// Boxes about plan elements, kept by the cells of a grid they touch: the boxes that lie near a
// point are found without passing over all of them.
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/elements/footing_lists.h"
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
// Whether a box is of finite numbers within 10 km of the plan's origin, as the grids below place
// their boxes; an element of any other box is left to the plain search. (A grid over boxes out
// to the ends of the numbers cannot be laid.)
bool PlanBox_Placeable(const PlanBox& b);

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
// point. A column with an edge not of finite numbers or far out has no box and is offered to every
// search.
class ColumnPlanGrid {
public:
    ColumnPlanGrid() = default;
    explicit ColumnPlanGrid(const qrt95::ColumnPlan& columns);
    // Of outline tables as Elem_AtPoint_Find takes them.
    ColumnPlanGrid(int count, const vb::Array1<int16_t>& edgeCount, const vb::Array2<float>& X1,
                   const vb::Array2<float>& Y1, const vb::Array2<float>& X2, const vb::Array2<float>& Y2);
    // The columns whose edges may lie within `reach` of the point, ascending.
    std::vector<int> near(qrt95::PlanPoint p, float reach) const;

private:
    PlanBoxGrid grid_;
    std::vector<int> numbers_;    // box k is column numbers_[k - 1]
    std::vector<int> unplaced_;
};

// The beams of a floor by the boxes of their centre-line ends and side lines (an arc's side
// as its whole circle), for the searches of a beam end or a beam's body at a point. A beam with
// a line not of finite numbers or far out has no box and is offered to every search.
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

// Plan elements by the boxes of their lines, for the searches of a line holding a point (the
// on-element test). An element with a line not of finite numbers or far out (beyond 10 km) has no
// box and is offered to every search; a point of no finite place or far out is offered every
// element.
class PlanLinesGrid {
public:
    // Adds element size() + 1 of the lines.
    void add(const std::vector<qrt95::LineArc>& lines);
    int size() const { return count_; }
    // The elements with a line that may hold a point within `reach` of p, ascending.
    std::vector<int> near(qrt95::PlanPoint p, float reach) const;

private:
    PlanBoxGrid grid_;
    std::vector<int> numbers_;    // box k is element numbers_[k - 1]
    std::vector<int> unplaced_;
    int count_ = 0;
};
// Beams 1 .. Count by their two sides; columns 1 .. Count by their edges. Empty when the plan
// counts more than its arrays hold.
PlanLinesGrid BeamSides_Grid(const qrt95::BeamPlan& beams);
PlanLinesGrid ColumnEdges_Grid(const qrt95::ColumnPlan& columns);

// The members of a two-sided family (strips, beams) by the box round their two sides, for
// Element_Find_AtPoint and Element_Find_AtPoint2 (enlarged): the member they find, testing only
// the members whose box is near the point. A family of more members than the search takes, or
// than its arrays hold, is searched whole.
class TwoSidedGrid {
public:
    TwoSidedGrid() = default;
    explicit TwoSidedGrid(const qrt95::TwoSidedArrays& members);
    // Element_Find_AtPoint(at, skip, members.count, the arrays of `members`), members being the
    // arrays the grid was made of.
    int16_t findAtPoint(const qrt95::TwoSidedArrays& members, qrt95::PlanPoint at, int16_t skip,
                        bool enlarged = false) const;

private:
    PlanBoxGrid grid_;
    std::vector<int> numbers_;    // box k is member numbers_[k - 1]
    std::vector<int> unplaced_;   // members whose box is not of finite numbers or far out: always tested
    int count_ = 0;
    bool indexed_ = false;        // else every search is the plain one
};

} // namespace calc
