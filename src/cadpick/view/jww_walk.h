#pragma once
// The drawing walk: a whole document drawn on a canvas, block inserts expanded. The line and arc
// drawers hand every visible line, circle and circular arc over as they draw: each appends its
// line of "CADZFile.txt" (docs/CADZFILE.md) to the view's hand-over when it has one.
#include "cadpick/doc/jww_document.h"
#include "cadpick/geom/jww_expand.h"
#include "cadpick/view/jww_canvas.h"

namespace cadpick {

// A view with its surface and hand-over, and what the walks on it left out.
struct JwwDrawing {
    JwwView& view;
    JwwCanvas& canvas;
    JwwHandOver* handOver = nullptr;
    // Inserts left out by their expansions; one walk's inserts share its budget.
    JwwExpandFaults expandFaults;
    // Elements drawn but not handed over: a value not finite or past the single range, an arc
    // of no radius, a layer group whose scale is not above 0.
    int notHandedOver = 0;
    // The surface's text colour: set by the text drawers and their colour codes.
    int32_t textColor = 0;
    JwwFlattenBudget flatten{};
};

inline constexpr int32_t kColorOwn = -1;

int32_t JwwPaper_Width(int32_t paperSize);
JwwLineStyle JwwPen_DrawStyle(uint8_t penStyle);
int16_t JwwPen_DrawWidth(const JwwHeader& header, int16_t color, double twipsPerPixel = 15);
int32_t JwwColor_OnBack(int32_t color, int32_t back);

// Sets up the view, draws and hands over the whole document, marks the view redrawn.
void JwwDoc_Draw(JwwDrawing& d, const JwwDocument& doc);
void JwwList_Draw(JwwDrawing& d, const JwwDocument& doc, const JwwEntityLists& lists, int32_t color, bool force);
void JwwSen_Draw(JwwDrawing& d, const CDataSen& e, const JwwHeader& header, int32_t color, bool force);
void JwwEnko_Draw(JwwDrawing& d, const CDataEnko& e, const JwwHeader& header, int32_t color, bool force);
void JwwSunpou_Draw(JwwDrawing& d, const CDataSunpou& e, const JwwHeader& header, int32_t color, bool force);
// The anticlockwise range of an arc from its start plus tilt, each end in single precision and
// wrapped into [0, 2pi).
void JwwEnko_Range(const CDataEnko& e, float& lo, float& hi);
// The screen colour of a colour number (0 outside the table).
int32_t JwwScreen_Color(const JwwView& view, int16_t penColor);
// The pen of a line, arc, ellipse or point: the colour (its screen colour for kColorOwn), its
// line style and width.
void JwwPen_Set(JwwDrawing& d, const JwwEntityBase& e, const JwwHeader& header, int32_t color);

// Whether the element's layer group and layer are both shown.
bool JwwLayer_Shown(const JwwHeader& header, const JwwEntityBase& e);

}  // namespace cadpick
