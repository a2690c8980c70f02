#pragma once
// The figure of a column mark on its index card, on the open detail sheet and on paper:
// outline, round column circle, hoops by hoop type, diamond hoops, hoop-type caption and
// (sheet and paper) side dimensions. Wall columns are handed to their own card.
#include "lists/column/clm_sheet_env.h"

namespace vbui {
class Surface;
}

namespace clm {

// colour: the card colour (olive complete, navy incomplete; 0 erases on the black page).
void ClmFigure_Draw(ClmFig& m, ClmSheetEnv& env, int32_t colour);
void ClmDHPPlus_Draw(ClmFig& m, int32_t colour);
void ClmDHPCross_Draw(ClmFig& m, int32_t colour);

// Printer twin; colour is that of a round column's circle (0 from the printed page).
void ClmFigure_Print(ClmFig& m, ClmSheetEnv& env, int32_t colour);
void ClmDHPPlus_Print(ClmFig& m);
void ClmDHPCross_Print(ClmFig& m);

// The two ties of a plus-shaped diamond hoop (fewer when a probe meets fewer than two edges).
struct FigLine {
    double x1, y1, x2, y2;
};
QVector<FigLine> plusDiamondTies(const ClmFig& m);
// The two diagonals of the outline's box.
QVector<FigLine> crossDiamondTies(const ClmFig& m);
// The section's outline edges.
QVector<FigLine> outlineEdges(const ClmFig& m);
// Straight lines in page units, one colour and line style, drawn through the list family's
// fixed-scale figure drawing as the canvas draws them; printerPen > 0: on paper with that pen.
void ClmLines_Draw(vbui::Surface& s, const QVector<FigLine>& lines, int32_t colour, int16_t style, int printerPen = 0);
// A text the same way, its top left corner at (left, top), ending its line.
void ClmText_Draw(vbui::Surface& s, const QString& text, double left, double top, int32_t colour);
// A whole circle the same way.
void ClmCircle_Draw(vbui::Surface& s, double cx, double cy, double r, int32_t colour, int printerPen = 0);
// Centre and radius of a round column: the middle of its first four edge starts' box and the
// least distance to their lines, rounded to a whole millimetre.
void roundColumnCircle(const ClmFig& m, float& cx, float& cy, float& r);
// The section's width along its first edge in metres (0.01).
float sectionWidth(const ClmFig& m);
// Each section edge with the foot of its middle on the outline offset out to the card's
// dimension line; colour draws that offset outline (kNoDraw: computes only).
struct FigDimFoot {
    qrt95::LineArc edge;
    float fx = 0, fy = 0;
};
QVector<FigDimFoot> sectionDimensionFeet(ClmFig& m, const ClmPage& page, int32_t colour);
// The hoop of each segment's first part: the part's outline offset by 50; colour draws it
// (kNoDraw: computes only).
QVector<QVector<qrt95::LineArc>> partHoops(ClmFig& m, int32_t colour);
// Hoop type tests.
bool isPlainHoop(const QString& hptyp);       // "通常" or any spiral
bool isCountHoop(const QString& hptyp);       // "縦横指定", "ウルボン縦横指定"
QString plusTwo(const QString& count);        // value + 2 as plain text

} // namespace clm
