#include "cadpick/view/jww_zoom.h"

#include "cadpick/view/jww_shapes.h"

#include <cmath>

namespace cadpick {

namespace {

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

struct OldView {
    float zoom;
    double cx, cy;
};

void finish(const JwwDocument& doc, JwwDrawing& d, const OldView& old)
{
    JwwView& v = d.view;
    v.previousZoom = old.zoom;
    v.previousCenterX = float(old.cx);
    v.previousCenterY = float(old.cy);
    d.canvas.clear();
    JwwDoc_Draw(d, doc);
}

}  // namespace

int16_t JwwZoom_Direction(const JwwZoomDrag& z, float x, float y)
{
    const double dX = double(x) - z.startX, dY = double(y) - z.startY;
    if (dX * dX + dY * dY < 150000)
        return kZoomMove;
    if (dX > 0)
        return dY >= 0 ? kZoomWhole : kZoomUp;
    return dY > 0 ? kZoomDown : kZoomPrevious;
}

QString JwwZoom_LabelText(int16_t code)
{
    switch (code) {
    case kZoomMove: return QStringLiteral("    Move");
    case kZoomWhole: return QStringLiteral("    Whole");
    case kZoomUp: return QStringLiteral("   ZoomUp");
    case kZoomDown: return QStringLiteral(" ZoomDown");
    case kZoomPrevious: return QStringLiteral("  PreScale");
    default: return QString();
    }
}

void JwwZoom_MouseDown(JwwZoomDrag& z, JwwDrawing& d, int16_t button, float x, float y)
{
    if (button != 1 && button != 2)
        return;
    if (z.state == 0) {
        z.state = button;
    } else if (z.state == 1 || z.state == 2) {
        z.state = 3;
        JwwZoom_Label(d, x, y, kZoomMove);
        z.startX = z.lastX = x;
        z.startY = z.lastY = y;
    }
}

bool JwwZoom_MouseMove(JwwZoomDrag& z, JwwDrawing& d, float x, float y)
{
    if (z.state < 3)
        return false;
    const int16_t code = JwwZoom_Direction(z, x, y);
    JwwZoom_Label(d, z.startX, z.startY, code);
    if (code == kZoomUp) {
        d.canvas.setPen(0, JwwLineStyle::Solid, 1);
        d.canvas.setDrawMode(kDrawInvert);
        box(d, z.startX, z.startY, z.lastX, z.lastY);
        box(d, z.startX, z.startY, x, y);
        z.lastX = x;
        z.lastY = y;
        d.canvas.setDrawMode(kDrawCopyPen);
    }
    return true;
}

bool JwwZoom_MouseUp(JwwZoomDrag& z, const JwwDocument& doc, JwwDrawing& d, float x, float y)
{
    const int16_t s = z.state;
    if (s == 3) {
        z.state = 4;
        return true;
    }
    z.state = 0;
    if (s != 4)
        return false;
    JwwView& v = d.view;
    const OldView old{v.zoom, v.centerX, v.centerY};
    switch (JwwZoom_Direction(z, x, y)) {
    case kZoomMove:
        v.centerX = x / v.factorX;
        v.centerY = y / v.factorY;
        break;
    case kZoomWhole:
        v.zoom = 1;
        v.centerX = v.centerY = 0;
        break;
    case kZoomUp:
        v.zoom = float(std::fabs(d.canvas.width() * v.zoom / (double(x) - z.startX)));
        v.centerX = (double(x) + z.startX) / 2 / v.factorX;
        v.centerY = (double(y) + z.startY) / 2 / v.factorY;
        break;
    case kZoomDown: v.zoom = v.zoom * 0.5f; break;
    case kZoomPrevious:
        if (v.previousZoom != 0) {
            v.zoom = v.previousZoom;
            v.centerX = v.previousCenterX;
            v.centerY = v.previousCenterY;
        }
        break;
    default: break;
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
    case 32: case 229:
        v.zoom = 1;
        v.centerX = v.centerY = 0;
        break;
    case 33: v.zoom = float(v.zoom / 0.8); break;
    case 34: v.zoom = float(v.zoom * 0.8); break;
    case 37: v.centerX -= W * 0.1 / v.factorX; break;
    case 38: v.centerY += H * 0.1 / v.factorY; break;
    case 39: v.centerX += W * 0.1 / v.factorX; break;
    case 40: v.centerY -= H * 0.1 / v.factorY; break;
    default: return false;
    }
    finish(doc, d, old);
    return true;
}

void JwwZoom_Label(JwwDrawing& d, float x, float y, int16_t code)
{
    const QString text = JwwZoom_LabelText(code);
    if (text.isEmpty())
        return;
    const QPoint a = surfacePixel(d, x, y + 100.0), b = surfacePixel(d, x + 1200.0, y + 350.0);
    d.canvas.fillPolygonPx({a, QPoint(b.x(), a.y()), b, QPoint(a.x(), b.y())}, 0x808080);
    JwwFontSpec font;
    font.height = int32_t(std::nearbyint(11 * 20 / d.canvas.twipsPerPixelY()));
    font.faceName = QStringLiteral("ＭＳ Ｐゴシック");
    d.canvas.text(x, y + 350.0, text, font, 0);
}

}  // namespace cadpick
