#include "platform/ui/application.h"

#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <vector>

#if defined(__linux__)
#include <dlfcn.h>
#include <unistd.h>
#endif

#include "platform/core/cp932.h"
#include "platform/core/vb_error.h"
#include "platform/ui/box_keys.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/fonts.h"
#include "platform/ui/style.h"

namespace vbui {

namespace {

constexpr const char* kStartTriesVar = "FRAMEQS_WINDOW_SYSTEM_TRIES";
std::vector<char*> g_startArgs;
int g_startTries = 0;
std::atomic<bool> g_applicationMade{false};
QtMessageHandler g_previousHandler = nullptr;

// The platform library's last word before it ends a program that could not reach the screen.
bool isPlatformStartFailure(QtMsgType type, const QString& msg) {
  return type == QtFatalMsg && msg.contains(QLatin1String("platform plugin"));
}

void startMessages(QtMsgType type, const QMessageLogContext& context, const QString& msg) {
  if (!g_applicationMade.load() && isPlatformStartFailure(type, msg)) {
#if defined(__linux__)
    const char* had = std::getenv(kStartTriesVar);
    const int done = had ? std::atoi(had) : 0;
    if (done + 1 < g_startTries && !g_startArgs.empty()) {
      const QByteArray next = QByteArray::number(done + 1);
      ::setenv(kStartTriesVar, next.constData(), 1);
      ::usleep(200 * 1000);
      ::execv("/proc/self/exe", g_startArgs.data());
    }
#endif
    const QByteArray display = qgetenv("DISPLAY");
    QByteArray name = g_startArgs.empty() || !g_startArgs[0] ? QByteArray("Frameqs") : QByteArray(g_startArgs[0]);
    name = name.mid(name.lastIndexOf('/') + 1);
    std::fprintf(stderr,
                 "%s: 画面 (%s) に接続できないため、起動できませんでした。画面の状態を確かめて、もう一度起動して下さい。\n",
                 name.constData(), display.isEmpty() ? "DISPLAY 未設定" : display.constData());
    std::fflush(stderr);
    std::_Exit(1);
  }
  if (g_previousHandler)
    g_previousHandler(type, context, msg);
  else
    qt_message_output(type, context, msg);
}

}  // namespace

void RetryWindowSystemStart(int argc, char** argv, int tries) {
  g_startTries = tries;
  g_startArgs.assign(argv, argv + argc);
  g_startArgs.push_back(nullptr);
  g_previousHandler = qInstallMessageHandler(startMessages);
}

void WindowSystemStarted() {
  g_applicationMade.store(true);
  qunsetenv(kStartTriesVar);
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv) { WindowSystemStarted(); }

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
