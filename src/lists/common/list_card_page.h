#pragma once
// The card page of a list drawn once for the screen and the printer: the page frame with its
// title band, the card boxes of a page, each filled slot drawn by the list's own card drawing and
// each empty slot as a dotted cross; and the slot under a point of the page.
#include "lists/common/list_cards.h"
#include "platform/core/palette.h"

#include <QRectF>
#include <QString>
#include <functional>

namespace vbui {
class Surface;
}

namespace lists {

// A page in page units, y up: the frame from (0, 0) to (width, height), the title band along the
// top, the cards below it, row 1 the upper one.
struct ListCardPage {
    ListCardGrid grid;
    float width = 0, height = 0, titleHeight = 0;

    float colWidth() const { return width / float(grid.cols); }
    float rowHeight() const { return (height - titleHeight) / float(grid.rows); }
    // The box of the card in row r, column c (left, bottom, width, height).
    QRectF card(int r, int c) const;
    // Row and column under a point; false off the cards.
    bool slotAt(float x, float y, int& r, int& c) const;
};

struct ListPageLook {
    int frame = vb::palette::kDarkYellow, title = vb::palette::kYellow, cross = vb::palette::kGrey;
    QString font;
    float fontSize = 9;
    // The title band's job name and scale ("" none): "工事名称" and the name, "縮尺=1／" and the scale.
    QString jobName, scale;
};

// Draws the frame, the title and every slot of the page: a filled one by drawCard(slot, box), an
// empty one as a dotted cross over its box.
void ListCardPage_Draw(vbui::Surface& s, const ListCardPage& page, const ListPageLook& look, const QString& title,
                       int pageNo, int marks, int capacity,
                       const std::function<void(const ListCardSlot&, const QRectF&)>& drawCard);

} // namespace lists
