/*
 * Changes the view's zoom and centre by a two-button drag or a key and redraws the document. Two
 * presses start a drag, moves show its label and rubber box, the first release only changes the
 * state, and the second applies the action. Mouse positions are in surface units, so they are
 * divided by the factors of the last draw to give drawing units. This has to happen before finish,
 * whose redraw computes new factors from the new zoom.
 */
#include "cadpick/view/jww_zoom.h"

#include "cadpick/view/jww_shapes.h"

#include <cmath>

namespace cadpick {

namespace {

// Drawn in invert mode, a second call with the same corners wipes the box out again.
void box(JwwDrawing& d, float x1, float y1, float x2, float y2)
{
    d.canvas.line(x1, y1, x2, y1);
    d.canvas.line(x2, y1, x2, y2);
    d.canvas.line(x2, y2, x1, y2);
    d.canvas.line(x1, y2, x1, y1);
}

// The device pixel of a point in surface units.
QPoint surfacePixel(const JwwDrawing& d, double x, double y)
{
    return JwwView_ToPixel(x / d.view.factorX, y / d.view.factorY, d);
}

// A drag shorter than this (squared, in surface units) moves the centre.
constexpr double kMoveDragSquared = 150000;

// Copied before an action touches the view, because finish stores it as the view to go back to.
struct OldView {
    float zoom;
    double cx, cy;
};

void finish(const JwwDocument& doc, JwwDrawing& d, const OldView& old)
{
    JwwView& v = d.view;
    // PreScale passes here too, so it swaps two views: after zoom 1 to 4 it returns to 1 and keeps
    // 4, and the next PreScale goes back to 4.
    v.previousZoom = old.zoom;
    v.previousCenterX = float(old.cx);
    v.previousCenterY = float(old.cy);
    d.canvas.clear();
    JwwDoc_Draw(d, doc);
}

}  // namespace

JwwZoomAction JwwZoom_Direction(const JwwZoomDrag& z, float x, float y)
{
    const double dX = double(x) - z.startX, dY = double(y) - z.startY;
    // A drag of (300, 200) gives 130000 and moves the centre; the limit is a length of about 387
    // units.
    if (dX * dX + dY * dY < kMoveDragSquared)
        return JwwZoomAction::Move;
    // With y growing upwards, right and up is Whole, right and down is Up, left and up is Down,
    // left and down is Previous. A vertical drag has dX = 0 and counts as left.
    if (dX > 0)
        return dY >= 0 ? JwwZoomAction::Whole : JwwZoomAction::Up;
    return dY > 0 ? JwwZoomAction::Down : JwwZoomAction::Previous;
}

QString JwwZoom_LabelText(JwwZoomAction code)
{
    switch (code) {
    case JwwZoomAction::Move: return QStringLiteral("    Move");
    case JwwZoomAction::Whole: return QStringLiteral("    Whole");
    case JwwZoomAction::Up: return QStringLiteral("   ZoomUp");
    case JwwZoomAction::Down: return QStringLiteral(" ZoomDown");
    case JwwZoomAction::Previous: return QStringLiteral("  PreScale");
    case JwwZoomAction::None: break;
    }
    return QString();
}

void JwwZoom_MouseDown(JwwZoomDrag& z, JwwDrawing& d, int16_t button, float x, float y)
{
    if (button != kButtonLeft && button != kButtonRight)
        return;
    // The second press is not checked for being the other button. Presses in BothDown or OneUp
    // change nothing.
    if (z.state == JwwZoomState::Idle) {
        z.state = button == kButtonLeft ? JwwZoomState::LeftDown : JwwZoomState::RightDown;
    } else if (z.state == JwwZoomState::LeftDown || z.state == JwwZoomState::RightDown) {
        z.state = JwwZoomState::BothDown;
        JwwZoom_Label(d, x, y, JwwZoomAction::Move);
        // The last corner begins at the start, so the first box MouseMove wipes out has no extent.
        z.startX = z.lastX = x;
        z.startY = z.lastY = y;
    }
}

bool JwwZoom_MouseMove(JwwZoomDrag& z, JwwDrawing& d, float x, float y)
{
    // OneUp still follows the mouse, because the action is chosen where the second button is
    // released.
    if (z.state != JwwZoomState::BothDown && z.state != JwwZoomState::OneUp)
        return false;
    const JwwZoomAction code = JwwZoom_Direction(z, x, y);
    JwwZoom_Label(d, z.startX, z.startY, code);
    if (code == JwwZoomAction::Up) {
        d.canvas.setPen(0, JwwLineStyle::Solid, 1);
        d.canvas.setDrawMode(kDrawInvert);
        // Inverts the old box away, then draws the new one. lastX and lastY change only in this
        // branch, so they keep naming the last box drawn while the drag points in other
        // directions.
        box(d, z.startX, z.startY, z.lastX, z.lastY);
        box(d, z.startX, z.startY, x, y);
        z.lastX = x;
        z.lastY = y;
        // Back to normal drawing, or whatever is drawn next would be inverted.
        d.canvas.setDrawMode(kDrawCopyPen);
    }
    return true;
}

bool JwwZoom_MouseUp(JwwZoomDrag& z, const JwwDocument& doc, JwwDrawing& d, float x, float y)
{
    const JwwZoomState s = z.state;
    if (s == JwwZoomState::BothDown) {
        z.state = JwwZoomState::OneUp;
        return true;
    }
    z.state = JwwZoomState::Idle;
    // After a single button's press and release the state is Idle again and the view stays
    // untouched.
    if (s != JwwZoomState::OneUp)
        return false;
    JwwView& v = d.view;
    const OldView old{v.zoom, v.centerX, v.centerY};
    switch (JwwZoom_Direction(z, x, y)) {
    case JwwZoomAction::Move:
        v.centerX = x / v.factorX;
        v.centerY = y / v.factorY;
        break;
    case JwwZoomAction::Whole:
        v.zoom = 1;
        v.centerX = v.centerY = 0;
        break;
    case JwwZoomAction::Up:
        // Fits the dragged width to the canvas: width 10000, zoom 1 and a drag of 2500 give zoom
        // 4. The height plays no part. Direction returns Up only for dX above 0, so the divisor is
        // not 0.
        v.zoom = float(std::fabs(d.canvas.width() * v.zoom / (double(x) - z.startX)));
        v.centerX = (double(x) + z.startX) / 2 / v.factorX;
        v.centerY = (double(y) + z.startY) / 2 / v.factorY;
        break;
    case JwwZoomAction::Down: v.zoom = v.zoom * 0.5f; break;
    case JwwZoomAction::Previous:
        // A zoom of 0 means no earlier view is kept; the current one is then just redrawn.
        if (v.previousZoom != 0) {
            v.zoom = v.previousZoom;
            v.centerX = v.previousCenterX;
            v.centerY = v.previousCenterY;
        }
        break;
    case JwwZoomAction::None: break;
    }
    finish(doc, d, old);
    return true;
}

bool JwwZoom_Key(const JwwDocument& doc, JwwDrawing& d, int16_t key)
{
    JwwView& v = d.view;
    const OldView old{v.zoom, v.centerX, v.centerY};
    const double W = std::fabs(d.canvas.width()), H = std::fabs(d.canvas.height());
    switch (key) {
    case kKeySpace: case kKeyImeProcess:
        v.zoom = 1;
        v.centerX = v.centerY = 0;
        break;
    case kKeyPageUp: v.zoom = float(v.zoom / 0.8); break;
    case kKeyPageDown: v.zoom = float(v.zoom * 0.8); break;
    // The arrow keys shift by a tenth of the canvas: width 10000 at factor 25 moves the centre 40
    // drawing units.
    case kKeyLeft: v.centerX -= W * 0.1 / v.factorX; break;
    case kKeyUp: v.centerY += H * 0.1 / v.factorY; break;
    case kKeyRight: v.centerX += W * 0.1 / v.factorX; break;
    case kKeyDown: v.centerY -= H * 0.1 / v.factorY; break;
    // Leaves before finish, so other keys neither redraw nor overwrite the view kept for PreScale.
    default: return false;
    }
    finish(doc, d, old);
    return true;
}

void JwwZoom_Label(JwwDrawing& d, float x, float y, JwwZoomAction code)
{
    const QString text = JwwZoom_LabelText(code);
    if (text.isEmpty())
        return;
    // The offsets are surface units, so the label keeps its size at any zoom; only the polygon
    // needs pixels.
    const QPoint a = surfacePixel(d, x, y + 100.0), b = surfacePixel(d, x + 1200.0, y + 350.0);
    d.canvas.fillPolygonPx({a, QPoint(b.x(), a.y()), b, QPoint(a.x(), b.y())}, 0x808080);
    JwwFontSpec font;
    // 11 points of 20 twips each: at 15 twips a pixel, 14.67 becomes 15 pixels.
    font.height = int32_t(std::nearbyint(11 * 20 / d.canvas.twipsPerPixelY()));
    font.faceName = QStringLiteral("ＭＳ Ｐゴシック");
    d.canvas.text(x, y + 350.0, text, font, 0);
}

}  // namespace cadpick
