#pragma once
// Pictures of list pages and sheets for the eye: a surface saved when FRAMEQS_SHOTS names a
// folder, and a sheet's labels printed where the window's cell labels would stand; texts checked
// to stand within a part of a sheet and inside its title band.
#include "platform/ui/color.h"
#include "platform/ui/recording_surface.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPoint>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <vector>
#include <utility>

namespace testsupport {

// Saves what a surface shows when FRAMEQS_SHOTS names a folder.
inline void shot(const vbui::RecordingSurface& s, const char* name)
{
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    if (!out.isEmpty())
        s.picture().save(QDir(out).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// Saves a window as it stands when FRAMEQS_SHOTS names a folder.
inline void shot(QWidget& w, const QString& name)
{
    const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
    if (out.isEmpty())
        return;
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    w.grab().save(QDir(out).filePath(name + QStringLiteral(".png")));
}

// The first and last pixel row a text's glyphs cover on the surface, {-1, -1} for none: the text
// printed alone at its place on a blank picture of the surface's size, scale and resolution.
inline std::pair<int, int> textInkRows(const vbui::Surface& s, const vbui::Primitive& t)
{
    vbui::RecordingSurface alone(s.pixelSize(), 1440.0 / s.TwipsPerPixelY());
    alone.Scale(s.ScaleLeft(), s.ScaleTop(), s.ScaleLeft() + s.ScaleWidth(), s.ScaleTop() + s.ScaleHeight());
    alone.setFontName(t.fontName);
    alone.setFontSize(t.fontSize);
    alone.setFontBold(t.fontBold);
    alone.setForeColor(0);
    alone.setCurrentX(t.v[0]);
    alone.setCurrentY(t.v[1]);
    alone.Print(t.text, false);
    const QImage& img = alone.picture();
    std::pair<int, int> rows{-1, -1};
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                if (rows.first < 0)
                    rows.first = y;
                rows.second = y;
                break;
            }
    return rows;
}

// The pixel rows of a title band's two rules (y = `low` and y = `high` in the surface's scale) on
// its picture, drawn in colour `ink`: the row of each rule's line, and with it the rows beside it
// inward that are inked across half the picture or more (the card boxes' edge drawn one row off
// the band's upper rule makes a rule of two rows); {-1, -1} when the band is not on the picture.
inline std::pair<int, int> bandRules(const QImage& img, const vbui::Surface& s, double low, double high, QRgb ink)
{
    const int a = s.toPixel(s.ScaleLeft(), high).y(), b = s.toPixel(s.ScaleLeft(), low).y();
    int top = std::min(a, b), bottom = std::max(a, b);
    if (top < 0 || bottom >= img.height() || bottom - top < 4)
        return {-1, -1};
    auto ruled = [&](int y) {
        int n = 0;
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) == (ink & 0xFFFFFF);
        return 2 * n >= img.width();
    };
    while (bottom - top > 4 && ruled(top + 1))
        ++top;
    while (bottom - top > 4 && ruled(bottom - 1))
        --bottom;
    return {top, bottom};
}

// Whether glyphs covering rows `ink` stand between a band's rules with a clear row on each side.
inline testing::AssertionResult inkInsideBand(std::pair<int, int> rules, std::pair<int, int> ink)
{
    if (ink.first < 0)
        return testing::AssertionFailure() << "no glyph on the picture";
    if (ink.first >= rules.first + 2 && ink.second <= rules.second - 2)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "glyph rows " << ink.first << ".." << ink.second << ", band rules at rows "
                                       << rules.first << " and " << rules.second;
}

// The height of the title band drawn on the surface: its box from the page's origin (0, 0), drawn
// as a box or with its left edge a line up from the origin; 0 when there is none.
inline double titleBandHeight(const vbui::RecordingSurface& s)
{
    for (const vbui::Primitive& p : s.primitives()) {
        if (p.v.size() < 4)
            continue;
        if (p.kind == vbui::Primitive::Box && p.v[0] == 0 && p.v[1] == 0 && p.v[3] != 0)
            return std::fabs(p.v[3]);
        if (p.kind == vbui::Primitive::Line && p.v[0] == 0 && p.v[2] == 0 && (p.v[1] == 0) != (p.v[3] == 0))
            return std::fabs(p.v[1] + p.v[3]);
    }
    return 0;
}

// How many texts `which` takes the surface holds; each expected whole between x = left and right
// and, where the sheet shows the title band (and `rows` asks), its glyphs as the screen shows them
// inside the band with a clear pixel row between them and each of the band's rules.
template <class Which>
int expectTextsWithin(vbui::RecordingSurface& s, Which which, double left, double right, bool rows = true)
{
    const double band = titleBandHeight(s);
    EXPECT_GT(band, 0) << "no title band drawn";
    int n = 0;
    for (const vbui::Primitive& p : s.ofKind(vbui::Primitive::Text)) {
        if (!which(p.text))
            continue;
        ++n;
        s.setFontName(p.fontName);
        s.setFontSize(p.fontSize);
        EXPECT_GE(p.v[0], left) << p.text.toStdString();
        EXPECT_LE(p.v[0] + s.TextWidth(p.text), right) << p.text.toStdString();
        const std::pair<int, int> rules = bandRules(s.picture(), s, 0, band, vbui::pixelOf(p.color));
        if (rows && rules.first >= 0) {   // the band on the sheet
            EXPECT_TRUE(inkInsideBand(rules, textInkRows(s, p))) << p.text.toStdString();
        }
    }
    return n;
}

// On a window's picture: the title band between y = 0 and y = `band` (the surface's scale) holds
// texts in colour `ink`, and no ink stands on the pixel row under its upper rule nor on the row
// over its lower rule, but for the separators (columns inked on a quarter of the band's rows or
// more, their neighbours not).
inline testing::AssertionResult bandRowsClear(const QImage& img, const vbui::Surface& s, double band, QRgb ink)
{
    const auto [top, bottom] = bandRules(img, s, 0, band, ink);
    if (top < 0)
        return testing::AssertionFailure() << "the band is not on the picture";
    auto inked = [&](int x, int y) { return (img.pixel(x, y) & 0xFFFFFF) == (ink & 0xFFFFFF); };
    std::vector<int> count(size_t(img.width()), 0);
    for (int x = 0; x < img.width(); ++x)
        for (int y = top + 1; y < bottom; ++y)
            count[size_t(x)] += inked(x, y);
    const int rows = bottom - top - 1;
    auto line = [&](int x) { return x >= 0 && x < img.width() && 4 * count[size_t(x)] >= rows; };
    int glyphs = 0;
    for (int x = 0; x < img.width(); ++x) {
        if (line(x) && !line(x - 1) && !line(x + 1))
            continue;
        glyphs += count[size_t(x)];
        for (int y : {top + 1, bottom - 1})
            if (inked(x, y))
                return testing::AssertionFailure() << "ink at (" << x << ", " << y << "), band rules at rows " << top
                                                   << " and " << bottom;
    }
    if (glyphs == 0)
        return testing::AssertionFailure() << "no text in the band";
    return testing::AssertionSuccess();
}

// On a detail sheet's picture showing the title band along its foot (its lower rule at y = 0 of
// the surface's scale): the mark's heading, glyphs in colour `ink`, stands above the band with a
// clear pixel row between it and the band's upper rule, none of its glyphs on or under that rule.
// The upper rule is the first row above the lower one inked across half the picture or more
// (the card boxes' edge may lie over it); columns inked in `ink` over twice the band's height
// above the rule are lines (card edges), no glyphs.
inline testing::AssertionResult headingClearOfBand(const QImage& img, const vbui::Surface& s, QRgb ink)
{
    const QRgb back = img.pixel(0, 0) & 0xFFFFFF;
    const int lower = s.toPixel(s.ScaleLeft(), 0).y();
    if (lower < 4 || lower >= img.height())
        return testing::AssertionFailure() << "the band is not on the picture";
    auto row = [&](int y) {
        int n = 0;
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) & 0xFFFFFF) != back;
        return 2 * n >= img.width();
    };
    int upper = lower - 1;
    while (upper > 0 && row(upper))   // the lower rule's own rows
        --upper;
    while (upper > 0 && !row(upper))
        --upper;
    while (upper > 0 && row(upper - 1))   // the upper rule's outer rows
        --upper;
    if (upper <= 0)
        return testing::AssertionFailure() << "no upper rule over the band's foot at row " << lower;
    const int band = lower - upper;
    auto inked = [&](int x, int y) { return y >= 0 && y < img.height() && (img.pixel(x, y) & 0xFFFFFF) == (ink & 0xFFFFFF); };
    auto line = [&](int x) {
        for (int y = upper - 2 * band; y < upper; ++y)
            if (!inked(x, y))
                return false;
        return true;
    };
    int glyphs = 0;
    for (int x = 0; x < img.width(); ++x) {
        if (line(x))
            continue;
        for (int y = upper - 1; y < lower; ++y)
            if (inked(x, y) && !row(y))
                return testing::AssertionFailure() << "heading ink at (" << x << ", " << y << "), the band's upper rule at row "
                                                   << upper << ", its lower rule at row " << lower;
        for (int y = std::max(0, upper - 2 * band); y < upper - 1; ++y)
            glyphs += inked(x, y);
    }
    if (glyphs == 0)
        return testing::AssertionFailure() << "no heading over the band's upper rule at row " << upper;
    return testing::AssertionSuccess();
}

// The last-placed visible label of each name in the figure, in the given font.
template <class Figure> void printLabels(vbui::Surface& s, const Figure& f, const QString& fontName)
{
    for (const auto& l : f.labels) {
        if (f.label(l.name) != &l || !l.visible)
            continue;
        s.setFontName(fontName);
        s.setFontSize(l.size);
        s.setForeColor(l.fore);
        s.setBackColor(l.back);
        s.setFontTransparent(!l.opaque);
        s.setCurrentX(l.left);
        s.setCurrentY(l.top);
        s.Print(l.caption, false);
    }
    s.setFontTransparent(true);
}

} // namespace testsupport
