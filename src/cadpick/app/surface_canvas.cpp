#include "cadpick/app/surface_canvas.h"

#include <cmath>

namespace cadpick {

namespace {

bool drawable(std::initializer_list<double> values)
{
    for (double v : values)
        if (!(std::fabs(v) <= 1e12))
            return false;
    return true;
}

}  // namespace

void SurfaceCanvas::line(double x1, double y1, double x2, double y2)
{
    if (drawable({x1, y1, x2, y2}))
        s_.Line(x1, y1, x2, y2);
}

void SurfaceCanvas::circle(double x, double y, double r)
{
    if (drawable({x, y, r}) && r > 0)
        s_.Circle(x, y, r);
}

void SurfaceCanvas::arc(double x, double y, double r, double lo, double hi)
{
    if (drawable({x, y, r, lo, hi}) && r > 0)
        s_.Circle(x, y, r, -1, lo, hi);
}

void SurfaceCanvas::point(double x, double y)
{
    if (drawable({x, y}))
        s_.PSet(x, y);
}

void SurfaceCanvas::setPen(int32_t color, JwwLineStyle style, int width)
{
    s_.setForeColor(color);
    s_.setDrawWidth(width);
    switch (style) {
    case JwwLineStyle::Dotted: s_.setDrawStyle(vbui::vbDot); break;
    case JwwLineStyle::Dashed: s_.setDrawStyle(vbui::vbDash); break;
    case JwwLineStyle::DashDot: s_.setDrawStyle(vbui::vbDashDot); break;
    case JwwLineStyle::DashDotDot: s_.setDrawStyle(vbui::vbDashDotDot); break;
    case JwwLineStyle::Solid: s_.setDrawStyle(vbui::vbSolid); break;
    }
}

}  // namespace cadpick
