#pragma once
// A whole document printed on one page at full size (a drawing unit is a millimetre on paper),
// centred on the printer's centre: the twin of the screen drawing, on a device of pixels.
// Nothing printed is handed over.
#include "cadpick/doc/jww_document.h"
#include "cadpick/geom/jww_expand.h"
#include "cadpick/view/jww_canvas.h"

#include <QPoint>

#include <array>
#include <vector>

namespace cadpick {

// A printing device in its own pixels, y down, in the manner of a printer's device context.
class JwwPrintDevice {
public:
    virtual ~JwwPrintDevice() = default;
    // Printable width and height in millimetres and in pixels.
    virtual int32_t pageWidthMm() const = 0;
    virtual int32_t pageHeightMm() const = 0;
    virtual int32_t pageWidthPx() const = 0;
    virtual int32_t pageHeightPx() const = 0;
    virtual void startDoc() = 0;
    virtual void startPage() = 0;
    virtual void endPage() = 0;
    virtual void endDoc() = 0;
    virtual void setPen(int32_t color, JwwLineStyle style, int32_t width) = 0;
    virtual void moveTo(QPoint p) = 0;
    virtual void lineTo(QPoint p) = 0;
    // Anticlockwise on the page, on the circle inscribed in the box, from the radial point
    // `from` to the radial point `to` (the same point: the whole circle).
    virtual void arc(QPoint topLeft, QPoint bottomRight, QPoint from, QPoint to) = 0;
    // Filled in the colour with an outline of the width in the same colour.
    virtual void polygon(const std::vector<QPoint>& points, int32_t color, int32_t width) = 0;
    // The text's cell has its top-left corner at p.
    virtual void textOut(QPoint p, const QString& text, const JwwFontSpec& font, int32_t color) = 0;
};

struct JwwPrinter {
    JwwPrintDevice* device = nullptr;
    int32_t pageWidth = 0, pageHeight = 0;       // millimetres
    int32_t pageWidthPx = 0, pageHeightPx = 0;   // device pixels
    double centerX = 0, centerY = 0;             // the drawing point at the middle of the page
    std::array<int32_t, kPens> color{};          // colours 1 to 356
    // What one print may flatten and expand, as on the screen.
    JwwFlattenBudget flatten;
    JwwExpandFaults expandFaults;
};

// Fills the printer from its device and the document's colours (a white colour prints black),
// and prints the document on one page. The centre is the caller's.
void JwwDoc_Print(JwwPrinter& printer, const JwwDocument& doc);
// Every element whose group and layer are both shown: solids first, then the drawing order;
// inserts expanded.
void JwwList_Print(JwwPrinter& printer, const JwwDocument& doc, const JwwEntityLists& lists);
QPoint JwwPrint_ToDevice(double x, double y, const JwwPrinter& printer);
int32_t JwwPen_PrintWidth(const JwwPrinter& printer, const JwwHeader& header, int16_t color);

void JwwSen_Print(JwwPrinter& p, const CDataSen& e, const JwwHeader& h, int32_t color);
void JwwEnko_Print(JwwPrinter& p, const CDataEnko& e, const JwwHeader& h, int32_t color);
void JwwDaen_Print(JwwPrinter& p, const CDataEnko& e, const JwwHeader& h, int32_t color);
void JwwTen_Print(JwwPrinter& p, const CDataTen& e, const JwwHeader& h, int32_t color);
void JwwSolid_Print(JwwPrinter& p, const CDataSolid& e, const JwwHeader& h, int32_t color);
void JwwSunpou_Print(JwwPrinter& p, const CDataSunpou& e, const JwwHeader& h);
void JwwMoji_Print(JwwPrinter& p, const CDataMoji& e, const JwwHeader& h, int32_t color, bool fixedColor);
void JwwMojiTate_Print(JwwPrinter& p, const CDataMoji& e, const JwwHeader& h, int32_t color, bool fixedColor);
void JwwSolidRing_Print(JwwPrinter& p, const CDataEnko& arc, double w, int32_t color, int32_t width);
void JwwSolidOuter_Print(JwwPrinter& p, const CDataEnko& arc, int32_t color, int32_t width);
void JwwPolygon_PrintFill(JwwPrinter& p, const std::vector<JwwPickPoint>& points, int32_t color, int32_t width);
void JwwMoji_PrintOut(JwwPrinter& p, const QString& piece, float x, float y, const JwwFontSpec& spec, int32_t color);

}  // namespace cadpick
