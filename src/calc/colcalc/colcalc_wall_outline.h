#pragma once
// Outlines of wall columns and their parts as edge lists, and the polygon routines of
// the plan geometry applied to one such list.
#include "shared/model/geom/linearc.h"

#include <QVector>

namespace calc {

using WallOutline = QVector<qrt95::LineArc>;

// A point inside the outline.
void WallOutline_InnerPoint(const WallOutline& edges, float& x, float& y);
// True when the point lies inside the outline.
bool WallOutline_Contains(const WallOutline& edges, float x, float y);
// Area of the outline as drawn (arcs included), m².
float WallOutline_Area(const WallOutline& edges);
// True when the point lies on the edge (the plan's on-element tolerance).
bool WallOutline_PointOn(const qrt95::LineArc& edge, float x, float y);

} // namespace calc
