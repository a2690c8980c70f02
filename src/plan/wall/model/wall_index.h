#pragma once
// Boxes round a floor's columns and walls, so that the builder passes over the far ones before
// the exact tests. Each box holds its element; an element is near a point or a box when that
// lies within the margin of its box. The margin is far above the on-element, crossing and
// corner tolerances, so a far element could never have met the exact test.
#include "plan/wall/model/wall_floor.h"
#include "shared/model/geom/plan_point.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace plan {

struct WallNearBox {
    // Empty until something is added; everything for an element with a value that is not finite.
    float x1, y1, x2, y2;
    WallNearBox();
    static WallNearBox everything();
    // A line's ends; an arc's (or any element with a radius) whole circle.
    static WallNearBox of(const LineArc& e);
    void add(const WallNearBox& b);
    // NaN never counts as far.
    bool near(float x, float y, float margin) const;
    bool near(const WallNearBox& b, float margin) const;
};

class WallFloorIndex {
public:
    // The floor's columns and walls as they stand; the margin follows the tolerance in force.
    explicit WallFloorIndex(const WallFloor& floor);

    // Keeps the index in step with a wall appended to the floor.
    void wallAdded(const WallRec& w);

    // Column i's edges; a column or wall the index does not hold counts as near.
    bool columnNear(int i, float x, float y) const
    {
        return i > columnsIndexed() || columns_[size_t(i - 1)].near(x, y, margin_);
    }
    bool columnNear(int i, const WallNearBox& b) const
    {
        return i > columnsIndexed() || columns_[size_t(i - 1)].near(b, margin_);
    }
    // Wall k's two side lines (and so its whole outline).
    bool wallNear(int k, float x, float y) const
    {
        return k > int(walls_.size()) || walls_[size_t(k - 1)].near(x, y, margin_);
    }
    bool wallNear(int k, const WallNearBox& b) const
    {
        return k > int(walls_.size()) || walls_[size_t(k - 1)].near(b, margin_);
    }
    bool anyWallNear(float x, float y) const;

    // The floor's edge counts with 0 for every column far from the box: the shared column
    // routines then pass those columns over and keep the others' numbers.
    const vb::Array1<int16_t>& edgeCountsNear(const WallNearBox& b);
    // The same for columns far from all of the points.
    const vb::Array1<int16_t>& edgeCountsNear(std::initializer_list<qrt95::PlanPoint> pts);
    // The last column the latest edgeCountsNear left its edges: a column count for those routines.
    int16_t lastNearColumn() const { return lastNear_; }
    // Appends where the line crosses the edges of the columns near it, as Column_CrossPts_Collect
    // lists them after the points already in (xs, ys).
    void columnCrossings(qrt95::ColumnCrossFor crossFor, const LineArc& line, std::vector<float>& xs, std::vector<float>& ys);
    // The walls as side lines for the joint codes: those far from both points left as zero lines,
    // which hold no point.
    const std::vector<qrt95::MemberPiece>& sideLinesNear(float ax, float ay, float bx, float by);

private:
    int columnsIndexed() const { return int(columns_.size()); }

    const WallFloor& floor_;
    float margin_;
    std::vector<WallNearBox> columns_;
    std::vector<WallNearBox> walls_;
    vb::Array1<int16_t> edgeCounts_;
    int16_t lastNear_ = 0;
    std::vector<qrt95::MemberPiece> sides_;
    std::vector<int> sidesSet_;
};

} // namespace plan
