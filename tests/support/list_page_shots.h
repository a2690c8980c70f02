#pragma once
// Pictures of list pages and sheets for the eye: a surface saved when FRAMEQS_SHOTS names a
// folder, and a sheet's labels printed where the window's cell labels would stand; texts checked
// to stand within a part of a sheet.
#include "platform/ui/recording_surface.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QWidget>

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

// How many texts `which` takes the surface holds; each expected whole between x = left and right.
template <class Which> int expectTextsWithin(vbui::RecordingSurface& s, Which which, double left, double right)
{
    int n = 0;
    for (const vbui::Primitive& p : s.ofKind(vbui::Primitive::Text)) {
        if (!which(p.text))
            continue;
        ++n;
        s.setFontName(p.fontName);
        s.setFontSize(p.fontSize);
        EXPECT_GE(p.v[0], left) << p.text.toStdString();
        EXPECT_LE(p.v[0] + s.TextWidth(p.text), right) << p.text.toStdString();
    }
    return n;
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
