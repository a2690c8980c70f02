#include "lists/common/list_figure.h"

#include "platform/ui/surface.h"

#include <algorithm>
#include <cmath>

namespace lists {

namespace {

constexpr int kDarkBlue = 0x800000;
constexpr int kOlive = 0x008080;
constexpr int kGrey = 0x808080;
constexpr int kBlue = 0xFF0000;
constexpr int kRed = 0x0000FF;

struct Extent {
    double lo = 1e6, hi = -1e6;
    void add(double v) { lo = std::min(lo, v), hi = std::max(hi, v); }
};

} // namespace

void ListFigure_Draw(vbui::Surface& s, const ListFigure& f, const QRectF& box, int colour)
{
    if (f.lines.empty())
        return;
    // texts no taller than a fourteenth of the box
    const double size = s.FontSize(), boxTh = std::fabs(s.TextHeight(QStringLiteral("基")));
    if (boxTh > std::fabs(box.height()) / 14)
        s.setFontSize(size * std::fabs(box.height()) / 14 / boxTh);
    Extent ex, ey;
    for (const ListFigLine& l : f.lines) {
        ex.add(l.x1), ex.add(l.x2);
        ey.add(l.y1), ey.add(l.y2);
    }
    // the scale that keeps the lines and the texts' widths inside the box
    const Extent lineX = ex, lineY = ey;
    auto fit = [&] {
        return 0.9 * std::min(std::fabs(box.width()) / std::max(ex.hi - ex.lo, 1.0),
                              std::fabs(box.height()) / std::max(ey.hi - ey.lo, 1.0));
    };
    double k = 1;
    // the texts' widths and heights inside the box as well; texts that would leave the lines less
    // than 45 in a hundred of the box are made smaller
    for (int shrink = 0; shrink < 8; ++shrink) {
        ex = lineX, ey = lineY;
        k = fit();
        for (int pass = 0; pass < 3; ++pass) {
            ex = lineX, ey = lineY;
            for (const ListFigText& t : f.texts) {
                if (t.text.isEmpty())
                    continue;
                const double w = std::fabs(s.TextWidth(t.text)) / k, th = std::fabs(s.TextHeight(t.text)) / k;
                const double left = t.x - (t.align == 1 ? w / 2 : t.align == 2 ? w : 0);
                ex.add(left), ex.add(left + w);
                const double bottom = t.valign == ListFigText::Stand    ? t.y
                                      : t.valign == ListFigText::Middle ? t.y - th / 2
                                                                        : t.y - th * (t.row + 1);
                ey.add(bottom), ey.add(bottom + th);
            }
            k = fit();
        }
        if ((lineX.hi - lineX.lo) * k >= 0.45 * std::fabs(box.width()) ||
            (lineY.hi - lineY.lo) * k >= 0.45 * std::fabs(box.height()))
            break;
        s.setFontSize(s.FontSize() * 0.85);
    }
    const double up = s.ScaleHeight() < 0 ? 1 : -1;   // y grows upward on the surface
    const QPointF c = box.center();
    auto px = [&](double x) { return c.x() + (x - (ex.lo + ex.hi) / 2) * k; };
    auto py = [&](double y) { return c.y() + up * (y - (ey.lo + ey.hi) / 2) * k; };
    const bool paper = colour == 0;
    auto penColour = [&](ListPen p) {
        if (paper)
            return p == ListPen::Centre ? kRed : 0;
        switch (p) {
        case ListPen::Ground: return kDarkBlue;
        case ListPen::FloorLevel:
        case ListPen::DottedBar: return kGrey;
        case ListPen::Dimension: return kOlive;
        case ListPen::Bar:
        case ListPen::Stirrup: return kBlue;
        case ListPen::Column: return kRed;
        case ListPen::Centre: return kRed;
        case ListPen::Outline: break;
        }
        return colour;
    };
    for (const ListFigLine& l : f.lines) {
        s.setDrawStyle((l.pen == ListPen::DottedBar && !paper) || l.pen == ListPen::Centre || l.pen == ListPen::Stirrup
                           ? 2
                           : 0);
        s.Line(px(l.x1), py(l.y1), px(l.x2), py(l.y2), penColour(l.pen));
    }
    s.setDrawStyle(0);
    const double r = std::max(std::fabs(box.width()) * 0.006, 0.0);
    for (const QPointF& p : f.circles)
        s.Circle(px(p.x()), py(p.y()), r, penColour(ListPen::Bar));
    s.setForeColor(paper ? 0 : colour);
    for (const ListFigText& t : f.texts) {
        if (t.text.isEmpty())
            continue;
        const double w = std::fabs(s.TextWidth(t.text)), th = std::fabs(s.TextHeight(t.text));
        const double left = px(t.x) - (t.align == 1 ? w / 2 : t.align == 2 ? w : 0);
        // the top of the text, in surface units
        double top = py(t.y) + up * th;                          // standing on y
        if (t.valign == ListFigText::Middle)
            top = py(t.y) + up * th / 2;
        else if (t.valign == ListFigText::Hang)
            top = py(t.y) - up * th * t.row;
        s.setCurrentX(left);
        s.setCurrentY(top);
        s.Print(t.text, false);
    }
    s.setFontSize(size);
}

} // namespace lists
