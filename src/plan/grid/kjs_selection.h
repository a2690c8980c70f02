#pragma once
// The selection of the grid-line window without a window: the three working files read whole,
// the selection marks set by a click or a box, the marked records taken out, and the rewrite of
// the undo copies from which the undo swap makes the new working files.
#include "shared/model/grid/grid_records.h"

#include <QVector>

namespace plan {

// The records of the three working files.
struct GridWork {
    QVector<qrt95::GridLine> lines;
    QVector<qrt95::GridDimension> dims;
    QVector<qrt95::GridBall> balls;
};

// The working files ("LineA.d8e", "SnpoA.d8e", "BallA.d8e") as far as they can be read.
GridWork GridWork_Read();

// Indexes of records whose mark a step changed (or which it took out).
struct GridChanged {
    QVector<int> lines, dims, balls;
};

// Element pick at the click: every grid record under it changes its mark, then (unless
// gridOnly) every dimension whose head lies under it and every ball within 2.5 × ZuScale of it.
// A construction point under the click moves the click onto it (snapped is set), and the later
// records are tested against the moved click.
GridChanged Selection_Toggle(GridWork& w, float& x, float& y, bool gridOnly, bool& snapped);

// Box selection: marks every record inside the box (a line with both ends, an arc with both
// ends and no side of the box crossing it, a point or ball centre inside) and clears every other
// mark. Returns the records marked. gridOnly leaves dimensions and balls as they are.
GridChanged Selection_Box(GridWork& w, float x1, float y1, float x2, float y2, bool gridOnly);

// Takes the marked records out of w; returns them (for erasing from the canvas).
GridWork Selection_Remove(GridWork& w);

} // namespace plan
