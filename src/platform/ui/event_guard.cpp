/*
 * Turns an error that ended an event handler into one message box, or into a log line while such a
 * box is still open.
 */
#include "platform/ui/event_guard.h"

#include <new>

#include "platform/core/vb_error.h"
#include "platform/ui/dialogs.h"

namespace vbui {

namespace {

bool g_showing = false;

void show(int number, const QString& text, const QString& detail = QString()) {
  QString message = QStringLiteral("実行時エラー '%1':\n\n%2").arg(number).arg(text);
  if (!detail.isEmpty()) message += QLatin1Char('\n') + detail;
  if (g_showing) {
    qWarning("%s", qPrintable(message));
    return;
  }
  // Set before MsgBox, because a timer can fire and fail while the box is open. Swallowing what
  // MsgBox throws makes sure the flag is cleared again.
  g_showing = true;
  try {
    MsgBox(message, vbCritical);
  } catch (...) {
    qWarning("%s", qPrintable(message));
  }
  g_showing = false;
}

}  // namespace

void ShowHandlerError(const vb::Error& e) { show(e.number, e.text); }

void ShowHandlerError(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e)) {
    show(7, vb::Error::standardText(7));
    return;
  }
  show(51, vb::Error::standardText(51), QString::fromLocal8Bit(e.what()));
}

void ShowUnknownHandlerError() { show(51, vb::Error::standardText(51)); }

}  // namespace vbui
