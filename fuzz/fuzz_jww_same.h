/*
 * Compares two parsed drawings and aborts at the first difference. Control runs from data into
 * lists, once for the top-level entities and once for each block definition; lists pairs entries
 * by position and hands them to the function for their type, which begins with base. The first
 * argument is the reference and the second the value read back. They can't be swapped, since
 * several exemptions look only at the first. Nothing is kept between calls.
 */
#pragma once
// What the companion program's round-trip fuzz targets share: entity lists compared field by
// field, a NaN equal to a NaN, a text that did not decode not compared. Arcs are compared by
// their points (a read may write one ellipse with other axes), texts within the rounding of their
// box made square again.
#include "cadpick/doc/jww_document.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace fuzzjww {

using namespace cadpick;

inline bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The largest magnitude of the values, at least 1; a NaN is passed over.
inline double largest(std::initializer_list<double> values)
{
    // Starting at 1 gives the tolerances a floor: values near zero may differ by 1e-6 outright.
    double m = 1;
    for (double v : values)
        if (std::fabs(v) > m)
            m = std::fabs(v);
    return m;
}

// Within a millionth of the larger of the values and the scale.
inline bool near(double a, double b, double scale)
{
    // same comes first because two equal infinities subtract to NaN, and a comparison with NaN is
    // false. For that reason a NaN on one side only fails.
    return same(a, b) || std::fabs(a - b) <= 1e-6 * largest({a, b, scale});
}

inline bool nearAngle(double a, double b, double turn)
{
    // The remainder drops whole turns: with a turn of 360, 0 and 359.9999 differ by 0.0001, within
    // the allowance of about 0.00036.
    return same(a, b) || std::fabs(std::remainder(a - b, turn)) <= 1e-6 * largest({a, b});
}

// Only a is searched, so a replacement character that turns up in b alone still counts as a
// difference.
inline bool sameText(const QString& a, const QString& b) { return a == b || a.contains(QChar::ReplacementCharacter); }

inline void fail(const char* what)
{
    std::fprintf(stderr, "read back differs: %s\n", what);
    // Aborting makes the fuzzer keep the input as a crash.
    std::abort();
}

inline void check(bool ok, const char* what)
{
    if (!ok)
        fail(what);
}

inline void base(const JwwEntityBase& a, const JwwEntityBase& b)
{
    check(a.group == b.group && a.penStyle == b.penStyle && a.penColor == b.penColor && a.penWidth == b.penWidth &&
              a.layer == b.layer && a.layerGroup == b.layerGroup && a.flags == b.flags,
          "entity base");
}

inline void line(const CDataSen& a, const CDataSen& b)
{
    base(a, b);
    check(same(a.startX, b.startX) && same(a.startY, b.startY) && same(a.endX, b.endX) && same(a.endY, b.endY), "line");
}

inline void point(const CDataTen& a, const CDataTen& b)
{
    base(a, b);
    check(same(a.x, b.x) && same(a.y, b.y) && a.isTemporary == b.isTemporary && a.code == b.code &&
              same(a.angle, b.angle) && same(a.scale, b.scale),
          "point");
}

inline void arcAt(const CDataEnko& a, double t, double& x, double& y)
{
    // t is the ellipse's parameter in radians, before the tilt. With radius 10, flatness 0.5 and a
    // tilt of a quarter turn, t = 0 gives the point 10 above the centre.
    const double u = a.radius * std::cos(t), v = a.radius * a.flatness * std::sin(t);
    x = a.centerX + u * std::cos(a.tiltAngle) - v * std::sin(a.tiltAngle);
    y = a.centerY + u * std::sin(a.tiltAngle) + v * std::cos(a.tiltAngle);
}

inline void arc(const CDataEnko& a, const CDataEnko& b)
{
    base(a, b);
    // Another choice of axes keeps these exactly. Radius 10, flatness 0.5, start 0, tilt 0 is the
    // same curve as radius 5, flatness 2, start minus a quarter turn, tilt a quarter turn.
    check(same(a.centerX, b.centerX) && same(a.centerY, b.centerY) && same(a.arcAngle, b.arcAngle) &&
              a.fullCircle == b.fullCircle,
          "arc centre and span");
    for (double v : {a.radius, a.flatness, a.startAngle, a.tiltAngle})
        if (std::isnan(v))
            return;   // nothing further to compare
    check(!std::isnan(b.radius) && !std::isnan(b.flatness) && !std::isnan(b.startAngle) && !std::isnan(b.tiltAngle),
          "arc made NaN");
    // Points can't be compared usefully when the ellipse collapses to a line or a product
    // overflows, so the four values must match as they stand.
    if (a.flatness == 0 || !std::isfinite(a.radius * a.flatness) || !std::isfinite(a.arcAngle)) {
        check(same(a.radius, b.radius) && same(a.flatness, b.flatness) && same(a.startAngle, b.startAngle) &&
                  same(a.tiltAngle, b.tiltAngle),
              "arc kept");
        return;
    }
    // The limits are reciprocal, so an ellipse described by its other axis stays in range:
    // flatness 0.001 becomes 1000.
    if (!(std::fabs(a.flatness) >= 1e-3 && std::fabs(a.flatness) <= 1e3))
        return;   // an ellipse that flat is drawn again from its form within a rounding of its own
    if (!(std::fabs(a.startAngle) < 1e6 && std::fabs(a.tiltAngle) < 1e6 && std::fabs(a.arcAngle) < 1e6))
        return;   // angles so large that the span is lost in them
    // The longer half axis sets the scale, so a coordinate near zero on a large arc gets an
    // allowance that fits the arc.
    const double r = largest({a.radius, a.radius * a.flatness});
    // The ends of a half turn lie opposite each other and leave the other half axis open; the
    // middle point settles it.
    for (double t : {0.0, 0.5, 1.0}) {
        double ax, ay, bx, by;
        arcAt(a, a.startAngle + t * a.arcAngle, ax, ay);
        arcAt(b, b.startAngle + t * b.arcAngle, bx, by);
        check(near(ax, bx, r) && near(ay, by, r), "arc points");
    }
}

inline void text(const CDataMoji& a, const CDataMoji& b)
{
    base(a, b);
    // The box's extent and place: its corners are found again within their rounding.
    const double s = largest({a.sizeX, a.sizeY, a.startX, a.startY, a.endX, a.endY});
    check(near(a.startX, b.startX, s) && near(a.startY, b.startY, s) && near(a.endX, b.endX, s) &&
              near(a.endY, b.endY, s),
          "text position");
    // spacing is scaled by itself, not by s: a text at 100000 may differ by 0.1 in size, but its
    // spacing gets no such room.
    check(a.textKind == b.textKind && near(a.sizeX, b.sizeX, s) && near(a.sizeY, b.sizeY, s) &&
              near(a.spacing, b.spacing, a.spacing) && nearAngle(a.angle, b.angle, 360),
          "text size and angle");
    check(sameText(a.text, b.text) && sameText(a.fontName, b.fontName), "text string");
}

inline void solid(const CDataSolid& a, const CDataSolid& b)
{
    base(a, b);
    check(a.color == b.color, "solid colour");
    // base has already found penStyle equal, so a's value picks the form for both.
    if (a.penStyle > 100) {
        CDataEnko x, y;
        x.centerX = a.x1, x.centerY = a.y1, x.radius = a.x2, x.flatness = a.y2, x.tiltAngle = a.x3, x.startAngle = a.y3;
        x.arcAngle = a.x4;
        y.centerX = b.x1, y.centerY = b.y1, y.radius = b.x2, y.flatness = b.y2, y.tiltAngle = b.x3, y.startAngle = b.y3;
        y.arcAngle = b.x4;
        // Going through arc lets the solid come back with other axes too, which a field by field
        // comparison would reject.
        arc(x, y);
        // y4 has no place in the arc, so it is compared here.
        check(same(a.y4, b.y4), "arc solid form");
        return;
    }
    check(same(a.x1, b.x1) && same(a.y1, b.y1) && same(a.x2, b.x2) && same(a.y2, b.y2) && same(a.x3, b.x3) &&
              same(a.y3, b.y3) && same(a.x4, b.x4) && same(a.y4, b.y4),
          "solid corners");
}

inline void dimension(const CDataSunpou& a, const CDataSunpou& b)
{
    base(a, b);
    line(a.line, b.line);
    text(a.text, b.text);
    check(a.sxfMode == b.sxfMode, "dimension SXF mode");
    line(a.line2, b.line2);
    line(a.line3, b.line3);
    point(a.point1, b.point1);
    point(a.point2, b.point2);
    point(a.point3, b.point3);
    point(a.point4, b.point4);
}

// Block numbers are not compared: the writer numbers the definitions afresh.
inline void insert(const CDataBlock& a, const CDataBlock& b)
{
    base(a, b);
    check(same(a.x, b.x) && same(a.y, b.y) && same(a.scaleX, b.scaleX) && same(a.scaleY, b.scaleY) &&
              same(a.angle, b.angle),
          "block insert");
}

template <class T, class F>
void each(const std::vector<T>& a, const std::vector<T>& b, F compare)
{
    // Must come before the loop, which indexes b by a's size.
    check(a.size() == b.size(), "list length");
    for (size_t i = 0; i < a.size(); ++i)
        compare(a[i], b[i]);
}

inline void lists(const JwwEntityLists& a, const JwwEntityLists& b)
{
    each(a.lines, b.lines, line);
    each(a.arcs, b.arcs, arc);
    each(a.texts, b.texts, text);
    each(a.points, b.points, point);
    each(a.solids, b.solids, solid);
    each(a.dimensions, b.dimensions, dimension);
    each(a.blockInserts, b.blockInserts, insert);
    // The lists by type don't show how types interleave, so the order is compared separately.
    check(a.drawOrder.size() == b.drawOrder.size(), "order length");
    for (size_t i = 0; i < a.drawOrder.size(); ++i)
        check(a.drawOrder[i].kind == b.drawOrder[i].kind && a.drawOrder[i].index == b.drawOrder[i].index, "order");
}

inline void data(const JwwDataSet& a, const JwwDataSet& b)
{
    lists(a.entities, b.entities);
    check(a.blocks.size() == b.blocks.size(), "block definitions");
    for (size_t i = 0; i < a.blocks.size(); ++i) {
        const CDataList& x = a.blocks[i];
        const CDataList& y = b.blocks[i];
        base(x, y);
        check(x.isReferenced == y.isReferenced && x.time == y.time, "block definition fields");
        check(sameText(x.name, y.name), "block name");
        lists(x.entities, y.entities);
    }
}

}  // namespace fuzzjww
