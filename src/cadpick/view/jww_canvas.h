#pragma once
// What the drawing walk draws on: a surface with a user coordinate system (y up), a pen, a draw
// mode, and segments, circles, arcs and single points. The program's hidden picture box and the
// tests' recording stand-in implement it.
#include <QByteArray>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

namespace cadpick {

enum class JwwLineStyle { Solid, Dotted, Dashed, DashDot, DashDotDot };

// The font of a piece of text: the caret-code switch, then what a font is made from. Height and
// width are pixels, escapement tenths of a degree anticlockwise.
struct JwwFontSpec {
    int16_t codesOn = -1;
    int32_t height = 0;
    int32_t width = 0;
    int32_t escapement = 0;
    int32_t weight = 400;
    int32_t italic = 0;
    int32_t underline = 0;
    int32_t strikeOut = 0;
    int32_t charSet = 1;
    int32_t outPrecision = 7;
    int32_t clipPrecision = 16;
    int32_t quality = 0;
    int32_t pitch = 1;
    QString faceName;
    bool operator==(const JwwFontSpec&) const = default;
};
inline constexpr int kDrawCopyPen = 13;
inline constexpr int kDrawInvert = 6;

class JwwCanvas {
public:
    virtual ~JwwCanvas() = default;
    // Extent in the surface's own units.
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual int32_t background() const = 0;
    // Screen twips per pixel horizontally.
    virtual double twipsPerPixelX() const { return 15; }
    virtual double twipsPerPixelY() const { return twipsPerPixelX(); }
    // The user coordinate system by its top-left and bottom-right corners.
    virtual void setUserScale(float left, float top, float right, float bottom) = 0;
    virtual void setDrawMode(int mode) = 0;
    virtual void setPen(int32_t color, JwwLineStyle style, int width) = 0;
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    virtual void circle(double x, double y, double r) = 0;
    // Anticlockwise from lo to hi (radians, in [0, 2pi)).
    virtual void arc(double x, double y, double r, double lo, double hi) = 0;
    virtual void point(double x, double y) = 0;
    // A polygon through device pixels filled in the colour, without an outline.
    virtual void fillPolygonPx(const std::vector<QPoint>&, int32_t) {}
    // A piece of text whose cell has its top-left corner at (x, y), in the font and colour.
    virtual void text(double, double, const QString&, const JwwFontSpec&, int32_t) {}
    virtual void clear() {}
    // A walk draws between these two: the canvas may keep its device open meanwhile.
    virtual void walkBegins() {}
    virtual void walkEnds() {}
};

// Far above what any drawing flattens: a few seconds of drawing.
inline constexpr int64_t kDrawMaxFlattened = 20'000'000;

// Points of flattened ellipses and arc solids that one walk, on a view or a printer, draws at
// most, and those drawn so far. Past the limit they are left off (they are never handed over),
// so that a block of hostile ellipses is drawn in bounded time.
struct JwwFlattenBudget {
    int64_t limit = kDrawMaxFlattened;
    int64_t used = 0;
    bool spent() const { return used >= limit; }
};

// Receives the hand-over lines as the line and arc drawers draw (without the line end).
class JwwHandOver {
public:
    virtual ~JwwHandOver() = default;
    virtual void append(const QByteArray& line) = 0;
};

}  // namespace cadpick
