// The yardstick of the start-up figure: a bare Qt window of the start window's size,
// from launch to its first paint, then the program ends.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Bare : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(0x80, 0x80, 0x80));
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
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
