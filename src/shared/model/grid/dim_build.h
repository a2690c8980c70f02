#pragma once
// Dimensions as numbers: the dimension of a measured line or arc at a reference point, the
// place and angle of a dimension text, and the anchor of a printed span text.
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"
#include "shared/model/grid/grid_records.h"

#include <optional>

namespace qrt95 {

// What the text placement of a built dimension needs besides the text itself.
struct SnpoTextLine {
    float ax = 0, ay = 0, bx = 0, by = 0;   // the line the text runs along
    float mx = 0, my = 0;                   // the point it is centred on
    float fx = 0, fy = 0;                   // the reference point's foot on the measured element
};

// Builds the dimension of the element e (a line, or an arc about its centre) through the
// reference point (px, py) at the drawing scale ZuScale: the head (kind 2 or 3), h = 2, both
// points with their extension lines and the first span text (the length in whole millimetres
// for a line, in tenths for an arc, without sign). d.pts is grown to two points; the text
// fields of the second point and the text angle and position of the first are left as they
// were (the placement fills the latter). Returns the line of the text.
SnpoTextLine Snpo_Build(const LineArc& e, float px, float py, GridDimension& d);

// Places a text of half width hw along the line a-b centred on m, turned to read upright (a
// and b exchange places with each turn), lifted off the line by `lift` away from the measured
// element: towards the reference point p from its foot f, or square to the text line when p
// lies on the element. Gives a and b as they end up, the text angle and position.
struct SnpoTextPlace {
    PlanEnds line;   // start a, end b
    float angle = 0;
    PlanPoint at;
};
SnpoTextPlace SnpoText_Place(PlanEnds line, PlanPoint m, PlanPoint p, PlanPoint f, double hw, double lift);

// Anchor of the printed text of span k (1-based, k < h): the foot of its text position on the
// chord of points k and k + 1, for an arc dimension the chord moved out onto the arc ((0, 0)
// when there is no foot). None when the arc dimension does not meet the ray through the chord's middle.
std::optional<PlanPoint> DimSpan_Anchor(const GridDimension& d, int k);

} // namespace qrt95
