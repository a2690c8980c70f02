#pragma once
// The dimensions of the grid-line window without a window: chains between points, chains
// across parallel lines and concentric arcs, angle dimensions, and the alignment of a new
// element dimension with an existing one. The text angles and points are set afterwards by the
// text placement, which measures the text on the canvas; the builders say along which line and
// about which points each text stands.
#include "shared/model/grid/grid_records.h"

#include "shared/model/geom/plan_point.h"
#include <QVector>

namespace plan {

// Where the text of span i is placed: along the line a–b (the head, or the tangent of an arc)
// centred on m, lifted away from the foot f towards the click p. useHead: the line is the head
// itself as the earlier placements left it (its ends may be exchanged by each placement).
struct DimSpanText {
    bool useHead = true;
    float ax = 0, ay = 0, bx = 0, by = 0;
    float mx = 0, my = 0, px = 0, py = 0, fx = 0, fy = 0;
    // The straight chain across lines passes the head's first end at the time of the placement as
    // the click.
    bool headStartAsClick = false;
};

struct DimChain {
    qrt95::GridDimension d;            // h points; span texts written, text angles and points 0
    QVector<DimSpanText> texts;        // one per span (h − 1)
};

// The value text of a length: rounded to 0.1 mm, plain decimal digits without sign.
QString Dim_ValueText(double value);

// A chain between points. mode 1 free points (projected onto the line through the first two),
// 2 points on the straight element e, 3 points on the arc e. The position click (px, py). At
// least two points.
DimChain PointDim_Build(int mode, const qrt95::LineArc& e, const QVector<qrt95::PlanPointD>& points, float px, float py);

// A chain across parallel lines (arcs false) or concentric arcs and circles (arcs true), in
// pick order; the elements are reordered by their distance from the first one. At least two.
DimChain LineDim_Build(bool arcs, QVector<qrt95::LineArc>& elements, float px, float py);

// Whether a line is parallel to another for the line-to-line dimension (directions within 1°,
// or 180° up to 181° apart) and whether two arcs share their centre (to the whole millimetre).
bool LineDim_Parallel(const qrt95::LineArc& a, const qrt95::LineArc& b);
bool LineDim_Concentric(const qrt95::LineArc& a, const qrt95::LineArc& b);
// Whether two lines are parallel for the angle dimension (directions exactly equal or opposite
// to 0.001°).
bool AngleDim_Parallel(const qrt95::LineArc& a, const qrt95::LineArc& b);

// The angle dimension of lines 1 and 2, picked at k1 and k2, with the arc through the click p.
// False when the lines have no crossing or p lies on it.
bool AngleDim_Build(const qrt95::LineArc& l1, float k1x, float k1y, const qrt95::LineArc& l2, float k2x, float k2y,
                    float px, float py, qrt95::GridDimension& d);

// The position click of an element dimension laid onto an existing dimension head under it: on
// a straight head parallel to the element, the foot of the element's pick click on the head's
// line; on an arc head about the element's centre, the point of the head's circle nearest to the
// pick click. False (the click stays) otherwise.
bool ElementDim_Align(const qrt95::LineArc& element, float pickX, float pickY, const qrt95::LineArc& head,
                      float& x, float& y);

} // namespace plan
