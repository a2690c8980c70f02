/*
 * Drawing calls are appended to one list in call order, and each entry takes a copy of the pen and
 * mode state held at that moment. The setters add no entry, so they affect only what is drawn
 * after them. Tests then read the list directly, by kind, or as joined text.
 */
#pragma once
// A canvas that records what the drawers put on it: the hidden picture box's size in twips,
// 15 twips a pixel.
#include "cadpick/view/jww_canvas.h"

#include <QList>
#include <QString>

#include <vector>

namespace cadpicktest {

struct Drawn {
    enum Kind { Line, Circle, Arc, Point, Fill, Text } kind;
    // Text also keeps its x y here; Fill leaves this empty and uses px.
    std::vector<double> v;   // Line x1 y1 x2 y2; Circle x y r; Arc x y r lo hi; Point x y
    std::vector<QPoint> px;  // Fill
    int32_t color = 0;
    int width = 0;
    int mode = 13;
    QString text;
    cadpick::JwwFontSpec font;
};

struct CanvasLog : cadpick::JwwCanvas {
    // At 15 twips a pixel this is 185 by 73 pixels.
    double w = 2775, h = 1095;
    int32_t color = 0;
    int width_ = 1, mode = 13;
    QList<Drawn> drawn;
    int clears = 0;

    double width() const override { return w; }
    double height() const override { return h; }
    int32_t background() const override { return 0xFFFFFF; }
    void setUserScale(float l, float t, float r, float b) override
    {
        // Only the extents are kept: later coordinates are recorded as passed, not shifted by l
        // and t.
        w = double(r) - double(l);
        h = double(b) - double(t);
    }
    void setDrawMode(int m) override { mode = m; }
    void setPen(int32_t c, cadpick::JwwLineStyle, int wd) override
    {
        color = c;
        width_ = wd;
    }
    void add(Drawn::Kind k, std::vector<double> v) { drawn.append(Drawn{k, std::move(v), {}, color, width_, mode, {}, {}}); }
    void line(double x1, double y1, double x2, double y2) override { add(Drawn::Line, {x1, y1, x2, y2}); }
    void circle(double x, double y, double r) override { add(Drawn::Circle, {x, y, r}); }
    void arc(double x, double y, double r, double lo, double hi) override { add(Drawn::Arc, {x, y, r, lo, hi}); }
    void point(double x, double y) override { add(Drawn::Point, {x, y}); }
    void fillPolygonPx(const std::vector<QPoint>& p, int32_t c) override
    {
        // The fill's own colour is stored, and the pen colour stays as it was for later lines.
        drawn.append(Drawn{Drawn::Fill, {}, p, c, width_, mode, {}, {}});
    }
    void text(double x, double y, const QString& piece, const cadpick::JwwFontSpec& f, int32_t c) override
    {
        drawn.append(Drawn{Drawn::Text, {x, y}, {}, c, width_, mode, piece, f});
    }
    void clear() override
    {
        // Pen, mode and scale survive a clear.
        drawn.clear();
        ++clears;
    }
    QList<Drawn> of(Drawn::Kind k) const
    {
        QList<Drawn> r;
        for (const Drawn& d : drawn)
            if (d.kind == k)
                r.append(d);
        return r;
    }
    QString texts() const
    {
        QString s;
        // Each piece ends with the bar, so "A" then "B" gives "A|B|".
        for (const Drawn& d : of(Drawn::Text))
            s += d.text + QLatin1Char('|');
        return s;
    }
};

}  // namespace cadpicktest
