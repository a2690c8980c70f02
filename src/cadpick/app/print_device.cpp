/*
 * Prints a document by translating the print walk's device calls into calls on a platform surface.
 * CadPick_Print turns the page, wraps the printer in the device and hands it to JwwDoc_Print,
 * which does the drawing; the device itself keeps nothing but the surface reference.
 */
#include "cadpick/app/print_device.h"

#include "cadpick/app/surface_canvas.h"
#include "platform/ui/printer.h"

#include <cmath>

namespace cadpick {

namespace {

int32_t millimetres(int32_t pixels, double twipsPerPixel)
{
    // Pixels to twips, to inches of 1440 twips, to millimetres: 600 pixels of 2.4 twips are 1440
    // twips, 25.4 mm, rounded to 25.
    return int32_t(std::nearbyint(pixels * twipsPerPixel / 1440.0 * 25.4));
}

double angleOf(QPointF c, QPoint p)
{
    // Pixel y grows downward, so the difference is negated to make angles run counter-clockwise. A
    // point straight below the centre gives -90 degrees from atan2, which the next line lifts to
    // 270.
    const double a = std::atan2(-(p.y() - c.y()), p.x() - c.x());
    return a < 0 ? a + kTwoPi : a;
}

}  // namespace

SurfacePrintDevice::SurfacePrintDevice(vbui::Surface& s) : s_(s) { s_.setScaleMode(vbui::vbPixels); }

int32_t SurfacePrintDevice::pageWidthMm() const { return millimetres(pageWidthPx(), s_.TwipsPerPixelX()); }

int32_t SurfacePrintDevice::pageHeightMm() const { return millimetres(pageHeightPx(), s_.TwipsPerPixelY()); }

void SurfacePrintDevice::setPen(int32_t color, JwwLineStyle style, int32_t width)
{
    s_.setForeColor(color);
    s_.setDrawWidth(width);
    s_.setDrawStyle(Surface_DrawStyle(style));
}

void SurfacePrintDevice::arc(QPoint topLeft, QPoint bottomRight, QPoint from, QPoint to)
{
    const QPointF c((topLeft.x() + bottomRight.x()) / 2.0, (topLeft.y() + bottomRight.y()) / 2.0);
    // Only the width of the box sets the radius, so the box is taken to be square.
    const double r = (bottomRight.x() - topLeft.x()) / 2.0;
    if (!(r > 0))
        return;
    // Equal end points stand for the whole circle.
    if (from == to)
        s_.Circle(c.x(), c.y(), r);
    else
        s_.Circle(c.x(), c.y(), r, -1, angleOf(c, from), angleOf(c, to));
}

void SurfacePrintDevice::polygon(const std::vector<QPoint>& points, int32_t color, int32_t width)
{
    if (points.size() < 2)
        return;
    s_.setForeColor(color);
    s_.setDrawWidth(width);
    s_.setDrawStyle(vbui::vbSolid);
    s_.setFillStyle(vbui::vbFSSolid);
    s_.setFillColor(color);
    s_.PolygonPx(QVector<QPoint>(points.begin(), points.end()));
    // Put back so that circles drawn later are not filled with this colour.
    s_.setFillStyle(vbui::vbFSTransparent);
}

void SurfacePrintDevice::textOut(QPoint p, const QString& text, const JwwFontSpec& font, int32_t color)
{
    Surface_SetFont(s_, font);
    s_.setForeColor(color);
    s_.setFontTransparent(true);
    s_.TextOutPx(p.x(), p.y(), text);
}

QString CadPick_Print(const JwwDocument& doc, double centreX, double centreY)
{
    vbui::Surface& printer = vbui::Printer();
    printer.setOrientation(vbui::vbPRORLandscape);
    SurfacePrintDevice device(printer);
    JwwPrinter p;
    p.device = &device;
    p.centerX = centreX;
    p.centerY = centreY;
    JwwDoc_Print(p, doc);
    vbui::PrinterSurface& real = vbui::realPrinter();
    // A path comes back only when Printer() handed out the real printer and that one writes a PDF;
    // a surface standing in for it gives "".
    return &printer == &real && real.toPdf() ? real.pdfPath() : QString();
}

}  // namespace cadpick
