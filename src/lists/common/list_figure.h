#pragma once
// A figure of a list card as a model: lines, bar circles and texts in millimetres about the
// card quadrant's anchor, drawn fitted into a box of a screen or printer surface.
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>
#include "platform/core/palette.h"

namespace vbui {
class Surface;
}

namespace lists {

// Stirrup: a dotted bar outline, blue on screen. Column: red on screen, black on paper.
enum class ListPen { Outline, Ground, FloorLevel, Dimension, Bar, DottedBar, Centre, Stirrup, Column };

struct ListFigLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ListPen pen = ListPen::Outline;
    int paper = -1;    // its colour on paper (&HBBGGRR); -1: black, red for a centre line
    int colour = -1;   // a colour of its own, before the pen's; -1: the pen's
    int style = -1;    // a line style of its own (2 dotted); -1: the pen's
    bool xorPen = false;   // exclusive-or on screen: drawn twice it is gone again
    int width = 1;         // on paper, times the printer pen; 0 the device's finest, so a dotted style shows
};
// A text at y: its left edge at x (align 0), centred on x (1) or its right edge at x (2); standing
// on y, centred on it, or hanging from it row text heights lower. The texts of a size chain stand a
// little off the chain line at x, and one that would touch an earlier chain text steps down the
// chain below it.
struct ListFigText {
    enum VAlign { Stand, Middle, Hang };
    QString text;
    double x = 0, y = 0;
    int align = 0;
    VAlign valign = Stand;
    int row = 0;
    bool chain = false;
    int colour = -1;    // a colour of its own; -1: the figure's
    double size = 0;    // a font size of its own; 0: the surface's
    QString font = {};  // a font of its own; "": the surface's
};
// An arc about (cx, cy) of radius r from start through the signed sweep, in degrees anticlockwise;
// from 0 through 360 the whole circle.
struct ListFigArc {
    double cx = 0, cy = 0, r = 0, start = 0, sweep = 360;
    ListPen pen = ListPen::Outline;
    int colour = -1, style = -1;
};
// A closed polygon filled in its colour on screen; on paper hatched with horizontal lines hatch
// apart, or left out when hatch is 0.
struct ListFigFill {
    std::vector<QPointF> points;
    int colour = 0;
    double hatch = 0;
};
// A dimension: the line from a to b running on by overrun past both ends, its extension lines and
// its text.
struct ListFigDim {
    QPointF a, b;
    double overrun = 0;
    std::vector<ListFigLine> ext;
    ListFigText text;
    ListPen pen = ListPen::Dimension;
    int colour = -1;
};
// A break mark across a member from x1 to x2 at y: two lines gap above and below y, each with a
// zigzag about xc (out 2·gap, up 2·gap, down 4·gap); the band between them is painted in band on
// screen and in paperBand on paper first (-1: not painted), hiding what it covers.
struct ListFigBreak {
    double x1 = 0, x2 = 0, xc = 0, y = 0, gap = 25;
    int colour = -1;
    int band = -1;
    int paperBand = -1;
};
// A point set in its colour (-1: the figure's; black on paper), as sand is dotted.
struct ListFigDot {
    double x = 0, y = 0;
    int colour = -1;
};
// Drawn in this order: fills, lines, dots, arcs, circles, dimensions, break marks, texts.
struct ListFigure {
    std::vector<ListFigLine> lines;
    std::vector<QPointF> circles;   // bars crossing the section
    std::vector<ListFigText> texts;
    int paperCircles = 0;   // the circles' colour on paper
    std::vector<ListFigArc> arcs;
    std::vector<ListFigFill> fills;
    std::vector<ListFigDim> dims;
    std::vector<ListFigBreak> breaks;
    std::vector<ListFigDot> dots;
};

// The box around a figure's lines and circles (page units); null for a figure without lines.
QRectF ListFigure_LineBounds(const ListFigure& f);

// The lines a break mark is drawn of: the upper line's five, then the lower line's.
std::vector<ListFigLine> ListFigBreak_Lines(const ListFigBreak& b);
// The horizontal hatch strokes inside a closed polygon, step apart upward from its lowest point.
std::vector<ListFigLine> ListFigFill_Hatch(const ListFigFill& f);

// A figure's colour: black on paper (colour 0); olive on the sheet and for a complete group; dark
// blue for an incomplete group on the index page.
inline constexpr int kListFigOlive = vb::palette::kDarkYellow;
inline constexpr int kListFigDarkBlue = vb::palette::kDarkBlue;
inline int ListFigure_Colour(int colour, bool sheet, bool complete)
{
    return colour == 0 ? 0 : sheet || complete ? kListFigOlive : kListFigDarkBlue;
}

// Where a fitted figure landed: its point (x, y) at surface(x, y); none for a figure without lines.
struct ListFigFit {
    QPointF centre;                  // the box's centre
    double k = 0, cx = 0, cy = 0;    // surface units a millimetre; the figure's middle
    double up = 1;                   // 1 when the surface's y grows upward
    bool valid() const { return k > 0; }
    QPointF surface(double x, double y) const { return {centre.x() + (x - cx) * k, centre.y() + up * (y - cy) * k}; }
    // A surface point in figure millimetres.
    QPointF figure(const QPointF& p) const
    {
        return {cx + (p.x() - centre.x()) / k, cy + up * (p.y() - centre.y()) / k};
    }
};

// Draws the figure fitted, with its texts, into the box; outlines and texts in colour (0 on paper).
ListFigFit ListFigure_Draw(vbui::Surface& s, const ListFigure& f, const QRectF& box, int colour);

} // namespace lists

namespace lists {

// A pen's colour and line style in the fixed-scale mode.
struct ListPenLook {
    int colour = 0;
    int style = 0;   // the surface's DrawStyle (2 dotted)
};

// Where and how a figure is drawn at a fixed scale: a point (x, y) lands at origin + scale·(x, y),
// y growing upward on the surface. Lines and circles take their pen's look (the figure's colour,
// solid, when no look is given); printerPen > 0 draws with a printer pen that many pixels wide and
// leaves the surface's colour black.
struct ListFigAt {
    QPointF origin;
    double scale = 1;
    double barRadius = 0;   // figure units
    int printerPen = 0;
    bool textLines = false;   // each text ends its line (the surface's Print with a new line)
    std::function<ListPenLook(ListPen)> look;
};

// Draws the figure at the fixed scale, as the canvas draws its elements: a line or circle that is
// not finite, or a circle of negative radius, is left out, texts at the surface's font in colour. Nothing is fitted.
void ListFigure_DrawAt(vbui::Surface& s, const ListFigure& f, const ListFigAt& at, int colour);

// A text measure of a surface: width and height (absolute) of a text in a font at a size; the
// surface's font is given back after each measure.
std::function<QSizeF(const QString& text, double size, const QString& font)> ListSurface_Measure(vbui::Surface& s);

} // namespace lists
