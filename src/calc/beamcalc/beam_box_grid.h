#pragma once
// Boxes about plan elements, kept by the cells of a grid they touch: the boxes that lie near a
// point are found without passing over all of them.
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <QHash>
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

private:
    std::vector<PlanBox> boxes_;
    QHash<quint64, std::vector<int>> cells_;
};

} // namespace calc
