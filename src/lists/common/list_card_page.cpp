/*
 * Draws one page of cards and finds the card under a point, both from the same cell sizes, so
 * drawing and clicking agree. ListCardPage_Draw lays the frame and title band first, then walks
 * the slots from ListPage_Slots, leaving filled ones to the caller's drawCard and crossing out the
 * empty ones. Rows count downward from the title band, although page coordinates run upward.
 */
#include "lists/common/list_card_page.h"

#include "platform/ui/surface.h"

#include <cmath>

namespace lists {

QRectF ListCardPage::card(int r, int c) const
{
    const float w = colWidth(), h = rowHeight();
    // A height of 100 with a band of 10 and three rows gives cards 30 high: row 1 starts at y = 60
    // and row 3 at 0.
    return QRectF((c - 1) * w, height - titleHeight - r * h, w, h);
}

bool ListCardPage::slotAt(float x, float y, int& r, int& c) const
{
    c = ListCard_Cell(x, colWidth(), grid.cols);
    // Measured downward from the band to match card(). A point inside the band gives a negative
    // offset, hence row 0 and no slot.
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
    const double T = page.titleHeight, top = page.height - T * 0.15, yBand = page.height - T;
    // Prints on the band's common line and returns the text's width, from which the next bar and
    // text are placed.
    auto text = [&](const QString& t, double x) {
        s.setCurrentX(x);
        s.setCurrentY(top);
        s.Print(t, false);
        return std::fabs(s.TextWidth(t));
    };
    auto bar = [&](double x, int style) {
        s.setDrawStyle(style);
        s.Line(x, yBand, x, page.height, look.frame);
        s.setDrawStyle(0);
    };
    if (look.jobName.isEmpty() && look.scale.isEmpty()) {
        // Marks beyond the capacity get no card, so they must not add to the page count.
        text(title + QStringLiteral("   %1／%2").arg(pageNo).arg(ListPage_Count(page.grid, std::min(marks, capacity))),
             page.width * 0.02);
    } else {
        // title | page | 工事名称 : job name ... | scale
        const double w1 = text(title, T / 2);
        // Each field has half a band height of space on both sides. With T = 10 and a title 40
        // wide, the text ends at 45, the bar stands at 50 and the page number starts at 55.
        bar(w1 + T, 0);
        const double w2 =
            text(QStringLiteral("%1/%2").arg(pageNo).arg(ListPage_Count(page.grid, std::min(marks, capacity))), w1 + 1.5 * T);
        bar(w1 + w2 + 2 * T, 0);
        const double w3 = text(QStringLiteral("工事名称"), w1 + w2 + 2.5 * T);
        bar(w1 + w2 + w3 + 2.75 * T, 2);
        text(look.jobName, w1 + w2 + w3 + 3 * T);
        const QString scale = QStringLiteral("縮尺=1／") + look.scale;
        // Measured before printing, because the scale is set against the right edge and its start
        // depends on its width.
        const double w4 = std::fabs(s.TextWidth(scale));
        text(scale, page.width - w4 - T / 2);
        bar(page.width - w4 - T, 0);
    }
    for (const ListCardSlot& slot : ListPage_Slots(page.grid, pageNo, marks, capacity)) {
        const QRectF box = page.card(slot.row, slot.col);
        // Set again for each slot, since drawCard may have left another line style behind.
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
