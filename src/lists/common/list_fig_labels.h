#pragma once
// The pieces a list page frame is drawn of: boxes, lines, a text hanging from its top, and the
// grid of card boxes.
#include "lists/common/list_figure.h"

#include <QString>

namespace lists {

// A box from (x, y) extending w by h, a line and a text hanging from its top left corner.
void ListFigBox_Add(ListFigure& f, double x, double y, double w, double h, int colour, int style = 0, int width = 1);
void ListFigLine_Add(ListFigure& f, double x1, double y1, double x2, double y2, int colour, int style = 0);
void ListFigText_Hang(ListFigure& f, const QString& t, double x, double top, int colour, double size,
                      const QString& font);
// A grid of card boxes, rows from the bottom at y = bottom, columns from x = 0.
void ListFigCardBoxes_Add(ListFigure& f, int rows, int columns, double cardW, double cardH, double bottom, int colour,
                          int width = 1);

} // namespace lists
