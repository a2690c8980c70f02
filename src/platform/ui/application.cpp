#include "platform/ui/application.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/core/vb_error.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/style.h"

namespace vbui {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
  bool handled = false;
  RunGuarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}

bool StartUp() {
  InstallStyle();
  auto* translator = new QTranslator(qApp);
  if (!translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace vbui
