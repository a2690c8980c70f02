/*
 * Draws a ListFigure on a surface in two ways: fitted into a box together with its texts, or at a
 * fixed origin and scale. Both ways put their coordinates, colours and line styles into a Mapping,
 * which the shared helpers for fills, arcs, dimensions and break marks draw through. Fills go
 * first, then lines, dots and circles, then the extras, and texts last, so later parts cover
 * earlier ones. The surface's font, pen and fill settings are state shared by all these steps, so
 * a step that changes one has to put it back for the next.
 */
#include "lists/common/list_figure.h"
#include "platform/core/palette.h"

#include "platform/ui/surface.h"
#include "shared/ui/canvas/canvas_draw.h"

#include <algorithm>
#include <cmath>

namespace lists {

namespace {

using vb::palette::kDarkBlue;
constexpr int kOlive = vb::palette::kDarkYellow;
using vb::palette::kGrey;
using vb::palette::kBlue;
using vb::palette::kRed;

// Starts inside out, so the first value added becomes both ends; this holds for values within a
// million of zero. With nothing added hi - lo is negative, which the fit below raises to 1.
struct Extent {
    double lo = 1e6, hi = -1e6;
    void add(double v) { lo = std::min(lo, v), hi = std::max(hi, v); }
};

// A text's own font and size set on the surface, the surface's given back by restore.
struct TextFont {
    // The initialisers read the surface's name and size before the body changes them, and the
    // destructor gives them back at the end of the scope, also when a loop leaves it by continue.
    vbui::Surface& s;
    QString name;
    double size;
    // factor: how much the surface's font was made smaller for a fitted figure
    TextFont(vbui::Surface& s, const ListFigText& t, double factor = 1) : s(s), name(s.FontName()), size(s.FontSize())
    {
        if (!t.font.isEmpty())
            s.setFontName(t.font);
        // Only a text's own size takes the factor; a text without one uses the surface's size,
        // which the fit has already made smaller. An own size of 10 with factor 0.85 is set as
        // 8.5.
        if (t.size > 0)
            s.setFontSize(t.size * factor);
    }
    ~TextFont()
    {
        s.setFontName(name);
        s.setFontSize(size);
    }
};


// A text's box in figure millimetres, y upward.
struct TextBox {
    double left = 0, bottom = 0, w = 0, h = 0;
};

bool overlap(const TextBox& a, const TextBox& b)
{
    // Boxes that merely touch do not overlap. Without this margin, rounding could make a text just
    // placed right under another count as touching it again, and the stepping down in textBoxes
    // might not end.
    const double eps = 1e-6 * (a.h + b.h);
    return a.left < b.left + b.w - eps && b.left < a.left + a.w - eps && a.bottom < b.bottom + b.h - eps &&
           b.bottom < a.bottom + a.h - eps;
}

// The texts' boxes at scale k (surface units per millimetre); a chain text stands a fifth of its
// height off the chain line and below every earlier chain text it would touch, that far apart.
std::vector<TextBox> textBoxes(vbui::Surface& s, const std::vector<ListFigText>& texts, double k, double factor)
{
    // One box for each text at the same index; an empty text keeps a box of zeros, so callers skip
    // it by its text and not by its box.
    std::vector<TextBox> boxes(texts.size());
    std::vector<size_t> chain;
    for (size_t i = 0; i < texts.size(); ++i) {
        const ListFigText& t = texts[i];
        if (t.text.isEmpty())
            continue;
        TextBox& b = boxes[i];
        {
            // The block ends before the placing, so the surface has its own font again when the
            // next text is measured.
            const TextFont font(s, t, factor);
            b.w = std::fabs(s.TextWidth(t.text)) / k, b.h = std::fabs(s.TextHeight(t.text)) / k;
        }
        const double gap = t.chain ? b.h / 5 : 0;
        b.left = t.align == 1 ? t.x - b.w / 2 : t.align == 2 ? t.x - b.w - gap : t.x + gap;
        // A hanging text's top is row heights below y, its bottom one height more: with height 3
        // and row 2 the top is at y - 6 and the bottom at y - 9.
        b.bottom = t.valign == ListFigText::Stand    ? t.y
                   : t.valign == ListFigText::Middle ? t.y - b.h / 2
                                                     : t.y - b.h * (t.row + 1);
        if (!t.chain)
            continue;
        // Stepping below one text can bring this one against another, so the search runs again
        // until nothing moves. Each step goes strictly down, so it ends. With an earlier bottom at
        // 10, height 2.5 and gap 0.5, the new bottom is 9.5 - 2.5 = 7 and its top 9.5, one gap
        // below the earlier text.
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
        // Added only once placed: a text gives way to those before it in the list and never to
        // later ones, so the order of the texts decides who stays at its own height.
        chain.push_back(i);
    }
    return boxes;
}

// Where figure units land on the surface and in which colours the extra elements are drawn.
struct Mapping {
    // The functions stored here refer to local variables of the drawing function that fills them
    // in, so a Mapping must not be kept after that call.
    std::function<double(double)> px, py;
    double k = 1;                         // surface units per figure unit
    bool paper = false;
    int printerPen = 0;                   // > 0: printer pen pixels
    std::function<int(ListPen, int)> colour;   // pen and own colour (-1 none) to a colour
    std::function<int(ListPen, int)> style;    // pen and own style to a line style
};

// Sets the pen for one line and puts mode, width and style back to copy, 1 and solid; the fore
// colour stays changed, so what is drawn next sets its own. A line that is not finite returns
// before the surface is touched.
void lineOn(vbui::Surface& s, const Mapping& m, const ListFigLine& l, bool xorOk)
{
    if (!std::isfinite(l.x1) || !std::isfinite(l.y1) || !std::isfinite(l.x2) || !std::isfinite(l.y2))
        return;
    const int c = m.colour(l.pen, l.colour);
    s.setForeColor(c);
    s.setDrawStyle(m.style(l.pen, l.style));
    if (m.printerPen > 0)
        s.setDrawWidth(m.printerPen * std::max(1, l.width));
    const bool x = xorOk && l.xorPen && !m.paper;
    if (x)
        s.setDrawMode(vbui::vbXorPen);
    s.Line(m.px(l.x1), m.py(l.y1), m.px(l.x2), m.py(l.y2), c);
    if (x)
        s.setDrawMode(vbui::vbCopyPen);
    if (m.printerPen > 0)
        s.setDrawWidth(1);
    s.setDrawStyle(0);
}

// Fills, arcs, dimensions and break marks; fills before anything else is drawn, the rest after the
// lines and circles.
void drawFills(vbui::Surface& s, const ListFigure& f, const Mapping& m)
{
    for (const ListFigFill& fill : f.fills) {
        if (fill.points.size() < 3)
            continue;
        if (m.paper) {
            if (fill.hatch > 0)
                for (ListFigLine l : ListFigFill_Hatch(fill)) {
                    // Passed on as the line's own colour: the fixed-scale mapping keeps it on
                    // paper, while the fitted one ignores own colours there and draws the strokes
                    // black.
                    l.colour = fill.colour;
                    lineOn(s, m, l, false);
                }
            continue;
        }
        QVector<QPointF> pts;
        for (const QPointF& p : fill.points)
            pts.push_back({m.px(p.x()), m.py(p.y())});
        // Tests the mapped points, so a scale that is not finite is caught as well as a bad
        // corner; one such point leaves out the whole polygon.
        if (!std::all_of(pts.begin(), pts.end(), [](const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }))
            continue;
        const int style = s.FillStyle(), fc = s.FillColor();
        s.setForeColor(fill.colour);
        s.setFillColor(fill.colour);
        s.setFillStyle(vbui::vbFSSolid);
        s.Polygon(pts);
        s.setFillStyle(style);
        s.setFillColor(fc);
    }
}

void drawExtras(vbui::Surface& s, const ListFigure& f, const Mapping& m)
{
    for (const ListFigArc& a : f.arcs) {
        if (!std::isfinite(a.cx) || !std::isfinite(a.cy) || !std::isfinite(a.r) || a.r <= 0)
            continue;
        const int c = m.colour(a.pen, a.colour);
        s.setForeColor(c);
        s.setDrawStyle(m.style(a.pen, a.style));
        if (m.printerPen > 0)
            s.setDrawWidth(m.printerPen);
        qrt95::Arc_DrawOn(s, m.px(a.cx), m.py(a.cy), a.r * m.k, a.start, a.sweep, c);
        if (m.printerPen > 0)
            s.setDrawWidth(1);
        s.setDrawStyle(0);
    }
    for (const ListFigDim& d : f.dims) {
        const double dx = d.b.x() - d.a.x(), dy = d.b.y() - d.a.y(), len = std::hypot(dx, dy);
        // A dimension of no length has no direction, so it gets no overrun instead of a division
        // by zero. From (0, 0) to (300, 400) the direction is (0.6, 0.8), and an overrun of 50
        // moves the ends to (-30, -40) and (330, 440).
        const double ux = len > 0 ? dx / len : 0, uy = len > 0 ? dy / len : 0;
        ListFigLine l{d.a.x() - ux * d.overrun, d.a.y() - uy * d.overrun, d.b.x() + ux * d.overrun,
                      d.b.y() + uy * d.overrun, d.pen};
        l.colour = d.colour;
        lineOn(s, m, l, false);
        // Taken by value, so that an extension line without a colour can borrow the dimension's
        // and leave the figure unchanged. Its pen stays its own, and decides when the dimension
        // has no colour either.
        for (ListFigLine e : d.ext) {
            if (e.colour < 0)
                e.colour = d.colour;
            lineOn(s, m, e, false);
        }
    }
    for (const ListFigBreak& b : f.breaks) {
        const int band = m.paper ? b.paperBand : b.band;
        // The band has to come before the mark's lines, which it would otherwise hide, and after
        // the dimensions, which it covers too. Colour 0 is a black band; only a negative value
        // means none.
        if (band >= 0 && std::isfinite(m.px(b.x1)) && std::isfinite(m.px(b.x2)) &&
            std::isfinite(m.py(b.y - b.gap)) && std::isfinite(m.py(b.y + b.gap))) {
            const int style = s.FillStyle(), fc = s.FillColor();
            s.setFillColor(band);
            s.setFillStyle(vbui::vbFSSolid);
            s.setForeColor(band);
            s.Polygon({{m.px(b.x1), m.py(b.y - b.gap)}, {m.px(b.x2), m.py(b.y - b.gap)}, {m.px(b.x2), m.py(b.y + b.gap)},
                       {m.px(b.x1), m.py(b.y + b.gap)}});
            s.setFillStyle(style);
            s.setFillColor(fc);
        }
        for (ListFigLine l : ListFigBreak_Lines(b)) {
            l.colour = b.colour;
            lineOn(s, m, l, false);
        }
    }
}

// The dimensions' texts after the figure's own.
std::vector<ListFigText> allTexts(const ListFigure& f)
{
    // The order matters for size chains: a dimension's chain text steps below the figure's own
    // chain texts, not the other way round.
    std::vector<ListFigText> t = f.texts;
    for (const ListFigDim& d : f.dims)
        if (!d.text.text.isEmpty())
            t.push_back(d.text);
    return t;
}

} // namespace

// Circles only widen the box the lines give, and arcs, fills, dimensions and break marks are not
// counted. As y grows upward in the figure, the rectangle's top() is the lowest y.
QRectF ListFigure_LineBounds(const ListFigure& f)
{
    if (f.lines.empty())
        return {};
    double x1 = f.lines[0].x1, x2 = x1, y1 = f.lines[0].y1, y2 = y1;
    auto take = [&](double x, double y) {
        x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
    };
    for (const ListFigLine& l : f.lines)
        take(l.x1, l.y1), take(l.x2, l.y2);
    for (const QPointF& c : f.circles)
        take(c.x(), c.y());
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

std::vector<ListFigLine> ListFigBreak_Lines(const ListFigBreak& b)
{
    const double g = b.gap, x = b.xc;
    std::vector<ListFigLine> out;
    // With gap 25 and y = 0 the upper line runs at 25, up to 75 and down to -25; the lower one
    // runs at -25, up to 25 and down to -75. The mark thus reaches three gaps either way, as the
    // fit allows for.
    for (double base : {b.y + g, b.y - g}) {
        const double p[6][2] = {{b.x1, base},         {x - 2 * g, base},     {x - g, base + 2 * g},
                                {x + g, base - 2 * g}, {x + 2 * g, base}, {b.x2, base}};
        for (int i = 0; i < 5; ++i)
            out.push_back({p[i][0], p[i][1], p[i + 1][0], p[i + 1][1]});
    }
    return out;
}

std::vector<ListFigLine> ListFigFill_Hatch(const ListFigFill& f)
{
    std::vector<ListFigLine> out;
    // Written as a negation so that a hatch that is not a number is turned away along with zero
    // and negative ones.
    if (f.points.size() < 3 || !(f.hatch > 0))
        return out;
    double lo = 1e300, hi = -1e300;
    for (const QPointF& p : f.points)
        lo = std::min(lo, p.y()), hi = std::max(hi, p.y());
    // Bounds the work for a tiny hatch in a tall polygon: beyond ten thousand steps nothing is
    // hatched at all.
    if (!std::isfinite(lo) || !std::isfinite(hi) || (hi - lo) / f.hatch > 10000)
        return out;
    const size_t n = f.points.size();
    // Starting half a step up keeps strokes off the lowest edge: from 0 to 100 with hatch 30 they
    // lie at 15, 45 and 75.
    for (double y = lo + f.hatch / 2; y < hi; y += f.hatch) {
        std::vector<double> xs;
        for (size_t i = 0; i < n; ++i) {
            const QPointF &a = f.points[i], &b = f.points[(i + 1) % n];
            // An edge counts when just one end is at or below y. A corner lying on the stroke is
            // therefore not counted twice where the outline passes through, and a level edge never
            // counts, so the division below is never by zero. From (0, 0) to (10, 20), y = 5
            // crosses at x = 2.5.
            if ((a.y() <= y) != (b.y() <= y))
                xs.push_back(a.x() + (y - a.y()) * (b.x() - a.x()) / (b.y() - a.y()));
        }
        std::sort(xs.begin(), xs.end());
        // A closed outline is crossed an even number of times, so sorted neighbours pair up as
        // entry and exit; a concave polygon gets several strokes at one height.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            out.push_back({xs[i], y, xs[i + 1], y});
    }
    return out;
}

ListFigFit ListFigure_Draw(vbui::Surface& s, const ListFigure& f, const QRectF& box, int colour)
{
    // Texts, circles or dots alone give no scale to fit; the result then has k = 0, so valid() is
    // false, and the surface is left as it was.
    if (f.lines.empty() && f.arcs.empty() && f.fills.empty() && f.dims.empty() && f.breaks.empty())
        return {};
    const std::vector<ListFigText> texts = allTexts(f);
    // texts no taller than a fourteenth of the box
    const double size = s.FontSize(), boxTh = std::fabs(s.TextHeight(QStringLiteral("基")));
    // For a box 280 high the limit is 20, so a text height of 40 halves the font size. The first
    // size is kept in size, for the ratio used on texts with their own size and for giving it back
    // at the end.
    if (boxTh > std::fabs(box.height()) / 14)
        s.setFontSize(size * std::fabs(box.height()) / 14 / boxTh);
    // Circles and dots take no part in the extent, so they stay inside the box only where lines or
    // other parts reach around them. An arc counts as its whole circle, whatever its sweep.
    Extent ex, ey;
    auto addPoint = [&](double x, double y) {
        if (std::isfinite(x) && std::isfinite(y))
            ex.add(x), ey.add(y);
    };
    for (const ListFigLine& l : f.lines)
        addPoint(l.x1, l.y1), addPoint(l.x2, l.y2);
    for (const ListFigArc& a : f.arcs)
        addPoint(a.cx - a.r, a.cy - a.r), addPoint(a.cx + a.r, a.cy + a.r);
    for (const ListFigFill& fill : f.fills)
        for (const QPointF& p : fill.points)
            addPoint(p.x(), p.y());
    for (const ListFigDim& d : f.dims) {
        addPoint(d.a.x(), d.a.y()), addPoint(d.b.x(), d.b.y());
        for (const ListFigLine& l : d.ext)
            addPoint(l.x1, l.y1), addPoint(l.x2, l.y2);
    }
    for (const ListFigBreak& b : f.breaks)
        addPoint(b.x1, b.y - 3 * b.gap), addPoint(b.x2, b.y + 3 * b.gap);
    // the scale that keeps the lines and the texts' widths inside the box
    const Extent lineX = ex, lineY = ey;
    // Leaves a tenth of the box free, and takes at least 1 as extent so a single upright line does
    // not divide by zero. A figure 2000 by 1000 in a box 1000 by 700 gets 0.9 · min(0.5, 0.7) =
    // 0.45.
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
        // Text size in millimetres depends on the scale and the scale on the room the texts take,
        // so both are worked out in turn three times. Each pass starts again from the lines'
        // extent; otherwise boxes from an earlier scale would keep it too wide.
        for (int pass = 0; pass < 3; ++pass) {
            ex = lineX, ey = lineY;
            const std::vector<TextBox> boxes = textBoxes(s, texts, k, s.FontSize() / size);
            for (size_t i = 0; i < boxes.size(); ++i) {
                if (texts[i].text.isEmpty())
                    continue;
                ex.add(boxes[i].left), ex.add(boxes[i].left + boxes[i].w);
                ey.add(boxes[i].bottom), ey.add(boxes[i].bottom + boxes[i].h);
            }
            k = fit();
        }
        // Reaching 45 in a hundred in one direction is enough, so a long flat figure does not
        // shrink its texts for nothing. Eight steps of 0.85 bring the font down to about 27
        // hundredths at the least.
        if ((lineX.hi - lineX.lo) * k >= 0.45 * std::fabs(box.width()) ||
            (lineY.hi - lineY.lo) * k >= 0.45 * std::fabs(box.height()))
            break;
        s.setFontSize(s.FontSize() * 0.85);
    }
    const double up = s.ScaleHeight() < 0 ? 1 : -1;   // y grows upward on the surface
    const QPointF c = box.center();
    // The middle of the extent, texts included, lands on the box's centre, so a text on one side
    // pushes the lines towards the other.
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
    auto penStyle = [&](ListPen p, int own) {
        if (own >= 0)
            return own;
        // Centre and stirrup pens are dotted everywhere, a dotted bar on screen only; on paper it
        // is solid unless the line has a style of its own.
        return (p == ListPen::DottedBar && !paper) || p == ListPen::Centre || p == ListPen::Stirrup ? 2 : 0;
    };
    Mapping m;
    m.px = px, m.py = py, m.k = k, m.paper = paper;
    // Own colours count on screen only. The paper colour goes in as -1, so arcs, dimensions and
    // break marks print black, or red with a centre pen; just the figure's own lines bring a paper
    // colour, in the loop below.
    m.colour = [&](ListPen p, int own) { return own >= 0 && !paper ? own : penColour(p, -1); };
    m.style = penStyle;
    drawFills(s, f, m);
    for (const ListFigLine& l : f.lines) {
        s.setDrawStyle(penStyle(l.pen, l.style));
        const bool x = l.xorPen && !paper;
        if (x)
            s.setDrawMode(vbui::vbXorPen);
        s.Line(px(l.x1), py(l.y1), px(l.x2), py(l.y2), l.colour >= 0 && !paper ? l.colour : penColour(l.pen, l.paper));
        if (x)
            s.setDrawMode(vbui::vbCopyPen);
    }
    s.setDrawStyle(0);
    for (const ListFigDot& d : f.dots)
        s.PSet(px(d.x), py(d.y), paper ? 0 : d.colour >= 0 ? d.colour : colour);
    // Taken from the box and not from the scale, so bars stay visible in a large figure: 6 units
    // in a box 1000 wide.
    const double r = std::max(std::fabs(box.width()) * 0.006, 0.0);
    for (const QPointF& p : f.circles)
        s.Circle(px(p.x()), py(p.y()), r, paper ? f.paperCircles : penColour(ListPen::Bar, -1));
    drawExtras(s, f, m);
    const int textColour = paper ? 0 : colour;
    // Measured anew because the last pass changed k after its boxes were made.
    const std::vector<TextBox> boxes = textBoxes(s, texts, k, s.FontSize() / size);
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (texts[i].text.isEmpty())
            continue;
        if (!std::isfinite(px(boxes[i].left)) || !std::isfinite(py(boxes[i].bottom + boxes[i].h)))
            continue;
        const TextFont font(s, texts[i], s.FontSize() / size);
        s.setForeColor(texts[i].colour >= 0 && !paper ? texts[i].colour : textColour);
        s.setCurrentX(px(boxes[i].left));
        // Printing starts at the top left corner, hence bottom plus height; py turns it the right
        // way for a surface whose y grows downward.
        s.setCurrentY(py(boxes[i].bottom + boxes[i].h));
        s.Print(texts[i].text, false);
    }
    s.setForeColor(textColour);
    s.setFontSize(size);
    return {c, k, (ex.lo + ex.hi) / 2, (ey.lo + ey.hi) / 2, up};
}

} // namespace lists

namespace lists {

// Here the printer pen, not colour 0, tells paper from screen. Own colours are kept on paper too,
// unlike in the fitted drawing.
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
    Mapping m;
    m.px = px, m.py = py, m.k = at.scale, m.paper = paper, m.printerPen = at.printerPen;
    m.colour = [&](ListPen p, int own) { return own >= 0 ? own : lookOf(p).colour; };
    m.style = [&](ListPen p, int own) { return own >= 0 ? own : lookOf(p).style; };
    drawFills(s, f, m);
    for (const ListFigLine& l : f.lines) {
        ListPenLook look = lookOf(l.pen);
        if (l.colour >= 0)
            look.colour = l.colour;
        if (l.style >= 0)
            look.style = l.style;
        pen(look);
        // With a printer pen of 4, width 3 draws 12 pixels and width 0 a single one. penBack sets
        // the width to 1 again, so it must run even when the line itself is left out.
        if (paper && l.width != 1)
            s.setDrawWidth(l.width > 1 ? at.printerPen * l.width : 1);
        const bool x = l.xorPen && !paper;
        if (x)
            s.setDrawMode(vbui::vbXorPen);
        if (finite({l.x1, l.y1, l.x2, l.y2}))
            s.Line(px(l.x1), py(l.y1), px(l.x2), py(l.y2), paper ? look.colour : -1);
        if (x)
            s.setDrawMode(vbui::vbCopyPen);
        penBack();
    }
    for (const ListFigDot& d : f.dots)
        if (finite({d.x, d.y}))
            s.PSet(px(d.x), py(d.y), paper ? 0 : d.colour >= 0 ? d.colour : colour);
    const double r = at.barRadius * at.scale;
    for (const QPointF& c : f.circles) {
        const ListPenLook look = lookOf(ListPen::Bar);
        pen(look);
        if (finite({c.x(), c.y(), r}) && r >= 0)
            s.Circle(px(c.x()), py(c.y()), r, paper ? look.colour : -1);
        penBack();
    }
    drawExtras(s, f, m);
    // The extras leave their last colour on the surface, and a caller printing on paper expects
    // black even when no text follows.
    if (paper && !(f.arcs.empty() && f.dims.empty() && f.breaks.empty() && f.fills.empty()))
        s.setForeColor(0);
    const std::vector<ListFigText> texts = allTexts(f);
    if (texts.empty())
        return;
    s.setForeColor(colour);
    // The chain flag has no effect here: each text stands exactly where its x, y and row put it,
    // and none steps aside for another.
    for (const ListFigText& t : texts) {
        if (t.text.isEmpty())
            continue;
        const TextFont font(s, t);
        if (t.colour >= 0)
            s.setForeColor(t.colour);
        const double w = std::fabs(s.TextWidth(t.text)), th = std::fabs(s.TextHeight(t.text));
        const double left = px(t.x) - (t.align == 1 ? w / 2 : t.align == 2 ? w : 0);
        double top = py(t.y) + up * th;
        if (t.valign == ListFigText::Middle)
            top = py(t.y) + up * th / 2;
        else if (t.valign == ListFigText::Hang)
            top = py(t.y) - up * th * t.row;
        // Leaving early must still give back the figure's colour, or the next text would take this
        // one's; the font comes back by itself.
        if (!std::isfinite(left) || !std::isfinite(top)) {
            if (t.colour >= 0)
                s.setForeColor(colour);
            continue;
        }
        s.setCurrentX(left);
        s.setCurrentY(top);
        s.Print(t.text, at.textLines);
        if (t.colour >= 0)
            s.setForeColor(colour);
    }
}

// Holds the surface by reference, so the function must not outlive it. Sizes come in surface
// units, and name and size are set just as given, without the reading of an empty name or size 0
// as the surface's own.
std::function<QSizeF(const QString&, double, const QString&)> ListSurface_Measure(vbui::Surface& s)
{
    return [&s](const QString& text, double size, const QString& font) {
        const QString name = s.FontName();
        const double was = s.FontSize();
        s.setFontName(font);
        s.setFontSize(size);
        const QSizeF r(std::fabs(s.TextWidth(text)), std::fabs(s.TextHeight(text)));
        s.setFontName(name);
        s.setFontSize(was);
        return r;
    };
}

} // namespace lists
