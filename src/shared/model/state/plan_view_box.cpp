/*
 * Computes which rectangle of the model the plan canvas shows and writes it into a PlanViewState.
 * PlanView_Base starts from the whole sheet, asks the installed extent source how far the drawing
 * reaches and has PlanView_ZoomBox widen the view, in at most three passes. ZuScale has to be set
 * beforehand, as the sheet's size is multiplied by it.
 */
#include "shared/model/state/plan_view_box.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qrt95 {

namespace {
constexpr double kSheetW = 317;
constexpr double kSheetH = 210 + 6.8655 + 7;

PlanExtentSource& extentSource()
{
    static PlanExtentSource source;
    return source;
}
} // namespace

void setPlanExtentSource(PlanExtentSource source) { extentSource() = std::move(source); }

void PlanView_Base(PlanViewState& v)
{
    const double n = v.ZuScale;
    v.PanX = v.PanY = 0;
    v.ViewRitu = 1;
    v.ViewWidth = float(kSheetW * n);
    v.ViewHeight = float(-kSheetH * n);
    v.ViewLeft = float(-32 * n);
    v.ViewTop = float((195 + 7.5 + 7) * n);
    if (!extentSource())
        return;
    const double left = v.ViewLeft, top = v.ViewTop;
    // ViewHeight is negative, so bottom lies below top: at 1:100 top is 20950 and bottom -1436.55.
    const double right = left + v.ViewWidth, bottom = top + v.ViewHeight;
    // texts grow in model millimetres as the view zooms out: fitted again at the new zoom
    for (int pass = 0; pass < 3; ++pass) {
        PlanExtent e;
        if (!extentSource()(v.ViewRitu, e) || !std::isfinite(e.xmin) || !std::isfinite(e.ymin) ||
            !std::isfinite(e.xmax) || !std::isfinite(e.ymax))
            return;
        const double vl = v.ViewLeft, vt = v.ViewTop, vr = vl + v.ViewWidth, vb = vt + v.ViewHeight;
        if (e.xmin >= vl && e.xmax <= vr && e.ymin >= vb && e.ymax <= vt)
            return;
        // the sheet and the drawing, with a margin of a fortieth of their size
        const double x1 = std::min<double>(left, e.xmin), x2 = std::max<double>(right, e.xmax);
        // Measured from the sheet's own edges, not from the current view, so that margins do not
        // add up from pass to pass.
        const double y1 = std::min<double>(bottom, e.ymin), y2 = std::max<double>(top, e.ymax);
        const double mx = (x2 - x1) / 40, my = (y2 - y1) / 40;
        PlanView_ZoomBox(v, float(x1 - mx), float(y1 - my), float(x2 + mx), float(y2 + my));
    }
}

bool PlanView_ZoomBox(PlanViewState& v, float x2, float y2, float x3, float y3)
{
    const double dx = std::fabs(double(x2) - x3), dy = std::fabs(double(y2) - y3);
    // Tested ahead of the divisions: a box 0.9 wide truncates to 0 and is refused before v
    // changes.
    if (!std::isfinite(dx) || !std::isfinite(dy) || std::trunc(dx) * std::trunc(dy) == 0)
        return false;
    const double n = v.ZuScale, W = kSheetW * n, H = kSheetH * n;
    const double rx = W / dx, ry = H / dy;
    const double cx = (double(x2) + x3) / 2, cy = (double(y2) + y3) / 2;
    // The smaller ratio decides, so the whole box fits: at 1:100 a box 63400 by 10000 gives rx 0.5
    // and ry about 2.24, hence zoom 0.5 and a view 63400 wide.
    if (ry >= rx) {
        v.ViewRitu = float(rx);
        v.ViewLeft = float(cx - dx / 2);
        v.ViewTop = float(cy + (dx / 2) / 1.4142);
    } else {
        v.ViewRitu = float(ry);
        v.ViewTop = float(cy + dy / 2);
        v.ViewLeft = float(cx - (dy / 2) * 1.4142);
    }
    v.ViewWidth = float(W / v.ViewRitu);
    v.ViewHeight = float(-H / v.ViewRitu);
    return true;
}

} // namespace qrt95
