/*
 * Turns a numeric text into pen strokes. DimText_Strokes first reduces the text to full-width
 * characters, then fetches the polyline of each one from constant tables and scales, slants, turns
 * and shifts its points into segments. The tables live as long as the program, so the pointer in a
 * StrokeGlyph does not expire. SpanText_Format stands apart from this path and yields text, not
 * strokes.
 */
#include "shared/model/grid/dim_text.h"

#include "platform/core/vb_runtime.h"
#include "shared/model/formula/number_reading.h"

#include <cmath>

namespace qrt95 {

namespace {

constexpr double kStrokePi = 3.14159265;

constexpr signed char g0[][2] = {{3, 3}, {3, 13}, {5, 15}, {9, 15}, {11, 13}, {11, 3}, {9, 1}, {5, 1}, {3, 3}};
constexpr signed char g1[][2] = {{5, 1}, {9, 1}, {7, 1}, {7, 15}, {5, 13}};
constexpr signed char g2[][2] = {{3, 13}, {5, 15}, {9, 15}, {11, 13}, {11, 11}, {10, 9},
                                 {7, 7},  {4, 4},  {3, 2},  {3, 1},   {11, 1}};
constexpr signed char g3[][2] = {{3, 3}, {5, 1}, {9, 1},   {11, 3},  {11, 6}, {9, 8},  {5, 8},
                                 {9, 8}, {11, 10}, {11, 13}, {9, 15}, {5, 15}, {3, 13}};
constexpr signed char g4[][2] = {{9, 0}, {9, 15}, {2, 5}, {12, 5}};
constexpr signed char g5[][2] = {{3, 3}, {5, 1}, {9, 1}, {11, 3}, {11, 7}, {9, 9}, {5, 9}, {3, 8}, {3, 15}, {11, 15}};
constexpr signed char g6[][2] = {{3, 7}, {5, 9},  {9, 9},  {11, 7}, {11, 3}, {9, 1},
                                 {5, 1}, {3, 3},  {3, 13}, {5, 15}, {9, 15}, {11, 13}};
constexpr signed char g7[][2] = {{3, 12}, {3, 15}, {11, 15}, {11, 12}, {9, 9}, {7, 5}, {7, 1}};
constexpr signed char g8[][2] = {{5, 9},  {3, 7},   {3, 3},  {5, 1},  {9, 1},  {11, 3},
                                 {11, 7}, {9, 9},   {5, 9},  {9, 9},  {11, 11}, {11, 13},
                                 {9, 15}, {5, 15},  {3, 13}, {3, 11}, {5, 9}};
constexpr signed char g9[][2] = {{3, 3},  {5, 1},  {9, 1}, {11, 3}, {11, 13}, {9, 15},
                                 {5, 15}, {3, 13}, {3, 9}, {5, 7},  {9, 7},   {11, 9}};
constexpr signed char gPoint[][2] = {{4, 1}, {4, 4}, {6, 4}, {6, 1}, {4, 1}};

// The point count is deduced from the array type, so it follows the table when points are added or
// removed.
template <size_t N>
StrokeGlyph glyph(const signed char (&pts)[N][2])
{
    return StrokeGlyph{int(N), pts};
}

const QString kWideDigits = QStringLiteral("０１２３４５６７８９");
const QChar kWidePoint(0xFF0E);

} // namespace

void ToZenkakuDigits(QString& text)
{
    // Signs, separators and units vanish as well: "-1,200.5 mm" becomes "１２００．５".
    QString out;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            out += kWideDigits[c.unicode() - '0'];
        else if (kWideDigits.contains(c))
            out += c;
        else if (c == QLatin1Char('.') || c == kWidePoint)
            out += kWidePoint;
    }
    text = out;
}

StrokeGlyph StrokeFont_Glyph(QChar c)
{
    // The index in the digit string is the digit's value. Half-width digits are not found and give
    // an empty glyph, so a text has to pass through ToZenkakuDigits first.
    switch (kWideDigits.indexOf(c)) {
    case 0: return glyph(g0);
    case 1: return glyph(g1);
    case 2: return glyph(g2);
    case 3: return glyph(g3);
    case 4: return glyph(g4);
    case 5: return glyph(g5);
    case 6: return glyph(g6);
    case 7: return glyph(g7);
    case 8: return glyph(g8);
    case 9: return glyph(g9);
    default: break;
    }
    return c == kWidePoint ? glyph(gPoint) : StrokeGlyph{};
}

QVector<StrokeSegment> DimText_Strokes(QString& text, double x, double y, double size, double spacing,
                                       double runAngle, double glyphAngle, double heightFactor, double slant)
{
    ToZenkakuDigits(text);
    QVector<StrokeSegment> out;
    const double ca = std::cos(runAngle * kStrokePi / 180), sa = std::sin(runAngle * kStrokePi / 180);
    const double cb = std::cos(glyphAngle * kStrokePi / 180), sb = std::sin(glyphAngle * kStrokePi / 180);
    for (int i = 0; i < text.size(); ++i) {
        const StrokeGlyph g = StrokeFont_Glyph(text[i]);
        // The pitch counts positions in the converted text, so dropped characters leave no gap.
        // With size 160 and spacing 10 the pitch is 10 + 140 = 150, and the third character starts
        // at 300.
        const double d = i * (spacing + 7 * size / 8);
        double px = 0, py = 0;
        for (int k = 0; k < g.count; ++k) {
            // The slant uses the height after scaling, so taller glyphs lean further sideways.
            // With size 160, height factor 1 and slant 0.2 a cell point (3, 13) gives u = 30 and v
            // = 130, and u then grows by 22.75 to 52.75.
            double u = g.points[k][0] * size / 16;
            const double v = heightFactor * (g.points[k][1] * size / 16);
            u += v * slant * 7 / 8;
            // The glyph is turned about its own cell origin before the advance along the run is
            // added, so the two angles work independently.
            const double qx = u * cb - v * sb + d * ca + x;
            const double qy = u * sb + v * cb + d * sa + y;
            // The first point merely sets the pen position, so n points give n - 1 segments and no
            // stroke joins one character to the next.
            if (k > 0)
                out.push_back({px, py, qx, qy});
            px = qx;
            py = qy;
        }
    }
    return out;
}

QString SpanText_Format(const QString& text)
{
    const std::optional<double> v = Stored_Whole(text);
    if (!v)
        return text;
    return vb::Format(*v, QStringLiteral("########"));
}

} // namespace qrt95
