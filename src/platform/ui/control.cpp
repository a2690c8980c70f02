/*
 * Wraps a QWidget so that callers work in the container's units, VB key codes and packed colours,
 * and turns Qt input into handler callbacks. The wrapper leaves its own address in a property of
 * the widget, and Control::from reads it back; the lookups for focus and for drop targets climb
 * the parents with it. Positions, sizes and mouse points are converted at each call through the
 * parent's ChildScale. Font and colour setters store their value, then rebuild the widget's font
 * or palette from the stored fields. One shared DragTracker filters the application's events while
 * a drag lasts and fires the drop on the control that takes it.
 */
#include "platform/ui/control.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <cmath>

#include "platform/ui/color.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/fonts.h"
#include "platform/ui/style.h"
#include "platform/ui/key_preview.h"
#include "platform/ui/screen.h"

namespace vbui {

// A container that is no ScaleHost, or no container at all, gets a default ChildScale in twips.
ChildScale childScaleOf(const QWidget* container) {
  if (auto* host = dynamic_cast<const ScaleHost*>(container)) return host->childScale();
  ChildScale s;
  s.unitsPerPixelX = Screen::TwipsPerPixelX();
  s.unitsPerPixelY = Screen::TwipsPerPixelY();
  return s;
}

int vbShift(Qt::KeyboardModifiers mods) {
  int s = 0;
  if (mods & Qt::ShiftModifier) s |= vbShiftMask;
  if (mods & Qt::ControlModifier) s |= vbCtrlMask;
  if (mods & Qt::AltModifier) s |= vbAltMask;
  return s;
}

int vbButton(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return vbLeftButton;
    case Qt::RightButton: return vbRightButton;
    case Qt::MiddleButton: return vbMiddleButton;
    default: return 0;
  }
}

// The buttons held during a move are a set, so their masks are combined; vbButton above names the
// single button that was pressed or released.
int vbButtons(Qt::MouseButtons b) {
  int r = 0;
  if (b & Qt::LeftButton) r |= vbLeftButton;
  if (b & Qt::RightButton) r |= vbRightButton;
  if (b & Qt::MiddleButton) r |= vbMiddleButton;
  return r;
}

// Setting the key to 0 tells handleKeyPress that the character is used up, so the control does not
// act on it as well.
bool EnterTaken(int& key) {
  if (key != vbKeyReturn) return false;
  key = 0;
  return true;
}

// Takes the place of whatever onKeyPress the box had; other keys pass through unchanged.
void EnterRuns(Control& box, std::function<void()> ok) {
  box.onKeyPress = [ok = std::move(ok)](int& key) {
    if (EnterTaken(key)) ok();
  };
}

namespace {

// The key that types a character on the Japanese keyboard: its digit key for the shifted
// digits, else its OEM key. 0 for a character that no key of its own types.
int jisKeyOf(int ch) {
  switch (ch) {
    case '!': return 49;
    case '"': return 50;
    case '#': return 51;
    case '$': return 52;
    case '%': return 53;
    case '&': return 54;
    case '\'': return 55;
    case '(': return 56;
    case ')': return 57;
    case ':': case '*': return 186;
    case ';': case '+': return 187;
    case ',': case '<': return 188;
    case '-': case '=': return 189;
    case '.': case '>': return 190;
    case '/': case '?': return 191;
    case '@': case '`': return 192;
    case '[': case '{': return 219;
    case '\\': case '|': case 0xA5: return 220;  // the yen key
    case ']': case '}': return 221;
    case '^': case '~': return 222;
    case '_': return 226;
    default: return 0;
  }
}

// The code of a character typed through the input method, or one without a key of its own.
constexpr int kProcessKey = 229;

}  // namespace

// The keypad is tested first because Qt gives its digits the same key values as the top row, apart
// by the modifier alone: Key_5 is 101 with it and 53 without. Keypad keys not listed there, such
// as the arrows, fall through to the general table. 0 means no code, and handleKeyPress then fires
// no onKeyDown.
int vbKeyCode(int k, Qt::KeyboardModifiers mods) {
  const bool keypad = mods & Qt::KeypadModifier;
  if (keypad) {
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return 96 + (k - Qt::Key_0);
    switch (k) {
      case Qt::Key_Asterisk: return 106;
      case Qt::Key_Plus: return 107;
      case Qt::Key_Minus: return 109;
      case Qt::Key_Period: return 110;
      case Qt::Key_Slash: return 111;
      case Qt::Key_Enter: return 13;
      default: break;
    }
  }
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return 65 + (k - Qt::Key_A);
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return 48 + (k - Qt::Key_0);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Help: return 47;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return 91;
    case Qt::Key_Super_R: return 92;
    case Qt::Key_Menu: return 93;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    default: break;
  }
  // A character's own value may be that of another key (0x28 "(" is Down): characters get the
  // code of the key that types them, and never one of a key without a character.
  if (k >= 0x20 && k < 0x01000000) {
    // Qt's keys without a character start at 0x01000000, so they never get here. "(" is 40 and
    // becomes 56, the code of its digit key; É has no entry and becomes 229.
    const int key = jisKeyOf(k);
    return key ? key : kProcessKey;
  }
  return 0;
}

// ---------------- drag tracking ----------------

class DragTracker : public QObject {
 public:
  // Never deleted, so that a Control destroyed late in shutdown can still ask it from its
  // destructor.
  static DragTracker& instance() {
    static DragTracker* t = new DragTracker;
    return *t;
  }
  // No other drag may be running: a second begin would stack another override cursor, and finish
  // restores one. Drag and DragFloat cancel the old drag first. A floating source is made
  // transparent to the mouse so that lookups find what lies under it, and is moved to the pointer
  // before it is shown so that it does not flash at its old place.
  void begin(Control* c, bool floating = false) {
    source_ = c->widget();
    ctl_ = c;
    floating_ = floating;
    c->dragging_ = true;
    qApp->installEventFilter(this);
    QApplication::setOverrideCursor(Qt::DragMoveCursor);
    if (floating_) {
      source_->setAttribute(Qt::WA_TransparentForMouseEvents, true);
      source_->raise();
      follow(QCursor::pos());
      source_->show();
    }
  }
  void cancel() { finish(false, QPoint()); }
  void dropNow() { finish(true, QCursor::pos()); }
  // ctl_ is a bare pointer, so it counts only while source_, which clears itself when the widget
  // dies, is still set.
  Control* current() const { return source_ ? ctl_ : nullptr; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (!floating_) {
      if (e->type() == QEvent::MouseButtonRelease) {
        finish(true, static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        return true;
      }
      return false;
    }
    switch (e->type()) {
      case QEvent::MouseMove:
        // The same move passes this filter for the native window and again for the widget; acting
        // on widgets alone avoids moving the source twice.
        if (o->isWidgetType()) follow(static_cast<QMouseEvent*>(e)->globalPosition().toPoint());
        return false;
      case QEvent::MouseButtonRelease: {
        const QPoint g = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
        if (!target(g)) return false;  // over the start or nothing that takes it: it floats on
        // The release goes no further, so a button that was to receive it would stay drawn as
        // pressed.
        if (auto* b = qobject_cast<QAbstractButton*>(o)) b->setDown(false);
        finish(true, g);
        return true;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        const QPoint g = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
        // finish clears source_, and the drop handler may delete the widget, so a guarded copy is
        // kept for the hide. Whether something takes the drop is asked beforehand, while the
        // drag's state still stands. A press where nothing takes it ends the drag and hides the
        // source.
        QPointer<QWidget> src = source_;
        const bool taken = target(g) != nullptr;
        finish(true, g);
        if (!taken && src) src->hide();
        return true;
      }
      case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
          QPointer<QWidget> src = source_;
          cancel();
          if (src) src->hide();
          return true;
        }
        return false;
      default:
        return false;
    }
  }

 private:
  void follow(QPoint g) {
    if (QWidget* p = source_->parentWidget()) source_->move(p->mapFromGlobal(g));
  }
  // The control that takes a drop at a global point, and the widget the point lies in.
  Control* target(QPoint g, QWidget** at = nullptr) const {
    // A widget without a drop handler leaves the drop to its nearest ancestor that has one. A
    // floating source is passed over, while in a plain drag the source may take its own drop.
    for (QWidget* w = QApplication::widgetAt(g); w; w = w->parentWidget()) {
      Control* t = Control::from(w);
      if (t && t->onDragDrop && (w != source_ || !floating_)) {
        if (at) *at = w;
        return t;
      }
    }
    return nullptr;
  }
  // The filter, cursor and fields are all put back before the handler fires, so the handler can
  // start a new drag or destroy the source without meeting half-ended state.
  void finish(bool drop, QPoint g) {
    if (!source_) return;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    QWidget* w = nullptr;
    // Looked up while source_ and floating_ are still set, since target reads both, and before a
    // floating source takes the mouse again, as it would then be the widget found at the point.
    Control* t = drop ? target(g, &w) : nullptr;
    if (floating_) source_->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    Control* src = ctl_;
    src->dragging_ = false;
    source_ = nullptr;
    ctl_ = nullptr;
    floating_ = false;
    if (!t) return;
    const QPointF p = t->ownPoint(QPointF(w->mapFromGlobal(g)));
    fire(t->onDragDrop, src, p.x(), p.y());
  }
  QPointer<QWidget> source_;
  Control* ctl_ = nullptr;
  bool floating_ = false;
};

// ---------------- Control ----------------

Control::Control(QWidget* self) : self_(self) {
  // Stored as a Control* turned into void*, and from() casts back to that same type; storing a
  // derived pointer instead could give a wrong address.
  self_->setProperty("vbui_control", QVariant::fromValue<void*>(this));
  self_->setMouseTracking(true);  // MouseMove also without a button held, as rubber bands need
  self_->setFont(makeFont(fontName_, fontSize_));
}

// The tracker holds a bare pointer to the dragged control, so a control destroyed in mid-drag ends
// the drag first, without a drop.
Control::~Control() {
  if (DragTracker::instance().current() == this) DragTracker::instance().cancel();
}

Control* Control::from(QWidget* w) {
  if (!w) return nullptr;
  const QVariant v = w->property("vbui_control");
  return v.isValid() ? static_cast<Control*>(v.value<void*>()) : nullptr;
}

void Control::setName(const QString& n) {
  name_ = n;
  // An element of a control array gets its index in the object name: "cmd" with index 2 becomes
  // "cmd(2)", while name_ stays "cmd".
  self_->setObjectName(index_ >= 0 ? QStringLiteral("%1(%2)").arg(n).arg(index_) : n);
}

// The focus may sit in an inner widget that has no Control of its own, hence the climb to the
// nearest one that has.
Control* Control::active() {
  for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
    if (Control* c = from(w)) return c;
  return nullptr;
}

// origin is the pixel at which s.left lies. With left 0, origin 2 and 15 units a pixel, a widget
// at x 10 reads 120.
double Control::Left() const {
  const ChildScale s = childScaleOf(self_->parentWidget());
  return s.left + (self_->x() - s.origin.x()) * s.unitsPerPixelX;
}
double Control::Top() const {
  const ChildScale s = childScaleOf(self_->parentWidget());
  return s.top + (self_->y() - s.origin.y()) * s.unitsPerPixelY;
}
// A container's scale may run backwards, with negative units per pixel: positions follow the sign,
// sizes take the magnitude.
double Control::Width() const {
  return self_->width() * std::abs(childScaleOf(self_->parentWidget()).unitsPerPixelX);
}
double Control::Height() const {
  return self_->height() * std::abs(childScaleOf(self_->parentWidget()).unitsPerPixelY);
}

// Rounds to whole pixels, so the value read back can differ: at 15 units a pixel from a zero
// origin, 125 lands on pixel 8 and Left() then gives 120.
void Control::setLeft(double v) {
  const ChildScale s = childScaleOf(self_->parentWidget());
  self_->move(int(std::lround((v - s.left) / s.unitsPerPixelX)) + s.origin.x(), self_->y());
}
void Control::setTop(double v) {
  const ChildScale s = childScaleOf(self_->parentWidget());
  self_->move(self_->x(), int(std::lround((v - s.top) / s.unitsPerPixelY)) + s.origin.y());
}
void Control::setWidth(double v) {
  const ChildScale s = childScaleOf(self_->parentWidget());
  self_->resize(std::max(0, int(std::lround(std::abs(v / s.unitsPerPixelX)))), self_->height());
}
void Control::setHeight(double v) {
  const ChildScale s = childScaleOf(self_->parentWidget());
  self_->resize(self_->width(), std::max(0, int(std::lround(std::abs(v / s.unitsPerPixelY)))));
}

// kKeep leaves a part as it is; left has no such test and is always applied. The parts are set one
// after another, each moving or resizing the widget by itself.
void Control::Move(double left, double top, double width, double height) {
  setLeft(left);
  if (top != kKeep) setTop(top);
  if (width != kKeep) setWidth(width);
  if (height != kKeep) setHeight(height);
}

// Qt shows children along with their parent, but one added to a parent already on screen stays
// hidden until it is shown itself.
void Control::startVisible() {
  const QWidget* parent = self_->parentWidget();
  if (parent && parent->isVisible()) self_->show();
}

// Tells whether the control or a container around it was hidden, stopping at the window: controls
// of a window not yet shown still count as visible.
bool Control::Visible() const {
  for (const QWidget* w = self_; w; w = w->parentWidget()) {
    if (w->isWindow()) break;
    if (w->isHidden()) return false;
  }
  return true;
}

void Control::setVisible(bool v) { self_->setVisible(v); }

void Control::setContainer(QWidget* container) {
  if (!container || container == self_->parentWidget()) return;
  // Both are read before setParent, which hides the widget and makes its position relative to the
  // new parent. The control keeps its place on screen, so Left and Top may read differently
  // afterwards.
  const bool hidden = self_->isHidden();
  const QPoint global = self_->parentWidget() ? self_->mapToGlobal(QPoint(0, 0)) : self_->pos();
  self_->setParent(container);
  self_->move(container->mapFromGlobal(global));
  self_->setVisible(!hidden);
}

QWidget* Control::Container() const { return self_->parentWidget(); }
bool Control::Enabled() const { return self_->isEnabled(); }
void Control::setEnabled(bool e) { self_->setEnabled(e); }
void Control::SetFocus() { self_->setFocus(Qt::OtherFocusReason); }
void Control::ZOrder(int position) {
  if (position == 0) self_->raise();
  else self_->lower();
}
void Control::Refresh() { self_->update(); }

void Control::setForeColor(int c) {
  foreColor_ = c;
  colorsChanged();
}
void Control::setBackColor(int c) {
  backColor_ = c;
  colorsChanged();
}

// Starts from the current palette so that roles not set here survive. The loop leaves out the
// disabled group, whose colours SetDisabledColors sets; the backgrounds, set last and without a
// group, apply to all three groups.
void Control::colorsChanged() {
  QPalette pal = self_->palette();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      pal.setColor(g, r, toQColor(foreColor_));
  SetDisabledColors(pal);
  pal.setColor(QPalette::Window, toQColor(backColor_));
  pal.setColor(QPalette::Base, toQColor(backColor_));
  pal.setColor(QPalette::Button, toQColor(backColor_));
  self_->setPalette(pal);
}

void Control::setFontName(const QString& n) {
  fontName_ = n;
  fontChanged();
}
void Control::setFontSize(double pt) {
  fontSize_ = pt;
  fontChanged();
}
void Control::setFontBold(bool b) {
  fontBold_ = b;
  fontChanged();
}
void Control::setFontItalic(bool b) {
  fontItalic_ = b;
  fontChanged();
}
void Control::setFontUnderline(bool b) {
  fontUnderline_ = b;
  fontChanged();
}
void Control::fontChanged() { self_->setFont(makeFont(fontName_, fontSize_, fontBold_, fontItalic_, fontUnderline_)); }

QString Control::ToolTipText() const { return self_->toolTip(); }
void Control::setToolTipText(const QString& t) { self_->setToolTip(t); }

// 1 begins a drag, ending any other without a drop; 2 drops at the pointer; anything else cancels.
// The last two do nothing unless this control is the one being dragged.
void Control::Drag(int action) {
  DragTracker& t = DragTracker::instance();
  if (action == 1) {
    if (t.current()) t.cancel();
    t.begin(this);
  } else if (t.current() == this) {
    if (action == 2) t.dropNow();
    else t.cancel();
  }
}

void Control::DragFloat() {
  DragTracker& t = DragTracker::instance();
  if (t.current()) t.cancel();
  t.begin(this, true);
}

void Control::dropFrom(Control* source, double x, double y) {
  if (onDragDrop) onDragDrop(source, x, y);
}

// Scales without adding the container's origin, because the point is measured from the control's
// own corner: pixel (10, 4) at 15 units becomes (150, 60).
QPointF Control::ownPoint(QPointF px) const {
  const ChildScale s = childScaleOf(self_->parentWidget());
  return QPointF(px.x() * std::abs(s.unitsPerPixelX), px.y() * std::abs(s.unitsPerPixelY));
}

// Always false, whether or not a handler ran: a handler cannot hold the press back from the
// widget.
bool Control::handleMousePress(QMouseEvent* e) {
  if (onMouseDown) {
    const QPointF p = ownPoint(e->position());
    fire(onMouseDown, vbButton(e->button()), vbShift(e->modifiers()), p.x(), p.y());
  }
  return false;
}

void Control::handleMouseMove(QMouseEvent* e) {
  if (onMouseMove) {
    const QPointF p = ownPoint(e->position());
    fire(onMouseMove, vbButtons(e->buttons()), vbShift(e->modifiers()), p.x(), p.y());
  }
}

void Control::handleMouseRelease(QMouseEvent* e) {
  if (onMouseUp) {
    const QPointF p = ownPoint(e->position());
    fire(onMouseUp, vbButton(e->button()), vbShift(e->modifiers()), p.x(), p.y());
  }
}

// True means the key is used up and the widget must not act on it. The window's preview runs
// before the control's own handler, for the key and then for the character, and each may change
// the value the next one sees; a 0 from the preview keeps the control's handler from running.
bool Control::handleKeyPress(QKeyEvent* e, QString* replacement) {
  int code = vbKeyCode(e->key(), e->modifiers());
  const int shift = vbShift(e->modifiers());
  KeyPreviewHost* host = KeyPreviewHost::of(self_);
  const int codeBefore = code;
  if (host && host->keyPreview()) RunGuarded([&] { host->previewKeyDown(code, shift); });
  if (code != 0) fire(onKeyDown, code, shift);
  QString text = e->text();
  // Enter without text still has to reach onKeyPress, as character 13, or handlers such as the one
  // EnterRuns installs would miss it.
  if (text.isEmpty() && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) text = QStringLiteral("\r");
  // A key without a character (an arrow, a function key) whose code the handlers set to 0 is
  // theirs: the control does not act on it as well.
  if (text.isEmpty()) return codeBefore != 0 && code == 0;
  // A key with text gets here even when onKeyDown set its code to 0; for such keys the character
  // decides.
  int ascii = text.at(0).unicode();
  const int before = ascii;
  if (host && host->keyPreview()) RunGuarded([&] { host->previewKeyPress(ascii); });
  if (ascii != 0) fire(onKeyPress, ascii);
  if (ascii == 0) return true;
  // A handler that turns "a" (97) into 65 leaves "A" in *replacement and the result false, so the
  // caller has to insert that text in place of the event's own.
  if (ascii != before && replacement) *replacement = QString(QChar(char16_t(ascii)));
  return false;
}

void Control::handleKeyRelease(QKeyEvent* e) {
  int code = vbKeyCode(e->key(), e->modifiers());
  fire(onKeyUp, code, vbShift(e->modifiers()));
}

namespace {
bool windowSwitch(Qt::FocusReason r) { return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason; }
}  // namespace

// Switching to another window or opening a pop-up does not count as losing focus: handleFocusOut
// notes it in focusAway_, and the matching return fires nothing. The note is cleared on every
// arrival, so it silences one return at most.
void Control::handleFocusIn(Qt::FocusReason reason) {
  const bool back = focusAway_ && windowSwitch(reason);
  focusAway_ = false;
  if (!back) fire(onGotFocus);
}
void Control::handleFocusOut(Qt::FocusReason reason) {
  // Leaving by Tab or a click gives another reason and does fire onLostFocus.
  if (windowSwitch(reason)) {
    focusAway_ = true;
    return;
  }
  focusAway_ = false;
  fire(onLostFocus);
}

}  // namespace vbui
