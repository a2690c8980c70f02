/*
 * Collects lines, texts and labels in page units, to be drawn later on a screen or printer
 * surface. A label gets its size when it is placed, from a measure the caller passes in. Labels
 * are only appended, and the lookup runs from the end, so a later placing or hiding of a name
 * overrides the earlier one.
 */
#include "lists/common/list_sheet_figure.h"

#include "platform/ui/surface.h"
#include "shared/ui/canvas/canvas_draw.h"

#include <cmath>

namespace lists {

ListTextMeasure ListFig_SurfaceMeasure(vbui::Surface& s)
{
    return [m = ListSurface_Measure(s)](const QString& text, double size, bool mincho) {
        return m(text, size, mincho ? kListMincho : kListGothic);
    };
}

double ListFit_Of(const float* fit, int tenths)
{
    // The position in this table is the slot in fit: 12 tenths stands at 10, so fit[10] comes
    // back. fit must reach index 12; slot 0 is not read.
    static const int kTenths[13] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18};
    for (int i = 1; i <= 12; ++i)
        if (kTenths[i] == tenths)
            return fit[i];
    return 0;
}

QRectF ListIndexPage_View(double zuScale)
{
    const double u = zuScale;
    // The height is negative because y points up: at scale 1 the view runs from 209.5 down by
    // 223.8655 to -14.3655.
    return QRectF(-32 * u, 209.5 * u, 317 * u, -(210 + 6.8655 + 7) * u);
}

void ListSheetFigure::line(double x1, double y1, double x2, double y2, int colour, int style, bool xorPen)
{
    ListFigLine l{x1, y1, x2, y2};
    l.colour = colour;
    l.style = style;
    l.xorPen = xorPen;
    fig.lines.push_back(l);
}

void ListSheetFigure::text(const QString& t, double x, double y, int align, ListFigText::VAlign v, int colour,
                           double size, const QString& font)
{
    ListFigText ft{t, x, y, align, v};
    ft.colour = colour;
    ft.size = size;
    ft.font = font;
    fig.texts.push_back(ft);
}

ListLabelPlace& ListSheetFigure::labelCentre(const ListTextMeasure& measure, const QString& name,
                                             const QString& caption, double x, double y, int fore, int back,
                                             double size, bool opaque, bool border)
{
    ListLabelPlace& l = labelLeft(measure, name, caption, x, y, fore, back, size, opaque, border);
    // This edits the label already stored, since labelLeft returns a reference into the vector.
    // The next label placed or hidden may move the storage, so a caller must finish with the
    // reference before then.
    l.left -= l.width / 2;
    return l;
}

ListLabelPlace& ListSheetFigure::labelLeft(const ListTextMeasure& measure, const QString& name,
                                           const QString& caption, double left, double y, int fore, int back,
                                           double size, bool opaque, bool border)
{
    // Without a measure the size is estimated: four characters at size 0.3 become 12 wide and 4.5
    // high.
    const QSizeF sz = measure ? measure(caption, size, false) : QSizeF(caption.size() * size * 10, size * 15);
    ListLabelPlace l;
    l.name = name, l.caption = caption;
    l.width = sz.width(), l.height = sz.height();
    l.left = left, l.top = y + l.height / 2;
    l.fore = fore, l.back = back, l.opaque = opaque, l.border = border, l.size = size;
    labels.push_back(l);
    return labels.back();
}

void ListSheetFigure::hide(const QString& name)
{
    ListLabelPlace l;
    l.name = name;
    l.visible = false;
    labels.push_back(l);
}

const ListLabelPlace* ListSheetFigure::label(const QString& name) const
{
    for (auto it = labels.rbegin(); it != labels.rend(); ++it)
        if (it->name == name)
            return &*it;
    return nullptr;
}

void ListSheetFigure_Draw(vbui::Surface& s, const ListFigure& f, bool paper, int colour)
{
    ListFigAt at;
    if (paper)
        at.printerPen = qrt95::Print_PenPixels(1);
    ListFigure_DrawAt(s, f, at, paper ? 0 : colour);
}

} // namespace lists
