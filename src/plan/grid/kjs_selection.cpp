/*
 * Reads the three working files into one GridWork and changes the marks or the lists in memory;
 * nothing is written back here. A flag of 1 means selected, and for a dimension the flag of its
 * head counts. The click and box functions return indexes into the lists they were given, so a
 * caller must use them before records are removed or reordered.
 */
#include "plan/grid/kjs_selection.h"

#include "plan/grid/kjs_grid_files.h"
#include "shared/model/geom/geom_construct.h"
#include "shared/model/geom/geom_intersect.h"
#include "shared/model/grid/grid_snap.h"
#include "shared/model/state/plan_view_state.h"

namespace plan {

using qrt95::GridBall;
using qrt95::GridDimension;
using qrt95::GridLine;

GridWork GridWork_Read()
{
    GridWork w;
    w.lines = qrt95::GridLines_Read(kjsWorkPath(kLineA));
    w.dims = qrt95::GridDimensions_Read(kjsWorkPath(kSnpoA));
    w.balls = qrt95::GridBalls_Read(kjsWorkPath(kBallA));
    return w;
}

namespace {

bool picked(float x, float y, const qrt95::LineArc& e)
{
    return qrt95::Element_Pick_Check({x, y}, e);
}

// Any mark other than 1 counts as unselected and becomes 1.
int16_t toggled(int16_t mark) { return mark == 1 ? 0 : 1; }

bool inBox(float x1, float y1, float x2, float y2, int16_t mode, const qrt95::LineArc& e)
{
    return qrt95::Element_InWindow_Check({x1, y1}, {x2, y2}, mode, e);
}

int16_t boxMode(int16_t kind, const qrt95::LineArc& e)
{
    // The radius is tested first, so a record of kind 1 with a radius is checked as an arc and not
    // as a point.
    if (e.R > 0)
        return 3;
    return kind == 1 ? 1 : 2;
}

} // namespace

GridChanged Selection_Toggle(GridWork& w, float& x, float& y, bool gridOnly, bool& snapped)
{
    GridChanged c;
    snapped = false;
    for (int i = 0; i < w.lines.size(); ++i) {
        GridLine& r = w.lines[i];
        bool hit = false;
        // Points are tried by snapping, lines and arcs by the element pick. A record of kind 0 or
        // less without a radius matches neither branch and is never hit.
        if (r.kind == 1 && !(r.e.R > 0)) {
            if (qrt95::Point_SnapWithin(x, y, r.e.x1, r.e.y1)) {
                // Records earlier in the list were tested against the original click and are not
                // tried again.
                x = r.e.x1;
                y = r.e.y1;
                snapped = true;
                hit = true;
            }
        } else if (r.kind > 1 || r.e.R > 0) {
            hit = picked(x, y, r.e);
        }
        if (hit) {
            r.flag = toggled(r.flag);
            c.lines << i;
        }
    }
    if (gridOnly)
        return c;
    for (int i = 0; i < w.dims.size(); ++i) {
        GridLine& h = w.dims[i].head;
        if (picked(x, y, h.e)) {
            h.flag = toggled(h.flag);
            c.dims << i;
        }
    }
    // With a ZuScale of 100 the limit is 250. Squares are compared, so a ball 150 across and 200
    // up gives 62500 against 62500 and is just missed.
    const double lim = 2.5 * qrt95::planView().ZuScale;
    for (int i = 0; i < w.balls.size(); ++i) {
        GridBall& b = w.balls[i];
        const double dx = double(b.x) - x, dy = double(b.y) - y;
        if (dx * dx + dy * dy < lim * lim) {
            b.flag = toggled(b.flag);
            c.balls << i;
        }
    }
    return c;
}

GridChanged Selection_Box(GridWork& w, float x1, float y1, float x2, float y2, bool gridOnly)
{
    GridChanged c;
    for (int i = 0; i < w.lines.size(); ++i) {
        GridLine& r = w.lines[i];
        // Writes the flag both ways, so a box replaces the earlier selection and does not add to
        // it.
        r.flag = inBox(x1, y1, x2, y2, boxMode(r.kind, r.e), r.e) ? 1 : 0;
        if (r.flag == 1)
            c.lines << i;
    }
    if (gridOnly)
        return c;
    for (int i = 0; i < w.dims.size(); ++i) {
        GridLine& h = w.dims[i].head;
        h.flag = inBox(x1, y1, x2, y2, h.e.R > 0 ? 3 : 2, h.e) ? 1 : 0;
        if (h.flag == 1)
            c.dims << i;
    }
    for (int i = 0; i < w.balls.size(); ++i) {
        GridBall& b = w.balls[i];
        // The ball centre goes in as a point element; its leader line does not count.
        b.flag = inBox(x1, y1, x2, y2, 1, qrt95::LineArc{b.x, b.y, 0, 0, 0}) ? 1 : 0;
        if (b.flag == 1)
            c.balls << i;
    }
    return c;
}

GridWork Selection_Remove(GridWork& w)
{
    GridWork removed, kept;
    for (const GridLine& r : w.lines)
        (r.flag == 1 ? removed : kept).lines << r;
    for (const GridDimension& d : w.dims)
        (d.head.flag == 1 ? removed : kept).dims << d;
    for (const GridBall& b : w.balls)
        (b.flag == 1 ? removed : kept).balls << b;
    // Replaced only after all three lists are split; both parts keep the order of the records.
    w = kept;
    return removed;
}

} // namespace plan
