#pragma once
// The view moved, fitted and zoomed by a drag with both mouse buttons held, and by keys. Every
// action keeps the view it replaces for PreScale, clears the surface and draws the document
// again (which hands its lines over again when the drawing has a hand-over).
#include "cadpick/view/jww_walk.h"

namespace cadpick {

// 0 idle; 1 or 2 one button down (1 left, 2 right); 3 both down; 4 one of them up again.
struct JwwZoomDrag {
    int16_t state = 0;
    float startX = 0, startY = 0;
    float lastX = 0, lastY = 0;
};

inline constexpr int16_t kZoomMove = 1, kZoomWhole = 2, kZoomUp = 3, kZoomDown = 4, kZoomPrevious = 5;

// The action a drag from its start to (x, y) stands for.
int16_t JwwZoom_Direction(const JwwZoomDrag& z, float x, float y);
QString JwwZoom_LabelText(int16_t code);

// Only the left (1) and right (2) buttons take part.
void JwwZoom_MouseDown(JwwZoomDrag& z, JwwDrawing& d, int16_t button, float x, float y);
bool JwwZoom_MouseMove(JwwZoomDrag& z, JwwDrawing& d, float x, float y);
bool JwwZoom_MouseUp(JwwZoomDrag& z, const JwwDocument& doc, JwwDrawing& d, float x, float y);
bool JwwZoom_Key(const JwwDocument& doc, JwwDrawing& d, int16_t key);
void JwwZoom_Label(JwwDrawing& d, float x, float y, int16_t code);

}  // namespace cadpick
