/*
 * Gives tests their files, their input and their dialog answers. Drive-letter paths are mapped
 * below one shared root, which the per-test setup or a TempDriveRoot sets before any fixture is
 * written. Input takes one of three ways: events sent straight to a widget, events marked as
 * coming from the window system, or real X input through xdotool. Dialogs opened by the program
 * take their answers from a queue the test fills beforehand, and a missing, mismatched or unused
 * answer fails the test.
 */
#include "test_support.h"

#include <time.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSpontaneKeyEvent>
#include <QWindow>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>

#include "platform/ui/system.h"

#include "platform/core/cp932.h"
#include "platform/core/vbpath.h"

namespace testsupport {

namespace {
// Kept equal to the root given to vb::setDriveRoot(), so that localPath() and the program resolve
// a drive path to the same file.
QString g_root;
QString g_prints;
}

void setPrintFolderForTest(const QString& folder) { g_prints = folder; }

void setDriveRootForTest(const QString& root);

// Remembers the root in force and puts a new temporary folder in its place; nested instances must
// end in reverse order for the right root to come back.
TempDriveRoot::TempDriveRoot() : previous_(g_root), dir_(std::make_unique<QTemporaryDir>()) {
  path_ = dir_->path();
  setDriveRootForTest(path_);
  // The environment variable is changed along with the root, so child processes inherit the same
  // drives.
  qputenv("FRAMEQS_DRIVES", path_.toLocal8Bit());
}

TempDriveRoot::~TempDriveRoot() {
  setDriveRootForTest(previous_);
  qputenv("FRAMEQS_DRIVES", previous_.toLocal8Bit());
}

// Sorted by name, not by time; empty when no print folder is set.
QStringList printedPdfs() {
  QStringList r;
  if (g_prints.isEmpty()) return r;
  const QDir d(g_prints);
  for (const QString& n : d.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name)) r << d.filePath(n);
  return r;
}

// Gives an empty text when pdftotext cannot be started or takes over 30 seconds. The last argument
// "-" sends the text to standard output, where it is read as UTF-8.
QString pdfText(const QString& pdfPath) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath, QStringLiteral("-")});
  if (!p.waitForFinished(30000)) return QString();
  return QString::fromUtf8(p.readAllStandardOutput());
}

void setDriveRootForTest(const QString& root) {
  g_root = root;
  vb::setDriveRoot(root);
}

QString driveRoot() { return g_root; }

// Turns "c:\DATA\a.txt" into "<root>/C/DATA/a.txt": the letter is made upper case, backslashes
// become slashes and leading ones are dropped. "C:a.txt" therefore lands at the top of the drive
// too. A path without a drive letter comes back unchanged, so local paths can be passed to the
// same helpers.
QString localPath(const QString& winPath) {
  QString p = winPath;
  if (p.size() >= 2 && p.at(1) == QLatin1Char(':') && p.at(0).isLetter()) {
    QString rest = p.mid(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rest.startsWith(QLatin1Char('/'))) rest.remove(0, 1);
    return QDir(g_root).filePath(QString(p.at(0).toUpper()) + QLatin1Char('/') + rest);
  }
  return p;
}

static QByteArray encode932(const QString& text) { return vb::toCp932(text); }

// Creates the folders on the way and replaces an existing file. A file that cannot be opened fails
// the test but does not stop it.
void writeCp932File(const QString& path, const QString& text) {
  const QString lp = localPath(path);
  QDir().mkpath(QFileInfo(lp).absolutePath());
  QFile f(lp);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    ADD_FAILURE() << "cannot write fixture " << lp.toStdString();
    return;
  }
  f.write(encode932(text));
}

// Every line, the last included, ends in CR LF; an empty list makes an empty file.
void writeCp932File(const QString& path, const QStringList& lines) {
  QString t;
  for (const QString& l : lines) t += l + QStringLiteral("\r\n");
  writeCp932File(path, t);
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray readBytes(const QString& path) {
  QFile f(localPath(path));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  const QString lp = localPath(path);
  QDir().mkpath(QFileInfo(lp).absolutePath());
  QFile f(lp);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
    ADD_FAILURE() << "cannot write fixture " << lp.toStdString();
}

QString readCp932File(const QString& path) {
  return vb::fromCp932(readBytes(path));
}

// ---------------- driving controls ----------------

namespace {
// Button numbers are 1 left, 2 right and 4 middle; any other number counts as left.
Qt::MouseButton qtButton(int b) {
  switch (b) {
    case 2: return Qt::RightButton;
    case 4: return Qt::MiddleButton;
    default: return Qt::LeftButton;
  }
}
// The same numbers as a bit mask: 3 is left and right held together, 0 none.
Qt::MouseButtons qtButtons(int b) {
  Qt::MouseButtons r;
  if (b & 1) r |= Qt::LeftButton;
  if (b & 2) r |= Qt::RightButton;
  if (b & 4) r |= Qt::MiddleButton;
  return r;
}
// Bit mask of 1 Shift, 2 Ctrl and 4 Alt, so 3 is Ctrl+Shift.
Qt::KeyboardModifiers qtMods(int shift) {
  Qt::KeyboardModifiers m;
  if (shift & 1) m |= Qt::ShiftModifier;
  if (shift & 2) m |= Qt::ControlModifier;
  if (shift & 4) m |= Qt::AltModifier;
  return m;
}
// The event goes to w itself, with no search for the widget under the pointer, and has been
// handled when this returns.
void sendMouse(QWidget* w, QEvent::Type t, QPoint px, Qt::MouseButton b, Qt::MouseButtons bs, int shift) {
  const QPointF local(px);
  const QPointF global(w->mapToGlobal(px));
  QMouseEvent e(t, local, local, global, b, bs, qtMods(shift));
  QCoreApplication::sendEvent(w, &e);
}
}  // namespace

// toPixel() gives a point inside the border; a picture box with a border needs 2 pixels more each
// way to reach widget coordinates.
QPoint pixelOf(vbui::PictureBox& pic, double x, double y) {
  const int b = pic.BorderStyle() ? 2 : 0;
  return pic.toPixel(x, y) + QPoint(b, b);
}

// The pressed button is also given as held, while mouseUp() gives none as held, as Qt reports a
// single button.
void mouseDown(QWidget* w, QPoint px, int button, int shift) {
  sendMouse(w, QEvent::MouseButtonPress, px, qtButton(button), qtButton(button), shift);
}
void mouseUp(QWidget* w, QPoint px, int button, int shift) {
  sendMouse(w, QEvent::MouseButtonRelease, px, qtButton(button), Qt::NoButton, shift);
}
void mouseMove(QWidget* w, QPoint px, int buttons, int shift) {
  sendMouse(w, QEvent::MouseMove, px, Qt::NoButton, qtButtons(buttons), shift);
}
void click(QWidget* w, QPoint px, int button, int shift) {
  mouseDown(w, px, button, shift);
  mouseUp(w, px, button, shift);
}
// Qt moves the focus by itself only for presses from the window system, which a sent event is not.
// So the nearest ancestor that accepts click focus, looked for no further than the window, is
// given it before the press.
void clickWithFocus(QWidget* w, QPoint px, int button) {
  QWidget* f = w;
  while (f && !(f->focusPolicy() & Qt::ClickFocus) && !f->isWindow()) f = f->parentWidget();
  if (f && (f->focusPolicy() & Qt::ClickFocus) && f->isEnabled()) f->setFocus(Qt::MouseFocusReason);
  click(w, px, button);
}
// Follows Qt's order: press, release, double click in place of the second press, release.
void doubleClick(QWidget* w, QPoint px) {
  click(w, px);
  sendMouse(w, QEvent::MouseButtonDblClick, px, Qt::LeftButton, Qt::LeftButton, 0);
  mouseUp(w, px);
}
// QTest marks its events as coming from the window system, so unlike click() this moves the focus
// by the widget's own policy.
void userClick(QWidget* w, QPoint px) {
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, px);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, px);
}
void userDoubleClick(QWidget* w, QPoint px) {
  userClick(w, px);
  QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, px);
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, px);
}
// Sends the click to the deepest child at the point, or to the window where there is none, and
// returns the widget that got it.
QWidget* clickThrough(QWidget* window, QPoint px, int button) {
  QWidget* w = window->childAt(px);
  if (!w) w = window;
  click(w, w->mapFrom(window, px), button);
  return w;
}
QWidget* moveThrough(QWidget* window, QPoint px, int buttons) {
  QWidget* w = window->childAt(px);
  if (!w) w = window;
  mouseMove(w, w->mapFrom(window, px), buttons);
  return w;
}
void clickAt(vbui::PictureBox& pic, double x, double y, int button, int shift) {
  click(&pic, pixelOf(pic, x, y), button, shift);
}
void moveTo(vbui::PictureBox& pic, double x, double y, int buttons, int shift) {
  mouseMove(&pic, pixelOf(pic, x, y), buttons, shift);
}
// The scroll must come before visualRect(), whose answer depends on the scroll position and is in
// viewport coordinates; hence the click on the viewport.
void clickCell(vbui::FlexGrid& grid, int row, int col, int button) {
  grid.scrollToItem(grid.item(row, col) ? grid.item(row, col) : nullptr);
  const QRect r = grid.visualRect(grid.model()->index(row, col));
  click(grid.viewport(), r.center(), button);
}

void pressKey(QWidget* w, int code, int shift) { vbui::SendKeyTo(w, code, shift); }

// Qt's codes for ASCII letters are the upper-case characters, so "a" is sent as key 0x41 with text
// "a". No Shift is sent for capitals, and all keys go to w even when one of them moves the focus;
// typeKey() differs in both.
void typeText(QWidget* w, const QString& text) {
  for (QChar ch : text) {
    const QString t(ch);
    int key = ch.toUpper().unicode();
    if (ch == QLatin1Char('\r')) key = Qt::Key_Return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, t);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, t);
    QCoreApplication::sendEvent(w, &release);
  }
}

// The 94 printable ASCII characters after the space, then their 94 full-width forms.
QString typedCharacters() {
  QString s;
  for (char16_t c = 0x21; c <= 0x7E; ++c) s += QChar(c);
  for (char16_t c = 0xFF01; c <= 0xFF5E; ++c) s += QChar(c);
  return s;
}

void windowKey(QWindow* w, int key, const WindowKey& k) {
  const QString text = key == Qt::Key_Return ? QStringLiteral("\r")
                       : key == Qt::Key_Escape ? QStringLiteral("\x1b")
                       : key == Qt::Key_Space ? QStringLiteral(" ")
                                              : QString();
  QKeyEvent e(k.type, key, Qt::NoModifier, text, k.autoRepeat);
  e.setTimestamp(k.time);
  // sendEvent() would clear this mark, so the event is handed to notify() directly.
  QSpontaneKeyEvent::setSpontaneous(&e);
  QCoreApplication::instance()->notify(w, &e);
}

// The events of one key press starting at `time`, in milliseconds. From 1000, a tap releases at
// 1080. A held key repeats at 1500, 1533, 1566, 1599 and 1632, each a release and a press at the
// same time, and is let go at 1665. Only the first repeat carries the auto-repeat flag; the others
// look like fresh presses.
std::vector<WindowKey> keystroke(quint64 time, bool held) {
  std::vector<WindowKey> keys{{QEvent::KeyPress, time}};
  constexpr quint64 kFirstRepeat = 500, kRepeat = 33, kRepeats = 5, kTap = 80;
  if (!held) {
    keys.push_back({QEvent::KeyRelease, time + kTap});
    return keys;
  }
  for (quint64 i = 0; i < kRepeats; ++i) {
    const quint64 t = time + kFirstRepeat + i * kRepeat;
    keys.push_back({QEvent::KeyRelease, t, i == 0});
    keys.push_back({QEvent::KeyPress, t, i == 0});
  }
  keys.push_back({QEvent::KeyRelease, time + kFirstRepeat + kRepeats * kRepeat});
  return keys;
}

// Looks for the modal box again before each key, since a key may close it. Returns the index of
// the first key not sent: if the first press closes the box the result is 1, and toWindow() can
// send the rest from there.
size_t toOpenBox(int key, const std::vector<WindowKey>& keys, size_t from) {
  for (; from < keys.size(); ++from) {
    QWidget* box = QApplication::activeModalWidget();
    if (!box) break;
    windowKey(box->windowHandle(), key, keys[from]);
  }
  return from;
}

// Closing the box lets the code waiting on it go on, so one failure does not hang the run.
void closeLeftOpenBox() {
  if (QWidget* box = QApplication::activeModalWidget()) {
    ADD_FAILURE() << "the box is still open";
    box->close();
  }
}

void toWindow(QWindow* w, int key, const std::vector<WindowKey>& keys, size_t from) {
  for (; from < keys.size(); ++from) windowKey(w, key, keys[from]);
}

// Types into whatever has the focus, or nowhere if nothing has. Shift is added for ASCII capitals
// and for the shifted signs of a US keyboard, so "A" and "!" get it and "a" and "1" do not.
void typeKey(QChar ch) {
  QWidget* w = QApplication::focusWidget();
  if (!w) return;
  static const QString shifted = QStringLiteral("~!@#$%^&*()_+{}|:\"<>?");
  const bool shift = (ch.unicode() < 0x80 && ch.isUpper()) || shifted.contains(ch);
  const Qt::KeyboardModifiers mods = shift ? Qt::ShiftModifier : Qt::NoModifier;
  const int key = ch.toUpper().unicode();
  QKeyEvent press(QEvent::KeyPress, key, mods, QString(ch));
  QCoreApplication::sendEvent(w, &press);
  if (QWidget* now = QApplication::focusWidget()) w = now;  // the key may have moved the focus
  QKeyEvent release(QEvent::KeyRelease, key, mods, QString(ch));
  QCoreApplication::sendEvent(w, &release);
}

// ---------------- the real pointer and keyboard ----------------

namespace {
// The events handled while xdotool runs, as the program takes a user's presses as they come.
void xdotool(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral("xdotool"), args);
  p.waitForStarted(5000);
  // Waits in 5 ms slices with event handling between them; one long wait would leave the presses
  // unhandled until xdotool ended. If it never started, the loop is skipped.
  while (p.state() != QProcess::NotRunning) {
    QCoreApplication::processEvents();
    p.waitForFinished(5);
  }
  xSettle();
}
}  // namespace

// False on the offscreen platform or without xdotool on the path; tests of real input need both.
bool xInput() {
  return QGuiApplication::platformName() == QLatin1String("xcb") &&
         !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

// Handles events for at least half a second (20 rounds of 25 ms), as X input arrives some time
// after it is sent.
void xSettle() {
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::processEvents();
    QThread::msleep(25);
  }
}

void xClick(QWidget* w, QPoint px, int clicks, int gapMs) {
  const QPoint g = w->mapToGlobal(px);
  xdotool({QStringLiteral("mousemove"), QString::number(g.x()), QString::number(g.y())});
  xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QString::number(clicks), QStringLiteral("--delay"),
           QString::number(gapMs), QStringLiteral("1")});
}

// Return is sent as a key of its own, after the characters gathered so far: "12\r34" becomes type
// 12, key Return, type 34.
void xType(const QString& text) {
  QString run;
  const auto flush = [&] {
    if (!run.isEmpty()) xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("80"), run});
    run.clear();
  };
  for (QChar ch : text) {
    if (ch == QLatin1Char('\r')) {
      flush();
      xdotool({QStringLiteral("key"), QStringLiteral("Return")});
    } else {
      run += ch;
    }
  }
  flush();
}

// Does nothing unless FRAMEQS_SHOTS names a folder.
void xShot(QWidget* window, const QString& name) {
  const QString out = qEnvironmentVariable("FRAMEQS_SHOTS");
  if (out.isEmpty()) return;
  xSettle();
  window->grab().save(out + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void activate(QWidget* window) {
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window, 5000)) ADD_FAILURE() << "the window did not become active";
}

// The simulated way moves the pointer there first, as the real one does, so the widget sees a move
// before the press.
void UserInput::click(QWidget* w, QPoint px) const {
  if (real) {
    xClick(w, px);
    return;
  }
  mouseMove(w, px);
  userClick(w, px);
}

void UserInput::doubleClick(QWidget* w, QPoint px) const {
  if (real) {
    xClick(w, px, 2, 200);
    return;
  }
  mouseMove(w, px);
  userDoubleClick(w, px);
}

// Real typing goes to whichever window has the keyboard, so `window` must be active; simulated
// typing goes to its focus widget and is dropped if it has none.
void UserInput::type(QWidget* window, const QString& text) const {
  if (real)
    xType(text);
  else if (QWidget* f = window->focusWidget())
    typeText(f, text);
}

// ---------------- ScriptedDialogs ----------------

ScriptedDialogs& ScriptedDialogs::answer(int r) {
  // Answers are used up in the order queued, across all kinds of dialog, so they must be queued in
  // the order the dialogs will open.
  queue_.push_back({DialogRecord::MsgBox, r, std::nullopt});
  return *this;
}
ScriptedDialogs& ScriptedDialogs::answerInput(const QString& text) {
  queue_.push_back({DialogRecord::InputBox, 0, text});
  return *this;
}
// No text means cancelled, which differs from answerInput() with an empty text.
ScriptedDialogs& ScriptedDialogs::cancelInput() {
  queue_.push_back({DialogRecord::InputBox, 0, std::nullopt});
  return *this;
}
ScriptedDialogs& ScriptedDialogs::answerFolder(const QString& folder) {
  queue_.push_back({DialogRecord::Folder, 0, folder});
  return *this;
}
ScriptedDialogs& ScriptedDialogs::answerFile(const QString& path) {
  queue_.push_back({DialogRecord::File, 0, path});
  return *this;
}

// With no dialog recorded, gives a blank message box record rather than failing.
const DialogRecord& ScriptedDialogs::last() const {
  static DialogRecord none{DialogRecord::MsgBox, {}, {}, 0, {}};
  return records_.empty() ? none : records_.back();
}

void ScriptedDialogs::reset() {
  queue_.clear();
  records_.clear();
}

static const char* kindName(DialogRecord::Kind k) {
  switch (k) {
    case DialogRecord::MsgBox: return "message box";
    case DialogRecord::InputBox: return "input box";
    case DialogRecord::File: return "file dialog";
    default: return "folder browser";
  }
}

// The dialog is recorded before its answer is looked up, so even an unexpected one can be
// examined. An answer of the wrong kind is used up as well as failing the test.
std::optional<ScriptedDialogs::Answer> ScriptedDialogs::next(DialogRecord::Kind kind, const DialogRecord& rec) {
  records_.push_back(rec);
  if (queue_.empty()) {
    ADD_FAILURE() << "unexpected " << kindName(kind) << ": title \"" << rec.title.toStdString() << "\", text \""
                  << rec.text.toStdString() << "\"";
    return std::nullopt;
  }
  Answer a = queue_.front();
  queue_.pop_front();
  if (a.kind != kind) {
    ADD_FAILURE() << "expected a " << kindName(a.kind) << " but got a " << kindName(kind) << ": title \""
                  << rec.title.toStdString() << "\", text \"" << rec.text.toStdString() << "\"";
    return std::nullopt;
  }
  return a;
}

int ScriptedDialogs::msgBox(const vbui::MsgBoxRequest& r) {
  const auto a = next(DialogRecord::MsgBox, {DialogRecord::MsgBox, r.title, r.text, r.style, {}});
  if (a) return a->result;
  // After a failure the program still needs a reply: OK where it is the sole button, No for
  // Yes/No, otherwise Cancel.
  return r.buttons() == vbui::vbOKOnly ? vbui::vbOK : r.buttons() == vbui::vbYesNo ? vbui::vbNo : vbui::vbCancel;
}

std::optional<QString> ScriptedDialogs::inputBox(const vbui::InputBoxRequest& r) {
  const auto a = next(DialogRecord::InputBox, {DialogRecord::InputBox, r.title, r.prompt, 0, r.defaultText});
  if (a) return a->text;
  return std::nullopt;
}

QString ScriptedDialogs::browseFolder(const vbui::FolderRequest& r) {
  const auto a = next(DialogRecord::Folder, {DialogRecord::Folder, r.title, r.initialFolder, 0, {}});
  return a && a->text ? *a->text : QString();
}

QString ScriptedDialogs::chooseFile(const vbui::FileRequest& r) {
  // The record's style field holds 1 for opening a file and 0 for saving; an empty path returned
  // means cancelled.
  const auto a = next(DialogRecord::File, {DialogRecord::File, r.title, r.filter, r.open ? 1 : 0, {}});
  return a && a->text ? *a->text : QString();
}

ScriptedDialogs& dialogs() {
  static ScriptedDialogs d;
  return d;
}

// Runs before the per-test listener clears the queue; a fixture with its own TearDown() must call
// this one to keep the check.
void UiTest::TearDown() {
  EXPECT_EQ(dialogs().pending(), 0) << "queued dialog answers were not used";
}

// Processor time of the calling thread, so sleeping and other threads' work do not count; use the
// difference of two calls.
double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

}  // namespace testsupport
