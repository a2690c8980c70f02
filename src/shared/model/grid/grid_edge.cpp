/*
 * Finds border positions for the names of grid lines whose balls are out of view. EdgeBall_Table
 * filters the balls without regard to the view, so its result can serve several views;
 * EdgeBalls_Find then builds the view rectangle, offsets it once and intersects the line of each
 * outside ball with the four inner sides.
 */
#include "shared/model/grid/grid_edge.h"

#include "shared/model/geom/geom_intersect.h"
#include "shared/model/geom/geom_polygon.h"

#include <cmath>

namespace qrt95 {

QVector<GridBall> EdgeBall_Table(const QVector<GridBall>& balls)
{
    QVector<GridBall> table;
    for (const GridBall& b : balls) {
        if (table.size() >= kEdgeBallMax)
            break;
        if (b.x == 0 || b.y == 0 || b.name.isEmpty() || !GridBall_Drawable(b))
            continue;
        if (!GridLine_Drawable(GridLine{b.lvr, b.line, 0}))
            continue;
        table.push_back(b);
    }
    return table;
}

QVector<EdgeBallSpot> EdgeBalls_Find(const QVector<GridBall>& table, const ViewRect& view, float inset)
{
    QVector<EdgeBallSpot> spots;
    const float L = float(view.left), T = float(view.top), W = float(view.width), H = float(view.height);
    // One infinite or NaN value makes the whole sum non-finite, so a single test covers all four.
    if (table.isEmpty() || !std::isfinite(L + T + W + H) || W == 0 || H == 0)
        return spots;

    OutlineArray x1(1, 4), y1(1, 4), R(1, 4), x2(1, 4), y2(1, 4);
    // With a negative height T + H is the lower edge: top 5000 and height -3000 put it at 2000.
    const float sides[4][4] = {{L, T + H, L + W, T + H}, {L + W, T + H, L + W, T}, {L + W, T, L, T}, {L, T, L, T + H}};
    for (int i = 0; i < 4; ++i) {
        x1(1, i + 1) = sides[i][0];
        y1(1, i + 1) = sides[i][1];
        x2(1, i + 1) = sides[i][2];
        y2(1, i + 1) = sides[i][3];
    }
    const std::vector<LineArc> inner = Polygon_Offset(1, 4, inset, 999, 0, x1, y1, R, x2, y2);

    for (const GridBall& b : table) {
        // This tests against the full view, not the inset one, so a ball in the strip between the
        // two borders gets no spot.
        if (Point_InPolygon({b.x, b.y}, 1, 4, x1, y1, R, x2, y2))
            continue;
        for (int i = 1; i <= 4; ++i) {
            int16_t count = 0;
            double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
            const auto crossings = Element_Intersect_D(0, inner[size_t(i - 1)], b.line);
            count = crossings.count;
            X1 = crossings.first.x;
            Y1 = crossings.first.y;
            X2 = crossings.second.x;
            Y2 = crossings.second.y;
            if (count >= 1)
                spots.push_back({float(X1), float(Y1), b.name});
            if (count >= 2)
                spots.push_back({float(X2), float(Y2), b.name});
        }
    }
    return spots;
}

} // namespace qrt95
