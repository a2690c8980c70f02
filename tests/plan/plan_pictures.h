#pragma once
// A window's canvas against a kept picture of it (tests/fixtures/pictures). With
// FRAMEQS_WRITE_PICTURES=1 in the environment the picture is written instead, to take a new one.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>

namespace planpics {

inline QString picturePath(const QString& name)
{
    return QStringLiteral(FRAMEQS_FIXTURES "/pictures/") + name + QStringLiteral(".png");
}

// How many pixels differ (a size difference counts every pixel); the canvas is saved beside the
// test's own files when it does not match, to look at.
inline int differingPixels(const QImage& canvas, const QString& name)
{
    const QString path = picturePath(name);
    if (qEnvironmentVariableIntValue("FRAMEQS_WRITE_PICTURES") == 1) {
        canvas.save(path);
        return 0;
    }
    const QImage kept = QImage(path).convertToFormat(QImage::Format_RGB32);
    const QImage now = canvas.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    if (kept.size() != now.size()) {
        n = now.width() * now.height();
    } else {
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if ((now.pixel(x, y) & 0xFFFFFF) != (kept.pixel(x, y) & 0xFFFFFF))
                    ++n;
    }
    if (n)
        now.save(QDir::temp().filePath(name + QStringLiteral("-now.png")));
    return n;
}

} // namespace planpics
