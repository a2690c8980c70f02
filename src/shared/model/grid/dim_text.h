#pragma once
// Dimension values as strokes of the system's own digit font ("０" to "９" and "．"), so that
// printed values stand at any angle and scale with the drawing; and the span-text format.
#include <QString>
#include <QVector>

namespace qrt95 {

// Keeps the digits and the decimal point of a text, half or full width, as full-width
// characters; drops every other character.
void ToZenkakuDigits(QString& text);

// One glyph of the digit font: a polyline on a cell 16 units wide, y up, baseline at 1.
struct StrokeGlyph {
    int count = 0;
    const signed char (*points)[2] = nullptr;
};
// The glyph of a full-width digit or point; count 0 for any other character.
StrokeGlyph StrokeFont_Glyph(QChar c);

struct StrokeSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Converts the text (ToZenkakuDigits, in place) and lays out its glyphs from the start point:
// size = 16 cell units; characters follow at 7/8 size plus the spacing along the run angle;
// each glyph turned by the glyph angle about its cell origin, its y scaled by the height
// factor and slanted by slant x 7/8. Angles in degrees.
QVector<StrokeSegment> DimText_Strokes(QString& text, double x, double y, double size, double spacing,
                                       double runAngle, double glyphAngle, double heightFactor, double slant);

// A span text as the dimension drawers show it: a numeric text as a whole number without
// separators (pattern "########", 0 showing as nothing); any other text unchanged.
QString SpanText_Format(const QString& text);

} // namespace qrt95
