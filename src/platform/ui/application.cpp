#include "platform/ui/application.h"

#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <system_error>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include "platform/core/cp932.h"
#include "platform/core/vb_error.h"
#include "platform/ui/box_keys.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/fonts.h"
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
  WatchKeystrokes();
  // Text laid out before a control's own font is set (a line edit lays out its text once in its
  // constructor) uses the controls' font, so no other font is loaded only for that.
  QApplication::setFont(makeFont(QStringLiteral("ＭＳ ゴシック"), 9));
  auto* translator = new QTranslator(qApp);
  if (!translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

namespace {

// Loads the font configuration the way Qt's font database will on the first text; later calls
// return at once. Fontconfig is thread-safe and already loaded with Qt's GUI library.
void warmFontConfig() {
#if defined(__linux__)
  using FcInitFn = int (*)();
  if (auto fcInit = reinterpret_cast<FcInitFn>(dlsym(RTLD_DEFAULT, "FcInit"))) fcInit();
#endif
}

void fillFontDatabase() { QFontDatabase::families(); }

// The work on a helper thread, or at once on this one where no thread can be made: it only
// saves time, so it never stops the program from starting.
std::thread beside(void (*work)()) {
  try {
    return std::thread(work);
  } catch (const std::system_error&) {
    work();
    return {};
  }
}

}  // namespace

StartUpWarmUp::StartUpWarmUp() : codec_(beside(vb::cp932Prepare)), fonts_(beside(warmFontConfig)) {}

StartUpWarmUp::~StartUpWarmUp() { finish(); }

void StartUpWarmUp::finish() {
  if (codec_.joinable()) codec_.join();
  if (fonts_.joinable()) fonts_.join();
}

FontDatabaseWarmUp::FontDatabaseWarmUp() : fill_(beside(fillFontDatabase)) {}

FontDatabaseWarmUp::~FontDatabaseWarmUp() {
  if (fill_.joinable()) fill_.join();
}

}  // namespace vbui
