/*
 * Appends boxes, lines and hanging texts to a ListFigure. Nothing is drawn here: each call only
 * adds to the figure's lists, in call order, and a box becomes four separate lines.
 */
#include "lists/common/list_fig_labels.h"

namespace lists {

void ListFigBox_Add(ListFigure& f, double x, double y, double w, double h, int colour, int style, int width)
{
    // The first corner is repeated at the end, so that four steps from point to point close the
    // box.
    const double pts[5][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}, {x, y}};
    for (int i = 0; i < 4; ++i) {
        ListFigLine l{pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1]};
        l.colour = colour, l.style = style, l.width = width;
        f.lines.push_back(l);
    }
}

void ListFigLine_Add(ListFigure& f, double x1, double y1, double x2, double y2, int colour, int style)
{
    ListFigLine l{x1, y1, x2, y2};
    // The width is not set here and keeps the default of ListFigLine.
    l.colour = colour, l.style = style;
    f.lines.push_back(l);
}

void ListFigText_Hang(ListFigure& f, const QString& t, double x, double top, int colour, double size,
                      const QString& font)
{
    ListFigText ft{t, x, top, 0, ListFigText::Hang};
    ft.colour = colour, ft.size = size, ft.font = font;
    f.texts.push_back(ft);
}

void ListFigCardBoxes_Add(ListFigure& f, int rows, int columns, double cardW, double cardH, double bottom, int colour,
                          int width)
{
    // Rows are stacked upward in y from `bottom`: with cards 30 high and bottom 5, row 2 starts at
    // 35. Zero rows or columns add nothing.
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c)
            ListFigBox_Add(f, (c - 1) * cardW, bottom + (r - 1) * cardH, cardW, cardH, colour, 0, width);
}

} // namespace lists
