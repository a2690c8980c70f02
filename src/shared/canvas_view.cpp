/*
 * Computes sheet rectangles for a drawing scale n and sets the shared plan view state, either to
 * the home view or to a zoom around a centre. PlanView_SetZoom takes ZuScale as it stands; only
 * PlanView_Home repairs it.
 */
#include "shared/canvas_view.h"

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
    v.ViewHeight = float(-kHomeViewHeightMm * n);
    v.ViewLeft = kHomeViewLeftMm * n + v.PanX;
    v.ViewTop = float(kHomeViewTopMm * n) + v.PanY;
    v.ViewRitu = 1;
    v.WinRitu[1] = 0;
    v.WinRitu[2] = 0;
    v.PickWinNo = 0;
}

void PlanView_SetZoom(float cx, float cy, float ritu)
{
    PlanViewState& v = planView();
    if (!(ritu > 0))
        return;
    const float n = v.ZuScale;
    v.ViewRitu = ritu;
    v.ViewWidth = kHomeViewWidthMm * n / ritu;
    v.ViewHeight = float(-kHomeViewHeightMm * n / ritu);
    // ViewHeight is negative because the view runs down from its top, so subtracting half of it
    // goes up: height -200 around cy 50 gives top 150.
    v.ViewLeft = cx - v.ViewWidth / 2;
    v.ViewTop = cy - v.ViewHeight / 2;
}

} // namespace qrt95
