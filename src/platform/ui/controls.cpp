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

// ---------------- Label ----------------

Label::Label(QWidget* parent, const QString& caption) : QWidget(parent), Control(this), caption_(caption) {
  foreColor_ = 0x80000012;
  backColor_ = 0x8000000F;
  startVisible();
}

void Label::setCaption(const QString& c) {
  caption_ = c;
  fit();
  update();
}
void Label::setAutoSize(bool a) {
  autoSize_ = a;
  fit();
}
void Label::setWordWrap(bool w) {
  wordWrap_ = w;
  fit();
}
void Label::setBorderStyle(int b) {
  borderStyle_ = b;
  fit();
  update();
}
void Label::setBackStyle(int b) {
  backStyle_ = b;
  update();
}
void Label::setAlignment(int a) {
  alignment_ = a;
  update();
}
void Label::fontChanged() {
  Control::fontChanged();
  fit();
  update();
}
void Label::colorsChanged() { update(); }

void Label::fit() {
  if (!autoSize_) return;
  const QFontMetricsF fm(font());
  const int b = borderStyle_ ? 2 : 0;
  const QStringList lines = caption_.split(QLatin1Char('\n'));
  if (wordWrap_) {
    const QRect r = fm.boundingRect(QRectF(0, 0, std::max(1, width() - 2 * b), 100000),
                                    Qt::TextWordWrap, caption_).toAlignedRect();
    resize(width(), r.height() + 2 * b);
    return;
  }
  double w = 0;
  for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
  // the caption is painted one pixel in from the border (paintEvent)
  resize(int(std::ceil(w)) + 2 * b + 1, int(std::ceil(fm.height() * lines.size())) + 2 * b);
}

QRectF Label::captionArea() const {
  // a bordered label keeps a pixel clear of its border on both sides, so that a right-justified
  // caption does not touch it
  const int b = borderStyle_ ? 1 : 0;
  return QRectF(rect().adjusted(b + 1, b, -2 * b, -b));
}

QSize Label::CaptionMargins() const {
  const QRectF area = captionArea();
  return {width() - int(area.width()), height() - int(area.height())};
}

QTextOption Label::captionOption() const {
  QTextOption opt(Qt::AlignTop |
                  (alignment_ == vbRightJustify ? Qt::AlignRight : alignment_ == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft));
  // Captions wider than the label wrap at word boundaries, or anywhere inside a word too long for a line.
  opt.setWrapMode(!autoSize_ || wordWrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  return opt;
}

bool Label::CaptionFits(const QString& text) const {
  const QRectF area = captionArea();
  QString t = text;
  t.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout lay(t, font());
  lay.setTextOption(captionOption());
  lay.beginLayout();
  double h = 0, w = 0;
  for (QTextLine line = lay.createLine(); line.isValid(); line = lay.createLine()) {
    line.setLineWidth(area.width());
    h += line.height();
    w = std::max(w, line.naturalTextWidth());
  }
  lay.endLayout();
  return h <= area.height() + 0.5 && w <= area.width() + 0.5;
}

void Label::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (backStyle_ == 1) p.fillRect(rect(), toQColor(backColor_));
  if (borderStyle_) {
    p.setPen(QPen(QColor(0, 0, 0), 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  p.setFont(font());
  const QTextOption opt = captionOption();
  const QRectF area = captionArea();
  if (!isEnabled()) {
    p.setPen(DisabledEmbossColor());
    p.drawText(area.translated(1, 1), caption_, opt);
  }
  p.setPen(isEnabled() ? toQColor(foreColor_) : DisabledTextColor());
  p.drawText(area, caption_, opt);
}

void Label::mousePressEvent(QMouseEvent* e) {
  pressed_ = true;
  handleMousePress(e);
}
void Label::mouseMoveEvent(QMouseEvent* e) { handleMouseMove(e); }
void Label::mouseReleaseEvent(QMouseEvent* e) {
  handleMouseRelease(e);
  if (pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) fire(onClick);
  pressed_ = false;
}
void Label::mouseDoubleClickEvent(QMouseEvent*) {
  fire(onDblClick);
}

// ---------------- CommandButton ----------------

CommandButton::CommandButton(QWidget* parent, const QString& caption) : QPushButton(caption, parent), Control(this) {
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [this] {
    fire(onClick);
  });
  startVisible();
}

void CommandButton::setStyle(int s) {
  style_ = s;
  restyle();
}
void CommandButton::setPicture(const QPixmap& p) {
  picture_ = p;
  setIcon(QIcon(p));
  if (!p.isNull()) setIconSize(p.size());
}
void CommandButton::setBackColor(int c) {
  backColor_ = c;
  restyle();
}
// A graphical button shows its BackColor as its face; a standard one the system's.
// (Through the palette: a style sheet would cost every window a style of its own.)
void CommandButton::restyle() {
  QPalette pal = palette();
  const QColor face = style_ == 1 ? toQColor(backColor_) : QApplication::palette(this).color(QPalette::Button);
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    pal.setColor(g, QPalette::Button, face);
  setPalette(pal);
}
void CommandButton::setValue(bool v) {
  if (v) click();
}
void CommandButton::click() {
  if (isEnabled() && onClick) onClick();
}
void CommandButton::mousePressEvent(QMouseEvent* e) {
  handleMousePress(e);
  QPushButton::mousePressEvent(e);
}
void CommandButton::mouseMoveEvent(QMouseEvent* e) {
  handleMouseMove(e);
  QPushButton::mouseMoveEvent(e);
}
void CommandButton::mouseReleaseEvent(QMouseEvent* e) {
  handleMouseRelease(e);
  QPushButton::mouseReleaseEvent(e);
}
void CommandButton::keyPressEvent(QKeyEvent* e) {
  if (handleKeyPress(e)) return;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QPushButton::keyPressEvent(e);
}
void CommandButton::keyReleaseEvent(QKeyEvent* e) {
  handleKeyRelease(e);
  QPushButton::keyReleaseEvent(e);
}
void CommandButton::focusInEvent(QFocusEvent* e) {
  QPushButton::focusInEvent(e);
  handleFocusIn(e->reason());
}
void CommandButton::focusOutEvent(QFocusEvent* e) {
  QPushButton::focusOutEvent(e);
  handleFocusOut(e->reason());
}

// ---------------- TextBox ----------------

namespace {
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
  connect(this, &QLineEdit::textChanged, this, [this] {
    fire(onChange);
  });
  startVisible();
}

void TextBox::applyMaxLength(int textLength) {
  QLineEdit::setMaxLength(maxLength_ > 0 ? std::max(maxLength_, textLength) : 32767);
}
void TextBox::setMaxLength(int n) {
  maxLength_ = std::max(0, n);
  applyMaxLength(int(text().size()));
}
void TextBox::setText(const QString& t) {
  QLineEdit::setMaxLength(32767);  // never cuts what stands in the box
  QLineEdit::setText(t);
  applyMaxLength(int(t.size()));
}

int TextBox::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }
void TextBox::setSelStart(int s) {
  deselect();
  setCursorPosition(std::clamp(s, 0, int(text().size())));
}
int TextBox::SelLength() const { return hasSelectedText() ? int(selectedText().size()) : 0; }
void TextBox::setSelLength(int n) {
  const int s = SelStart();
  if (n <= 0) {
    deselect();
    setCursorPosition(s);
  } else {
    setSelection(s, std::min(n, int(text().size()) - s));
  }
}
int TextBox::Alignment() const {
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
  if (e->button() == Qt::LeftButton) fire(onClick);
}
void TextBox::mouseDoubleClickEvent(QMouseEvent* e) {
  QLineEdit::mouseDoubleClickEvent(e);
  fire(onDblClick);
}
void TextBox::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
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
  setText(text);
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    fire(onChange);
  });
  startVisible();
}

void MultiLineTextBox::setText(const QString& t) {
  QString plain = t;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  setPlainText(plain);
}
int MultiLineTextBox::SelStart() const { return textCursor().selectionStart(); }
void MultiLineTextBox::setSelStart(int s) {
  QTextCursor c = textCursor();
  c.setPosition(std::clamp(s, 0, int(toPlainText().size())));
  setTextCursor(c);
}
int MultiLineTextBox::SelLength() const { return textCursor().selectionEnd() - textCursor().selectionStart(); }
void MultiLineTextBox::setSelLength(int n) {
  QTextCursor c = textCursor();
  const int s = c.selectionStart();
  c.setPosition(s);
  c.setPosition(std::clamp(s + std::max(0, n), 0, int(toPlainText().size())), QTextCursor::KeepAnchor);
  setTextCursor(c);
}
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
  setEditable(style != 2);
  setInsertPolicy(QComboBox::NoInsert);
  if (lineEdit()) {
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
      fire(onChange);
    });
  }
  connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
    if (!leavingEdit_) fire(onClick);
  });
  startVisible();
}

void ComboBox::AddItem(const QString& item, int index) {
  // Adding items changes neither the edit text nor ListIndex.
  const int cur = currentIndex();
  const QString t = style_ != 2 && lineEdit() ? lineEdit()->text() : QString();
  if (index < 0 || index >= count()) addItem(item);
  else insertItem(index, item);
  setCurrentIndex(cur < 0 ? -1 : (index >= 0 && index <= cur ? cur + 1 : cur));
  if (style_ != 2 && lineEdit()) lineEdit()->setText(t);
}
void ComboBox::RemoveItem(int index) {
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
  if (onClick) onClick();
}
QString ComboBox::Text() const {
  if (style_ != 2 && lineEdit()) return lineEdit()->text();
  return currentText();
}
void ComboBox::setText(const QString& t) {
  if (style_ != 2 && lineEdit()) {
    lineEdit()->setText(t);
    if (onChange) onChange();
    return;
  }
  const int i = findText(t);
  if (i >= 0) setCurrentIndex(i);
}
long ComboBox::ItemData(int index) const { return itemData(index).toLongLong(); }
void ComboBox::setItemData(int index, long v) { QComboBox::setItemData(index, QVariant::fromValue<qlonglong>(v)); }
int ComboBox::SelLength() const {
  return lineEdit() && lineEdit()->hasSelectedText() ? int(lineEdit()->selectedText().size()) : 0;
}
void ComboBox::setSelLength(int n) {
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
  if (lineEdit()) applyIme(lineEdit(), mode);
}
void ComboBox::setForeColor(int c) { Control::setForeColor(c); }
void ComboBox::setBackColor(int c) { Control::setBackColor(c); }

bool ComboBox::eventFilter(QObject* o, QEvent* e) {
  // Keys sent to the edit line itself; those the box gets reach it through keyPressEvent.
  if (o == lineEdit() && e->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(e);
    filteredKey_ = ke;
    QString repl;
    if (handleKeyPress(ke, &repl)) return true;
    if (!repl.isEmpty()) {
      lineEdit()->insert(repl);
      fire(onChange);
      return true;
    }
  }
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
  leavingEdit_ = false;
  handleFocusOut(e->reason());
}
void ComboBox::showPopup() {
  fire(onDropDown);
  QComboBox::showPopup();
}

// ---------------- ListBox ----------------

ListBox::ListBox(QWidget* parent) : QListWidget(parent), Control(this) {
  foreColor_ = 0x80000008;
  backColor_ = 0x80000005;
  connect(this, &QListWidget::currentRowChanged, this, [this](int) {
    if (!inCode_) fire(onClick);
  });
  startVisible();
}
void ListBox::AddItem(const QString& item, int index) {
  if (index < 0 || index >= count()) addItem(item);
  else insertItem(index, item);
}
void ListBox::RemoveItem(int index) { delete takeItem(index); }
QString ListBox::List(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->text() : QString();
}
void ListBox::setList(int index, const QString& text) {
  if (QListWidgetItem* it = item(index)) it->setText(text);
}
void ListBox::setListIndex(int i) {
  inCode_ = true;
  setCurrentRow(i);
  inCode_ = false;
  if (onClick) onClick();
}
bool ListBox::Selected(int index) const {
  const QListWidgetItem* it = item(index);
  return it && it->isSelected();
}
void ListBox::setSelected(int index, bool s) {
  if (QListWidgetItem* it = item(index)) it->setSelected(s);
}
int ListBox::TopIndex() const {
  const QListWidgetItem* it = itemAt(QPoint(2, 2));
  return it ? row(it) : 0;
}
void ListBox::setTopIndex(int i) {
  if (QListWidgetItem* it = item(i)) scrollToItem(it, QAbstractItemView::PositionAtTop);
}
long ListBox::ItemData(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->data(Qt::UserRole).toLongLong() : 0;
}
void ListBox::setItemData(int index, long v) {
  if (QListWidgetItem* it = item(index)) it->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(v));
}
void ListBox::setForeColor(int c) { Control::setForeColor(c); }
void ListBox::setBackColor(int c) { Control::setBackColor(c); }
void ListBox::mousePressEvent(QMouseEvent* e) {
  handleMousePress(e);
  QListWidget::mousePressEvent(e);
}
void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
  QListWidget::mouseDoubleClickEvent(e);
  fire(onDblClick);
}
void ListBox::keyPressEvent(QKeyEvent* e) {
  if (handleKeyPress(e)) return;
  QListWidget::keyPressEvent(e);
}

// ---------------- Frame ----------------

Frame::Frame(QWidget* parent, const QString& caption) : QGroupBox(caption, parent), Control(this) { startVisible(); }
void Frame::setBorderStyle(int b) {
  borderStyle_ = b;
  setFlat(b == 0);
}
void Frame::setForeColor(int c) {
  Control::setForeColor(c);
}
void Frame::setBackColor(int c) {
  Control::setBackColor(c);
  setAutoFillBackground(true);
}
void Frame::mousePressEvent(QMouseEvent* e) {
  handleMousePress(e);
  QGroupBox::mousePressEvent(e);
}

// ---------------- OptionButton / CheckBox ----------------

OptionButton::OptionButton(QWidget* parent, const QString& caption) : QRadioButton(caption, parent), Control(this) {
  connect(this, &QRadioButton::clicked, this, [this] {
    fire(onClick);
  });
  startVisible();
}
void OptionButton::setValue(bool v) {
  const bool was = isChecked();
  setChecked(v);
  if (v && !was && onClick) onClick();
}
void OptionButton::focusInEvent(QFocusEvent* e) {
  QRadioButton::focusInEvent(e);
  handleFocusIn(e->reason());
}
void OptionButton::focusOutEvent(QFocusEvent* e) {
  QRadioButton::focusOutEvent(e);
  handleFocusOut(e->reason());
}
void OptionButton::setForeColor(int c) { Control::setForeColor(c); }
void OptionButton::setBackColor(int c) {
  Control::setBackColor(c);
  setAutoFillBackground(true);
}

CheckBox::CheckBox(QWidget* parent, const QString& caption) : QCheckBox(caption, parent), Control(this) {
  connect(this, &QCheckBox::stateChanged, this, [this](int) {
    if (!inCode_) fire(onClick);
  });
  startVisible();
}
int CheckBox::Value() const {
  switch (checkState()) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
  }
}
void CheckBox::setValue(int v) {
  const int was = Value();
  inCode_ = true;
  if (v == 2) setTristate(true);
  setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  inCode_ = false;
  if (was != Value() && onClick) onClick();
}
void CheckBox::setForeColor(int c) { Control::setForeColor(c); }
void CheckBox::setBackColor(int c) {
  Control::setBackColor(c);
  setAutoFillBackground(true);
}

// ---------------- Image ----------------

Image::Image(QWidget* parent) : QLabel(parent), Control(this) {
  setFrameShape(QFrame::NoFrame);
  startVisible();
}
void Image::setPicture(const QPixmap& p) {
  picture_ = p;
  if (!stretch_ && !p.isNull()) resize(p.size());
  refresh();
}
void Image::setStretch(bool s) {
  stretch_ = s;
  refresh();
}
void Image::setBorderStyle(int b) { setFrameShape(b ? QFrame::Box : QFrame::NoFrame); }
void Image::refresh() {
  if (picture_.isNull()) {
    setPixmap(QPixmap());
    return;
  }
  setPixmap(stretch_ ? picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation) : picture_);
}
void Image::resizeEvent(QResizeEvent* e) {
  QLabel::resizeEvent(e);
  if (stretch_) refresh();
}
void Image::mousePressEvent(QMouseEvent* e) { handleMousePress(e); }
void Image::mouseReleaseEvent(QMouseEvent* e) {
  handleMouseRelease(e);
  if (e->button() == Qt::LeftButton) fire(onClick);
}

// ---------------- Timer ----------------

Timer::Timer(QObject* parent) : QObject(parent) {
  QObject::connect(&timer_, &QTimer::timeout, this, [this] {
    fire(onTimer);
  });
}
void Timer::setInterval(int ms) {
  interval_ = ms;
  update();
}
void Timer::setEnabled(bool e) {
  enabled_ = e;
  update();
}
void Timer::update() {
  if (enabled_ && interval_ > 0) timer_.start(interval_);
  else timer_.stop();
}

// ---------------- ProgressBar ----------------

ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent), Control(this) {
  setRange(0, 100);
  setTextVisible(false);
  startVisible();
}
void ProgressBar::setValue(double v) { QProgressBar::setValue(int(v)); }

// ---------------- SSTab ----------------

// The tab strip of several rows: every row as wide as the strip, the row of the selected tab
// next to the pages, each tab at least as wide as its caption.
class TabRowsStrip : public QWidget {
 public:
  explicit TabRowsStrip(SSTab* tab) : QWidget(tab), tab_(tab) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setFont(tab_->font());
    const QColor face = palette().color(QPalette::Button);
    const QColor light = palette().color(QPalette::Light);
    const QColor dark = palette().color(QPalette::Dark);
    for (int i = 0; i < tab_->Tabs(); ++i) {
      const QRect r = tab_->TabRect(i).adjusted(0, 0, -1, 0);
      const bool sel = i == tab_->current_;
      p.fillRect(r, sel ? palette().color(QPalette::Window) : face);
      p.setPen(light);
      p.drawLine(r.bottomLeft(), r.topLeft());
      p.drawLine(r.topLeft(), r.topRight());
      p.setPen(dark);
      p.drawLine(r.topRight(), r.bottomRight());
      if (!sel) p.drawLine(r.bottomLeft(), r.bottomRight());
      p.setPen(palette().color(QPalette::ButtonText));
      p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, tab_->TabCaption(i));
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    for (int i = 0; i < tab_->Tabs(); ++i)
      if (tab_->TabRect(i).contains(e->position().toPoint())) {
        tab_->selectByUser(i);
        return;
      }
  }

 private:
  SSTab* tab_;
};

SSTab::SSTab(QWidget* parent, int tabs) : QWidget(parent), Control(this), bar_(new QTabBar(this)) {
  bar_->setExpanding(false);
  bar_->setDrawBase(true);
  setTabs(tabs);
  connect(bar_, &QTabBar::currentChanged, this, [this](int i) {
    if (inCode_ || i < 0) return;
    selectByUser(i);
  });
  startVisible();
}

void SSTab::selectByUser(int i) {
  if (i == current_) return;
  const int prev = current_;
  current_ = i;
  inCode_ = true;
  bar_->setCurrentIndex(i);
  inCode_ = false;
  layoutPages();
  fire(onTabClick, prev);
}

void SSTab::setTabsPerRow(int n) {
  tabsPerRow_ = n;
  layoutPages();
}

int SSTab::TabRows() const {
  if (tabsPerRow_ <= 0 || Tabs() <= tabsPerRow_) return 1;
  return (Tabs() + tabsPerRow_ - 1) / tabsPerRow_;
}

int SSTab::rowHeightPx() const { return tabHeightPx_ > 0 ? tabHeightPx_ : bar_->sizeHint().height(); }

QRect SSTab::TabRect(int i) const {
  if (i < 0 || i >= Tabs()) return {};
  if (TabRows() == 1) return bar_->tabRect(i);
  const int per = tabsPerRow_;
  const int row = i / per;
  const int first = row * per;
  const int last = std::min(Tabs(), first + per) - 1;
  // Slots of width / per, widened to their captions; a row too narrow for that shares its
  // width in proportion to the captions.
  const QFontMetrics fm(font());
  const int pad = fm.horizontalAdvance(QLatin1Char('0'));
  std::vector<int> w;
  int need = 0;
  for (int t = first; t <= last; ++t) {
    w.push_back(std::max(width() / per, fm.horizontalAdvance(TabCaption(t)) + 2 * pad));
    need += w.back();
  }
  if (need > width()) {
    int before = 0;
    for (int& wk : w) {
      const int from = int(std::lround(double(width()) * before / need));
      before += wk;
      wk = int(std::lround(double(width()) * before / need)) - from;
    }
  }
  // The selected tab's row stands last, next to the pages; the others keep their order.
  const int rows = TabRows();
  const int selRow = current_ / per;
  const int pos = row == selRow ? rows - 1 : (row < selRow ? row : row - 1);
  const int h = rowHeightPx();
  int left = 0;
  for (int t = first; t < i; ++t) left += w[size_t(t - first)];
  return QRect(left, pos * h, w[size_t(i - first)], h);
}

int SSTab::Tabs() const { return int(pages_.size()); }

void SSTab::setTabs(int n) {
  inCode_ = true;
  while (int(pages_.size()) < n) {
    auto* page = new QWidget(this);
    page->setAttribute(Qt::WA_TranslucentBackground);
    pages_.push_back(page);
    bar_->addTab(QStringLiteral("Tab %1").arg(pages_.size() - 1));
  }
  while (int(pages_.size()) > n && n > 0) {
    delete pages_.back();
    pages_.pop_back();
    bar_->removeTab(bar_->count() - 1);
  }
  if (current_ >= n) current_ = 0;
  bar_->setCurrentIndex(current_);
  inCode_ = false;
  layoutPages();
}

void SSTab::setTab(int i) {
  if (i < 0 || i >= Tabs()) return;
  const int prev = current_;
  inCode_ = true;
  current_ = i;
  bar_->setCurrentIndex(i);
  inCode_ = false;
  layoutPages();
  if (onTabClick) onTabClick(prev);
}

QString SSTab::TabCaption(int i) const { return bar_->tabText(i); }
void SSTab::setTabCaption(int i, const QString& c) { bar_->setTabText(i, c); }

double SSTab::TabHeight() const {
  const int h = tabHeightPx_ > 0 ? tabHeightPx_ : bar_->sizeHint().height();
  return h * std::abs(childScaleOf(parentWidget()).unitsPerPixelY);
}
void SSTab::setTabHeight(double h) {
  tabHeightPx_ = int(std::lround(std::abs(h / childScaleOf(parentWidget()).unitsPerPixelY)));
  layoutPages();
}

QWidget* SSTab::page(int i) const { return i >= 0 && i < int(pages_.size()) ? pages_[size_t(i)] : nullptr; }

void SSTab::layoutPages() {
  const int h = rowHeightPx();
  const bool multi = TabRows() > 1;
  if (multi && !rows_) rows_ = new TabRowsStrip(this);
  bar_->setVisible(!multi);
  if (rows_) rows_->setVisible(multi);
  bar_->setGeometry(0, 0, width(), h);
  if (multi) {
    rows_->setGeometry(0, 0, width(), h * TabRows());
    rows_->update();
  }
  for (size_t i = 0; i < pages_.size(); ++i) {
    pages_[i]->setGeometry(0, 0, width(), height());
    pages_[i]->setVisible(int(i) == current_);
  }
  bar_->raise();
  if (rows_) rows_->raise();
}

void SSTab::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  layoutPages();
}
void SSTab::mousePressEvent(QMouseEvent* e) { handleMousePress(e); }

}  // namespace vbui
