#pragma once
// How far the working grid reaches as drawn (lines, balls, dimensions with their texts), for the
// base view, and its lines and balls as segments that a panel should leave uncovered.
#include "shared/model/state/plan_view_box.h"

#include <QLineF>
#include <QVector>

namespace qrt95 {

// The extent of the working grid files as drawn at the zoom (the dimension texts keep their size
// on the screen); false when they hold nothing.
bool Grid_Extent(float zoom, PlanExtent& e);
// The grid lines (an arc by its chord halves through its middle) and the outlines of the balls.
QVector<QLineF> Grid_Segments();
// Makes Grid_Extent what the base view shows besides the sheet.
void installGridExtent();

} // namespace qrt95
