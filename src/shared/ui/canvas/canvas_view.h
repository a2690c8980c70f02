#pragma once
// The drawing sheet and the home view of the plan canvas, in model millimetres.
// A sheet millimetre is ZuScale model millimetres (drawing scale 1:n).
#include "shared/model/geom/geom_tolerance.h"
#include "shared/model/state/plan_view_state.h"

namespace qrt95 {

// Sheet measures in sheet millimetres.
inline constexpr float kFrameWidthMm = 260.0f;      // drawing frame from the model origin
inline constexpr float kFrameHeightMm = 195.0f;
inline constexpr float kSheetWidthMm = 297.0f;      // A4 landscape
inline constexpr float kSheetHeightMm = 210.0f;
inline constexpr float kSheetLeftMm = -22.0f;       // sheet edge relative to the frame origin
inline constexpr float kSheetBottomMm = -7.5f;
inline constexpr float kHomeViewWidthMm = 317.0f;
inline constexpr double kHomeViewHeightMm = 210 + 6.8655 + 7;   // 223.8655
inline constexpr float kHomeViewLeftMm = -32.0f;
inline constexpr double kHomeViewTopMm = 195 + 7.5 + 7;         // 209.5

// An axis-parallel rectangle given by its lower-left corner and size (model mm).
struct SheetRect {
    float left = 0;
    float bottom = 0;
    float width = 0;
    float height = 0;
};

SheetRect DrawingFrame_Rect(float zuScale);
SheetRect SheetEdge_Rect(float zuScale);
SheetRect HomeView_Rect(float zuScale);

// Sets the home view in planView(): scale 150 when unset, zoom 1, no pan,
// magnifiers closed, pick on the canvas. Clearing the canvas is the window's.
void PlanView_Home();

// The view members for a box with the corners (x2, y2) and (x3, y3): the zoom is set by
// the box's width, the view is centred on the box and keeps the home view's proportions.
// A box without width leaves the view as it was.
void PlanView_FromBox(float x2, float y2, float x3, float y3);

// The geometry tolerance of the plan view: its drawing scale and the zoom of the view that
// took the last click (the canvas or magnifier window PickWinNo).
PlanTolerance PlanView_Tolerance(const PlanViewState& v);

// Makes the plan view the geometry's tolerance source, so the windows' geometry follows it.
void installViewTolerance();

} // namespace qrt95
