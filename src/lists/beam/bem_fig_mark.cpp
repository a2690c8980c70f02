#include "lists/beam/bem_fig_mark.h"

#include "platform/core/vb_runtime.h"
#include <algorithm>
#include "platform/ui/surface.h"
#include "shared/ui/canvas/canvas_draw.h"

#include <cmath>

namespace lists {

int BemFig_LevelStepInt(const QString& name)
{
    const double v = std::nearbyint(double(qrt95::BemName_LevelStep(name)));
    if (!std::isfinite(v))
        return 0;
    return int(std::clamp(v, -32767.0, 32767.0));
}

QString BemFig_Number(double v)
{
    if (!std::isfinite(v))
        return QString();
    return vb::Str(float(std::fabs(v))).mid(1).left(10);
}

double BemFigEnv::fitOf(int tenths) const
{
    static const int kTenths[13] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18};
    for (int i = 1; i <= 12; ++i)
        if (kTenths[i] == tenths)
            return fit[i];
    return 0;
}

double BemFigEnv::size(int tenths) const
{
    return fitOf(tenths) * (sheet() ? listRitu : viewRitu);
}

QSizeF BemFigEnv::textSize(const QString& text, double size) const
{
    return measure ? measure(text, size, paper()) : QSizeF(text.size() * size * 10, size * 15);
}

void BemFigure::line(double x1, double y1, double x2, double y2, int colour, int style, bool xorPen)
{
    ListFigLine l{x1, y1, x2, y2};
    l.colour = colour;
    l.style = style;
    l.xorPen = xorPen;
    fig.lines.push_back(l);
}

void BemFigure::text(const QString& t, double x, double y, int align, ListFigText::VAlign v, int colour, double size,
                     const QString& font)
{
    ListFigText ft{t, x, y, align, v};
    ft.colour = colour;
    ft.size = size;
    ft.font = font;
    fig.texts.push_back(ft);
}

BemLabelPlace& BemFigure::labelCentre(const BemFigEnv& env, const QString& name, const QString& caption, double x,
                                      double y, int fore, int back, double size, bool opaque, bool border)
{
    BemLabelPlace& l = labelLeft(env, name, caption, x, y, fore, back, size, opaque, border);
    l.left -= l.width / 2;
    return l;
}

BemLabelPlace& BemFigure::labelLeft(const BemFigEnv& env, const QString& name, const QString& caption, double left,
                                    double y, int fore, int back, double size, bool opaque, bool border)
{
    const QSizeF sz = env.textSize(caption, size);
    BemLabelPlace l;
    l.name = name, l.caption = caption;
    l.width = sz.width(), l.height = sz.height();
    l.left = left, l.top = y + l.height / 2;
    l.fore = fore, l.back = back, l.opaque = opaque, l.border = border, l.size = size;
    labels.push_back(l);
    return labels.back();
}

void BemFigure::hide(const QString& name)
{
    BemLabelPlace l;
    l.name = name;
    l.visible = false;
    labels.push_back(l);
}

const BemLabelPlace* BemFigure::label(const QString& name) const
{
    for (auto it = labels.rbegin(); it != labels.rend(); ++it)
        if (it->name == name)
            return &*it;
    return nullptr;
}

std::function<QSizeF(const QString&, double, bool)> BemFig_SurfaceMeasure(vbui::Surface& s)
{
    return [&s](const QString& text, double size, bool mincho) {
        return ListText_Size(s, text, size, mincho ? kBemMincho : kBemGothic);
    };
}

void BemFigure_Draw(vbui::Surface& s, const BemFigure& f, BemTarget target)
{
    ListFigAt at;
    if (target == BemTarget::Paper)
        at.printerPen = qrt95::Print_PenPixels(1);
    ListFigure_DrawAt(s, f.fig, at, target == BemTarget::Paper ? kBemBlack : kBemOlive);
}

} // namespace lists
