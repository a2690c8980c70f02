#pragma once
// Event pumping and waits, starting a program and waiting for it, the clipboard by format name,
// opening a URL in the browser.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWidget;

namespace vbui {

// Handles pending window events (VB DoEvents).
void DoEvents();
// Seconds since midnight (the VB Timer function; Timer is the timer control).
double SecondsSinceMidnight();
// Waits the given seconds while handling window events; measured on a monotonic clock.
void WaitSeconds(double seconds);
// Blocks the thread without handling events (Win32 Sleep).
void Sleep(int milliseconds);

// Starts a program (a path on this machine), in a working folder when one is given (else this
// program's); returns its process id, 0 when it could not start.
qint64 StartProgram(const QString& program, const QStringList& args = {}, const QString& workingFolder = {});
inline constexpr int STILL_ACTIVE = 259;
// Exit code of a started program: STILL_ACTIVE while it runs, 0 when unknown.
int GetExitCodeProcess(qint64 pid);
// Polls the exit code once a second until it ends; returns the exit code (1 for a program that
// crashed, 0 for an unknown process). Meanwhile no event is handled, but the shown windows are
// painted again every tenth of a second and the pointer over them is the wait pointer.
int WaitProcessExit(qint64 pid);

// Clipboard data by a registered format name (e.g. "Jw_win"). On Windows the registered
// clipboard format of that name; under X11 the selection target of that plain name, which is also
// how a Windows program under a compatibility layer offers its registered formats.
QString clipboardMimeType(const QString& formatName);
bool ClipboardHasFormat(const QString& formatName);
QByteArray GetClipboardData(const QString& formatName);
void SetClipboardData(const QString& formatName, const QByteArray& data);
// What a read of the clipboard's data of a format found.
struct ClipboardRead {
  enum Result { Read, NoFormat, NoAnswer };
  Result result = NoFormat;
  QByteArray data;   // Read: the data (it may be empty)
};
// The clipboard's data of a format, its owner given up to waitMs to hand it over (and as long
// again for each further piece of a block handed over in pieces, ten waits at most in all):
// NoAnswer when the wait ran out. Under X11 a block past 512 MiB is cut there.
// Under X11 through a connection of its own (the toolkit gives up after five seconds and reads a
// wait that ran out as no data); elsewhere as ClipboardHasFormat and GetClipboardData.
ClipboardRead ReadClipboardData(const QString& formatName, int waitMs);
QString ClipboardText();
void SetClipboardText(const QString& text);

// Sends a key (VB key code, shift mask) to the widget with the focus, as a typed key would come.
void SendKey(int vbKeyCode, int shift = 0);
// The same to a given widget.
void SendKeyTo(QWidget* target, int vbKeyCode, int shift = 0);

// Opens an address in the desktop's browser (tests can replace the opener).
bool OpenUrl(const QUrl& url);
void setUrlOpener(std::function<bool(const QUrl&)> opener);

}  // namespace vbui
