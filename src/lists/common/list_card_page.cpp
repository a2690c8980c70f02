#include "lists/common/list_card_page.h"

#include "platform/ui/surface.h"

#include <cmath>

namespace lists {

QRectF ListCardPage::card(int r, int c) const
{
    const float w = colWidth(), h = rowHeight();
    return QRectF((c - 1) * w, height - titleHeight - r * h, w, h);
}

bool ListCardPage::slotAt(float x, float y, int& r, int& c) const
{
    c = ListCard_Cell(x, colWidth(), grid.cols);
    r = ListCard_Cell(height - titleHeight - y, rowHeight(), grid.rows);
    return r > 0 && c > 0;
}

void ListCardPage_Draw(vbui::Surface& s, const ListCardPage& page, const ListPageLook& look, const QString& title,
                       int pageNo, int marks, int capacity,
                       const std::function<void(const ListCardSlot&, const QRectF&)>& drawCard)
{
    s.setDrawStyle(0);
    s.Line(0, 0, page.width, page.height, look.frame, vbui::LineBox::B);
    s.Line(0, page.height - page.titleHeight, page.width, page.height - page.titleHeight, look.frame);
    if (!look.font.isEmpty())
        s.setFontName(look.font);
    s.setFontSize(look.fontSize);
    s.setForeColor(look.title);
    s.setCurrentX(page.width * 0.02);
    s.setCurrentY(page.height - page.titleHeight * 0.15);
    s.Print(title + QStringLiteral("   %1／%2").arg(pageNo).arg(ListPage_Count(page.grid, std::min(marks, capacity))),
            false);
    for (const ListCardSlot& slot : ListPage_Slots(page.grid, pageNo, marks, capacity)) {
        const QRectF box = page.card(slot.row, slot.col);
        s.setDrawStyle(0);
        s.Line(box.left(), box.top(), box.right(), box.bottom(), look.frame, vbui::LineBox::B);
        if (slot.filled) {
            drawCard(slot, box);
            continue;
        }
        s.setDrawStyle(2);
        const QPointF m = box.center();
        s.Line(box.left(), m.y(), box.right(), m.y(), look.cross);
        s.Line(m.x(), box.top(), m.x(), box.bottom(), look.cross);
        s.setDrawStyle(0);
    }
}

} // namespace lists
