#include "lists/common/list_fig_labels.h"

#include "platform/ui/surface.h"

#include <cmath>

namespace lists {

ListMeasure ListFig_SurfaceMeasure(vbui::Surface& s)
{
    return [&s](const QString& text, double size, bool mincho) {
        const QString name = s.FontName();
        const double was = s.FontSize();
        s.setFontName(mincho ? kListMincho : kListGothic);
        s.setFontSize(size);
        const QSizeF r(std::fabs(s.TextWidth(text)), std::fabs(s.TextHeight(text)));
        s.setFontName(name);
        s.setFontSize(was);
        return r;
    };
}

double ListFit_Of(const float* fit, int tenths)
{
    static const int kTenths[13] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18};
    for (int i = 1; i <= 12; ++i)
        if (kTenths[i] == tenths)
            return fit[i];
    return 0;
}

void ListLabelFigure::line(double x1, double y1, double x2, double y2, int colour, int style, bool xorPen)
{
    ListFigLine l{x1, y1, x2, y2};
    l.colour = colour;
    l.style = style;
    l.xorPen = xorPen;
    fig.lines.push_back(l);
}

void ListLabelFigure::text(const QString& t, double x, double y, int align, ListFigText::VAlign v, int colour,
                           double size, const QString& font)
{
    ListFigText ft{t, x, y, align, v};
    ft.colour = colour;
    ft.size = size;
    ft.font = font;
    fig.texts.push_back(ft);
}

ListLabelPlace& ListLabelFigure::labelCentre(const ListMeasure& measure, const QString& name, const QString& caption,
                                             double x, double y, int fore, int back, double size, bool opaque,
                                             bool border)
{
    ListLabelPlace& l = labelLeft(measure, name, caption, x, y, fore, back, size, opaque, border);
    l.left -= l.width / 2;
    return l;
}

ListLabelPlace& ListLabelFigure::labelLeft(const ListMeasure& measure, const QString& name, const QString& caption,
                                           double left, double y, int fore, int back, double size, bool opaque,
                                           bool border)
{
    const QSizeF sz = measure ? measure(caption, size, false) : QSizeF(caption.size() * size * 10, size * 15);
    ListLabelPlace l;
    l.name = name, l.caption = caption;
    l.width = sz.width(), l.height = sz.height();
    l.left = left, l.top = y + l.height / 2;
    l.fore = fore, l.back = back, l.opaque = opaque, l.border = border, l.size = size;
    labels.push_back(l);
    return labels.back();
}

void ListLabelFigure::hide(const QString& name)
{
    ListLabelPlace l;
    l.name = name;
    l.visible = false;
    labels.push_back(l);
}

const ListLabelPlace* ListLabelFigure::label(const QString& name) const
{
    for (auto it = labels.rbegin(); it != labels.rend(); ++it)
        if (it->name == name)
            return &*it;
    return nullptr;
}

void ListFigBox_Add(ListFigure& f, double x, double y, double w, double h, int colour, int style, int width)
{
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
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c)
            ListFigBox_Add(f, (c - 1) * cardW, bottom + (r - 1) * cardH, cardW, cardH, colour, 0, width);
}

double ListTitleBand_Draw(ListFigure& f, const ListTitleBand& b, const ListMeasure& measure)
{
    const bool mincho = b.font == kListMincho;
    auto measureOf = [&](const QString& t, double sz) { return measure ? measure(t, sz, mincho) : QSizeF(); };
    const int c = b.colour;
    const double H = measureOf(b.font, b.bandSize).height();
    ListFigBox_Add(f, 0, 0, b.length, H, c);
    ListFigText_Hang(f, b.title, H / 2, H, c, b.titleSize, b.font);
    const double w1 = measureOf(b.title, b.titleSize).width();
    ListFigLine_Add(f, w1 + H, 0, w1 + H, H, c);
    const QString pageText = QString::number(b.pageNo).left(4) + QLatin1Char('/') + QString::number(b.pageCount).left(4);
    ListFigText_Hang(f, pageText, w1 + 1.5 * H, H, c, b.titleSize, b.font);
    const double w2 = measureOf(pageText, b.titleSize).width();
    ListFigLine_Add(f, w1 + w2 + 2 * H, 0, w1 + w2 + 2 * H, H, c);
    const double t = measureOf(QStringLiteral("1/2"), b.jobSize).height();
    const QString koji = QStringLiteral("工事名称");
    ListFigText_Hang(f, koji, w1 + w2 + 2.5 * H, (H + t) / 2, c, b.jobSize, b.font);
    const double w3 = measureOf(koji, b.jobSize).width();
    ListFigLine_Add(f, w1 + w2 + w3 + 2.75 * H, 0, w1 + w2 + w3 + 2.75 * H, H, c, 2);
    ListFigText_Hang(f, b.kojiMei, w1 + w2 + w3 + 3 * H, (H + t) / 2, c, b.jobSize, b.font);
    const double print = b.scalePrint > 0 ? b.scalePrint : b.scaleSize;
    const QString scaleText = QStringLiteral("縮尺=1／") + QString::number(b.scale).left(5);
    const double x4 = b.length - measureOf(scaleText, b.scaleSize).width() - H / 2;
    ListFigText_Hang(f, scaleText, x4, (H + measureOf(QStringLiteral("1/2"), print).height()) / 2, c, print, b.font);
    ListFigLine_Add(f, x4 - H / 2, 0, x4 - H / 2, H, c);
    return H;
}

} // namespace lists
