#pragma once
// Snapping a click to the grid and finding the grid line under a click, on the records of
// the working grid-line file. The tolerances follow the drawing scale and the zoom of the
// view that took the click, as the tolerance in force (geom_tolerance.h).
#include "shared/model/grid/grid_records.h"

#include <QVector>

namespace qrt95 {

// Whether (x, y) lies within the square snap tolerance of (tx, ty): both differences under
// scale / zoom of the clicked view. A closed or unknown view never snaps.
bool Point_SnapWithin(float x, float y, float tx, float ty);

struct GridSnapResult {
    int16_t flag = 0;          // 1 when the point moved
    float x = 0, y = 0;        // the point, moved or not
    bool onTarget = false;     // moved onto a point or an end (not a crossing)
};

// Walks the records in file order and stops at the first snap: a record's points and ends
// first, then, for lines and arcs near the click, the crossing of the first near element
// with the next near one that crosses it (tried once), taken within the drawing scale of the click
// and never on an empty slot. Records that cannot be drawn are passed over.
GridSnapResult GridLines_Snap(const QVector<GridLine>& lines, float x, float y);

// Index of the first line or arc (never a point) under the click in file order; -1 when none.
int GridLines_PickIndex(const QVector<GridLine>& lines, float x, float y);

} // namespace qrt95
