#pragma once
// What the drawing walk draws besides lines and circular arcs, nothing of it handed over:
// ellipses, points and point markers, solids (filled quadrilaterals and arc solids), the grid
// marks; and the conversion of drawing points to device pixels with the polygon fill.
#include "cadpick/geom/jww_expand.h"
#include "cadpick/view/jww_walk.h"

#include <QPoint>

#include <vector>

namespace cadpick {

// Device pixel of a drawing point on the view's surface (halves to even).
QPoint JwwView_ToPixel(double x, double y, const JwwDrawing& d);
void JwwPolygon_Fill(JwwDrawing& d, const std::vector<JwwPickPoint>& points, int32_t color, int32_t width);
void JwwDaen_Draw(JwwDrawing& d, const CDataEnko& e, const JwwHeader& header, int32_t color, bool force);
void JwwTen_Draw(JwwDrawing& d, const CDataTen& e, const JwwHeader& header, int32_t color, bool force);
void JwwSolid_Draw(JwwDrawing& d, const CDataSolid& e, const JwwHeader& header, int32_t color, bool force);
// The band between the arc and the arc of inner radius w.
void JwwSolidRing_Draw(JwwDrawing& d, const CDataEnko& arc, double w, int32_t color, int32_t width);
// The region between the arc and its two end tangents.
void JwwSolidOuter_Draw(JwwDrawing& d, const CDataEnko& arc, int32_t color, int32_t width);
void JwwGrid_Draw(JwwDrawing& d, const JwwHeader& header);
// A fresh view: zoom 1, centre (0, 0), factors 1, previous view zoom 1 at (0, 0).
void JwwView_Init(JwwView& view);

// The arc flattened and its points counted, or no points once the walk's budget is spent.
std::vector<JwwPickPoint> JwwEnko_FlattenWithin(JwwFlattenBudget& budget, const CDataEnko& arc);
// The solid's shape with the points of an arc solid counted; an arc solid draws nothing once
// the walk's budget is spent.
JwwSolidShape JwwSolid_ShapeWithin(JwwFlattenBudget& budget, const CDataSolid& solid);

// The marker code a point draws with: its code when its penStyle is 100, else 0.
int32_t JwwTen_Code(const CDataTen& e);
// The marker's outline scaled by the point's scale and turned by its angle about the point.
std::vector<JwwPickPoint> JwwTen_Shape(const CDataTen& e);
// The disc of markers 3 and 7 about s0: an arc solid over a whole turn, radius 1.25 x scale.
CDataSolid JwwTen_Disc(const CDataTen& e, const JwwPickPoint& s0);

}  // namespace cadpick
