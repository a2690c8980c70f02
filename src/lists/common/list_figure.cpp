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

// A text's box in figure millimetres, y upward.
struct TextBox {
    double left = 0, bottom = 0, w = 0, h = 0;
};

bool overlap(const TextBox& a, const TextBox& b)
{
    const double eps = 1e-6 * (a.h + b.h);
    return a.left < b.left + b.w - eps && b.left < a.left + a.w - eps && a.bottom < b.bottom + b.h - eps &&
           b.bottom < a.bottom + a.h - eps;
}

// The texts' boxes at scale k (surface units per millimetre); a chain text stands a fifth of its
// height off the chain line and below every earlier chain text it would touch, that far apart.
std::vector<TextBox> textBoxes(vbui::Surface& s, const ListFigure& f, double k)
{
    std::vector<TextBox> boxes(f.texts.size());
    std::vector<size_t> chain;
    for (size_t i = 0; i < f.texts.size(); ++i) {
        const ListFigText& t = f.texts[i];
        if (t.text.isEmpty())
            continue;
        TextBox& b = boxes[i];
        b.w = std::fabs(s.TextWidth(t.text)) / k, b.h = std::fabs(s.TextHeight(t.text)) / k;
        const double gap = t.chain ? b.h / 5 : 0;
        b.left = t.align == 1 ? t.x - b.w / 2 : t.align == 2 ? t.x - b.w - gap : t.x + gap;
        b.bottom = t.valign == ListFigText::Stand    ? t.y
                   : t.valign == ListFigText::Middle ? t.y - b.h / 2
                                                     : t.y - b.h * (t.row + 1);
        if (!t.chain)
            continue;
        for (bool moved = true; moved;) {
            moved = false;
            for (size_t j : chain) {
                TextBox above = boxes[j];
                above.bottom -= gap, above.h += gap;
                if (overlap(b, above)) {
                    b.bottom = above.bottom - b.h;
                    moved = true;
                }
            }
        }
        chain.push_back(i);
    }
    return boxes;
}

} // namespace

ListFigFit ListFigure_Draw(vbui::Surface& s, const ListFigure& f, const QRectF& box, int colour)
{
    if (f.lines.empty())
        return {};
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
            const std::vector<TextBox> boxes = textBoxes(s, f, k);
            for (size_t i = 0; i < boxes.size(); ++i) {
                if (f.texts[i].text.isEmpty())
                    continue;
                ex.add(boxes[i].left), ex.add(boxes[i].left + boxes[i].w);
                ey.add(boxes[i].bottom), ey.add(boxes[i].bottom + boxes[i].h);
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
    auto penColour = [&](ListPen p, int onPaper) {
        if (paper)
            return onPaper >= 0 ? onPaper : p == ListPen::Centre ? kRed : 0;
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
        s.Line(px(l.x1), py(l.y1), px(l.x2), py(l.y2), penColour(l.pen, l.paper));
    }
    s.setDrawStyle(0);
    const double r = std::max(std::fabs(box.width()) * 0.006, 0.0);
    for (const QPointF& p : f.circles)
        s.Circle(px(p.x()), py(p.y()), r, paper ? f.paperCircles : penColour(ListPen::Bar, -1));
    s.setForeColor(paper ? 0 : colour);
    const std::vector<TextBox> boxes = textBoxes(s, f, k);
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (f.texts[i].text.isEmpty())
            continue;
        s.setCurrentX(px(boxes[i].left));
        s.setCurrentY(py(boxes[i].bottom + boxes[i].h));
        s.Print(f.texts[i].text, false);
    }
    s.setFontSize(size);
    return {c, k, (ex.lo + ex.hi) / 2, (ey.lo + ey.hi) / 2, up};
}

} // namespace lists

namespace lists {

void ListFigure_DrawAt(vbui::Surface& s, const ListFigure& f, const ListFigAt& at, int colour)
{
    const double up = s.ScaleHeight() < 0 ? 1 : -1;
    auto px = [&](double x) { return at.origin.x() + x * at.scale; };
    auto py = [&](double y) { return at.origin.y() + up * y * at.scale; };
    auto lookOf = [&](ListPen p) { return at.look ? at.look(p) : ListPenLook{colour, 0}; };
    auto finite = [](std::initializer_list<double> v) {
        return std::all_of(v.begin(), v.end(), [](double d) { return std::isfinite(d); });
    };
    const bool paper = at.printerPen > 0;
    auto pen = [&](const ListPenLook& l) {
        s.setForeColor(l.colour);
        if (paper)
            s.setDrawWidth(at.printerPen);
        s.setDrawStyle(l.style);
    };
    auto penBack = [&] {
        if (paper)
            s.setDrawWidth(1);
        s.setDrawStyle(0);
        if (paper)
            s.setForeColor(0);
    };
    for (const ListFigLine& l : f.lines) {
        const ListPenLook look = lookOf(l.pen);
        pen(look);
        if (finite({l.x1, l.y1, l.x2, l.y2}))
            s.Line(px(l.x1), py(l.y1), px(l.x2), py(l.y2), paper ? look.colour : -1);
        penBack();
    }
    const double r = at.barRadius * at.scale;
    for (const QPointF& c : f.circles) {
        const ListPenLook look = lookOf(ListPen::Bar);
        pen(look);
        if (finite({c.x(), c.y(), r}) && r >= 0)
            s.Circle(px(c.x()), py(c.y()), r, paper ? look.colour : -1);
        penBack();
    }
    if (f.texts.empty())
        return;
    s.setForeColor(colour);
    for (const ListFigText& t : f.texts) {
        if (t.text.isEmpty())
            continue;
        const double w = std::fabs(s.TextWidth(t.text)), th = std::fabs(s.TextHeight(t.text));
        const double left = px(t.x) - (t.align == 1 ? w / 2 : t.align == 2 ? w : 0);
        double top = py(t.y) + up * th;
        if (t.valign == ListFigText::Middle)
            top = py(t.y) + up * th / 2;
        else if (t.valign == ListFigText::Hang)
            top = py(t.y) - up * th * t.row;
        s.setCurrentX(left);
        s.setCurrentY(top);
        s.Print(t.text, at.textLines);
    }
}

} // namespace lists
