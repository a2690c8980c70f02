#pragma once
// Finding the column or free part under a point, and the dimensions of its outline: each edge
// measured on a line 1000 mm outside the outline.
#include "plan/column/clm_model.h"

#include <vector>

namespace plan {

// Whether the outline of a column or of a part contains the point.
bool ClmColumn_Contains(const ColumnRec& c, float x, float y);
bool ClmPart_Contains(const ColumnPartRec& p, float x, float y);
// The first column containing the point, 0 when none.
int ClmColumn_At(const ClmFloorData& floor, float x, float y);
// The first free part containing the point, 0 when none.
int ClmFreePart_At(const ClmFloorData& floor, float x, float y);

// What the dimension display measures at a point: a column wins over a free part.
struct ClmDimTarget {
    int column = 0;
    int part = 0;
    bool found() const { return column > 0 || part > 0; }
};
ClmDimTarget ClmSnpo_Find(const ClmFloorData& floor, float x, float y);

// One dimension: the edge taken as a straight line and the point its dimension line passes through.
struct ClmEdgeDim {
    qrt95::LineArc edge;
    float px = 0, py = 0;
};
// The dimensions of an outline: for each edge, the foot of its middle on the matching edge of
// the outline moved 1000 mm outwards. Arc edges get no dimension.
std::vector<ClmEdgeDim> ClmSnpo_Dims(const std::vector<qrt95::LineArc>& outline);
std::vector<ClmEdgeDim> ClmSnpo_Dims(const ClmFloorData& floor, const ClmDimTarget& target);

// The outline edges of a column or part as straight-or-arc elements.
std::vector<qrt95::LineArc> ClmPart_Outline(const ColumnPartRec& p);

} // namespace plan
