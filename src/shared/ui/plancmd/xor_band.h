#pragma once
// A rubber band in exclusive-or: it remembers the figure it last drew, so that the next pointer
// move takes exactly that figure off before drawing the new one, and a cancel can take it off.
#include "platform/core/palette.h"

#include <cstdint>

namespace qrt95 {

// One exclusive-or figure. Kinds 1 cross, 2 line, 3 arc, 4 box as Rubber_Draw draws them;
// kArrow an arrow of Rubber_Line_Draw with its head at (x1, y1), tail (x2, y2), 15° barbs of
// 3 sheet millimetres.
struct XorFigure {
    static constexpr int16_t kArrow = 5;
    int16_t kind = 0;
    double x1 = 0, y1 = 0, r = 0, x2 = 0, y2 = 0;
    int32_t colour = vb::palette::kRed;
    // Arrow head: angle of the barbs in degrees and their length in sheet millimetres.
    double headAngle = 15, headMm = 3;

    static XorFigure line(double x1, double y1, double x2, double y2);
    static XorFigure arc(double cx, double cy, double r, double start, double sweep);
    static XorFigure arrow(double headX, double headY, double tailX, double tailY, double headAngle = 15,
                           double headMm = 3);
    // Draws it once (drawing it again takes it off).
    void draw() const;
    bool operator==(const XorFigure&) const = default;
};

class XorBand {
public:
    // Takes the previous figure off (when one is shown) and shows the new one.
    void show(const XorFigure& f);
    // Takes the figure off when one is shown.
    void erase();
    // Forgets the figure without drawing (after a redraw of the canvas cleared it).
    void forget() { shown_ = false; }
    bool shown() const { return shown_; }
    const XorFigure& figure() const { return fig_; }

private:
    XorFigure fig_;
    bool shown_ = false;
};

} // namespace qrt95
