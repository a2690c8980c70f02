// The simple controls: labels, command buttons, list boxes, frames, option buttons and check
// boxes, images, timers and progress bars.
#include "platform/ui/controls.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QInputMethod>
#include <QHideEvent>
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

// The new text is stored before fit runs, because fit measures caption_. An auto-sized label that
// changes size therefore raises onPlaced before onChange. Setting the same text again still refits
// and repaints but raises no onChange.
void Label::setCaption(const QString& c) {
  const bool changed = c != caption_;
  caption_ = c;
  fit();
  update();
  if (changed && onChange) onChange();
}
void Label::setLeft(double v) {
  placing([&] { Control::setLeft(v); });
}
void Label::setTop(double v) {
  placing([&] { Control::setTop(v); });
}
void Label::setWidth(double v) {
  placing([&] { Control::setWidth(v); });
}
void Label::setHeight(double v) {
  placing([&] { Control::setHeight(v); });
}
// Compares the pixel geometry before and after the change, so a new position in container units
// that lands on the same pixels raises nothing. The handler runs after the change and can read the
// new geometry.
void Label::placing(const std::function<void()>& change) {
  const QRect before = geometry();
  change();
  if (geometry() != before && onPlaced) onPlaced();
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
// Alignment does not enter the measured size, so a repaint is enough here and no fit is needed.
void Label::setAlignment(int a) {
  alignment_ = a;
  update();
}
// The base class goes first, so that fit measures once its part of the font change is done.
void Label::fontChanged() {
  Control::fontChanged();
  fit();
  update();
}
void Label::colorsChanged() { update(); }

namespace {

// Everything an auto-sized label's size is measured from. The wrap width only counts for a
// word-wrapped label, whose width stays and whose height follows it.
struct FitKey {
  QString caption;
  QFont font;
  // measureFit never reads this. It is in the key so that a size measured at one screen resolution
  // is not reused at another, where the same point size takes a different number of pixels.
  qreal dpi;
  int border, wrapWidth;
  bool wordWrap;
  bool operator==(const FitKey& o) const {
    return caption == o.caption && font == o.font && dpi == o.dpi && border == o.border &&
           wrapWidth == o.wrapWidth && wordWrap == o.wordWrap;
  }
};

// The resolution is left out of the hash, which is allowed: keys that differ in it alone share a
// hash value, and operator== still tells them apart.
size_t qHash(const FitKey& k, size_t seed = 0) {
  return qHashMulti(seed, k.caption, k.font, k.border, k.wrapWidth, k.wordWrap);
}

// Shaping a caption is dear and the prompts cycle through a few captions: the measured sizes
// are kept, and forgotten all at once when many have gathered.
QHash<FitKey, QSize>& fitCache() {
  static QHash<FitKey, QSize> cache;
  return cache;
}

// Returns the full label size in pixels, border included. For a word-wrapped label the width comes
// back as 0, and both callers put the label's present width in its place.
QSize measureFit(const FitKey& k) {
  const QFontMetricsF fm(k.font);
  const int b = k.border;
  if (k.wordWrap) {
    const QRect r = fm.boundingRect(QRectF(0, 0, k.wrapWidth, 100000), Qt::TextWordWrap, k.caption).toAlignedRect();
    return {0, r.height() + 2 * b};
  }
  // Without wrapping, the widest line gives the width and the line count gives the height. With a
  // border of 2, a widest line of 40.3 pixels gives 41 + 4 + 1 = 46. An empty caption still splits
  // into one empty line, so a borderless label becomes 1 pixel wide and one line high.
  const QStringList lines = k.caption.split(QLatin1Char('\n'));
  double w = 0;
  for (const QString& l : lines) w = std::max(w, fm.horizontalAdvance(l));
  // the caption is painted one pixel in from the border (paintEvent)
  return {int(std::ceil(w)) + 2 * b + 1, int(std::ceil(fm.height() * lines.size())) + 2 * b};
}

}  // namespace

// Looks the size up by everything it depends on and measures on a miss. Each setter that changes
// one of those inputs calls this; with AutoSize off it leaves the size alone.
void Label::fit() {
  if (!autoSize_) return;
  const int b = borderStyle_ ? 2 : 0;
  const QScreen* screen = QGuiApplication::primaryScreen();
  // The wrap width is held at 1 or more, since a label narrower than its border would otherwise
  // give a negative one. Without wrapping it is 0, so that labels of different widths share one
  // entry.
  const FitKey key{caption_, font(), screen ? screen->logicalDotsPerInchY() : 0.0, b,
                   wordWrap_ ? std::max(1, width() - 2 * b) : 0, wordWrap_};
  QHash<FitKey, QSize>& cache = fitCache();
  auto it = cache.constFind(key);
  if (it == cache.constEnd()) {
    // Clearing invalidates every iterator into the cache; the one used below is taken afresh from
    // insert.
    if (cache.size() >= 256) cache.clear();
    it = cache.insert(key, measureFit(key));
  }
  // The size is read from the cache before resize runs. Handlers called from here may refit other
  // labels and so change the cache, so the iterator must not be used after this line.
  placing([&] { resize(wordWrap_ ? width() : it->width(), it->height()); });
}

// Does not touch the cache or resize the label, and works with AutoSize off too. The resolution
// can be passed as 0.0 because measureFit ignores it.
QSize Label::fitUncached() const {
  const int b = borderStyle_ ? 2 : 0;
  const QSize s = measureFit({caption_, font(), 0.0, b, wordWrap_ ? std::max(1, width() - 2 * b) : 0, wordWrap_});
  return {wordWrap_ ? width() : s.width(), s.height()};
}

QRectF Label::captionArea() const {
  // a bordered label keeps a pixel clear of its border on both sides, so that a right-justified
  // caption does not touch it
  const int b = borderStyle_ ? 1 : 0;
  return QRectF(rect().adjusted(b + 1, b, -2 * b, -b));
}

// Derived from captionArea, so it follows any change made there. A bordered label gives 4 by 2
// pixels and a plain one 1 by 0.
QSize Label::CaptionMargins() const {
  const QRectF area = captionArea();
  return {width() - int(area.width()), height() - int(area.height())};
}

// Shared by paintEvent and CaptionFits, so that the fit test breaks lines by the same rules as the
// painting. Any alignment other than right or centre counts as left.
QTextOption Label::captionOption() const {
  QTextOption opt(Qt::AlignTop |
                  (alignment_ == vbRightJustify ? Qt::AlignRight : alignment_ == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft));
  // Captions wider than the label wrap at word boundaries, or anywhere inside a word too long for a line.
  opt.setWrapMode(!autoSize_ || wordWrap_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  return opt;
}

// Lays the text out line by line in the caption area without painting it, then compares the summed
// height and the widest line with that area.
bool Label::CaptionFits(const QString& text) const {
  const QRectF area = captionArea();
  QString t = text;
  // QTextLayout does not break a line at a newline character; it needs the Unicode line separator.
  t.replace(QLatin1Char('\n'), QChar::LineSeparator);
  QTextLayout lay(t, font());
  lay.setTextOption(captionOption());
  lay.beginLayout();
  double h = 0, w = 0;
  // createLine returns an invalid line once the text is used up. The width has to be set before
  // the height and natural width are read, because it decides how much text the line takes.
  for (QTextLine line = lay.createLine(); line.isValid(); line = lay.createLine()) {
    line.setLineWidth(area.width());
    h += line.height();
    w = std::max(w, line.naturalTextWidth());
  }
  lay.endLayout();
  // Half a pixel of tolerance keeps fractional font metrics from rejecting a caption that fits:
  // 30.4 pixels of text pass in an area of 30, 30.6 do not.
  return h <= area.height() + 0.5 && w <= area.width() + 0.5;
}

void Label::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (backStyle_ == 1) p.fillRect(rect(), toQColor(backColor_));
  if (borderStyle_) {
    p.setPen(QPen(toQColor(vb::palette::kBlack), 0));
    p.setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen reaches one pixel beyond the rectangle's width and
    // height, so the rectangle is shrunk to keep the right and bottom edges inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
  p.setFont(font());
  const QTextOption opt = captionOption();
  const QRectF area = captionArea();
  // The emboss copy is drawn first, one pixel down and to the right, so that the disabled text
  // then covers it.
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
// Click needs a press that began on this label and a left release inside it. Qt delivers the
// second press of a double click as a double-click event, which does not set pressed_, so the
// second release raises no further Click.
void Label::mouseReleaseEvent(QMouseEvent* e) {
  handleMouseRelease(e);
  if (pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) fire(onClick);
  pressed_ = false;
}
void Label::mouseDoubleClickEvent(QMouseEvent*) {
  fire(onDblClick);
}

// ---------------- buttons ----------------

namespace {

// A button can keep the focus after it has been hidden (no other control took it): it takes
// no key then, and the key goes on to its container. A disabled one gets no keys from Qt.
bool takesKeys(const QWidget* button, QKeyEvent* e) {
  if (button->isVisible()) return true;
  e->ignore();
  return false;
}

// A button hidden with the focus (itself or its container) hands it to the next control of its
// window that takes keys and is no button: the canvas, the grid, the next entry. With none, no
// control keeps it, so that an Enter presses nothing.
void passFocusOn(QWidget* button) {
  // Nothing to do when the focus is elsewhere, for instance because Qt has already moved it on.
  if (QApplication::focusWidget() != button) return;
  QWidget* win = button->window();
  // When the whole window is hidden, no control in it can take over, and the focus is left as it
  // is.
  if (!win->isVisible()) return;
  // The focus chain is circular, so coming back to the button means that every candidate has been
  // tried.
  for (QWidget* w = button->nextInFocusChain(); w && w != button; w = w->nextInFocusChain()) {
    if (w->window() != win || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus) continue;
    // The cast to Control also skips helper widgets that are not controls themselves, such as a
    // scroll area's viewport.
    if (qobject_cast<QAbstractButton*>(w) || !dynamic_cast<Control*>(w)) continue;
    w->setFocus(Qt::OtherFocusReason);
    return;
  }
  button->clearFocus();
}

// The pair is replaced before the single carriage return; the other way round, "\r\n" would become
// two line breaks.
QString faceText(QString caption) {
  caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  caption.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return caption;
}

}  // namespace

// ---------------- CommandButton ----------------

CommandButton::CommandButton(QWidget* parent, const QString& caption)
    : QPushButton(faceText(caption), parent), Control(this), caption_(caption) {
  // Enter is handled in keyPressEvent, so the button does not take part in a dialog's
  // default-button handling.
  setAutoDefault(false);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QPushButton::clicked, this, [this] {
    fire(onClick);
  });
  startVisible();
}

// Compares the face with what caption_ would show. After setCaption("A\r\nB") the face reads
// "A\nB", which matches, so the caller gets "A\r\nB" back with its carriage return.
QString CommandButton::Caption() const {
  // a text set straight on the button counts as its caption
  return text() == faceText(caption_) ? caption_ : text();
}
void CommandButton::setCaption(const QString& c) {
  caption_ = c;
  setText(faceText(c));
}

void CommandButton::setStyle(int s) {
  style_ = s;
  restyle();
}
void CommandButton::setPicture(const QPixmap& p) {
  picture_ = p;
  setIcon(QIcon(p));
  // Without this, Qt would scale a larger picture down to the style's default icon size. A null
  // picture leaves the icon size as it was.
  if (!p.isNull()) setIconSize(p.size());
}
// The colour is kept in the standard style too, and shows once setStyle(1) is called.
void CommandButton::setBackColor(int c) {
  backColor_ = c;
  restyle();
}
// A graphical button shows its BackColor as its face; a standard one the system's.
// (Through the palette: a style sheet would cost every window a style of its own.)
void CommandButton::restyle() {
  // Starts from the button's present palette so that its other colours stay. All three groups are
  // set, or the face would change when the window loses the focus or the button is disabled.
  QPalette pal = palette();
  const QColor face = style_ == 1 ? toQColor(backColor_) : QApplication::palette(this).color(QPalette::Button);
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    pal.setColor(g, QPalette::Button, face);
  setPalette(pal);
}
void CommandButton::setValue(bool v) {
  if (v) click();
}
// Hides QAbstractButton::click, which is not virtual. It calls the handler directly and emits no
// clicked signal, so the connection made in the constructor does not raise Click a second time.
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
// The MouseUp handler runs before Qt's own handling, which emits clicked, so MouseUp comes before
// Click.
void CommandButton::mouseReleaseEvent(QMouseEvent* e) {
  handleMouseRelease(e);
  QPushButton::mouseReleaseEvent(e);
}
void CommandButton::hideEvent(QHideEvent* e) {
  QPushButton::hideEvent(e);
  passFocusOn(this);
}
// The KeyDown and KeyPress handlers come first and may consume the key. Enter is then handled
// here, because QPushButton does not click on it while autoDefault is off; Space is left to Qt.
void CommandButton::keyPressEvent(QKeyEvent* e) {
  if (!takesKeys(this, e)) return;
  if (handleKeyPress(e)) return;
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QPushButton::keyPressEvent(e);
}
void CommandButton::keyReleaseEvent(QKeyEvent* e) {
  if (!takesKeys(this, e)) return;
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

// ---------------- ListBox ----------------

ListBox::ListBox(QWidget* parent) : QListWidget(parent), Control(this) {
  foreColor_ = 0x80000008;
  backColor_ = 0x80000005;
  // Covers row changes made by the user with mouse or keys. inCode_ mutes it while setListIndex
  // runs, which raises Click itself.
  connect(this, &QListWidget::currentRowChanged, this, [this](int) {
    if (!inCode_) fire(onClick);
  });
  startVisible();
}
void ListBox::AddItem(const QString& item, int index) {
  // An index outside the list appends: with three items, 1 inserts before the second, while 3 and
  // the default -1 add at the end.
  if (index < 0 || index >= count()) addItem(item);
  else insertItem(index, item);
}
// takeItem hands the item over to the caller, who must delete it. For an index outside the list it
// returns null, and deleting null does nothing.
void ListBox::RemoveItem(int index) { delete takeItem(index); }
QString ListBox::List(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->text() : QString();
}
void ListBox::setList(int index, const QString& text) {
  if (QListWidgetItem* it = item(index)) it->setText(text);
}
// Raises Click exactly once per call, even when row i was already current and Qt reports no
// change.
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
  // Asks for the item just inside the viewport's top left corner. An empty list answers 0.
  const QListWidgetItem* it = itemAt(QPoint(2, 2));
  return it ? row(it) : 0;
}
void ListBox::setTopIndex(int i) {
  // The scroll range limits this: one of the last rows may end up lower than the top.
  if (QListWidgetItem* it = item(i)) scrollToItem(it, QAbstractItemView::PositionAtTop);
}
long ListBox::ItemData(int index) const {
  const QListWidgetItem* it = item(index);
  return it ? it->data(Qt::UserRole).toLongLong() : 0;
}
void ListBox::setItemData(int index, long v) {
  // Stored as a 64-bit value because the size of long differs between platforms. An item that was
  // never given a value reads back as 0.
  if (QListWidgetItem* it = item(index)) it->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(v));
}
void ListBox::setForeColor(int c) { Control::setForeColor(c); }
void ListBox::setBackColor(int c) { Control::setBackColor(c); }
void ListBox::mousePressEvent(QMouseEvent* e) {
  // The MouseDown handler runs before Qt moves the selection, so it still sees the previous
  // ListIndex.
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
  // Qt does not fill a child widget's background by default; without this the container would show
  // through instead of the colour.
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
// setChecked does not emit clicked, so Click is raised by hand, and just for a change from off to
// on. Setting true on a button that is already on raises nothing.
void OptionButton::setValue(bool v) {
  const bool was = isChecked();
  setChecked(v);
  if (v && !was && onClick) onClick();
}
void OptionButton::hideEvent(QHideEvent* e) {
  QRadioButton::hideEvent(e);
  passFocusOn(this);
}
void OptionButton::keyPressEvent(QKeyEvent* e) {
  if (takesKeys(this, e)) QRadioButton::keyPressEvent(e);
}
void OptionButton::keyReleaseEvent(QKeyEvent* e) {
  if (takesKeys(this, e)) QRadioButton::keyReleaseEvent(e);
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
// Values other than 1 and 2 clear the box. Qt's stateChanged also fires for changes made in code,
// so inCode_ mutes it and Click is raised here once if the value really changed: 0 to 1 raises it,
// 1 to 1 does not.
void CheckBox::setValue(int v) {
  const int was = Value();
  inCode_ = true;
  if (v == 2) setTristate(true);
  setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  // Released before the handler is called, so that code run from Click finds the guard off.
  inCode_ = false;
  if (was != Value() && onClick) onClick();
}
void CheckBox::hideEvent(QHideEvent* e) {
  QCheckBox::hideEvent(e);
  passFocusOn(this);
}
void CheckBox::keyPressEvent(QKeyEvent* e) {
  if (takesKeys(this, e)) QCheckBox::keyPressEvent(e);
}
void CheckBox::keyReleaseEvent(QKeyEvent* e) {
  if (takesKeys(this, e)) QCheckBox::keyReleaseEvent(e);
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
// With Stretch off the control takes the picture's size; a null picture leaves the size as it is.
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
// Scales from the kept original each time, so that repeated resizing does not add up losses.
// Stretching fills the control and ignores the picture's proportions.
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
// Starting a running QTimer begins its period again, so setting either property anew restarts the
// wait. An interval of 0 has to stop it, since QTimer would otherwise fire on every pass of the
// event loop. A new timer is enabled but idle until it gets an interval above 0.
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
// The fraction is cut off, so 49.9 shows as 49. QProgressBar ignores a value outside its minimum
// and maximum, so the range has to be set first.
void ProgressBar::setValue(double v) { QProgressBar::setValue(int(v)); }

}  // namespace vbui
