#include "shared/model/state/plan_view_box.h"

#include <cmath>

namespace qrt95 {

namespace {
constexpr double kSheetW = 317;
constexpr double kSheetH = 210 + 6.8655 + 7;
} // namespace

void PlanView_Base(PlanViewState& v)
{
    const double n = v.ZuScale;
    v.PanX = v.PanY = 0;
    v.ViewRitu = 1;
    v.ViewWidth = float(kSheetW * n);
    v.ViewHeight = float(-kSheetH * n);
    v.ViewLeft = float(-32 * n);
    v.ViewTop = float((195 + 7.5 + 7) * n);
}

bool PlanView_ZoomBox(PlanViewState& v, float x2, float y2, float x3, float y3)
{
    const double dx = std::fabs(double(x2) - x3), dy = std::fabs(double(y2) - y3);
    if (!std::isfinite(dx) || !std::isfinite(dy) || std::trunc(dx) * std::trunc(dy) == 0)
        return false;
    const double n = v.ZuScale, W = kSheetW * n, H = kSheetH * n;
    const double rx = W / dx, ry = H / dy;
    const double cx = (double(x2) + x3) / 2, cy = (double(y2) + y3) / 2;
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
