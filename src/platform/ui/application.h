#pragma once
// The program's QApplication and the platform's start-up.
#include <QApplication>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace vbui {

// Delivers every event under the rule of event_guard.h: an error that escapes a
// handler is shown and ends that handler; the event counts as not handled.
class Application : public QApplication {
 public:
  Application(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

// Start-up once the application exists: the style (style.h); Qt's own dialogs and buttons speak Japanese
// (Qt's Japanese translations when installed; message and input boxes label their
// buttons themselves either way). Returns whether the translations were found.
bool StartUp();

// Work that start-up needs anyway, begun on helper threads before the application exists so it
// overlaps the window system's start: the Windows-31J tables and the font configuration. Once
// the application exists (applicationReady), the same helper goes on to load Qt's font database
// and the fallbacks of the controls' fonts while the first window is built.
class StartUpWarmUp {
 public:
  StartUpWarmUp();
  ~StartUpWarmUp();
  void applicationReady();
  // Waits for the tables and the font configuration; call it before the first window is built.
  void finish();
  // Waits for all of it; call it before the application ends.
  void join();

 private:
  void fontsThread();
  std::mutex mutex_;
  std::condition_variable changed_;
  bool configLoaded_ = false;
  bool applicationReady_ = false;
  bool ending_ = false;
  std::thread codec_;
  std::thread fonts_;
};

}  // namespace vbui
