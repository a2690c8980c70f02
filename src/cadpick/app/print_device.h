#pragma once
// Printing a drawing on a surface of the platform layer: the printer (a PDF where there is
// none), or a recording surface in tests. No print dialog: the page is the printer's.
#include "cadpick/view/jww_print.h"
#include "platform/ui/surface.h"

namespace cadpick {

// The surface drawn on in its own pixels (its scale is set to pixels).
class SurfacePrintDevice : public JwwPrintDevice {
public:
    explicit SurfacePrintDevice(vbui::Surface& s);
    int32_t pageWidthMm() const override;
    int32_t pageHeightMm() const override;
    int32_t pageWidthPx() const override { return s_.pixelSize().width(); }
    int32_t pageHeightPx() const override { return s_.pixelSize().height(); }
    void startDoc() override {}
    void startPage() override {}
    void endPage() override {}
    void endDoc() override { s_.EndDoc(); }
    void setPen(int32_t color, JwwLineStyle style, int32_t width) override;
    void moveTo(QPoint p) override { s_.MoveToEx(p.x(), p.y()); }
    void lineTo(QPoint p) override { s_.LineTo(p.x(), p.y()); }
    void arc(QPoint topLeft, QPoint bottomRight, QPoint from, QPoint to) override;
    void polygon(const std::vector<QPoint>& points, int32_t color, int32_t width) override;
    void textOut(QPoint p, const QString& text, const JwwFontSpec& font, int32_t color) override;

private:
    vbui::Surface& s_;
};

// The document on one page of the program's printer, A4 landscape, the drawing point
// (centreX, centreY) at the page's middle. Returns the PDF written, or "" when it went to a printer.
QString CadPick_Print(const JwwDocument& doc, double centreX, double centreY);

}  // namespace cadpick
