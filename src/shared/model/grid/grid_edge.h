#pragma once
// Edge balls: where the grid lines whose named ball lies outside a zoomed view cross the
// inner edge of that view, so the grid names stay readable at its border.
#include "shared/model/grid/grid_records.h"

#include <QString>
#include <QVector>

namespace qrt95 {

inline constexpr int kEdgeBallMax = 512;

// A rectangle as a surface shows it: left, top, width and height (height negative for y up).
struct ViewRect {
    double left = 0, top = 0, width = 0, height = 0;
};

struct EdgeBallSpot {
    float x = 0, y = 0;
    QString name;
};

// The balls that take part: centre not on an empty slot, a name, and a grid line that can be
// drawn; the first kEdgeBallMax of them in file order.
QVector<GridBall> EdgeBall_Table(const QVector<GridBall>& balls);

// For every table entry whose centre lies outside the view, the crossings of its grid line's
// carrier (the whole line or circle) with the four sides of the view offset inward by inset,
// side by side in the order bottom, right, top, left; two crossings of one side give two spots.
QVector<EdgeBallSpot> EdgeBalls_Find(const QVector<GridBall>& table, const ViewRect& view, float inset);

} // namespace qrt95
