/*
 * Multiplies sheet measures in millimetres by the drawing scale to get rectangles in model
 * millimetres. PlanView_Home and PlanView_FromBox write the shared planView() state from the same
 * measures. The tolerance functions read scale and zoom back from that state.
 */
#include "shared/ui/canvas/canvas_view.h"

#include <cmath>

namespace qrt95 {

SheetRect DrawingFrame_Rect(float n)
{
    return {0.0f, 0.0f, kFrameWidthMm * n, kFrameHeightMm * n};
}

SheetRect SheetEdge_Rect(float n)
{
    return {kSheetLeftMm * n, kSheetBottomMm * n, kSheetWidthMm * n, kSheetHeightMm * n};
}

SheetRect HomeView_Rect(float n)
{
    const float h = float(kHomeViewHeightMm * n);
    const float top = float(kHomeViewTopMm * n);
    return {kHomeViewLeftMm * n, top - h, kHomeViewWidthMm * n, h};
}

void PlanView_Home()
{
    PlanViewState& v = planView();
    if (!(v.ZuScale > 0))   // also catches NaN
        v.ZuScale = 150;
    v.PanX = 0;
    v.PanY = 0;
    const float n = v.ZuScale;
    v.ViewWidth = kHomeViewWidthMm * n;
    // Negative because ViewTop is the upper edge and the view extends down from it.
    v.ViewHeight = float(-kHomeViewHeightMm * n);
    v.ViewLeft = kHomeViewLeftMm * n + v.PanX;
    v.ViewTop = float(kHomeViewTopMm * n) + v.PanY;
    v.ViewRitu = 1;
    v.WinRitu[1] = 0;
    v.WinRitu[2] = 0;
    v.PickWinNo = 0;
}

void PlanView_FromBox(float x2, float y2, float x3, float y3)
{
    PlanViewState& v = planView();
    const double across = std::fabs(double(x2) - x3);
    if (!(across > 0) || !std::isfinite(across) || !std::isfinite(double(y2) - y3))
        return;
    const double n = v.ZuScale;
    // At scale 150 the home width is 47550, so a box 4755 wide gives zoom 10 and a ViewWidth of
    // 4755 again.
    v.ViewRitu = float(std::fabs(kHomeViewWidthMm * n) / across);
    v.ViewLeft = float((double(x2) + x3) / 2 - across / 2);
    v.ViewTop = float((double(y2) + y3) / 2 + std::fabs(double(y2) - y3) / 2);
    v.ViewWidth = float(kHomeViewWidthMm * n / v.ViewRitu);
    v.ViewHeight = float(-kHomeViewHeightMm * n / v.ViewRitu);
}

PlanTolerance PlanView_Tolerance(const PlanViewState& v)
{
    PlanTolerance t;
    t.scale = v.ZuScale;
    // WinRitu is read only for windows 1 and 2; any other number leaves the zoom marked unknown.
    if (v.PickWinNo == 0)
        t.zoom = v.ViewRitu;
    else if (v.PickWinNo == 1 || v.PickWinNo == 2)
        t.zoom = v.WinRitu[v.PickWinNo];
    else
        t.zoomKnown = false;
    return t;
}

void installViewTolerance()
{
    // The lambda reads planView() when called, so scale or zoom changes made after installing
    // count too.
    setPlanToleranceSource([] { return PlanView_Tolerance(planView()); });
}

} // namespace qrt95
