/*
 * Matches a plan point against the grid lines, reading the line file anew at each call. LineA_Snap
 * moves the point in place and marks a hit, while LineA_Pick hands out one line's values and
 * redraws it in light grey.
 */
#include "shared/ui/grid/grid_pick.h"

#include "platform/ui/surface.h"
#include "shared/model/grid/grid_files.h"
#include "shared/model/grid/grid_snap.h"
#include "shared/ui/canvas/canvas_draw.h"
#include "shared/ui/canvas/canvas_surfaces.h"
#include "shared/ui/canvas/canvas_xor.h"
#include "shared/ui/grid/grid_draw.h"

namespace qrt95 {

void LineA_Snap(float& x, float& y, int16_t& flag)
{
    const GridSnapResult r = GridLines_Snap(GridLines_Read(GridWorkFile_Path(GridFileKind::Lines)), x, y);
    flag = r.flag;
    if (r.flag == 1) {
        if (r.onTarget)
            Marker_Blink(r.x, r.y);
        SnapFlag_Add(r.x, r.y);
    }
    // Runs on a miss too, so the canvas is in copy mode after each call.
    Canvas_Picture1().setDrawMode(vbui::vbCopyPen);
    x = r.x;
    y = r.y;
}

void LineA_Pick(float x, float y, int16_t& kind, float& xs, float& ys, float& r, float& xe, float& ye,
                int16_t& flag)
{
    const QVector<GridLine> lines = GridLines_Read(GridWorkFile_Path(GridFileKind::Lines));
    const int i = GridLines_PickIndex(lines, x, y);
    // Cleared before the miss test, so a caller gets zeros, not old values, when no line is found.
    kind = 0;
    xs = ys = r = xe = ye = 0;
    flag = 0;
    if (i < 0)
        return;
    const GridLine& g = lines[i];
    kind = GridLine_Kind(g);
    xs = g.e.x1;
    ys = g.e.y1;
    r = g.e.R;
    xe = g.e.x2;
    ye = g.e.y2;
    flag = 1;
    Shape_Draw(kind, xs, ys, r, xe, ye, kGridLightGrey, vbui::vbSolid);
}

} // namespace qrt95
