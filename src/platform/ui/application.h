#pragma once
// The program's QApplication and the platform's start-up.
#include <QApplication>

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

}  // namespace vbui
