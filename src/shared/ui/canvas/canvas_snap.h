#pragma once
// View fitting, zoom out, snapping and the direction pick of the plan windows.
#include <QString>
#include <cstdint>

namespace qrt95 {

// Values of the plan windows' view commands and picks, shared by the canvas services.
struct PlanPickState {
    float WcX2 = 0, WcY2 = 0, WcX3 = 0, WcY3 = 0;   // zoom box / magnify area corners
    float WcPixRect[4] = {0, 0, 0, 0};             // magnifier placement x1, y1, x2, y2 (Picture1 units)
};
PlanPickState& planPick();
void resetPlanPick();

// Opens the first free magnifier window over the placement rectangle, scaled so that the
// area fills it; sets its WinRitu. Returns the window number, 0 when none was opened
// (both windows in use, or an area or placement without width or height).
int PicWindow_Fit(float ax1, float ay1, float ax2, float ay2, float px1, float py1, float px2, float py2);

// Widens the plan view to 1.5 times what Picture1 shows; empties the snap mark list.
void View_ZoomOut();

// Pulls (x, y) onto (tx, ty) when it lies within one sheet millimetre at the zoom of the
// clicked canvas; flag 1 when it snapped.
void Point_SnapTo(float& x, float& y, float tx, float ty, int16_t& flag);

// Pointer move in the side step of a side-of-element command: keeps the arrow from the picked
// element (SijiX1 .. SijiY2 of the current plan window) to the pointer, remembered in its
// SijiIdx1 .. SijiIdy2, and the prompt "線のある方向を指示". False when the pointer gives no
// foot on the element (nothing drawn, the prompt left).
bool Direction_Show(float x, float y);

inline const QString kDirectionPrompt = QStringLiteral("線のある方向を指示");

} // namespace qrt95
