#pragma once
// Shared test support: the temporary drive root of the running test, the scripted dialog
// responder, and helpers to write fixture files.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QEvent>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <vector>

#include "platform/core/vb_error.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/flexgrid.h"
#include "platform/ui/picturebox.h"

class QWindow;

namespace testsupport {

// The reset of all shared program state that the test main runs before every test.
// Each test executable registers the one of the layers it links (see frameqs_tests).
void setStateReset(void (*reset)());


// Number of the vb::Error that f raises; 0 when it raises none.
template <class F>
int errorOf(F&& f)
{
    try {
        f();
    } catch (const vb::Error& e) {
        return e.number;
    }
    return 0;
}

// Root of the drive folders for the current test (a fresh temporary folder per test; also in
// the environment variable FRAMEQS_DRIVES). Drive "D:" is the folder "D" under it.
QString driveRoot();
// A second, fresh drive root for part of a test; the test's own root comes back when it ends.
class TempDriveRoot {
 public:
  TempDriveRoot();
  ~TempDriveRoot();
  TempDriveRoot(const TempDriveRoot&) = delete;
  TempDriveRoot& operator=(const TempDriveRoot&) = delete;
  QString path() const { return path_; }

 private:
  QString previous_, path_;
  std::unique_ptr<QTemporaryDir> dir_;
};

// A Windows path such as "D:\a\b.d8e" as a path under the test's drive root (no case matching).
QString localPath(const QString& winPath);
// Writes text as Windows-31J with CRLF line ends (lines joined); creates the folders.
void writeCp932File(const QString& winOrLocalPath, const QStringList& lines);
void writeCp932File(const QString& winOrLocalPath, const QString& text);
// Reads a Windows-31J file back as text ("" when missing).
QString readCp932File(const QString& winOrLocalPath);
QByteArray readBytes(const QString& winOrLocalPath);
// Writes bytes as they stand over the file (creating its folders); a failure fails the test.
void writeBytes(const QString& winOrLocalPath, const QByteArray& bytes);

// PDF files printed by the current test through the real printer (FRAMEQS_PRINT_PDF points to a
// folder of the test), in the order printed; and the text of a PDF as pdftotext reads it.
QStringList printedPdfs();
QString pdfText(const QString& pdfPath);

// ---- driving controls as a user would ----
// Mouse press and release at a widget pixel (button: vbLeftButton, vbRightButton ...; shift: VB mask).
void click(QWidget* w, QPoint px, int button = 1, int shift = 0);
void mouseDown(QWidget* w, QPoint px, int button = 1, int shift = 0);
void mouseMove(QWidget* w, QPoint px, int buttons = 0, int shift = 0);
void mouseUp(QWidget* w, QPoint px, int button = 1, int shift = 0);
void doubleClick(QWidget* w, QPoint px);
// A click where the system would deliver it: on the topmost visible widget under a pixel of a
// window (px in the window's coordinates), or on the window itself. Returns the widget clicked.
QWidget* clickThrough(QWidget* window, QPoint px, int button = 1);
// The same for a pointer move.
QWidget* moveThrough(QWidget* window, QPoint px, int buttons = 0);
// A click as the mouse makes it on a window: the nearest control that takes the focus on a click
// (the widget or a container of it) gets the focus first.
void clickWithFocus(QWidget* w, QPoint px, int button = 1);
// The widget pixel of a point of a picture box's user scale.
QPoint pixelOf(vbui::PictureBox& pic, double x, double y);
// Presses as the window system delivers them (spontaneous): the toolkit first gives the focus to
// the control under the press that takes it on a click, or to its nearest container that does.
// A click, and a double-click: the first click, then the second press as the double-click event
// the toolkit makes of it (no press event of its own), and its release.
void userClick(QWidget* w, QPoint px);
void userDoubleClick(QWidget* w, QPoint px);
// A click on a picture box at a point of its user scale (e.g. plan millimetres).
void clickAt(vbui::PictureBox& pic, double x, double y, int button = 1, int shift = 0);
void moveTo(vbui::PictureBox& pic, double x, double y, int buttons = 0, int shift = 0);
// A click on a grid cell (sets MouseRow/MouseCol, moves the current cell, raises MouseDown and Click).
void clickCell(vbui::FlexGrid& grid, int row, int col, int button = 1);
// Key press and release by VB key code (13 Enter, 37..40 arrows, 96..105 keypad digits ...).
void pressKey(QWidget* w, int vbKeyCode, int shift = 0);
// Types text character by character into a widget (KeyDown, KeyPress, KeyUp for each).
void typeText(QWidget* w, const QString& text);
// The characters a user types: printable ASCII but the space, then the full-width forms.
QString typedCharacters();
// One character typed as the keyboard sends it to the widget with the focus: its own key, with
// Shift held for the characters typed with Shift; a full-width one as the input method gives it.
void typeKey(QChar ch);
// A key as the window system hands it to a window (spontaneous, stamped with its time in ms);
// the window passes it on to its focus widget. Return, Escape and Space carry their characters.
struct WindowKey {
  QEvent::Type type;
  quint64 time;
  bool autoRepeat = false;
};
void windowKey(QWindow* w, int key, const WindowKey& e);
// A keystroke pressed at `time` as X11 sends it: let go at once, or held a while with its repeats
// (each a release and a press of one time, the first flagged as repeats, the rest not).
std::vector<WindowKey> keystroke(quint64 time, bool held);
// keys[from..] to the open modal box (a message or input box) while one is open; where they stopped.
size_t toOpenBox(int key, const std::vector<WindowKey>& keys, size_t from = 0);
// A box still open once the keys meant to close it are sent: the test fails and the box is
// closed, so that its loop ends.
void closeLeftOpenBox();
// keys[from..] to a window.
void toWindow(QWindow* w, int key, const std::vector<WindowKey>& keys, size_t from = 0);

// ---- the real pointer and keyboard on an X screen, from xdotool ----
// The program runs on an X screen (xcb) and xdotool is there to drive it: the tests of real input
// skip elsewhere.
bool xInput();
// Events handled for half a second, so that what the X server sends meanwhile arrives.
void xSettle();
// `clicks` presses of the left button at a widget pixel, `gapMs` apart, then xSettle.
void xClick(QWidget* w, QPoint px, int clicks = 1, int gapMs = 200);
// Typed on the keyboard ("\r" the Enter key), then xSettle.
void xType(const QString& text);
// The window's picture as NAME.png in the folder FRAMEQS_SHOTS names (nothing when unset).
void xShot(QWidget* window, const QString& name);

// The window made the active one, as a user's first click on it makes it: its controls get the
// focus and the keys (a control of an inactive window is only noted for later).
void activate(QWidget* window);
// A user's pointer and keys: the toolkit's presses as the window system delivers them (userClick,
// userDoubleClick, the keys to the window's focus), or with `real` the X server's own (xdotool).
struct UserInput {
  bool real = false;
  void click(QWidget* w, QPoint px) const;
  // Two presses 0.2 s apart.
  void doubleClick(QWidget* w, QPoint px) const;
  // Typed to the control of the window that has the focus ("\r" the Enter key).
  void type(QWidget* window, const QString& text) const;
};

// One recorded prompt.
struct DialogRecord {
  enum Kind { MsgBox, InputBox, Folder, File } kind;
  QString title;
  QString text;  // message or prompt
  int style = 0;  // MsgBox buttons + icon
  QString defaultText;
};

// Answers dialogs from a queue and records them. A dialog with no answer queued fails the test
// and is answered with Cancel (or OK for an OK-only box, "" for input and folder boxes).
class ScriptedDialogs : public vbui::DialogService {
 public:
  // Queue answers in the order the dialogs will come.
  ScriptedDialogs& answer(int msgBoxResult);
  ScriptedDialogs& answerInput(const QString& text);
  ScriptedDialogs& cancelInput();
  ScriptedDialogs& answerFolder(const QString& localFolder);
  // The file chosen ("" = cancelled). Its record has the filter as text and style 1 for open.
  ScriptedDialogs& answerFile(const QString& localPath);

  const std::vector<DialogRecord>& records() const { return records_; }
  const DialogRecord& last() const;
  int pending() const { return int(queue_.size()); }
  void reset();

  int msgBox(const vbui::MsgBoxRequest& r) override;
  std::optional<QString> inputBox(const vbui::InputBoxRequest& r) override;
  QString browseFolder(const vbui::FolderRequest& r) override;
  QString chooseFile(const vbui::FileRequest& r) override;

 private:
  struct Answer {
    DialogRecord::Kind kind;
    int result = 0;
    std::optional<QString> text;
  };
  std::optional<Answer> next(DialogRecord::Kind kind, const DialogRecord& rec);
  std::deque<Answer> queue_;
  std::vector<DialogRecord> records_;
};

// The responder installed for every test.
ScriptedDialogs& dialogs();

// Fixture for window tests: fails when queued dialog answers were left unused.
class UiTest : public ::testing::Test {
 protected:
  void TearDown() override;
};

// Milliseconds of CPU time the calling thread has used: a time bound on it does not count other
// work on a loaded machine.
double threadCpuMs();

}  // namespace testsupport
