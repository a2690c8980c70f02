#pragma once
// A figure of a list card as a model: lines, bar circles and texts in millimetres about the
// card quadrant's anchor, drawn fitted into a box of a screen or printer surface.
#include <QPointF>
#include <QRectF>
#include <QString>
#include <vector>

namespace vbui {
class Surface;
}

namespace lists {

// Stirrup: a dotted bar outline, blue on screen. Column: red on screen, black on paper.
enum class ListPen { Outline, Ground, FloorLevel, Dimension, Bar, DottedBar, Centre, Stirrup, Column };

struct ListFigLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ListPen pen = ListPen::Outline;
    int paper = -1;   // its colour on paper (&HBBGGRR); -1: black, red for a centre line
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
};
struct ListFigure {
    std::vector<ListFigLine> lines;
    std::vector<QPointF> circles;   // bars crossing the section
    std::vector<ListFigText> texts;
    int paperCircles = 0;   // the circles' colour on paper
};

// A figure's colour: black on paper (colour 0); olive on the sheet and for a complete group; dark
// blue for an incomplete group on the index page.
inline constexpr int kListFigOlive = 0x008080, kListFigDarkBlue = 0x800000;
inline int ListFigure_Colour(int colour, bool sheet, bool complete)
{
    return colour == 0 ? 0 : sheet || complete ? kListFigOlive : kListFigDarkBlue;
}

// Draws the figure fitted, with its texts, into the box; outlines and texts in colour (0 on paper).
void ListFigure_Draw(vbui::Surface& s, const ListFigure& f, const QRectF& box, int colour);

} // namespace lists
