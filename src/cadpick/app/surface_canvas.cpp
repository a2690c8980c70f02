/*
 * Carries the drawing walk's primitives to a platform surface, dropping values that cannot be
 * shown. setPen and text leave their settings on the surface, while fillPolygonPx puts back the
 * styles it changes. walkBegins and walkEnds bracket a walk and may nest; one painter is held
 * between the outermost pair, and clear gives it up for a moment.
 */
#include "cadpick/app/surface_canvas.h"

#include "platform/ui/picturebox.h"

#include <algorithm>
#include <cmath>

namespace cadpick {

namespace {

bool drawable(std::initializer_list<double> values)
{
    // The test is a negated <= so that NaN, for which the comparison is false, is refused along
    // with infinities and huge values.
    for (double v : values)
        if (!(std::fabs(v) <= 1e12))
            return false;
    return true;
}

}  // namespace

void Surface_SetFont(vbui::Surface& s, const JwwFontSpec& font)
{
    s.setFontName(font.faceName.isEmpty() ? QStringLiteral("ＭＳ ゴシック") : font.faceName);
    // Pixels to twips to points of 20 twips: a height of 16 at 15 twips per pixel gives 12 points.
    // A height of 0 or less ends at 1 point.
    s.setFontSize(std::max(1.0, font.height * s.TwipsPerPixelY() / 20.0));
    s.setFontBold(font.weight >= 700);
    s.setFontItalic(font.italic != 0);
    s.setFontUnderline(font.underline != 0);
    s.setFontEscapement(font.escapement);
}

int Surface_DrawStyle(JwwLineStyle style)
{
    switch (style) {
    case JwwLineStyle::Dotted: return vbui::vbDot;
    case JwwLineStyle::Dashed: return vbui::vbDash;
    case JwwLineStyle::DashDot: return vbui::vbDashDot;
    case JwwLineStyle::DashDotDot: return vbui::vbDashDotDot;
    case JwwLineStyle::Solid: break;
    }
    return vbui::vbSolid;
}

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

void SurfaceCanvas::fillPolygonPx(const std::vector<QPoint>& points, int32_t color)
{
    if (points.size() < 2)
        return;
    // Saved because the polygon is drawn without an outline and with a solid fill; left that way,
    // the lines that follow would be invisible.
    const int style = s_.DrawStyle(), fill = s_.FillStyle(), fillColor = s_.FillColor();
    s_.setDrawStyle(vbui::vbInvisible);
    s_.setFillStyle(vbui::vbFSSolid);
    s_.setFillColor(color);
    s_.PolygonPx(QVector<QPoint>(points.begin(), points.end()));
    s_.setDrawStyle(style);
    s_.setFillStyle(fill);
    s_.setFillColor(fillColor);
}

void SurfaceCanvas::text(double x, double y, const QString& piece, const JwwFontSpec& font, int32_t color)
{
    if (!drawable({x, y}) || piece.isEmpty())
        return;
    Surface_SetFont(s_, font);
    s_.setForeColor(color);
    s_.setCurrentX(x);
    s_.setCurrentY(y);
    s_.Print(piece, false);
}

SurfaceCanvas::SurfaceCanvas(vbui::Surface& s) : s_(s) {}

// Defined here although defaulted: the header only declares PaintHold, and destroying the
// unique_ptr needs the complete type.
SurfaceCanvas::~SurfaceCanvas() = default;

void SurfaceCanvas::clear()
{
    // the picture is cleared with no painter on it
    const bool held = hold_ != nullptr;
    hold_.reset();
    s_.Cls();
    // Taken again only if one was held before, so a clear outside a walk leaves no painter behind.
    if (held)
        hold_ = std::make_unique<vbui::PaintHold>(&s_);
}

void SurfaceCanvas::walkBegins()
{
    // Only the outermost begin takes the painter; inner ones just raise the count.
    if (walks_++ == 0)
        hold_ = std::make_unique<vbui::PaintHold>(&s_);
}

void SurfaceCanvas::walkEnds()
{
    // The first test keeps an unmatched end from taking the count to -1, after which the next
    // walkBegins would not see 0 and would take no painter.
    if (walks_ > 0 && --walks_ == 0)
        hold_.reset();
}

void SurfaceCanvas::setPen(int32_t color, JwwLineStyle style, int width)
{
    s_.setForeColor(color);
    s_.setDrawWidth(width);
    s_.setDrawStyle(Surface_DrawStyle(style));
}

}  // namespace cadpick
