#pragma once
// The view moved, fitted and zoomed by a drag with both mouse buttons held, and by keys. Every
// action keeps the view it replaces for PreScale, clears the surface and draws the document
// again (which hands its lines over again when the drawing has a hand-over).
#include "cadpick/view/jww_input.h"
#include "cadpick/view/jww_walk.h"

namespace cadpick {

enum class JwwZoomState : int16_t {
    Idle = 0,
    LeftDown = kButtonLeft,     // one button down
    RightDown = kButtonRight,
    BothDown = 3,               // the drag is under way
    OneUp = 4,                  // one of the two up again
};

struct JwwZoomDrag {
    JwwZoomState state = JwwZoomState::Idle;
    float startX = 0, startY = 0;
    float lastX = 0, lastY = 0;
};

// What a drag stands for, by its direction (and the codes of the labels).
enum class JwwZoomAction : int16_t { None = 0, Move = 1, Whole = 2, Up = 3, Down = 4, Previous = 5 };

// The action a drag from its start to (x, y) stands for.
JwwZoomAction JwwZoom_Direction(const JwwZoomDrag& z, float x, float y);
QString JwwZoom_LabelText(JwwZoomAction code);

// Only the left and right buttons take part.
void JwwZoom_MouseDown(JwwZoomDrag& z, JwwDrawing& d, int16_t button, float x, float y);
bool JwwZoom_MouseMove(JwwZoomDrag& z, JwwDrawing& d, float x, float y);
bool JwwZoom_MouseUp(JwwZoomDrag& z, const JwwDocument& doc, JwwDrawing& d, float x, float y);
bool JwwZoom_Key(const JwwDocument& doc, JwwDrawing& d, int16_t key);
void JwwZoom_Label(JwwDrawing& d, float x, float y, JwwZoomAction code);

}  // namespace cadpick
