// The yardstick of the start-up figure: a bare Qt window of the start window's size,
// from launch to its first paint, then the program ends (first_paint.h).
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "startup/first_paint.h"

namespace {

class Bare : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(0x80, 0x80, 0x80));
        startup_bench::afterFirstPaint();
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Bare w;
    w.resize(1024, 700);
    w.show();
    return app.exec();
}
