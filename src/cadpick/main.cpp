// CadPick: started without arguments, it turns the "Jw_win" block on the clipboard into
// "CADZFile.txt" in the folder it was started in, and ends; no window, no message.
#include "cadpick/app/cadpick_run.h"

#include "platform/ui/application.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
#if !defined(Q_OS_WIN) && !defined(Q_OS_MACOS)
    // Without a display there is no clipboard to read: the run ends with nothing handed over.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    vbui::RetryWindowSystemStart(argc, argv);
    QApplication app(argc, argv);
    vbui::WindowSystemStarted();
    return cadpick::CadPick_Main(QDir::currentPath());
}
