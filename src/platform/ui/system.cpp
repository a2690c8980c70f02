/*
 * Wraps Qt for event pumping, child processes, the clipboard, simulated keys and opening URLs.
 * StartProgram keeps a started QProcess in a map under its process id; GetExitCodeProcess looks it
 * up there, and WaitProcessExit polls through GetExitCodeProcess and erases the entry at the end,
 * after which the id counts as unknown. Reads and writes by format name both go through
 * clipboardMimeType, so they agree on the name. SendKey only picks the target and leaves the
 * translation of the key code to SendKeyTo.
 */
#include "platform/ui/system.h"

#include "platform/core/replace_file.h"
#include "platform/ui/clipboard_x11.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWidget>
#include <QMimeData>
#include <QProcess>
#include <QThread>
#include <QTime>
#include <algorithm>
#include <map>
#include <memory>

namespace vbui {

namespace {
// Empty until setUrlOpener installs one; setting an empty function brings the desktop's browser
// back.
std::function<bool(const QUrl&)> g_opener;
// Owns the QProcess objects. Destroying one whose program still runs kills that program, so an
// entry has to stay until the program has ended.
std::map<qint64, std::unique_ptr<QProcess>>& processes() {
  static std::map<qint64, std::unique_ptr<QProcess>> m;
  return m;
}
}  // namespace

void DoEvents() {
  // Deferred deletions (unloaded forms) stay for the outer event loop: a handler that unloaded its
  // own form may still be running.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

double SecondsSinceMidnight() { return QTime::currentTime().msecsSinceStartOfDay() / 1000.0; }

void WaitSeconds(double seconds) {
  QElapsedTimer t;
  t.start();
  // Fractions of a millisecond are cut. Zero or negative seconds skip the loop and leave the
  // single event pass at the end.
  const qint64 ms = qint64(seconds * 1000.0);
  while (t.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // The short sleep keeps the loop from occupying a core when no event is pending.
    if (t.elapsed() < ms) QThread::msleep(1);
  }
  QCoreApplication::processEvents();
}

// A negative value cast to unsigned would become a huge pause, hence the floor at 0.
void Sleep(int milliseconds) { QThread::msleep(static_cast<unsigned long>(std::max(0, milliseconds))); }

qint64 StartProgram(const QString& program, const QStringList& args, const QString& workingFolder) {
  vb::WaitForLaterFlushes();   // the files it may read are on the disk
  auto p = std::make_unique<QProcess>();
  p->setProgram(program);
  p->setArguments(args);
  if (!workingFolder.isEmpty()) p->setWorkingDirectory(workingFolder);
  // The program's output goes straight to this program's own stdout and stderr, so no pipe has to
  // be read here.
  p->setProcessChannelMode(QProcess::ForwardedChannels);
  qint64 pid = 0;
  p->start();
  // Blocks for at most ten seconds. On failure p is destroyed on return and the map gets no entry.
  if (!p->waitForStarted(10000)) return 0;
  pid = p->processId();
  if (pid <= 0) return 0;
  processes()[pid] = std::move(p);
  return pid;
}

int GetExitCodeProcess(qint64 pid) {
  auto it = processes().find(pid);
  if (it == processes().end()) return 0;
  QProcess* p = it->second.get();
  // With no event loop running during WaitProcessExit, this zero wait is what lets QProcess notice
  // that the program ended.
  if (p->state() != QProcess::NotRunning) p->waitForFinished(0);
  if (p->state() != QProcess::NotRunning) return STILL_ACTIVE;
  // A crash counts as 1. A program that itself exits with 259 is reported as 0, since
  // WaitProcessExit would otherwise take it for running and never return.
  const int code = p->exitStatus() == QProcess::NormalExit ? p->exitCode() : 1;
  return code == STILL_ACTIVE ? 0 : code;
}

namespace {

// The program's shown windows painted now, with what changed before the wait.
void repaintWindows() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    for (QWidget* c : w->findChildren<QWidget*>())
      if (c->isVisible()) c->update();
    // update() only schedules a paint, which needs the event loop; repaint() paints at once.
    w->repaint();
  }
}

// A pause of the given length that keeps the windows painted and handles no event.
void pauseRepainting(int milliseconds) {
  constexpr qint64 kRepaintEvery = 100;
  QElapsedTimer t;
  t.start();
  for (;;) {
    repaintWindows();
    // With 1000 ms the windows are painted about ten times. Painting comes before this check, so a
    // length of 0 still paints once.
    const qint64 left = milliseconds - t.elapsed();
    if (left <= 0) break;
    QThread::msleep(static_cast<unsigned long>(std::min(left, kRepaintEvery)));
  }
}

}  // namespace

int WaitProcessExit(qint64 pid) {
  // The windows show that they wait: the wait pointer over them, and what they showed when the
  // wait began painted again while it lasts (another window over them, their own last changes).
  QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
  int code;
  do {
    code = GetExitCodeProcess(pid);
    pauseRepainting(1000);
  } while (code == STILL_ACTIVE);
  // Override cursors stack up, so each set needs exactly one restore.
  QGuiApplication::restoreOverrideCursor();
  processes().erase(pid);
  return code;
}

QString clipboardMimeType(const QString& formatName) {
#ifdef Q_OS_WIN
  // Qt's Windows plugin maps a MIME type of this form to the registered format, e.g.
  // application/x-qt-windows-mime;value="Jw_win".
  return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(formatName);
#else
  return formatName;
#endif
}

bool ClipboardHasFormat(const QString& formatName) {
  const QMimeData* m = QApplication::clipboard()->mimeData();
  return m && m->hasFormat(clipboardMimeType(formatName));
}

QByteArray GetClipboardData(const QString& formatName) {
  const QMimeData* m = QApplication::clipboard()->mimeData();
  // Missing and empty data both come back empty; ClipboardHasFormat tells them apart.
  return m ? m->data(clipboardMimeType(formatName)) : QByteArray();
}

ClipboardRead ReadClipboardData(const QString& formatName, int waitMs) {
  ClipboardRead r;
  // This program's own clipboard is answered by its own event loop, which waits here.
  if (!QApplication::clipboard()->ownsClipboard() && x11::ClipboardRead_X11(formatName, waitMs, r)) return r;
  if (ClipboardHasFormat(formatName)) {
    r.result = ClipboardRead::Read;
    r.data = GetClipboardData(formatName);
  }
  return r;
}

void SetClipboardData(const QString& formatName, const QByteArray& data) {
  auto* m = new QMimeData;
  m->setData(clipboardMimeType(formatName), data);
  // The clipboard takes ownership of m, and its whole former content is replaced, text included.
  QApplication::clipboard()->setMimeData(m);
}

QString ClipboardText() { return QApplication::clipboard()->text(); }
void SetClipboardText(const QString& text) { QApplication::clipboard()->setText(text); }

bool OpenUrl(const QUrl& url) {
  if (g_opener) return g_opener(url);
  return QDesktopServices::openUrl(url);
}

void setUrlOpener(std::function<bool(const QUrl&)> opener) { g_opener = std::move(opener); }

void SendKey(int vbKeyCode, int shift) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = QApplication::activeWindow();
  SendKeyTo(target, vbKeyCode, shift);
}

void SendKeyTo(QWidget* target, int vbKeyCode, int shift) {
  if (!target) return;
  int key = 0;
  QString text;
  if (vbKeyCode >= 65 && vbKeyCode <= 90) {
    key = Qt::Key_A + (vbKeyCode - 65);
    // VB letter codes are the capitals' ASCII codes: 65 gives "A" with shift and 65 + 32 = 97,
    // "a", without.
    text = QChar(char16_t((shift & 1) ? vbKeyCode : vbKeyCode + 32));
  } else if (vbKeyCode >= 48 && vbKeyCode <= 57) {
    key = Qt::Key_0 + (vbKeyCode - 48);
    text = QChar(char16_t(vbKeyCode));
  } else {
    switch (vbKeyCode) {
      case 8: key = Qt::Key_Backspace; text = QStringLiteral("\b"); break;
      case 9: key = Qt::Key_Tab; text = QStringLiteral("\t"); break;
      case 13: key = Qt::Key_Return; text = QStringLiteral("\r"); break;
      case 27: key = Qt::Key_Escape; text = QString(QChar(27)); break;
      case 32: key = Qt::Key_Space; text = QStringLiteral(" "); break;
      case 33: key = Qt::Key_PageUp; break;
      case 34: key = Qt::Key_PageDown; break;
      case 35: key = Qt::Key_End; break;
      case 36: key = Qt::Key_Home; break;
      case 37: key = Qt::Key_Left; break;
      case 38: key = Qt::Key_Up; break;
      case 39: key = Qt::Key_Right; break;
      case 40: key = Qt::Key_Down; break;
      case 45: key = Qt::Key_Insert; break;
      case 46: key = Qt::Key_Delete; break;
      // 115 gives F4. For a code matched nowhere key stays 0 and nothing is sent.
      default: if (vbKeyCode >= 112 && vbKeyCode <= 135) key = Qt::Key_F1 + (vbKeyCode - 112); break;
    }
  }
  // Keypad digits share the main row's Qt keys: 101 becomes Key_5 with text "5", and only
  // KeypadModifier tells them apart.
  if (vbKeyCode >= 96 && vbKeyCode <= 105) {
    key = Qt::Key_0 + (vbKeyCode - 96);
    text = QChar(char16_t('0' + vbKeyCode - 96));
  }
  if (!key) return;
  Qt::KeyboardModifiers mods;
  if (vbKeyCode >= 96 && vbKeyCode <= 105) mods |= Qt::KeypadModifier;
  if (shift & 1) mods |= Qt::ShiftModifier;
  if (shift & 2) mods |= Qt::ControlModifier;
  if (shift & 4) mods |= Qt::AltModifier;
  QKeyEvent press(QEvent::KeyPress, key, mods, text);
  // sendEvent returns once the press is handled, so the release always follows it and the event
  // may live on the stack.
  QCoreApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, mods, text);
  QCoreApplication::sendEvent(target, &release);
}

}  // namespace vbui
