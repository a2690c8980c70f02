// Frameqs from launch until the start window has painted itself once, then the program ends:
// main() of the program as it is, with a watch on the first paint of the start window.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class FirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()
            && o->objectName() == QLatin1String("QRT95StartFrm"))
            QCoreApplication::exit(0);   // once this paint is done; windows are not asked to close
        return false;
    }
};

// Runs as the application object is made, before main() goes on.
void installStartupProbe() { qApp->installEventFilter(new FirstPaint(qApp)); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installStartupProbe)
