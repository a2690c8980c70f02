#pragma once
// The drawing walk's canvas on a surface of the platform layer (the hidden picture box, a
// recording surface in tests). Values that are not finite or lie beyond 1e12 surface units are
// not drawn: no surface shows them.
#include "cadpick/view/jww_canvas.h"
#include "platform/ui/surface.h"

#include <memory>

namespace vbui {
class PaintHold;
}

namespace cadpick {

// The surface's font, size and turn from a font spec (an empty face: "ＭＳ ゴシック").
void Surface_SetFont(vbui::Surface& s, const JwwFontSpec& font);
// The surface's line style for a drawing line style.
int Surface_DrawStyle(JwwLineStyle style);

class SurfaceCanvas : public JwwCanvas {
public:
    explicit SurfaceCanvas(vbui::Surface& s);
    ~SurfaceCanvas() override;
    double width() const override { return s_.ScaleWidth(); }
    double height() const override { return s_.ScaleHeight(); }
    int32_t background() const override { return s_.BackColor(); }
    double twipsPerPixelX() const override { return s_.TwipsPerPixelX(); }
    double twipsPerPixelY() const override { return s_.TwipsPerPixelY(); }
    void setUserScale(float left, float top, float right, float bottom) override { s_.Scale(left, top, right, bottom); }
    void setDrawMode(int mode) override { s_.setDrawMode(mode); }
    void setPen(int32_t color, JwwLineStyle style, int width) override;
    void line(double x1, double y1, double x2, double y2) override;
    void circle(double x, double y, double r) override;
    void arc(double x, double y, double r, double lo, double hi) override;
    void point(double x, double y) override;
    void fillPolygonPx(const std::vector<QPoint>& points, int32_t color) override;
    void text(double x, double y, const QString& piece, const JwwFontSpec& font, int32_t color) override;
    void clear() override;
    // One painter for the whole walk on a picture box, not one for every primitive.
    void walkBegins() override;
    void walkEnds() override;

private:
    vbui::Surface& s_;
    std::unique_ptr<vbui::PaintHold> hold_;
    int walks_ = 0;
};

}  // namespace cadpick
