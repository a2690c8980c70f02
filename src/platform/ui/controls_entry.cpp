// The controls that take typed text: text boxes, multi-line text boxes and combo boxes, with
// their input-method mode and selection.
#include "platform/ui/controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextOption>

#include "platform/ui/color.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/style.h"

namespace vbui {

// ---------------- TextBox ----------------

namespace {
// Both vbIMEOff and vbIMEDisable switch the input method off for the widget; other modes only
// leave it enabled. The input method asks the focused widget for its state, so a change while the
// widget has the focus must be announced with update() or it would go on with the old state.
void applyIme(QWidget* w, int mode) {
  const bool off = mode == vbIMEOff || mode == vbIMEDisable;
  w->setAttribute(Qt::WA_InputMethodEnabled, !off);
  w->setInputMethodHints(off ? Qt::ImhPreferLatin | Qt::ImhNoPredictiveText : Qt::ImhNone);
  if (w->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
}
}  // namespace

TextBox::TextBox(QWidget* parent, const QString& text) : QLineEdit(text, parent), Control(this) {
  foreColor_ = 0x80000008;
  backColor_ = 0x80000005;
  // Connected after the base constructor has taken the initial text, so creating the box raises no
  // Change. textChanged then reports typing and text set from code alike.
  connect(this, &QLineEdit::textChanged, this, [this] {
    fire(onChange);
  });
  startVisible();
}

// QLineEdit::setMaxLength cuts a longer text, so the limit handed to Qt is never below textLength.
// With maxLength_ 5 and 8 characters in the box Qt gets 8: the text stays whole, but nothing can
// be added. A maxLength_ of 0 means no limit of its own and gives Qt's default of 32767.
void TextBox::applyMaxLength(int textLength) {
  QLineEdit::setMaxLength(maxLength_ > 0 ? std::max(maxLength_, textLength) : 32767);
}
void TextBox::setMaxLength(int n) {
  // A negative limit counts as 0, so it lifts the limit.
  maxLength_ = std::max(0, n);
  applyMaxLength(int(text().size()));
}
void TextBox::setText(const QString& t) {
  QLineEdit::setMaxLength(32767);  // never cuts what stands in the box
  QLineEdit::setText(t);
  // The wanted limit comes back only now, widened to t when code sets a longer text than the user
  // may type.
  applyMaxLength(int(t.size()));
}

// selectionStart() is -1 without a selection, so the cursor stands in for it. With a selection the
// cursor may be at its far end, which is why it isn't used then.
int TextBox::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
void TextBox::setSelStart(int s) {
  // Setting the start drops the selection, so a caller that wants one sets SelStart first and
  // SelLength after it.
  deselect();
  setCursorPosition(std::clamp(s, 0, int(text().size())));
}
int TextBox::SelLength() const { return hasSelectedText() ? int(selectedText().size()) : 0; }
void TextBox::setSelLength(int n) {
  // Read before deselect(): with characters 2 to 5 selected and the cursor at 5, SelStart() would
  // give 5 afterwards instead of 2.
  const int s = SelStart();
  if (n <= 0) {
    deselect();
    setCursorPosition(s);
  } else {
    // The length stops at the end of the text: start 7 and n 9 in a text of 10 characters select
    // 3.
    setSelection(s, std::min(n, int(text().size()) - s));
  }
}
int TextBox::Alignment() const {
  // The value also carries the vertical flag that setAlignment adds, so the bits are tested one by
  // one rather than compared as a whole.
  const Qt::Alignment a = QLineEdit::alignment();
  if (a & Qt::AlignRight) return vbRightJustify;
  if (a & Qt::AlignHCenter) return vbCenter;
  return vbLeftJustify;
}
void TextBox::setAlignment(int a) {
  QLineEdit::setAlignment((a == vbRightJustify ? Qt::AlignRight : a == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft) |
                          Qt::AlignVCenter);
}
void TextBox::setIMEMode(int mode) {
  // Kept because focusInEvent applies the mode again each time the box gets the focus.
  imeMode_ = mode;
  applyIme(this, mode);
}
void TextBox::setForeColor(int c) { Control::setForeColor(c); }
void TextBox::setBackColor(int c) {
  Control::setBackColor(c);
  setAutoFillBackground(true);  // a box without border paints its colour too
}

void TextBox::keyPressEvent(QKeyEvent* e) {
  QString repl;
  // Three outcomes: true means the key is used up and the edit never sees it; a text in repl takes
  // the place of the typed character; otherwise QLineEdit handles the key as usual. insert()
  // replaces a selection as typing would, and its textChanged raises Change, so no separate call
  // is needed.
  if (handleKeyPress(e, &repl)) return;
  if (!repl.isEmpty()) {
    insert(repl);
    return;
  }
  QLineEdit::keyPressEvent(e);
}
void TextBox::keyReleaseEvent(QKeyEvent* e) {
  handleKeyRelease(e);
  QLineEdit::keyReleaseEvent(e);
}
void TextBox::mousePressEvent(QMouseEvent* e) {
  handleMousePress(e);
  QLineEdit::mousePressEvent(e);
  // Click comes on the press of the left button, after QLineEdit has placed the cursor, so a
  // handler that reads SelStart gets the new position.
  if (e->button() == Qt::LeftButton) fire(onClick);
}
void TextBox::mouseDoubleClickEvent(QMouseEvent* e) {
  QLineEdit::mouseDoubleClickEvent(e);
  fire(onDblClick);
}
void TextBox::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  // Applied once the base class has taken the focus and before handleFocusIn, so whatever that
  // sets off finds the mode already in force and can change it without being overruled here.
  applyIme(this, imeMode_);
  handleFocusIn(e->reason());
}
void TextBox::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  handleFocusOut(e->reason());
}

// ---------------- MultiLineTextBox ----------------

MultiLineTextBox::MultiLineTextBox(QWidget* parent, const QString& text) : QPlainTextEdit(parent), Control(this) {
  foreColor_ = 0x80000008;
  backColor_ = 0x80000005;
  // Set before textChanged is connected, so the initial text raises no Change.
  setText(text);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    fire(onChange);
  });
  startVisible();
}

void MultiLineTextBox::setText(const QString& t) {
  QString plain = t;
  // A line break becomes a single character, the same count that toPlainText() and the cursor
  // positions use. In "a\r\nb" the b stands at position 2, not 3.
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  setPlainText(plain);
}
int MultiLineTextBox::SelStart() const { return textCursor().selectionStart(); }
void MultiLineTextBox::setSelStart(int s) {
  // textCursor() returns a copy; moving it does nothing to the box until setTextCursor hands it
  // back. setPosition without KeepAnchor also drops the selection.
  QTextCursor c = textCursor();
  c.setPosition(std::clamp(s, 0, int(toPlainText().size())));
  setTextCursor(c);
}
int MultiLineTextBox::SelLength() const { return textCursor().selectionEnd() - textCursor().selectionStart(); }
void MultiLineTextBox::setSelLength(int n) {
  QTextCursor c = textCursor();
  const int s = c.selectionStart();
  // The first move puts the anchor on the start of the old selection, the second drags only the
  // cursor, so the new selection runs forward from there. A length of 0 or less leaves just the
  // cursor at the start.
  c.setPosition(s);
  c.setPosition(std::clamp(s + std::max(0, n), 0, int(toPlainText().size())), QTextCursor::KeepAnchor);
  setTextCursor(c);
}
// Qt marks a line break in selected text with U+2029, so it is turned back into the newline that
// the rest of the text uses. One character replaces one, so the length still equals SelLength.
QString MultiLineTextBox::SelText() const { return textCursor().selectedText().replace(QChar(0x2029), QLatin1Char('\n')); }
void MultiLineTextBox::setIMEMode(int mode) {
  imeMode_ = mode;
  applyIme(this, mode);
}
void MultiLineTextBox::setForeColor(int c) { Control::setForeColor(c); }
void MultiLineTextBox::setBackColor(int c) { Control::setBackColor(c); }
void MultiLineTextBox::keyPressEvent(QKeyEvent* e) {
  QString repl;
  if (handleKeyPress(e, &repl)) return;
  if (!repl.isEmpty()) {
    // The insertion raises textChanged and with it Change.
    insertPlainText(repl);
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}
void MultiLineTextBox::keyReleaseEvent(QKeyEvent* e) {
  handleKeyRelease(e);
  QPlainTextEdit::keyReleaseEvent(e);
}
void MultiLineTextBox::focusInEvent(QFocusEvent* e) {
  QPlainTextEdit::focusInEvent(e);
  applyIme(this, imeMode_);
  handleFocusIn(e->reason());
}
void MultiLineTextBox::focusOutEvent(QFocusEvent* e) {
  QPlainTextEdit::focusOutEvent(e);
  handleFocusOut(e->reason());
}

// ---------------- ComboBox ----------------

ComboBox::ComboBox(QWidget* parent, int style) : QComboBox(parent), Control(this), style_(style) {
  foreColor_ = 0x80000008;
  backColor_ = 0x80000005;
  // Style 2 is a pure list without an edit line. The other styles have one, and the methods below
  // test lineEdit() or style_ to tell the two apart.
  setEditable(style != 2);
  // Without this Qt would add a typed text to the list when Enter is pressed.
  setInsertPolicy(QComboBox::NoInsert);
  if (lineEdit()) {
    lineEdit()->installEventFilter(this);
    // textEdited, unlike textChanged, stays silent on setText. AddItem, RemoveItem and Clear can
    // therefore put the typed text back without a Change, while setText has to raise it itself.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
      fire(onChange);
    });
  }
  // activated comes from the user's choice, not from setCurrentIndex, so moves made in code raise
  // no Click here.
  connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
    if (!leavingEdit_) fire(onClick);
  });
  startVisible();
}

void ComboBox::AddItem(const QString& item, int index) {
  // Adding items changes neither the edit text nor ListIndex.
  const int cur = currentIndex();
  const QString t = style_ != 2 && lineEdit() ? lineEdit()->text() : QString();
  // An index that is negative or past the end appends.
  if (index < 0 || index >= count()) addItem(item);
  else insertItem(index, item);
  // Worked out from the index held before the insertion: with entry 2 current, a new entry at 1
  // moves it to 3, one at 5 leaves it at 2. With nothing current it goes back to -1, since Qt may
  // select the first entry put into an empty list.
  setCurrentIndex(cur < 0 ? -1 : (index >= 0 && index <= cur ? cur + 1 : cur));
  // Must come last, as setCurrentIndex writes the entry's text over what was typed.
  if (style_ != 2 && lineEdit()) lineEdit()->setText(t);
}
void ComboBox::RemoveItem(int index) {
  // Taken before the removal, because Qt moves to another entry when the current one goes and
  // copies that entry's text into the edit line.
  const QString t = Text();
  removeItem(index);
  if (style_ != 2 && lineEdit()) lineEdit()->setText(t);
}
void ComboBox::Clear() {
  const QString t = style_ != 2 && lineEdit() ? lineEdit()->text() : QString();
  clear();
  if (style_ != 2 && lineEdit()) lineEdit()->setText(t);
}
QString ComboBox::List(int index) const { return index >= 0 && index < count() ? itemText(index) : QString(); }
void ComboBox::setList(int index, const QString& text) { setItemText(index, text); }
void ComboBox::setListIndex(int i) {
  setCurrentIndex(i);
  // setCurrentIndex doesn't emit activated, so Click is raised by hand, even when i was already
  // current.
  if (onClick) onClick();
}
QString ComboBox::Text() const {
  // The typed text need not match any entry, so it is read from the edit line and not from the
  // list.
  if (style_ != 2 && lineEdit()) return lineEdit()->text();
  return currentText();
}
void ComboBox::setText(const QString& t) {
  if (style_ != 2 && lineEdit()) {
    lineEdit()->setText(t);
    if (onChange) onChange();
    return;
  }
  // A pure list can only show one of its entries: a text found in none of them changes nothing,
  // and a match moves the selection without a Click.
  const int i = findText(t);
  if (i >= 0) setCurrentIndex(i);
}
// An entry without data, or an index outside the list, gives 0, as an invalid QVariant converts to
// 0.
long ComboBox::ItemData(int index) const { return itemData(index).toLongLong(); }
void ComboBox::setItemData(int index, long v) { QComboBox::setItemData(index, QVariant::fromValue<qlonglong>(v)); }
int ComboBox::SelLength() const {
  return lineEdit() && lineEdit()->hasSelectedText() ? int(lineEdit()->selectedText().size()) : 0;
}
void ComboBox::setSelLength(int n) {
  // A pure list has no text selection: the setters do nothing and SelLength is 0.
  if (!lineEdit()) return;
  const int s = lineEdit()->hasSelectedText() ? lineEdit()->selectionStart() : lineEdit()->cursorPosition();
  if (n <= 0) lineEdit()->deselect();
  else lineEdit()->setSelection(s, n);
}
void ComboBox::setSelStart(int s) {
  if (!lineEdit()) return;
  lineEdit()->deselect();
  lineEdit()->setCursorPosition(s);
}
void ComboBox::setIMEMode(int mode) {
  imeMode_ = mode;
  applyIme(this, mode);
  // The focus is on the box while the text is in its edit line, so both get the mode.
  if (lineEdit()) applyIme(lineEdit(), mode);
}
void ComboBox::setForeColor(int c) { Control::setForeColor(c); }
void ComboBox::setBackColor(int c) { Control::setBackColor(c); }

bool ComboBox::eventFilter(QObject* o, QEvent* e) {
  // Keys sent to the edit line itself; those the box gets reach it through keyPressEvent.
  if (o == lineEdit() && e->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(e);
    // Noted before the key is handled. If the edit line ignores the key, Qt passes the same event
    // object on to the box, and keyPressEvent knows it by this pointer.
    filteredKey_ = ke;
    QString repl;
    if (handleKeyPress(ke, &repl)) return true;
    if (!repl.isEmpty()) {
      lineEdit()->insert(repl);
      fire(onChange);
      return true;
    }
  }
  // A key the edit line kept never reaches keyPressEvent, so the note is dropped on release. The
  // pointer is only ever compared, never read through.
  if (o == lineEdit() && e->type() == QEvent::KeyRelease) filteredKey_ = nullptr;
  if (o == lineEdit() && e->type() == QEvent::MouseButtonDblClick && onDblClick) onDblClick();
  return QComboBox::eventFilter(o, e);
}
void ComboBox::keyPressEvent(QKeyEvent* e) {
  // With the focus on the box itself, an editable box hands keys to its edit field directly,
  // past the edit field's event filter: the key events are raised here then. A key the edit
  // field left to the box after the filter raised it is not raised twice.
  if (e == filteredKey_) {
    filteredKey_ = nullptr;
    QComboBox::keyPressEvent(e);
    return;
  }
  QString repl;
  // Without an edit line there is nowhere to insert a replacement, so none is asked for.
  if (handleKeyPress(e, lineEdit() ? &repl : nullptr)) return;
  if (lineEdit() && !repl.isEmpty()) {
    lineEdit()->insert(repl);
    if (onChange) onChange();
    return;
  }
  QComboBox::keyPressEvent(e);
}
void ComboBox::keyReleaseEvent(QKeyEvent* e) {
  handleKeyRelease(e);
  QComboBox::keyReleaseEvent(e);
}
// The box itself has the focus, also an editable one: it hands the focus events to its edit line.
void ComboBox::focusInEvent(QFocusEvent* e) {
  QComboBox::focusInEvent(e);
  handleFocusIn(e->reason());
}
void ComboBox::focusOutEvent(QFocusEvent* e) {
  // Leaving the box makes Qt pick the list entry of the same text; that is no choice of the
  // user's and raises no Click.
  leavingEdit_ = true;
  QComboBox::focusOutEvent(e);
  // Lowered before handleFocusOut, so the Click is held back only for Qt's own matching in the
  // base class.
  leavingEdit_ = false;
  handleFocusOut(e->reason());
}
void ComboBox::showPopup() {
  // Raised before the list opens, so entries added by the handler are there when it shows.
  fire(onDropDown);
  QComboBox::showPopup();
}

}  // namespace vbui
