#pragma once
// Where a name of an element goes so that it covers nothing: the side of the element it is moved
// to, and how far it must move along it to clear the texts already there. Texts are upright
// boxes in plan millimetres, centred on their points.
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <span>

namespace qrt95 {

struct LabelBox {
    double x = 0, y = 0;   // centre
    double w = 0, h = 0;
};

// The side a name of the element is moved to, a unit vector at its middle: upwards from a line
// (to the right of an upright one), outwards from an arc's centre; upwards for a point.
PlanPointD Element_LabelNormal(const LineArc& e);

// The half extent of a w × h box along the unit vector n.
double LabelBox_Reach(PlanPointD n, double w, double h);

// How far (from `from` on, never less) a w × h box centred on `at` must move along the unit
// vector `n` until it overlaps none of `keep` (boxes that only touch do not overlap).
double Label_ClearOffset(PlanPointD at, PlanPointD n, double w, double h, double from, std::span<const LabelBox> keep);

} // namespace qrt95
