#pragma once
// Geometry of the marks drawn with element outlines: the inscribed circle of a column,
// the ends of an arc pair, arrowheads, direction arrows, anchorage marks and slit wedges.
// Plan millimetres, y up; angles in degrees.
#include "platform/core/vbarray.h"
#include "shared/model/elements/footing_lists.h"
#include "shared/model/geom/linearc.h"
#include "shared/model/geom/plan_point.h"

#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>
#include <utility>

namespace qrt95 {

// Point_IsSet (a point that can be drawn) comes with footing_lists.h.
// A finite line other than the origin alone (an empty slot), or a finite arc of a radius above 0.
bool Element_IsDrawable(const LineArc& e);
// A finite point other than the origin (an empty slot); points on the axes are drawn.
bool Point_IsDrawable(double x, double y);

// Centre of the box around the first four corners of column n and the shortest distance
// from it to the lines of its first four edges, each distance rounded to whole millimetres
// (truncated instead when `truncate`). Edge arrays indexed (column, edge). None when the
// arrays do not hold four edges of column n.
struct QuadCircle {
    PlanPoint centre;
    float r = 0;
};
std::optional<QuadCircle> ColumnQuad_Circle(int n, const vb::Array2<float>& X1, const vb::Array2<float>& Y1,
                                            const vb::Array2<float>& X2, const vb::Array2<float>& Y2,
                                            bool truncate);

// Start and end points of two arcs (centre, radius, start angle, sweep each), first arc first.
std::pair<PlanEnds, PlanEnds> ArcPair_Ends(float cx1, float cy1, float R1, float a1, float w1, float cx2, float cy2,
                                           float R2, float a2, float w2);

// The two side ends of an arrowhead at the tip pointing away from the tail: tip + length
// along the tail direction turned by +angle (p1) and by -angle (p2). None when tip and tail
// coincide.
std::optional<PlanEnds> ArrowHead_Corners(float tipX, float tipY, float tailX, float tailY, float angle,
                                           float length);

// Tail and tip of the direction arrow of an element: on its second half, 375 and 750 from
// the middle, or middle to end for an element shorter than 1.5 m. None for an element that
// cannot be drawn.
struct ArrowPoints {
    PlanPoint tail;
    PlanPoint tip;
};
std::optional<ArrowPoints> DirArrow_Points(const LineArc& n);

// One anchorage mark: a 1000 mm piece of the element's carrier centred on its end and the
// tip and tail of the narrow head laid along it.
struct EndMarkShape {
    LineArc axis;
    float tipX = 0, tipY = 0, tailX = 0, tailY = 0;
};
// The marks for "S" (start), "E" (end) or "SE" (both, start first); none for other texts.
QVector<EndMarkShape> EndMark_Shapes(const QString& mark, const LineArc& n);

// Far corners of a wedge with its apex at (ax, ay) opening towards (dx, dy): half-angle in
// degrees, sides of the given length. None when the direction point is the apex.
std::optional<PlanEnds> Wedge_Corners(float ax, float ay, float dx, float dy, float halfAngle, float length);

} // namespace qrt95
