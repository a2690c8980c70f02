// Frameqs from launch until the start window has painted itself once, then the program ends:
// main() of the program as it is, with a watch on the first paint of the start window
// (first_paint.h: the same end and report as the bare window's).
// With FRAMEQS_STARTUP_DUMP=<file> set, the window's widgets as painted (place, font, text,
// shown or not) are written to that file first, so two builds can be compared.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QTextStream>
#include <QWidget>

#include "platform/ui/controls.h"
#include "startup/first_paint.h"

namespace {

void dumpWidget(QTextStream& out, const QWidget* w, const QWidget* window, int depth)
{
    const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
    QString text;
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    else if (auto* e = qobject_cast<const QLineEdit*>(w))
        text = e->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(w))
        text = g->title();
    else if (auto* l = dynamic_cast<const vbui::Label*>(w))
        text = l->Caption();
    out << QString(depth * 2, QLatin1Char(' ')) << w->metaObject()->className() << ' ' << w->objectName() << ' '
        << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << (w->isVisible() ? " shown" : " hidden")
        << " font=" << w->font().key() << " text=\"" << text << "\"\n";
    for (const QObject* o : w->children())
        if (o->isWidgetType())
            dumpWidget(out, static_cast<const QWidget*>(o), window, depth + 1);
}

void dumpWindow(const QWidget* window)
{
    const QString path = qEnvironmentVariable("FRAMEQS_STARTUP_DUMP");
    if (path.isEmpty())
        return;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    QTextStream out(&f);
    dumpWidget(out, window, window, 0);
}

class FirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()
            && o->objectName() == QLatin1String("QRT95StartFrm")) {
            dumpWindow(static_cast<QWidget*>(o));
            startup_bench::afterFirstPaint();   // windows are not asked to close
        }
        return false;
    }
};

// Runs as the application object is made, before main() goes on.
void installStartupProbe() { qApp->installEventFilter(new FirstPaint(qApp)); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installStartupProbe)
