// Holds the clipboard for another program, as a drafting program would: clip_owner FORMAT FILE
// [SECONDS] offers the bytes of FILE under the plain format name (under X11 the selection target
// of that name, as a Windows program under a compatibility layer offers its registered formats),
// each request for them answered only after SECONDS (a busy program; 0 when not given); with
// FORMAT "-" it puts the text FILE instead. It prints "ready" and keeps the clipboard until its
// standard input closes. Qt's own clipboard, not the platform layer's, so that the layer's
// reading is what is tested.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QSocketNotifier>
#include <QThread>

#include <cstdio>
#include <unistd.h>

namespace {

// Data that keeps its asker waiting, the owner's event loop held meanwhile.
class SlowData : public QMimeData {
public:
    explicit SlowData(unsigned long ms) : ms_(ms) {}

protected:
    QVariant retrieveData(const QString& format, QMetaType type) const override
    {
        QThread::msleep(ms_);
        return QMimeData::retrieveData(format, type);
    }

private:
    unsigned long ms_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4)
        return 2;
    const double seconds = argc == 4 ? QByteArray(argv[3]).toDouble() : 0;
    const QString format = QString::fromLocal8Bit(argv[1]);
    if (format == QLatin1String("-")) {
        QApplication::clipboard()->setText(QString::fromLocal8Bit(argv[2]));
    } else {
        QFile f(QString::fromLocal8Bit(argv[2]));
        if (!f.open(QIODevice::ReadOnly))
            return 2;
        auto* data = new SlowData((unsigned long)(seconds * 1000));
        data->setData(format, f.readAll());
        QApplication::clipboard()->setMimeData(data);
    }
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier in(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&in, &QSocketNotifier::activated, &app, [&] {
        char c;
        if (read(STDIN_FILENO, &c, 1) <= 0)
            app.quit();
    });
    return app.exec();
}
