#pragma once
// The program's QApplication and the platform's start-up.
#include <QApplication>

#include <thread>

namespace vbui {

// Delivers every event under the rule of event_guard.h: an error that escapes a
// handler is shown and ends that handler; the event counts as not handled.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Call first in main(), before the application is made. Where the window system refuses the
// program's first connection (an X server whose queue of new connections is full while other
// clients poll it refuses some at random), the platform library can only end the program; so
// the program starts itself again, up to `tries` times a fifth of a second apart, and then, the
// screen still out of reach, says so on its error output and ends with 1 rather than abort.
// Nothing is read or written before the application is made, so a start again loses nothing.
void RetryWindowSystemStart(int argc, char** argv, int tries = 10);
// Once the application exists (Application does it itself): the start was made.
void WindowSystemStarted();

// Start-up once the application exists: the style (style.h); Qt's own dialogs and buttons speak Japanese
// (Qt's Japanese translations when installed; message and input boxes label their
// buttons themselves either way). Returns whether the translations were found.
bool StartUp();

// Work that start-up needs anyway, begun on helper threads before the application exists so it
// overlaps the window system's start: the Windows-31J tables and the font configuration.
// finish() (or the destructor) waits for both; call it before the first window is built.
class StartUpWarmUp {
 public:
  StartUpWarmUp();
  ~StartUpWarmUp();
  void finish();

 private:
  std::thread codec_;
  std::thread fonts_;
};

// Qt's font database filled on a helper thread once the application exists (its functions are
// thread-safe; a window's first text waits for the fill under Qt's own lock), so the main
// thread builds the first window meanwhile. Make it after StartUpWarmUp::finish(), so the font
// configuration is read once; the destructor waits, so it must go before the application does.
class FontDatabaseWarmUp {
 public:
  FontDatabaseWarmUp();
  ~FontDatabaseWarmUp();

 private:
  std::thread fill_;
};

}  // namespace vbui
