#include "platform/ui/application.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include "platform/core/cp932.h"
#include "platform/core/vb_error.h"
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

}  // namespace

StartUpWarmUp::StartUpWarmUp() {
  codec_ = std::thread(vb::cp932Prepare);
  fonts_ = std::thread([this] { fontsThread(); });
}

StartUpWarmUp::~StartUpWarmUp() { join(); }

void StartUpWarmUp::fontsThread() {
  warmFontConfig();
  std::unique_lock<std::mutex> lock(mutex_);
  configLoaded_ = true;
  changed_.notify_all();
  changed_.wait(lock, [this] { return applicationReady_ || ending_; });
  if (ending_) return;
  lock.unlock();
  // Qt's font database is thread-safe; the main thread waits on it only if it needs a font first.
  QFontDatabase::families();
  for (const char* name : {"ＭＳ ゴシック", "ＭＳ Ｐゴシック"})
    QFontMetrics(makeFont(QString::fromUtf8(name), 9)).horizontalAdvance(QStringLiteral("国A"));
}

void StartUpWarmUp::applicationReady() {
  installFontSubstitutions();  // here, before the helper reads them: Qt's substitution table has no lock
  std::lock_guard<std::mutex> lock(mutex_);
  applicationReady_ = true;
  changed_.notify_all();
}

void StartUpWarmUp::finish() {
  if (codec_.joinable()) codec_.join();
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return configLoaded_ || !fonts_.joinable(); });
}

void StartUpWarmUp::join() {
  if (codec_.joinable()) codec_.join();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
    changed_.notify_all();
  }
  if (fonts_.joinable()) fonts_.join();
}

}  // namespace vbui
